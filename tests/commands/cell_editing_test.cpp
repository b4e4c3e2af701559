// What an edit made in place does to the book, and the font choices kept in
// LEVEL.INI, without a window.
#include "commands/cell_editing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "commands/font_commands.h"
#include "io/ini_file.h"
#include "tests/book_fixture.h"
#include "tests/io/temp_folder.h"

namespace kemvot {
namespace {

using testing::BookFixture;

class CellEditing : public BookFixture {};

TEST_F(CellEditing, OnlyReadingsAndNotesTakeTheEditor) {
  Start(1);
  TypeOneSetup();
  const TLevelRun& run = Run();
  EXPECT_EQ(EditorFor(*run.Reading(2)), CellEditorKind::kWire);
  EXPECT_EQ(EditorFor(*run.CellAt(1, 2, slNotes)), CellEditorKind::kNote);
  for (int slot : {slStation, slBSMean, slHI, slElev, slFSMean})
    EXPECT_EQ(EditorFor(*run.CellAt(1, slot == slBSMean || slot == slHI ? 1 : 2, slot)),
              CellEditorKind::kNone)
        << slot;
}

TEST_F(CellEditing, SingleWireEditsAreNotOrdered) {
  Start(0);
  Type({"1.000", "2.000", "3.000", "4.000"});
  TCustLabel& foresight = *Run().Reading(2);
  OpenWireEdit(book, foresight);
  EXPECT_EQ(book.EditPrevCell, nullptr);
  EXPECT_EQ(book.EditNextCell, nullptr);
  EXPECT_TRUE(AcceptWireEdit(book, foresight, "9"));
  EXPECT_EQ(foresight.text, "9.000");
  EXPECT_TRUE(window.errors.empty());
}

TEST_F(CellEditing, AThirdWireIsCheckedAgainstItsSightNotTheEntryBox) {
  Start(1);
  Type({"5.120", "4.870", "4.620", "3.980"});
  TCustLabel& third = *Run().Reading(3);
  OpenWireEdit(book, third);
  EXPECT_FALSE(AcceptWireEdit(book, third, "4.900"));
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0], "Data entry error - the wire value must be less than the previous value");
  EXPECT_TRUE(AcceptWireEdit(book, third, "4.700"));
  CloseEdit(book);
  EXPECT_EQ(third.text, "4.700");
  // The entry box's own check goes on from the last wire typed there.
  Type("3.990");
  EXPECT_EQ(window.errors.size(), 2u);
  EXPECT_EQ(Run().WireCellCount(), 4);
}

TEST_F(CellEditing, AReadingOfAnotherRunIsNeverTakenForOneOfThisRun) {
  // Past a thousand readings the tags of two runs meet: run 1's reading
  // 1004 carries the tag of run 2's reading 4.
  Start(1);
  TypeThreeWire(170);
  TCustLabel* reading = Run().Reading(1004);
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  TypeOneSetup();
  ASSERT_EQ(Run().Reading(4)->tag, reading->tag);
  EXPECT_EQ(SequenceOf(book, *reading), 0);
  EXPECT_FALSE(SelectReading(book, *reading));
  EXPECT_EQ(SequenceOf(book, *Run().Reading(4)), 4);
  // A selection does not follow the pages into another run.
  ASSERT_TRUE(SelectReading(book, *Run().Reading(4)));
  book.ShowRunPage(1, 1);
  EXPECT_EQ(SelectedCell(book), nullptr);
}

TEST(FontChoices, CustomFontKeysAreWrittenTogetherAndSizesKeptInRange) {
  testing::TempFolder folder;
  const std::string ini = folder.File("LEVEL.INI");
  std::string error;
  ASSERT_TRUE(SaveFixedFontChoice(ini, FontItem::Small, error)) << error;
  EXPECT_EQ(IniFile(ini).ReadString("Config", "FontSize", ""), "Small");
  ASSERT_TRUE(SaveCustomFontChoice(ini, 12, "DejaVu Serif", error)) << error;
  const IniFile read(ini);
  EXPECT_EQ(read.ReadString("Config", "FontSize", ""), "Custom");
  EXPECT_EQ(read.ReadInteger("Config", "CustomFontSize", 0), 12);
  EXPECT_EQ(read.ReadString("Config", "CustomFontName", ""), "DejaVu Serif");
  // What is kept is what the next start-up takes back.
  EXPECT_EQ(ChooseDisplayFont("Custom", read.ReadInteger("Config", "CustomFontSize", 0)).size, 12);

  FontDialog dialog;
  dialog.Show(8, "Arial");
  for (auto [chosen, kept] : {std::pair{200, 72}, std::pair{1, 4}, std::pair{14, 14}}) {
    dialog.FontChosen("Courier New", chosen);
    EXPECT_EQ(dialog.OK().size, kept);
    EXPECT_EQ(ChooseDisplayFont("Custom", dialog.OK().size).size, kept);
  }
  EXPECT_EQ(dialog.OK().name, "Courier New");
}

}  // namespace
}  // namespace kemvot
