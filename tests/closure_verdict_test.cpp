#include "core/closure_verdict.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "io/checks_table.h"
#include "io/data_file_format.h"
#include "tests/book_fixture.h"

namespace kemvot::testing {
namespace {

class Verdict : public BookFixture {
 protected:
  // BM1 -> TP1 -> TP2 single-wire, carried to 101.000, closed second order
  // so that the footer's closure is `closure`.
  void CloseOn(int measure, float distance, const std::string& ending) {
    Start(0);
    EditParams(book, [&](LevelingParameters& p) {
      p.MeasureType = measure;
      p.LevelOrder = 1;
    });
    Type({"2.000", "1.500", "1.500", "1.000"});
    EditAdjustment(book, [&](AdjustmentValues& a) {
      a.AdjTotalDistance = distance;
      a.EndElevText = ending;
    });
    book.AdjustByType(0);
  }
};

// A mile of feet allows 0.012 / 0.025 / 0.050, a kilometre of metres
// 0.003 / 0.006 / 0.012: each limit is met, one unit of the last decimal
// under it too, and one unit over it falls to the next order. The run is
// second order, so its own footer allows 0.025 ft or 0.006 m.
TEST_F(Verdict, TheOrderMetIsTheFirstWhoseAllowableErrorHoldsTheClosure) {
  struct Case {
    int measure;
    float distance;
    const char* ending;  // the carried elevation is 101.000
    const char* closure;
    const char* allowable;
    bool within;
    const char* order;
  };
  for (const Case& c : {
           Case{0, 5280, "100.989", "0.011", "0.025", true, "1st"},
           Case{0, 5280, "101.012", "-0.012", "0.025", true, "1st"},
           Case{0, 5280, "100.987", "0.013", "0.025", true, "2nd"},
           Case{0, 5280, "101.024", "-0.024", "0.025", true, "2nd"},
           Case{0, 5280, "100.975", "0.025", "0.025", true, "2nd"},
           Case{0, 5280, "101.026", "-0.026", "0.025", false, "3rd"},
           Case{0, 5280, "100.951", "0.049", "0.025", false, "3rd"},
           Case{0, 5280, "101.050", "-0.050", "0.025", false, "3rd"},
           Case{0, 5280, "100.949", "0.051", "0.025", false, "none"},
           Case{1, 1000, "101.002", "-0.002", "0.006", true, "1st"},
           Case{1, 1000, "100.997", "0.003", "0.006", true, "1st"},
           Case{1, 1000, "101.004", "-0.004", "0.006", true, "2nd"},
           Case{1, 1000, "100.995", "0.005", "0.006", true, "2nd"},
           Case{1, 1000, "101.006", "-0.006", "0.006", true, "2nd"},
           Case{1, 1000, "100.993", "0.007", "0.006", false, "3rd"},
           Case{1, 1000, "101.011", "-0.011", "0.006", false, "3rd"},
           Case{1, 1000, "100.988", "0.012", "0.006", false, "3rd"},
           Case{1, 1000, "101.013", "-0.013", "0.006", false, "none"},
       }) {
    CloseOn(c.measure, c.distance, c.ending);
    const std::optional<ClosureVerdict> v = ClosureVerdictOf(book, Run());
    ASSERT_TRUE(v) << c.ending;
    EXPECT_EQ(v->closure, c.closure) << Text(1, 3, slClosure);
    EXPECT_EQ(v->allowable, c.allowable) << Text(1, 3, slClosure);
    EXPECT_EQ(v->within, c.within) << Text(1, 3, slClosure);
    EXPECT_STREQ(OrderName(v->orderMet), c.order) << Text(1, 3, slClosure);
  }
}

// The limits are written with the book's decimals before they are compared:
// with two, 0.025 ft shows as 0.03, and a closure of 0.03 meets second order.
TEST_F(Verdict, TheLimitsAreTheFiguresAFooterWouldShow) {
  CloseOn(0, 5280, "100.97");
  EditParams(book, [](LevelingParameters& p) { p.NumberFormat = NumberFormatFor(2); });
  book.AdjustByType(0);
  ASSERT_EQ(Text(1, 3, slClosure), "Elev= 100.97 Closure= 0.03 Allow err= 0.03");
  const std::optional<ClosureVerdict> v = ClosureVerdictOf(book, Run());
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->within);
  EXPECT_EQ(v->orderMet, 2);
  EXPECT_EQ(VerdictText(*v), "Closure 0.03 within 0.03 - meets 2nd order");
}

TEST_F(Verdict, AnOpenRunAndAHeldRunAreNotJudged) {
  CloseOn(0, 5280, "100.989");
  ASSERT_TRUE(ClosureVerdictOf(book, Run()));
  Type("1.200");  // a backsight after the footer opens the run again
  EXPECT_FALSE(ClosureVerdictOf(book, Run()));
  Type("1.100");
  EXPECT_FALSE(ClosureVerdictOf(book, Run()));
  SetText(Cell(1, 4, slClosure), std::string(kUnadjustedEnd));
  ASSERT_TRUE(book.IsClosed(Run()));
  EXPECT_FALSE(ClosureVerdictOf(book, Run()));
}

TEST_F(Verdict, TheChecksTableEndsAClosedRunsLineWithItsVerdict) {
  CloseOn(1, 1000, "101.013");
  ASSERT_TRUE(book.StartAnotherRun());
  Type({"2.000", "1.500"});
  std::ostringstream out;
  WriteChecksTable(book, out);
  EXPECT_NE(out.str().find("\nrun,1,,,,,,,,,,,-0.013,0.006,no,none\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\nrun,2,,,,,,,,,,,,,,\n"), std::string::npos) << out.str();
  EXPECT_EQ(VerdictText(*ClosureVerdictOf(book, book.Store().LevelRuns(1))),
            "Closure -0.013 exceeds 0.006 allowed");
}

}  // namespace
}  // namespace kemvot::testing
