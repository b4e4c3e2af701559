#pragma once
// The level run report as text: the detail report of every station row and
// the bench-mark summary, read from the cells as they show. Nothing here
// computes a value but the summary's running distance.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/field_book.h"

namespace kemvot {

enum class ReportMode { kDetail, kSummary };

// Longest line a report prints; longer ones are cut.
inline constexpr std::size_t kMaxReportLine = 199;
// As wide as the report's widest line: what fits across a letter or A4 page.
inline constexpr std::size_t kHeadingLineWidth = 87;

// What the heading names beside the book's own parameters.
struct ReportHeading {
  std::string fileName;
  std::string dateTime;  // as the system writes the date and time
};

// "File: " line and the project line of a job's first page.
std::string FileLine(const FieldBook& book, const ReportHeading& heading);
std::string ProjectLine(const FieldBook& book);
// The column heading a job repeats at the top of every page.
const std::vector<std::string>& ColumnHeading(ReportMode mode, int levelMethod);

// The lines of one station row; the last is the row's separator.
using ReportRow = std::vector<std::string>;

// Calls `row` for each station row of every run, walked as the data file
// walks them: pages 1 to the entry page, rows up to the entry row. The row
// passed is reused for the next call.
void ForEachReportRow(const FieldBook& book, ReportMode mode,
                      const std::function<void(const ReportRow&)>& row);

// The correction as the decimal the adjusted elevation was made with, to
// three places, never "-0.000".
std::string CorrectionText(float correction);

}  // namespace kemvot
