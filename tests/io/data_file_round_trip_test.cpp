// Saving and loading again gives the same file and the same book.
#include <gtest/gtest.h>

#include <functional>

#include "commands/cell_editing.h"
#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {
namespace {

// Compares books beyond their cells, through Shape, which reads only parameters and run counters.
class DataFileRoundTrip : public DataFileFixture {
 protected:
  // What a load must rebuild besides the cells: the parameters and each run's counters.
  static std::string Shape(const FieldBook& b) {
    std::ostringstream out;
    // The four small method fields are written with no separator between them, so values 1, 1, 0,
    // 0 appear as "1100".
    out << b.Params().NumberFormat << '|' << b.Params().MeasureType << b.Params().VerticalDatum
        << b.Params().LevelOrder << b.Params().LevelMethod << '|' << b.Params().BSFSTolerance << '|'
        << b.Params().BSFSTol << '|' << b.Params().AvgBSFSDist << '|' << b.Params().MaxSightDist << '|'
        << b.Params().MaxCenterWire << '|' << b.Adjustment().AdjustType << '|' << b.Params().Project << '|'
        << b.Params().FieldBook << '|' << b.Params().Pages << '|' << b.Params().FieldDate << '|'
        << b.Params().Crew << '|' << b.Store().RunCount();
    // Runs are numbered from 1 in LevelRuns, so the loop runs from 1 to RunCount inclusive.
    for (int n = 1; n <= b.Store().RunCount(); ++n) {
      const TLevelRun& r = b.Store().LevelRuns(n);
      // With the entry position, wire state and counts in the string, a load that rebuilds the
      // right cells but leaves a run expecting a different next reading still fails the
      // comparison.
      out << "|run " << n << ": " << r.EntryPage << ' ' << r.EntryRow << ' ' << r.EntryLine << ' '
          << r.WireState << ' ' << r.StationCount << ' ' << r.WireCellCount() << ' ' << r.TotalDistance;
    }
    return out.str();
  }
};

// Each case builds a book in one levelling method, saves it, and loads the text into a second book
// with its own window. The two books must then match in saved text, station table and Shape.
TEST_F(DataFileRoundTrip, SavingALoadedBookGivesTheSameFileAndTheSameCells) {
  struct Case {
    const char* name;
    int method;
    // The builder gets the fixture by reference so it can use the typing helpers that
    // DataFileFixture makes public.
    std::function<void(DataFileRoundTrip&)> build;
  };
  const Case cases[] = {
      {"three-wire, no reading", 1, [](auto&) {}},
      {"three-wire, bench mark only", 1, [](auto& t) { t.TypeThreeWire(0); }},
      {"three-wire, foresight of the last set-up only", 1, [](auto& t) { t.TypeThreeWire(3, false); }},
      {"three-wire, foresight half taken", 1,
       [](auto& t) {
         t.TypeThreeWire(2);
         // Two set-ups, then only two of the three foresight wires, so the book ends on a sight
         // cut short.
         t.Type({"4.400", "4.150"});
       }},
      {"three-wire, backsight half taken", 1,
       [](auto& t) {
         t.TypeThreeWire(2, false);
         t.Type({"6.000", "5.800"});
       }},
      {"three-wire, over two pages, ends on a backsight", 1, [](auto& t) { t.TypeThreeWire(8); }},
      {"three-wire, a full page ending on a backsight", 1, [](auto& t) { t.TypeThreeWire(5); }},
      {"three-wire, header texts and edited notes", 1,
       [](auto& t) {
         EditParams(t.book, [&](LevelingParameters& p) { p.Project = "Bridge 7, north"; });
         EditParams(t.book, [&](LevelingParameters& p) { p.FieldBook = "FB-12"; });
         EditParams(t.book,
                    [&](LevelingParameters& p) { p.Pages = "N/A-17"; });  // not the word for an empty text
         EditParams(t.book, [&](LevelingParameters& p) { p.Crew = "  J. Doe"; });
         t.TypeThreeWire(3, false);
         SetText(t.Cell(1, 2, slNotes), "nail in curb, \"east\"");
         SetText(t.Cell(1, 1, slNotes), "");
       }},
      {"three-wire, two closed runs", 1,
       [](auto& t) {
         t.TypeThreeWire(4, false);
         t.Close("99.800");
         ASSERT_TRUE(t.book.Beginanotherlevelrun1Click());
         // The second run starts from 99.800, the elevation the first run was closed at.
         EditParams(t.book, [&](LevelingParameters& p) { p.StartElevText = "99.800"; });
         t.TypeThreeWire(9, false);
         t.Close("102.345");
       }},
      {"three-wire, closed runs and an open one, five decimals", 1,
       [](auto& t) {
         // With five decimals, readings such as 1234.56789 must come back with all their digits,
         // not rounded to three.
         EditParams(t.book, [&](LevelingParameters& p) { p.NumberFormat = NumberFormatFor(5); });
         t.Type({"1234.56789", "1234.06789", "1233.56789"});
         t.Type({"1230.12345", "1229.62345", "1229.12345"});
         t.Close("104.99999");
         ASSERT_TRUE(t.book.Beginanotherlevelrun1Click());
         t.TypeThreeWire(2, false);
         t.Close("101.00001");
         ASSERT_TRUE(t.book.Beginanotherlevelrun1Click());
         t.TypeThreeWire(1);
       }},
      {"three-wire, a run ends on a sight cut short and another follows", 1,
       [](auto& t) {
         t.TypeThreeWire(2);
         t.Type({"4.400", "4.150"});
         // StartAnotherRun is called directly because Beginanotherlevelrun1Click refuses while the
         // last sight is incomplete, as the reader test NoContinuationRunWhileASightIsCutShort
         // shows.
         ASSERT_TRUE(t.book.StartAnotherRun());  // as a file that holds such a book would make it
         t.TypeThreeWire(1);
       }},
      {"single-wire, no reading", 0, [](auto&) {}},
      {"single-wire, bench mark only", 0, [](auto& t) { t.TypeSingleWire(0); }},
      {"single-wire, foresight of the last set-up only", 0, [](auto& t) { t.TypeSingleWire(4, false); }},
      {"single-wire, over three pages", 0, [](auto& t) { t.TypeSingleWire(30); }},
      {"single-wire, three closed runs by turning points", 0,
       [](auto& t) {
         t.TypeSingleWire(3, false);
         // Type 1 reaches AdjustByType through Close, so these runs are closed with a different
         // adjustment type from the three-wire cases.
         t.Close("100.5", 1);
         ASSERT_TRUE(t.book.Beginanotherlevelrun1Click());
         t.TypeSingleWire(14, false);
         t.Close("90.125", 1);
         ASSERT_TRUE(t.book.Beginanotherlevelrun1Click());
         t.TypeSingleWire(1, false);
         t.Close("101", 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.method);
    c.build(*this);
    // The streamed message is evaluated only when the assertion fails, so front() is read only
    // when the list is not empty.
    ASSERT_TRUE(window.errors.empty()) << window.errors.front();
    const std::string saved = DataFileText(book);

    // A separate window keeps the load's errors, prompts and captions apart from those the
    // fixture's book recorded while it was built.
    RecordingWindow otherWindow;
    FieldBook loaded(otherWindow);
    // LoadText also saves the loaded book and loads that text a third time, so each case checks
    // two round trips.
    EXPECT_EQ(LoadText(loaded, saved), LoadResult::kLoaded);
    EXPECT_TRUE(otherWindow.errors.empty()) << otherWindow.errors.front();
    EXPECT_EQ(DataFileText(loaded), saved);
    EXPECT_EQ(Table(loaded), Table(book));
    EXPECT_EQ(Shape(loaded), Shape(book));
    // A load replays the file's readings; the flag must be down again once the load returns.
    EXPECT_FALSE(loaded.Replaying);
  }
}

// A run the surveyor went on from without closing it still ends where it
// ended: the file marks its end with an unadjusted footer.
TEST_F(DataFileRoundTrip, ARunLeftWithoutAFooterKeepsItsEnd) {
  struct Case {
    const char* name;
    bool endsOnBacksight;
  } cases[] = {{"ends on a foresight", false}, {"ends on a backsight", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(1);
    // The first run is left open. It either ends on three set-ups' foresights or ends with a
    // backsight already taken, and then another run is begun from it.
    TypeThreeWire(3, c.endsOnBacksight);
    ASSERT_TRUE(book.Beginanotherlevelrun1Click());
    TypeThreeWire(2);
    const std::string first = DataFileText(book);

    RecordingWindow otherWindow;
    FieldBook loaded(otherWindow);
    EXPECT_EQ(LoadText(loaded, first), LoadResult::kLoaded);
    EXPECT_TRUE(otherWindow.errors.empty());
    ASSERT_EQ(loaded.Store().RunCount(), 2);
    EXPECT_EQ(Shape(loaded), Shape(book));
    const TLevelRun& run1 = loaded.Store().LevelRuns(1);
    const std::string footer = TextOf(run1.CellAt(1, 4, slClosure));
    // Ending on a foresight, the loaded run's footer is kUnadjustedEnd. Ending on a backsight, the
    // footer stays empty.
    EXPECT_EQ(footer, c.endsOnBacksight ? "" : std::string(kUnadjustedEnd));
    EXPECT_EQ(TextOf(run1.CellAt(1, 4, slAdjElev)), "");  // never adjusted
    EXPECT_EQ(DataFileText(loaded), first);
  }
}

// Two continuations in a row leave an empty run, which the file can't hold
// between two others; the runs with readings all come back.
TEST_F(DataFileRoundTrip, AnEmptyRunDoesNotCutTheBookShort) {
  Start(1);
  TypeThreeWire(2, false);
  Close("101");
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  // Two clicks in a row leave run 2 without readings. The file drops it, so the book's run 3 is
  // compared with the loaded run 2.
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  TypeThreeWire(3, false);
  Close("103");
  // The book now holds four runs, two of them empty, yet the loaded book has only two.
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());  // and an empty one at the end

  RecordingWindow otherWindow;
  FieldBook loaded(otherWindow);
  EXPECT_EQ(LoadText(loaded, DataFileText(book)), LoadResult::kLoaded);
  EXPECT_TRUE(otherWindow.errors.empty());
  ASSERT_EQ(loaded.Store().RunCount(), 2);
  EXPECT_EQ(loaded.Store().LevelRuns(2).WireCellCount(), book.Store().LevelRuns(3).WireCellCount());
  EXPECT_EQ(TextOf(loaded.Store().LevelRuns(2).CellAt(1, 4, slClosure)),
            TextOf(book.Store().LevelRuns(3).CellAt(1, 4, slClosure)));
}

// A note typed comes back as it was shown, blanks at its end and all: a line
// end or another control character typed into it is shown as the blank the
// file can hold.
TEST_F(DataFileRoundTrip, ATypedNoteComesBackAsShown) {
  struct Case {
    std::string typed, shown;
  } cases[] = {
      {"nail  ", "nail  "}, {"  east  ", "  east  "}, {"tab\tend\t", "tab\tend\t"},
      {" ", " "},           {"cr\r", "cr "},          {"a\nb", "a b"},
      {"a\r\nb", "a  b"},   {"bell\x07", "bell "},    {"x\x7f", "x "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.typed));
    Start(1);
    TypeThreeWire(3, false);
    // AcceptNoteEdit goes through the cell-editing command, which turns each control character
    // into one blank. So "a\r\nb" becomes "a  b", with two blanks, while a tab is kept.
    AcceptNoteEdit(*Cell(1, 2, slNotes), c.typed);
    EXPECT_EQ(Text(1, 2, slNotes), c.shown);
    RecordingWindow otherWindow;
    FieldBook loaded(otherWindow);
    LoadText(loaded, DataFileText(book));
    // The reloaded note must equal the shown text, including trailing blanks such as those in
    // "nail  ".
    EXPECT_EQ(TextOf(loaded.Store().LevelRuns(1).CellAt(1, 2, slNotes)), c.shown);
  }
}

}  // namespace
}  // namespace kemvot::testing
