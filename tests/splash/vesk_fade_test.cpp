/*
 * Tests TVeskFade, a control that dissolves from a start image to an end image over DisolvRate
 * repaints and can then return by a blend or by a second dissolve. RecordingFade subclasses it to
 * note, after each paint, how many pixels changed from the previous frame, and to keep a copy of
 * the frame. OnBegin clears that record, so each Dissolve is measured alone. The start image is
 * ColorFrom, and the end image is ColorTo or a picture set with SetPicTo. Further tests cover
 * defaults and clamping, the error when the rate exceeds the pixel count, and stopping on a click
 * or a resize.
 */
#include "splash/vesk_fade.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>
#include <vector>

namespace kemvot {
namespace {

// Records every repaint: how many pixels it changed and what it showed.
class RecordingFade : public TVeskFade {
 public:
  // Resetting on OnBegin drops the repaints made while the window was being shown, so each
  // Dissolve call is recorded on its own.
  RecordingFade() {
    connect(this, &TVeskFade::OnBegin, this, [this] { Start(); });
  }

  void Start() {
    changed.clear();
    frames.clear();
    last = Shown().copy();
  }

  std::vector<long> changed;
  std::vector<QImage> frames;
  QImage last;

 protected:
  // Lets the base class draw, then counts the pixels that differ from the previous frame and keeps
  // a copy of this one. After a resize the sizes differ, and the step is recorded as 0 changed
  // pixels.
  void paintEvent(QPaintEvent* event) override {
    TVeskFade::paintEvent(event);
    const QImage& now = Shown();
    long count = 0;
    if (now.size() == last.size()) {
      for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) count += now.pixel(x, y) != last.pixel(x, y);
    }
    changed.push_back(count);
    frames.push_back(now.copy());
    last = now.copy();
  }
};

// Repaints reach the screen only once the window is exposed.
void ShowExposed(QWidget& widget) {
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

QImage Filled(QSize size, QColor color) {
  QImage image(size, QImage::Format_RGB888);
  image.fill(color);
  return image;
}

// Both sides go through RGB888, so images held in different pixel formats compare by colour alone.
bool Same(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_RGB888) == b.convertToFormat(QImage::Format_RGB888);
}

struct StepCase {
  int width, height, rate;
  std::vector<long> changed;  // pixels revealed by each repaint
};

// Lets gtest name a failing case by its size and rate.
void PrintTo(const StepCase& c, std::ostream* out) {
  *out << c.width << "x" << c.height << " rate " << c.rate;
}

class DissolveSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(DissolveSteps, RevealsEveryPixelOnceInRateStepsAndTheRest) {
  const StepCase c = GetParam();
  RecordingFade fade;
  fade.resize(c.width, c.height);
  fade.SetColorFrom(Qt::white);
  fade.SetColorTo(Qt::black);
  fade.SetDisolvRate(c.rate);
  ShowExposed(fade);
  fade.Dissolve();
  // A pixel revealed twice would change nothing the second time, and one
  // never revealed would leave the end image unequal.
  EXPECT_EQ(fade.changed, c.changed);
  EXPECT_TRUE(Same(fade.Shown(), fade.EndImage()));
  EXPECT_TRUE(Same(fade.Shown(), Filled(QSize(c.width, c.height), Qt::black)));
}

std::vector<long> Repeat(int times, long pixels, long rest) {
  std::vector<long> v(times, pixels);
  v.push_back(rest);
  return v;
}

// Expected counts are the pixel total divided by the rate, with the remainder revealed by a final
// repaint: 447×369 = 164943 = 20 × 8247 + 3; 10×10 = 3 × 33 + 1; 3×3 = 2 × 4 + 1; 4×4 gives 16
// steps of 1 and an empty last repaint. For 5×1 the rate of 125 is clamped to the 5 pixels, giving
// five steps of 1.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DissolveSteps,
    ::testing::Values(StepCase{447, 369, 20, Repeat(20, 8247, 3)}, StepCase{10, 10, 3, Repeat(3, 33, 1)},
                      StepCase{3, 3, 2, Repeat(2, 4, 1)}, StepCase{4, 4, 16, Repeat(16, 1, 0)},
                      StepCase{5, 1, 125, Repeat(5, 1, 0)}),
    [](const ::testing::TestParamInfo<StepCase>& tested) {
      const StepCase& c = tested.param;
      return std::to_string(c.width) + "x" + std::to_string(c.height) + "_rate" + std::to_string(c.rate);
    });

TEST(VeskFade, RevealsThePictureStretchedOverTheControl) {
  // The left half is red and the right half blue. Stretched over 100×60, x = 10 lands in the red
  // half and x = 90 in the blue.
  QImage halves(10, 10, QImage::Format_RGB888);
  halves.fill(Qt::red);
  for (int y = 0; y < 10; ++y)
    for (int x = 5; x < 10; ++x) halves.setPixelColor(x, y, Qt::blue);
  RecordingFade fade;
  fade.resize(100, 60);
  fade.SetPicTo(halves);
  fade.SetDisolvRate(7);
  ShowExposed(fade);
  fade.Dissolve();
  EXPECT_EQ(fade.Shown().pixelColor(10, 30), QColor(Qt::red));
  EXPECT_EQ(fade.Shown().pixelColor(90, 30), QColor(Qt::blue));
  EXPECT_TRUE(Same(fade.Shown(), fade.EndImage()));
}

