#include "print/report_painter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace kemvot {

QFont ReportFont() {
  // Courier itself, else a font made to its metrics, so a line is as wide as on
  // any other machine; else whatever fixed-pitch font the system has.
  for (const char* family : {"Courier", "Courier New", "Liberation Mono", "Nimbus Mono PS", "Cousine"}) {
    if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) continue;
    QFont font(QString::fromLatin1(family), 10);
    font.setStyleHint(QFont::TypeWriter);
    if (QFontInfo(font).fixedPitch()) return font;
  }
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(10);
  return fixed;
}

PageMetrics PrepareReportPainter(QPainter& painter) {
  painter.setFont(ReportFont());
  painter.setPen(Qt::black);
  const QFontMetrics metrics(painter.font(), painter.device());
  return {metrics.boundingRect(QStringLiteral("Hj")).height(), painter.device()->height()};
}

PainterPages::PainterPages(QPainter& painter, QPagedPaintDevice& device, bool newPageFirst)
    : painter_(painter),
      device_(device),
      newPage_(newPageFirst),
      ascent_(QFontMetrics(painter.font(), painter.device()).ascent()) {}

void PainterPages::StartPage() {
  if (newPage_) device_.newPage();
  newPage_ = true;
  ++pages_;
}

void PainterPages::Line(int y, std::string_view text) {
  // Lines are placed by the top of their text; Qt draws on the baseline.
  painter_.drawText(kReportLeft, y + ascent_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int PaintReport(const FieldBook& book, ReportMode mode, const ReportHeading& heading, QPainter& painter,
                QPagedPaintDevice& device, bool newPageFirst) {
  const PageMetrics metrics = PrepareReportPainter(painter);
  PainterPages pages(painter, device, newPageFirst);
  LayOutReport(book, mode, heading, metrics, pages);
  return pages.Pages();
}

}  // namespace kemvot
