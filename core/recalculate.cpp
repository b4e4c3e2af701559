// Brings every derived cell of the current run back in line with its
// readings, walking the rows in order from the bench mark to the entry point.
#include "core/field_book.h"

namespace kemvot {

int FieldBook::LastRowToRecalculate(int page) const {
  const TLevelRun& run = CurRun();
  if (page < run.EntryPage) return RowsPerPage();
  const bool foresightExpected = params_.LevelMethod == 1 ? run.WireState <= 3 : run.WireState == 1;
  return foresightExpected ? run.EntryRow - 1 : run.EntryRow;
}

void FieldBook::Recalculate() {
  if (!CurRun().StartElevCell) return;
  int p = 0, r = 0;
  try {
    (this->*method_->recalculate)(p, r);
  } catch (const std::exception& e) {
    window_.ShowError(std::string("Recalcuate - ") + e.what() + " ThreadCnt " +
                      std::to_string(CurRun().WireState) + " Page " + std::to_string(p) + " TP " +
                      std::to_string(r));
  }
}

void FieldBook::RecalculateThreeWire(int& p, int& r) {
  TLevelRun& run = CurRun();
  run.TotalDistance = 0;
  bool bsComplete = true;
  for (p = 1; p <= run.EntryPage; ++p) {
    const int lastRow = LastRowToRecalculate(p);
    for (r = 1; r <= lastRow; ++r) {
      const bool benchMark = p == 1 && r == 1;
      const bool entryRow = p == run.EntryPage && r == run.EntryRow;
      if (entryRow && run.WireState >= 4) bsComplete = false;
      auto cell = [&](int slot) { return run.CellAt(p, r, slot); };

      if (bsComplete)
        for (int s = slBS1; s <= slBS3; ++s) RewriteReading(cell(s));
      if (!benchMark)
        for (int s = slFS1; s <= slFS3; ++s) RewriteReading(cell(s));
      if (benchMark) RewriteReading(run.StartElevCell);

      const bool rowBacksightDone =
          p < run.EntryPage || r < run.EntryRow || (r == run.EntryRow && run.WireState > 3);
      if (bsComplete && rowBacksightDone) {
        SetText(cell(slBSMean), Format(GetMean(cell(slBS1), cell(slBS2), cell(slBS3))));
        SetText(cell(slBSDistMark), SightMark(cell(slBS1), cell(slBS3)));
        SetText(cell(slBSCenterMark), CenterMark(cell(slBS2), cell(slBSMean)));
        if (benchMark)
          SetText(cell(slHI), Format(ValueOf(TextOf(run.StartElevCell)) + ValueAt(p, r, slBSMean)));
      }
      if (benchMark) continue;

      const RowRef prev = PreviousRow(p, r);
      SetText(cell(slFSMean), Format(GetMean(cell(slFS1), cell(slFS2), cell(slFS3))));
      SetText(cell(slElev), Format(ValueAt(prev.page, prev.row, slHI) - ValueAt(p, r, slFSMean)));
      if (bsComplete) SetText(cell(slHI), Format(ValueAt(p, r, slElev) + ValueAt(p, r, slBSMean)));

      run.SetFloat(p, r, slTp2TpDist, SetupLength(prev, {p, r}));
      run.TotalDistance =
          static_cast<float>(static_cast<long double>(run.TotalDistance) + run.FloatAt(p, r, slTp2TpDist));
      SetText(cell(slFSDistMark), SightMark(cell(slFS1), cell(slFS3)));
      SetText(cell(slFSCenterMark), CenterMark(cell(slFS2), cell(slFSMean)));
      if (auto mark = BalanceMark(prev, {p, r})) SetText(cell(slBalanceMark), *mark);
    }
  }
}

void FieldBook::RecalculateSingleWire(int& p, int& r) {
  TLevelRun& run = CurRun();
  bool bsComplete = true;
  for (p = 1; p <= run.EntryPage; ++p) {
    const int lastRow = LastRowToRecalculate(p);
    for (r = 1; r <= lastRow; ++r) {
      const bool benchMark = p == 1 && r == 1;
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
      if (bsComplete) SetText(hi, Format(ValueAt(p, r, slElev) + ValueOf(TextOf(bs))));
    }
  }
}

}  // namespace kemvot
