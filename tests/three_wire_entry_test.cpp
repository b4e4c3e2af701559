#include <gtest/gtest.h>

#include "tests/book_fixture.h"

namespace kemvot::testing {
namespace {

class ThreeWireEntry : public BookFixture {
 protected:
  // Every test starts from a run whose starting elevation reads 100.000.
  void SetUp() override { Start(1); }
  // BM1 backsight, TP1 foresight and backsight, TP2 foresight.
  void TypeShortRun() {
    // The BM1 backsight has mean 5.000 and interval 5.120 − 4.880 = 0.240. The TP1 foresight has
    // mean 3.500 and interval 0.240, and the TP1 backsight mean 4.250 and interval 0.240. The TP2
    // foresight has mean 1.750 and interval 0.500.
    Type({"5.120", "5.000", "4.880"});
    Type({"3.620", "3.500", "3.380"});
    Type({"4.370", "4.250", "4.130"});
    Type({"2.000", "1.750", "1.500"});
  }
};

TEST_F(ThreeWireEntry, ReducesEachSightAsItsThirdWireArrives) {
  TypeShortRun();
  TLevelRun& run = Run();
  EXPECT_EQ(TextOf(run.StartElevCell), "100.000");
  EXPECT_EQ(Text(1, 1, slStation), "BM1");
  EXPECT_EQ(Text(1, 1, slNotes), "-notes-");
  EXPECT_EQ(Text(1, 1, slBSMean), "5.000");
  // H.I. is the starting elevation plus the backsight mean: 100.000 + 5.000.
  EXPECT_EQ(Text(1, 1, slHI), "105.000");
  EXPECT_EQ(Text(1, 2, slStation), "TP1");
  EXPECT_EQ(Text(1, 2, slFSMean), "3.500");
  // Elevation is the previous H.I. less the foresight mean: 105.000 − 3.500.
  EXPECT_EQ(Text(1, 2, slElev), "101.500");
  EXPECT_EQ(Text(1, 2, slBSMean), "4.250");
  // 101.500 + 4.250 = 105.750; at TP2 this gives 105.750 − 1.750 = 104.000.
  EXPECT_EQ(Text(1, 2, slHI), "105.750");
  EXPECT_EQ(Text(1, 3, slStation), "TP2");
  EXPECT_EQ(Text(1, 3, slElev), "104.000");
  // Setup distances are one hundred times the summed intervals: (0.240 + 0.240) × 100 = 48 from
  // BM1 to TP1, and (0.240 + 0.500) × 100 = 74 from TP1 to TP2, 122 in total.
  EXPECT_EQ(run.FloatAt(1, 2, slTp2TpDist), 48.0f);
  EXPECT_EQ(run.FloatAt(1, 3, slTp2TpDist), 74.0f);
  EXPECT_EQ(run.TotalDistance, 122.0f);
  EXPECT_EQ(run.WireCellCount(), 12);
  EXPECT_EQ(run.StationCount, 3);
  EXPECT_EQ(run.EntryRow, 3);
  EXPECT_EQ(run.WireState, 4);
  EXPECT_EQ(run.EntryLine, 9);  // the backsight on TP2 goes on its foresight's lines
  EXPECT_TRUE(window.errors.empty());
}

TEST_F(ThreeWireEntry, PlacesCellsOnTheFieldBookPage) {
  TypeShortRun();
  struct Where {
    int row, slot, top, left, kind;
  };
  for (const Where& w :
       {Where{1, slBS1, 24, 8, kReading}, Where{1, slBS3, 64, 8, kReading}, Where{1, slBSMean, 44, 73, kMean},
        Where{1, slHI, 44, 138, kMean}, Where{1, slBSDistMark, 24, 73, kMark},
        Where{1, slBSCenterMark, 64, 73, kMark}, Where{1, slStation, 44, 468, kStation},
        Where{1, slNotes, 44, 533, kNote}, Where{1, slClosure, 64, 468, kClosure},
        Where{2, slFS1, 104, 203, kReading}, Where{2, slFSMean, 124, 268, kMean},
        Where{2, slFSDistMark, 104, 268, kMark}, Where{2, slFSCenterMark, 144, 268, kMark},
        Where{2, slBalanceMark, 164, 268, kMark}, Where{2, slElev, 124, 334, kElevation},
        Where{2, slAdjElev, 124, 403, kAdjElevation}, Where{2, slStation, 124, 468, kStation},
        Where{2, slClosure, 144, 468, kClosure}, Where{2, slBS1, 104, 8, kReading}}) {
    TCustLabel* c = Cell(1, w.row, w.slot);
    ASSERT_NE(c, nullptr) << "row " << w.row << " slot " << w.slot;
    EXPECT_EQ(c->top, w.top) << "slot " << w.slot;
    EXPECT_EQ(c->left, w.left) << "slot " << w.slot;
    EXPECT_EQ(c->kind, w.kind) << "slot " << w.slot;
  }
  EXPECT_EQ(Run().StartElevCell->top, 44);
  EXPECT_EQ(Run().StartElevCell->left, 334);
  // The mean cell keeps its number in value as well as in its text.
  EXPECT_EQ(Cell(1, 2, slFSMean)->value, 3.5);
  EXPECT_EQ(Cell(1, 2, slNotes)->Width(), 250);
}

TEST_F(ThreeWireEntry, ReadingsAreTaggedAndReachedByTheirSequenceNumber) {
  TypeShortRun();
  // Each wire reading gets tag 1000 plus its entry order, which Reading(n) looks up. Computed
  // cells such as means keep tag 0.
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(Run().Reading(n)->tag, 1000 + n);
  EXPECT_EQ(Run().Reading(4), Cell(1, 2, slFS1));
  EXPECT_EQ(Run().Reading(12), Cell(1, 3, slFS3));
  EXPECT_EQ(Cell(1, 2, slFSMean)->tag, 0);
}

TEST_F(ThreeWireEntry, NamesTheNextReadingAndOffersAdjustOnlyAfterAForesight) {
  // After each reading the prompt names the next wire. Adjust is enabled only once the sixth
  // reading completes TP1's foresight.
  const char* expected[] = {"Back Sight Wire #2", "Back Sight Wire #3", "Fore Sight Wire #1",
                            "Fore Sight Wire #2", "Fore Sight Wire #3", "Back Sight Wire #1"};
  const char* readings[] = {"5.120", "5.000", "4.880", "3.620", "3.500", "3.380"};
  for (int i = 0; i < 6; ++i) {
    Type(readings[i]);
    EXPECT_EQ(window.prompt, expected[i]);
    EXPECT_EQ(window.entryText, "0");
    EXPECT_EQ(window.IsEnabled(Command::sbAdjust), i == 5);
    EXPECT_EQ(window.IsEnabled(Command::AdjustMenuItem), i == 5);
  }
  EXPECT_TRUE(window.IsEnabled(Command::sbSave));
  EXPECT_TRUE(book.Dirty);
  EXPECT_EQ(window.pageCaption, "Page 1 of 1");
  EXPECT_EQ(window.runCaption, "Level Run 1 of 1");
}

TEST_F(ThreeWireEntry, WiresOfASightMayNotIncrease) {
  Type("5.120");
  // 5.130 exceeds the first wire, 5.120, so it is refused: the entry resets to 0.000 and only the
  // first wire is kept.
  Type("5.130");
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0], "Data entry error - the wire value must be less than the previous value");
  EXPECT_EQ(window.entryText, "0.000");
  EXPECT_EQ(Run().WireCellCount(), 1);
  EXPECT_EQ(Run().WireState, 5);

