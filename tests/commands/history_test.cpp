// Undo and redo: each kind of step taken back gives the book it was before,
// to the last cell, and done again gives the book after it.
#include "commands/history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/adjust_dialog.h"
#include "commands/cell_editing.h"
#include "commands/hold_split.h"
#include "commands/insert_dialog.h"
#include "commands/params_commands.h"
#include "commands/params_dialog.h"
#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {
namespace {

class Undo : public DataFileFixture {
 public:  // the case table drives the fixture through a reference
  using BookFixture::Run;
  History history{book};
  DataFileNames names;
  ParamsDialog dlg{book, names.FileName, {folder.File("LEVEL.INI"), folder.Path().string()}};

  // The whole book as it reads: the data file, every cell of every page of
  // every run with the page shown, and the book-wide values.
  std::string Picture() {
    std::string out = DataFileText(book);
    const RunStore& store = book.Store();
    for (int n = 1; n <= store.RunCount(); ++n) {
      const TLevelRun& run = store.LevelRuns(n);
      out += "run " + std::to_string(n) + " start " + TextOf(run.StartElevCell) + " state " +
             std::to_string(run.WireState) + " " + std::to_string(run.EntryPage) + "/" +
             std::to_string(run.EntryLine) + "/" + std::to_string(run.StationCount) + "\n";
      for (int p = 1; p <= run.EntryPage; ++p)
        for (int r = 1; r <= book.RowsPerPage(); ++r)
          for (int s = 0; s < kCellSlots; ++s)
            if (const TCustLabel* c = run.CellAt(p, r, s)) {
              const bool shown = n == store.RunIndex() && p == run.ShownPage;
              out += std::to_string(p) + "," + std::to_string(r) + "," + std::to_string(s) + "=" + c->text +
                     (shown && c->visible ? " shown\n" : "\n");
            }
    }
    out += "params " + book.Params().StartElevText + " " + std::to_string(book.Params().MeasureType) +
           " end " + book.Adjustment().EndElevText + " stadia " + std::to_string(book.StadiaFactor);
    return out;
  }

  // Runs `command` as one step; the step must change the book, and undo and
  // redo must give the book before and after it exactly.
  void ExpectUndoable(StepKind kind, const std::function<void()>& command, const std::string& name) {
    const std::string before = Picture();
    const std::string prompt = window.prompt;
    history.Begin(kind);
    command();
    ASSERT_TRUE(history.End()) << name;
    const std::string after = Picture();
    ASSERT_NE(after, before) << name;
    EXPECT_EQ(history.UndoName(), name);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Picture(), before) << name;
    if (kind == StepKind::kTyping) {
      EXPECT_EQ(window.prompt, prompt);
    }
    EXPECT_EQ(history.RedoName(), name);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(Picture(), after) << name;
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Picture(), before) << name;
    EXPECT_TRUE(window.errors.empty()) << name << ": " << (window.errors.empty() ? "" : window.errors[0]);
  }

  void AnswerAdjust(const std::string& ending) {
    window.adjustDialog = [this, ending] {
      AdjustDialog dialog(book);
      dialog.FormShow();
      dialog.edEndElevation = ending;
      dialog.btnAdjustClick();
    };
  }

  // Three runs: the first closed, the second held open, the last being typed.
  void ThreeRuns() {
    Start(1);
    TypeThreeWire(4, false);
    AnswerAdjust("101.000");
    book.sbAdjustClick();
    ASSERT_TRUE(book.Beginanotherlevelrun1Click());
    TypeThreeWire(3, false);
    ASSERT_TRUE(book.Beginanotherlevelrun1Click());
    TypeThreeWire(2);
  }
};

