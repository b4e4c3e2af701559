#pragma once
// A picture control that turns one image into another: pixels of the end
// image revealed in random order (dissolve), or a cross-fade (blend).

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace kemvot {

class EVeskFade : public std::runtime_error {
 public:
  EVeskFade() : std::runtime_error("DisolvRate cannot be > Width * Height!") {}
};

class TVeskFade : public QWidget {
  Q_OBJECT

 public:
  explicit TVeskFade(QWidget* parent = nullptr);

  const QImage& PicFrom() const { return pic_from_; }
  void SetPicFrom(const QImage& picture);
  const QImage& PicTo() const { return pic_to_; }
  void SetPicTo(const QImage& picture);
  QColor ColorFrom() const { return color_from_; }
  void SetColorFrom(QColor color);
  QColor ColorTo() const { return color_to_; }
  void SetColorTo(QColor color);
  int DisolvRate() const { return disolv_rate_; }
  void SetDisolvRate(int steps);
  int BlendRate() const { return blend_rate_; }
  void SetBlendRate(int steps);
  bool StretchToFit() const { return stretch_to_fit_; }
  void SetStretchToFit(bool on);
  bool ProcessMsgs() const { return process_msgs_; }
  void SetProcessMsgs(bool on) { process_msgs_ = on; }
  bool AutoReverse() const { return auto_reverse_; }
  void SetAutoReverse(bool on) { auto_reverse_ = on; }
  bool SwapOnReverse() const { return swap_on_reverse_; }
  void SetSwapOnReverse(bool on) { swap_on_reverse_ = on; }
  int SwapDelay() const { return swap_delay_; }
  // The least time each step stays on the screen, so a transition of a few
  // steps is seen rather than over at once; 0 runs the steps as fast as they paint.
  int StepPace() const { return step_pace_; }
  void SetStepPace(int milliseconds) { step_pace_ = milliseconds; }
  void SetSwapDelay(int seconds) { swap_delay_ = seconds; }

  // Rebuilds the shown and the end image from the properties. Asked for while
  // a transition runs, it ends the transition first and resets after it.
  void ResetImages();
  // Runs the transition from the start image to the end image. Throws
  // EVeskFade when the control has shrunk below DisolvRate pixels.
  void Dissolve();
  // Ends a running transition at its next step with the end image shown.
  void Stop();
  bool Running() const { return running_; }

  // The image painted at (0, 0), and the one a transition ends on.
  const QImage& Shown() const { return shown_; }
  const QImage& EndImage() const { return end_; }

  // The wait before going back; a test replaces it to keep time out of it.
  using Sleeper = std::function<void(int seconds)>;
  void SetSleeper(Sleeper sleeper) { sleep_ = std::move(sleeper); }

 signals:
  void OnBegin();
  void OnEnd();
  void OnReset();
  void OnMouseEnter();
  void OnMouseLeave();
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Rebuild();
  void SwapEnds();
  // Returns false when the stop flag ended it.
  bool RevealAll(bool begin);
  bool BlendToEnd();
  bool StepDone();
  void ShowEnd();
  void GoBack();
  void DrawEnd(QImage& image, QColor color, const QImage& picture) const;
  void Wait(int seconds);

  QImage pic_from_, pic_to_;
  QColor color_from_{Qt::black};
  QColor color_to_{Qt::white};
  int disolv_rate_ = 125;
  int blend_rate_ = 32;
  bool stretch_to_fit_ = true;
  bool process_msgs_ = false;
  bool auto_reverse_ = false;
  bool swap_on_reverse_ = true;
  int swap_delay_ = 1;
  int step_pace_ = 0;
  QElapsedTimer step_clock_;

  QImage shown_, end_, work_;
  std::vector<std::uint32_t> order_;
  bool reversed_ = false;
  bool stop_ = false;
  bool saved_stretch_ = true;
  bool running_ = false;
  bool reset_pending_ = false;
  bool sizing_ = false;
  bool pressed_ = false;
  Sleeper sleep_;
};

}  // namespace kemvot
