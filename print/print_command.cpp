/*
 * Runs the print command; the summary job runs only after the detail job succeeds, and the
 * finished status shows even after a cancelled dialog.
 */
#include "print/print_command.h"

namespace kemvot {

bool PrintLevelRun1Click(FieldBook& book, ReportPrinter& printer) {
  BookWindow& window = book.Window();
  window.SetStatus(kPrintingStatus);
  bool printed = false;
  if (printer.ChoosePrinter() && printer.PrintJob(ReportMode::kDetail)) {
    window.SetStatus(kPrintingStatus);
    printed = printer.PrintJob(ReportMode::kSummary);
  }
  window.SetStatus(kPrintedStatus);
  return printed;
}

}  // namespace kemvot
