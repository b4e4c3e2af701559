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
      ascent_(QFontMetrics(painter.font(), painter.device()).ascent()),
      rawFont_(QRawFont::fromFont(QFont(painter.font(), painter.device()))) {
  run_.setRawFont(rawFont_);
  if (!rawFont_.isValid()) return;
  QString ascii(128, u' ');
  for (int c = 0; c < 128; ++c) ascii[c] = QChar(c);
  const QList<quint32> glyphs = rawFont_.glyphIndexesForString(ascii);
  if (glyphs.size() != 128) return;
  const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(glyphs);
  for (int c = 0; c < 128; ++c) ascii_[c] = {glyphs[c], advances[c].x()};
  asciiReady_ = true;
}

void PainterPages::StartPage() {
  if (newPage_) device_.newPage();
  newPage_ = true;
  ++pages_;
}

void PainterPages::Line(int y, std::string_view text) {
  // Lines are placed by the top of their text; Qt draws on the baseline.
  const QPointF origin(kReportLeft, y + ascent_);
  inked_.clear();
  positions_.clear();
  qreal x = 0;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (!asciiReady_ || c >= 128) {  // a note in another script: let Qt shape it
      painter_.drawText(origin, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
      return;
    }
    // Blanks draw nothing but cost a PDF as much as any letter; most of a
    // padded report line is blanks.
    if (c != ' ') {
      inked_.append(ascii_[c].glyph);
      positions_.append(QPointF(x, 0));
    }
    x += ascii_[c].advance;
  }
  if (inked_.isEmpty()) return;
  run_.setGlyphIndexes(inked_);
  run_.setPositions(positions_);
  painter_.drawGlyphRun(origin, run_);
}

int PaintReport(const FieldBook& book, ReportMode mode, const ReportHeading& heading, QPainter& painter,
                QPagedPaintDevice& device, bool newPageFirst) {
  const PageMetrics metrics = PrepareReportPainter(painter);
  PainterPages pages(painter, device, newPageFirst);
  LayOutReport(book, mode, heading, metrics, pages);
  return pages.Pages();
}

}  // namespace kemvot
