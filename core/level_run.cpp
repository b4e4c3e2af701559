/*
 * Stores one run's cells. The page table grows lazily: RowFor adds pages and row arrays on the
 * first write, and FindRow reads unwritten places as empty. readings_ owns the reading cells in
 * entry order. Each cell placed in a slot records its flat slot number, so EmptySlotOf can unhook
 * it before it is destroyed. Reset and Swap act on a whole run, and Retag renumbers the tags after
 * a run moves to another place.
 */
#include "core/level_run.h"

#include <stdexcept>
#include <utility>

#include "core/leveling_method.h"

namespace kemvot {

namespace {
// This accepts any slot 0..22, and each caller narrows it to cell slots or float slots.
bool InRange(int page, int row, int slot) {
  return page >= 1 && page <= kMaxPages && row >= 1 && row <= kMaxRowsPerPage && slot >= 0 &&
         slot < kSlotsPerRow;
}
}  // namespace

TLevelRun::Row& TLevelRun::RowFor(int page, int row) {
  // New pages start with no rows.
  if (page > PagesHeld()) pages_.resize(static_cast<std::size_t>(page));
  Page& p = pages_[static_cast<std::size_t>(page - 1)];
  if (row > p.count) {
    // A row past the run's rows per page widens the page to 12 rows. For example, with 10 rows per
    // page, writing row 11 allocates 12. Existing rows are copied across.
    const int count = row <= rowsPerPage_ ? rowsPerPage_ : kMaxRowsPerPage;
    auto rows = std::make_unique<Row[]>(static_cast<std::size_t>(count));
    for (int i = 0; i < p.count; ++i) rows[static_cast<std::size_t>(i)] = p.rows[static_cast<std::size_t>(i)];
    p.rows = std::move(rows);
    p.count = count;
  }
  return p.rows[static_cast<std::size_t>(row - 1)];
}

void TLevelRun::SetCell(int page, int row, int slot, TCustLabel* cell) {
  if (!InRange(page, row, slot) || slot >= kCellSlots) throw std::out_of_range("no such cell slot");
  // Clearing a slot on a row never written allocates nothing.
  if (!cell && !FindRow(page, row)) return;
  RowFor(page, row).cells[static_cast<std::size_t>(slot)] = cell;
  if (cell) cell->slotIndex = FlatSlot(page, row, slot);
}

void TLevelRun::SetFloat(int page, int row, int slot, float v) {
  if (!InRange(page, row, slot) || slot < slTp2TpDist || slot > slAdjValue)
    throw std::out_of_range("no such float slot");
  // Float slots 19..21 map to indices 0..2.
  RowFor(page, row).floats[static_cast<std::size_t>(slot - slTp2TpDist)] = v;
}

void TLevelRun::ClearRowSlots(int page, int row) {
  if (!FindRow(page, row)) return;
  // FindRow has already proved that the row exists, so RowFor does not grow anything here.
  RowFor(page, row).cells.fill(nullptr);
}

TCustLabel* TLevelRun::Reading(int sequence) const {
  if (sequence < 1 || sequence > WireCellCount()) return nullptr;
  return readings_[static_cast<std::size_t>(sequence - 1)].get();
}

TCustLabel* TLevelRun::AppendReading(std::unique_ptr<TCustLabel> cell) {
  readings_.push_back(std::move(cell));
  return readings_.back().get();
}

void TLevelRun::EmptySlotOf(TCustLabel& cell) {
  if (cell.slotIndex < 0) return;
  // For example, flat slot 300 with 276 slots per page gives page 2 and remainder 24, which is row
  // 2, slot 1.
  int page = cell.slotIndex / kSlotsPerPage + 1;
  int rest = cell.slotIndex % kSlotsPerPage;
  int row = rest / kSlotsPerRow + 1;
  int slot = rest % kSlotsPerRow;
  // A slot that now holds a different cell is left alone.
  if (CellAt(page, row, slot) == &cell) RowFor(page, row).cells[static_cast<std::size_t>(slot)] = nullptr;
}

void TLevelRun::DestroyLastReading() {
  if (readings_.empty()) return;
  TCustLabel& last = *readings_.back();
  EmptySlotOf(last);
  // Cells anchored to the reading are unhooked as well, before pop_back destroys them.
  last.ForEachOwned([this](TCustLabel& c) { EmptySlotOf(c); });
  readings_.pop_back();
}

void TLevelRun::SetStartElevCell(std::unique_ptr<TCustLabel> cell) {
  startElevOwned_ = std::move(cell);
  StartElevCell = startElevOwned_.get();
}

void TLevelRun::Reset(bool threeWire) {
  StartElevCell = nullptr;
  pages_.clear();
  pages_.shrink_to_fit();
  readings_.clear();
  readings_.shrink_to_fit();
  startElevOwned_.reset();
  // Method 1, three-wire, or method 0 sets the rows per page.
  rowsPerPage_ = MethodFor(threeWire ? 1 : 0).rowsPerPage;
  FooterAside.clear();
  TotalDistance = 0;
  // All the counters start at 1. WireState 4 for three-wire or 2 for single-wire means the next
  // reading is the backsight on the bench mark.
  EntryPage = TPBase = EntryLine = EntryRow = StationCount = ShownPage = 1;
  WireState = threeWire ? 4 : 2;
}

void TLevelRun::Swap(TLevelRun& other) noexcept {
  std::swap(StartElevCell, other.StartElevCell);
  std::swap(TotalDistance, other.TotalDistance);
  std::swap(EntryPage, other.EntryPage);
  std::swap(TPBase, other.TPBase);
  std::swap(EntryLine, other.EntryLine);
  std::swap(EntryRow, other.EntryRow);
  std::swap(StationCount, other.StationCount);
  std::swap(WireState, other.WireState);
  std::swap(ShownPage, other.ShownPage);
  std::swap(pages_, other.pages_);
  std::swap(rowsPerPage_, other.rowsPerPage_);
  std::swap(readings_, other.readings_);
  std::swap(startElevOwned_, other.startElevOwned_);
}

void TLevelRun::Retag(int runNumber) {
  // Tags are the run number times 1000 plus the 1-based sequence number, as CreateCell gives them.
  for (std::size_t i = 0; i < readings_.size(); ++i)
    readings_[i]->tag = runNumber * 1000 + static_cast<int>(i) + 1;
}

}  // namespace kemvot
