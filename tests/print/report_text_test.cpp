#include "print/report_text.h"

#include <gtest/gtest.h>

#include "tests/print/report_fixture.h"

namespace kemvot::testing {
namespace {

class ReportTextTest : public ReportFixture {};

// One set-up, closed 0.003 high; the foresight breaks the sight distance so
// that a mark prints.
// The heading's first line fits across the page: the file's name without its folders, a name too
// long for the line shortened, and the unit and datum always there.
TEST_F(ReportTextTest, TheFileLineNamesTheFileWithoutItsFolders) {
  Start(1, "100.000");
  Headers(0, 0);
  const ReportHeading inFolders{"/home/surveyor/jobs/2025/route 9 bridge approach/canal.vot",
                                heading.dateTime};
  EXPECT_EQ(FileLine(book, inFolders), "File: canal.vot    14/03/2025 09:30:00    English    NGVD29    ");
  const ReportHeading longName{"/jobs/" + std::string(120, 'n') + ".vot", heading.dateTime};
  const std::string line = FileLine(book, longName);
  EXPECT_EQ(line.size(), kHeadingLineWidth);
  EXPECT_TRUE(line.ends_with("...    14/03/2025 09:30:00    English    NGVD29    ")) << line;
}

TEST_F(ReportTextTest, ThreeWireRunOfOneSetUp) {
  Start(1, "100.000");
  Headers(0, 0);
  EditParams(book, [](LevelingParameters& p) { p.MaxSightDist = 50; });
  Type({"5.120", "4.870", "4.620", "3.980", "3.720", "3.460"});
  Close("101.153");

  EXPECT_EQ(FileLine(book, heading), "File: canal.vot    14/03/2025 09:30:00    English    NGVD29    ");
  EXPECT_EQ(ProjectLine(book), "Canal St    FB 12    3-4    2025-03-14    JK/MV");
  const std::vector<std::string> expected = {
      "          5.120                                            ",
      "BM1       4.870     4.870     104.870                       100.000   0.000     100.000  ",
      "          4.620                                            ",
      "          ========                                         ",
      "          4.870                                            ",
      "------------------------------------------------------------------------------------",
      "                                        3.980     >50.000  ",
      "TP1                                     3.720     3.720     101.150   0.003     101.153  ",
      "                                        3.460              ",
      "          ========                      ========           ",
      "                                        3.720              ",
      "          Elev= 101.153 Closure= -0.003 Allow err= 0.007",
      "------------------------------------------------------------------------------------",
  };
  EXPECT_EQ(Lines(ReportMode::kDetail), expected);

  const std::vector<std::string> summary = {
      "BM1       100.000   0.000     ",
      "-----------------------------------------",
      "TP1       101.153   102.000   ",
      "-----------------------------------------",
  };
  EXPECT_EQ(Lines(ReportMode::kSummary), summary);
}

// Two set-ups closed 0.005 high over equal shares: the first turning point
// takes 0.0025, held by the float as 0.00249999..., and its adjusted
// elevation rounded it up; the correction beside it must say so.
TEST_F(ReportTextTest, SingleWireRunWithNoteAndClosure) {
  Start(0, "100.000");
  Headers(1, 1);
  Type({"5.120", "3.720", "5.760", "3.700"});
  SetText(Cell(1, 2, slNotes), "Fence corner");
  Close("103.465", 0, 1000);

  EXPECT_EQ(FileLine(book, heading), "File: canal.vot    14/03/2025 09:30:00    Metric     NAVD88     ");
  const std::vector<std::string> expected = {
      "BM1       5.120     105.120             100.000   0.000     100.000  ",
      "--------------------------------------------------------------------",
      "TP1       5.760     107.160   3.720     101.400   0.003     101.403  ",
      "          Fence corner                  ",
      "--------------------------------------------------------------------",
      "TP2                           3.700     103.460   0.005     103.465  ",
      "          Elev= 103.465 Closure= -0.005 Allow err= 0.012",
      "--------------------------------------------------------------------",
  };
  EXPECT_EQ(Lines(ReportMode::kDetail), expected);

  // Each row takes a third of the 1000 entered; the bench mark prints 0.
  const std::vector<std::string> summary = {
      "BM1       100.000   0.000     ",
      "-----------------------------------------",
      "TP1       101.403   666.667   Fence corner",
      "-----------------------------------------",
      "TP2       103.465   1000.000  ",
      "-----------------------------------------",
  };
  EXPECT_EQ(Lines(ReportMode::kSummary), summary);
}

TEST_F(ReportTextTest, SummaryDistanceRestartsWithEachRun) {
  Start(1, "100.000");
  TypeThreeWire(2, false);
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  Type({"2.100", "2.000", "1.900", "1.150", "1.000", "0.850"});

  const std::vector<std::string> summary = Lines(ReportMode::kSummary);
  ASSERT_EQ(summary.size(), 10u);
  const std::vector<std::string> rows = {summary[0], summary[2], summary[4], summary[6], summary[8]};
  // Run 1: two set-ups of 102; run 2 starts again from nothing and its first
  // set-up is 50 long. Only the report's first row prints the starting
  // elevation.
  const std::vector<std::string> expected = {
      "BM1       100.000   0.000     ", "TP1                 102.000   ", "TP2                 204.000   ",
      "BM1                 0.000     ", "TP1                 50.000    ",
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(ReportTextTest, LongNoteCutsTheLine) {
  Start(1, "100.000");
  TypeThreeWire(1, false);
  SetText(Cell(1, 2, slNotes), std::string(300, 'x'));
  const std::vector<std::string> lines = Lines(ReportMode::kDetail);
  const std::string& noteLine = lines[9];
  EXPECT_EQ(noteLine.size(), kMaxReportLine);
  EXPECT_EQ(noteLine.substr(0, 52),
            std::string(10, ' ') + "========" + std::string(22, ' ') + "========  xx");
}

TEST(CorrectionText, PrintsTheDecimalTheAdjustmentAdded) {
  struct Case {
    float correction;
    const char* text;
  } cases[] = {
      {0.0025f, "0.003"},    // printf would give 0.002
      {-0.0025f, "-0.003"},  // half away from zero
      {-0.0004f, "0.000"},   // never "-0.000"
      {0.0f, "0.000"},      {-0.0f, "0.000"}, {1.2344999f, "1.234"}, {-12.5f, "-12.500"},
  };
  for (const Case& c : cases) EXPECT_EQ(CorrectionText(c.correction), c.text) << c.correction;
}

TEST(ColumnHeading, WidthsOfTheRules) {
  EXPECT_EQ(ColumnHeading(ReportMode::kDetail, 1).front(), std::string(87, '='));
  EXPECT_EQ(ColumnHeading(ReportMode::kDetail, 1).back(), std::string(88, '='));
  EXPECT_EQ(ColumnHeading(ReportMode::kDetail, 0).size(), 4u);
  EXPECT_EQ(ColumnHeading(ReportMode::kSummary, 0).size(), 3u);
  EXPECT_EQ(ColumnHeading(ReportMode::kSummary, 1)[1], "B.M.     ADJ ELEV     DIST     COMMENTS ");
}

}  // namespace
}  // namespace kemvot::testing
