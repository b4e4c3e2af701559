#pragma once
// Switching a run between feet and meters: the five unit fields of the
// parameters dialog with their labels, and the readings of every run.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_book.h"

namespace kemvot {

// Feet to meters is held in single precision; meters to feet is the exact
// reciprocal of that float, so a switch there and back returns the value.
inline constexpr float kFeetToMeters = 0.3048006f;
inline constexpr long double kMetersToFeet = 1.0L / static_cast<long double>(kFeetToMeters);

// The parameters dialog's fields that carry a unit, with their labels; the
// texts before any switch are those of the dialog's design.
struct UnitFieldTexts {
  std::string edAvgDistance = "40";
  std::string edMaxDist = "300";
  std::string edMaxCenter = "0.02";
  std::string edStartElev = "0";
  std::string edBSFSTol = "40";
  std::string lblBSFSDist = "Average BS/FS Distance";
  std::string lblDistance = "Maximum Sight Distance in feet";
  std::string lblCenter = "Maximum Center Wire Distance in feet";
  std::string lblStartElev = "Starting Elevation in feet";
  std::string lblBSFS = "BS/FS Tolerance in feet";
};

void SetUnitLabels(UnitFieldTexts& f, bool metric);

// Multiplies the five fields into the other unit and relabels them. Every
// field is read before any is changed: a text that is not a number throws
// ConversionError and leaves all five as they were.
void ConvertUnitFields(UnitFieldTexts& f, bool toMetric, std::string_view format);

enum class FieldTexts {
  kConvert,
  kKeep,  // they are about to be replaced by texts already in the new unit
};

// The whole unit switch: fields, labels, the stadia factor (back to 100 for
// feet) and the readings of the book. Nothing happens when the fields are in
// that unit already (false). Throws ConversionError with nothing changed.
bool SwitchUnits(UnitFieldTexts& f, bool& metricShown, bool toMetric, FieldBook& book,
                 std::string_view format, FieldTexts texts = FieldTexts::kConvert);

// Every reading and starting elevation of every run, multiplied by `factor`
// and written with `format`; empty cells stay empty, computed cells wait for
// the recalculation.
void ConvertReadings(FieldBook& book, long double factor, std::string_view format);
void EnglishToMetric(FieldBook& book);
void MetricToEnglish(FieldBook& book);

// The converted cells as they were, to put a switch back when the dialog is
// cancelled.
class ReadingsSnapshot {
 public:
  explicit ReadingsSnapshot(FieldBook& book);
  void Restore() const;

 private:
  struct Saved {
    TCustLabel* cell;
    double value;
    std::string text;
  };
  FieldBook& book_;
  std::vector<Saved> saved_;
  float stadiaFactor_;
};

}  // namespace kemvot
