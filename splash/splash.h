#pragma once
// The start-up picture: a borderless white form whose picture emerges by a
// dissolve, closing after a while or on a click. Also the About box.

#include <QDialog>

class QPushButton;
class QTimer;

namespace kemvot {

class TVeskFade;

class TfrmSplash : public QDialog {
  Q_OBJECT

 public:
  // about: the timer is stopped and "Ok" is shown, so only the person closes it.
  explicit TfrmSplash(QWidget* parent = nullptr, bool about = false);

  TVeskFade* ImgSplash() const { return img_splash_; }
  QTimer* Timer1() const { return timer1_; }
  QPushButton* Button1() const { return button1_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ImgSplashClick();
  void Centre();

  TVeskFade* img_splash_;
  QTimer* timer1_;
  QPushButton* button1_;
  bool about_;
  bool dissolved_ = false;
};

// Shows the splash modally and destroys it when it closes.
void ShowSplash(QWidget* parent, bool about);
// How long the start-up splash stays; tests shorten it. 5000 ms unless set.
void SetSplashInterval(int milliseconds);
int SplashInterval();

}  // namespace kemvot
