#pragma once
// Every station row of the book as a CSV table, one line a row, each field
// the text its cell shows.

#include <ostream>
#include <string>
#include <string_view>

#include "core/field_book.h"

namespace kemvot {

inline constexpr std::string_view kStationTableHeader =
    "run,page,row,station,bs1,bs2,bs3,fs1,fs2,fs3,bs_mean,fs_mean,hi,elev,adj_elev,bs_dist_mark,"
    "bs_center_mark,fs_dist_mark,fs_center_mark,balance_mark,closure,notes,setup_distance,correction";

// A CSV field: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line end.
std::string CsvField(std::string_view text);

// The header line, then the rows of every run in the order the data file
// walks them: pages 1 to the entry page, rows up to the entry row.
void WriteStationTable(const FieldBook& book, std::ostream& out);

}  // namespace kemvot
