#pragma once
// The program's own pictures, drawn rather than shipped: the splash picture
// and the instrument that the application icon also shows.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace kemvot {

// A level on its tripod, fitted into box (about two wide for three high).
void DrawLevelOnTripod(QPainter& painter, const QRectF& box);
// A levelling rod with its E-pattern graduations, filling box.
void DrawLevellingRod(QPainter& painter, const QRectF& box);

// The splash picture: the instrument beside a rod, the name and the version.
QImage SplashPicture(QSize size, const QString& version);

}  // namespace kemvot
