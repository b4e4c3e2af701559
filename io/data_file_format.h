#pragma once
// Texts the data file writer and reader must agree on.

#include <string>
#include <string_view>

#include "core/cell.h"
#include "core/leveling_method.h"

namespace kemvot {

// The header: one line of values, then the five header texts.
inline constexpr int kHeaderLines = 6;

// An empty header text is written as this word.
inline constexpr std::string_view kNotApplicable = "N/A";
// The footer of a run ended without an ending elevation ends the run in the
// file and is never adjusted on.
inline constexpr std::string_view kUnadjustedEnd = kUnadjustedFooter;

// A header choice outside its items reads and writes as the default item.
inline int InRange(int v, int low, int high, int fallback) { return v >= low && v <= high ? v : fallback; }

}  // namespace kemvot
