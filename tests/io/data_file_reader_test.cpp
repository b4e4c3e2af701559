// Loading data files: the documented layout, damaged headers, files from
// other machines, and files that hold more than the book or garbage.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {
namespace {

const std::string kHeader =
    "####0.000 100.000 0 0 2 1 40 0.000 200.000 300.000 0.020 40 0\n"
    "N/A\nN/A\nN/A\nN/A\nN/A\n";
// A three-wire run of two set-ups whose last backsight is not taken yet.
const std::string kExample = kHeader +
                             "5.120 4.870 4.620\n-notes-\n\n"
                             "3.980 3.720 3.460 6.010 5.760 5.510\n-notes-\n\n"
                             "4.400 4.150 3.900   \n-notes-\n\n";

// `runs` closed three-wire runs of `setups` set-ups each, written as the program writes them.
std::string ClosedRuns(int runs, int setups) {
  std::string text = kHeader;
  for (int n = 0; n < runs; ++n) {
    if (n > 0) text += "100.000\n";
    text += "2.100 2.000 1.900\n-notes-\n\n";
    for (int i = 1; i < setups; ++i) text += "1.100 1.000 0.900 2.100 2.000 1.900\n-notes-\n\n";
    text +=
        "1.100 1.000 0.900\n-notes-\nElev= " + FormatFixed(100 + setups, 3) + " Closure= 0 Allow err= 0\n";
  }
  return text;
}

class DataFileReader : public DataFileFixture {
 protected:
  void SetUp() override { Start(1); }
  void ExpectCleared() {
    EXPECT_EQ(book.Store().RunCount(), 1);
    EXPECT_EQ(Run().WireCellCount(), 0);
    EXPECT_EQ(Run().StartElevCell, nullptr);
    EXPECT_FALSE(book.Replaying);
    EXPECT_FALSE(book.Dirty);  // nothing left to save
  }
};

TEST_F(DataFileReader, LoadsTheDocumentedExample) {
  Start(0);
  TypeSingleWire(3);  // replaced by the file
  book.Dirty = true;
  ASSERT_EQ(LoadText(kExample), LoadResult::kLoaded);
  EXPECT_TRUE(window.errors.empty());
  EXPECT_EQ(book.Params().LevelMethod, 1);
  EXPECT_EQ(book.Params().BSFSTolerance, 40);
  EXPECT_EQ(book.Params().BSFSTol, 40);
  EXPECT_EQ(book.Params().MaxSightDist, 300.0f);
  EXPECT_EQ(book.Params().MaxCenterWire, 0.02f);
  EXPECT_EQ(book.Params().AvgBSFSDist, 200.0f);
  EXPECT_EQ(book.Params().Project, "");
  EXPECT_EQ(TextOf(Run().StartElevCell), "100.000");
  EXPECT_EQ(Text(1, 1, slStation), "BM1");
  EXPECT_EQ(Text(1, 1, slBS3), "4.620");
  EXPECT_EQ(Text(1, 1, slHI), "104.870");
  EXPECT_EQ(Text(1, 2, slStation), "TP1");
  EXPECT_EQ(Text(1, 2, slElev), "101.150");
  EXPECT_EQ(Text(1, 2, slHI), "106.910");
  EXPECT_EQ(Text(1, 3, slFS1), "4.400");
  EXPECT_EQ(Text(1, 3, slElev), "102.760");
  EXPECT_EQ(Text(1, 3, slNotes), "-notes-");
  EXPECT_EQ(Cell(1, 3, slBS1), nullptr);
  // The foresight-only set-up waits for its backsight.
  EXPECT_EQ(Run().WireState, 4);
  EXPECT_EQ(window.prompt, "Back Sight Wire #1");
  EXPECT_TRUE(window.IsEnabled(Command::sbAdjust));
  EXPECT_TRUE(window.IsEnabled(Command::editWire));
  EXPECT_EQ(window.statuses.back(), "Status: Level Run loaded from disk");
  EXPECT_EQ(window.windowCaption, "Kem Vot - Level Run [" + folder.File("run.VOT") + "]");
  EXPECT_FALSE(book.Dirty);
  EXPECT_FALSE(book.Replaying);
  EXPECT_EQ(DataFileText(book), kExample);
}

TEST_F(DataFileReader, PromptsAndAdjustCommandFollowTheLastSetUp) {
  struct Case {
    int method;
    std::string body;
    const char* prompt;
    bool adjust;
  } cases[] = {
      {1, "5.120 4.870 4.620\n-notes-\n\n3.980 3.720    \n", "Fore Sight Wire #3", false},
      {1, "5.120 4.870 4.620\n-notes-\n\n3.980 3.720 3.460 6.010 5.760 5.510\n-notes-\n\n     \n\n\n",
       "Fore Sight Wire #1", false},
      {0, "5.120\n-notes-\n\n3.980 \n-notes-\n\n", "Back Sight Wire:", true},
      {0, "5.120\n-notes-\n\n3.980 6.010\n-notes-\n\n \n\n\n", "Fore Sight Wire:", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    std::string header = kHeader;
    header.replace(header.find(" 1 40"), 5, " " + std::to_string(c.method) + " 40");
    ASSERT_EQ(LoadText(header + c.body), LoadResult::kLoaded);
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(window.prompt, c.prompt);
    EXPECT_EQ(window.IsEnabled(Command::sbAdjust), c.adjust);
    EXPECT_EQ(window.IsEnabled(Command::AdjustMenuItem), c.adjust);
    // The caption names the file Save writes, in either method.
    EXPECT_NE(window.windowCaption.find("run.VOT"), std::string::npos);
  }
}

// Captions are set once the replay is over: they name the page and run the
// load leaves shown, the last of the book.
TEST_F(DataFileReader, CaptionsNameTheLastPageOfTheLastRun) {
  ASSERT_EQ(LoadText(ClosedRuns(3, 7)), LoadResult::kLoaded);
  EXPECT_EQ(book.Store().PageCount(), 6);
  EXPECT_EQ(window.pageCaption, "Page 6 of 6");
  EXPECT_EQ(window.runCaption, "Level Run 3 of 3");
}

TEST_F(DataFileReader, ADamagedHeaderLeavesTheBookCleared) {
  const std::string texts = "N/A\nN/A\nN/A\nN/A\nN/A\n";
  const std::string body = "5.120 4.870 4.620\n-notes-\n\n";
  const std::string cases[] = {
      "",
      "####0.000 100.000 0 0 2 1 40 0.000 200.000 300.000 0.020 40\n" + texts + body,  // 12 fields
      "####0.000 100.000 0 0 2 one 40 0.000 200.000 300.000 0.020 40 0\n" + texts + body,
      "####0.000 100.000 0 0 2 1 40 0.000 200.000 300.000 0.020 4.5 0\n" + texts + body,
      "####0.000 100.000 0 0 2 1 40 0.000 200.000 1e99 0.020 40 0\n" + texts + body,
      "####0.000 100.000 0 0 2 1 40 0.000 200.000 nan 0.020 40 0\n" + texts + body,
      "####0.000 100.000 0 0 2 1 99999999999 0.000 200.000 300.000 0.020 40 0\n" + texts + body,
      "abc 100.000 0 0 2 1 40 0.000 200.000 300.000 0.020 40 0\n" + texts + body,
      "####0.000 high 0 0 2 1 40 0.000 200.000 300.000 0.020 40 0\n" + texts + body,
      "####0.000 100.000 0 0 2 1 40 0.000 200.000 300.000 0.020 40 0\nN/A\nN/A\nN/A\n",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    Start(1);
    TypeThreeWire(2);
    book.Dirty = true;
    window.errors.clear();
    EXPECT_EQ(LoadText(text), LoadResult::kInvalidFormat);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0], "Invalid format - possibly corrupt data file");
    ExpectCleared();
  }
}

