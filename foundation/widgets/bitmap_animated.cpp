#include "foundation/widgets/bitmap_animated.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int kDefaultSize = 30;
}

C_TBitmapAnimated::C_TBitmapAnimated(QWidget* parent) : QWidget(parent) {
  resize(kDefaultSize, kDefaultSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

C_TBitmapAnimated::~C_TBitmapAnimated() = default;

void C_TBitmapAnimated::SetBitMap(const QImage& strip) {
  bitmap_ = strip.copy();
  resize(width(), bitmap_.height() > 0 ? bitmap_.height() : kDefaultSize);
  updateGeometry();
  update();
}

void C_TBitmapAnimated::SetFrameCount(int count) {
  frameCount_ = count;
  update();
}

void C_TBitmapAnimated::SetFrame(int frame) {
  // A strip without a frame count still has its one frame, never a division by zero.
  const int wrapped = frame >= 0 ? frame % Frames() : Frames() - 1;
  if (wrapped == frame_) return;
  frame_ = wrapped;
  if (OnChangeFrame) OnChangeFrame(this);
  update();
}

void C_TBitmapAnimated::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  StopTimer();
  interval_ = milliseconds;
  if (play_) StartTimer();
}

void C_TBitmapAnimated::SetPlay(bool play) {
  if (play == play_) return;
  play_ = play;
  if (play) StartTimer();
  else StopTimer();
}

void C_TBitmapAnimated::SetTransparentColor(TColor color) {
  transparentColor_ = color;
  update();
}

void C_TBitmapAnimated::StartTimer() {
  if (interval_ < 1) return;
  timer_ = std::make_unique<QTimer>();
  connect(timer_.get(), &QTimer::timeout, this, &C_TBitmapAnimated::TimerStep);
  timer_->start(interval_);
}

void C_TBitmapAnimated::StopTimer() { timer_.reset(); }

bool C_TBitmapAnimated::TimerRunning() const { return timer_ && timer_->isActive(); }

void C_TBitmapAnimated::TimerStep() {
  bool atEnd;
  if (reverse_) {
    SetFrame(frame_ - 1);
    atEnd = frame_ == 0;
  } else {
    SetFrame(frame_ + 1);
    atEnd = frame_ == Frames() - 1;
  }
  if (atEnd && !loop_) SetPlay(false);
}

void C_TBitmapAnimated::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (bitmap_.isNull()) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  const QColor background = palette().color(backgroundRole());
  painter.fillRect(rect(), background);
  QImage frame = bitmap_.copy(width() * frame_, 0, width(), height());
  if (transparentColor_ >= 0) {
    // Pixels of the transparent colour let the control's colour through.
    frame = frame.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQColor(transparentColor_).rgb() | 0xFF000000u;
    for (int y = 0; y < frame.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
      for (int x = 0; x < frame.width(); ++x) {
        if ((line[x] | 0xFF000000u) == key) line[x] = background.rgba();
      }
    }
  }
  painter.drawImage(0, 0, frame);
}
