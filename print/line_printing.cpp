/*
 * Paints lines through one QPainter: the report painter's metrics set the layout, PainterPages
 * turns the pages, and the result is whether the painter finished.
 */
#include "print/line_printing.h"

#include <QPainter>

#include "print/report_painter.h"
#include "print/text_pages.h"

namespace kemvot {

bool PaintLines(const std::vector<std::string>& lines, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const PageMetrics metrics = PrepareReportPainter(painter);
  PainterPages pages(painter, device);
  LayOutLines(lines, metrics, pages);
  return painter.end();
}

}  // namespace kemvot
