/*
 * Implements the transition control around three images held at device pixels: shown_, which is
 * what gets painted, end_, the target, and work_, a snapshot used for blending. Rebuild makes them
 * from the from and to colours and pictures. Dissolve runs the whole transition synchronously:
 * RevealAll copies end_ pixels into shown_ in shuffled order, a fixed batch per step, and after
 * each batch StepDone repaints, paces the step and reports the stop flag. With auto-reverse it
 * waits, then goes back by swapping the two ends and blending or revealing again. Setters and
 * resizes call ResetImages, which is deferred while running_ is set. A click sets stop_, so the
 * loop ends at its next step and shows the end image.
 */
#include "splash/vesk_fade.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

namespace kemvot {

namespace {

// RevealAll and BlendToEnd depend on three bytes per pixel, computing offsets as 3 * x and a row
// as width * 3; rows may still be padded.
constexpr QImage::Format kFormat = QImage::Format_RGB888;  // three colour bytes a pixel

// Clears the running flag however the transition ends, an exception included.
class RunningGuard {
 public:
  explicit RunningGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningGuard() { flag_ = false; }
  RunningGuard(const RunningGuard&) = delete;
  RunningGuard& operator=(const RunningGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TVeskFade::TVeskFade(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Rebuild runs here so the images exist before the first paint.
  resize(75, 75);
  Rebuild();
}

void TVeskFade::SetPicFrom(const QImage& picture) {
  pic_from_ = picture;
  ResetImages();
}

void TVeskFade::SetPicTo(const QImage& picture) {
  pic_to_ = picture;
  ResetImages();
}

void TVeskFade::SetColorFrom(QColor color) {
  color_from_ = color;
  ResetImages();
}

void TVeskFade::SetColorTo(QColor color) {
  color_to_ = color;
  ResetImages();
}

void TVeskFade::SetDisolvRate(int steps) {
  const long long pixels = static_cast<long long>(width()) * height();
  // Clamped to between one and the current pixel count, so each step copies at least one pixel;
  // e.g. a 10 by 10 control turns 500 into 100. A later shrink is caught again in RevealAll.
  disolv_rate_ = static_cast<int>(std::max<long long>(1, std::min<long long>(steps, pixels)));
}

// With the blend weight l * 32 / rate, more than 255 levels would add nothing.
void TVeskFade::SetBlendRate(int steps) { blend_rate_ = std::clamp(steps, 1, 255); }

void TVeskFade::SetStretchToFit(bool on) {
  stretch_to_fit_ = on;
  ResetImages();
}

void TVeskFade::ResetImages() {
  if (running_) {
    // The pixel list belongs to the images being turned; rebuilding them now
    // would leave it pointing outside the new ones.
    reset_pending_ = true;
    // stop_ ends the loop at its next step; Dissolve then sees reset_pending_ and rebuilds once
    // running_ is clear.
    stop_ = true;
    return;
  }
  Rebuild();
}

void TVeskFade::Stop() {
  if (running_) stop_ = true;
}

void TVeskFade::DrawEnd(QImage& image, QColor color, const QImage& picture) const {
  // The colour fills the whole image and the picture is drawn over it; a null picture leaves the
  // plain colour.
  image.fill(color);
  if (picture.isNull() || image.isNull()) return;
  QPainter painter(&image);
  if (stretch_to_fit_) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), image.deviceIndependentSize()), picture);
  } else {
    // Drawn at its own size from the top-left corner; any part beyond the image is cut off.
    painter.drawImage(0, 0, picture);
  }
}

