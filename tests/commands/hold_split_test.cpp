/*
 * Drives the hold-turning-point command on typed level runs. A wire cell is highlighted by its
 * sequence number, and the command splits the run at that foresight. It closes the first part on
 * an elevation typed into the adjust dialog and starts a new run from that elevation. Each test
 * sets up the window's answers and dialog script before calling Hold, because the command asks for
 * them while it runs. The checks cover the new run's cells and start, the closure text, and
 * refusals for wrong cells, for Cancel, for an unwritable scratch file and for a full book.
 */
#include "commands/hold_split.h"

#include <gtest/gtest.h>

#include "commands/adjust_dialog.h"
#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {
namespace {

class HoldSplit : public DataFileFixture {
 protected:
  DataFileNames names;
  std::string Scratch() { return folder.File("temp.tmp"); }
  // The adjust dialog inside the split: the held point's elevation, by distance.
  void AnswerAdjust(const std::string& ending, float totalDistance = 500) {
    // The dialog script is installed before Hold because the split opens the dialog itself. The
    // distance is typed with no decimals, so the default 500 is entered as "500".
    window.adjustDialog = [this, ending, totalDistance] {
      AdjustDialog dialog(book);
      dialog.FormShow();
      dialog.edEndElevation = ending;
      dialog.edTotDistance = FormatFixed(totalDistance, 0);
      dialog.btnAdjustClick();
    };
  }
  // Highlights the wire cell with this sequence number, counted from 1 through the run's readings
  // in typing order, then runs the command with the fixture's scratch path.
  void Hold(int sequence) {
    book.GenEditOnClick(sequence);
    Holdturningpoint1Click(book, names, Scratch());
  }
  TLevelRun& RunNo(int n) { return book.Store().LevelRuns(n); }
  std::string TextIn(int run, int page, int row, int slot) {
    return TextOf(RunNo(run).CellAt(page, row, slot));
  }
};

TEST_F(HoldSplit, AnOpenRunIsClosedAtTheHeldPointAndGoesOnFromIt) {
  Start(0);
  // Five set-ups from 100: TP1 104.000, TP2 106.000, TP3 107.500, TP4 106.500, TP5 106.900;
  // sequence 6 is then the 1.500 foresight on TP3.
  Type({"5.000", "1.000", "4.000", "2.000", "3.000", "1.500", "2.500", "3.500", "1.200", "0.800"});
  ASSERT_EQ(Text(1, 4, slElev), "107.500");  // TP3
  // Answering No to the command's first question lets the hold go on; Cancel stops it, as
  // CancelLeavesTheRunAsItWas shows.
  window.answers.push_back(Answer::No);
  AnswerAdjust("107.530");
  Hold(6);  // the foresight on TP3

  EXPECT_TRUE(window.errors.empty()) << window.errors[0];
  EXPECT_EQ(book.Store().RunCount(), 2);
  EXPECT_EQ(book.Store().RunIndex(), 1);
  EXPECT_EQ(window.runCaption, "Level Run 1 of 2");
  // Run 1 keeps three set-ups of two readings each, so 6 wire cells.
  EXPECT_EQ(RunNo(1).WireCellCount(), 6);
  EXPECT_EQ(TextIn(1, 1, 4, slStation), "TP3");
  EXPECT_EQ(TextIn(1, 1, 4, slAdjElev), "107.530");
  // TP1 takes 0.010 of the +0.030 correction, a third of it, on the way to TP3.
  EXPECT_EQ(TextIn(1, 1, 2, slAdjElev), "104.010");
  // Closure is the computed 107.500 less the held 107.530.
  EXPECT_EQ(TextIn(1, 1, 4, slClosure).rfind("Elev= 107.530 Closure= -0.030 Allow err= ", 0), 0u);

  // Run 2: BM1 is the old TP3 with its backsight, then the old TP4 and TP5.
  EXPECT_EQ(RunNo(2).WireCellCount(), 4);
  EXPECT_EQ(TextOf(RunNo(2).StartElevCell), "107.530");
  EXPECT_EQ(TextIn(2, 1, 1, slStation), "BM1");
  EXPECT_EQ(TextIn(2, 1, 1, slBS1), "2.500");
  EXPECT_EQ(TextIn(2, 1, 3, slStation), "TP2");
  book.sbNextClick();  // a page turn recomputes run 2 from its new start
  // 107.530 + 2.500 - 3.500 = 106.530 for the old TP4, then + 1.200 - 0.800 = 106.930 for the old
  // TP5.
  EXPECT_EQ(Text(1, 2, slElev), "106.530");
  EXPECT_EQ(Text(1, 3, slElev), "106.930");
  EXPECT_TRUE(book.Dirty);
}

TEST_F(HoldSplit, AClosedRunIsClosedAgainAfterTheHeldPoint) {
  Start(0);
  Type({"5.000", "1.000", "4.000", "2.000", "3.000", "1.500", "2.500", "3.500", "1.200", "0.800"});
  EditAdjustment(book, [&](AdjustmentValues& a) { a.AdjTotalDistance = 1000; });
  Close("108.000");
  window.answers.push_back(Answer::No);
  AnswerAdjust("107.530");
  Hold(6);

  ASSERT_TRUE(window.errors.empty()) << window.errors[0];
  EXPECT_EQ(TextOf(RunNo(2).StartElevCell), "107.530");
  // Run 2 was recomputed from the held point and adjusted on the old ending elevation.
  EXPECT_EQ(TextIn(2, 1, 3, slElev), "106.930");
  // The old closing elevation 108.000 now adjusts run 2: 106.930 - 108.000 gives the -1.070
  // closure.
  EXPECT_EQ(TextIn(2, 1, 3, slAdjElev), "108.000");
  EXPECT_EQ(TextIn(2, 1, 3, slClosure).rfind("Elev= 108.000 Closure= -1.070 Allow err= ", 0), 0u)
      << TextIn(2, 1, 3, slClosure);
  EXPECT_EQ(book.Store().RunIndex(), 1);
}

TEST_F(HoldSplit, OnlyTheLastForesightWireOfAnEarlierStationCanBeHeld) {
  Start(1);
  TypeThreeWire(3);
  struct Case {
    int sequence;
    const char* error;
  };
  // With three wires a sight, 4 to 6 are TP1's foresight wires, and other tests hold at 6.
  // Sequence 0 means nothing is highlighted, and 7 is a backsight wire.
  for (const Case& c : {Case{0, "Hint: You must first highlight the desired wire value"},
                        Case{5, "You must select the last foresight wire of the desired TP"},
                        Case{4, "You must select the last foresight wire of the desired TP"},
                        Case{7, "You must select the last foresight wire of the desired TP"},
                        Case{21, "You can hold the last turning point"}}) {
    window.errors.clear();
    Hold(c.sequence);
    ASSERT_EQ(window.errors.size(), 1u) << c.sequence;
    EXPECT_EQ(window.errors[0], c.error);
  }
  EXPECT_EQ(window.statuses.back(), "Status: Could not hold turning point");
  EXPECT_EQ(book.Store().RunCount(), 1);
  // A refused hold leaves no scratch file behind.
  EXPECT_FALSE(std::filesystem::exists(Scratch()));
}

TEST_F(HoldSplit, CancelLeavesTheRunAsItWas) {
  Start(1);
  TypeThreeWire(3);
  const std::string before = DataFileText(book);
  window.answers.push_back(Answer::Cancel);
  Hold(6);
  EXPECT_EQ(DataFileText(book), before);
  EXPECT_EQ(window.statuses.back(), "Status: Holding turning point");
}

TEST_F(HoldSplit, AScratchFileThatCannotBeWrittenChangesNothing) {
  Start(1);
  TypeThreeWire(3);
  const std::string before = DataFileText(book);
  window.answers.push_back(Answer::No);
  book.GenEditOnClick(6);
  // The folder does not exist, so the scratch file can't be created. The error must name the file,
  // and the book must stay as it was.
  Holdturningpoint1Click(book, names, folder.File("no such folder/temp.tmp"));
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_NE(window.errors[0].find("temp.tmp"), std::string::npos);
  EXPECT_EQ(DataFileText(book), before);
  EXPECT_EQ(book.Store().RunCount(), 1);
}

TEST_F(HoldSplit, ABookOfFiftyRunsTakesNoHold) {
  Start(1);
  // Starting from one run, kMaxRuns - 1 more runs fill the book to 50, so the hold has no room for
  // the run it would add.
  for (int n = 1; n < kMaxRuns; ++n) book.Beginanotherlevelrun1Click();
  TypeThreeWire(3);
  window.answers.push_back(Answer::No);
  Hold(6);
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0], "Can't hold the turning point - a book holds at most 50 level runs");
  EXPECT_EQ(book.Store().RunCount(), 50);
}

}  // namespace
}  // namespace kemvot::testing
