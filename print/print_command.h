#pragma once
// The print command: asks for a printer, then prints the detail report and
// the bench-mark summary as two jobs, telling the status line as it goes.

#include "core/field_book.h"
#include "print/report_text.h"

namespace kemvot {

inline constexpr const char* kPrintingStatus = "Status: Printing Level Run...";
inline constexpr const char* kPrintedStatus = "Status: Finished Printing Level Run...";

// What the command needs of a printer; the window answers with its print
// dialog and printer, a test with a stand-in.
class ReportPrinter {
 public:
  virtual ~ReportPrinter() = default;
  // The print dialog: false when it was cancelled.
  virtual bool ChoosePrinter() = 0;
  // One job on the chosen printer; false when it could not be printed.
  virtual bool PrintJob(ReportMode mode) = 0;
};

// "&Print Level Run" and sbPrint. A cancelled dialog prints nothing. True
// when both jobs were printed.
bool PrintLevelRun1Click(FieldBook& book, ReportPrinter& printer);

}  // namespace kemvot
