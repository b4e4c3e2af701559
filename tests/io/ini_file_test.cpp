/*
 * Tests IniFile against real files in a temporary folder: case-blind lookup with trimming and
 * quote removal, integer parsing with a fallback, writes that change only the line they touch,
 * refusal of text the format cannot hold, and several keys written together or not at all. A file
 * is read when the IniFile is built, since a read error is already in Error() right after
 * construction. Each write goes straight back to disk. The tests then build a fresh IniFile on the
 * same path to prove what was kept, and count the folder's entries to show no temporary is left.
 */
#include "io/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/io/temp_folder.h"

namespace kemvot::testing {
namespace {

// CR LF ends, ';' and '#' comments, a key before any section, padded and quoted values and one key
// spelled twice in different case give the write tests text whose untouched bytes must come back
// exactly.
constexpr const char* kHandMade =
    "; kept by hand\r\n"
    "stray=before any section\r\n"
    "[Options]\r\n"
    "  measure = 1  \r\n"
    "Decimals=\"4\"\r\n"
    "\r\n"
    "[3WIRE]\r\n"
    "BS/FS Tolerance = 40\r\n"
    "bs/fs tolerance = 99\r\n"
    "# another comment\r\n"
    "[Config]\r\n"
    "Font=Courier New\r\n";

TEST(IniFile, ReadsByNameWithoutRegardToCase) {
  TempFolder dir;
  dir.Write("LEVEL.INI", kHandMade);
  IniFile ini(dir.File("LEVEL.INI"));
  struct Case {
    const char *section, *key, *expected;
  } cases[] = {
      {"Options", "Measure", "1"},            // blanks around key and value trimmed
      {"OPTIONS", "decimals", "4"},           // quotes dropped
      {"3wire", "BS/FS Tolerance", "40"},     // first of two spellings wins
      {"3wire", "BS/FSTolerance", "none"},    // the blank is part of the key
      {"config", "FONT", "Courier New"},      // inner blanks kept
      {"Options", "stray", "none"},           // a key before any section belongs to none
      {"Options", "; kept by hand", "none"},  // comments are no keys
      {"Size", "Width", "none"},              // missing section
  };
  // The default "none" tells a missing key apart from one whose value is empty.
  for (const Case& c : cases)
    EXPECT_EQ(ini.ReadString(c.section, c.key, "none"), c.expected) << c.section << "/" << c.key;
  // None of the odd lines in the file counts as an error.
  EXPECT_TRUE(ini.Error().empty());
}

// Only a whole decimal number, with an optional sign and blanks around it, is taken. Trailing
// letters, an empty value, a decimal point and 99999999999, which is past the 2147483647 an int
// holds, all give the default 5, as does the absent key Z.
TEST(IniFile, ReadsIntegersOrTheDefault) {
  TempFolder dir;
  dir.Write("LEVEL.INI", "[Options]\nA=12\nB= -3 \nC=abc\nD=12abc\nE=\nF=99999999999\nG=2.5\nH=+7\n");
  IniFile ini(dir.File("LEVEL.INI"));
  struct Case {
    const char* key;
    int expected;
  } cases[] = {{"A", 12}, {"B", -3}, {"C", 5}, {"D", 5}, {"E", 5}, {"F", 5}, {"G", 5}, {"H", 7}, {"Z", 5}};
  for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("Options", c.key, 5), c.expected) << c.key;
}

// A missing file is no error, and reading never creates it.
TEST(IniFile, AMissingFileReadsAsDefaults) {
  TempFolder dir;
  IniFile ini(dir.File("LEVEL.INI"));
  EXPECT_EQ(ini.ReadString("Options", "Decimals", "3"), "3");
  EXPECT_EQ(ini.ReadInteger("Options", "Order", 2), 2);
  EXPECT_TRUE(ini.Error().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.File("LEVEL.INI")));
}

