#include "io/leveling_settings.h"

namespace kemvot {

const OrderTolerances* OrderDefaults(int order, bool metric) {
  static constexpr OrderTolerances kEnglish[] = {
      {"100", "0.005", "40"},
      {"200", "0.01", "40"},
      {"300", "0.02", "40"},
  };
  // The metric center wire is in meters too, whatever its label says.
  static constexpr OrderTolerances kMetric[] = {
      {"30.48", "0.0015", "12"},
      {"60.96", "0.0031", "12"},
      {"91.44", "0.006", "12"},
  };
  if (order < 0 || order > 2) return nullptr;
  return metric ? &kMetric[order] : &kEnglish[order];
}

}  // namespace kemvot