TEST_F(DataFileReader, TheHeaderFieldsReadBeforeTheDamageAreTaken) {
  EditAdjustment(book, [&](AdjustmentValues& a) { a.AdjTotalDistance = 5; });
  EXPECT_EQ(LoadText("####0.00 100 1 1 0 0 77 x\n"), LoadResult::kInvalidFormat);
  EXPECT_EQ(book.Params().MeasureType, 1);
  EXPECT_EQ(book.Params().VerticalDatum, 1);
  EXPECT_EQ(book.Params().LevelOrder, 0);
  EXPECT_EQ(book.Params().LevelMethod, 0);
  EXPECT_EQ(book.Params().BSFSTolerance, 77);
  EXPECT_EQ(book.Adjustment().AdjTotalDistance, 5.0f);
  EXPECT_EQ(book.RowsPerPage(), 12);
  EXPECT_EQ(Run().WireState, 2);  // the empty run waits for a single-wire backsight
}

TEST_F(DataFileReader, AFileThatCannotBeReadLeavesTheBookCleared) {
  struct Case {
    std::string path, reason;
  } cases[] = {{folder.File("missing.VOT"), "no such file"},
               {folder.Path().string(), "a folder, not a file"}};
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    TypeThreeWire(1);
    book.Dirty = true;
    window.errors.clear();
    EXPECT_EQ(OpenDataFile(book, path), LoadResult::kUnreadable);
    EXPECT_EQ(window.errors, std::vector<std::string>{"Error reading data file - " + path + ": " + reason});
    ExpectCleared();
  }
}

