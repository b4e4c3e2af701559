#pragma once
// Touching the book with the mouse: which cells a click selects or a double
// click edits, and what an edit made in place does to the run. The window
// lays the editor over the cell; the rules live here.

#include <string>

namespace kemvot {

class FieldBook;
class TCustLabel;

enum class CellEditorKind {
  kNone,  // station names, computed values, marks, closure lines, headings
  kWire,  // a reading: checked against the wires of its sight
  kNote,  // any text
};

CellEditorKind EditorFor(const TCustLabel& cell);

// A reading of the current run (the only cells the page shows); 0 for any other cell.
int SequenceOf(const FieldBook& book, const TCustLabel& cell);

// A single click on a reading: it becomes the selection and sets the cursor.
// False for a cell that is not a reading of the current run.
bool SelectReading(FieldBook& book, const TCustLabel& cell);
// No reading is selected any more.
void EndSelection(FieldBook& book);
// The reading shown as selected, if any.
const TCustLabel* SelectedCell(const FieldBook& book);

// The arrow keys: the selection moves to the next reading that way on the
// page (left and right within its row, up and down to the nearest reading of
// the rows above and below), and the page turns when that row is on the page
// before or after. False, and nothing moves, without a selection or a reading
// that way.
enum class SelectionStep { kLeft, kRight, kUp, kDown };
bool StepSelection(FieldBook& book, SelectionStep step);

// Opening the editor counts as a change. A wire edit is checked against the
// wires before and after it in the same sight only.
void OpenWireEdit(FieldBook& book, const TCustLabel& cell);
void OpenNoteEdit(FieldBook& book);

// Enter on a wire edit: the text must be a number (else the conversion's
// error is thrown) in order with its neighbours (else the book's message
// is shown and false returned); the reading then takes the formatted number.
bool AcceptWireEdit(FieldBook& book, TCustLabel& cell, const std::string& text);
// Enter on a note: the text is kept as typed, a control character but a tab
// shown as a blank.
void AcceptNoteEdit(TCustLabel& cell, const std::string& text);
// Every end of an edit, accepted or abandoned, recomputes the run.
void CloseEdit(FieldBook& book);

}  // namespace kemvot
