#pragma once
// Books for the report tests: typed through the entry field, closed through
// the adjustment, with the heading texts set.

#include <string>
#include <vector>

#include "print/report_layout.h"
#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {

class ReportFixture : public DataFileFixture {
 protected:
  const ReportHeading heading{"canal.vot", "14/03/2025 09:30:00"};

  void Headers(int measureType, int datum) {
    EditParams(book, [&](LevelingParameters& p) {
      p.Project = "Canal St";
      p.FieldBook = "FB 12";
      p.Pages = "3-4";
      p.FieldDate = "2025-03-14";
      p.Crew = "JK/MV";
      p.MeasureType = measureType;
      p.VerticalDatum = datum;
    });
  }

  std::vector<std::string> Lines(ReportMode mode) const {
    std::vector<std::string> lines;
    ForEachReportRow(book, mode,
                     [&](const ReportRow& row) { lines.insert(lines.end(), row.begin(), row.end()); });
    return lines;
  }
};

// Every page of a laid-out report as (y, text) lines.
struct CollectedPages : PageSink {
  struct Line {
    int y;
    std::string text;
  };
  std::vector<std::vector<Line>> pages;
  void StartPage() override { pages.emplace_back(); }
  void Line(int y, std::string_view text) override { pages.back().push_back({y, std::string(text)}); }
};

}  // namespace kemvot::testing
