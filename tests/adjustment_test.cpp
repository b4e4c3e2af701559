/*
 * Tests adjusting a level run and starting another one, driven through BookFixture's book and a
 * fake window that records errors, statuses and captions. The Adjustment fixture installs a
 * callback that stands in for the user when sbAdjustClick asks for the dialog: it fills the fields
 * and presses Adjust. The tests cover spreading the misclosure by stations and by distance,
 * rounding, allowable error by order and unit, refusal on incomplete data, dialog validation,
 * failures being rolled back, and the limit on runs per book. Continuation checks that a new run
 * begins on a fresh page and starts from the first benchmark again.
 */
#include <gtest/gtest.h>

#include "commands/adjust_dialog.h"
#include "tests/book_fixture.h"

namespace kemvot::testing {
namespace {

class Adjustment : public BookFixture {
 protected:
  // The user's part of the dialog: fields typed, then Adjust pressed.
  void AnswerDialog(const std::string& ending, int type = 0, const char* totalDistance = nullptr) {
    // Captures the arguments by value because the callback runs later, inside sbAdjustClick;
    // closed records whether Adjust let the dialog close.
    window.adjustDialog = [this, ending, type, totalDistance] {
      AdjustDialog dialog(book);
      dialog.FormShow();
      dialog.rgAdjust = type;
      // The type is set before rgAdjustClick, which fills the distance field from it; the distance
      // is typed afterwards so it overrides that.
      dialog.rgAdjustClick();
      dialog.edEndElevation = ending;
      if (totalDistance) dialog.edTotDistance = totalDistance;
      closed = dialog.btnAdjustClick();
    };
  }
  // BM1 -> TP1 -> TP2 single-wire, the last elevation 101.000.
  void SingleWireTwoSetups() {
    Start(0);
    // Backsight 2.000, foresight 1.500 gives TP1 100.5; backsight 1.500, foresight 1.000 gives TP2
    // 101.0.
    Type({"2.000", "1.500", "1.500", "1.000"});
  }
  bool closed = false;
};

TEST_F(Adjustment, SpreadsTheMisclosureByStationsInASingleWireRun) {
  SingleWireTwoSetups();
  ASSERT_EQ(Text(1, 3, slElev), "101.000");
  AnswerDialog("101.020", 0, "5280");
  book.sbAdjustClick();
  EXPECT_TRUE(closed);
  // A misclosure of 0.020 spread over two stations gives 0.01 at TP1 and the full 0.02 at TP2.
  EXPECT_EQ(Run().FloatAt(1, 2, slCorrection), 0.01f);
  EXPECT_EQ(Run().FloatAt(1, 3, slCorrection), 0.02f);
  EXPECT_EQ(Text(1, 2, slAdjElev), "100.510");
  EXPECT_EQ(Text(1, 3, slAdjElev), "101.020");
  EXPECT_EQ(Text(1, 2, slClosure), " ");
  // The closure is observed minus adjusted: 101.000 - 101.020 = -0.020; one mile gives an
  // allowable 0.050.
  EXPECT_EQ(Text(1, 3, slClosure), "Elev= 101.020 Closure= -0.020 Allow err= 0.050");
  EXPECT_EQ(window.statuses.back(), "Status: Adjusted Level Run by distance");
  EXPECT_TRUE(window.IsEnabled(Command::Beginanotherlevelrun1));
  EXPECT_EQ(book.Adjustment().EndElevText, "101.020");
  EXPECT_EQ(book.Adjustment().AdjTotalDistance, 5280.0f);
}

TEST_F(Adjustment, SpreadsByDistanceInAThreeWireRun) {
  Start(1);
  Type({"2.250", "2.000", "1.750", "1.250", "1.000", "0.750"});  // set-up of 100
  Type({"2.750", "2.000", "1.250", "1.750", "1.000", "0.250"});  // set-up of 300
  ASSERT_EQ(Text(1, 3, slElev), "102.000");
  AnswerDialog("102.040");
  book.sbAdjustClick();
  // The wires give set-ups of 100 and 300, a 400 total, so TP1 takes 0.04 * 100 / 400 = 0.01 and
  // TP2 takes all 0.04.
  EXPECT_EQ(Run().FloatAt(1, 2, slCorrection), 0.01f);
  EXPECT_EQ(Run().FloatAt(1, 3, slCorrection), 0.04f);
  EXPECT_EQ(Text(1, 2, slAdjElev), "101.010");
  EXPECT_EQ(Text(1, 3, slAdjElev), "102.040");
  // Third order, 400 feet: 0.05 * sqrt(400 / 5280).
  EXPECT_EQ(Text(1, 3, slClosure), "Elev= 102.040 Closure= -0.040 Allow err= 0.014");
}

TEST_F(Adjustment, ATieInAnAdjustedElevationRoundsAwayFromZero) {
  SingleWireTwoSetups();
  EditAdjustment(book, [&](AdjustmentValues& a) {
    a.EndElevText = "101.005";
  });  // TP1 takes 0.0025, which a float holds as 0.00249999...
  book.AdjustLevelRunByBSFS();
  // 100.5 + 0.0025 = 100.5025 must show as 100.503 even though the float lands just below the
  // half.
  EXPECT_EQ(Text(1, 2, slAdjElev), "100.503");
  EXPECT_EQ(Text(1, 3, slAdjElev), "101.005");
}

TEST_F(Adjustment, ByTurningPointsIgnoresTheAverageDistance) {
  for (float average : {200.0f, 37.0f}) {
    SingleWireTwoSetups();
    EditParams(book, [&](LevelingParameters& p) { p.AvgBSFSDist = average; });
    EditAdjustment(book, [&](AdjustmentValues& a) { a.EndElevText = "101.030"; });
    book.AdjustLevelRunByBSFS();
    // Spread by turning points, TP1 takes half of 0.030 whatever the average distance.
    EXPECT_EQ(Text(1, 2, slAdjElev), "100.515") << average;
    EXPECT_EQ(Text(1, 3, slAdjElev), "101.030") << average;
  }
}

TEST_F(Adjustment, AllowableErrorFollowsOrderAndUnit) {
  struct Case {
    int order, measure;
    float distance;
    const char* footer;
  };
  // Order 2 at 21120 gives 0.100, which is 0.05 times the root of 21120 / 5280 = 4.
  for (const Case& c : {Case{0, 0, 5280, "Allow err= 0.012"}, Case{1, 1, 4000, "Allow err= 0.012"},
                        Case{2, 0, 21120, "Allow err= 0.100"}, Case{3, 1, 1000, "Allow err= 0.012"}}) {
    SingleWireTwoSetups();
    EditParams(book, [&](LevelingParameters& p) { p.LevelOrder = c.order; });
    EditParams(book, [&](LevelingParameters& p) { p.MeasureType = c.measure; });
    EditAdjustment(book, [&](AdjustmentValues& a) { a.AdjTotalDistance = c.distance; });
    EditAdjustment(book, [&](AdjustmentValues& a) { a.EndElevText = "101.000"; });
    book.AdjustLevelRun();
    book.AdjustFooter();
    const std::string footer = Text(1, 3, slClosure);
    EXPECT_NE(footer.find(c.footer), std::string::npos) << footer;
    // rfind at position 0 tests the prefix: the ending equals the observed elevation, so the
    // closure is zero.
    EXPECT_EQ(footer.rfind("Elev= 101.000 Closure= 0.000 ", 0), 0u) << footer;
  }
}

TEST_F(Adjustment, IsRefusedUnlessTheRunEndsOnACompleteForesight) {
  for (int method : {1, 0}) {
    Start(method);
    // The three-wire run stops after the upper wire of a new backsight, and the single-wire run
    // after a backsight with no foresight.
    if (method == 1)
      Type({"2.100", "2.000", "1.900", "1.100", "1.000", "0.900", "2.100"});
    else
      Type({"2.000", "1.000", "2.000"});
    window.errors.clear();
    bool shown = false;
    // Replaces the answering callback, so any showing of the dialog is caught.
    window.adjustDialog = [&shown] { shown = true; };
    book.sbAdjustClick();
    EXPECT_FALSE(shown);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0], "Can't adjust Level Run - incomplete turning point data");
    EXPECT_EQ(window.statuses.back(), "Status: Level Run couldn't be adjusted");
  }
  Start(1);
  book.sbAdjustClick();  // no reading at all
  EXPECT_EQ(window.statuses.back(), "Status: Level Run couldn't be adjusted");
}

