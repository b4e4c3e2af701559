/*
 * Finds a family for a font name and sizes fonts in pixels. ResolveFontFamily caches one answer
 * per name; Resolve uses the name itself when installed, otherwise Liberation Mono or Sans by
 * whether the name starts with "Courier", otherwise the system's fixed or general font. DesignFont
 * turns points into pixels at 96 per inch, and FittedFont and FontShowingWhole lower a pixel size
 * until the text fits.
 */
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace kemvot {

namespace {
bool IsFixedName(const QString& name) {
  return name.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive);
}

QString Resolve(const QString& name) {
  if (QFontDatabase::hasFamily(name)) return name;
  const bool fixed = IsFixedName(name);
  QString metricTwin = fixed ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans");
  if (QFontDatabase::hasFamily(metricTwin)) return metricTwin;
  return QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont).family();
}
}  // namespace

QString ResolveFontFamily(const QString& name) {
  // The first answer for each name is kept for the rest of the program.
  static QHash<QString, QString> resolved;
  auto it = resolved.constFind(name);
  if (it != resolved.constEnd()) return *it;
  return *resolved.insert(name, Resolve(name));
}

QFont DesignFont(const QString& name, int points, bool bold, bool italic) {
  QFont font(ResolveFontFamily(name));
  // 8 points gives 8 * 96 / 72 = 10.67, rounded to 11 pixels; never less than 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QFont FittedFont(QFont font, int maxHeight) {
  // The loop stops at 1 pixel even when the line is still too tall.
  while (font.pixelSize() > 1 && QFontMetrics(font).height() > maxHeight)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

QFont FontShowingWhole(QFont font, const QString& text, double width) {
  const double needed = QFontMetricsF(font).horizontalAdvance(text);
  // Only a font sized in pixels, as the design fonts are, is made smaller.
  if (needed <= width || font.pixelSize() <= 0) return font;
  // A proportional first step, then single pixels: a 20-pixel font needing 150 pixels in a width
  // of 100 first becomes 13 pixels.
  font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * width / needed)));
  while (font.pixelSize() > 1 && QFontMetricsF(font).horizontalAdvance(text) > width)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace kemvot
