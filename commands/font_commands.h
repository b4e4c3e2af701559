#pragma once
// The display font commands of the Font menu and the custom font dialog's
// model, without any toolkit: which size each choice stands for and what is
// kept in LEVEL.INI.

#include <optional>
#include <string>

#include "commands/window_settings.h"

namespace kemvot {

// The Config/FontSize word of a menu item ("Small", "Medium", "Large", "Custom").
const char* FontSizeWord(FontItem item);
// 6, 8 or 10 points for the fixed items.
int FixedFontSize(FontItem item);

// Sizes the font dialog may hand over; the same range is accepted at start-up.
inline constexpr int kMinFontSize = 4;
inline constexpr int kMaxFontSize = 72;

// Small, Medium or Large: writes Config/FontSize; false with `error` set when
// LEVEL.INI could not be written (the font is changed all the same).
bool SaveFixedFontChoice(const std::string& settingsPath, FontItem item, std::string& error);
// Custom: FontSize "Custom", CustomFontSize and CustomFontName in one write.
bool SaveCustomFontChoice(const std::string& settingsPath, int size, const std::string& name,
                          std::string& error);

// FontDlg: the name and size labels, filled from the remembered custom font
// when shown, changed by the system font dialog, taken by OK.
class FontDialog {
 public:
  std::string lblFontName;
  std::string lblFontSize;

  // On show: the remembered custom font, not the size in use.
  void Show(int customFontSize, const std::string& customFontName);
  // What the system font dialog starts from: the custom name and the size in use.
  struct Preset {
    std::string name;
    int size;
  };
  static Preset ForSystemDialog(int displayFontSize, const std::string& customFontName) {
    return {customFontName, displayFontSize};
  }
  // A font confirmed in the system dialog: only its name and size are kept.
  void FontChosen(const std::string& name, int size);

  struct Choice {
    std::string name;
    int size;
  };
  // OK: the name and size shown.
  Choice OK() const;
};

}  // namespace kemvot
