#include "ui/form_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "commands/cell_editing.h"
#include "ui/cell_editor.h"
#include "ui/main_window.h"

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
  commandRan_ = false;
  FormKeyDown(static_cast<QKeyEvent*>(event)->key());
  return commandRan_;
}

}  // namespace kemvot