  // A second 5.120 equals the previous wire and passes, giving the mean (5.120 + 5.120 + 4.880) /
  // 3 = 5.040.
  Type({"5.120", "4.880"});  // an equal wire passes
  EXPECT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(Text(1, 1, slBSMean), "5.040");
}

TEST_F(ThreeWireEntry, AFirstWireOfZeroSwitchesTheOrderCheckOff) {
  // With the first wire at 0.0, a larger second wire raises no error.
  Type({"0.0", "5.000"});
  EXPECT_TRUE(window.errors.empty());
  EXPECT_EQ(Run().WireCellCount(), 2);
  EXPECT_EQ(Text(1, 1, slBS1), "0.000");
}

TEST_F(ThreeWireEntry, EmptyZeroAndNonNumbersChangeNothing) {
  // Blank text, zero and non-numbers are dropped silently: no cell is made, no error is shown and
  // the book is not marked dirty.
  Type("");
  Type("0");
  EXPECT_EQ(Run().WireCellCount(), 0);
  Type("abc");
  EXPECT_EQ(Run().WireCellCount(), 0);
  EXPECT_TRUE(window.errors.empty());
  EXPECT_EQ(window.entryText, "0.000");
  EXPECT_FALSE(book.Dirty);
}

TEST_F(ThreeWireEntry, OnlyEnterActsAndANestedKeyIsIgnored) {
  // A key other than Enter returns false and stores nothing.
  EXPECT_FALSE(book.editWireKeyPress('5', "5.120"));
  EXPECT_EQ(Run().WireCellCount(), 0);
  Type("5.120");
  // The hook types a valid 4.000 while the error for 5.500 is showing. That nested entry is
  // ignored, leaving one error and one wire.
  window.onError = [this] { Type("4.000"); };
  Type("5.500");  // refused; its error box lets another Enter in
  EXPECT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(Run().WireCellCount(), 1);
}

