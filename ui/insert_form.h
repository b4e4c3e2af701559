#pragma once
// frmInsertRows: the insertion dialog as widgets over InsertDialog. Each
// reading typed and entered goes in after the selected one, and the
// selection moves on to it, so a series keeps its order.

#include <QDialog>

#include "commands/insert_dialog.h"

class QLineEdit;

namespace kemvot {

class TfrmInsertRows : public QDialog {
  Q_OBJECT

 public:
  TfrmInsertRows(InsertDialog& model, QWidget* parent = nullptr);

  // Shows the dialog modally, centred on the screen, until "&Finished".
  void Run();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Enter in edData; false when the text was no number (its message shown).
  bool edDataKeyPress();
  void OKBtnClick();

  InsertDialog& model_;
  QLineEdit* edData_;
};

}  // namespace kemvot