TEST_F(DataFileReader, HeaderTextsComeBackWhole) {
  const std::string text =
      "####0.000 100.000 0 0 2 1 40 0.000 200.000 300.000 0.020 40 0\n"
      "  Bridge 7\nN/A\nN/A-17\n\nN/A\n";
  ASSERT_EQ(LoadText(text), LoadResult::kLoaded);
  EXPECT_EQ(book.Params().Project, "  Bridge 7");
  EXPECT_EQ(book.Params().FieldBook, "");
  EXPECT_EQ(book.Params().Pages, "N/A-17");
  EXPECT_EQ(book.Params().FieldDate, "");
  EXPECT_EQ(book.Params().Crew, "");
}

// Files come from Windows machines; a file cut short keeps what it holds and
// says where it ends, since the writer ends every line.
TEST_F(DataFileReader, ReadsWindowsLineEndsAndAFinalLineWithoutOne) {
  TypeThreeWire(4, false);
  SetText(Cell(1, 3, slNotes), "nail, east");
  Close("102.5");
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  TypeThreeWire(2, false);
  SetText(Cell(1, 3, slNotes), "last");
  const std::string unix = DataFileText(book);
  const std::string table = Table(book);
  ASSERT_EQ(unix.substr(unix.size() - 6), "last\n\n");  // notes, then an empty closure line
  std::string windows;
  for (char c : unix) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::string cut = unix.substr(0, unix.size() - 2);  // ends "last" without a line end

  const std::string lastLine = std::to_string(std::count(cut.begin(), cut.end(), '\n') + 1);
  for (const std::string& text : {windows, cut}) {
    RecordingWindow otherWindow;
    FieldBook loaded(otherWindow);
    if (text == cut) {
      EXPECT_EQ(LoadText(loaded, text), LoadResult::kPartlyLoaded);
      EXPECT_EQ(
          otherWindow.errors,
          std::vector<std::string>{"The data file was not loaded completely: line " + lastLine +
                                   " has no line end and may have been cut short. Its readings were kept."});
    } else {
      EXPECT_EQ(LoadText(loaded, text), LoadResult::kLoaded);
      EXPECT_TRUE(otherWindow.errors.empty());
    }
    EXPECT_EQ(Table(loaded), table);
    EXPECT_EQ(DataFileText(loaded), unix);
  }
}