TEST_F(ThreeWireEntry, TheReadingIsKeptRoundedToTheChosenDecimals) {
  // Extra decimals are rounded to the three shown, so 5.1204 becomes 5.120. The OK button takes
  // the same path and leaves the entry field empty.
  Type("5.1204");
  EXPECT_EQ(Text(1, 1, slBS1), "5.120");
  book.btnOKClick("5.0");
  EXPECT_EQ(Text(1, 1, slBS2), "5.000");
  EXPECT_EQ(window.entryText, "");
}

TEST_F(ThreeWireEntry, AnAcceptedReadingClosesTheWayToAContinuation) {
  // Turns a continuation command on, so the test can show that an accepted reading turns it off.
  window.enabled[Command::Beginanotherlevelrun1] = true;
  Type("5.130");
  EXPECT_FALSE(window.IsEnabled(Command::Beginanotherlevelrun1));
}

TEST_F(ThreeWireEntry, AnEditedReadingMustStayBetweenItsNeighbours) {
  Type({"5.120", "5.000", "4.880"});
  // Editing the middle backsight wire bounds it by its neighbours, 5.120 above and 4.880 below,
  // both inclusive.
  book.EditPrevCell = Cell(1, 1, slBS1);
  book.EditNextCell = Cell(1, 1, slBS3);
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c :
       {Case{"5.120", nullptr}, Case{"4.880", nullptr}, Case{"4.95", nullptr},
        Case{"5.121", "Data entry error - the wire value must be less than the previous value"},
        Case{"4.879", "Data entry error - the wire value must be greater than the next value"}}) {
    window.errors.clear();
    EXPECT_EQ(book.ValidateThread(c.text, OrderCheck::kBetweenNeighbours), c.error == nullptr) << c.text;
    if (c.error) {
      ASSERT_EQ(window.errors.size(), 1u) << c.text;
      EXPECT_EQ(window.errors[0], c.error);
    }
  }
}

// Holds one tolerance scenario: the three limits, the wires of the BM backsight, the TP1 foresight
// and the TP1 backsight, and the mark texts expected on TP1's row, where empty means no mark.
struct ToleranceCase {
  const char* name;
  float maxSight, maxCenter;
  int bsfsTol;
  const char* bm[3];
  const char* fs[3];
  const char* bs[3];
  const char* fsDist;
  const char* fsCenter;
  const char* balance;
};

void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << c.name; }

class ToleranceMarks : public ThreeWireEntry, public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(ToleranceMarks, AppearOnlyBeyondTheLimit) {
  const ToleranceCase& c = GetParam();
  // Each call changes one leveling parameter.
  EditParams(book, [&](LevelingParameters& p) { p.MaxSightDist = c.maxSight; });
  EditParams(book, [&](LevelingParameters& p) { p.MaxCenterWire = c.maxCenter; });
  EditParams(book, [&](LevelingParameters& p) { p.BSFSTol = c.bsfsTol; });
  for (const char* w : c.bm) Type(w);
  for (const char* w : c.fs) Type(w);
  for (const char* w : c.bs) Type(w);
  ASSERT_TRUE(window.errors.empty()) << window.errors[0];
  EXPECT_EQ(Text(1, 2, slFSDistMark), c.fsDist);
  EXPECT_EQ(Text(1, 2, slFSCenterMark), c.fsCenter);
  EXPECT_EQ(Text(1, 2, slBalanceMark), c.balance);
}

