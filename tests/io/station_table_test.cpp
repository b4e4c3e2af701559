// The station table the command-line tool prints.
#include "io/station_table.h"

#include <gtest/gtest.h>

#include <functional>

#include "commands/data_file_commands.h"
#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {
namespace {

class StationTable : public DataFileFixture {
 protected:
  // The table of the book as Open loads it from the file the program wrote.
  std::vector<std::string> TableOfSavedBook() {
    // The book is saved, then opened into a second FieldBook with its own window. The table is
    // built from the loaded copy, so it checks the saved file and not the book in memory.
    EXPECT_TRUE(SaveDataFile(book, folder.File("t.VOT")));
    RecordingWindow otherWindow;
    FieldBook loaded(otherWindow);
    DataFileNames names;
    // The queued path is the file OpenRunClick takes when it asks its window which file to open.
    otherWindow.filesToOpen.push_back(folder.File("t.VOT"));
    EXPECT_EQ(OpenRunClick(loaded, names), LoadResult::kLoaded);
    std::istringstream in(Table(loaded));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

// A field is quoted only when it holds a comma, a quote, LF or CR; quotes inside it are doubled.
// An empty or blank field stays bare.
TEST_F(StationTable, QuotesFieldsThatWouldBreakARow) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {" ", " "},
      {"-notes-", "-notes-"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(CsvField(text), field) << text;
}

TEST_F(StationTable, ListsEveryStationRowOfAThreeWireBook) {
  Start(1);
  TypeThreeWire(7, false);
  SetText(Cell(1, 2, slNotes), "nail, \"east\"");
  Close("113.040");  // the run ends at 113.030; seven set-ups of 102
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  TypeThreeWire(0);
  const std::vector<std::string> lines = TableOfSavedBook();
  // The header, then eight rows of run 1 on three-wire pages of six rows (BM1 to TP5 on page 1,
  // TP6 and TP7 on page 2), then one row of run 2.
  ASSERT_EQ(lines.size(), 1u + 8 + 1);
  EXPECT_EQ(lines[0], kStationTableHeader);
  // BM1 at 100.000 plus the 4.870 middle wire gives the 104.870 in that column; TP1 is 104.870 -
  // 3.720 = 101.150.
  EXPECT_EQ(lines[1], "1,1,1,BM1,5.120,4.870,4.620,,,,4.870,,104.870,100.000,,,,,,,,-notes-,0.000,0.000");
  EXPECT_EQ(lines[2],
            "1,1,2,TP1,6.010,5.760,5.510,3.980,3.720,3.460,5.760,3.720,106.910,101.150,101.151,,,,,,"
            " ,\"nail, \"\"east\"\"\",102.000,0.001");
  EXPECT_EQ(lines[8],
            "1,2,2,TP7,,,,4.040,3.780,3.520,,3.780,,113.030,113.040,,,,,,"
            "Elev= 113.040 Closure= -0.010 Allow err= 0.018,-notes-,102.000,0.010");
  // The continuation starts where the run before was closed.
  EXPECT_EQ(lines[9], "2,1,1,BM1,5.120,4.870,4.620,,,,4.870,,117.910,113.040,,,,,,,,-notes-,0.000,0.000");
}

TEST_F(StationTable, ListsEveryStationRowOfASingleWireBook) {
  Start(0, "50");
  TypeSingleWire(12);
  const std::vector<std::string> lines = TableOfSavedBook();
  // Single-wire pages hold twelve rows.
  ASSERT_EQ(lines.size(), 1u + 13);  // a full page, then one row of page 2
  // 50.000 + 5.120 = 55.120. For TP1, 55.120 - 3.720 = 51.400, and 51.400 + 5.760 = 57.160.
  EXPECT_EQ(lines[1], "1,1,1,BM1,5.120,,,,,,,,55.120,50.000,,,,,,,,-notes-,0.000,0.000");
  EXPECT_EQ(lines[2], "1,1,2,TP1,5.760,,,3.720,,,,,57.160,51.400,,,,,,,,-notes-,0.000,0.000");
  EXPECT_EQ(lines[13].substr(0, 11), "1,2,1,TP12,");
}

TEST_F(StationTable, PrintsNoRowThatHoldsNoReading) {
  struct Case {
    const char* what;
    int method;
    std::function<void(StationTable&)> type;
    std::size_t rows;
    std::string last;  // start of the last row
  } cases[] = {
      {"a foresight awaited mid-page", 1, [](StationTable& t) { t.TypeThreeWire(2); }, 3, "1,1,3,TP2,"},
      {"a backsight that filled the page", 1, [](StationTable& t) { t.TypeThreeWire(5); }, 6, "1,1,6,TP5,"},
      {"a single-wire backsight that filled the page", 0, [](StationTable& t) { t.TypeSingleWire(11); }, 12,
       "1,1,12,TP11,"},
      {"a full last page", 1,
       [](StationTable& t) {
         t.Type({"2.100", "2.000", "1.900"});
         // One backsight, then 2999 foresight-and-backsight sets, fill 3000 rows, all 500 pages of
         // six. The last row is TP2999, page 500, row 6.
         for (int i = 1; i < 500 * 6; ++i) t.Type({"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"});
       },
       500 * 6, "1,500,6,TP2999,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.method);
    c.type(*this);
    // The table is built straight from the book, without a save, so the blank row awaiting the
    // next reading is the one that must not be printed.
    std::istringstream in(Table(book));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines.size(), 1 + c.rows);
    EXPECT_EQ(lines.back().substr(0, c.last.size()), c.last);
  }
}

}  // namespace
}  // namespace kemvot::testing
