// Save, Save As, Open and the question asked before unsaved data is lost.
#include "commands/data_file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {
namespace {

// Each test starts from a book holding one three-wire run named R1, meant for R1.vot in the temp
// folder and marked changed, so every command that can lose data has something to ask about.
class DataFileCommands : public DataFileFixture {
 protected:
  void SetUp() override {
    Start(1);
    EditParams(book, [&](LevelingParameters& p) { p.RunName = "R1"; });
    names.FileName = folder.File("R1.vot");
    // The bench mark's backsight, two foresights and the backsight between them: 3 + 3 + 3 + 3 =
    // 12 readings, with the run ending on a foresight.
    TypeThreeWire(2, false);
    // Typing alone is not relied on to set the flag; the prompts below depend on it being true.
    book.Dirty = true;
  }
  DataFileNames names;
};

TEST_F(DataFileCommands, SaveWritesTheRunsOwnFile) {
  ASSERT_TRUE(sbSaveClick(book, names));
  EXPECT_EQ(folder.Read("R1.vot"), DataFileText(book));
  EXPECT_FALSE(book.Dirty);
  EXPECT_EQ(window.statuses.back(), "Status: Level Run written to disk");
  // With zero set-ups only the bench-mark backsight (5.120, 4.870, 4.620) is typed, so the second
  // save must rewrite the same file with three more readings.
  TypeThreeWire(0);
  ASSERT_TRUE(SaveRun1Click(book, names));
  EXPECT_EQ(folder.Read("R1.vot"), DataFileText(book));
}

TEST_F(DataFileCommands, SaveAsAsksBeforeReplacingAFileAndNamesTheFileWritten) {
  struct Case {
    const char* name;
    bool exists;
    Answer answer;
    bool written;
  } cases[] = {{"new file", false, Answer::No, true},
               {"existing file, Yes", true, Answer::Yes, true},
               {"existing file, No", true, Answer::No, false}};
  // The cases share one book and one window; window.filesToSave feeds the save dialog and
  // window.answers the replace question, queued for each case in turn.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.File(std::string(c.name) + ".VOT");
    if (c.exists) folder.Write(std::string(c.name) + ".VOT", "old");
    window.filesToSave.push_back(path);
    window.answers.push_back(c.answer);
    window.windowCaption = "before";
    const std::string fileBefore = names.FileName;
    EXPECT_EQ(SaveRunAs1Click(book, names), c.written);
    EXPECT_EQ(folder.Read(std::string(c.name) + ".VOT"), c.written ? DataFileText(book) : "old");
    // The caption names the file Save writes: the one written last.
    EXPECT_EQ(window.windowCaption, c.written ? "Kem Vot - Level Run [" + path + "]" : "before");
    // The name Save will use moves to the file just written and stays put when the replace is
    // refused.
    EXPECT_EQ(names.FileName, c.written ? path : fileBefore);
    // A new file asks no question, so its queued answer would otherwise be left for the next case.
    window.answers.clear();
  }
  // Save As never writes the run's own file.
  EXPECT_FALSE(std::filesystem::exists(folder.File("R1.vot")));
}

