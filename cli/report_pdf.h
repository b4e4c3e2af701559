#pragma once
// The report as a PDF file, for a tool built with Qt.

#include <string>

#include "print/report_layout.h"
#include "print/report_text.h"

namespace kemvot {

// Both reports into `path`; false after telling standard error why not.
bool WriteReportPdf(int& argc, char** argv, const FieldBook& book, const ReportHeading& heading,
                    const std::string& path, ReportPaper paper);

}  // namespace kemvot
