// Repairs in the middle of a run. A reading's meaning comes from its place in
// the entry sequence, so inserting or deleting moves the texts of the later
// readings by one place; the last reading is appended or rolled back by the
// entry rules, and the run is then recomputed.
#include "core/field_book.h"

namespace kemvot {

namespace {
// A reading's place moves: its text and the number it was made with go together.
void MoveReading(const TCustLabel& from, TCustLabel& to) {
  to.text = from.text;
  to.value = from.value;
}
}  // namespace

void FieldBook::GenEditOnClick(int sequence) {
  SelectedReading = sequence;
  CursorWire = WireOfReading(sequence);
  CursorRow = StationOfReading(sequence) - (CurRun().ShownPage - 1) * RowsPerPage();
}

void FieldBook::InsertMode1Click() {
  if (!CurRun().Reading(SelectedReading)) {
    window_.ShowError("Hint: highlight a wire reading - data is inserted AFTER the selected wire.");
    return;
  }
  // Each reading inserted reworks the run.
  if (SelectedReading < CurRun().WireCellCount()) window_.RunInsertDialog();
}

bool FieldBook::InsertReading(const std::string& text) {
  if (text.empty() || text == "0") return false;
  // Readings go in out of their order: the descending-wire check is off.
  if (!ValidateThread(text, OrderCheck::kNone)) return false;
  TLevelRun& run = CurRun();
  const int after = SelectedReading;
  const int shownPage = run.ShownPage;
  const std::string reading = Format(ValueOf(text));
  bool placed = false;
  Rework([&] {
    placed = PlaceReading(reading);
    if (!placed) return;  // refused (a full run) or failed: nothing to move
    HidePage(run.ShownPage);
    run.ShownPage = shownPage;
    ShowPage(shownPage);
    InsertRows(after);
  });
  if (!placed) return false;
  Dirty = true;
  // The page behind the dialog shows each reading as it goes in.
  window_.ProcessPendingMessages();
  return true;
}

void FieldBook::InsertRows(int after) {
  TLevelRun& run = CurRun();
  const int last = run.WireCellCount();
  if (after >= last || after < 1) return;
  const std::string inserted = run.Reading(last)->text;
  const double insertedValue = run.Reading(last)->value;
  for (int i = last; i > after + 1; --i) MoveReading(*run.Reading(i - 1), *run.Reading(i));
  TCustLabel* placed = run.Reading(after + 1);
  placed->text = inserted;
  placed->value = insertedValue;
  if (!placed->visible) sbNextClick();
  GenEditOnClick(after + 1);
}

void FieldBook::Deletewirereading1Click() {
  if (!CurRun().Reading(SelectedReading)) {
    window_.ShowError("Hint: highlight the wire reading to delete.");
    return;
  }
  Rework([&] { DeleteRow(SelectedReading); });
}

void FieldBook::DeleteRow(int sequence) {
  TLevelRun& run = CurRun();
  const int last = run.WireCellCount();
  if (last <= 1 || sequence < 1 || sequence > last) return;
  for (int i = sequence; i < last; ++i) MoveReading(*run.Reading(i + 1), *run.Reading(i));
  if (sequence == last) GenEditOnClick(last - 1);
  RollBackLastReading();
  window_.SetPrompt(Prompt(run.WireState, PromptStyle::kDeleted));
}

void FieldBook::RollBackPage() {
  // The last reading opened a page: the entry point goes back to the end of
  // the page before, just past its last row, so the next reading breaks again.
  TLevelRun& run = CurRun();
  run.EntryLine = 25;
  run.EntryRow = RowsPerPage() + 1;
  --run.EntryPage;
  if (run.ShownPage > run.EntryPage) {
    --run.ShownPage;
    ShowPage(run.ShownPage);
  }
  window_.SetPageCaption(PageCaption());
}

void FieldBook::RollBackLastReading() {
  TLevelRun& run = CurRun();
  const bool threeWire = params_.LevelMethod == 1;
  const int found = run.WireState;
  if (found == 1) {  // the last reading completed a backsight
    --run.StationCount;
    --run.EntryRow;
    run.EntryLine -= 2;
  } else if (found == 2 && run.EntryRow == 1) {
    RollBackPage();
  } else if (threeWire && found == 4) {
    run.EntryLine += 2;
  } else if (threeWire) {
    run.EntryLine -= 1;
  }
  run.DestroyLastReading();
  if (threeWire)
    run.WireState = found == 1 ? 6 : found - 1;
  else
    run.WireState = found == 1 ? 2 : 1;
  const bool endsOnForesight = EndsOnCompleteForesight();
  window_.EnableCommand(Command::AdjustMenuItem, endsOnForesight);
  window_.EnableCommand(Command::sbAdjust, endsOnForesight);
}

}  // namespace kemvot