INSTANTIATE_TEST_SUITE_P(Limits, ToleranceMarks,
                         ::testing::Values(ToleranceCase{"SightBeyond",
                                                         300,
                                                         0.02f,
                                                         200,
                                                         {"5.0", "4.0", "3.0"},
                                                         {"5.000", "3.450", "1.900"},
                                                         {"2", "1", "0.5"},
                                                         ">300.000",
                                                         "",
                                                         ""},
                                           ToleranceCase{"SightAtLimit",
                                                         300,
                                                         0.02f,
                                                         200,
                                                         {"5.0", "4.0", "3.0"},
                                                         {"5.000", "3.500", "2.000"},
                                                         {"2", "1", "0.5"},
                                                         "",
                                                         "",
                                                         ""},
                                           ToleranceCase{"SightAtLimitWithNoise",
                                                         300,
                                                         0.02f,
                                                         200,
                                                         {"5.0", "4.0", "3.0"},
                                                         {"4.123", "2.623", "1.123"},
                                                         {"2", "1", "0.5"},
                                                         "",
                                                         "",
                                                         ""},
                                           ToleranceCase{"CenterAtLimit",
                                                         300,
                                                         0.02f,
                                                         200,
                                                         {"5.0", "4.0", "3.0"},
                                                         {"2.100", "2.030", "1.900"},
                                                         {"2", "1", "0.5"},
                                                         "",
                                                         "",
                                                         ""},
                                           ToleranceCase{"CenterBeyond",
                                                         300,
                                                         0.02f,
                                                         200,
                                                         {"5.0", "4.0", "3.0"},
                                                         {"2.100", "2.031", "1.900"},
                                                         {"2", "1", "0.5"},
                                                         "",
                                                         "ERROR",
                                                         ""},
                                           ToleranceCase{"CenterAtALimitBelowItsFloat",
                                                         300,
                                                         0.007f,
                                                         200,
                                                         {"5.0", "4.0", "3.0"},
                                                         {"2.100", "2.000", "1.879"},
                                                         {"2", "1", "0.5"},
                                                         "",
                                                         "",
                                                         ""},
                                           ToleranceCase{"CenterBeyondALimitBelowItsFloat",
                                                         300,
                                                         0.007f,
                                                         200,
                                                         {"5.0", "4.0", "3.0"},
                                                         {"2.100", "2.001", "1.879"},
                                                         {"2", "1", "0.5"},
                                                         "",
                                                         "ERROR",
                                                         ""},
                                           // Backsight interval 2.0 (200); foresight intervals 2.1 and 2.101.
                                           ToleranceCase{"BalanceAtLimit",
                                                         300,
                                                         0.02f,
                                                         10,
                                                         {"5.0", "4.0", "3.0"},
                                                         {"3.050", "2.000", "0.950"},
                                                         {"2", "1", "0.5"},
                                                         "",
                                                         "",
                                                         ""},
                                           ToleranceCase{"BalanceBeyond",
                                                         300,
                                                         0.02f,
                                                         10,
                                                         {"5.0", "4.0", "3.0"},
                                                         {"3.051", "2.000", "0.950"},
                                                         {"2", "1", "0.5"},
                                                         "",
                                                         "",
                                                         "NOT BAL"},
                                           ToleranceCase{"ZeroForesightIntervalSkipsBalance",
                                                         300,
                                                         0.02f,
                                                         10,
                                                         {"5.0", "4.0", "3.0"},
                                                         {"2.000", "2.000", "2.000"},
                                                         {"2", "1", "0.5"},
                                                         "",
                                                         "",
                                                         ""}),
                         [](const ::testing::TestParamInfo<ToleranceCase>& c) { return c.param.name; });

TEST_F(ThreeWireEntry, BacksightMarksUseTheSameLimits) {
  EditParams(book, [&](LevelingParameters& p) { p.MaxSightDist = 100; });
  Type({"3.000", "2.000", "0.990"});  // 201 > 100; center 2.000 vs mean 1.997
  EXPECT_EQ(Text(1, 1, slBSDistMark), ">100.000");
  EXPECT_EQ(Text(1, 1, slBSCenterMark), "");
}

