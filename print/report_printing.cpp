/*
 * Connects the report layout to Qt output. The print command goes through DialogReportPrinter,
 * which shows the print dialog and paints each job between its own painter begin and end. The
 * preview and PDF export paint both jobs into one document through PaintLevelRun. LevelRunPrinting
 * owns the one QPrinter they share, set from the system's default printer or the locale's paper.
 * Every path uses the same ReportPageLayout margins, and each command takes the heading's date and
 * time when it runs.
 */
#include "print/report_printing.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "print/report_painter.h"

namespace kemvot {

namespace {

const char* const kExportedStatus = "Status: Level Run exported as PDF";
const char* const kNotExportedStatus = "Status: Level Run couldn't be exported";

// A printer's own unprintable edge, so that x = y = 10 sits where it would on paper.
const QMarginsF kPdfMargins(6.35, 6.35, 6.35, 6.35);

QString ToQString(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::string SystemDateTimeText() {
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  // The long time format carries the time zone, which a printed heading never showed.
  QString timeFormat = locale.timeFormat(QLocale::LongFormat);
  // Removes each standalone run of 't', the time zone in Qt's format patterns, with the blanks
  // before it: "HH:mm:ss t" becomes "HH:mm:ss".
  timeFormat.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
  return (locale.toString(now.date(), QLocale::ShortFormat) + u' ' + locale.toString(now.time(), timeFormat))
      .toStdString();
}

bool PaintLevelRun(const FieldBook& book, const ReportHeading& heading, QPagedPaintDevice& device) {
  QPainter painter;
  // Nothing is painted when the device cannot be begun; the summary passes newPageFirst so it
  // starts on the page after the detail's last one.
  if (!painter.begin(&device)) return false;
  PaintReport(book, ReportMode::kDetail, heading, painter, device);
  PaintReport(book, ReportMode::kSummary, heading, painter, device, true);
  // The painter's end() decides the result, so a document that fails while finishing also gives
  // false.
  return painter.end();
}

QPageSize LocaleDefaultPageSize() {
  const QLocale::MeasurementSystem measure = QLocale::system().measurementSystem();
  return QPageSize(measure == QLocale::MetricSystem ? QPageSize::A4 : QPageSize::Letter);
}

QPageLayout ReportPageLayout(const QPageSize& paper) {
  return QPageLayout(paper, QPageLayout::Portrait, kPdfMargins, QPageLayout::Millimeter);
}

bool ExportLevelRunPdf(const FieldBook& book, const ReportHeading& heading, const QString& path,
                       const QPageSize& paper, QString* error) {
  QPdfWriter writer(path);
  writer.setTitle(QStringLiteral("Level Run ") + ToQString(heading.fileName));
  writer.setCreator(QStringLiteral("Kem Vot"));
  writer.setPageLayout(ReportPageLayout(paper));
  // The writer's failures show only through the painter, so this one message covers any begin or
  // end failure.
  if (!PaintLevelRun(book, heading, writer)) {
    if (error) *error = QStringLiteral("Can't write the file ") + path;
    return false;
  }
  return true;
}

bool DialogReportPrinter::ChoosePrinter() {
  QPrintDialog dialog(&printer_, parent_);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile);
  // Reset on each dialog, so a later summary job is skipped only after this dialog's detail job
  // has gone to a file.
  summaryPrinted_ = false;
  return dialog.exec() == QDialog::Accepted;
}

bool DialogReportPrinter::PrintJob(ReportMode mode) {
  // The detail job already painted the summary into the file, so it is counted as printed.
  if (mode == ReportMode::kSummary && summaryPrinted_) return true;
  // A non-empty output file name means the dialog chose printing to a file.
  const bool toFile = !printer_.outputFileName().isEmpty();
  printer_.setDocName(mode == ReportMode::kDetail ? QStringLiteral("Level Run")
                                                  : QStringLiteral("Bench Mark Summary"));
  QPainter painter;
  if (!painter.begin(&printer_)) {
    book_.Window().ShowError("Can't print the Level Run - the printer could not be started");
    return false;
  }
  PaintReport(book_, mode, heading_, painter, printer_);
  // A second job to the same file would replace the first: a file gets both.
  if (toFile && mode == ReportMode::kDetail) {
    PaintReport(book_, ReportMode::kSummary, heading_, painter, printer_, true);
    summaryPrinted_ = true;
  }
  return painter.end();
}

LevelRunPrinting::LevelRunPrinting(QWidget* parent) : parent_(parent), printer_(QPrinter::HighResolution) {
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  // Without a default printer the name is empty, which UsePrinter leaves unset, and the paper
  // comes from the locale.
  UsePrinter(system.printerName(), system.isNull() ? LocaleDefaultPageSize() : system.defaultPageSize());
}

void LevelRunPrinting::UsePrinter(const QString& printerName, const QPageSize& paper) {
  if (!printerName.isEmpty()) printer_.setPrinterName(printerName);
  // An invalid page size falls back to the locale's paper, so the layout always has a real page.
  printer_.setPageLayout(ReportPageLayout(paper.isValid() ? paper : LocaleDefaultPageSize()));
}

bool LevelRunPrinting::PrintLevelRun1Click(FieldBook& book, const std::string& fileName) {
  DialogReportPrinter printer(book, printer_, {fileName, SystemDateTimeText()}, parent_);
  return kemvot::PrintLevelRun1Click(book, printer);
}

void LevelRunPrinting::PrintPreview1Click(const FieldBook& book, const std::string& fileName) {
  const ReportHeading heading{fileName, SystemDateTimeText()};
  QPrintPreviewDialog dialog(&printer_, parent_);
  // The preview may call this more than once; the heading is fixed when the command starts, so
  // every paint shows the same date and time.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                   [&](QPrinter* printer) { PaintLevelRun(book, heading, *printer); });
  dialog.exec();
}

bool LevelRunPrinting::ExportPdf1Click(FieldBook& book, const std::string& fileName,
                                       const FileChooser& chooseFile) {
  // A data file "runs/site.v2.lvl" proposes "site.v2.pdf": completeBaseName drops only the folders
  // and the last suffix.
  const QString proposed = fileName.empty()
                               ? QStringLiteral("level run.pdf")
                               : QFileInfo(ToQString(fileName)).completeBaseName() + QStringLiteral(".pdf");
  const std::optional<QString> chosen = chooseFile(proposed);
  // A cancelled or empty choice returns false without touching the status line.
  if (!chosen || chosen->isEmpty()) return false;
  QString path = *chosen;
  // Only a name with no suffix at all gets ".pdf"; "run.txt" is written as chosen.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  QString error;
  if (!ExportLevelRunPdf(book, {fileName, SystemDateTimeText()}, path, Paper(), &error)) {
    book.Window().ShowError(error.toStdString());
    book.Window().SetStatus(kNotExportedStatus);
    return false;
  }
  book.Window().SetStatus(kExportedStatus);
  return true;
}

}  // namespace kemvot
