#pragma once
// Pages of the level run report: where each line goes, in device units, on
// any page height. Painting and plain text both follow this one layout.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "print/report_text.h"

namespace kemvot {

inline constexpr int kReportTop = 10;   // y of a page's first line
inline constexpr int kReportLeft = 10;  // x of every line
// A page is full once a row separator is printed this far above its bottom.
inline constexpr int kReportBottomLimit = 220;

struct PageMetrics {
  int lineHeight;  // the text height of "Hj"
  int pageHeight;
};

// Plain text at 72 units an inch: 12-unit lines (six an inch) on a letter page.
inline constexpr PageMetrics kPlainTextMetrics{12, 792};

// The papers a report is written on without a printer to ask.
enum class ReportPaper { kLetter, kA4 };
// "letter" or "a4"; nothing for any other word.
std::optional<ReportPaper> PaperNamed(std::string_view name);
// Plain text on that paper: letter 11 inches, A4 297 mm, at 72 units an inch.
PageMetrics PlainTextMetrics(ReportPaper paper);

// Receives the laid-out report; each page is started before its lines.
class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual void StartPage() = 0;
  virtual void Line(int y, std::string_view text) = 0;
};

// Lays out one job: the heading block on the first page, then every row. A
// page breaks only after a row separator: once the separator sits below the
// bottom limit, or when the next row would not fit on the page. Every page
// after the first begins with the column heading.
void LayOutReport(const FieldBook& book, ReportMode mode, const ReportHeading& heading, PageMetrics metrics,
                  PageSink& sink);

// Both jobs, detail then summary, as lines of text: one text line per line
// height, pages separated by a form feed.
class PlainTextPages : public PageSink {
 public:
  PlainTextPages(std::ostream& out, int lineHeight) : out_(out), lineHeight_(lineHeight) {}
  void StartPage() override;
  void Line(int y, std::string_view text) override;
  int Pages() const { return pages_; }

 private:
  std::ostream& out_;
  int lineHeight_;
  int pages_ = 0;
  int nextLine_ = 0;
};

void WritePlainTextReport(const FieldBook& book, const ReportHeading& heading, std::ostream& out,
                          PageMetrics metrics = kPlainTextMetrics);

}  // namespace kemvot
