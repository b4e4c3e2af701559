// Brings every derived cell of the current run back in line with its
// readings, walking the rows in order from the bench mark to the entry point.
#include <array>
#include <cstdint>
#include <optional>

#include "core/field_book.h"

namespace kemvot {

// Earlier pages are redone to their last row. On the entry page, the entry row is included only
// when the next reading is a backsight. With LevelMethod 1 and entry row 4, WireState 5 gives 4
// and WireState 2 gives 3.
int FieldBook::LastRowToRecalculate(int page) const {
  const TLevelRun& run = CurRun();
  if (page < run.EntryPage) return RowsPerPage();
  const bool foresightExpected = params_.LevelMethod == 1 ? run.WireState <= 3 : run.WireState == 1;
  return foresightExpected ? run.EntryRow - 1 : run.EntryRow;
}

void FieldBook::Recalculate() {
  // Without a starting elevation cell there is nothing to rebuild from.
  if (!CurRun().StartElevCell) return;
  int p = 0, r = 0;
  // p and r go by reference, so after an exception they still hold the page and row being worked
  // on, and the message reports them.
  try {
    (this->*method_->recalculate)(p, r);
  } catch (const std::exception& e) {
    window_.ShowError(std::string("Recalcuate - ") + e.what() + " ThreadCnt " +
                      std::to_string(CurRun().WireState) + " Page " + std::to_string(p) + " TP " +
                      std::to_string(r));
  }
}

namespace {
// The numbers of one station row's cells: each text is read on first use,
// and again only after it was written.
class RowValues {
 public:
  RowValues(const TLevelRun& run, RowRef at) : run_(run), at_(at) {}
  RowRef At() const { return at_; }
  TCustLabel* Cell(int slot) const { return run_.CellAt(at_.page, at_.row, slot); }
  // Parses a slot's text once, then serves values_ until Set marks it stale. The slot must be
  // below 32 for the bit and below kCellSlots for the array.
  long double operator[](int slot) {
    const std::uint32_t bit = 1u << slot;
    if (!(known_ & bit)) {
      values_[static_cast<std::size_t>(slot)] = ValueOf(TextOf(Cell(slot)));
      known_ |= bit;
    }
    return values_[static_cast<std::size_t>(slot)];
  }
  void Set(int slot, std::string text) {
    SetText(Cell(slot), std::move(text));
    known_ &= ~(1u << slot);
  }
  // A number written with the book's decimals; what it reads back as is kept
  // when formatting knew it.
  void SetNumber(const FieldBook& book, int slot, long double v) {
    std::optional<long double> shown;
    Set(slot, book.Format(v, shown));
    // Caches the shown value only when Format supplied one and the cell exists; otherwise the next
    // read parses the written text.
    if (shown && Cell(slot)) {
      values_[static_cast<std::size_t>(slot)] = *shown;
      known_ |= 1u << slot;
    }
  }

