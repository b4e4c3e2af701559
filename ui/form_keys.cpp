#include "ui/form_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "commands/cell_editing.h"
#include "ui/cell_editor.h"
#include "ui/main_window.h"
#include "ui/page_view.h"

namespace kemvot {

FormKeys::FormKeys(TfrmLevel* window, CellEditor* editor)
    : QObject(window), window_(window), editor_(editor) {
  qApp->installEventFilter(this);
}

void FormKeys::FocusEntry() { window_->FocusEntry(); }

bool FormKeys::FormKeyDown(int key) {
  switch (key) {
    case Qt::Key_PageDown:
      editor_->DisableEdits();
      FocusEntry();
      window_->sbNextClick();
      return true;
    case Qt::Key_PageUp:
      editor_->DisableEdits();
      FocusEntry();
      window_->sbPrevClick();
      return true;
    case Qt::Key_Home:
      editor_->DisableEdits();
      FocusEntry();
      window_->GoFirstPage();
      return true;
    case Qt::Key_End:
      editor_->DisableEdits();
      FocusEntry();
      window_->GoLastPage();
      return true;
    case Qt::Key_Escape:
      editor_->DisableEdits();
      FocusEntry();
      return true;
    // Ins and Del work on the selected reading, which they keep. Without one
    // they only edit the text where the cursor is; the menu items give the hints.
    // A key that ran its command goes no further: once its dialog closed,
    // the window may not have its focus back yet and would take it again.
    case Qt::Key_Insert:
      if (!editor_->IsOpen() && SelectedCell(window_->Book())) {
        commandRan_ = true;
        window_->InsertMode1Click();
      }
      return true;
    case Qt::Key_Delete:
      if (!editor_->IsOpen() && SelectedCell(window_->Book())) {
        commandRan_ = true;
        window_->Deletewirereading1Click();
      }
      return true;
    default:
      // F1 is the window's Help shortcut.
      return false;
  }
}

bool FormKeys::SelectionKeyDown(int key) {
  FieldBook& book = window_->Book();
  if (editor_->IsOpen() || !SelectedCell(book)) return false;
  QWidget* page = window_->Page();
  const bool onPage = QApplication::focusWidget() == page;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const SelectionStep step = key == Qt::Key_Left    ? SelectionStep::kLeft
                                 : key == Qt::Key_Right ? SelectionStep::kRight
                                 : key == Qt::Key_Up    ? SelectionStep::kUp
                                                        : SelectionStep::kDown;
      window_->StepSelectionClick(step);
      // The page has the keyboard now: Enter opens the reading walked to.
      page->setFocus(Qt::OtherFocusReason);
      return true;
    }
    case Qt::Key_F2:
      editor_->GenEditOnDblClick(book.CurRun().Reading(book.SelectedReading));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!onPage) return false;
      editor_->GenEditOnDblClick(book.CurRun().Reading(book.SelectedReading));
      return true;
    default:
      return false;
  }
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // Once per key: at the control that has the focus (or the window itself),
  // not again as the key travels up to the control's parents; and never
  // while a dialog or menu of the window has the keyboard.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window_;
  if (widget != target || widget->window() != window_ || QApplication::activeModalWidget() ||
      QApplication::activePopupWidget())
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Undo and redo are the book's, not the line edits' own: taken here, the
  // key never reaches the entry field or the cell editor.
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  if (key->key() == Qt::Key_Z && mods == Qt::ControlModifier) {
    window_->UndoClick();
    return true;
  }
  if ((key->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
      (key->key() == Qt::Key_Y && mods == Qt::ControlModifier)) {
    window_->RedoClick();
    return true;
  }
  if (SelectionKeyDown(key->key())) return true;
  commandRan_ = false;
  FormKeyDown(key->key());
  // A key whose command ran (and may have shown a dialog) goes no further.
  if (commandRan_) return true;
  // Typing on the page goes on in the entry box, as it does with nothing selected.
  if (widget == window_->Page() && !key->text().isEmpty()) {
    FocusEntry();
    if (QWidget* entry = QApplication::focusWidget(); entry && entry != widget) {
      QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
      QApplication::sendEvent(entry, &again);
      return true;
    }
  }
  return false;
}

}  // namespace kemvot
