// Edits, holds and unit switches leave the book whole: each case here once
// corrupted a run or lost a reading.
#include <gtest/gtest.h>

#include "commands/adjust_dialog.h"
#include "commands/data_file_commands.h"
#include "commands/hold_split.h"
#include "commands/params_commands.h"
#include "tests/commands/params_fixture.h"
#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {
namespace {

class Edits : public DataFileFixture {
 protected:
  DataFileNames names;
  std::string Scratch() { return folder.File("temp.tmp"); }
  void AnswerAdjust(const std::string& ending) {
    window.adjustDialog = [this, ending] {
      AdjustDialog dialog(book);
      dialog.FormShow();
      dialog.edEndElevation = ending;
      dialog.edTotDistance = "500";
      dialog.btnAdjustClick();
    };
  }
  void Hold(int sequence) {
    book.GenEditOnClick(sequence);
    window.answers.push_back(Answer::No);
    Holdturningpoint1Click(book, names, Scratch());
  }
  TLevelRun& RunNo(int n) { return book.Store().LevelRuns(n); }
  int Readings() {
    int n = 0;
    for (int r = 1; r <= book.Store().RunCount(); ++r) n += RunNo(r).WireCellCount();
    return n;
  }
};

// A run before the last ends on a sight cut short: the scratch file reloads
// it whole now, so the hold splits the book and loses nothing.
TEST_F(Edits, AHoldKeepsEveryReadingOfEveryRun) {
  Start(1);
  TypeThreeWire(3);
  Type({"4.400", "4.150"});
  ASSERT_TRUE(book.StartAnotherRun());
  TypeThreeWire(4);
  const int before = Readings();
  AnswerAdjust("101.000");
  book.ShowRunPage(2, 1);
  Hold(12);  // the third foresight wire of TP2 in run 2
  EXPECT_EQ(book.Store().RunCount(), 3);
  EXPECT_EQ(Readings(), before);
}

// After a reload nothing is selected: Del and Hold must not act on a
// reading nobody chose.
TEST_F(Edits, ReleasingTheCellsEndsTheSelection) {
  Start(1);
  TypeThreeWire(3);
  book.GenEditOnClick(5);
  const std::string text = DataFileText(book);
  ASSERT_EQ(LoadText(text), LoadResult::kLoaded);
  EXPECT_EQ(book.SelectedReading, 0);
  const int readings = Run().WireCellCount();
  book.Deletewirereading1Click();
  EXPECT_EQ(Run().WireCellCount(), readings);
  EXPECT_EQ(window.errors.back(), "Hint: highlight the wire reading to delete.");
}

// The rest of an open run is worked out from its new start at once, and
// typing goes on at the end of the book with a prompt for it.
TEST_F(Edits, AfterAHoldTheRestIsCurrentAndTypingGoesOnAtTheEnd) {
  Start(0);
  Type({"5.000", "1.000", "4.000", "2.000", "3.000", "1.500", "2.500", "3.500", "1.200"});
  AnswerAdjust("107.530");
  window.windowCaption = "Kem Vot - Level Run [A1.VOT]";
  Hold(6);
  ASSERT_EQ(book.Store().RunCount(), 2);
  EXPECT_EQ(window.windowCaption, "Kem Vot - Level Run [A1.VOT]");
  EXPECT_EQ(TextOf(RunNo(2).CellAt(1, 2, slElev)), "106.530");  // 107.530 + 2.500 - 3.500
  EXPECT_EQ(window.prompt, "Fore Sight Wire: ");
  const std::string run1 = Table(book).substr(0, 400);
  Type("0.900");
  EXPECT_EQ(RunNo(2).WireCellCount(), 4);
  EXPECT_EQ(book.Store().RunIndex(), 2);
  EXPECT_EQ(TextOf(RunNo(1).CellAt(1, 4, slClosure)).rfind("Elev= 107.530", 0), 0u);
  EXPECT_EQ(Table(book).substr(0, 400), run1);
}

// The closed station deleted, the run is open again: a hold takes the open branch.
TEST_F(Edits, ARunIsClosedOnlyWhileItsLastStationCarriesAFooter) {
  Start(1);
  TypeThreeWire(3, false);
  Close("101.000");
  ASSERT_TRUE(book.IsClosed(Run()));
  book.GenEditOnClick(Run().WireCellCount());
  book.Deletewirereading1Click();
  EXPECT_FALSE(book.IsClosed(Run()));
  Type("3.000");
  AnswerAdjust("101.000");
  window.errors.clear();
  Hold(6);
  EXPECT_TRUE(window.errors.empty()) << window.errors.front();
  EXPECT_EQ(book.Store().RunCount(), 2);
}

TEST_F(Edits, AContinuationStartsWhereTheRunBeforeWasClosed) {
  Start(1);
  TypeThreeWire(2, false);
  Close("104.000");
  ASSERT_EQ(LoadText(DataFileText(book)), LoadResult::kLoaded);  // as after an Open
  book.ShowRunPage(1, 1);
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  Type({"5.000", "4.900", "4.800"});
  EXPECT_EQ(TextOf(Run().StartElevCell), "104.000");
}

TEST_F(Edits, DeletingASingleWireBacksightLeavesTheRunReadyToAdjust) {
  Start(0);
  Type({"5.000", "1.000", "4.000"});
  window.enabled.clear();
  book.GenEditOnClick(3);
  book.Deletewirereading1Click();
  EXPECT_TRUE(window.IsEnabled(Command::sbAdjust));
  EXPECT_TRUE(window.IsEnabled(Command::AdjustMenuItem));
}

class UnitEdits : public ParamsFixture {
 protected:
  // Modify with a switch to `metric` and, optionally, new decimals.
  void SwitchTo(bool metric, const char* decimals = nullptr) {
    window.parametersDialog = [&, metric, decimals] {
      dlg.FormShow();
      dlg.FormActivate();
      dlg.SelectMeasure(metric ? 1 : 0);
      if (decimals) {
        dlg.edDecimals = decimals;
        dlg.edDecimalsExit();
      }
      return dlg.btnOKClick();
    };
    ModParamsClick(book, dlg);
  }
};

TEST_F(UnitEdits, DecimalsChangedBetweenSwitchesLeaveTypedReadingsAsTyped) {
  Start(1);
  Type({"5.127", "5.000", "4.873"});
  SwitchTo(true, "5");
  SwitchTo(false);
  EXPECT_EQ(Run().Reading(1)->text, "5.12700");
}

TEST_F(UnitEdits, TheStartOfTheRunComesBackExact) {
  Start(1, "100.0");
  EditParams(book, [](LevelingParameters& p) { p.NumberFormat = NumberFormatFor(1); });
  Type({"5.1", "5.0", "4.9"});
  SwitchTo(true, "1");
  EXPECT_EQ(TextOf(Run().StartElevCell), "30.5");
  SwitchTo(false, "1");
  EXPECT_EQ(TextOf(Run().StartElevCell), "100.0");
}

// A closed run switched to metres is closed again in metres, and Save and
// Open give back the same book.
TEST_F(UnitEdits, AClosedRunIsClosedAgainInTheNewUnit) {
  Start(1);
  TypeOneSetup();
  window.adjustDialog = [&] {
    AdjustDialog d(book);
    d.FormShow();
    d.edEndElevation = "104.100";
    d.btnAdjustClick();
  };
  book.sbAdjustClick();
  ASSERT_EQ(Text(1, 2, slClosure).rfind("Elev= 104.100", 0), 0u);
  SwitchTo(true);
  EXPECT_EQ(Text(1, 2, slElev), "31.699");
  EXPECT_EQ(Text(1, 2, slClosure).rfind("Elev= 31.730 Closure= -0.031", 0), 0u) << Text(1, 2, slClosure);
  DataFileFixture::ExpectSavedBookReloadsAlike(book);
}

TEST_F(UnitEdits, ClosingTheDialogByItsWindowButtonLeavesItInTheBooksUnit) {
  Start(1);
  TypeOneSetup();
  dlg.ShowCurrentValues = true;
  dlg.FormShow();
  dlg.FormActivate();
  dlg.SelectMeasure(1);
  dlg.FormClose();  // neither OK nor Cancel
  dlg.ShowCurrentValues = false;
  EXPECT_FALSE(dlg.MetricShown);
  EXPECT_EQ(dlg.rgMeasure(), 0);
  EXPECT_EQ(Run().Reading(1)->text, "10.000");
  dlg.FormShow();
  dlg.SelectMeasure(0);  // a New Run in feet converts nothing
  EXPECT_EQ(Run().Reading(1)->text, "10.000");
}

TEST_F(UnitEdits, ModifyAcceptsABookWhoseNameCantBeTyped) {
  Start(1);
  TypeOneSetup();
  book.SetRunName("a:b");
  bool accepted = false;
  window.parametersDialog = [&] {
    dlg.FormShow();
    dlg.FormActivate();
    accepted = dlg.btnOKClick();
    return accepted;
  };
  ModParamsClick(book, dlg);
  EXPECT_TRUE(accepted);
  EXPECT_TRUE(window.errors.empty()) << window.errors.front();
}

}  // namespace
}  // namespace kemvot::testing
