/*
 * Tests the arithmetic check of a level book page and the stadia distance totals of a run, on
 * books typed through BookFixture. CheckPage sets the page's sum of backsight means less its
 * foresight means against the elevation change its elevation cells show. RunDistancesOf adds each
 * top-minus-bottom wire spread times 100 into backsight, foresight, imbalance and length. Both
 * give ExactDecimal values, shown here at the book's decimals, and WriteChecksTable writes the
 * same results as CSV page and run lines.
 */
#include "core/page_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "io/checks_table.h"
#include "tests/book_fixture.h"

namespace kemvot::testing {
namespace {

class PageChecks : public BookFixture {
 protected:
  std::string Shown(const ExactDecimal& d) { return d.Text(book.Decimals()); }
  PageCheck Page(int page, int run = 1) { return CheckPage(book, run, page); }
  RunDistances Distances(int run = 1) { return RunDistancesOf(book, run); }

  // Three set-ups worked by hand. Means: 1.250, 1.900; 2.300 (6.901 / 3), 1.050
  // (3.151 / 3); 0.700, 2.950. Elevations 99.350, 100.600, 98.350.
  void TypeTextbookThreeWirePage() {
    Start(1, "100");
    Type({"1.500", "1.250", "1.000", "2.100", "1.900", "1.700"});
    Type({"2.601", "2.300", "2.000", "1.300", "1.050", "0.801"});
    Type({"0.900", "0.700", "0.500", "3.200", "2.950", "2.700"});
  }
  // Elevations 101.500 and 104.625.
  void TypeTextbookSingleWirePage() {
    Start(0, "100");
    Type({"5.000", "3.500", "4.250", "1.125"});
  }
  // The elevation a run ending on a backsight has reached.
  std::string LastElevation() { return Text(Run().EntryPage, Run().EntryRow - 1, slElev); }
};

TEST_F(PageChecks, ATextbookThreeWirePageAgreesOnItsRoundedMeans) {
  TypeTextbookThreeWirePage();
  const PageCheck c = Page(1);
  // The sums are 1.250 + 2.300 + 0.700 = 4.250 and 1.900 + 1.050 + 2.950 = 5.900, and their
  // difference equals 98.350 − 100.
  EXPECT_EQ(c.setups, 3);
  EXPECT_EQ(Shown(c.sumBS), "4.250");
  EXPECT_EQ(Shown(c.sumFS), "5.900");
  EXPECT_EQ(Shown(c.difference), "-1.650");
  EXPECT_EQ(Shown(c.elevationDifference), "-1.650");
  EXPECT_TRUE(c.agrees);
  EXPECT_EQ(c.unreadable, "");

  const RunDistances d = Distances();
  EXPECT_TRUE(d.measured);
  EXPECT_EQ(Shown(d.backsight), "150.100");  // 50 + 60.1 + 40
  EXPECT_EQ(Shown(d.foresight), "139.900");  // 40 + 49.9 + 50
  EXPECT_EQ(Shown(d.imbalance), "10.200");
  EXPECT_EQ(Shown(d.length), "290.000");
}

TEST_F(PageChecks, ATextbookSingleWirePageAgreesAndMeasuresNoDistance) {
  TypeTextbookSingleWirePage();
  const PageCheck c = Page(1);
  EXPECT_EQ(c.setups, 2);
  EXPECT_EQ(Shown(c.sumBS), "9.250");
  EXPECT_EQ(Shown(c.sumFS), "4.625");
  EXPECT_EQ(Shown(c.elevationDifference), "4.625");
  EXPECT_TRUE(c.agrees);

  const RunDistances d = Distances();
  EXPECT_EQ(d.setups, 2);
  EXPECT_FALSE(d.measured);
  EXPECT_EQ(Shown(d.length), "0.000");
  EXPECT_FALSE(d.overTolerance);
}

// A cell changed in place without the run being recomputed: the page no
// longer adds up, by exactly the change.
TEST_F(PageChecks, ACellEditedInPlaceBreaksTheCheckOfItsPage) {
  struct Case {
    const char* what;
    bool threeWire;
    std::function<void()> edit;
    const char* difference;
    const char* elevationDifference;
  };
  // Each expected pair is traced from the page. A backsight of 4.205 for 4.250 makes 9.205 − 4.625
  // = 4.580 while the elevations still rise 4.625. An overwritten start of 100.001 leaves the
  // means alone and makes the change 98.350 − 100.001 = −1.651.
  const Case cases[] = {
      {"single-wire backsight retyped", false, [this] { book.SetReadingText(Cell(1, 2, slBS1), "4.205"); },
       "4.580", "4.625"},
      {"last elevation with two digits swapped", true, [this] { SetText(Cell(1, 4, slElev), "98.530"); },
       "-1.650", "-1.470"},
      {"backsight mean overwritten", true, [this] { SetText(Cell(1, 2, slBSMean), "2.310"); }, "-1.640",
       "-1.650"},
      {"bench mark elevation overwritten", true, [this] { SetText(Run().StartElevCell, "100.001"); },
       "-1.650", "-1.651"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.threeWire ? TypeTextbookThreeWirePage() : TypeTextbookSingleWirePage();
    // The page must agree before the edit, so any failure comes from the edit alone.
    ASSERT_TRUE(Page(1).agrees);
    k.edit();
    const PageCheck c = Page(1);
    EXPECT_EQ(Shown(c.difference), k.difference);
    EXPECT_EQ(Shown(c.elevationDifference), k.elevationDifference);
    EXPECT_FALSE(c.agrees);
  }
}

// A wire retyped leaves the mean cell as it was: the check goes by the means
// the page shows, the distance by the wires it shows.
TEST_F(PageChecks, AThreeWireCheckAddsTheMeansShownAndTheDistancesTheWiresShown) {
  TypeTextbookThreeWirePage();
  // Row 2's top wire moves from 2.601 to 2.701, so its backsight distance grows from 60.1 to 70.1
  // and the total to 160.1, while the mean cell keeps 2.300 and the page still agrees.
  book.SetReadingText(Cell(1, 2, slBS1), "2.701");
  EXPECT_TRUE(Page(1).agrees);
  EXPECT_EQ(Shown(Distances().backsight), "160.100");
}

TEST_F(PageChecks, ACellOfNoNumberIsNamedAndTheCheckFails) {
  TypeTextbookThreeWirePage();
  // The last O is a letter, so the elevation change cannot be read, but the difference of means
  // still can.
  SetText(Cell(1, 4, slElev), "98.35O");
  const PageCheck c = Page(1);
  EXPECT_FALSE(c.agrees);
  EXPECT_EQ(c.unreadable, "TP3 elevation");
  EXPECT_EQ(Shown(c.elevationDifference), "");
  EXPECT_EQ(Shown(c.difference), "-1.650");
}

// A set-up counts once its foresight is whole; the backsight waiting for it
// adds nothing, so the page being typed checks after every set-up.
TEST_F(PageChecks, OnlyWholeSetupsCount) {
  Start(1, "100");
  struct Step {
    std::initializer_list<const char*> readings;
    int setups;
    const char* backsightDistance;
  };
  // After three backsight wires and then two foresight wires no set-up is whole; the third
  // foresight wire completes one with (1.500 − 1.000)·100 = 50, and the next set-up adds 60.1 to
  // make 110.1.
  for (const Step& s : {Step{{"1.500", "1.250", "1.000"}, 0, "0.000"}, Step{{"2.100", "1.900"}, 0, "0.000"},
                        Step{{"1.700"}, 1, "50.000"}, Step{{"2.601", "2.300", "2.000", "1.300"}, 1, "50.000"},
                        Step{{"1.050", "0.801"}, 2, "110.100"}}) {
    Type(s.readings);
    EXPECT_EQ(Page(1).setups, s.setups);
    EXPECT_TRUE(Page(1).agrees);
    EXPECT_EQ(Distances().setups, s.setups);
    EXPECT_EQ(Shown(Distances().backsight), s.backsightDistance);
  }
}

// Each set-up is checked on the page of its backsight, so the set-up that
// crosses a page break goes with the page it starts on, and each page starts
// at the elevation the page before it ends on.
TEST_F(PageChecks, PagesChainAcrossABreakAndAddUpToTheRun) {
  for (int method : {1, 0}) {
    SCOPED_TRACE(method);
    Start(method, "100");
    // Eight three-wire or fourteen single-wire set-ups fill a page of 6 or 12 rows and leave 2 for
    // the next page.
    method == 1 ? TypeThreeWire(8) : TypeSingleWire(14);
    const std::vector<PageCheck> pages = CheckPages(book, 1);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].setups, book.RowsPerPage());
    EXPECT_EQ(pages[1].setups, 2);
    ExactDecimal rise;
    for (const PageCheck& c : pages) {
      EXPECT_TRUE(c.agrees) << c.page;
      // The pages' rises must add up to the run's rise from 100.
      rise += c.elevationDifference;
    }
    EXPECT_EQ(Shown(rise), Shown(ExactDecimal::Of(LastElevation()) - ExactDecimal::Of("100")));
    // The elevation at the break ends one page and starts the next.
    SetText(Cell(2, 1, slElev), "0.000");
    EXPECT_FALSE(Page(1).agrees);
    EXPECT_FALSE(Page(2).agrees);
  }
}

TEST_F(PageChecks, TheImbalanceRunsOnAcrossAPageBreakAndStartsAgainInTheNextRun) {
  Start(1, "100");
  // Every set-up: backsight 50, foresight 52.
  TypeThreeWire(8, false);
  RunDistances first = Distances(1);
  EXPECT_EQ(first.setups, 8);
  EXPECT_EQ(Shown(first.backsight), "400.000");
  EXPECT_EQ(Shown(first.foresight), "416.000");
  EXPECT_EQ(Shown(first.imbalance), "-16.000");
  EXPECT_EQ(Shown(first.length), "816.000");

  ASSERT_TRUE(book.StartAnotherRun());
  TypeThreeWire(3);
  const RunDistances second = Distances(2);
  EXPECT_EQ(second.setups, 3);
  // Three set-ups of 50 against 52 give −6 and 306, and run 1 keeps its −16.
  EXPECT_EQ(Shown(second.imbalance), "-6.000");
  EXPECT_EQ(Shown(second.length), "306.000");
  EXPECT_EQ(Shown(Distances(1).imbalance), "-16.000");
  EXPECT_TRUE(Page(1, 2).agrees);
}

TEST_F(PageChecks, TheImbalanceIsOverTheToleranceOnlyWhenItExceedsIt) {
  Start(1, "100");
  TypeThreeWire(8, false);  // imbalance -16
  // The imbalance's size of 16 equals a tolerance of 16, which is not over; against 15 it is over.
  for (auto [tolerance, over] : {std::pair{16, false}, std::pair{15, true}}) {
    EditParams(book, [&](LevelingParameters& p) { p.BSFSTolerance = tolerance; });
    EXPECT_EQ(Distances().overTolerance, over) << tolerance;
  }
}

TEST(ExactDecimalText, KeepsTheDigitsShown) {
  struct Case {
    const char* text;
    int decimals;
    const char* shown;
  };
  // Of keeps digits beyond the asked places and pads short ones, reads exponents and surrounding
  // spaces, and shows nothing for text that is not a number or for a 20-digit integer.
  for (const Case& c : {Case{"101.150", 3, "101.150"}, Case{"-0.05", 3, "-0.050"},
                        Case{"1.23456", 3, "1.23456"}, Case{" 2e1 ", 1, "20.0"}, Case{"1.5e-2", 3, "0.015"},
                        Case{"abc", 3, ""}, Case{"99999999999999999999", 0, ""}}) {
    EXPECT_EQ(ExactDecimal::Of(c.text).Text(c.decimals), c.shown) << c.text;
  }
  // 0.1 + 0.2 is 0.3 exactly.
  EXPECT_TRUE((ExactDecimal::Of("0.1") + ExactDecimal::Of("0.2")).SameValue(ExactDecimal::Of("0.300")));
}

TEST_F(PageChecks, TheTableHasAPageLineForEveryPageAndARunLineAfterThem) {
  Start(1, "100");
  TypeThreeWire(8, false);
  ASSERT_TRUE(book.StartAnotherRun());
  TypeThreeWire(1, false);
  std::ostringstream out;
  WriteChecksTable(book, out);
  std::istringstream lines(out.str());
  std::string line;
  std::vector<std::string> kinds;
  std::getline(lines, line);
  EXPECT_EQ(line, kChecksTableHeader);
  while (std::getline(lines, line)) {
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 15) << line;
    // Keeps the first two fields, the kind and the run number.
    kinds.push_back(line.substr(0, line.find(',', line.find(',') + 1)));
  }
  // Run 1's eight set-ups fill two pages, then comes its run line; run 2's one set-up gives one
  // page and its run line, with distances 50, 52, −2 and 102.
  EXPECT_EQ(kinds, (std::vector<std::string>{"page,1", "page,1", "run,1", "page,2", "run,2"}));
  EXPECT_NE(out.str().find("run,2,,,,,,,50.000,52.000,-2.000,102.000,,,,\n"), std::string::npos);
}

}  // namespace
}  // namespace kemvot::testing