// With nothing queued in filesToSave the save dialog comes back cancelled.
TEST_F(DataFileCommands, CancelledSaveAsDoesNothing) {
  window.windowCaption = "before";
  SaveRunAs1Click(book, names);
  EXPECT_EQ(window.windowCaption, "before");
  EXPECT_TRUE(names.SaveAsName.empty());
  EXPECT_TRUE(book.Dirty);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// A second book in its own window loads the file, so nothing carries over from the book that wrote
// it.
TEST_F(DataFileCommands, OpenLoadsTheChosenFileAndShowsItsFirstPage) {
  Close("101");
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  TypeThreeWire(8);  // two pages
  const std::string text = DataFileText(book);
  folder.Write("A1.B.VOT", text);

  RecordingWindow otherWindow;
  FieldBook other(otherWindow);
  DataFileNames otherNames;
  otherWindow.filesToOpen.push_back(folder.File("A1.B.VOT"));
  EXPECT_EQ(OpenRunClick(other, otherNames), LoadResult::kLoaded);
  // The run name comes from the file name up to its first dot: A1.B.VOT gives A1, not the R1 the
  // book was typed under.
  EXPECT_EQ(other.Params().RunName, "A1");
  EXPECT_EQ(otherNames.FileName, folder.File("A1.B.VOT"));
  EXPECT_EQ(DataFileText(other), text);
  EXPECT_EQ(other.Store().RunIndex(), 1);
  EXPECT_EQ(other.CurRun().ShownPage, 1);
  EXPECT_EQ(otherWindow.pageCaption, "Page 1 of 3");
  EXPECT_EQ(otherWindow.runCaption, "Level Run 1 of 2");
  EXPECT_TRUE(other.CurRun().StartElevCell->visible);
  EXPECT_FALSE(other.Store().LevelRuns(2).CellAt(2, 1, slFS1)->visible);
  // A loaded book has every editing, file and run command switched on.
  for (Command c : {Command::lblThread, Command::editWire, Command::btnOk, Command::EditMenu,
                    Command::SaveRun1, Command::SaveRunAs1, Command::sbSave, Command::sbPrint,
                    Command::Holdturningpoint1, Command::Beginanotherlevelrun1})
    EXPECT_TRUE(otherWindow.IsEnabled(c)) << static_cast<int>(c);
  EXPECT_FALSE(other.Dirty);
}

// No skips the save, so x.VOT is never used; Yes without a Save As name proposes the run name in a
// save dialog; Yes with one writes there without a dialog. A cancelled dialog still lets the open
// go on.
TEST_F(DataFileCommands, OpenAsksToSaveChangedDataFirst) {
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    std::string saveAsName;                 // chosen before
    std::optional<std::string> chosenSave;  // in the prompt's save dialog
    const char* writtenFile;
  } cases[] = {
      {"No", {Answer::No}, "", "x.VOT", nullptr},
      {"Yes, no Save As file yet, dialog cancelled", {Answer::Yes}, "", std::nullopt, nullptr},
      {"Yes, no Save As file yet", {Answer::Yes}, "", "chosen.VOT", "chosen.VOT"},
      {"Yes, the Save As file", {Answer::Yes}, "earlier.VOT", std::nullopt, "earlier.VOT"},
  };
  folder.Write("other.VOT",
               "####0.000 7 0 0 2 1 40 0.000 200.000 300.000 0.020 40 0\nN/A\nN/A\nN/A\nN/A\nN/A\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(1);
    TypeThreeWire(1);
    book.Dirty = true;
    const std::string text = DataFileText(book);
    names.SaveAsName = c.saveAsName.empty() ? "" : folder.File(c.saveAsName);
    window.answers.assign(c.answers.begin(), c.answers.end());
    window.proposedSaveNames.clear();
    window.filesToSave.clear();
    // std::nullopt in filesToSave stands for a cancelled save dialog.
    window.filesToSave.push_back(c.chosenSave ? std::optional(folder.File(*c.chosenSave)) : std::nullopt);
    window.filesToOpen.push_back(folder.File("other.VOT"));

    EXPECT_EQ(OpenRunClick(book, names), LoadResult::kLoaded);
    EXPECT_EQ(book.Params().StartElevText, "7");  // the open went on
    EXPECT_EQ(window.proposedSaveNames, c.answers[0] == Answer::Yes && c.saveAsName.empty()
                                            ? std::vector<std::string>{"R1"}
                                            : std::vector<std::string>{});
    if (c.writtenFile) {
      EXPECT_EQ(folder.Read(c.writtenFile), text);
    }
    for (const char* f : {"x.VOT", "chosen.VOT", "earlier.VOT"}) {
      if (!c.writtenFile || std::string(f) != c.writtenFile) {
        EXPECT_FALSE(std::filesystem::exists(folder.File(f)));
      }
    }
    // Files left behind would fail the existence checks of the next case.
    std::filesystem::remove(folder.File("chosen.VOT"));
    std::filesystem::remove(folder.File("earlier.VOT"));
    // Opening other.VOT renamed the book, and the next case expects R1 to be proposed.
    EditParams(book, [&](LevelingParameters& p) { p.RunName = "R1"; });
  }
}

// Going on after a failed save would throw the unsaved data away.
TEST_F(DataFileCommands, OpenStopsWhenTheChangedDataCannotBeSaved) {
  // A folder that does not exist makes the save fail.
  names.SaveAsName = folder.File("no-such-folder/x.VOT");
  window.answers.push_back(Answer::Yes);
  window.filesToOpen.push_back(folder.File("other.VOT"));
  const std::string before = DataFileText(book);
  EXPECT_FALSE(SaveBeforeDiscard(book, names));
  window.answers.push_back(Answer::Yes);
  EXPECT_EQ(OpenRunClick(book, names), std::nullopt);
  // The file queued for the open dialog was never taken.
  EXPECT_EQ(window.filesToOpen.size(), 1u);  // the open dialog never came up
  EXPECT_EQ(DataFileText(book), before);
  EXPECT_TRUE(book.Dirty);
}

// The book is unchanged, so no save question is asked; with no file queued the open dialog is
// cancelled.
TEST_F(DataFileCommands, CancelledOpenKeepsTheBook) {
  book.Dirty = false;
  const std::string before = DataFileText(book);
  EXPECT_EQ(OpenRunClick(book, names), std::nullopt);
  EXPECT_EQ(DataFileText(book), before);
  EXPECT_EQ(names.FileName, folder.File("R1.vot"));
}

// A file that could not be loaded must never be the one a Save writes the
// empty book over.
TEST_F(DataFileCommands, AFailedOpenLeavesNoFileToSaveOver) {
  struct Case {
    const char* name;
    const char* content;  // nullptr: the file is a folder, which can't be read
    LoadResult result;
  } cases[] = {{"corrupt.VOT", "garbage\n", LoadResult::kInvalidFormat},
               {"folder.VOT", nullptr, LoadResult::kUnreadable}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.File(c.name);
    if (c.content)
      folder.Write(c.name, c.content);
    else
      std::filesystem::create_directory(path);
    book.Dirty = false;
    window.filesToOpen.push_back(path);
    EXPECT_EQ(OpenRunClick(book, names), c.result);
    // After a failed load the book is left unchanged, with Save and Save Run switched off, so the
    // failed file cannot be written over.
    EXPECT_FALSE(book.Dirty);
    EXPECT_FALSE(window.IsEnabled(Command::sbSave));
    EXPECT_FALSE(window.IsEnabled(Command::SaveRun1));
    EXPECT_FALSE(sbSaveClick(book, names));
    if (c.content) {
      EXPECT_EQ(folder.Read(c.name), c.content);
    }
    // No save took place, by any path, in either case.
    for (const std::string& s : window.statuses) EXPECT_NE(s, "Status: Level Run written to disk");
  }
}

}  // namespace
}  // namespace kemvot::testing
