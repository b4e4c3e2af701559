#pragma once
// Where the leveling parameters' defaults live in LEVEL.INI, what a missing
// key reads as, and the tolerances each order of accuracy brings with it.

#include <string_view>

namespace kemvot {

inline constexpr std::string_view kSettingsFileName = "LEVEL.INI";

struct IntegerSetting {
  std::string_view section;
  std::string_view key;
  int fallback;
};

struct TextSetting {
  std::string_view section;
  std::string_view key;
  std::string_view fallback;
};

namespace settings {
inline constexpr IntegerSetting kMeasure{"Options", "Measure", 0};
inline constexpr TextSetting kDecimals{"Options", "Decimals", "3"};
inline constexpr IntegerSetting kLevelType{"Options", "LevelType", 0};
inline constexpr IntegerSetting kOrder{"Options", "Order", 2};
inline constexpr IntegerSetting kLevelWireMethod{"Options", "LevelWireMethod", 1};
inline constexpr TextSetting kStartElevation{"Options", "StartElevation", "0"};
inline constexpr TextSetting kMaxSightDistance{"3wire", "MaxSightDistance", "300"};
inline constexpr TextSetting kMaxCenterWireDistance{"3wire", "MaxCenterWireDistance", "0.02"};
inline constexpr TextSetting kBSFSTolerance{"3wire", "BS/FS Tolerance", "200"};
inline constexpr TextSetting kAvgBSFSDistance{"1wire", "AvgBSFSDistance", "200"};
}  // namespace settings

// The items of the dialog's selection groups.
inline constexpr int kMeasureItems = 2;  // English, Metric
inline constexpr int kDatumItems = 2;    // NGVD29, NAVD88
inline constexpr int kOrderItems = 4;    // 1st, 2nd, 3rd order, Custom
inline constexpr int kMethodItems = 2;   // single-wire, three-wire

struct OrderTolerances {
  std::string_view maxSight;
  std::string_view maxCenter;
  std::string_view bsfsTol;
};

// The tolerance fields of orders 0..2 (1st to 3rd) in feet or in meters;
// nothing for Custom, whose fields stay as the user left them.
const OrderTolerances* OrderDefaults(int order, bool metric);

}  // namespace kemvot
