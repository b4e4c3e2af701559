/*
 * Gives the window icon from the bundled SVG resource when SVG can be read and it renders.
 * Otherwise it draws pixmaps at five sizes, showing the splash picture's level and rod in a
 * rounded tile.
 */
#include "splash/app_icon.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include "splash/picture.h"

// Resources of a static library must be registered by name, outside any namespace.
static void InitIconResource() { Q_INIT_RESOURCE(kemvot_icon); }

namespace kemvot {

namespace {

QPixmap Drawn(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x22, 0x2b, 0x38), side / 32.0));
  painter.setBrush(QColor(0xd6, 0xe8, 0xf7));
  painter.drawRoundedRect(QRectF(1, 1, side - 2, side - 2), side / 6.0, side / 6.0);
  DrawLevelOnTripod(painter, QRectF(side * 0.08, side * 0.12, side * 0.56, side * 0.8));
  DrawLevellingRod(painter, QRectF(side * 0.76, side * 0.12, side * 0.14, side * 0.76));
  return pixmap;
}

}  // namespace

QIcon AppIcon() {
  // The resource must be registered before its ":/" path can be opened.
  InitIconResource();
  if (QImageReader::supportedImageFormats().contains("svg")) {
    QIcon icon(QStringLiteral(":/kemvot/kemvot.svg"));
    // A null 32-pixel render means the SVG could not be drawn, so the drawn icon is used.
    if (!icon.pixmap(32, 32).isNull()) return icon;
  }
  QIcon icon;
  for (int side : {16, 32, 48, 64, 128}) icon.addPixmap(Drawn(side));
  return icon;
}

}  // namespace kemvot
