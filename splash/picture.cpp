/*
 * Draws the program's picture with painter calls: a level on a tripod and a levelling rod, each
 * fitted to any box given, and a splash image that sets both in a landscape with title text. Every
 * shape is placed by fractions of its box through At and Part, so the same drawing serves icon and
 * splash sizes. Both drawing functions save and restore the painter, so callers keep their own
 * pen, brush and hints.
 */
#include "splash/picture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace kemvot {

namespace {

const QColor kInk(0x22, 0x2b, 0x38);
const QColor kWood(0xd8, 0x9b, 0x3a);
const QColor kMetal(0x8a, 0x94, 0xa0);
const QColor kBody(0xf1, 0xe9, 0xd2);
const QColor kRodRed(0xc6, 0x28, 0x28);

// Fractions of the box become a point: x 0.5, y 0.42 in a box at (10, 20) sized 100 by 200 gives
// (60, 104).
QPointF At(const QRectF& box, double x, double y) {
  return {box.left() + x * box.width(), box.top() + y * box.height()};
}

// The first fractions give the top-left corner and the second the bottom-right, as long as x1 > x0
// and y1 > y0.
QRectF Part(const QRectF& box, double x0, double y0, double x1, double y1) {
  return QRectF(At(box, x0, y0), At(box, x1, y1));
}

}  // namespace

void DrawLevelOnTripod(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The line width grows with the box but never drops below 1: a 120-wide box gives 2, a 30-wide
  // box gives 1.
  const double line = std::max(1.0, box.width() / 60.0);
  painter.setPen(QPen(kInk, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

  // Legs: two spread to the sides, the third a little forward between them.
  const QPointF head = At(box, 0.5, 0.42);
  // Each leg narrows from leg wide at the head to half that at the foot.
  const double leg = box.width() * 0.075;
  // The legs are painted first, so the head and instrument drawn after cover their upper ends.
  for (const QPointF foot : {At(box, 0.06, 1.0), At(box, 0.94, 1.0), At(box, 0.58, 0.97)}) {
    QPolygonF shape;
    shape << QPointF(head.x() - leg / 2, head.y()) << QPointF(head.x() + leg / 2, head.y())
          << QPointF(foot.x() + leg / 4, foot.y()) << QPointF(foot.x() - leg / 4, foot.y());
    painter.setBrush(kWood);
    painter.drawPolygon(shape);
    painter.setBrush(kMetal);
    painter.drawEllipse(foot, leg / 2.5, leg / 2.5);
  }

  // Tripod head, levelling base, instrument body.
  painter.setBrush(kMetal);
  painter.drawRoundedRect(Part(box, 0.22, 0.38, 0.78, 0.44), line, line);
  QPolygonF base;
  base << At(box, 0.28, 0.38) << At(box, 0.72, 0.38) << At(box, 0.64, 0.32) << At(box, 0.36, 0.32);
  painter.setBrush(kInk.lighter(220));
  painter.drawPolygon(base);
  painter.setBrush(kBody);
  painter.drawRoundedRect(Part(box, 0.26, 0.20, 0.74, 0.33), 2 * line, 2 * line);

  // Telescope: eyepiece on the left, objective on the right.
  painter.setBrush(kInk.lighter(160));
  painter.drawRoundedRect(Part(box, 0.04, 0.13, 0.96, 0.22), 2 * line, 2 * line);
  painter.setBrush(kInk);
  painter.drawRect(Part(box, 0.0, 0.145, 0.06, 0.205));
  painter.setBrush(QColor(0x6f, 0xa8, 0xdc));
  painter.drawEllipse(Part(box, 0.92, 0.125, 1.0, 0.225));

  // Circular bubble and sight on top.
  painter.setBrush(QColor(0xb8, 0xe0, 0x8a));
  painter.drawEllipse(Part(box, 0.42, 0.06, 0.58, 0.12));
  painter.setBrush(kInk);
  painter.drawRect(Part(box, 0.47, 0.085, 0.53, 0.13));
  painter.restore();
}

void DrawLevellingRod(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kInk, 1.0));
  painter.setBrush(Qt::white);
  painter.drawRect(box);

  // Each tenth of a metre is one E, red and black in turn, its spine on alternate sides.
  const int units = 50;  // centimetres shown
  // One unit is a fiftieth of the box height, and the loop runs blocks 0 to 4, each 10 units tall,
  // stacked up from the bottom.
  const double cm = box.height() / units;
  painter.setPen(Qt::NoPen);
  for (int block = 0; block * 10 < units; ++block) {
    painter.setBrush(block % 2 ? kRodRed : kInk);
    const double bottom = box.bottom() - block * 10 * cm;
    const bool left = block % 2 == 0;
    const double x = left ? box.left() + box.width() * 0.12 : box.center().x();
    const double half = box.width() * 0.38;
    // The bars span 0–1, 2–3 and 4–5 units above the block's bottom; with the 5-unit spine they
    // form an E in the lower half of each block.
    for (int bar = 0; bar < 3; ++bar) painter.drawRect(QRectF(x, bottom - (2 * bar + 1) * cm, half, cm));
    // On even blocks the spine lies on the bars' left edge and on odd blocks at their right end,
    // so alternate E shapes face opposite ways.
    const double spine = left ? x : x + half - box.width() * 0.1;
    painter.drawRect(QRectF(spine, bottom - 5 * cm, box.width() * 0.1, 5 * cm));
  }
  painter.restore();
}

