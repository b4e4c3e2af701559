/*
 * Paints each toolbar glyph from QPainter shapes laid out on a 16-unit grid, and packs renders at
 * 16, 32 and 48 pixels into one icon. GlyphIcon calls Render once per size. Render clears a
 * transparent pixmap, turns on antialiasing and scales the painter so the grid fills the pixmap.
 * It then hands the painter to Draw, whose switch paints the one glyph asked for.
 */
#include "ui/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kemvot {

namespace {
// Every glyph is drawn on a 16 x 16 grid and scaled to the pixmap.
void Draw(QPainter& p, Glyph glyph) {
  const QColor ink(40, 40, 40);
  // Pen and brush carry over from shape to shape, so each case sets a brush before its filled
  // shapes, and this dark outline stays until a case replaces it.
  p.setPen(QPen(ink, 1));
  switch (glyph) {
    case Glyph::New: {
      QPolygonF sheet({{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}});
      p.setBrush(Qt::white);
      p.drawPolygon(sheet);
      p.drawPolyline(QPolygonF({{10, 1}, {10, 4}, {13, 4}}));
      p.setPen(QPen(QColor(120, 160, 210), 1));
      for (int y = 7; y <= 13; y += 2) p.drawLine(QPointF(5, y), QPointF(11, y));
      break;
    }
    case Glyph::Open: {
      p.setBrush(QColor(222, 184, 84));
      p.drawPolygon(QPolygonF({{1, 3}, {6, 3}, {7, 5}, {13, 5}, {13, 14}, {1, 14}}));
      p.setBrush(QColor(246, 214, 120));
      p.drawPolygon(QPolygonF({{3, 8}, {15, 8}, {13, 14}, {1, 14}}));
      break;
    }
    case Glyph::Save: {
      p.setBrush(QColor(60, 100, 170));
      // Half-unit edges put a one-unit pen on pixel centres at 16 pixels, so the outline fills
      // whole pixels instead of blurring across two.
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4, 2, 8, 5));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(4, 10, 8, 4.5));
      break;
    }
    case Glyph::Adjust: {
      // A level on its tripod over a bench-mark triangle.
      p.setBrush(QColor(90, 140, 90));
      p.drawRect(QRectF(3, 2, 10, 3));
      p.drawLine(QPointF(8, 5), QPointF(8, 7));
      p.drawLine(QPointF(8, 7), QPointF(4, 14));
      p.drawLine(QPointF(8, 7), QPointF(12, 14));
      p.setBrush(QColor(200, 40, 40));
      // The pen takes the triangle's own red, so no dark outline shows round it.
      p.setPen(QPen(QColor(200, 40, 40), 1));
      p.drawPolygon(QPolygonF({{8, 10}, {10.5, 14.5}, {5.5, 14.5}}));
      break;
    }
    case Glyph::Print: {
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4, 1.5, 8, 5));
      p.setBrush(QColor(150, 150, 160));
      p.drawRect(QRectF(1.5, 6, 13, 6));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4, 10, 8, 5));
      p.setPen(QPen(QColor(120, 160, 210), 1));
      p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
      break;
    }
    case Glyph::Exit: {
      p.setBrush(QColor(150, 100, 60));
      p.drawRect(QRectF(2.5, 1.5, 7, 13));
      p.setPen(QPen(QColor(200, 40, 40), 2));
      p.drawLine(QPointF(7, 8), QPointF(14, 8));
      p.drawLine(QPointF(11.5, 5.5), QPointF(14, 8));
      p.drawLine(QPointF(11.5, 10.5), QPointF(14, 8));
      break;
    }
    case Glyph::Help: {
      p.setBrush(QColor(50, 110, 200));
      // The disc is drawn without an outline, and the pen is then set to white only for the
      // question mark.
      p.setPen(Qt::NoPen);
      p.drawEllipse(QRectF(1, 1, 14, 14));
      p.setPen(Qt::white);
      QFont f = p.font();
      f.setPixelSize(12);
      f.setBold(true);
      p.setFont(f);
      p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case Glyph::Prev:
    case Glyph::Next: {
      p.setBrush(QColor(40, 90, 170));
      p.setPen(Qt::NoPen);
      if (glyph == Glyph::Prev)
        p.drawPolygon(QPolygonF({{11, 3}, {11, 13}, {4, 8}}));
      else
        p.drawPolygon(QPolygonF({{5, 3}, {5, 13}, {12, 8}}));
      break;
    }
  }
}

QPixmap Render(Glyph glyph, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  // At 32 pixels the scale is 2, so grid point (8, 8) lands at (16, 16) and a one-unit pen draws
  // two pixels wide.
  p.scale(size / 16.0, size / 16.0);
  Draw(p, glyph);
  return pm;
}
}  // namespace

QIcon GlyphIcon(Glyph glyph) {
  QIcon icon;
  // QIcon picks the stored pixmap nearest the size it is asked for.
  for (int size : {16, 32, 48}) icon.addPixmap(Render(glyph, size));
  return icon;
}

}  // namespace kemvot
