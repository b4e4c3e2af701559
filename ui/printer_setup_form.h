#pragma once
// Printer Setup: chooses the printer and the paper every report uses, and
// prints nothing; its button says so.

#include <QDialog>

class QComboBox;

namespace kemvot {

class LevelRunPrinting;

class TfrmPrinterSetup : public QDialog {
  Q_OBJECT

 public:
  TfrmPrinterSetup(LevelRunPrinting& printing, QWidget* parent = nullptr);

  // Shows the printer and paper in use; true when another was chosen. The
  // status line text of the choice is left in `said`.
  bool Run(QString& said);

 private:
  LevelRunPrinting& printing_;
  QComboBox* cbPrinter_;
  QComboBox* cbPaper_;
};

}  // namespace kemvot