void TVeskFade::Rebuild() {
  // Undoes a GoBack swap and its forced stretching first, so the images are made from the caller's
  // own properties.
  if (reversed_) {
    SwapEnds();
    reversed_ = false;
    stretch_to_fit_ = saved_stretch_;
  }
  QSize size = this->size();
  if (!stretch_to_fit_) {
    const QSize pictures = pic_from_.size().expandedTo(pic_to_.size());
    // Without stretching, the control takes the larger width and the larger height of the two
    // pictures; sizing_ keeps resizeEvent from starting a reset in the middle of this one.
    if (!pictures.isEmpty() && pictures != size) {
      sizing_ = true;
      resize(pictures);
      sizing_ = false;
      size = pictures;
    }
  }
  // Held at the screen's own pixels, so a dense screen shows a sharp picture.
  const qreal ratio = devicePixelRatioF();
  // E.g. 447 by 369 at ratio 2 gives 894 by 738 pixels.
  const QSize pixels = (QSizeF(size) * ratio).toSize();
  for (QImage* image : {&shown_, &end_, &work_}) {
    *image = QImage(pixels, kFormat);
    image->setDevicePixelRatio(ratio);
  }
  DrawEnd(shown_, color_from_, pic_from_);
  DrawEnd(end_, color_to_, pic_to_);
  update();
  emit OnReset();
}

void TVeskFade::SwapEnds() {
  std::swap(color_from_, color_to_);
  std::swap(pic_from_, pic_to_);
}

bool TVeskFade::StepDone() {
  // repaint paints immediately rather than queueing, so each step is seen during the blocking
  // loop.
  repaint();
  if (process_msgs_) QCoreApplication::processEvents();
  // Each step keeps its share of the time, counted from the last, so painting
  // slowly does not add to it; events go on, so a click still stops it.
  if (step_pace_ > 0 && step_clock_.isValid())
    while (!stop_ && step_clock_.elapsed() < step_pace_)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                      static_cast<int>(step_pace_ - step_clock_.elapsed()));
  // Restarted after the wait, so the next step's share counts from here; before its first start
  // the clock is invalid and no wait is made.
  step_clock_.start();
  return stop_;
}

bool TVeskFade::RevealAll(bool begin) {
  const int w = shown_.width();
  // Rows may be padded, so offsets use bytesPerLine rather than 3 * width; e.g. pixel (2, 1) with
  // a 1344-byte row is at 1344 + 6 = 1350.
  const qsizetype line = shown_.bytesPerLine();
  const std::size_t n = static_cast<std::size_t>(w) * shown_.height();

  // Byte offsets of every pixel, row by row, then shuffled.
  order_.resize(n);
  std::size_t i = 0;
  for (int y = 0; y < shown_.height(); ++y)
    for (int x = 0; x < w; ++x) order_[i++] = static_cast<std::uint32_t>(y * line + qsizetype{3} * x);
  // Seeded from the clock, so each run reveals in a different order.
  std::mt19937 random(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  if (n > 0) {
    std::uniform_int_distribution<std::size_t> pick(0, n - 1);
    for (i = 0; i < n; ++i) std::swap(order_[i], order_[pick(random)]);
  }

  // Pixels per step; e.g. 894 * 738 = 659772 pixels at rate 20 give 32988. k is 0 only when the
  // control shrank below disolv_rate_ pixels after the rate was set.
  const std::size_t k = n / static_cast<std::size_t>(disolv_rate_);
  if (k == 0) {
    order_.clear();
    // Thrown before OnBegin is emitted, with the list already emptied.
    throw EVeskFade();
  }
  if (begin) emit OnBegin();

  const uchar* from = end_.constBits();
  uchar* to = shown_.bits();
  auto copy = [&](std::size_t first, std::size_t last) {
    for (std::size_t p = first; p < last; ++p) {
      const std::uint32_t at = order_[p];
      to[at] = from[at];
      to[at + 1] = from[at + 1];
      to[at + 2] = from[at + 2];
    }
  };

  // n / k can exceed the rate; e.g. n = 100 and rate 30 give k = 3 and 33 steps, and the one pixel
  // left over is copied after the loop.
  const std::size_t steps = n / k;
  for (std::size_t s = 0; s < steps; ++s) {
    copy(s * k, s * k + k);
    if (StepDone()) {
      order_.clear();
      // A stop leaves shown_ partly revealed; the caller decides what to show.
      return false;
    }
  }
  copy(k * steps, n);
  repaint();
  order_.clear();
  return true;
}

bool TVeskFade::BlendToEnd() {
  // A snapshot of the start, because shown_ is overwritten at every level.
  work_ = shown_.copy();
  const int bytes = shown_.width() * 3;
  for (int l = 0; l <= blend_rate_; ++l) {
    // The weight runs from 0 to 32 out of 32; e.g. rate 20 at level 10 gives 16, half of each. The
    // last level gives exactly end_.
    const int w = l * 32 / blend_rate_;
    for (int y = 0; y < shown_.height(); ++y) {
      const uchar* a = work_.constScanLine(y);
      const uchar* b = end_.constScanLine(y);
      uchar* out = shown_.scanLine(y);
      for (int x = 0; x < bytes; ++x) out[x] = static_cast<uchar>((a[x] * (32 - w) + b[x] * w) / 32);
    }
    if (StepDone()) return false;
  }
  return true;
}

// A test sleeper replaces the whole wait, so the stop flag is not checked during it.
void TVeskFade::Wait(int seconds) {
  if (seconds <= 0) return;
  if (sleep_) {
    sleep_(seconds);
  } else if (process_msgs_) {
    // Stay responsive: a click during the wait may stop the transition.
    QDeadlineTimer deadline(qint64{seconds} * 1000);
    while (!deadline.hasExpired() && !stop_)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                      static_cast<int>(deadline.remainingTime()));
  } else {
    // Blocks the thread; no events are handled and a click cannot cut it short.
    QThread::sleep(static_cast<unsigned long>(seconds));
  }
}