TEST_F(Undo, EveryKindOfStepGoesBackAndForthExactly) {
  struct Case {
    StepKind kind;
    std::string name;
    std::function<void(Undo&)> command;
    int shownRun;  // the run whose page is in view before the step
  };
  const Case cases[] = {
      {StepKind::kTyping, "Typing 4.000", [](Undo& t) { t.Type("4"); }, 3},
      {StepKind::kEditReading, "Edit reading",
       [](Undo& t) {
         TCustLabel& cell = *t.Run().Reading(4);
         OpenWireEdit(t.book, cell);
         ASSERT_TRUE(AcceptWireEdit(t.book, cell, "3.975"));
         CloseEdit(t.book);
       },
       3},
      {StepKind::kEditNote, "Edit note",
       [](Undo& t) {
         OpenNoteEdit(t.book);
         AcceptNoteEdit(*t.Cell(1, 2, slNotes), "peg in the kerb");
         CloseEdit(t.book);
       },
       2},
      {StepKind::kInsert, "Insert reading 4.500",
       [](Undo& t) {
         t.book.GenEditOnClick(t.Run().WireCellCount() - 1);
         InsertDialog insert(t.book);
         insert.SetHistory(&t.history);  // inside the step: part of it
         insert.edData = "4.5";
         insert.OKBtnClick();
       },
       2},
      {StepKind::kDelete, "Delete reading",
       [](Undo& t) {
         t.book.GenEditOnClick(t.Run().WireCellCount());
         t.book.Deletewirereading1Click();
       },
       3},
      {StepKind::kHold, "Hold turning point",
       [](Undo& t) {
         t.AnswerAdjust("100.500");
         t.book.GenEditOnClick(6);
         t.window.answers.push_back(Answer::No);
         Holdturningpoint1Click(t.book, t.names, t.folder.File("temp.tmp"));
       },
       2},
      {StepKind::kAdjust, "Adjust level run",
       [](Undo& t) {
         t.AnswerAdjust("100.900");
         t.book.sbAdjustClick();
       },
       2},
      {StepKind::kContinuation, "Start another level run",
       [](Undo& t) { ASSERT_TRUE(t.book.Beginanotherlevelrun1Click()); }, 3},
      {StepKind::kParameters, "Switch units",
       [](Undo& t) {
         t.window.parametersDialog = [&t] {
           t.dlg.FormShow();
           t.dlg.FormActivate();
           t.dlg.SelectMeasure(1);
           return t.dlg.btnOKClick();
         };
         ModParamsClick(t.book, t.dlg);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    history.Clear(true);
    ThreeRuns();
    const TLevelRun& shown = book.Store().LevelRuns(c.shownRun);
    book.ShowRunPage(c.shownRun, shown.EntryPage);
    window.errors.clear();
    ExpectUndoable(
        c.kind, [&] { c.command(*this); }, c.name);
    // The runs after a restored one answer to their own place: a reading of
    // each is still found and selected.
    for (int n = 1; n <= book.Store().RunCount(); ++n) {
      book.ShowRunPage(n, 1);
      ASSERT_TRUE(SelectReading(book, *Run().Reading(1))) << n;
    }
  }
}

// Steps that change the parameters alone keep the records of the runs once.
TEST_F(Undo, StepsShareTheRunsTheyDidNotChange) {
  Start(1);
  TypeThreeWire(300);
  for (const char* crew : {"A", "AB", "ABC", "ABCD"}) {
    history.Begin(StepKind::kParameters);
    EditParams(book, [&](LevelingParameters& p) { p.Crew = crew; });
    ASSERT_TRUE(history.End());
  }
  EXPECT_LT(history.Bytes(), 2 * DataFileText(book).size());
  while (history.Undo()) {
  }
  EXPECT_EQ(book.Params().Crew, "");
}

TEST_F(Undo, ACommandThatChangesNothingIsNoStep) {
  Start(1);
  TypeThreeWire(2);
  Type("3.000");
  history.Begin(StepKind::kTyping);
  Type("9.999");  // larger than the wire before: refused
  EXPECT_FALSE(history.End());
  history.Begin(StepKind::kDelete);
  book.Deletewirereading1Click();  // nothing selected
  EXPECT_FALSE(history.End());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Undo());
  EXPECT_FALSE(history.Redo());
}

TEST_F(Undo, TheSavedPointMakesTheBookUnchangedAgain) {
  Start(1);
  auto typed = [&](const char* reading) {
    history.Begin(StepKind::kTyping);
    Type(reading);
    history.End();
  };
  typed("5.120");
  typed("4.870");
  ASSERT_TRUE(SaveDataFile(book, folder.File("saved.VOT")));
  history.MarkSaved();
  typed("4.620");
  EXPECT_TRUE(book.Dirty);
  struct Move {
    bool undo;
    bool dirty;
  } moves[] = {{true, false}, {true, true}, {false, false}, {false, true}, {true, false}};
  for (const Move& m : moves) {
    ASSERT_TRUE(m.undo ? history.Undo() : history.Redo());
    EXPECT_EQ(book.Dirty, m.dirty);
  }
  // A new step from before the saved point leaves it behind for good.
  history.Undo();
  typed("4.800");
  EXPECT_TRUE(book.Dirty);
  history.Undo();
  EXPECT_TRUE(book.Dirty);
  EXPECT_FALSE(history.CanRedo() && history.RedoName() == "Typing 4.620");
}

TEST_F(Undo, AThousandTypedReadingsUndoneGiveTheEmptyRun) {
  Start(1);
  const std::string empty = Picture();
  for (int i = 0; i < 1000; ++i) {
    // Bench-mark backsight, then foresight and backsight, wire #1 the largest.
    const int wire = i < 3 ? i : (i - 3) % 3;
    history.Begin(StepKind::kTyping);
    Type(Reading(5.0 - 0.25 * wire));
    ASSERT_TRUE(history.End()) << i;
  }
  ASSERT_EQ(Run().WireCellCount(), 1000);
  int undone = 0;
  while (history.Undo()) ++undone;
  EXPECT_EQ(undone, 1000);
  EXPECT_EQ(Run().WireCellCount(), 0);
  EXPECT_EQ(Picture(), empty);
  EXPECT_FALSE(book.Dirty);
}

}  // namespace
}  // namespace kemvot::testing