// Added lines take the line end the file already uses: CR LF in kHandMade, LF when the file has
// LF, lone CRs or no line end. A new key goes after the section's last key, ahead of a trailing
// comment. A replaced line is written as key=value without its padding.
TEST(IniFile, AWriteChangesOnlyItsLine) {
  struct Case {
    const char* name;
    const char* before;
    const char *section, *key, *value;
    const char* after;
  } cases[] = {
      {"replaces a value, keeping the file's spelling of the key", kHandMade, "options", "MEASURE", "0",
       "; kept by hand\r\nstray=before any section\r\n[Options]\r\nmeasure=0\r\nDecimals=\"4\"\r\n\r\n"
       "[3WIRE]\r\nBS/FS Tolerance = 40\r\nbs/fs tolerance = 99\r\n# another comment\r\n[Config]\r\n"
       "Font=Courier New\r\n"},
      {"adds a key after the section's last key, in CR LF", kHandMade, "3wire", "MaxSightDistance", "300",
       "; kept by hand\r\nstray=before any section\r\n[Options]\r\n  measure = 1  \r\nDecimals=\"4\"\r\n\r\n"
       "[3WIRE]\r\nBS/FS Tolerance = 40\r\nbs/fs tolerance = 99\r\nMaxSightDistance=300\r\n"
       "# another comment\r\n[Config]\r\nFont=Courier New\r\n"},
      {"adds a section at the end", kHandMade, "1wire", "AvgBSFSDistance", "200",
       "; kept by hand\r\nstray=before any section\r\n[Options]\r\n  measure = 1  \r\nDecimals=\"4\"\r\n\r\n"
       "[3WIRE]\r\nBS/FS Tolerance = 40\r\nbs/fs tolerance = 99\r\n# another comment\r\n[Config]\r\n"
       "Font=Courier New\r\n[1wire]\r\nAvgBSFSDistance=200\r\n"},
      {"ends an unfinished last line in LF", "[Size]\nWidth=800", "Size", "Height", "600",
       "[Size]\nWidth=800\nHeight=600\n"},
      // Found by fuzzing: the CR stayed in the value, and became a line end once a line followed.
      {"a file of lone CRs is one line, followed in LF", "; a\rb=1\r", "Size", "Height", "600",
       "; a\rb=1\n[Size]\nHeight=600\n"},
      {"a last line cut after two CRs keeps its value", "[Size]\nWidth=800\r\r", "Size", "Height", "600",
       "[Size]\nWidth=800\r\nHeight=600\n"},
      {"a last line cut after its CR keeps its value", "[Size]\r\nWidth=800\r", "Size", "Height", "600",
       "[Size]\r\nWidth=800\r\nHeight=600\r\n"},
      {"fills a section that has only its header", "[Options]\n[Config]\nA=1\n", "Options", "Order", "3",
       "[Options]\nOrder=3\n[Config]\nA=1\n"},
      {"keeps the slash and the blank of a key", "", "3wire", "BS/FS Tolerance", "12",
       "[3wire]\nBS/FS Tolerance=12\n"},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    // An empty before writes no file, so the last case shows the write creating the file.
    if (*c.before) dir.Write("LEVEL.INI", c.before);
    IniFile ini(dir.File("LEVEL.INI"));
    ASSERT_TRUE(ini.WriteString(c.section, c.key, c.value)) << c.name << ": " << ini.Error();
    EXPECT_EQ(dir.Read("LEVEL.INI"), c.after) << c.name;
    // A fresh IniFile rereads the disk, so this checks what was stored and not a copy held in
    // memory.
    EXPECT_EQ(IniFile(dir.File("LEVEL.INI")).ReadString(c.section, c.key, "?"), c.value) << c.name;
    // Where the old text ended in bare CRs, the neighbouring value must still read as 800, with no
    // CR left in it.
    if (std::string_view(c.before).find("Width=800") != std::string_view::npos) {
      EXPECT_EQ(IniFile(dir.File("LEVEL.INI")).ReadString("Size", "Width", "?"), "800") << c.name;
    }
    // Nothing but the settings file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << c.name;
  }
}

