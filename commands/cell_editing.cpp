#include "commands/cell_editing.h"

#include "core/field_book.h"

namespace kemvot {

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

void AcceptNoteEdit(TCustLabel& cell, const std::string& text) { cell.text = text; }

void CloseEdit(FieldBook& book) {
  book.EditPrevCell = nullptr;
  book.EditNextCell = nullptr;
  book.Rework([] {});
}

}  // namespace kemvot
