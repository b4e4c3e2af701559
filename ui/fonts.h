#pragma once
// The fonts the page was laid out for ("Arial" cells, "Courier" reports)
// and what stands in for them: Liberation is metric-compatible with both,
// and without it the system's own sans and fixed fonts are used.

#include <QFont>
#include <QString>

namespace kemvot {

QString ResolveFontFamily(const QString& name);

// A font whose size is given in points as the page's design meant them:
// at 96 dots per inch, whatever the screen says, so texts keep the widths
// the cells were laid out for.
QFont DesignFont(const QString& name, int points, bool bold = false, bool italic = false);

// The font made smaller, if need be, until its line is no taller than
// `maxHeight` pixels: a control of fixed height still shows its whole text.
QFont FittedFont(QFont font, int maxHeight);

// The font made smaller, if need be, until `text` on one line is no wider
// than `width` pixels: a number is shown whole, never cut.
QFont FontShowingWhole(QFont font, const QString& text, double width);

}  // namespace kemvot
