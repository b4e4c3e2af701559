/*
 * Exercises Recalculate after cells of a three-wire book (Start(1)) or a single-wire book
 * (Start(0)) are edited directly. Recalculate re-reads and reformats the readings, then carries
 * means, heights of instrument, elevations, sight distances and marks forward through the run.
 * Half-entered rows, a lone backsight and an empty run are left as they are. A cell text that is
 * not a number is reported once through the window's errors, together with its place.
 */
#include <gtest/gtest.h>

#include "tests/book_fixture.h"

namespace kemvot::testing {
namespace {

class Recalculation : public BookFixture {
 protected:
  void SetUp() override { Start(1); }
  // Types a bench mark backsight and then three set-ups, each with backsight mean 2.000 and
  // foresight mean 1.000. Each set-up therefore raises the elevation by 1.000: 101, 102, 103. Each
  // sight's wire interval is 0.2, so every sight is 20 long and every set-up 40.
  void TypeThreeSetups() {
    Type({"2.100", "2.000", "1.900"});
    Type({"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"});
    Type({"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"});
    Type({"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"});
  }
};

TEST_F(Recalculation, AnEditedForesightMovesEveryLaterElevation) {
  TypeThreeSetups();
  EXPECT_EQ(Text(1, 4, slElev), "103.000");
  // The foresight wires of row 3 become 1.100, 1.000, 0.750, giving a mean of 0.950. Row 2's
  // height of instrument is 103.000, so row 3's elevation is 103.000 - 0.950 = 102.050, and the
  // shift of 0.050 carries into row 4.
  SetText(Cell(1, 3, slFS3), "0.750");  // mean 0.950, interval 0.35
  book.Recalculate();
  EXPECT_TRUE(window.errors.empty());
  EXPECT_EQ(Text(1, 3, slFSMean), "0.950");
  EXPECT_EQ(Text(1, 3, slElev), "102.050");
  EXPECT_EQ(Text(1, 3, slHI), "104.050");
  EXPECT_EQ(Text(1, 4, slElev), "103.050");
  EXPECT_EQ(Text(1, 4, slHI), "105.050");
  // This set-up's foresight interval of 0.35 gives 35, plus the backsight's 20, for 55. The other
  // two set-ups stay at 40 each.
  EXPECT_EQ(Run().FloatAt(1, 3, slTp2TpDist), 55.0f);
  EXPECT_EQ(Run().TotalDistance, 40.0f + 55.0f + 40.0f);
}

TEST_F(Recalculation, FewerDecimalsRewriteEveryReadingFirst) {
  Type({"2.126", "2.004", "1.884"});
  Type({"1.116", "1.004", "0.884"});
  // With two decimals, each reading is rounded first and the means are taken from the rounded
  // texts. That is why the backsight mean is 2.00 and not the 2.005 of the typed wires.
  EditParams(book, [&](LevelingParameters& p) { p.NumberFormat = NumberFormatFor(2); });
  book.Recalculate();
  EXPECT_EQ(Text(1, 1, slBS1), "2.13");
  EXPECT_EQ(Text(1, 1, slBS3), "1.88");
  EXPECT_EQ(TextOf(Run().StartElevCell), "100.00");
  EXPECT_EQ(Text(1, 1, slBSMean), "2.00");  // (2.13 + 2.00 + 1.88) / 3 = 2.0033
  EXPECT_EQ(Text(1, 1, slHI), "102.00");
  EXPECT_EQ(Text(1, 2, slFS1), "1.12");
  EXPECT_EQ(Text(1, 2, slFSMean), "1.00");
  EXPECT_EQ(Text(1, 2, slElev), "101.00");
}

TEST_F(Recalculation, TheHalfEnteredRowIsLeftAlone) {
  // Row 2's foresight has only two of its three wires, so it has no mean cell. The complete
  // backsight of row 1 is still re-averaged: (2.100 + 2.050 + 1.900) / 3 = 2.0167, shown as 2.017.
  Type({"2.100", "2.000", "1.900", "1.100", "1.000"});  // foresight of row 2 half typed
  SetText(Cell(1, 1, slBS2), "2.05");
  book.Recalculate();
  EXPECT_EQ(Text(1, 1, slBS2), "2.050");
  EXPECT_EQ(Text(1, 1, slBSMean), "2.017");
  EXPECT_EQ(Text(1, 2, slFS1), "1.100");
  EXPECT_EQ(Cell(1, 2, slFSMean), nullptr);
  EXPECT_TRUE(window.errors.empty());
}

TEST_F(Recalculation, ABacksightInProgressRecomputesOnlyTheForesightSide) {
  Type({"2.100", "2.000", "1.900", "1.100", "1.000", "0.900", "2.100"});
  SetText(Cell(1, 2, slFS2), "1.030");
  // Row 2's backsight has only its first wire typed, so the "9" is neither reformatted nor used.
  // The foresight mean is (1.100 + 1.030 + 0.900) / 3 = 1.010, and the elevation is 102.000 -
  // 1.010 = 100.990.
  SetText(Cell(1, 2, slBS1), "9");
  book.Recalculate();
  EXPECT_TRUE(window.errors.empty());
  EXPECT_EQ(Text(1, 2, slFSMean), "1.010");
  EXPECT_EQ(Text(1, 2, slElev), "100.990");
  EXPECT_EQ(Text(1, 2, slBS1), "9");  // not yet part of a complete sight
}

// The balance of a set-up is marked when the backsight of its row is whole,
// as entry does; a page turn in between must not mark it early.
TEST_F(Recalculation, ASetUpIsMarkedOutOfBalanceOnlyOnceItsRowsBacksightIsWhole) {
  // The first backsight's interval of 3.000 is far longer than the foresight's 0.200, so the
  // set-up is out of balance. Row 2's backsight is still only one wire long at this point.
  Type({"4.000", "2.500", "1.000", "1.100", "1.000", "0.900", "2.100"});
  ASSERT_EQ(Text(1, 2, slBalanceMark), "");
  book.Recalculate();
  EXPECT_EQ(Text(1, 2, slBalanceMark), "");
  Type({"2.000", "1.900"});
  EXPECT_EQ(Text(1, 2, slBalanceMark), "NOT BAL");
  book.Recalculate();
  EXPECT_EQ(Text(1, 2, slBalanceMark), "NOT BAL");
}

TEST_F(Recalculation, ABenchMarkBacksightAloneIsRecomputed) {
  Type({"2.100", "2.000", "1.900"});
  // The start elevation text is edited directly; recalculation reformats it to 50.000 and gives a
  // height of instrument of 50 + 2.000 = 52.000.
  Run().StartElevCell->text = "50";
  book.Recalculate();
  EXPECT_EQ(TextOf(Run().StartElevCell), "50.000");
  EXPECT_EQ(Text(1, 1, slHI), "52.000");
}

TEST_F(Recalculation, ARunWithoutReadingsIsLeftAlone) {
  book.Recalculate();
  EXPECT_TRUE(window.errors.empty());
  EXPECT_EQ(Run().WireCellCount(), 0);
}

TEST_F(Recalculation, MarksAreRenewedAndTheLimitItselfIsNoBreach) {
  TypeThreeSetups();
  // A limit equal to the 20 of every sight marks nothing. With a tolerance of 0, equal backsight
  // and foresight distances of 20 still raise no balance mark.
  EditParams(book, [&](LevelingParameters& p) { p.MaxSightDist = 20; });  // every sight is exactly 20
  EditParams(book, [&](LevelingParameters& p) { p.BSFSTol = 0; });
  book.Recalculate();
  EXPECT_EQ(Text(1, 2, slFSDistMark), "");
  EXPECT_EQ(Text(1, 1, slBSDistMark), "");
  // Just below the sight length, every sight is marked, with the limit printed to three decimals.
  EditParams(book, [&](LevelingParameters& p) { p.MaxSightDist = 19.99f; });
  book.Recalculate();
  EXPECT_EQ(Text(1, 2, slFSDistMark), ">19.990");
  EXPECT_EQ(Text(1, 3, slBSDistMark), ">19.990");
  EXPECT_EQ(Text(1, 2, slBalanceMark), "");
}

TEST_F(Recalculation, ATextThatIsNotANumberIsReportedWithItsPlace) {
  TypeThreeSetups();
  SetText(Cell(1, 3, slFS2), "l.000");
  book.Recalculate();
  ASSERT_EQ(window.errors.size(), 1u);
  // The expected message is matched as the code writes it, including its spelling.
  EXPECT_EQ(window.errors[0],
            "Recalcuate - 'l.000' is not a valid floating point value ThreadCnt 1 Page 1 TP 3");
}

class SingleWireRecalculation : public BookFixture {
 protected:
  void SetUp() override { Start(0); }
};

TEST_F(SingleWireRecalculation, CarriesAnEditedBacksightThroughTheRun) {
  Type({"5.000", "3.500", "4.250", "2.000", "1.000"});
  // An edit with four decimals is rounded back to the book's three.
  SetText(Cell(1, 2, slBS1), "4.2504");
  book.Recalculate();
  EXPECT_EQ(Text(1, 2, slBS1), "4.250");
  // A bench mark backsight of 6 gives a height of instrument of 106.000. Row 2's elevation is then
  // 106.000 - 3.500 = 102.500, its height of instrument 102.500 + 4.250 = 106.750, and row 3's
  // elevation 106.750 - 2.000 = 104.750.
  SetText(Cell(1, 1, slBS1), "6");
  book.Recalculate();
  EXPECT_EQ(Text(1, 1, slHI), "106.000");
  EXPECT_EQ(Text(1, 2, slElev), "102.500");
  EXPECT_EQ(Text(1, 2, slHI), "106.750");
  EXPECT_EQ(Text(1, 3, slElev), "104.750");
  EXPECT_EQ(Text(1, 3, slHI), "105.750");
}

}  // namespace
}  // namespace kemvot::testing
