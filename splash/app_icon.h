#pragma once
// The application icon, for the window and the task bar.

#include <QIcon>

namespace kemvot {

// The bundled SVG icon; drawn in code when no SVG image plugin is present.
QIcon AppIcon();

}  // namespace kemvot
