/*
 * Tests the splash dialog TfrmSplash, its TVeskFade picture and the application icon.
 * SetSplashInterval sets the closing timer for splashes built after it, so each test sets it
 * before constructing, and the fixture restores 5000 afterwards. exec blocks until the dialog is
 * accepted, whether by its timer, by a click on the picture or by the OK button in about mode, and
 * the tests time that wait with QElapsedTimer. The dissolve itself is timed between the picture's
 * OnBegin and OnEnd signals.
 */
#include "splash/splash.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "splash/app_icon.h"
#include "splash/vesk_fade.h"

namespace kemvot {
namespace {

class SplashTest : public ::testing::Test {
 protected:
  // Without this reset a shortened interval would carry into the next test, and the first test
  // expects 5000.
  void TearDown() override { SetSplashInterval(5000); }
};

TEST_F(SplashTest, IsABorderlessFormCentredOnTheScreen) {
  TfrmSplash splash;
  EXPECT_EQ(splash.size(), QSize(447, 369));
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash.ImgSplash()->geometry(), splash.rect());
  EXPECT_EQ(splash.ImgSplash()->DisolvRate(), 20);
  EXPECT_EQ(splash.ImgSplash()->ColorFrom(), QColor(Qt::white));
  EXPECT_EQ(splash.Timer1()->interval(), 5000);
  EXPECT_FALSE(splash.Button1()->isVisibleTo(&splash));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Centring uses integer halves: on a 1920×1080 screen at the origin, 960 − 223 and 540 − 184
  // give (737, 356).
  EXPECT_EQ(splash.pos(),
            QPoint(screen.x() + screen.width() / 2 - 447 / 2, screen.y() + screen.height() / 2 - 369 / 2));
}

TEST_F(SplashTest, ClosesByItsTimerWithThePictureWhole) {
  SetSplashInterval(400);
  TfrmSplash splash;
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(splash.exec(), QDialog::Accepted);
  EXPECT_GE(clock.elapsed(), 350);  // a coarse timer may fire a little early
  EXPECT_LT(clock.elapsed(), 4000);
  EXPECT_TRUE(splash.ImgSplash()->Shown() == splash.ImgSplash()->EndImage());
  // The picture is drawn, not a white field.
  EXPECT_NE(splash.ImgSplash()->EndImage().pixelColor(223, 40), QColor(Qt::white));
}

TEST_F(SplashTest, TheDissolveTakesAboutASecond) {
  SetSplashInterval(3000);
  TfrmSplash splash;
  QElapsedTimer clock;
  qint64 took = -1;
  QObject::connect(splash.ImgSplash(), &TVeskFade::OnBegin, [&] { clock.start(); });
  QObject::connect(splash.ImgSplash(), &TVeskFade::OnEnd, [&] {
    took = clock.elapsed();
    // Accepting at OnEnd closes the dialog without waiting out the rest of the 3000 ms interval.
    splash.accept();
  });
  EXPECT_EQ(splash.exec(), QDialog::Accepted);
  EXPECT_GE(took, 800);
  EXPECT_LT(took, 2500);
}

TEST_F(SplashTest, ClosesOnAClickOnThePicture) {
  // An interval of a minute leaves the click as the only way to close within the 800 ms bound.
  SetSplashInterval(60000);
  TfrmSplash splash;
  QTimer::singleShot(200, &splash, [&] {
    QTest::mouseClick(splash.ImgSplash(), Qt::LeftButton, {}, {50, 50});
  });
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(splash.exec(), QDialog::Accepted);
  // The click falls in the middle of the dissolve, and ends it there.
  EXPECT_LT(clock.elapsed(), 800);
}

TEST_F(SplashTest, AboutKeepsTheTimerStoppedAndClosesOnOk) {
  SetSplashInterval(50);
  TfrmSplash about(nullptr, true);
  bool timer_active = true, ok_visible = false;
  // If the 50 ms timer were running, it would have closed the dialog before this fires at 300 ms,
  // and timer_active would keep its initial true.
  QTimer::singleShot(300, &about, [&] {
    timer_active = about.Timer1()->isActive();
    ok_visible = about.Button1()->isVisible();
    QTest::mouseClick(about.Button1(), Qt::LeftButton);
  });
  EXPECT_EQ(about.exec(), QDialog::Accepted);
  EXPECT_FALSE(timer_active);
  EXPECT_TRUE(ok_visible);
}

TEST_F(SplashTest, ShowSplashReturnsWhenTheSplashCloses) {
  SetSplashInterval(50);
  ShowSplash(nullptr, false);
  // ShowSplash has returned, so no splash is left among the top-level widgets.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TfrmSplash*>(w), nullptr);
}

TEST(AppIcon, HasAPicture) {
  const QIcon icon = AppIcon();
  ASSERT_FALSE(icon.isNull());
  const QImage image = icon.pixmap(48, 48).toImage();
  EXPECT_FALSE(image.isNull());
  EXPECT_NE(image.pixelColor(24, 24), image.pixelColor(0, 0));
}

}  // namespace
}  // namespace kemvot
