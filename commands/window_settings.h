#pragma once
// What the main window keeps in LEVEL.INI (its size and place, the display
// font choice) and the geometry rules of its resizing, without any toolkit.

#include <string>
#include <string_view>

namespace kemvot {

struct WindowSettings {
  std::string FontSize = "Medium";  // "Small", "Medium", "Large" or "Custom"
  int CustomFontSize = 8;
  std::string CustomFontName = "Arial";
  std::string Zoom = "Fit";  // see page_zoom.h
  int Width = 800;
  int Height = 600;
  int Left = 0;
  int Top = 0;
};

// Missing or unreadable keys give their defaults; the default place centres
// an 800 x 600 window on the screen whatever the stored size says.
WindowSettings ReadWindowSettings(const std::string& path, int screenWidth, int screenHeight);

// Writes the Size section; false with `error` set when the file could not be written.
bool WriteWindowSize(const std::string& path, int width, int height, int left, int top, std::string& error);
// Writes one Config key (a font or zoom choice); false with `error` set when the file could not be written.
bool WriteConfigChoice(const std::string& path, std::string_view key, std::string_view value,
                       std::string& error);

enum class FontItem { None, Small, Medium, Large, Custom };

struct DisplayFontChoice {
  int size;
  FontItem checked;
};

// The size a FontSize text stands for; the comparison is exact, so any other
// text keeps size 8 and checks no item of the Font menu.
DisplayFontChoice ChooseDisplayFont(const std::string& fontSize, int customFontSize);

inline constexpr int kMinWindowWidth = 800;
inline constexpr int kMinWindowHeight = 600;
inline constexpr int kPanelWidth = 794;
inline constexpr int kPanelHeight = 510;
inline constexpr int kButtonWidth = 27;
inline constexpr int kButtonHeight = 21;

struct WindowLayout {
  int width;  // the window's size after the snap to the smallest size
  int height;
  int sbNextLeft;
  int sbPrevLeft;
  int lblPageLeft;
};

// Where the page panel and the page controls go for a window of this size:
// never below 800 x 600, the page buttons at the right.
WindowLayout LayoutForSize(int width, int height, int lblPageWidth);

}  // namespace kemvot