TEST(VeskFade, WithoutStretchTakesThePictureSizeAndDrawsItUnscaled) {
  QImage picture(40, 30, QImage::Format_RGB888);
  picture.fill(Qt::green);
  picture.setPixelColor(39, 29, Qt::red);
  TVeskFade fade;
  // Stretch is turned off before the picture is set, so the control takes the picture's 40×30
  // size. The red corner pixel shows that nothing was scaled or cut.
  fade.SetStretchToFit(false);
  fade.SetPicTo(picture);
  EXPECT_EQ(fade.size(), QSize(40, 30));
  EXPECT_EQ(fade.EndImage().size(), QSize(40, 30));
  EXPECT_EQ(fade.EndImage().pixelColor(39, 29), QColor(Qt::red));
}

TEST(VeskFade, DefaultsAndClamps) {
  TVeskFade fade;
  EXPECT_EQ(fade.size(), QSize(75, 75));
  EXPECT_EQ(fade.DisolvRate(), 125);
  EXPECT_EQ(fade.BlendRate(), 32);
  EXPECT_EQ(fade.ColorFrom(), QColor(Qt::black));
  EXPECT_EQ(fade.ColorTo(), QColor(Qt::white));
  EXPECT_TRUE(fade.StretchToFit());
  EXPECT_TRUE(fade.SwapOnReverse());
  EXPECT_EQ(fade.SwapDelay(), 1);

  // The upper clamp is width × height, 447 × 369 = 164943, so the size is set before the rates are
  // tried.
  fade.resize(447, 369);
  const struct {
    int set, disolv;
  } disolv[] = {{0, 1}, {-7, 1}, {20, 20}, {164943, 164943}, {164944, 164943}, {1 << 30, 164943}};
  for (const auto& c : disolv) {
    fade.SetDisolvRate(c.set);
    EXPECT_EQ(fade.DisolvRate(), c.disolv) << c.set;
  }
  // BlendRate is held between 1 and 255.
  const struct { int set, blend; } blend[] = {{300, 255}, {255, 255}, {0, 1}, {-1, 1}, {32, 32}};
  for (const auto& c : blend) {
    fade.SetBlendRate(c.set);
    EXPECT_EQ(fade.BlendRate(), c.blend) << c.set;
  }
}

TEST(VeskFade, ShrinkingBelowTheRateIsAnErrorThatLeavesTheStartImage) {
  RecordingFade fade;
  fade.resize(447, 369);
  // The rate is checked against 447×369 when it is set, so it stays 20 after the control shrinks.
  // Only Dissolve then finds it too large and throws.
  fade.SetDisolvRate(20);
  fade.resize(4, 4);  // 16 pixels, fewer than 20 steps
  ShowExposed(fade);
  EXPECT_EQ(fade.DisolvRate(), 20);
  try {
    fade.Dissolve();
    FAIL() << "no error";
  } catch (const EVeskFade& e) {
    EXPECT_STREQ(e.what(), "DisolvRate cannot be > Width * Height!");
  }
  EXPECT_FALSE(fade.Running());
  // The start image is the default ColorFrom, black, and the failed run leaves it untouched.
  EXPECT_TRUE(Same(fade.Shown(), Filled(QSize(4, 4), Qt::black)));

  // 5 × 4 = 20 pixels equals the rate, so this dissolve runs.
  fade.resize(5, 4);
  fade.Dissolve();
  EXPECT_TRUE(Same(fade.Shown(), fade.EndImage()));
}

