#pragma once
// Plain lines of text laid out on report pages, one line height apart from
// the report's top, a new page whenever the next line would not fit.

#include <string>
#include <vector>

#include "print/report_layout.h"

namespace kemvot {

void LayOutLines(const std::vector<std::string>& lines, PageMetrics metrics, PageSink& sink);

}  // namespace kemvot