TEST_F(Adjustment, TheDialogKeepsOpenUntilItHasWhatItNeeds) {
  SingleWireTwoSetups();
  AdjustDialog dialog(book);
  dialog.FormShow();
  struct Case {
    const char* ending;
    const char* distance;
    const char* error;
  };
  // Zero and empty both count as missing; a letter O in place of a zero is refused with the text
  // quoted.
  for (const Case& c : {Case{"0", "400", "You must enter the ending elevation"},
                        Case{"", "400", "You must enter the ending elevation"},
                        Case{"101.02", "0", "You must enter the total distance"},
                        Case{"101.02", "", "You must enter the total distance"},
                        Case{"101.02", "4OO", "'4OO' is not a valid floating point value"},
                        Case{"1O1", "400", "'1O1' is not a valid floating point value"}}) {
    window.errors.clear();
    dialog.edEndElevation = c.ending;
    dialog.edTotDistance = c.distance;
    EXPECT_FALSE(dialog.btnAdjustClick()) << c.ending << " " << c.distance;
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0], c.error);
  }
  // Refused presses store nothing and adjust nothing.
  EXPECT_EQ(book.Adjustment().EndElevText, "0");
  EXPECT_EQ(Text(1, 3, slAdjElev), "");
}

TEST_F(Adjustment, TheDialogShowsTheTotalDistanceOnlyForSingleWire) {
  SingleWireTwoSetups();  // StationCount 3, average distance 200
  AdjustDialog dialog(book);
  dialog.FormShow();
  EXPECT_TRUE(dialog.totalDistanceVisible);
  EXPECT_TRUE(dialog.totalDistanceEnabled);
  // Three stations at an average of 200 give 600.
  EXPECT_EQ(dialog.edTotDistance, "600");
  EditAdjustment(book, [&](AdjustmentValues& a) { a.AdjTotalDistance = 455.9f; });
  dialog.rgAdjustClick();
  // 455.9 is shown as 455, cut rather than rounded.
  EXPECT_EQ(dialog.edTotDistance, "455");
  dialog.rgAdjust = 1;
  dialog.rgAdjustClick();
  EXPECT_FALSE(dialog.totalDistanceEnabled);
  // Adjusting by type 1 disables the field and shows the station-based 600 again, not the stored
  // distance.
  EXPECT_EQ(dialog.edTotDistance, "600");

  Start(1);
  dialog.rgAdjustClick();
  EXPECT_FALSE(dialog.totalDistanceVisible);
  bool close = false;
  EXPECT_FALSE(dialog.edEndElevationKeyPress('1', close));
  EXPECT_TRUE(dialog.edEndElevationKeyPress(kEnterKey, close));
  EXPECT_FALSE(close);  // nothing typed yet
}