QImage SplashPicture(QSize size, const QString& version) {
  // RGB888 has no alpha, so the image is filled white before anything is drawn.
  QImage image(size, QImage::Format_RGB888);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double w = size.width();
  const double h = size.height();

  // Sky fading into the white of the form, and the ground.
  QLinearGradient sky(0, 0, 0, h * 0.8);
  sky.setColorAt(0.0, QColor(0xd6, 0xe8, 0xf7));
  sky.setColorAt(1.0, Qt::white);
  // The gradient ends at 0.8 of the height while the fill reaches 0.84, leaving a plain white band
  // above the ground line.
  painter.fillRect(QRectF(0, 0, w, h * 0.84), sky);
  painter.fillRect(QRectF(0, h * 0.84, w, h * 0.16), QColor(0xcf, 0xdc, 0xb4));
  painter.setPen(QPen(QColor(0x9a, 0xad, 0x7c), 2));
  painter.drawLine(QPointF(0, h * 0.84), QPointF(w, h * 0.84));

  const QRectF level(w * 0.07, h * 0.33, w * 0.30, h * 0.55);
  const QRectF rod(w * 0.83, h * 0.22, w * 0.07, h * 0.66);
  DrawLevelOnTripod(painter, level);
  DrawLevellingRod(painter, rod);

  // The line of sight from the objective to the rod.
  const double sight = level.top() + 0.175 * level.height();
  painter.setPen(QPen(kRodRed, 1.5, Qt::DashLine));
  painter.drawLine(QPointF(level.right() + 2, sight), QPointF(rod.left() - 2, sight));

  painter.setPen(kInk);
  QFont title;
  title.setPixelSize(static_cast<int>(h * 0.13));
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRectF(0, h * 0.04, w, h * 0.16), Qt::AlignCenter, QStringLiteral("Kem Vot"));
  QFont line;
  line.setPixelSize(static_cast<int>(h * 0.045));
  painter.setFont(line);
  painter.drawText(QRectF(0, h * 0.19, w, h * 0.07), Qt::AlignCenter,
                   QStringLiteral("Field book for differential leveling"));
  // The version text is centred in the gap between the level and the rod, just below the sight
  // line.
  painter.drawText(QRectF(level.right(), sight + h * 0.06, rod.left() - level.right(), h * 0.07),
                   Qt::AlignCenter, QStringLiteral("Version %1").arg(version));
  painter.drawText(QRectF(0, h * 0.88, w, h * 0.1), Qt::AlignCenter, QStringLiteral("KEM Software"));
  return image;
}

}  // namespace kemvot
