// Exactly one page of the current run is visible; turning a page hides one
// set of cells and shows another.
#include "core/field_book.h"

namespace kemvot {

namespace {
// The start elevation cell shows only with page 1. For each row, the wire cells up to wireCount,
// the station, the notes and every slot from slHI through slClosure are set, and rows whose cells
// are missing are skipped.
void SetPageVisible(TLevelRun& run, int page, int rowsPerPage, int wireCount, bool visible) {
  if (run.StartElevCell) run.StartElevCell->visible = visible && page == 1;
  auto set = [&](int r, int slot) {
    if (TCustLabel* c = run.CellAt(page, r, slot)) c->visible = visible;
  };
  for (int r = 1; r <= rowsPerPage; ++r) {
    for (int w = 0; w < wireCount; ++w) {
      set(r, slBS1 + w);
      set(r, slFS1 + w);
    }
    set(r, slStation);
    set(r, slNotes);
    for (int slot = slHI; slot <= slClosure; ++slot) set(r, slot);
  }
}
}  // namespace

void FieldBook::ShowPage(int page) {
  SetPageVisible(CurRun(), page, RowsPerPage(), WireCount(), true);
  UpdateCaptions();
}

void FieldBook::HidePage(int page) { SetPageVisible(CurRun(), page, RowsPerPage(), WireCount(), false); }

std::string FieldBook::PageCaption() const {
  return "Page " + std::to_string(store_.CurrentPageNo()) + " of " + std::to_string(store_.PageCount());
}

std::string FieldBook::RunCaption() const {
  return "Level Run " + std::to_string(store_.RunIndex()) + " of " + std::to_string(store_.RunCount());
}

void FieldBook::UpdateCaptions() {
  // During a replay the captions stay as they are.
  if (Replaying) return;  // a replay sets them once, at its end
  window_.SetPageCaption(PageCaption());
  window_.SetRunCaption(RunCaption());
}

bool FieldBook::RefusePageOverflow() {
  const TLevelRun& run = CurRun();
  // A refusal happens only when the entry line has run past 24 while the run is already on page
  // kMaxPages. Otherwise a page break is allowed.
  if (run.EntryLine <= 24 || run.EntryPage < kMaxPages) return false;
  window_.ShowError("Data entry error - the level run is full (" + std::to_string(kMaxPages) +
                    " pages); start another level run to go on");
  return true;
}

bool FieldBook::PlaceInFrame(FunctionRef<void(const char*& step)> place, const char* failure,
                             const std::string& text) {
  TLevelRun& run = CurRun();
  if (RefusePageOverflow()) return false;
  // This count is what the catch block rolls back to.
  const int readingsBefore = run.WireCellCount();
  // place moves `step` along as it works, so the error message names the stage reached.
  const char* step = "Start of ProcessThreadValue";
  try {
    // Clears any closure text on the entry row before the reading goes in.
    SetTextAt(run.EntryPage, run.EntryRow, slClosure, "");
    // The page is broken before placing, so the reading lands on row 1 of the new page.
    if (run.EntryLine > 24) BreakPage();
    // If the surveyor turned to another page, the entry page is brought back before placing.
    if (run.ShownPage != run.EntryPage) BringEntryPageIntoView();
    place(step);
  } catch (const std::exception& e) {
    // Drop the half-reduced reading so the run keeps one cell per reading and
    // the same reading can be typed again.
    while (run.WireCellCount() > readingsBefore) run.DestroyLastReading();
    window_.ShowError(failure + text + "  " + step + " - " + e.what());
    return false;
  }
  return true;
}

// Hides the shown page and advances both the shown and entry page counters. Line, row and wire
// state restart at 1 for the new page.
void FieldBook::BreakPage() {
  TLevelRun& run = CurRun();
  HidePage(run.ShownPage);
  ++run.ShownPage;
  ++run.EntryPage;
  run.EntryLine = 1;
  run.EntryRow = 1;
  run.WireState = 1;
  UpdateCaptions();
}

// Whatever page is shown is hidden first, so exactly one page stays visible.
void FieldBook::BringEntryPageIntoView() {
  TLevelRun& run = CurRun();
  HidePage(run.ShownPage);
  run.ShownPage = run.EntryPage;
  ShowPage(run.EntryPage);
}

}  // namespace kemvot
