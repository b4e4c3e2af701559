/*
 * Pages plain lines for a PageSink, opening a page before the first line and whenever the next
 * would pass kReportTop above the bottom; no lines, no page.
 */
#include "print/text_pages.h"

namespace kemvot {

void LayOutLines(const std::vector<std::string>& lines, PageMetrics metrics, PageSink& sink) {
  int y = 0;
  bool started = false;
  for (const std::string& line : lines) {
    if (!started || y + metrics.lineHeight > metrics.pageHeight - kReportTop) {
      sink.StartPage();
      started = true;
      y = kReportTop;
    }
    sink.Line(y, line);
    y += metrics.lineHeight;
  }
}

}  // namespace kemvot
