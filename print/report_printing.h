#pragma once
// The report commands of the main window on Qt's printer, print preview and
// PDF writer: "&Print Level Run" (sbPrint), "&Printer Setup...",
// "Print Pre&view..." and "E&xport PDF...". Progress and failures go to the
// book's window (status line, error box).

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "print/print_command.h"
#include "print/report_text.h"

namespace kemvot {

// Now, in the system's short date and long time format.
std::string SystemDateTimeText();

// Both reports, detail then summary, as one document on `device` (a
// preview, a PDF); false when it could not be begun or finished.
bool PaintLevelRun(const FieldBook& book, const ReportHeading& heading, QPagedPaintDevice& device);

// The paper of the user's country when no printer tells: letter where
// inches are the measure, A4 elsewhere.
QPageSize LocaleDefaultPageSize();
// The one page every report is laid out on, printed, previewed or exported:
// the paper, upright, with a printer's usual unprintable edge as margins.
QPageLayout ReportPageLayout(const QPageSize& paper);

// Both reports into one PDF file on `paper`. False, with the reason in
// `error`, when the file cannot be written.
bool ExportLevelRunPdf(const FieldBook& book, const ReportHeading& heading, const QString& path,
                       const QPageSize& paper, QString* error = nullptr);

// The print command's printer: the print dialog on `printer`, then each job
// as its own document.
class DialogReportPrinter : public ReportPrinter {
 public:
  DialogReportPrinter(FieldBook& book, QPrinter& printer, ReportHeading heading, QWidget* parent)
      : book_(book), printer_(printer), heading_(std::move(heading)), parent_(parent) {}
  bool ChoosePrinter() override;
  bool PrintJob(ReportMode mode) override;

 private:
  FieldBook& book_;
  QPrinter& printer_;
  ReportHeading heading_;
  QWidget* parent_;
  bool summaryPrinted_ = false;
};

// The window's report commands, with the printer they share: the one chosen
// in Printer Setup or the print dialog is used by the next print.
class LevelRunPrinting {
 public:
  // The system's default printer with its paper, else the locale's paper.
  explicit LevelRunPrinting(QWidget* parent = nullptr);
  QPrinter& Printer() { return printer_; }

  // What Printer Setup chose: the printer (empty: none is installed) and the
  // paper that printing, the preview and Export PDF all use.
  void UsePrinter(const QString& printerName, const QPageSize& paper);
  QString PrinterName() const { return printer_.printerName(); }
  QPageSize Paper() const { return printer_.pageLayout().pageSize(); }
  // "&Print Level Run" and sbPrint; `fileName` is the run's data file
  // (DataFileNames::FileName). True when both reports were printed.
  bool PrintLevelRun1Click(FieldBook& book, const std::string& fileName);
  // "Print Pre&view...": both reports in a preview dialog.
  void PrintPreview1Click(const FieldBook& book, const std::string& fileName);
  // "E&xport PDF...": asks for a file through `chooseFile`, proposing the data
  // file's name with ".pdf", and writes both reports into it. True when written.
  using FileChooser = std::function<std::optional<QString>(const QString& proposed)>;
  bool ExportPdf1Click(FieldBook& book, const std::string& fileName, const FileChooser& chooseFile);

 private:
  QWidget* parent_;
  QPrinter printer_;
};

}  // namespace kemvot
