/*
 * Reads and writes the main window's LEVEL.INI entries, and derives the font choice and the
 * page-control layout from them. Each read or write opens the file anew. A failed write hands back
 * the IniFile's error text.
 */
#include "commands/window_settings.h"

#include "io/ini_file.h"

namespace kemvot {

WindowSettings ReadWindowSettings(const std::string& path, int screenWidth, int screenHeight) {
  const IniFile ini(path);
  WindowSettings s;
  s.FontSize = ini.ReadString("Config", "FontSize", "Medium");
  s.CustomFontSize = ini.ReadInteger("Config", "CustomFontSize", 8);
  s.CustomFontName = ini.ReadString("Config", "CustomFontName", "Arial");
  s.Zoom = ini.ReadString("Config", "Zoom", "Fit");
  s.Width = ini.ReadInteger("Size", "Width", 800);
  s.Height = ini.ReadInteger("Size", "Height", 600);
  // The default place centres an 800 x 600 window: on a 1920 x 1080 screen, Left is 560 and Top is
  // 240.
  s.Left = ini.ReadInteger("Size", "Left", screenWidth / 2 - 400);
  s.Top = ini.ReadInteger("Size", "Top", screenHeight / 2 - 300);
  return s;
}

bool WriteWindowSize(const std::string& path, int width, int height, int left, int top, std::string& error) {
  IniFile ini(path);
  // The && chain stops at the first failed key, so later keys are not written and `error`
  // describes that first failure.
  const bool written = ini.WriteInteger("Size", "Width", width) &&
                       ini.WriteInteger("Size", "Height", height) && ini.WriteInteger("Size", "Left", left) &&
                       ini.WriteInteger("Size", "Top", top);
  error = written ? std::string() : ini.Error();
  return written;
}

bool WriteConfigChoice(const std::string& path, std::string_view key, std::string_view value,
                       std::string& error) {
  IniFile ini(path);
  const bool written = ini.WriteString("Config", key, value);
  error = written ? std::string() : ini.Error();
  return written;
}

DisplayFontChoice ChooseDisplayFont(const std::string& fontSize, int customFontSize) {
  // The comparisons are exact and case sensitive, so "large" falls through to the last return.
  if (fontSize == "Large") return {10, FontItem::Large};
  if (fontSize == "Small") return {6, FontItem::Small};
  if (fontSize == "Medium") return {8, FontItem::Medium};
  // A size no one could read would leave an empty page: the stored custom
  // size is taken only within what a font dialog offers.
  if (fontSize == "Custom")
    return {customFontSize >= 4 && customFontSize <= 72 ? customFontSize : 8, FontItem::Custom};
  return {8, FontItem::None};
}

WindowLayout LayoutForSize(int width, int height, int lblPageWidth) {
  WindowLayout l{};
  // Width snaps with <= and height with <; both give the minimum when the size equals it.
  l.width = width <= kMinWindowWidth ? kMinWindowWidth : width;
  l.height = height < kMinWindowHeight ? kMinWindowHeight : height;
  // For example, width 1000 and lblPageWidth 60 give sbNextLeft 964, sbPrevLeft 937 and
  // lblPageLeft 867. A width of 640 is first raised to 800, which puts sbNextLeft at 764.
  l.sbNextLeft = l.width - 36;
  l.sbPrevLeft = l.sbNextLeft - kButtonWidth;
  l.lblPageLeft = l.sbPrevLeft - lblPageWidth - 10;
  return l;
}

}  // namespace kemvot
