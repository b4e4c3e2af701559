// Turning pages through the whole book: past the last page of a run comes
// the first page of the next.
#include "core/field_book.h"

namespace kemvot {

void FieldBook::ShowRunPage(int runIndex, int page) {
  // A selected reading belongs to its run: another run has nothing selected.
  if (runIndex != store_.RunIndex()) SelectedReading = 0;
  HidePage(CurRun().ShownPage);
  store_.SelectRun(runIndex);
  CurRun().ShownPage = page;
  ShowPage(page);
}

void FieldBook::sbNextClick() {
  TLevelRun& run = CurRun();
  if (run.ShownPage < run.EntryPage) {
    HidePage(run.ShownPage);
    ++run.ShownPage;
    ShowPage(run.ShownPage);
    Recalculate();
  } else if (store_.RunIndex() < store_.RunCount()) {
    ShowRunPage(store_.RunIndex() + 1, 1);
    Recalculate();
  }
  UpdateCaptions();
}

void FieldBook::sbPrevClick() {
  TLevelRun& run = CurRun();
  if (run.ShownPage > 1) {
    HidePage(run.ShownPage);
    --run.ShownPage;
    ShowPage(run.ShownPage);
    Recalculate();
  } else if (store_.RunIndex() > 1) {
    ShowRunPage(store_.RunIndex() - 1, store_.LevelRuns(store_.RunIndex() - 1).EntryPage);
    Recalculate();
  }
  UpdateCaptions();
}

void FieldBook::GoFirstPage() {
  if (store_.CurrentPageNo() == 1) return;
  HidePage(CurRun().ShownPage);
  CurRun().ShownPage = 1;  // the run left keeps its first page as its place
  ShowRunPage(1, 1);
  UpdateCaptions();
}

void FieldBook::GoLastPage() {
  if (store_.CurrentPageNo() == store_.PageCount()) return;
  ShowRunPage(store_.RunCount(), store_.LevelRuns(store_.RunCount()).EntryPage);
  UpdateCaptions();
}

}  // namespace kemvot
