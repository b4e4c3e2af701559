#pragma once
// frmParams: the leveling parameters dialog as widgets over ParamsDialog,
// which decides every field, label, enabled state, message and focus.

#include <QDialog>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "commands/params_dialog.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QGroupBox;
class QPushButton;

namespace kemvot {

class TfrmParams : public QDialog {
  Q_OBJECT

 public:
  TfrmParams(ParamsDialog& model, QWidget* parent = nullptr);

  // Shows the dialog modally; true when closed with OK.
  bool Run();

 public slots:
  void reject() override;

 private:
  void Pull();  // the model's state onto the widgets
  void Push();  // the typed texts into the model
  // Each text field beside the model's text it edits: Pull and Push walk the same pairs.
  std::array<std::pair<QLineEdit*, std::string*>, 12> Fields();
  void FocusOn(ParamsControl control);
  void btnOKClick();
  void btnDefaultsClick();
  void SelectionClicked(QButtonGroup* group, int index);

  ParamsDialog& model_;
  std::map<ParamsControl, QWidget*> controls_;
  QLineEdit *edFileName_, *edProject_, *edFieldBook_, *edPages_, *edFieldDt_, *edCrew_;
  QLineEdit *edStartElev_, *edDecimals_, *edMaxDist_, *edMaxCenter_, *edBSFSTol_, *edAvgDistance_;
  QLabel *lblStartElev_, *lblDistance_, *lblCenter_, *lblBSFS_, *lblBSFSDist_;
  QButtonGroup *rgMeasure_, *rgType_, *rgOrder_, *rgLevelMethod_;
  QGroupBox* rgLevelMethodBox_;
};

}  // namespace kemvot
