/*
 * Computes the contrast ratio of two colours from their relative luminance, and darkens a hue one
 * thousandth at a time until it reaches a wanted ratio against a background.
 */
#include "ui/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace kemvot {

namespace {
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

QColor Scaled(const QColor& hue, int percentOf1000) {
  // Integer division truncates, so a channel of 200 at scale 999 becomes 199.
  auto channel = [percentOf1000](int v) { return v * percentOf1000 / 1000; };
  return QColor(channel(hue.red()), channel(hue.green()), channel(hue.blue()));
}
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 added to both keeps black on black finite; white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& hue, const QColor& background, double ratio) {
  // Darker only ever helps on a light page; the lightest scale that reads wins.
  for (int scale = 1000; scale > 0; --scale) {
    const QColor c = Scaled(hue, scale);
    if (ContrastRatio(c, background) >= ratio) return c;
  }
  return Qt::black;
}

}  // namespace kemvot
