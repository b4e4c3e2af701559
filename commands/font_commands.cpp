/*
 * Maps Font menu items to their LEVEL.INI words and point sizes and writes the chosen font to the
 * settings file. It also models the custom font dialog's two labels: Show fills them, FontChosen
 * updates them and OK turns them back into a name and a size clamped to
 * kMinFontSize..kMaxFontSize.
 */
#include "commands/font_commands.h"

#include <algorithm>

#include "io/ini_file.h"

namespace kemvot {

const char* FontSizeWord(FontItem item) {
  switch (item) {
    case FontItem::Small:
      return "Small";
    case FontItem::Large:
      return "Large";
    case FontItem::Custom:
      return "Custom";
    case FontItem::Medium:
    case FontItem::None:
      break;
  }
  // Medium, None and any value outside the enum all give the word Medium.
  return "Medium";
}

int FixedFontSize(FontItem item) {
  switch (item) {
    case FontItem::Small:
      return 6;
    case FontItem::Large:
      return 10;
    default:
      return 8;
  }
}

bool SaveFixedFontChoice(const std::string& settingsPath, FontItem item, std::string& error) {
  return WriteConfigChoice(settingsPath, "FontSize", FontSizeWord(item), error);
}

bool SaveCustomFontChoice(const std::string& settingsPath, int size, const std::string& name,
                          std::string& error) {
  IniFile ini(settingsPath);
  const std::string sizeText = std::to_string(size);
  // All three keys go in one WriteStrings call, so `error` is the one IniFile reports for that
  // single write.
  const bool written = ini.WriteStrings({{"Config", "FontSize", "Custom"},
                                         {"Config", "CustomFontSize", sizeText},
                                         {"Config", "CustomFontName", name}});
  error = written ? std::string() : ini.Error();
  return written;
}

void FontDialog::Show(int customFontSize, const std::string& customFontName) {
  lblFontSize = std::to_string(customFontSize);
  lblFontName = customFontName;
}

void FontDialog::FontChosen(const std::string& name, int size) {
  // A size the next start-up would refuse is brought into the range it reads.
  lblFontSize = std::to_string(std::clamp(size, kMinFontSize, kMaxFontSize));
  if (!name.empty()) lblFontName = name;
}

FontDialog::Choice FontDialog::OK() const {
  int size = 8;
  try {
    // A label that does not parse leaves the size at 8, and a parsed value such as 100 is clamped
    // to 72 below.
    size = std::stoi(lblFontSize);
  } catch (...) {
    // The label only ever holds a number the dialog wrote.
  }
  return {lblFontName, std::clamp(size, kMinFontSize, kMaxFontSize)};
}

}  // namespace kemvot
