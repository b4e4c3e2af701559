#include "ui/cell_editor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <exception>

#include "commands/history.h"
#include "core/field_book.h"
#include "ui/message_box.h"
#include "ui/page_view.h"

namespace kemvot {

CellEditor::CellEditor(FieldBook& book, PageView* page, QLineEdit* entry)
    : QLineEdit(page), book_(book), page_(page), entry_(entry) {
  setObjectName(QStringLiteral("GenEdit"));
  setFrame(false);
  // The line edit keeps its text 2 pixels in from its edge; the cell does not.
  setTextMargins(-2, 0, 0, 0);
  setContentsMargins(0, 0, 0, 0);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Text, Qt::black);
  setPalette(palette);
  // A context menu would take the focus and end the edit under it.
  setContextMenuPolicy(Qt::NoContextMenu);
  hide();
  // The page takes no focus, so typing goes on in the entry box after a
  // reading is selected; a click anywhere else on it ends an edit instead.
  page_->installEventFilter(this);
  connect(page_, &PageView::cellClicked, this, &CellEditor::GenEditOnClick);
  connect(page_, &PageView::cellDoubleClicked, this, &CellEditor::GenEditOnDblClick);
  entry_->installEventFilter(this);
}

void CellEditor::GenEditOnClick(TCustLabel* cell) {
  if (!cell || EditorFor(*cell) != CellEditorKind::kWire) return;
  HideEditor();
  SelectReading(book_, *cell);
  page_->update();
}

void CellEditor::GenEditOnDblClick(TCustLabel* cell) {
  if (!cell) return;
  const CellEditorKind kind = EditorFor(*cell);
  if (kind == CellEditorKind::kNone) return;
  if (kind == CellEditorKind::kWire && SequenceOf(book_, *cell) == 0) return;
  HideEditor();
  target_ = cell;
  kind_ = kind;
  if (kind == CellEditorKind::kWire) {
    SelectReading(book_, *cell);
    OpenWireEdit(book_, *cell);
  } else {
    OpenNoteEdit(book_);
  }
  setText(QString::fromStdString(cell->text));
  FollowCell();
  show();
  raise();
  setFocus(Qt::MouseFocusReason);
  // Typing replaces the old text, as in the entry box.
  selectAll();
  page_->update();
}

void CellEditor::FollowCell() {
  if (!target_) return;
  setFont(page_->ShownFont(*target_));
  setGeometry(page_->CellRect(*target_));
}

void CellEditor::HideEditor() {
  // Closed before hidden: the focus leaving a hidden editor ends nothing.
  target_ = nullptr;
  kind_ = CellEditorKind::kNone;
  if (!isHidden()) hide();
}

void CellEditor::DisableEdits() {
  EndSelection(book_);
  HideEditor();
  page_->update();
}

void CellEditor::GenEditOnExit() {
  HideEditor();
  try {
    CloseEdit(book_);
  } catch (const std::exception& e) {
    MessageBox::Show(window(), MessageBox::Kind::Error, QString::fromLocal8Bit(e.what()));
  }
  if (entry_->isEnabled() && entry_->isVisible()) entry_->setFocus(Qt::OtherFocusReason);
  page_->update();
}

void CellEditor::Accept() {
  if (!target_) return;
  bool& guard = kind_ == CellEditorKind::kWire ? inWireKey_ : inNoteKey_;
  if (guard) return;
  guard = true;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{guard};
  bool accepted = false;
  if (history_)
    history_->Begin(kind_ == CellEditorKind::kWire ? StepKind::kEditReading : StepKind::kEditNote);
  try {
    if (kind_ == CellEditorKind::kWire) {
      accepted = AcceptWireEdit(book_, *target_, text().toStdString());
    } else {
      AcceptNoteEdit(*target_, text().toStdString());
      accepted = true;
    }
  } catch (const std::exception& e) {
    MessageBox::Show(window(), MessageBox::Kind::Error, QString::fromLocal8Bit(e.what()));
  }
  if (accepted) GenEditOnExit();
  if (history_) history_->End();
  if (accepted) {
    if (onChanged_) onChanged_();
  } else if (target_) {
    setFocus(Qt::OtherFocusReason);
    selectAll();
  }
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    Accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A message box of Enter's own check keeps the edit open.
  if (inWireKey_ || inNoteKey_) return;
  if (target_) GenEditOnExit();
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool press =
      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (watched == entry_ && event->type() == QEvent::MouseButtonPress) EntryClicked();
  if (watched == page_ && press && target_) GenEditOnExit();
  return QLineEdit::eventFilter(watched, event);
}

void CellEditor::EntryClicked() {
  // The reading keeps its own grey; an open editor closes as when it loses the focus.
  EndSelection(book_);
  if (target_) GenEditOnExit();
  page_->update();
}

}  // namespace kemvot
