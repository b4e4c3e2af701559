#pragma once
// The toolbar's glyphs, drawn by the program so they stay sharp at any scale.

#include <QIcon>

namespace kemvot {

enum class Glyph { New, Open, Save, Adjust, Print, Exit, Help, Prev, Next };

QIcon GlyphIcon(Glyph glyph);

}  // namespace kemvot