// Cut in the middle of its last number, a file must not pass for whole with
// the half of that number for a reading.
TEST_F(DataFileReader, AFileCutInItsLastNumberSaysSoAndKeepsItsReadings) {
  const std::string cut = kHeader + "5.120 4.870 4.620\n-notes-\n\n3.980 3.720 3.";
  EXPECT_EQ(LoadText(cut), LoadResult::kPartlyLoaded);
  EXPECT_EQ(window.errors,
            std::vector<std::string>{"The data file was not loaded completely: line 10 has no line "
                                     "end and may have been cut short. Its readings were kept."});
  EXPECT_EQ(Run().WireCellCount(), 6);
  EXPECT_TRUE(DataFileText(book).ends_with("\n"));
}

TEST_F(DataFileReader, AClosingRowWithABacksightStartsTheNextRunFromIt) {
  TypeThreeWire(4, false);
  SetText(Cell(1, 3, slClosure), std::string(kUnadjustedEnd));  // a held turning point
  const std::string text = DataFileText(book);
  EXPECT_NE(text.find(std::string(kUnadjustedEnd) + "\n0\n6.000 5.750 5.500\n-notes-\n\n"),
            std::string::npos);

  ASSERT_EQ(LoadText(text), LoadResult::kLoaded);
  ASSERT_EQ(book.Store().RunCount(), 2);
  const TLevelRun& first = book.Store().LevelRuns(1);
  EXPECT_EQ(first.EntryRow, 3);
  EXPECT_EQ(first.WireState, 4);
  EXPECT_EQ(TextOf(first.CellAt(1, 3, slClosure)), kUnadjustedEnd);
  EXPECT_EQ(TextOf(first.CellAt(1, 3, slAdjElev)), "");
  const TLevelRun& second = book.Store().LevelRuns(2);
  EXPECT_EQ(TextOf(second.StartElevCell), "0.000");
  EXPECT_EQ(TextOf(second.CellAt(1, 1, slBS1)), "6.000");
  EXPECT_EQ(TextOf(second.CellAt(1, 1, slStation)), "BM1");
  EXPECT_EQ(TextOf(second.CellAt(1, 2, slStation)), "TP1");
  EXPECT_EQ(TextOf(second.CellAt(1, 2, slFS1)), "4.000");
  EXPECT_TRUE(window.IsEnabled(Command::Beginanotherlevelrun1));
}

