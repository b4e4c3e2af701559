#include "commands/cell_editing.h"

#include <cstdlib>
#include <optional>

#include "core/field_book.h"

namespace kemvot {

namespace {
// Where a reading is seen: its line counted down through the pages (a
// three-wire sight stands on three lines), and its place across the page.
struct Place {
  long line;
  int left;
};

std::optional<Place> PlaceOf(const TCustLabel* cell) {
  if (!cell || cell->slotIndex < 0) return std::nullopt;
  constexpr long kPageDepth = 1L << 16;  // deeper than any top on a page
  return Place{(RowOfSlot(cell->slotIndex).page - 1) * kPageDepth + cell->top, cell->left};
}

// The reading one step away: the nearest across in the same row, or in the
// nearest row that way the reading closest across.
int Neighbour(const TLevelRun& run, Place from, SelectionStep step) {
  int best = 0;
  long bestRank = 0;
  for (int sequence = 1; sequence <= run.WireCellCount(); ++sequence) {
    const auto at = PlaceOf(run.Reading(sequence));
    if (!at) continue;
    long rank = 0;
    const int across = at->left - from.left;
    const long down = at->line - from.line;
    switch (step) {
      case SelectionStep::kLeft:
      case SelectionStep::kRight:
        if (down != 0 || across == 0 || (across < 0) != (step == SelectionStep::kLeft)) continue;
        rank = std::abs(across);
        break;
      case SelectionStep::kUp:
      case SelectionStep::kDown:
        if (down == 0 || (down < 0) != (step == SelectionStep::kUp)) continue;
        rank = std::abs(down) * 100000L + std::abs(across);
        break;
    }
    if (best == 0 || rank < bestRank) {
      best = sequence;
      bestRank = rank;
    }
  }
  return best;
}
}  // namespace

CellEditorKind EditorFor(const TCustLabel& cell) {
  if (cell.Looks().editOnClick && cell.tag > 0) return CellEditorKind::kWire;
  if (cell.Looks().editNoteOnDblClick) return CellEditorKind::kNote;
  return CellEditorKind::kNone;
}

int SequenceOf(const FieldBook& book, const TCustLabel& cell) {
  if (EditorFor(cell) != CellEditorKind::kWire) return 0;
  // The tag counts from the run's number; the cell itself must answer to it,
  // so a cell of a run not shown is never mistaken for one of this run.
  const int sequence = cell.tag - book.Store().RunIndex() * 1000;
  return book.CurRun().Reading(sequence) == &cell ? sequence : 0;
}

bool SelectReading(FieldBook& book, const TCustLabel& cell) {
  const int sequence = SequenceOf(book, cell);
  if (sequence == 0) return false;
  book.GenEditOnClick(sequence);
  return true;
}

void EndSelection(FieldBook& book) { book.SelectedReading = 0; }

const TCustLabel* SelectedCell(const FieldBook& book) { return book.CurRun().Reading(book.SelectedReading); }

bool StepSelection(FieldBook& book, SelectionStep step) {
  const auto from = PlaceOf(SelectedCell(book));
  if (!from) return false;
  TLevelRun& run = book.CurRun();
  const int next = Neighbour(run, *from, step);
  if (next == 0) return false;
  const int page = RowOfSlot(run.Reading(next)->slotIndex).page;
  if (page != run.ShownPage) {
    // Turned as Page Up and Page Down turn it.
    book.ShowRunPage(book.Store().RunIndex(), page);
    book.Recalculate();
  }
  book.GenEditOnClick(next);
  return true;
}

void OpenWireEdit(FieldBook& book, const TCustLabel& cell) {
  book.EditPrevCell = nullptr;
  book.EditNextCell = nullptr;
  const int sequence = SequenceOf(book, cell);
  if (sequence > 0 && book.Params().LevelMethod == 1) {
    const TLevelRun& run = book.CurRun();
    const int k = (sequence + 2) % 6;
    // Only wires of the same sight are neighbours.
    if (k != 0 && k != 3) book.EditPrevCell = run.Reading(sequence - 1);
    if (k != 2 && k != 5) book.EditNextCell = run.Reading(sequence + 1);
  }
  book.Dirty = true;
}

void OpenNoteEdit(FieldBook& book) {
  // A note is no reading: insert and delete find nothing selected.
  EndSelection(book);
  book.EditPrevCell = nullptr;
  book.EditNextCell = nullptr;
  book.Dirty = true;
}

bool AcceptWireEdit(FieldBook& book, TCustLabel& cell, const std::string& text) {
  const long double value = ValueOf(text);
  if (!book.ValidateThread(text, OrderCheck::kBetweenNeighbours)) return false;
  book.SetReadingText(&cell, book.Format(value));
  return true;
}

void AcceptNoteEdit(TCustLabel& cell, const std::string& text) {
  cell.text = text;
  // A note is one line of the data file: a line end or another control
  // character would not read back as it is shown. Tabs are kept.
  for (char& c : cell.text)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) c = ' ';
}

void CloseEdit(FieldBook& book) {
  book.EditPrevCell = nullptr;
  book.EditNextCell = nullptr;
  book.Rework([] {});
}

}  // namespace kemvot
