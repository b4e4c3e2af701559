#pragma once
// The window-wide values every run of the book shares: the leveling
// parameters and the values of the last adjustment.

#include <string>

namespace kemvot {

struct LevelingParameters {
  std::string RunName;
  std::string Project;
  std::string FieldBook;
  std::string Pages;
  std::string FieldDate;
  std::string Crew;
  std::string StartElevText = "0";  // the starting elevation as typed
  int MeasureType = 0;              // 0 English (feet), 1 metric (meters)
  int VerticalDatum = 0;            // 0 NGVD29, 1 NAVD88
  int LevelOrder = 2;               // 0..3: 1st, 2nd, 3rd, custom
  int LevelMethod = 1;              // 1 three-wire, 0 single-wire
  std::string NumberFormat = "####0.000";
  float MaxSightDist = 300.0f;
  float MaxCenterWire = 0.02f;
  int BSFSTolerance = 200;  // as typed, truncated toward zero
  int BSFSTol = 200;        // the working copy the computation reads
  float AvgBSFSDist = 200.0f;

  int WireCount() const { return LevelMethod == 1 ? 3 : 1; }
  int RowsPerPage() const { return LevelMethod == 1 ? 6 : 12; }
  friend bool operator==(const LevelingParameters&, const LevelingParameters&) = default;
};

struct AdjustmentValues {
  std::string EndElevText = "0";  // "0": no ending elevation
  float AdjTotalDistance = 0;     // typed in the dialog for single-wire runs
  int AdjustType = 0;             // 0 by total distance, 1 by number of turning points
  friend bool operator==(const AdjustmentValues&, const AdjustmentValues&) = default;
};

}  // namespace kemvot