TEST_F(DataFileReader, LoadsWhatFitsInTheBookAndSaysWhatWasLeftOut) {
  struct Case {
    const char* name;
    std::string text;
    int runs;
    int lastRunPages;
    const char* message;
  };
  // 501 pages of six rows: the bench mark and 3005 set-ups.
  const std::string tooLong = ClosedRuns(1, 3006);
  const Case cases[] = {
      {"51 runs", ClosedRuns(51, 2), 50, 1,
       "The data file was not loaded completely: a book holds at most 50 level runs. Line 507 and what "
       "follows it were left out."},
      {"501 pages", tooLong, 1, 500,
       "The data file was not loaded completely: level run 1 is longer than 500 pages. Line 9007 and what "
       "follows it were left out."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.errors.clear();
    EXPECT_EQ(LoadText(c.text), LoadResult::kPartlyLoaded);
    EXPECT_EQ(book.Store().RunCount(), c.runs);
    EXPECT_EQ(book.CurRun().EntryPage, c.lastRunPages);
    ASSERT_FALSE(window.errors.empty());
    EXPECT_EQ(window.errors.back(), c.message);
    EXPECT_FALSE(book.Replaying);
  }
}

TEST_F(DataFileReader, StopsAtALineItCannotUseAndSaysSo) {
  const std::string bm = "5.120 4.870 4.620\n-notes-\n\n";
  const std::string setup = "3.980 3.720 3.460 6.010 5.760 5.510\n-notes-\n\n";
  struct Case {
    std::string body;
    int readings;  // replayed before the stop
    int line;      // first line left out; 0: nothing left out
  } cases[] = {
      {bm + "3.980 3.720 x 6.010 5.760 5.510\n-notes-\n\n" + setup, 3, 10},
      {bm + "3.980 3.720 1e999\n-notes-\n\n", 3, 10},
      // a set-up cut short keeps its readings; what follows can't be placed after them
      {bm + "3.980 3.720\n-notes-\n\n" + setup, 5, 13},
      {bm + "3.980 3.720\n-notes-\n\n\n  \n", 5, 0},
      {bm + "     \n\n\n" + setup, 3, 13},
      {bm + "3.980 3.720 3.460\n-notes-\nElev= 99\n100 extra\n" + bm, 6, 13},
      {bm + std::string("3.980\0 3.720", 12) + "\n-notes-\n\n", 3, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    window.errors.clear();
    EXPECT_EQ(LoadText(kHeader + c.body), c.line ? LoadResult::kPartlyLoaded : LoadResult::kLoaded);
    EXPECT_EQ(book.CurRun().WireCellCount(), c.readings);
    if (c.line) {
      ASSERT_EQ(window.errors.size(), 1u);
      EXPECT_NE(
          window.errors[0].find(". Line " + std::to_string(c.line) + " and what follows it were left out."),
          std::string::npos)
          << window.errors[0];
    } else {
      EXPECT_TRUE(window.errors.empty());
    }
  }
}

// Numbers past the two sights of a station row are left out, and the load goes on.
TEST_F(DataFileReader, TakesTheNumbersARowTakesAndSaysWhatWasLeftOut) {
  const std::string bm = "5.120 4.870 4.620\n-notes-\n\n";
  ASSERT_EQ(LoadText(kHeader + bm + "3.980 3.720 3.460 6.010 5.760 5.510 5.000 4.000\n-notes-\n\n" +
                     "3.980 3.720 3.460 6.010 5.760 5.510\n-notes-\n\n"),
            LoadResult::kPartlyLoaded);
  EXPECT_EQ(Run().WireCellCount(), 15);
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0],
            "The data file was not loaded completely: line 10 holds 2 numbers more than a station row takes. "
            "They were left out.");
}

TEST_F(DataFileReader, EntersEachReadingWithTheNumberFormat) {
  ASSERT_EQ(LoadText(kHeader + "+5.12 05.000 4.8800\n-notes-\n\n"
                               "1e0 0.50 -0.000 -0.0004 -.5 -1.25\n-notes-\n\n"),
            LoadResult::kLoaded);
  const char* const expected[] = {"5.120", "5.000", "4.880",  "1.000", "0.500",
                                  "0.000", "0.000", "-0.500", "-1.250"};
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(TextOf(Run().Reading(n)), expected[n - 1]) << n;
}

TEST_F(DataFileReader, KeepsALongNoteWholeAndReadsBytesNotUtf8AsWindows1252) {
  const std::string note = std::string("a\0b", 3) + std::string(100000, 'n') + "\xff\xfe";
  ASSERT_EQ(LoadText(kHeader + "5.120 4.870 4.620\n" + note + "\n\n"), LoadResult::kLoaded);
  // Not UTF-8, so the bytes are Windows-1252 letters.
  EXPECT_EQ(Text(1, 1, slNotes), note.substr(0, note.size() - 2) + "\xC3\xBF\xC3\xBE");
}

