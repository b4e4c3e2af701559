// The main window's side of touching the book: the cell editor and the
// selection, the form's keys, the insertion dialog, the display fonts and
// the File shortcuts.
#include <QAction>
#include <QKeySequence>

#include "commands/entry_commands.h"
#include "commands/font_commands.h"
#include "ui/cell_editor.h"
#include "ui/checks_strip.h"
#include "ui/font_form.h"
#include "ui/form_keys.h"
#include "ui/insert_form.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/page_view.h"

namespace kemvot {

// Builds the cell editor over the page view and entry box. The editor and the insertion dialog
// share the window's history, so steps from either undo in one order. Each change the editor
// reports keeps a recovery copy under the current file name, recomputes the checks strip and
// renames the Undo and Redo items. pnlBg_, editWire_, checks_ and Redo1_ are all used here, so the
// page, the strip and the Edit menu are built first.
void TfrmLevel::InstallEditing() {
  GenEdit_ = new CellEditor(book_, pnlBg_, editWire_);
  GenEdit_->SetHistory(&history_);
  GenEdit_->SetOnChanged([this] {
    KeepRecoveryCopy(book_, recovery_.get(), names_.FileName);
    checks_->Refresh(book_);
    ShowUndoItems();
  });
  insertModel_.SetHistory(&history_);
  formKeys_ = new FormKeys(this, GenEdit_);
  frmInsertRows_ = new TfrmInsertRows(insertModel_, this);
  FontDlg_ = new TFontDlg(this);

  // The shortcuts desktop users expect; none of them is a key of the form's own.
  const struct {
    const char* action;
    QKeySequence keys;
  } shortcuts[] = {
      {"NewRun", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"OpenRun", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"SaveRun1", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"SaveRunAs1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"PrintRun1", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"Exit1", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"Undo1", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {"Redo1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
  };
  // Actions are looked up by object name, and a name with no matching action is skipped without
  // error. Qt::WindowShortcut makes each key work anywhere in this window but not inside its
  // separate dialogs.
  for (const auto& s : shortcuts)
    if (auto* action = findChild<QAction*>(QString::fromLatin1(s.action))) {
      action->setShortcut(s.keys);
      action->setShortcutContext(Qt::WindowShortcut);
    }
  // This replaces the single Ctrl+Shift+Z that the loop gave Redo, adding Ctrl+Y beside it.
  Redo1_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // Sets the Undo and Redo captions from the history before any edit is made.
  ShowUndoItems();
}

void TfrmLevel::RunInsertDialog() { frmInsertRows_->Run(); }

// A failure to save the choice is reported, but the font still changes for this session.
void TfrmLevel::ChooseFixedFont(FontItem item) {
  std::string error;
  if (!SaveFixedFontChoice(files_.settingsPath, item, error))
    MessageBox::Show(this, MessageBox::Kind::Error, QString::fromStdString(error));
  CheckFontItem(item);
  AdjustFontSize(FixedFontSize(item));
}

void TfrmLevel::SmallFont1Click() { ChooseFixedFont(FontItem::Small); }
void TfrmLevel::MediumFont1Click() { ChooseFixedFont(FontItem::Medium); }
void TfrmLevel::LargeFont1Click() { ChooseFixedFont(FontItem::Large); }

// Any in-place cell edit is ended before the dialog opens. The dialog starts from the stored
// custom size and name, and is also given the size now on screen.
void TfrmLevel::CustomFontClick() {
  if (GenEdit_->IsOpen()) GenEdit_->GenEditOnExit();
  const auto choice =
      FontDlg_->Run(settings_.CustomFontSize, settings_.CustomFontName, pnlBg_->DisplayFontSize());
  // The stored name changes only when the dialog is confirmed.
  if (choice) settings_.CustomFontName = choice->name;
  // Cancelled or not, the size in use becomes the custom font.
  const int size = choice ? choice->size : pnlBg_->DisplayFontSize();
  settings_.CustomFontSize = size;
  std::string error;
  if (!SaveCustomFontChoice(files_.settingsPath, size, settings_.CustomFontName, error))
    MessageBox::Show(this, MessageBox::Kind::Error, QString::fromStdString(error));
  CheckFontItem(FontItem::Custom);
  AdjustFontSize(size);
}

}  // namespace kemvot
