#pragma once
// The report commands of the main window on Qt's printer, print preview and
// PDF writer: "&Print Level Run" (sbPrint), "&Printer Setup...",
// "Print Pre&view..." and "E&xport PDF...". Progress and failures go to the
// book's window (status line, error box).

#include <QPrinter>
#include <QString>
#include <QWidget>
#include <string>

#include "print/print_command.h"
#include "print/report_text.h"

namespace kemvot {

// Now, in the system's short date and long time format.
std::string SystemDateTimeText();

// Both reports, detail then summary, as one document on `device` (a
// preview, a PDF); false when it could not be begun or finished.
bool PaintLevelRun(const FieldBook& book, const ReportHeading& heading, QPagedPaintDevice& device);

// Both reports into one PDF file, letter size. False, with the reason in
// `error`, when the file cannot be written.
bool ExportLevelRunPdf(const FieldBook& book, const ReportHeading& heading, const QString& path,
                       QString* error = nullptr);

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
  explicit LevelRunPrinting(QWidget* parent = nullptr);
  QPrinter& Printer() { return printer_; }

  // "&Printer Setup...": the print dialog on the kept printer, its page
  // range 1 to the book's page count. Nothing is printed.
  void PrinterSetup1Click(const FieldBook& book);
  // "&Print Level Run" and sbPrint; `fileName` is the run's data file
  // (DataFileNames::FileName). True when both reports were printed.
  bool PrintLevelRun1Click(FieldBook& book, const std::string& fileName);
  // "Print Pre&view...": both reports in a preview dialog.
  void PrintPreview1Click(const FieldBook& book, const std::string& fileName);
  // "E&xport PDF...": asks for a file, proposing the data file's name with
  // ".pdf", and writes both reports into it. True when written.
  bool ExportPdf1Click(FieldBook& book, const std::string& fileName);

 private:
  QWidget* parent_;
  QPrinter printer_;
};

}  // namespace kemvot