 private:
  const TLevelRun& run_;
  RowRef at_;
  std::array<long double, kCellSlots> values_{};
  std::uint32_t known_ = 0;
};
}  // namespace

void FieldBook::RecalculateThreeWire(int& p, int& r) {
  TLevelRun& run = CurRun();
  run.TotalDistance = 0;
  bool bsComplete = true;
  // Keeps the row just finished with its cached numbers, so the next row reads its HI and
  // backsight wires without parsing them again.
  std::optional<RowValues> last;
  for (p = 1; p <= run.EntryPage; ++p) {
    const int lastRow = LastRowToRecalculate(p);
    for (r = 1; r <= lastRow; ++r) {
      const bool benchMark = p == 1 && r == 1;
      const bool entryRow = p == run.EntryPage && r == run.EntryRow;
      // A backsight still being read on the entry row is neither rewritten nor reduced, and no
      // later row is walked.
      if (entryRow && run.WireState >= 4) bsComplete = false;
      RowValues row(run, {p, r});

      if (bsComplete)
        for (int s = slBS1; s <= slBS3; ++s) RewriteReading(row.Cell(s));
      if (!benchMark)
        for (int s = slFS1; s <= slFS3; ++s) RewriteReading(row.Cell(s));
      if (benchMark) RewriteReading(run.StartElevCell);

      const bool rowBacksightDone =
          p < run.EntryPage || r < run.EntryRow || (r == run.EntryRow && run.WireState > 3);
      if (bsComplete && rowBacksightDone) {
        const long double bs1 = row[slBS1], bs2 = row[slBS2], bs3 = row[slBS3];
        row.SetNumber(*this, slBSMean, MeanOf(bs1, bs2, bs3));
        row.Set(slBSDistMark, SightMarkOf(bs1 - bs3));
        // Reads the mean back as it was written, so the center check and the heights use the
        // rounded figure.
        row.Set(slBSCenterMark, CenterMarkOf(bs2, row[slBSMean]));
        if (benchMark) row.SetNumber(*this, slHI, ValueOf(TextOf(run.StartElevCell)) + row[slBSMean]);
      }
      if (!benchMark) {
        const RowRef prevAt = PreviousRow(p, r);
        std::optional<RowValues> other;
        // PreviousRow may lie on an earlier page. When it is the row just walked, that row's cache
        // is reused; otherwise other builds a fresh one.
        RowValues& prev = last && last->At() == prevAt ? *last : other.emplace(run, prevAt);
        const long double fs1 = row[slFS1], fs2 = row[slFS2], fs3 = row[slFS3];
        row.SetNumber(*this, slFSMean, MeanOf(fs1, fs2, fs3));
        const long double prevHI = prev[slHI];
        // Elevation is the previous set-up's HI minus this foresight mean; a new HI follows only
        // when this row's backsight is whole.
        row.SetNumber(*this, slElev, prevHI - row[slFSMean]);
        if (bsComplete) row.SetNumber(*this, slHI, row[slElev] + row[slBSMean]);

        const long double fsInterval = fs1 - fs3;
        const long double bsInterval = prev[slBS1] - prev[slBS3];
        run.SetFloat(p, r, slTp2TpDist, SetupLengthOf(fsInterval, bsInterval));
        // TotalDistance, zeroed above, is rebuilt as the sum of every row's set-up length,
        // narrowed to float at each step.
        run.TotalDistance =
            static_cast<float>(static_cast<long double>(run.TotalDistance) + run.FloatAt(p, r, slTp2TpDist));
        row.Set(slFSDistMark, SightMarkOf(fsInterval));
        row.Set(slFSCenterMark, CenterMarkOf(fs2, row[slFSMean]));
        // As entry marks it: once the set-up's backsight is whole.
        if (!(bsComplete && rowBacksightDone))
          row.Set(slBalanceMark, "");
        else if (fsInterval != 0)
          row.Set(slBalanceMark, BalanceMarkOf(bsInterval, fsInterval));
      }
      last.emplace(row);
    }
  }
}

// Parses every value from the cell texts with no cache, and leaves TotalDistance untouched.
void FieldBook::RecalculateSingleWire(int& p, int& r) {
  TLevelRun& run = CurRun();
  bool bsComplete = true;
  for (p = 1; p <= run.EntryPage; ++p) {
    const int lastRow = LastRowToRecalculate(p);
    for (r = 1; r <= lastRow; ++r) {
      const bool benchMark = p == 1 && r == 1;
      // WireState 2 on the entry row means its foresight is in but its backsight is not, so the
      // backsight and HI are skipped.
      if (p == run.EntryPage && r == run.EntryRow && run.WireState == 2) bsComplete = false;
      TCustLabel* bs = run.CellAt(p, r, slBS1);
      TCustLabel* fs = run.CellAt(p, r, slFS1);
      TCustLabel* hi = run.CellAt(p, r, slHI);

      if (bsComplete) RewriteReading(bs);
      if (benchMark) {
        RewriteReading(run.StartElevCell);
        if (bsComplete) SetText(hi, Format(ValueOf(TextOf(run.StartElevCell)) + ValueOf(TextOf(bs))));
        continue;
      }
      RewriteReading(fs);
      const RowRef prev = PreviousRow(p, r);
      SetTextAt(p, r, slElev, Format(ValueAt(prev.page, prev.row, slHI) - ValueOf(TextOf(fs))));
      // The elevation is read back from its cell, so the HI builds on the formatted figure.
      if (bsComplete) SetText(hi, Format(ValueAt(p, r, slElev) + ValueOf(TextOf(bs))));
    }
  }
}

}  // namespace kemvot
