/*
 * Builds the start-up and About dialog: a fixed-size, white, borderless modal form with a
 * TVeskFade control covering it, whose end image is a picture drawn at the screen's pixel density.
 * The dissolve is not started by the constructor; an event filter on the control waits for its
 * first paint, then queues the dissolve on the event loop. On show, the start-up form also starts
 * a single-shot timer that accepts the dialog. The About form starts no timer and shows an Ok
 * button instead. A click on the picture or on the button also accepts. ShowSplash runs the form
 * with exec, so the call blocks until the form closes.
 */
#include "splash/splash.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "splash/picture.h"
#include "splash/vesk_fade.h"

#ifndef KEMVOT_VERSION
#define KEMVOT_VERSION "0"
#endif

namespace kemvot {

namespace {

constexpr int kWidth = 447;
constexpr int kHeight = 369;
// Read once by each constructor, so a change affects only splash forms built afterwards.
int interval = 5000;

}  // namespace

void SetSplashInterval(int milliseconds) { interval = milliseconds; }
int SplashInterval() { return interval; }

TfrmSplash::TfrmSplash(QWidget* parent, bool about)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      img_splash_(new TVeskFade(this)),
      timer1_(new QTimer(this)),
      button1_(new QPushButton(QStringLiteral("Ok"), this)),
      about_(about) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowTitle(QStringLiteral("Kem Vot"));
  setModal(true);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setFixedSize(kWidth, kHeight);

  img_splash_->setObjectName(QStringLiteral("ImgSplash"));
  // The control must have its final size before SetDisolvRate below, which caps the step count at
  // the pixel count it has at that moment.
  img_splash_->setGeometry(rect());
  img_splash_->SetColorFrom(Qt::white);
  // Drawn at the screen's own pixels: sharp on a dense screen, not blown up.
  const qreal ratio = devicePixelRatioF();
  QImage picture = SplashPicture((QSizeF(size()) * ratio).toSize(), QStringLiteral(KEMVOT_VERSION));
  // The image's pixels are ratio per logical unit, so it maps onto the form's 447 by 369 logical
  // size rather than twice that on a density-2 screen.
  picture.setDevicePixelRatio(ratio);
  img_splash_->SetPicTo(picture);
  // Twenty steps over about a second: the picture is seen to come.
  img_splash_->SetDisolvRate(20);
  // 1000 / 20 = 50 ms as the least time for each of the twenty steps.
  img_splash_->SetStepPace(1000 / 20);
  img_splash_->SetProcessMsgs(true);
  connect(img_splash_, &TVeskFade::Clicked, this, &TfrmSplash::ImgSplashClick);
  img_splash_->installEventFilter(this);

  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setSingleShot(true);
  timer1_->setInterval(interval);
  connect(timer1_, &QTimer::timeout, this, &QDialog::accept);

  button1_->setObjectName(QStringLiteral("Button1"));
  button1_->adjustSize();
  // Bottom-right corner with a 12-pixel margin; adjustSize runs first so that width and height are
  // the button's real size.
  button1_->move(kWidth - button1_->width() - 12, kHeight - button1_->height() - 12);
  button1_->setVisible(about);
  connect(button1_, &QPushButton::clicked, this, &QDialog::accept);

  Centre();
}

void TfrmSplash::Centre() {
  // Prefers the parent's screen; with no screen at all, the form stays where Qt put it.
  QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  // Uses the full screen geometry; e.g. 1920 by 1080 at the origin gives 960 - 223 = 737 and 540 -
  // 184 = 356.
  move(area.x() + area.width() / 2 - kWidth / 2, area.y() + area.height() / 2 - kHeight / 2);
}

void TfrmSplash::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Once the dissolve has begun, a later show does not restart the timer; the About form never
  // starts it.
  if (!about_ && !dissolved_) timer1_->start();
}

bool TfrmSplash::eventFilter(QObject* watched, QEvent* event) {
  // dissolved_ makes this a one-shot: only the first paint of the control queues a dissolve.
  if (watched == img_splash_ && event->type() == QEvent::Paint && !dissolved_) {
    dissolved_ = true;
    // The first paint means the picture is on the screen, so every step will
    // be seen; the dissolve runs after this paint has finished.
    QTimer::singleShot(0, this, [this] {
      // Dissolve blocks while it processes events; if the form closed before the queued call ran,
      // it is skipped.
      if (isVisible()) img_splash_->Dissolve();
    });
  }
  // Passes the event on, so the paint still reaches the control.
  return QDialog::eventFilter(watched, event);
}

void TfrmSplash::ImgSplashClick() { accept(); }

void ShowSplash(QWidget* parent, bool about) {
  // A stack object, so the form is destroyed as soon as exec returns.
  TfrmSplash splash(parent, about);
  splash.exec();
}

}  // namespace kemvot
