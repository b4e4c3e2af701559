/*
 * Exercises TLevelRun and RunStore. TLevelRun addresses cells by page, row and slot through one
 * flat index, holds a page only once it is written, and owns its readings, each of which owns the
 * cells adopted into it. RunStore numbers pages through all runs. Empty slots read as null or zero
 * throughout.
 */
#include "core/level_run.h"

#include <gtest/gtest.h>

#include "core/run_store.h"

namespace kemvot {
namespace {

// The expectations fit 23 slots a row and 276 a page: (1,12,22) is 11·23 + 22 = 275, the last
// index of page 1, and (2,1,2) is 276 + 2 = 278.
TEST(LevelRun, FlatSlotNumbersRunPageRowSlot) {
  EXPECT_EQ(FlatSlot(1, 1, 0), 0);
  EXPECT_EQ(FlatSlot(2, 1, 2), 278);
  EXPECT_EQ(FlatSlot(1, 12, 22), 275);
  EXPECT_EQ(FlatSlot(500, 12, 22), 500 * 276 - 1);
}

TEST(LevelRun, HoldsNoPageItHasNotBeenGiven) {
  TLevelRun run;
  EXPECT_EQ(run.PagesHeld(), 0);
  EXPECT_EQ(run.CellAt(3, 2, slBS1), nullptr);
  EXPECT_EQ(run.FloatAt(3, 2, slTp2TpDist), 0.0f);
  // The reads above allocated nothing; one write to page 3 makes three pages held.
  run.SetFloat(3, 2, slTp2TpDist, 48.0f);
  EXPECT_EQ(run.FloatAt(3, 2, slTp2TpDist), 48.0f);
  EXPECT_EQ(run.PagesHeld(), 3);
  run.Reset(true);
  EXPECT_EQ(run.PagesHeld(), 0);
}

TEST(LevelRun, DestroyingAReadingDestroysWhatIsAnchoredToItAndEmptiesTheirSlots) {
  TLevelRun run;
  TCustLabel* first = run.AppendReading(std::make_unique<TCustLabel>(24, 8, "5.120", kReading));
  TCustLabel* last = run.AppendReading(std::make_unique<TCustLabel>(64, 8, "4.880", kReading));
  run.SetCell(1, 1, slBS1, first);
  run.SetCell(1, 1, slBS3, last);
  auto mean = std::make_unique<TCustLabel>(44, 73, "5.000", kMean);
  auto mark = std::make_unique<TCustLabel>(24, 73, "", kMark);
  run.SetCell(1, 1, slBSMean, mean.get());
  run.SetCell(1, 1, slBSDistMark, mark.get());
  // The mean and mark now belong to the last reading, so destroying it must also empty the slots
  // that point at them.
  last->Adopt(std::move(mean));
  last->Adopt(std::move(mark));

  run.DestroyLastReading();

  EXPECT_EQ(run.WireCellCount(), 1);
  EXPECT_EQ(run.Reading(1), first);
  EXPECT_EQ(run.Reading(2), nullptr);
  EXPECT_EQ(run.CellAt(1, 1, slBS3), nullptr);
  EXPECT_EQ(run.CellAt(1, 1, slBSMean), nullptr);
  EXPECT_EQ(run.CellAt(1, 1, slBSDistMark), nullptr);
  EXPECT_EQ(run.CellAt(1, 1, slBS1), first);
}

// A three-wire page holds six rows; a row past them, written once the method
// changed under the run, must widen the page and keep the rows it held.
TEST(LevelRun, APageWidensForARowPastItsMethodsRows) {
  TLevelRun run;
  run.Reset(true);
  TCustLabel sixth(24, 8, "1.000", kReading);
  TCustLabel twelfth(24, 8, "2.000", kReading);
  run.SetCell(2, 6, slBS1, &sixth);
  run.SetFloat(2, 6, slCorrection, 0.5f);
  EXPECT_EQ(run.CellAt(2, 7, slBS1), nullptr);
  run.SetCell(2, 12, slFS1, &twelfth);
  EXPECT_EQ(run.CellAt(2, 6, slBS1), &sixth);
  EXPECT_EQ(run.FloatAt(2, 6, slCorrection), 0.5f);
  EXPECT_EQ(run.CellAt(2, 12, slFS1), &twelfth);
  EXPECT_EQ(run.CellAt(2, 11, slFS1), nullptr);
  EXPECT_EQ(run.CellAt(1, 1, slFS1), nullptr);
  // Twelve rows is as wide as a page grows, so row 13 throws rather than widening.
  EXPECT_THROW(run.SetCell(2, 13, slFS1, &twelfth), std::out_of_range);
}

TEST(LevelRun, AnEmptySlotReadsEmptyAndIgnoresWrites) {
  TLevelRun run;
  TCustLabel* none = run.CellAt(1, 1, slClosure);
  EXPECT_EQ(TextOf(none), "");
  // Writing to the null cell is a no-op and creates nothing in the slot.
  SetText(none, "Elev= 1");
  EXPECT_EQ(run.CellAt(1, 1, slClosure), nullptr);
}

TEST(RunStore, PageNumbersCountThroughAllRuns) {
  RunStore store;
  store.SetRunCount(2);
  store.LevelRuns(1).EntryPage = 2;
  store.LevelRuns(2).EntryPage = 3;
  store.SelectRun(2);
  store.CurRun().ShownPage = 1;
  // Run 1 spans 2 pages, so page 1 of run 2 is page 2 + 1 = 3, and the book has 2 + 3 = 5 pages.
  EXPECT_EQ(store.CurrentPageNo(), 3);
  EXPECT_EQ(store.PageCount(), 5);
  EXPECT_THROW(store.SelectRun(3), std::out_of_range);
  EXPECT_THROW(store.SetRunCount(51), std::out_of_range);
}

}  // namespace
}  // namespace kemvot
