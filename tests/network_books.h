#pragma once
// A single-wire book of four runs for the network's tests: a loop A-B-C-A of
// 2, 1 and 3 set-ups that misses by -0.006, then a run from an unnamed
// station. It holds no total distance, so its lines are weighed by set-ups.

namespace kemvot::testing {

inline constexpr const char* kSetupLoopBook =
    "####0.000 100.000 0 0 2 0 40 0.000 200.000 300.000 0.020 40 0\n"
    "N/A\nN/A\nN/A\nN/A\nN/A\n"
    "1.500\nA\n\n"
    "0.500 1.200\n-notes-\n\n"
    "0.700\nB\nElev= 0 Closure= 0 Allow err= 0\n"
    "101.500\n"
    "2.000\nB\n\n"
    "1.000\nC\nElev= 0 Closure= 0 Allow err= 0\n"
    "102.500\n"
    "1.000\n C \n\n"
    "2.000 1.000\n-notes-\n\n"
    "2.000 1.000\n-notes-\n\n"
    "1.506\nA\nElev= 0 Closure= 0 Allow err= 0\n"
    "50.000\n"
    "1.000\n-notes-\n\n"
    "0.500\nD\n\n";

}  // namespace kemvot::testing