void TVeskFade::ShowEnd() {
  shown_ = end_.copy();
  repaint();
}

void TVeskFade::GoBack() {
  // The next Rebuild that sees reversed_ restores the caller's stretch setting.
  saved_stretch_ = stretch_to_fit_;
  stretch_to_fit_ = true;
  SwapEnds();
  // reversed_ is still false here, so this Rebuild keeps the swap; it is set right after, so the
  // Rebuild below undoes the swap.
  Rebuild();
  reversed_ = true;
  const bool completed = swap_on_reverse_ ? BlendToEnd() : RevealAll(false);
  // Swaps everything back; the start image it shows is where going back ends.
  Rebuild();
  // When stopped, the start image just rebuilt is painted at once; a completed run relies on
  // Rebuild's update.
  if (!completed) repaint();
}

void TVeskFade::Dissolve() {
  if (running_) return;  // a nested call from a handled message
  stop_ = false;
  // The images are rebuilt from the properties on each call, so every run starts from the from
  // image.
  Rebuild();
  {
    RunningGuard guard(running_);
    try {
      if (!RevealAll(true)) {
        ShowEnd();
      } else if (auto_reverse_) {
        Wait(swap_delay_);
        if (!stop_) GoBack();
      }
    } catch (...) {
      // An exception from GoBack would otherwise leave the ends swapped; the guard clears running_
      // as it propagates.
      if (reversed_) Rebuild();
      throw;
    }
  }
  // Clears a stop from a click or a reset, so the next run does not end at its first step.
  stop_ = false;
  if (reset_pending_) {
    reset_pending_ = false;
    // A reset asked for during the run happens now, so OnReset is emitted before OnEnd.
    Rebuild();
  }
  emit OnEnd();
}

void TVeskFade::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The painter honours shown_'s pixel ratio, so a dense image fills the logical size.
  painter.drawImage(0, 0, shown_);
}

void TVeskFade::resizeEvent(QResizeEvent*) {
  // Ignored while Rebuild itself resizes the control.
  if (!sizing_) ResetImages();
}

void TVeskFade::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  // A click while the picture emerges shows it whole at once.
  Stop();
}

void TVeskFade::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit Clicked();
}

void TVeskFade::enterEvent(QEnterEvent*) { emit OnMouseEnter(); }

void TVeskFade::leaveEvent(QEvent*) { emit OnMouseLeave(); }

}  // namespace kemvot
