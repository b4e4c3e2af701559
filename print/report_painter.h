#pragma once
// The level run report painted on any paged Qt paint device: a printer, a
// PDF writer, a print preview.

#include <QFont>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <array>

#include "print/report_layout.h"

namespace kemvot {

// "Courier" 10 pt, or the system's fixed-pitch font where no Courier (nor a
// font with its metrics) is installed, so the columns line up.
QFont ReportFont();

// Paints laid-out pages with a painter already begun on `device` and given
// the report font. The first page goes on the device's current page unless
// `newPageFirst`.
class PainterPages : public PageSink {
 public:
  PainterPages(QPainter& painter, QPagedPaintDevice& device, bool newPageFirst = false);
  void StartPage() override;
  void Line(int y, std::string_view text) override;
  int Pages() const { return pages_; }

 private:
  QPainter& painter_;
  QPagedPaintDevice& device_;
  bool newPage_;
  int ascent_;
  // A report is plain ASCII in a fixed-pitch font: glyphs are placed directly
  // instead of shaping each line, which the largest book cannot afford.
  QRawFont rawFont_;
  QGlyphRun run_;
  struct Glyph {
    quint32 glyph;
    qreal advance;
  };
  std::array<Glyph, 128> ascii_{};
  bool asciiReady_ = false;
  QList<quint32> inked_;
  QList<QPointF> positions_;
  int pages_ = 0;
};

// Sets the report font on the painter and returns the page metrics of its
// device: the text height of "Hj" and the height of the page's paint area.
PageMetrics PrepareReportPainter(QPainter& painter);

// One job painted with a begun painter; `newPageFirst` for a job that
// follows another on the same device. Returns the pages painted.
int PaintReport(const FieldBook& book, ReportMode mode, const ReportHeading& heading, QPainter& painter,
                QPagedPaintDevice& device, bool newPageFirst = false);

}  // namespace kemvot
