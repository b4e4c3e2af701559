/*
 * Tests inserting readings through the insertion dialog, deleting readings, and paging across
 * runs. GenEditOnClick must select a reading first, because insertion goes after the selected one.
 * InsertDelete drives the dialog through the window's insertDialog hook, which InsertMode1Click
 * calls, and reads the run back in sequence order. Navigation builds two single-wire runs over
 * five pages to check captions and shown pages across the boundary between runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commands/insert_dialog.h"
#include "tests/book_fixture.h"

namespace kemvot::testing {
namespace {

class InsertDelete : public BookFixture {
 protected:
  std::vector<std::string> Sequence() {
    std::vector<std::string> texts;
    for (int n = 1; n <= Run().WireCellCount(); ++n) texts.push_back(Run().Reading(n)->text);
    return texts;
  }
  // The insertion dialog: each text typed and inserted, then Finished.
  void InsertInDialog(std::vector<std::string> texts) {
    // The lambda copies the texts because it runs later, inside InsertMode1Click. Each OK must
    // clear the field for the next reading.
    window.insertDialog = [this, texts] {
      InsertDialog dialog(book);
      for (const std::string& t : texts) {
        dialog.edData = t;
        dialog.OKBtnClick();
        EXPECT_EQ(dialog.edData, "");
      }
    };
    book.InsertMode1Click();
  }
  using Texts = std::vector<std::string>;
};

TEST_F(InsertDelete, InsertedReadingsFollowTheSelectedOneInOrder) {
  Start(0);
  Type({"1.000", "2.000", "3.000", "4.000"});
  book.GenEditOnClick(2);
  InsertInDialog({"9", "8"});
  EXPECT_EQ(Sequence(), (Texts{"1.000", "2.000", "9.000", "8.000", "3.000", "4.000"}));
  // The selection moves to the last inserted reading, 8.000, now fourth in sequence.
  EXPECT_EQ(book.SelectedReading, 4);
  EXPECT_EQ(Text(1, 2, slBS1), "9.000");
  EXPECT_EQ(Text(1, 3, slFS1), "8.000");
  EXPECT_EQ(Text(1, 3, slStation), "TP2");
  // Recomputed when the dialog closed: 100 + 1 - 2 + 9 - 8 + 3 - 4.
  EXPECT_EQ(Text(1, 2, slElev), "99.000");
  EXPECT_EQ(Text(1, 3, slElev), "100.000");
  EXPECT_EQ(Text(1, 4, slElev), "99.000");
  EXPECT_TRUE(book.Dirty);
}

TEST_F(InsertDelete, TheOrderCheckIsOffWhileInserting) {
  Start(1);
  Type({"2.100", "2.000", "1.900", "1.100", "1.000", "0.900"});
  book.GenEditOnClick(1);
  InsertInDialog({"9.999"});
  // 9.999 after 2.100 breaks the falling order of a three-wire sight, yet no error is raised while
  // inserting.
  EXPECT_TRUE(window.errors.empty());
  EXPECT_EQ(Run().Reading(2)->text, "9.999");
}

TEST_F(InsertDelete, EmptyZeroAndNonNumbersInsertNothing) {
  Start(1);
  Type({"2.100", "2.000", "1.900", "1.100", "1.000", "0.900"});
  book.GenEditOnClick(1);
  window.insertDialog = [this] {
    InsertDialog dialog(book);
    // An ordinary key is not consumed. Enter is consumed, but an empty, zero or non-numeric text
    // inserts nothing.
    EXPECT_FALSE(dialog.edDataKeyPress('5'));
    for (const char* t : {"", "0", "x"}) {
      dialog.edData = t;
      EXPECT_TRUE(dialog.edDataKeyPress(kEnterKey)) << t;
    }
  };
  book.InsertMode1Click();
  EXPECT_EQ(Run().WireCellCount(), 6);
  EXPECT_EQ(Run().Reading(2)->text, "2.000");
}

TEST_F(InsertDelete, AfterTheLastReadingThereIsNoDialog) {
  Start(0);
  Type({"1.000", "2.000"});
  bool shown = false;
  // With the last reading selected there is nothing to insert before, so InsertMode1Click must not
  // show the dialog.
  window.insertDialog = [&shown] { shown = true; };
  book.GenEditOnClick(2);
  book.InsertMode1Click();
  EXPECT_FALSE(shown);
}

TEST_F(InsertDelete, NothingSelectedGivesAHint) {
  Start(0);
  Type({"1.000", "2.000"});
  book.InsertMode1Click();
  book.Deletewirereading1Click();
  EXPECT_EQ(window.errors,
            (Texts{"Hint: highlight a wire reading - data is inserted AFTER the selected wire.",
                   "Hint: highlight the wire reading to delete."}));
  EXPECT_EQ(Run().WireCellCount(), 2);
}

TEST_F(InsertDelete, DeletingAMiddleReadingPullsTheRestForward) {
  Start(0);
  Type({"1.000", "2.000", "3.000", "4.000"});
  book.GenEditOnClick(3);
  // Deleting the foresight 3.000 leaves 1, 2, 4, so 4.000 becomes row 2's backsight. The run now
  // ends on a backsight: HI is 100 + 1 − 2 + 4 = 103, adjusting is disabled, and a foresight is
  // prompted next.
  book.Deletewirereading1Click();
  EXPECT_EQ(Sequence(), (Texts{"1.000", "2.000", "4.000"}));
  EXPECT_EQ(Run().WireState, 1);
  EXPECT_EQ(Text(1, 2, slBS1), "4.000");
  EXPECT_EQ(Cell(1, 3, slFS1), nullptr);
  EXPECT_EQ(Cell(1, 3, slStation), nullptr);
  EXPECT_EQ(Text(1, 2, slHI), "103.000");
  EXPECT_FALSE(window.IsEnabled(Command::sbAdjust));
  EXPECT_EQ(window.prompt, "Fore Sight Wire");
  EXPECT_EQ(book.SelectedReading, 3);
}

TEST_F(InsertDelete, DeletingTheLastReadingSelectsTheOneBefore) {
  Start(1);
  Type({"2.100", "2.000", "1.900", "1.100", "1.000", "0.900", "2.200"});
  book.GenEditOnClick(7);
  book.Deletewirereading1Click();
  EXPECT_EQ(book.SelectedReading, 6);
  EXPECT_EQ(Run().WireState, 4);
  EXPECT_EQ(Run().EntryLine, 5);
  EXPECT_TRUE(window.IsEnabled(Command::sbAdjust));  // the run ends on a foresight again
  EXPECT_EQ(window.prompt, "Back Sight Wire #1");
  Type("2.200");
  EXPECT_EQ(Cell(1, 2, slBS1)->top, 20 * 5 + 4);
}

TEST_F(InsertDelete, RollingBackEachWireRestoresTheEntryPoint) {
  // After each further reading of a three-wire run, deleting the last one
  // must give back the entry point and cells of the state before it.
  Start(1);
  const char* readings[] = {"2.100", "2.000", "1.900", "1.100", "1.000", "0.900",
                            "2.200", "2.000", "1.800", "1.300", "1.000", "0.700"};
  struct Point {
    int line, row, state, stations, cells;
  };
  std::vector<Point> before;
  for (const char* r : readings) {
    // A snapshot is taken before each reading, so that deleting that reading later must restore it
    // exactly.
    before.push_back(
        {Run().EntryLine, Run().EntryRow, Run().WireState, Run().StationCount, Run().WireCellCount()});
    Type(r);
  }
  for (int i = static_cast<int>(before.size()) - 1; i >= 1; --i) {
    book.DeleteRow(Run().WireCellCount());
    const Point& p = before[static_cast<std::size_t>(i)];
    EXPECT_EQ(Run().EntryLine, p.line) << "after deleting reading " << i + 1;
    EXPECT_EQ(Run().EntryRow, p.row) << i + 1;
    EXPECT_EQ(Run().WireState, p.state) << i + 1;
    EXPECT_EQ(Run().StationCount, p.stations) << i + 1;
    EXPECT_EQ(Run().WireCellCount(), p.cells) << i + 1;
  }
  // Deleting the only reading left is refused, and no cells are rebuilt for it.
  book.DeleteRow(1);  // the only reading stays
  EXPECT_EQ(Run().WireCellCount(), 1);
  EXPECT_EQ(Cell(1, 2, slFS1), nullptr);
  EXPECT_EQ(Cell(1, 1, slBSMean), nullptr);
}

TEST_F(InsertDelete, DeletingTheForesightThatOpenedAPageGoesBackAPage) {
  Start(1);
  Type({"2.100", "2.000", "1.900"});
  // 3 + 5 × 6 = 33 readings fill page 1, so the 34th, a foresight, opens page 2.
  for (int tp = 1; tp <= 5; ++tp) Type({"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"});
  Type("1.100");
  ASSERT_EQ(window.pageCaption, "Page 2 of 2");
  book.GenEditOnClick(Run().WireCellCount());
  book.Deletewirereading1Click();
  EXPECT_EQ(Run().EntryPage, 1);
  EXPECT_EQ(Run().ShownPage, 1);
  EXPECT_EQ(window.pageCaption, "Page 1 of 1");
  EXPECT_TRUE(Cell(1, 6, slBS1)->visible);
  // The last row of page 1 still belongs to the run.
  SetText(Cell(1, 6, slBS2), "2.030");
  book.Recalculate();
  // Row 6 still computes after going back a page: (2.100 + 2.030 + 1.900) / 3 = 2.010.
  EXPECT_EQ(Text(1, 6, slBSMean), "2.010");
  Type("1.100");
  EXPECT_EQ(Run().EntryPage, 2);
  EXPECT_EQ(window.pageCaption, "Page 2 of 2");
}

TEST_F(InsertDelete, ARetypedSingleWireForesightGoesOnItsBacksightsLine) {
  Start(0);
  Type({"1.000", "2.000", "3.000", "4.000"});
  // After the deleted single-wire foresight is retyped, both it and the next backsight must land
  // on row 3's original line.
  const int line = Cell(1, 3, slFS1)->top;
  book.GenEditOnClick(4);
  book.Deletewirereading1Click();
  Type({"4.500", "2.500"});
  EXPECT_EQ(Cell(1, 3, slFS1)->top, line);
  EXPECT_EQ(Cell(1, 3, slBS1)->top, line);
}

TEST_F(InsertDelete, TheCursorFollowsTheSequenceNumber) {
  Start(1);
  Type({"2.100", "2.000", "1.900"});
  for (int tp = 1; tp <= 6; ++tp) Type({"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"});
  struct Case {
    int sequence, row, wire;
  };
  // Page 2 is shown: its first station (TP6) is row 0.
  for (const Case& c :
       {Case{1, -6, 4}, Case{3, -6, 6}, Case{4, -5, 1}, Case{9, -5, 6}, Case{34, 0, 1}, Case{39, 0, 6}}) {
    book.GenEditOnClick(c.sequence);
    EXPECT_EQ(book.CursorRow, c.row) << c.sequence;
    EXPECT_EQ(book.CursorWire, c.wire) << c.sequence;
  }
  Start(0);
  Type({"1.000", "2.000", "3.000"});
  book.GenEditOnClick(2);
  EXPECT_EQ(book.CursorRow, 1);
  EXPECT_EQ(book.CursorWire, 1);
  book.GenEditOnClick(3);
  EXPECT_EQ(book.CursorWire, 2);
}

TEST_F(InsertDelete, AFullRunTakesNoInsertedReading) {
  Start(1);
  Type({"2.100", "2.000", "1.900"});
  while (Run().EntryPage < 500 || Run().EntryLine <= 24)
    Type({"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"});
  const int readings = Run().WireCellCount();
  book.GenEditOnClick(1);
  EXPECT_FALSE(book.InsertReading("2.050"));
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_NE(window.errors[0].find("500 pages"), std::string::npos);
  EXPECT_EQ(Run().WireCellCount(), readings);
  EXPECT_EQ(Run().Reading(2)->text, "2.000");
}

class Navigation : public BookFixture {
 protected:
  // Run 1 of two pages, run 2 of three (single-wire, twelve rows a page).
  void SetUp() override {
    Start(0);
    Type("1.000");
    for (int i = 0; i < 12; ++i) Type({"1.000", "1.000"});
    book.Beginanotherlevelrun1Click();
    Type("1.000");
    for (int i = 0; i < 24; ++i) Type({"1.000", "1.000"});
  }
};

TEST_F(Navigation, PagesRunOnAcrossRuns) {
  // Run 1 has two pages and run 2 three, numbered on as one book.
  ASSERT_EQ(book.Store().PageCount(), 5);
  book.GoFirstPage();
  EXPECT_EQ(window.pageCaption, "Page 1 of 5");
  book.sbNextClick();
  // Two Next clicks from page 1 cross into run 2's first page, which hides run 1's cells.
  book.sbNextClick();
  EXPECT_EQ(window.pageCaption, "Page 3 of 5");
  EXPECT_EQ(window.runCaption, "Level Run 2 of 2");
  EXPECT_TRUE(Cell(1, 1, slBS1)->visible);
  EXPECT_FALSE(book.Store().LevelRuns(1).CellAt(2, 1, slFS1)->visible);
  book.sbPrevClick();
  EXPECT_EQ(window.pageCaption, "Page 2 of 5");
  EXPECT_EQ(window.runCaption, "Level Run 1 of 2");
  EXPECT_EQ(Run().ShownPage, 2);
}

TEST_F(Navigation, HomeAndEndAndTheEnds) {
  book.GoFirstPage();
  book.sbPrevClick();
  EXPECT_EQ(window.pageCaption, "Page 1 of 5");
  book.GoLastPage();
  EXPECT_EQ(window.pageCaption, "Page 5 of 5");
  // The last book page is run 2's third. Prev on the first page and Next on the last leave the
  // page unchanged.
  EXPECT_EQ(Run().ShownPage, 3);
  book.sbNextClick();
  EXPECT_EQ(window.pageCaption, "Page 5 of 5");
  book.GoFirstPage();
  EXPECT_EQ(window.runCaption, "Level Run 1 of 2");
  EXPECT_EQ(book.Store().LevelRuns(2).ShownPage, 1);
  EXPECT_TRUE(Run().StartElevCell->visible);
}

}  // namespace
}  // namespace kemvot::testing
