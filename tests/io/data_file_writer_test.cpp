// Writing data files: the record layouts, and a save that fails leaves the
// old file alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {
namespace {

namespace fs = std::filesystem;

class DataFileWriter : public DataFileFixture {
 protected:
  // Names are sorted so a test can compare against an exact list such as {"a.VOT"}, whatever order
  // the folder is read in; an extra name means a temporary was left behind.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.Path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Method 1 starts a three-wire run and 0 a single-wire one, as the case names show. Each case is
// compared only past the header, so one header change does not touch every body.
TEST_F(DataFileWriter, WritesEachKindOfRecord) {
  struct Case {
    const char* name;
    int method;
    std::function<void(DataFileWriter&)> build;
    std::string body;
  };
  // In each body, a row's readings come first, then its notes line, then its closure line, which
  // is empty until the run is closed; the closed case ends in its Elev= line.
  const Case cases[] = {
      {"three-wire run without a reading", 1, [](auto&) {}, "  \n\n\n"},
      {"single-wire run without a reading", 0, [](auto&) {}, "\n\n\n"},
      {"three-wire foresight-only last set-up", 1, [](auto& t) { t.TypeThreeWire(1, false); },
       "5.120 4.870 4.620\n-notes-\n\n3.980 3.720 3.460   \n-notes-\n\n"},
      {"single-wire set-ups", 0, [](auto& t) { t.TypeSingleWire(2, false); },
       "5.120\n-notes-\n\n3.720 5.760\n-notes-\n\n3.730 \n-notes-\n\n"},
      {"three-wire closed run", 1,
       [](auto& t) {
         t.TypeThreeWire(1, false);
         t.Close("101.14");
       },
       "5.120 4.870 4.620\n-notes-\n\n3.980 3.720 3.460\n-notes-\nElev= 101.140 Closure= 0.010 Allow err= "
       "0.007\n"},
      {"single-wire closing row with a backsight", 0,
       [](auto& t) {
         t.TypeSingleWire(2);
         SetText(t.Cell(1, 2, slClosure), "Elev= 0 x");
       },
       "5.120\n-notes-\n\n3.720\n-notes-\nElev= 0 x\n0\n5.760\n-notes-\n\n3.730 5.750\n-notes-\n\n \n\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.method);
    c.build(*this);
    const std::string text = DataFileText(book);
    // The header ends in five "N/A" lines of 4 characters each, so the body begins 5 × 4 = 20
    // characters past where they start.
    const std::size_t bodyStart = text.find("N/A\nN/A\nN/A\nN/A\nN/A\n") + 20;
    EXPECT_EQ(text.substr(bodyStart), c.body);
  }
}

TEST_F(DataFileWriter, WritesTheHeaderWithAPointAndThreeDecimals) {
  // If the locale is missing, the call fails and the C locale stays, so the test still runs.
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale, where it exists, must not leak in
  Start(0, "-12.5");
  EditParams(book, [&](LevelingParameters& p) { p.MeasureType = 7; });
  EditParams(book, [&](LevelingParameters& p) { p.VerticalDatum = 1; });
  EditParams(book, [&](LevelingParameters& p) { p.LevelOrder = 9; });
  EditParams(book, [&](LevelingParameters& p) { p.BSFSTolerance = 150; });
  EditAdjustment(book, [&](AdjustmentValues& a) { a.AdjTotalDistance = 1234.5f; });
  EditParams(book, [&](LevelingParameters& p) { p.AvgBSFSDist = 0.0015f; });
  EditParams(book, [&](LevelingParameters& p) { p.MaxSightDist = 250; });
  EditParams(book, [&](LevelingParameters& p) { p.MaxCenterWire = 0.0125f; });
  EditParams(book, [&](LevelingParameters& p) { p.BSFSTol = 151; });
  EditAdjustment(book, [&](AdjustmentValues& a) { a.AdjustType = 1; });
  EditParams(book, [&](LevelingParameters& p) { p.Project = "P"; });
  EditParams(book, [&](LevelingParameters& p) { p.Crew = "C"; });
  const std::string text = DataFileText(book);
  // The locale is put back before any check, so a failure leaves later tests in the C locale.
  std::setlocale(LC_ALL, "C");
  // The expected header takes the first two lines up to the second '\n'. Floats are written with
  // three decimals, rounded: 0.0015 gives 0.002, 0.0125 gives 0.013, and 1234.5 gives 1234.500.
  // The start elevation "-12.5" appears exactly as it was given.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            "####0.000 -12.5 0 1 2 0 150 1234.500 0.002 250.000 0.013 151 1\nP\n");
  // The 14 characters after "P\n" are three "N/A\n" lines (12) and the crew line "C\n" (2).
  EXPECT_EQ(text.substr(text.find("P\n") + 2, 14), "N/A\nN/A\nN/A\nC\n");
}

TEST_F(DataFileWriter, SavingLeavesTheWindowOnTheRunShown) {
  TypeThreeWire(1, false);
  Close("101");
  // A second run is begun, so the book holds two runs when it is saved.
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  TypeThreeWire(1);
  // Run 1 is selected before the save; the checks below show it is still the run shown after the
  // save.
  book.Store().SelectRun(1);
  book.Dirty = true;
  ASSERT_TRUE(SaveDataFile(book, folder.File("a.VOT")));
  EXPECT_EQ(book.Store().RunIndex(), 1);
  EXPECT_FALSE(book.Dirty);
  EXPECT_EQ(window.statuses.back(), "Status: Level Run written to disk");
  // The file on disk matches DataFileText byte for byte.
  EXPECT_EQ(folder.Read("a.VOT"), DataFileText(book));
}

TEST_F(DataFileWriter, ReplacesTheOldFileWholeAndLeavesNothingBehind) {
  // The old file is far longer than the new text. An exact match below shows the file was replaced
  // whole, with no old tail past the new end.
  folder.Write("a.VOT", std::string(100000, 'x'));
  TypeThreeWire(2);
  ASSERT_TRUE(SaveDataFile(book, folder.File("a.VOT")));
  EXPECT_EQ(folder.Read("a.VOT"), DataFileText(book));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"a.VOT"});
}

TEST_F(DataFileWriter, AFailedSaveKeepsTheOldFileAndTheChangedFlag) {
  TypeThreeWire(2);
  // The last status before the failures is kept, and each failed save must leave it the last one.
  const std::string statusBefore = window.statuses.empty() ? "" : window.statuses.back();
  fs::create_directory(folder.Path() / "a.VOT");
  folder.Write("a.VOT/inside", "old");
  struct Case {
    std::string path, error;
  } cases[] = {
      {folder.File("a.VOT"), "Error writing data file - " + folder.File("a.VOT") + ": a folder, not a file"},
      {folder.File("no-such-folder/b.VOT"),
       "Error writing data file - " + folder.File("no-such-folder/b.VOT") + ": no such folder"},
      {"", "Error writing data file - no file name"},
  };
  // Each case must fail with exactly one error message, leave Dirty set so the changes are not
  // taken as saved, and add no status line.
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path);
    book.Dirty = true;
    window.errors.clear();
    EXPECT_FALSE(SaveDataFile(book, path));
    EXPECT_EQ(window.errors, std::vector<std::string>{error});
    EXPECT_TRUE(book.Dirty);
    EXPECT_EQ(window.statuses.empty() ? "" : window.statuses.back(), statusBefore);
  }
  // The folder in the file's place keeps its contents, and no temporary is left beside it.
  EXPECT_EQ(folder.Read("a.VOT/inside"), "old");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"a.VOT"});
}

TEST_F(DataFileWriter, AFolderThatCannotBeWrittenKeepsTheOldFile) {
  folder.Write("a.VOT", "old");
  // Read and search permission only: files in the folder can be read, but no new name can be made
  // there.
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Some users, such as root, can create files whatever the bits say. The probe finds this, and
  // the test is skipped after write permission is restored.
  const bool enforced = !std::ofstream(folder.File("probe"));
  if (!enforced) {
    fs::permissions(folder.Path(), fs::perms::owner_all);
    GTEST_SKIP() << "folder permissions are not enforced for this user";
  }
  TypeThreeWire(1);
  book.Dirty = true;
  EXPECT_FALSE(SaveDataFile(book, folder.File("a.VOT")));
  // Write permission comes back before the checks, so the folder is fully writable again whatever
  // they find.
  fs::permissions(folder.Path(), fs::perms::owner_all);
  EXPECT_EQ(window.errors, std::vector<std::string>{"Error writing data file - " + folder.File("a.VOT") +
                                                    ": permission refused"});
  EXPECT_TRUE(book.Dirty);
  EXPECT_EQ(folder.Read("a.VOT"), "old");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"a.VOT"});
}

}  // namespace
}  // namespace kemvot::testing