TEST_F(Adjustment, NoEndingElevationAdjustsNothing) {
  SingleWireTwoSetups();
  EditAdjustment(book, [&](AdjustmentValues& a) { a.EndElevText = "0"; });
  // An ending of "0" means none given: nothing is adjusted and no error is shown.
  book.AdjustLevelRun();
  EXPECT_EQ(Text(1, 3, slAdjElev), "");
  EXPECT_TRUE(window.errors.empty());
}

TEST_F(Adjustment, AZeroTotalFailsAtTheFirstStation) {
  Start(1);
  // Upper, middle and lower wires are equal, so every distance and their total are 0.
  Type({"2.000", "2.000", "2.000", "1.000", "1.000", "1.000"});
  EditAdjustment(book, [&](AdjustmentValues& a) { a.EndElevText = "101.5"; });
  book.AdjustLevelRun();
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0], "AdjustLevelRun Page=1 TP=2Floating point division by zero");
  EXPECT_EQ(Text(1, 2, slAdjElev), "");
}

// A negative total distance spreads well but has no root for the allowable
// error: the footer fails, and the spread before it is taken back.
TEST_F(Adjustment, AnAdjustmentThatFailsLeavesTheRunAsItWas) {
  SingleWireTwoSetups();
  const std::string elevation = Text(1, 2, slElev);
  AnswerDialog("101.020", 0, "-5280");
  book.sbAdjustClick();
  ASSERT_EQ(window.errors, std::vector<std::string>{"AdjustFooter Invalid floating point operation"});
  EXPECT_EQ(window.statuses.back(), "Status: Could not adjust level run");
  // The elevations, corrections and the stored ending all return to how they were before the
  // adjustment.
  EXPECT_EQ(Text(1, 2, slElev), elevation);
  EXPECT_EQ(Text(1, 2, slAdjElev), "");
  EXPECT_EQ(Text(1, 2, slClosure), "");
  EXPECT_EQ(Run().FloatAt(1, 2, slCorrection), 0.0f);
  EXPECT_EQ(Run().FloatAt(1, 2, slAdjValue), 0.0f);
  EXPECT_EQ(book.Adjustment().EndElevText, "0");
}

