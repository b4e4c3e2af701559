// Texts from files made on other machines come in as UTF-8.
#include "io/text_encoding.h"

#include <gtest/gtest.h>

#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {
namespace {

// Each pair is file bytes and the text TextAsUtf8 must return; an empty input and an input that is
// only the mark both give an empty text.
TEST(TextEncoding, TakesUtf8AsItIsAndOtherBytesAsWindows1252) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB\xBFplain", "plain"},
      {"caf\xC3\xA9 M\xC3\xBCller \xE6\x9D\xB1 \xF0\x9F\x93\x8F",
       "caf\xC3\xA9 M\xC3\xBCller \xE6\x9D\xB1 \xF0\x9F\x93\x8F"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF"},  // only the first mark is one
      {"caf\xE9", "caf\xC3\xA9"},
      {"\x80 \x93quoted\x94 \x9F \xFF", "\xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D \xC5\xB8 \xC3\xBF"},
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      // One stray byte makes the whole text Windows-1252, its UTF-8-looking pairs too.
      {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
      // Forms that look like UTF-8 but are not: overlong, a surrogate, past U+10FFFF, cut short.
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
      {"ab\xC3", "ab\xC3\x83"},
  };
  // Streaming the bytes after the check labels which case failed.
  for (const auto& [bytes, text] : cases) EXPECT_EQ(TextAsUtf8(bytes), text) << bytes;
}

// ValidUtf8 keeps every well-formed character and puts the same three-byte replacement in place of
// each bad byte, so a character cut after two bytes yields two replacements.
TEST(TextEncoding, ValidUtf8ReplacesOnlyTheBadBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"caf\xC3", "caf\xEF\xBF\xBD"},  // cut inside a character
      {"\xE6\x9D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(ValidUtf8(bytes), text) << bytes;
}

class EncodedDataFile : public DataFileFixture {
 protected:
  // Builds one whole data file in order: the prefix (a byte-order mark or nothing), a fixed header
  // line, the project, four N/A lines, a line of three readings, then the note and a blank line.
  static std::string File(const std::string& prefix, const std::string& note, const std::string& project) {
    return prefix + "####0.000 100.000 0 0 2 1 40 0.000 200.000 300.000 0.020 40 0\n" + project +
           "\nN/A\nN/A\nN/A\nN/A\n5.120 4.870 4.620\n" + note + "\n\n";
  }
};

TEST_F(EncodedDataFile, AByteOrderMarkIsSkippedAndWindowsTextsKeepTheirAccents) {
  struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"UTF-8", File("",
                     "caf\xC3\xA9 \xE2\x80\x9C"
                     "A\xE2\x80\x9D",
                     "R\xC3\xB6"
                     "b")},
      {"UTF-8 with a mark", File("\xEF\xBB\xBF",
                                 "caf\xC3\xA9 \xE2\x80\x9C"
                                 "A\xE2\x80\x9D",
                                 "R\xC3\xB6"
                                 "b")},
      {"Windows-1252", File("",
                            "caf\xE9 \x93"
                            "A\x94",
                            "R\xF6"
                            "b")},
  };
  // The same file in three encodings must load with no errors to the same UTF-8 note and project,
  // and checking slBS2 shows the reading line still lands in its cell.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Errors are cleared per case so one load's complaints cannot fail the next.
    window.errors.clear();
    ASSERT_EQ(LoadText(c.file), LoadResult::kLoaded);
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(Text(1, 1, slNotes),
              "caf\xC3\xA9 \xE2\x80\x9C"
              "A\xE2\x80\x9D");
    EXPECT_EQ(book.Params().Project,
              "R\xC3\xB6"
              "b");
    EXPECT_EQ(Text(1, 1, slBS2), "4.870");
  }
}

// Whatever bytes the cells hold, the exported table must come back unchanged from ValidUtf8, and
// the cut note appears between commas with its last byte replaced.
TEST_F(EncodedDataFile, TheTableIsValidUtf8WhateverTheCellsHold) {
  Start(1);
  TypeThreeWire(1);
  SetText(Cell(1, 1, slNotes), "caf\xC3");  // a note cut inside its last letter
  SetText(Cell(1, 2, slNotes), "\xE9t\xE9");
  const std::string table = Table(book);
  EXPECT_EQ(ValidUtf8(table), table);
  EXPECT_NE(table.find(",caf\xEF\xBF\xBD,"), std::string::npos);
}

}  // namespace
}  // namespace kemvot::testing
