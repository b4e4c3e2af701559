#pragma once
// The readings the recovery harness types, so a test can tell which of them
// came back: three-wire sights whose wires fall, varied from sight to sight.

#include <string>

#include "core/number_text.h"

namespace kemvot::testing {

inline std::string HarnessReading(int n) {  // n counts from 0
  const int sight = n / 3, wire = n % 3;
  return FormatFixed(5.0 + (sight % 7) * 0.01 - wire * 0.25, 3);
}

// Every so many readings the harness runs another command, which takes a
// whole new copy instead of an appended line.
inline constexpr int kHarnessSnapshotEvery = 25;

}  // namespace kemvot::testing