// A hand-edited single-wire bench-mark line that also holds the first
// foresight and a footer: the footer ends the run at that foresight, and the
// bench mark keeps no footer, so the saved book reads back as the same book.
TEST_F(DataFileReader, AFooterOnARecordOfTwoRowsBelongsToItsLastRow) {
  const std::string singleWire =
      "####0.000 100.000 0 0 2 0 40 0.000 200.000 300.000 0.020 40 0\nN/A\nN/A\nN/A\nN/A\nN/A\n";
  ASSERT_EQ(LoadText(singleWire + "5.120 3.720\nmonument\nElev= 101.000 Closure= 0 Allow err= 0\n95.000\n"
                                  "4.000 3.000\n-notes-\n\n"),
            LoadResult::kLoaded);
  EXPECT_EQ(book.Store().RunCount(), 2);
  const TLevelRun& first = book.Store().LevelRuns(1);
  EXPECT_EQ(TextOf(first.CellAt(1, 1, slClosure)), "");
  EXPECT_EQ(TextOf(first.CellAt(1, 2, slClosure)).substr(0, 11), "Elev= 101.0");
  EXPECT_EQ(TextOf(book.Store().LevelRuns(2).StartElevCell), "95.000");
}

// The readings after a sight cut short would go to the new run and strand it.
TEST_F(DataFileReader, NoContinuationRunWhileASightIsCutShort) {
  TypeThreeWire(1, false);
  Type({"6.000", "5.800"});
  EXPECT_FALSE(book.Beginanotherlevelrun1Click());
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0], "Can't start another Level Run - the last sight of this run is not complete");
  EXPECT_EQ(book.Store().RunCount(), 1);
  Type("5.600");
  EXPECT_TRUE(book.Beginanotherlevelrun1Click());
  EXPECT_EQ(book.Store().RunCount(), 2);
}

// No cell ever shows NAN or INF: a number beyond single precision is no
// number, and a footer whose figures are no numbers keeps its old text.
TEST_F(DataFileReader, NoCellShowsANumberThatIsNone) {
  // Wires in rising order give a negative distance, whose root is no number.
  const std::string rising = kHeader +
                             "4.620 4.870 5.120\n-notes-\n\n"
                             "3.460 3.720 3.980\n-notes-\nElev= 101.000 Closure= 0 Allow err= 0\n";
  EXPECT_EQ(LoadText(rising), LoadResult::kLoaded);
  ASSERT_FALSE(window.errors.empty());
  EXPECT_EQ(window.errors.back(), "AdjustFooter Invalid floating point operation");
  EXPECT_EQ(Text(1, 2, slClosure),
            "Elev= 101.000 Closure= 0 Allow err= 0");  // the file's, which ends the run
  const std::string table = Table(book);
  EXPECT_EQ(table.find("NAN"), std::string::npos) << table;
  EXPECT_EQ(table.find("INF"), std::string::npos) << table;

  window.errors.clear();
  std::string huge = kHeader;
  huge.replace(huge.find("100.000"), 7, "1e40");
  EXPECT_EQ(LoadText(huge + "5.120 4.870 4.620\n-notes-\n\n"), LoadResult::kInvalidFormat);
  EXPECT_EQ(LoadText(kHeader + "5.120 4.870 4e38\n-notes-\n\n"), LoadResult::kPartlyLoaded);
  EXPECT_EQ(Run().WireCellCount(), 0);
}

// Whatever the bytes, the reader neither crashes nor reads outside them.
TEST_F(DataFileReader, SurvivesTruncatedAndGarbledFiles) {
  TypeThreeWire(3, false);
  Close("101.0");
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  TypeThreeWire(2);
  const std::string good = DataFileText(book);
  for (std::size_t n = 0; n <= good.size(); ++n) {
    Start(1);
    const LoadResult r = LoadText(good.substr(0, n));
    EXPECT_NE(r, LoadResult::kUnreadable);
    EXPECT_FALSE(book.Replaying);
  }
  std::mt19937 random(7);
  for (int i = 0; i < 300; ++i) {
    std::string text = good;
    for (int k = 0; k < 1 + i % 8; ++k) text[random() % text.size()] = static_cast<char>(random() % 256);
    if (i % 50 == 0) text.insert(random() % text.size(), std::string(200000, "0.1 \n"[i % 5]));
    Start(1);
    LoadText(text);
    EXPECT_FALSE(book.Replaying);
  }
}

}  // namespace
}  // namespace kemvot::testing
