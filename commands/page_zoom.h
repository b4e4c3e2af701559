#pragma once
// How large the page is shown: fitted to the window, or one of the zoom steps
// the View menu walks through. Kept in LEVEL.INI as Config/Zoom ("Fit" or a
// percentage).

#include <string>

namespace kemvot {

struct PageZoom {
  bool fit = true;
  int percent = 100;  // used when not fitted
  friend bool operator==(PageZoom, PageZoom) = default;
};

// "Fit", or a percentage within the steps' range; anything else fits the page.
PageZoom ParseZoom(const std::string& text);
std::string ZoomWord(PageZoom zoom);

// The scale the page is painted at, given the scale that fits it in the window.
double ScaleOf(PageZoom zoom, double fitScale);

// The next step larger or smaller than the scale shown now, which the fitted
// page may leave between steps; at the ends of the range the zoom stays.
PageZoom ZoomIn(double shownScale);
PageZoom ZoomOut(double shownScale);

// Writes Config/Zoom; false with `error` set when LEVEL.INI could not be written.
bool SaveZoomChoice(const std::string& settingsPath, PageZoom zoom, std::string& error);

}  // namespace kemvot
