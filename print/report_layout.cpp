/*
 * Lays out a report job as positioned lines on pages. LayOutReport builds a Layout over the column
 * heading for the mode and prints the heading block once. It then passes each row from
 * ForEachReportRow to Layout::Row, which decides page breaks and hands every line, with its y, to
 * a PageSink. PlainTextPages is one such sink: it turns each y back into newlines and separates
 * pages with form feeds. WritePlainTextReport sends the detail job and then the summary job
 * through one sink, so the summary starts after a form feed.
 */
#include "print/report_layout.h"

namespace kemvot {

namespace {

class Layout {
 public:
  Layout(const std::vector<std::string>& columnHeading, PageMetrics metrics, PageSink& sink)
      : columnHeading_(columnHeading), metrics_(metrics), sink_(sink) {}

  void Heading(const std::string& fileLine, const std::string& projectLine) {
    sink_.StartPage();
    y_ = kReportTop;
    Print(fileLine);
    Print(projectLine);
    y_ += metrics_.lineHeight;
    PrintColumnHeading();
  }

  void Row(const ReportRow& lines) {
    const int n = static_cast<int>(lines.size());
    // The literal limit alone would let a tall row run off the bottom of a
    // page whose limit is less than a row's height above it.
    if (breakDue_ || (rowsOnPage_ > 0 && y_ + n * metrics_.lineHeight > metrics_.pageHeight)) {
      sink_.StartPage();
      y_ = kReportTop;
      PrintColumnHeading();
    }
    for (int i = 0; i < n; ++i) {
      // The row's last line is its separator, and its y decides the next break. With a limit of
      // 220 on a 792-unit page, a separator starting below y 572 makes the next row open a new
      // page.
      if (i == n - 1) breakDue_ = y_ > metrics_.pageHeight - kReportBottomLimit;
      Print(lines[static_cast<std::size_t>(i)]);
    }
    ++rowsOnPage_;
  }

 private:
  void Print(std::string_view text) {
    sink_.Line(y_, text);
    y_ += metrics_.lineHeight;
  }
  void PrintColumnHeading() {
    for (const std::string& line : columnHeading_) Print(line);
    // A fresh page counts no rows, so the height test never moves the first row after a heading,
    // even a row taller than the page.
    rowsOnPage_ = 0;
    breakDue_ = false;
  }

  const std::vector<std::string>& columnHeading_;
  PageMetrics metrics_;
  PageSink& sink_;
  int y_ = kReportTop;
  int rowsOnPage_ = 0;
  bool breakDue_ = false;
};

}  // namespace

void LayOutReport(const FieldBook& book, ReportMode mode, const ReportHeading& heading, PageMetrics metrics,
                  PageSink& sink) {
  Layout layout(ColumnHeading(mode, book.Params().LevelMethod), metrics, sink);
  layout.Heading(FileLine(book, heading), ProjectLine(book));
  ForEachReportRow(book, mode, [&layout](const ReportRow& row) { layout.Row(row); });
}

void PlainTextPages::StartPage() {
  if (pages_++ > 0) out_ << '\f';
  nextLine_ = 0;
}

void PlainTextPages::Line(int y, std::string_view text) {
  const int line = (y - kReportTop) / lineHeight_;
  for (; nextLine_ < line; ++nextLine_) out_ << '\n';
  out_ << text << '\n';
  nextLine_ = line + 1;
}

void WritePlainTextReport(const FieldBook& book, const ReportHeading& heading, std::ostream& out,
                          PageMetrics metrics) {
  PlainTextPages pages(out, metrics.lineHeight);
  LayOutReport(book, ReportMode::kDetail, heading, metrics, pages);
  LayOutReport(book, ReportMode::kSummary, heading, metrics, pages);
}

std::optional<ReportPaper> PaperNamed(std::string_view name) {
  if (name == "letter") return ReportPaper::kLetter;
  if (name == "a4") return ReportPaper::kA4;
  return std::nullopt;
}

PageMetrics PlainTextMetrics(ReportPaper paper) {
  return paper == ReportPaper::kA4 ? PageMetrics{12, 842} : kPlainTextMetrics;
}

}  // namespace kemvot
