/*
 * Lets the user pick the printer and paper size that LevelRunPrinting uses for reports. The
 * widgets are built once in the constructor; each Run refills both lists from the installed
 * printers and the printing's current choice, shows the dialog modally and, when it is accepted,
 * hands the choice back and writes a status line into `said`.
 */
#include "ui/printer_setup_form.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>

#include "print/report_printing.h"

namespace kemvot {

namespace {
// The papers always offered; a current paper outside this list is added to them.
constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::Letter, QPageSize::A4, QPageSize::Legal};
}  // namespace

TfrmPrinterSetup::TfrmPrinterSetup(LevelRunPrinting& printing, QWidget* parent)
    : QDialog(parent), printing_(printing), cbPrinter_(new QComboBox(this)), cbPaper_(new QComboBox(this)) {
  setObjectName(QStringLiteral("frmPrinterSetup"));
  setWindowTitle(QStringLiteral("Printer Setup"));
  cbPrinter_->setObjectName(QStringLiteral("cbPrinter"));
  cbPaper_->setObjectName(QStringLiteral("cbPaper"));
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* use =
      buttons->addButton(QStringLiteral("&Use This Printer and Paper"), QDialogButtonBox::AcceptRole);
  use->setObjectName(QStringLiteral("btnUse"));
  use->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("&Printer:"), cbPrinter_);
  form->addRow(QStringLiteral("P&aper:"), cbPaper_);
  form->addRow(buttons);
}

bool TfrmPrinterSetup::Run(QString& said) {
  cbPrinter_->clear();
  const QStringList printers = QPrinterInfo::availablePrinterNames();
  cbPrinter_->addItems(printers);
  // With no printer the list is disabled and holds one explanatory entry, which is never passed
  // on: the chosen printer is then empty.
  cbPrinter_->setEnabled(!printers.isEmpty());
  if (printers.isEmpty()) cbPrinter_->addItem(QStringLiteral("(no printer installed: print to a PDF file)"));
  // Only an existing item is selected, so a stored printer no longer installed leaves the first
  // entry chosen.
  cbPrinter_->setCurrentText(printing_.PrinterName());
  cbPaper_->clear();
  for (QPageSize::PageSizeId id : kPapers) cbPaper_->addItem(QPageSize::name(id), static_cast<int>(id));
  // Each paper's data is its page size id; e.g. a current Legal selects index 2, and a size
  // missing from the list is appended and selected.
  const int current = cbPaper_->findData(static_cast<int>(printing_.Paper().id()));
  if (current < 0) cbPaper_->addItem(printing_.Paper().name(), static_cast<int>(printing_.Paper().id()));
  cbPaper_->setCurrentIndex(current < 0 ? cbPaper_->count() - 1 : current);
  if (exec() != QDialog::Accepted) return false;
  const QPageSize paper(static_cast<QPageSize::PageSizeId>(cbPaper_->currentData().toInt()));
  // An empty name stands for no installed printer and gives the status line without a printer.
  const QString printer = printers.isEmpty() ? QString() : cbPrinter_->currentText();
  printing_.UsePrinter(printer, paper);
  said = printer.isEmpty()
             ? QStringLiteral("Status: Reports will be on %1 paper").arg(paper.name())
             : QStringLiteral("Status: Reports will go to %1 on %2 paper").arg(printer, paper.name());
  return true;
}

}  // namespace kemvot
