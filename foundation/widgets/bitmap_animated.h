#pragma once
// Shows one frame of a horizontal film strip (frames side by side, each as
// wide as the control) and steps through the frames on a timer, forwards or
// backwards, once or in a loop.
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "foundation/win_types.h"

class QTimer;

class C_TBitmapAnimated : public QWidget {
  Q_OBJECT

 public:
  explicit C_TBitmapAnimated(QWidget* parent = nullptr);
  ~C_TBitmapAnimated() override;

  const QImage& BitMap() const { return bitmap_; }
  // Copies the strip; the control takes its height (30 when it has none).
  void SetBitMap(const QImage& strip);
  int FrameCount() const { return frameCount_; }
  void SetFrameCount(int count);
  int Frame() const { return frame_; }
  // Wraps past the last frame to frame 0; a negative frame is the last one.
  void SetFrame(int frame);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Play() const { return play_; }
  void SetPlay(bool play);
  bool Reverse() const { return reverse_; }
  void SetReverse(bool reverse) { reverse_ = reverse; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  TColor TransparentColor() const { return transparentColor_; }
  // -1: none; otherwise pixels of this colour show the control's colour.
  void SetTransparentColor(TColor color);

  std::function<void(C_TBitmapAnimated* sender)> OnChangeFrame;

  // One step of the animation, as the timer makes it.
  void TimerStep();
  bool TimerRunning() const;

  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int Frames() const { return frameCount_ > 0 ? frameCount_ : 1; }
  void StartTimer();
  void StopTimer();

  QImage bitmap_;
  int frameCount_ = 1;
  int frame_ = 0;
  int interval_ = 0;
  bool play_ = false;
  bool reverse_ = false;
  bool loop_ = true;
  TColor transparentColor_ = -1;
  std::unique_ptr<QTimer> timer_;  // only while playing
};