TEST(VeskFade, GoesBackByBlendingAndReachesTheStartExactly) {
  const QColor from(255, 0, 7), to(0, 254, 100);
  RecordingFade fade;
  fade.resize(20, 10);
  fade.SetColorFrom(from);
  fade.SetColorTo(to);
  fade.SetBlendRate(7);
  fade.SetSwapDelay(3);
  fade.SetAutoReverse(true);
  std::vector<int> waits;
  // The sleeper replaces the real pause between going forward and coming back. Recording {3} shows
  // that SwapDelay is passed once, in seconds.
  fade.SetSleeper([&](int seconds) { waits.push_back(seconds); });
  int ends = 0;
  QObject::connect(&fade, &TVeskFade::OnEnd, [&] { ++ends; });
  ShowExposed(fade);
  fade.Dissolve();

  EXPECT_EQ(waits, std::vector<int>{3});
  EXPECT_EQ(ends, 1);
  // 200 one-pixel steps, the empty rest, then BlendRate + 1 blend steps.
  ASSERT_EQ(fade.frames.size(), 201u + 8u);
  const QImage& whole = fade.frames[200];
  EXPECT_TRUE(Same(whole, Filled(whole.size(), to)));
  // Blend frame 201 is still the end colour and frame 207 is not yet the start colour; only the
  // last frame, 208, lands on it exactly.
  EXPECT_TRUE(Same(fade.frames[201], Filled(whole.size(), to)));
  EXPECT_FALSE(Same(fade.frames[207], Filled(whole.size(), from)));
  EXPECT_TRUE(Same(fade.frames[208], Filled(whole.size(), from)));
  // Halfway, the fourth blend step weighs the start colour 13 of 32 against
  // 19 of 32 for the colour it leaves, each channel rounded down.
  EXPECT_EQ(fade.frames[204].pixelColor(0, 0), QColor(103, 150, 62));

  EXPECT_EQ(fade.ColorFrom(), from);
  EXPECT_EQ(fade.ColorTo(), to);
  EXPECT_TRUE(Same(fade.Shown(), Filled(whole.size(), from)));
}

TEST(VeskFade, GoesBackByDissolvingAndRestoresItsProperties) {
  RecordingFade fade;
  fade.resize(30, 20);
  fade.SetColorFrom(Qt::white);
  fade.SetColorTo(Qt::blue);
  fade.SetDisolvRate(6);
  fade.SetStretchToFit(false);
  fade.SetAutoReverse(true);
  // With SwapOnReverse off, the way back is a second dissolve: 30 × 20 = 600 pixels at rate 6
  // gives six steps of 100 and an empty rest in each direction.
  fade.SetSwapOnReverse(false);
  fade.SetSleeper([](int) {});
  ShowExposed(fade);
  fade.Dissolve();
  EXPECT_EQ(fade.changed, (std::vector<long>{100, 100, 100, 100, 100, 100, 0,  //
                                             100, 100, 100, 100, 100, 100, 0}));
  EXPECT_FALSE(fade.StretchToFit());
  EXPECT_EQ(fade.ColorFrom(), QColor(Qt::white));
  EXPECT_EQ(fade.ColorTo(), QColor(Qt::blue));
  EXPECT_TRUE(Same(fade.Shown(), Filled(QSize(30, 20), Qt::white)));
}

TEST(VeskFade, AClickDuringTheDissolveShowsTheEndAtOnce) {
  RecordingFade fade;
  fade.resize(447, 369);
  fade.SetColorFrom(Qt::white);
  fade.SetColorTo(Qt::black);
  fade.SetDisolvRate(20);
  // Because messages are processed between steps, the press and release posted before Dissolve are
  // handled once the first step is drawn. That is why the first count is a full 8247.
  fade.SetProcessMsgs(true);
  fade.SetAutoReverse(true);
  int clicks = 0, ends = 0;
  QObject::connect(&fade, &TVeskFade::Clicked, [&] { ++clicks; });
  QObject::connect(&fade, &TVeskFade::OnEnd, [&] { ++ends; });
  ShowExposed(fade);
  const QPointF at(10, 10);
  QCoreApplication::postEvent(&fade, new QMouseEvent(QEvent::MouseButtonPress, at, fade.mapToGlobal(at),
                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(&fade, new QMouseEvent(QEvent::MouseButtonRelease, at, fade.mapToGlobal(at),
                                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  fade.Dissolve();  // no wait and no way back after a stop

  ASSERT_GE(fade.changed.size(), 2u);
  // Fewer than five repaints: after the click the end image is shown at once.
  EXPECT_LT(fade.changed.size(), 5u);
  EXPECT_EQ(fade.changed.front(), 8247);
  EXPECT_TRUE(Same(fade.Shown(), fade.EndImage()));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ends, 1);

  // The stop is spent: the next dissolve runs to the end.
  fade.SetAutoReverse(false);
  fade.Dissolve();
  EXPECT_EQ(fade.changed, Repeat(20, 8247, 3));
}

TEST(VeskFade, AResizeDuringTheDissolveEndsItAndResetsAfterwards) {
  RecordingFade fade;
  fade.resize(200, 100);
  fade.SetColorFrom(Qt::white);
  fade.SetColorTo(Qt::black);
  fade.SetDisolvRate(50);
  fade.SetProcessMsgs(true);
  ShowExposed(fade);
  // This fires from the event loop that Dissolve runs between steps, so the size changes mid-run.
  QTimer::singleShot(0, &fade, [&] { fade.resize(30, 30); });
  fade.Dissolve();
  EXPECT_LT(fade.changed.size(), 51u);
  EXPECT_FALSE(fade.Running());
  EXPECT_EQ(fade.Shown().size(), QSize(30, 30));
  // The fade ends, and its image is rebuilt at the new size in the start colour.
  EXPECT_TRUE(Same(fade.Shown(), Filled(QSize(30, 30), Qt::white)));
}

}  // namespace
}  // namespace kemvot