TEST_F(Adjustment, AFooterThatCannotBeComputedKeepsItsOldText) {
  SingleWireTwoSetups();
  SetText(Cell(1, 3, slClosure), "old");
  book.AdjustFooter();  // nothing adjusted: the adjusted elevation is empty
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0], "AdjustFooter '' is not a valid floating point value");
  EXPECT_EQ(Text(1, 3, slClosure), "old");
}

class Continuation : public BookFixture {};

TEST_F(Continuation, StartsAFreshRunAfterTheLast) {
  Start(1);
  Type({"2.100", "2.000", "1.900"});
  for (int tp = 1; tp <= 6; ++tp) Type({"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"});
  ASSERT_EQ(book.Store().PageCount(), 2);
  EXPECT_TRUE(book.Beginanotherlevelrun1Click());
  EXPECT_EQ(window.runCaption, "Level Run 2 of 2");
  EXPECT_EQ(window.pageCaption, "Page 3 of 3");
  // After the continuation, the first run's page-2 cell in the slFS1 column is no longer visible.
  EXPECT_FALSE(book.Store().LevelRuns(1).CellAt(2, 1, slFS1)->visible);
  Type({"3.100", "3.000", "2.900"});
  EXPECT_EQ(Text(1, 1, slStation), "BM1");
  EXPECT_EQ(Run().Reading(1)->tag, 2001);
  Type({"1.100", "1.000", "0.900"});
  EXPECT_EQ(Text(1, 2, slStation), "TP1");
  // The new run starts again from 100: 100 + 3.000 - 1.000 = 102.
  EXPECT_EQ(Text(1, 2, slElev), "102.000");
  EXPECT_EQ(book.Store().LevelRuns(1).WireCellCount(), 39);  // the first run is untouched
}

TEST_F(Continuation, TwoInARowLeaveAnEmptyRunAndTheBookStopsAtFifty) {
  Start(0);
  EXPECT_TRUE(book.Beginanotherlevelrun1Click());
  // Two continuations with no readings between them: the empty run stays, so the count reaches 3.
  EXPECT_TRUE(book.Beginanotherlevelrun1Click());
  EXPECT_EQ(window.runCaption, "Level Run 3 of 3");
  while (book.Store().RunCount() < kMaxRuns) ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  EXPECT_FALSE(book.Beginanotherlevelrun1Click());
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0], "Can't start another Level Run - a book holds at most 50 level runs");
  EXPECT_EQ(book.Store().RunCount(), 50);
  // The refused call leaves both the count and the current run at 50.
  EXPECT_EQ(book.Store().RunIndex(), 50);
}

}  // namespace
}  // namespace kemvot::testing
