#pragma once
// One level run of the book: its page table of station rows and slots, the
// reading cells in entry order, and the entry counters.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/cell.h"

namespace kemvot {

enum Slot : int {
  slStation = 0,
  slNotes = 1,
  slBS1 = 2,
  slBS2 = 3,
  slBS3 = 4,
  slFS1 = 5,
  slFS2 = 6,
  slFS3 = 7,
  slHI = 8,
  slBSMean = 9,
  slFSMean = 10,
  slElev = 11,
  slAdjElev = 12,
  slBSDistMark = 13,
  slBSCenterMark = 14,
  slFSDistMark = 15,
  slFSCenterMark = 16,
  slBalanceMark = 17,
  slClosure = 18,
  slTp2TpDist = 19,
  slCorrection = 20,
  slAdjValue = 21,
};

inline constexpr int kMaxPages = 500;
inline constexpr int kMaxRowsPerPage = 12;
inline constexpr int kSlotsPerRow = 23;
inline constexpr int kCellSlots = 19;  // slots 0..18 refer to cells
inline constexpr int kSlotsPerPage = kMaxRowsPerPage * kSlotsPerRow;

// The flat slot number of page 1..500, row 1..12, slot 0..22.
constexpr int FlatSlot(int page, int row, int slot) {
  return (page - 1) * kSlotsPerPage + (row - 1) * kSlotsPerRow + slot;
}

// A station row of a run: page 1..500, row 1..RowsPerPage.
struct RowRef {
  int page;
  int row;
  friend bool operator==(RowRef, RowRef) = default;
};

inline bool IsBenchMarkRow(RowRef at) { return at.page == 1 && at.row == 1; }

// The station row before `at`: across a page break, the last row of the page before.
inline RowRef PreviousRowOf(RowRef at, int rowsPerPage) {
  return at.row > 1 ? RowRef{at.page, at.row - 1} : RowRef{at.page - 1, rowsPerPage};
}

// The station row of a flat slot number.
inline RowRef RowOfSlot(int flat) {
  return {flat / kSlotsPerPage + 1, flat % kSlotsPerPage / kSlotsPerRow + 1};
}

// Every station row from the bench mark up to `last`, page by page.
template <class F>
void ForEachRowUpTo(RowRef last, int rowsPerPage, F&& f) {
  for (int p = 1; p <= last.page; ++p) {
    const int lastRow = p < last.page ? rowsPerPage : last.row;
    for (int r = 1; r <= lastRow; ++r) f(RowRef{p, r});
  }
}

class TLevelRun {
 public:
  TLevelRun() = default;
  TLevelRun(const TLevelRun&) = delete;
  TLevelRun& operator=(const TLevelRun&) = delete;

  // Slot access; a page never written reads as empty slots and zero floats.
  TCustLabel* CellAt(int page, int row, int slot) const;
  void SetCell(int page, int row, int slot, TCustLabel* cell);
  float FloatAt(int page, int row, int slot) const;
  void SetFloat(int page, int row, int slot, float v);
  // Empties the cell slots 0..18 of a row, destroying nothing.
  void ClearRowSlots(int page, int row);
  int PagesHeld() const { return static_cast<int>(pages_.size()); }

  // Reading cells in entry order; sequence numbers count from 1.
  int WireCellCount() const { return static_cast<int>(readings_.size()); }
  TCustLabel* Reading(int sequence) const;
  TCustLabel* AppendReading(std::unique_ptr<TCustLabel> cell);
  // Destroys the last reading with every cell it owns, emptying their slots.
  void DestroyLastReading();

  TCustLabel* StartElevCell = nullptr;
  void SetStartElevCell(std::unique_ptr<TCustLabel> cell);

  // Destroys every cell, frees the page table and sets the counters of an
  // empty run: the first reading is the backsight on the bench mark.
  void Reset(bool threeWire);
  // Exchanges everything with `other`, cells and counters, without copying a cell.
  void Swap(TLevelRun& other) noexcept;
  // Gives the readings the tags of run `runNumber`, after the run moved to that place.
  void Retag(int runNumber);

  // The footer of a closed run whose last sight an insertion or a deletion
  // cut short: it ends the run again once the run ends on a whole foresight.
  std::string FooterAside;
  float TotalDistance = 0;
  int EntryPage = 1;
  int TPBase = 1;
  int EntryLine = 1;
  int EntryRow = 1;
  int StationCount = 1;
  int WireState = 4;
  int ShownPage = 1;

 private:
  struct Row {
    std::array<TCustLabel*, kCellSlots> cells{};
    std::array<float, 3> floats{};  // slTp2TpDist, slCorrection, slAdjValue
  };
  // A page holds the rows of its run's method; a row past them (the method
  // changed under the run) widens that page to the most any method has.
  struct Page {
    std::unique_ptr<Row[]> rows;
    int count = 0;
  };

  const Row* FindRow(int page, int row) const;
  Row& RowFor(int page, int row);
  void EmptySlotOf(TCustLabel& cell);

  std::vector<Page> pages_;
  int rowsPerPage_ = kMaxRowsPerPage;
  std::vector<std::unique_ptr<TCustLabel>> readings_;
  std::unique_ptr<TCustLabel> startElevOwned_;
};

// Slot reads are the innermost step of every walk over a run.
inline const TLevelRun::Row* TLevelRun::FindRow(int page, int row) const {
  if (page < 1 || page > PagesHeld() || row < 1) return nullptr;
  const Page& p = pages_[static_cast<std::size_t>(page - 1)];
  return row <= p.count ? &p.rows[static_cast<std::size_t>(row - 1)] : nullptr;
}

inline TCustLabel* TLevelRun::CellAt(int page, int row, int slot) const {
  if (slot < 0 || slot >= kCellSlots) return nullptr;
  const Row* r = FindRow(page, row);
  return r ? r->cells[static_cast<std::size_t>(slot)] : nullptr;
}

inline float TLevelRun::FloatAt(int page, int row, int slot) const {
  if (slot < slTp2TpDist || slot > slAdjValue) return 0;
  const Row* r = FindRow(page, row);
  return r ? r->floats[static_cast<std::size_t>(slot - slTp2TpDist)] : 0.0f;
}

}  // namespace kemvot
