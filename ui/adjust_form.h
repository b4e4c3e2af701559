#pragma once
// frmAdjust: the adjustment dialog as widgets over AdjustDialog.

#include <QDialog>

#include "commands/adjust_dialog.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace kemvot {

class TfrmAdjust : public QDialog {
  Q_OBJECT

 public:
  TfrmAdjust(AdjustDialog& model, QWidget* parent = nullptr);

  // Shows the dialog modally near the right edge of the screen, level with
  // the main window's top + 200.
  void Run(int mainWindowTop);

 private:
  void Pull();
  void Push();
  void btnAdjustClick();

  AdjustDialog& model_;
  QButtonGroup* rgAdjust_;
  QLineEdit* edEndElevation_;
  QLineEdit* edTotDistance_;
  QLabel* lblTotDistance_;
};

}  // namespace kemvot
