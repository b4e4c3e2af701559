#include "print/report_layout.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/print/report_fixture.h"

namespace kemvot::testing {
namespace {

const std::string kSeparator(84, '-');

class ReportLayoutTest : public ReportFixture {
 protected:
  CollectedPages LayOut(PageMetrics metrics, ReportMode mode = ReportMode::kDetail) {
    CollectedPages pages;
    LayOutReport(book, mode, heading, metrics, pages);
    return pages;
  }
  static std::vector<int> RowsPerPage(const CollectedPages& pages) {
    std::vector<int> rows;
    for (const auto& page : pages.pages) {
      int n = 0;
      for (const auto& line : page) n += line.text == kSeparator;
      rows.push_back(n);
    }
    return rows;
  }
};

// Lines 10 apart on a page of 400: a page is full once a separator is
// printed below 180. The first page loses six lines to the heading block.
TEST_F(ReportLayoutTest, BreaksOnlyAfterSeparatorBelowTheLimit) {
  Start(1, "100.000");
  Headers(0, 0);
  TypeThreeWire(8, false);  // nine station rows of six lines
  const CollectedPages pages = LayOut({10, 400});

  EXPECT_EQ(RowsPerPage(pages), (std::vector<int>{2, 3, 3, 1}));
  const std::vector<std::string>& columns = ColumnHeading(ReportMode::kDetail, 1);
  ASSERT_EQ(pages.pages[0].size(), 2u + 4u + 2u * 6u);
  EXPECT_EQ(pages.pages[0][0].y, 10);
  EXPECT_EQ(pages.pages[0][0].text, FileLine(book, heading));
  EXPECT_EQ(pages.pages[0][1].y, 20);
  EXPECT_EQ(pages.pages[0][1].text, ProjectLine(book));
  EXPECT_EQ(pages.pages[0][2].y, 40);  // after a blank line
  EXPECT_EQ(pages.pages[0][6].y, 80);  // the first row follows the heading directly

  std::vector<std::string> body;
  for (std::size_t p = 0; p < pages.pages.size(); ++p) {
    const auto& page = pages.pages[p];
    EXPECT_EQ(page.back().text, kSeparator) << "page " << p + 1;
    const std::size_t first = p == 0 ? 2 : 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      EXPECT_EQ(page[first + i].text, columns[i]) << "page " << p + 1;
      if (p > 0) {
        EXPECT_EQ(page[i].y, 10 + 10 * static_cast<int>(i));
      }
    }
    for (std::size_t i = first + columns.size(); i < page.size(); ++i) {
      EXPECT_EQ(page[i].text.rfind("File: ", 0), std::string::npos);
      body.push_back(page[i].text);
    }
  }
  EXPECT_EQ(body, Lines(ReportMode::kDetail));
}

// The last row breaking the limit leaves no page holding only a heading.
TEST_F(ReportLayoutTest, NoPageAfterTheLastRow) {
  Start(1, "100.000");
  TypeThreeWire(7, false);
  EXPECT_EQ(RowsPerPage(LayOut({10, 400})), (std::vector<int>{2, 3, 3}));
}

// Lines 40 apart, as on a 300 dpi printer: a row is taller than the
// 220 units below the limit, so one that would run off the page goes to the
// next even though the separator before it was above the limit.
TEST_F(ReportLayoutTest, RowThatWouldRunOffThePageMovesOn) {
  Start(1, "100.000");
  TypeThreeWire(8, false);
  const PageMetrics metrics{40, 1000};
  const CollectedPages pages = LayOut(metrics);
  EXPECT_EQ(RowsPerPage(pages), (std::vector<int>{2, 3, 3, 1}));
  for (const auto& page : pages.pages)
    for (const auto& line : page) EXPECT_LE(line.y + metrics.lineHeight, metrics.pageHeight) << line.text;
}

TEST_F(ReportLayoutTest, SummaryRepeatsItsThreeLineHeading) {
  Start(1, "100.000");
  TypeThreeWire(20, false);
  const CollectedPages pages = LayOut({10, 300}, ReportMode::kSummary);
  ASSERT_GT(pages.pages.size(), 2u);
  const std::vector<std::string>& columns = ColumnHeading(ReportMode::kSummary, 1);
  EXPECT_EQ(pages.pages[1][0].text, columns[0]);
  EXPECT_EQ(pages.pages[1][2].text, columns[2]);
  EXPECT_EQ(pages.pages[1][3].y, 40);
  EXPECT_EQ(pages.pages[1].back().text, std::string(41, '-'));
}

// Plain text: one text line per line height, the blank line of the heading
// kept, each job starting a page, pages separated by form feeds.
TEST_F(ReportLayoutTest, PlainTextPages) {
  Start(1, "100.000");
  Headers(0, 0);
  TypeThreeWire(60, false);
  const PageMetrics metrics{10, 400};
  std::ostringstream out;
  WritePlainTextReport(book, heading, out, metrics);

  std::vector<std::string> pages;
  std::istringstream in(out.str());
  for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
  const std::size_t expected =
      LayOut(metrics).pages.size() + LayOut(metrics, ReportMode::kSummary).pages.size();
  EXPECT_EQ(pages.size(), expected);
  EXPECT_EQ(pages[0].substr(0, pages[0].find('\n')), FileLine(book, heading));
  EXPECT_NE(pages[0].find(ProjectLine(book) + "\n\n" + std::string(87, '=') + "\n"), std::string::npos);
  EXPECT_EQ(pages[1].substr(0, 88), std::string(87, '=') + "\n");
  for (const std::string& page : pages) EXPECT_EQ(page.back(), '\n');
  EXPECT_EQ(std::count(pages[1].begin(), pages[1].end(), '\n'), 4 + 3 * 6);
}

}  // namespace
}  // namespace kemvot::testing