TEST_F(ThreeWireEntry, TheTwentyFifthLineStartsANewPage) {
  Type({"2.100", "2.000", "1.900"});
  // Each turning point adds a foresight and a backsight. After five, H.I. is 100 + 2.000 + 5 ×
  // (2.000 − 1.000) = 107.000.
  for (int tp = 1; tp <= 5; ++tp) Type({"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"});
  EXPECT_EQ(Run().EntryLine, 25);
  EXPECT_EQ(Text(1, 6, slHI), "107.000");

  Type("1.200");
  TLevelRun& run = Run();
  EXPECT_EQ(run.EntryPage, 2);
  EXPECT_EQ(run.ShownPage, 2);
  EXPECT_EQ(window.pageCaption, "Page 2 of 2");
  EXPECT_EQ(Cell(2, 1, slFS1)->top, 24);
  EXPECT_FALSE(Cell(1, 6, slBS1)->visible);
  EXPECT_FALSE(run.StartElevCell->visible);
  EXPECT_TRUE(Cell(2, 1, slFS1)->visible);

  Type({"1.000", "0.800"});
  EXPECT_EQ(Text(2, 1, slStation), "TP6");
  EXPECT_EQ(Text(2, 1, slElev), "106.000");          // H.I. of row 6 of page 1
  EXPECT_EQ(run.FloatAt(2, 1, slTp2TpDist), 60.0f);  // 40 + its backsight's 20
  EXPECT_EQ(window.prompt, "Back Sight Wire #1");
}

TEST_F(ThreeWireEntry, ANewReadingClearsTheFooterOfTheEntryRow) {
  TypeShortRun();
  // A closure footer left on row 3 is cleared once a new reading goes into that row.
  SetText(Cell(1, 3, slClosure), "Elev= 104.010 Closure= -0.010 Allow err= 0.001");
  Type("3.000");
  EXPECT_EQ(Text(1, 3, slClosure), "");
}

TEST_F(ThreeWireEntry, AFailedReductionIsReportedAndTheReadingCanBeTypedAgain) {
  Type({"5.120", "5.000", "4.880", "3.620", "3.500"});
  // Corrupt H.I. text makes the elevation step fail when the third foresight wire arrives.
  SetText(Cell(1, 1, slHI), "x");
  Type("3.380");
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0],
            "ProcessThreadValue failed while processing 3.380  Setting elevation - "
            "'x' is not a valid floating point value");
  // The failed wire is not stored: five wires remain, row 2 has no third wire or mean cell, and
  // WireState is 3.
  EXPECT_EQ(Run().WireCellCount(), 5);
  EXPECT_EQ(Run().WireState, 3);
  EXPECT_EQ(Cell(1, 2, slFS3), nullptr);
  EXPECT_EQ(Cell(1, 2, slFSMean), nullptr);

  SetText(Cell(1, 1, slHI), "105.000");
  Type("3.380");
  EXPECT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(Text(1, 2, slElev), "101.500");
  // The retyped wire takes tag 1006, so the failed attempt used no sequence number.
  EXPECT_EQ(Run().Reading(6)->tag, 1006);
}

TEST_F(ThreeWireEntry, AStartingElevationThatIsNotANumberRefusesTheFirstReading) {
  // Start's second argument sets the starting elevation text. Non-numeric text makes the first
  // reading fail at the start of reduction.
  Start(1, "abc");
  Type("5.120");
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0],
            "ProcessThreadValue failed while processing 5.120  Start of ProcessThreadValue - "
            "'abc' is not a valid floating point value");
  EXPECT_EQ(Run().WireCellCount(), 0);
  EXPECT_EQ(Cell(1, 1, slBS1), nullptr);
}

TEST_F(ThreeWireEntry, ARunStopsAtFiveHundredPages) {
  Type({"2.100", "2.000", "1.900"});
  // Enters turning points until entry is on page 500, past its 24th line.
  while (Run().EntryPage < 500 || Run().EntryLine <= 24)
    Type({"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"});
  ASSERT_TRUE(window.errors.empty());
  const int readings = Run().WireCellCount();
  EXPECT_EQ(Run().PagesHeld(), 500);

  // The next reading would need page 501, so it is refused with an error naming the 500-page
  // limit, and the wire count, page and line stay as they were.
  Type("1.100");
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_NE(window.errors[0].find("500 pages"), std::string::npos);
  EXPECT_EQ(Run().WireCellCount(), readings);
  EXPECT_EQ(Run().EntryPage, 500);
  EXPECT_EQ(Run().EntryLine, 25);
}

}  // namespace
}  // namespace kemvot::testing
