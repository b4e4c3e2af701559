#pragma once
// GenEdit: the one editor of the main window, laid over a reading or a note
// on the page to correct it in place, and the selection of readings with the
// mouse. What an edit does to the book lives in commands/cell_editing.

#include <QLineEdit>
#include <functional>

#include "commands/cell_editing.h"

namespace kemvot {

class FieldBook;
class History;
class PageView;
class TCustLabel;

class CellEditor : public QLineEdit {
  Q_OBJECT

 public:
  // `entry` is editWire: an edit gives the focus back to it, and a click on
  // it ends the selection.
  CellEditor(FieldBook& book, PageView* page, QLineEdit* entry);

  bool IsOpen() const { return target_ != nullptr; }
  const TCustLabel* Target() const { return target_; }

  // A single click on a cell: a reading becomes the selection.
  void GenEditOnClick(TCustLabel* cell);
  // A double click: the editor opens over a reading or a note.
  void GenEditOnDblClick(TCustLabel* cell);
  // Ends the selection; an open editor is hidden without its exit handling.
  void DisableEdits();
  // The editor's exit: hidden, the run recomputed, the focus back in the entry box.
  void GenEditOnExit();
  // Keeps the editor on its cell with the cell's font after a font change.
  void FollowCell();
  // Runs after every edit that changed a text in the book.
  void SetOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }
  // Each edit accepted becomes one step of `history`.
  void SetHistory(History* history) { history_ = history; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Accept();
  void HideEditor();
  void EntryClicked();

  FieldBook& book_;
  PageView* page_;
  QLineEdit* entry_;
  std::function<void()> onChanged_;
  History* history_ = nullptr;
  TCustLabel* target_ = nullptr;
  CellEditorKind kind_ = CellEditorKind::kNone;
  // A message box shown from Enter lets events in: Enter is not taken twice,
  // and the focus it takes does not end the edit.
  bool inWireKey_ = false;
  bool inNoteKey_ = false;
};

}  // namespace kemvot
