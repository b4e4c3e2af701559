#pragma once
// Text that reads in daylight: the contrast of two colours as the web's
// accessibility guidelines measure it, and a hue darkened just enough to
// reach a contrast.

#include <QColor>

namespace kemvot {

inline constexpr double kReadableContrast = 4.5;

// From 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The hue kept, its channels scaled down as little as reaches `ratio` against `background`.
QColor ReadableOn(const QColor& hue, const QColor& background, double ratio = kReadableContrast);

}  // namespace kemvot
