#include "commands/page_zoom.h"

#include <gtest/gtest.h>

namespace kemvot {
namespace {

// What LEVEL.INI may hold: a step's percentage, "Fit", or anything a hand may have typed, which fits.
TEST(PageZoom, ReadsTheKeptChoiceAndFitsOnAnythingElse) {
  const struct {
    const char* text;
    PageZoom zoom;
  } cases[] = {{"Fit", {}}, {"150", {false, 150}}, {"50", {false, 50}}, {"400", {false, 400}}, {"", {}},
               {"fit", {}}, {"150%", {}},          {"20", {}},          {"4000", {}},          {"-100", {}}};
  for (const auto& c : cases) EXPECT_EQ(ParseZoom(c.text), c.zoom) << c.text;
  EXPECT_EQ(ZoomWord(ParseZoom("Fit")), "Fit");
  EXPECT_EQ(ZoomWord({false, 125}), "125");
}

// From a fitted scale between steps the zoom goes to the next step; at the ends of the range it stays.
TEST(PageZoom, StepsFromTheScaleShown) {
  EXPECT_EQ(ZoomIn(1.0), (PageZoom{false, 110}));
  EXPECT_EQ(ZoomIn(1.213), (PageZoom{false, 125}));
  EXPECT_EQ(ZoomOut(1.213), (PageZoom{false, 110}));
  EXPECT_EQ(ZoomOut(1.0), (PageZoom{false, 90}));
  EXPECT_EQ(ZoomIn(0.999), (PageZoom{false, 110}));  // a hair under a step counts as the step
  EXPECT_EQ(ZoomIn(4.0), (PageZoom{false, 400}));
  EXPECT_EQ(ZoomOut(0.5), (PageZoom{false, 50}));
  EXPECT_DOUBLE_EQ(ScaleOf({}, 1.37), 1.37);
  EXPECT_DOUBLE_EQ(ScaleOf({false, 200}, 1.37), 2.0);
}

}  // namespace
}  // namespace kemvot
