/*
 * Parses the stored zoom text, turns a zoom back into its word, and gives the scale the page is
 * painted at. Zooming in or out walks a fixed ladder of percentages from 50 to 400, starting from
 * the scale shown now, so a fitted page between steps lands on a neighbouring step.
 */
#include "commands/page_zoom.h"

#include <array>
#include <charconv>

#include "commands/window_settings.h"

namespace kemvot {

namespace {
constexpr std::array<int, 13> kSteps{50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
// A fitted scale a hair off a step counts as that step.
constexpr double kSlack = 0.005;
}  // namespace

PageZoom ParseZoom(const std::string& text) {
  int percent = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, percent);
  // Text that is not wholly an integer from 50 to 400 returns the default fitted zoom. "Fit" is
  // one such text.
  if (ec != std::errc() || at != end || percent < kSteps.front() || percent > kSteps.back()) return {};
  return {false, percent};
}

std::string ZoomWord(PageZoom zoom) { return zoom.fit ? "Fit" : std::to_string(zoom.percent); }

double ScaleOf(PageZoom zoom, double fitScale) { return zoom.fit ? fitScale : zoom.percent / 100.0; }

PageZoom ZoomIn(double shownScale) {
  for (int step : kSteps)
    if (step / 100.0 > shownScale + kSlack) return {false, step};
  return {false, kSteps.back()};
}

PageZoom ZoomOut(double shownScale) {
  for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it)
    if (*it / 100.0 < shownScale - kSlack) return {false, *it};
  return {false, kSteps.front()};
}

bool SaveZoomChoice(const std::string& settingsPath, PageZoom zoom, std::string& error) {
  return WriteConfigChoice(settingsPath, "Zoom", ZoomWord(zoom), error);
}

}  // namespace kemvot
