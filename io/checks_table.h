#pragma once
// The page checks and the running sight distances of every run as one CSV
// table. A `kind` column tells the two kinds of line apart; each leaves the
// other's columns empty:
//   page  run, page (within the run), sum_bs, sum_fs, difference,
//         elevation_difference, agrees ("yes" or "no")
//   run   run, total_bs_distance, total_fs_distance, imbalance, total_length;
//         after the run's pages. Single-wire runs measure no distances: these
//         fields stay empty. Then the verdict on a closed run: closure,
//         allowable_error (both as its footer shows them), closure_within
//         ("yes" or "no") and order_met ("1st", "2nd", "3rd" or "none");
//         empty for a run that is not closed.
// A figure that needed a cell whose text is no number is empty, and its page
// does not agree.

#include <ostream>
#include <string_view>

#include "core/field_book.h"

namespace kemvot {

inline constexpr std::string_view kChecksTableHeader =
    "kind,run,page,sum_bs,sum_fs,difference,elevation_difference,agrees,total_bs_distance,total_fs_distance,"
    "imbalance,total_length,closure,allowable_error,closure_within,order_met";

void WriteChecksTable(const FieldBook& book, std::ostream& out);

}  // namespace kemvot
