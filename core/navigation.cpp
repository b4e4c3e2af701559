// Turning pages through the whole book: past the last page of a run comes
// the first page of the next.
#include "core/field_book.h"

namespace kemvot {

void FieldBook::sbNextClick() {
  TLevelRun& run = CurRun();
  if (run.ShownPage < run.EntryPage) {
    HidePage(run.ShownPage);
    ++run.ShownPage;
    ShowPage(run.ShownPage);
    Recalculate();
  } else if (store_.RunIndex() < store_.RunCount()) {
    HidePage(run.ShownPage);
    store_.SelectRun(store_.RunIndex() + 1);
    CurRun().ShownPage = 1;
    ShowPage(1);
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
    HidePage(run.ShownPage);
    store_.SelectRun(store_.RunIndex() - 1);
    CurRun().ShownPage = CurRun().EntryPage;
    ShowPage(CurRun().ShownPage);
    Recalculate();
  }
  UpdateCaptions();
}

void FieldBook::GoFirstPage() {
  if (store_.CurrentPageNo() == 1) return;
  HidePage(CurRun().ShownPage);
  CurRun().ShownPage = 1;
  store_.SelectRun(1);
  CurRun().ShownPage = 1;
  ShowPage(1);
  UpdateCaptions();
}

void FieldBook::GoLastPage() {
  if (store_.CurrentPageNo() == store_.PageCount()) return;
  HidePage(CurRun().ShownPage);
  store_.SelectRun(store_.RunCount());
  CurRun().ShownPage = CurRun().EntryPage;
  ShowPage(CurRun().ShownPage);
  UpdateCaptions();
}

}  // namespace kemvot