// The second write replaces the first on its line, and a negative number survives the trip.
TEST(IniFile, WritesIntegersAndReadsThemBack) {
  TempFolder dir;
  IniFile ini(dir.File("LEVEL.INI"));
  ASSERT_TRUE(ini.WriteInteger("Options", "Order", 3));
  ASSERT_TRUE(ini.WriteInteger("Options", "Order", -1));
  EXPECT_EQ(IniFile(dir.File("LEVEL.INI")).ReadInteger("Options", "Order", 2), -1);
}

// A line break in a value could start a new section, '=' in a key or ']' in a section would change
// how the line parses, and an empty name cannot be found again. Each is refused with a message,
// and the file's bytes are unchanged.
TEST(IniFile, RefusesWhatItCannotKeepAndLeavesTheFile) {
  TempFolder dir;
  dir.Write("LEVEL.INI", kHandMade);
  IniFile ini(dir.File("LEVEL.INI"));
  struct Case {
    const char *section, *key, *value;
  } cases[] = {
      {"Options", "Measure", "1\r\n[Evil]"},
      {"Options", "a=b", "1"},
      {"Opt]ions", "Measure", "1"},
      {"Options", "", "1"},
      {"", "Measure", "1"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value)) << c.section << "/" << c.key;
    EXPECT_FALSE(ini.Error().empty());
  }
  EXPECT_EQ(dir.Read("LEVEL.INI"), kHandMade);
}

// When the write fails, the value held in memory is not updated either, so the read still gives
// the default 2.
TEST(IniFile, AFailedWriteReportsAndChangesNothing) {
  TempFolder dir;
  IniFile missingFolder(dir.File("no such folder/LEVEL.INI"));
  EXPECT_FALSE(missingFolder.WriteString("Options", "Order", "1"));
  EXPECT_NE(missingFolder.Error().find("Can't write the settings file"), std::string::npos);
  EXPECT_EQ(missingFolder.ReadString("Options", "Order", "2"), "2");

  // A folder where the file should be can't be read, and is never written over.
  std::filesystem::create_directory(dir.Path() / "LEVEL.INI");
  // A folder in the file's place is reported at construction and is left a folder after the
  // refused write.
  IniFile folder(dir.File("LEVEL.INI"));
  EXPECT_NE(folder.Error().find("Can't read the settings file"), std::string::npos);
  EXPECT_FALSE(folder.WriteString("Options", "Order", "1"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "LEVEL.INI"));
}

TEST(IniFile, SeveralKeysAreWrittenTogetherOrNotAtAll) {
  TempFolder dir;
  dir.Write("LEVEL.INI", kHandMade);
  IniFile ini(dir.File("LEVEL.INI"));
  ASSERT_TRUE(
      ini.WriteStrings({{"Options", "MEASURE", "0"}, {"Options", "Order", "3"}, {"New", "Key", "v"}}));
  const std::string written = dir.Read("LEVEL.INI");
  // Writing MEASURE replaced the file's own spelling, measure, rather than adding a second key.
  EXPECT_NE(written.find("measure=0\r\n"), std::string::npos);  // spelled as the file spells it
  IniFile reread(dir.File("LEVEL.INI"));
  EXPECT_EQ(reread.ReadInteger("options", "measure", 9), 0);
  EXPECT_EQ(reread.ReadInteger("options", "order", 9), 3);
  EXPECT_EQ(reread.ReadString("new", "key", ""), "v");

  // One value the file can't keep, even the last, and none of the others is written.
  EXPECT_FALSE(ini.WriteStrings(
      {{"Options", "Measure", "1"}, {"Options", "Order", "1"}, {"Options", "Note", "a\nb"}}));
  EXPECT_NE(ini.Error().find("Note"), std::string::npos);
  EXPECT_EQ(dir.Read("LEVEL.INI"), written);
  EXPECT_EQ(ini.ReadInteger("Options", "Measure", 9), 0);
}

}  // namespace
}  // namespace kemvot::testing
