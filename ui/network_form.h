#pragma once
// The network dialog ("Adjust &Network..."): widgets over NetworkDialog.

#include <QDialog>

#include "commands/network_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace kemvot {

class TfrmNetwork : public QDialog {
  Q_OBJECT

 public:
  TfrmNetwork(NetworkDialog& model, QWidget* parent = nullptr);

 private:
  void ShowBooks();
  void ShowPoints();
  void ShowResult();
  void btnAddClick();
  void btnRemoveClick();
  void btnAdjustClick();
  void btnExportClick();
  void btnPrintClick();
  void PointEdited(int row, int column);

  NetworkDialog& model_;
  QListWidget* lstBooks_;
  QLabel* lblLeftOut_;
  QTableWidget* tblPoints_;
  QTableWidget* tblLines_;
  QComboBox* cbWeight_;
  QLineEdit* edSigma_;
  QLabel* lblFit_;
  QLabel* lblVerdict_;
  bool filling_ = false;  // the tables are being filled, not edited
};

// Shows the dialog modally over the runs of `book`, whose data file is `fileName`.
void RunNetworkDialog(const FieldBook& book, const std::string& fileName, QWidget* parent);

}  // namespace kemvot
