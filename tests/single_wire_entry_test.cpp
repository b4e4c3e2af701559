/*
 * Covers reading entry in a single-wire book. Typed values alternate between backsight and
 * foresight: a backsight gives a height of instrument, and a foresight gives the next turning
 * point's elevation. The tests check which cells each row gets and where they sit, the prompt and
 * Adjust commands, the turn to page two after twelve rows, and zero readings. They also check that
 * a height of instrument that does not parse stops the foresight without adding cells.
 */
#include <gtest/gtest.h>

#include "tests/book_fixture.h"

namespace kemvot::testing {
namespace {

class SingleWireEntry : public BookFixture {
 protected:
  void SetUp() override { Start(0); }
};

TEST_F(SingleWireEntry, BacksightGivesHeightOfInstrumentForesightGivesElevation) {
  Type("5.000");
  EXPECT_EQ(TextOf(Run().StartElevCell), "100.000");
  EXPECT_EQ(Text(1, 1, slStation), "BM1");
  EXPECT_EQ(Text(1, 1, slHI), "105.000");
  Type("3.500");
  EXPECT_EQ(Text(1, 2, slStation), "TP1");
  EXPECT_EQ(Text(1, 2, slElev), "101.500");
  Type("4.250");
  EXPECT_EQ(Text(1, 2, slHI), "105.750");
  EXPECT_EQ(Run().StationCount, 3);
  EXPECT_EQ(Run().TotalDistance, 0.0f);
  // Single-wire rows have no second or third wire and no mean cells. No distance is computed, so
  // TotalDistance stays 0. The mark cells exist but are empty.
  for (int slot : {slBS2, slBS3, slFS2, slFS3, slBSMean, slFSMean}) EXPECT_EQ(Cell(1, 2, slot), nullptr);
  for (int slot : {slBSDistMark, slBSCenterMark, slFSDistMark, slFSCenterMark, slBalanceMark})
    EXPECT_EQ(Text(1, 2, slot), "") << slot;
}

TEST_F(SingleWireEntry, PlacesEachRowOnAReadingLineAndASecondLine) {
  Type({"5.000", "3.500", "4.250"});
  struct Where {
    int row, slot, top, left;
  };
  for (const Where& w :
       {Where{1, slBS1, 24, 73}, Where{1, slHI, 24, 138}, Where{1, slStation, 24, 8},
        Where{1, slNotes, 24, 403}, Where{1, slClosure, 44, 403}, Where{1, slBSDistMark, 44, 73},
        Where{1, slBSCenterMark, 44, 8}, Where{2, slFS1, 64, 203}, Where{2, slBS1, 64, 73},
        Where{2, slStation, 64, 8}, Where{2, slElev, 64, 268}, Where{2, slAdjElev, 64, 334},
        Where{2, slFSDistMark, 24, 268}, Where{2, slBalanceMark, 84, 268}}) {
    TCustLabel* c = Cell(1, w.row, w.slot);
    ASSERT_NE(c, nullptr) << "row " << w.row << " slot " << w.slot;
    EXPECT_EQ(c->top, w.top) << "row " << w.row << " slot " << w.slot;
    EXPECT_EQ(c->left, w.left) << "row " << w.row << " slot " << w.slot;
  }
  EXPECT_EQ(Run().StartElevCell->left, 268);
}

TEST_F(SingleWireEntry, PromptAndAdjustFollowTheLastReading) {
  Type("5.000");
  EXPECT_EQ(window.prompt, "Fore Sight Wire: ");
  EXPECT_FALSE(window.IsEnabled(Command::sbAdjust));
  Type("3.500");
  EXPECT_EQ(window.prompt, "Back Sight Wire: ");
  // Adjust is enabled only while the last reading is a foresight; typing the next backsight
  // disables it again.
  EXPECT_TRUE(window.IsEnabled(Command::sbAdjust));
  EXPECT_TRUE(window.IsEnabled(Command::AdjustMenuItem));
  Type("4.250");
  EXPECT_FALSE(window.IsEnabled(Command::AdjustMenuItem));
}

TEST_F(SingleWireEntry, WiresAreNotOrderChecked) {
  Type({"1.000", "2.000", "3.000"});
  EXPECT_TRUE(window.errors.empty());
  EXPECT_EQ(Run().WireCellCount(), 3);
}

TEST_F(SingleWireEntry, TheForesightAfterRowTwelveStartsPageTwo) {
  Type("2.000");
  // After the bench mark backsight of 2.000, eleven pairs each raise the height of instrument by
  // 1.000, so row 12 shows 102 + 11 = 113.000.
  for (int tp = 1; tp <= 11; ++tp) Type({"1.000", "2.000"});
  EXPECT_EQ(Run().EntryLine, 25);
  EXPECT_EQ(Text(1, 12, slHI), "113.000");
  // This foresight no longer fits on page one, so it becomes row 1 of page two as TP12, and the
  // page-one cells are hidden.
  Type("1.000");
  EXPECT_EQ(Run().EntryPage, 2);
  EXPECT_EQ(Text(2, 1, slStation), "TP12");
  EXPECT_EQ(Text(2, 1, slElev), "112.000");
  EXPECT_EQ(Cell(2, 1, slFS1)->top, 24);
  EXPECT_EQ(window.pageCaption, "Page 2 of 2");
  EXPECT_FALSE(Cell(1, 12, slBS1)->visible);
}

TEST_F(SingleWireEntry, AReadingOfZeroIsAReading) {
  // "0.0" counts as a reading: the height of instrument equals the start elevation, and so does
  // the next elevation.
  Type({"0.0", "0.000"});
  EXPECT_EQ(Text(1, 1, slHI), "100.000");
  EXPECT_EQ(Text(1, 2, slElev), "100.000");
}

TEST_F(SingleWireEntry, AHeightOfInstrumentThatIsNotANumberStopsTheForesight) {
  Type("5.000");
  // The letter O makes the height of instrument unparsable, so the foresight is refused. WireState
  // stays at the foresight step and no cell is added for row 2.
  SetText(Cell(1, 1, slHI), "1O5");
  Type("3.500");
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0],
            "ProcessThreadValue1wire failed 3.500  Setting elevation - '1O5' is not a valid floating "
            "point value");
  EXPECT_EQ(Run().WireState, 1);
  EXPECT_EQ(Run().WireCellCount(), 1);
  EXPECT_EQ(Cell(1, 2, slFS1), nullptr);
  EXPECT_EQ(Cell(1, 2, slStation), nullptr);
}

}  // namespace
}  // namespace kemvot::testing
