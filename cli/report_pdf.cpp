/*
 * Writes the level-run report to a PDF on A4 or Letter paper. Unless the platform is already
 * chosen, it selects the offscreen one so that a Qt application can exist without a screen. A
 * failure's message goes to standard error and the call returns false.
 */
#include "cli/report_pdf.h"

#include <QGuiApplication>
#include <iostream>

#include "print/report_printing.h"

namespace kemvot {

bool WriteReportPdf(int& argc, char** argv, const FieldBook& book, const ReportHeading& heading,
                    const std::string& path, ReportPaper paper) {
  // Fonts need an application object, never a screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application object lives until the function returns, so it outlasts the export.
  QGuiApplication app(argc, argv);
  QString error;
  const QPageSize size(paper == ReportPaper::kA4 ? QPageSize::A4 : QPageSize::Letter);
  if (!ExportLevelRunPdf(book, heading, QString::fromStdString(path), size, &error)) {
    std::cerr << "error: " << error.toStdString() << '\n';
    return false;
  }
  return true;
}

}  // namespace kemvot
