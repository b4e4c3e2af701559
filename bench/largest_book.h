#pragma once
// The largest book a window holds, 50 closed three-wire runs of 500 pages,
// as data file text written directly, so that no benchmark depends on the
// writer it may measure.

#include <fstream>
#include <string>

#include "bench/bench_util.h"

namespace kemvot::bench {

inline constexpr int kRuns = 50;
inline constexpr int kRowsPerRun = 500 * 6;

// Fewer runs make a smaller book of the same runs.
inline std::string LargestBookText(int runs = kRuns) {
  std::string text =
      "####0.000 100.000 0 0 2 1 200 0.000 200.000 300.000 0.020 200 0\n"
      "Largest book\nN/A\nN/A\nN/A\nN/A\n";
  // Each set-up climbs 1.000: the last station of a run is at 100 + 2999.
  const std::string footer = "Elev= 3099.050 Closure= -0.050 Allow err= 0.038\n";
  for (int run = 0; run < runs; ++run) {
    if (run > 0) text += "100.000\n";
    text += "2.100 2.000 1.900\n-notes-\n\n";
    for (int row = 2; row < kRowsPerRun; ++row) text += "1.100 1.000 0.900 2.100 2.000 1.900\n-notes-\n\n";
    text += "1.100 1.000 0.900\n-notes-\n" + footer;
  }
  return text;
}

// Written once into the scratch folder.
inline const std::string& LargestBookPath() {
  static const std::string path = [] {
    const std::filesystem::path p = ScratchFolder() / "largest.VOT";
    std::ofstream(p, std::ios::binary) << LargestBookText();
    return p.string();
  }();
  return path;
}

}  // namespace kemvot::bench
