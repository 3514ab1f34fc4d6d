/*
 * Drives an animated film strip control both by hand and by its timer, and checks frame numbering,
 * playing, sizing and painting. Most tests call TimerStep themselves, so the frame order does not
 * depend on the clock; one test lets the real timer run. The painting test works on a generated
 * strip whose frames differ in colour, so one pixel tells which frame was drawn.
 */
#include "foundation/widgets/bitmap_animated.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Magenta is left out, so the dot that Strip draws differs from the colour of its frame.
const QColor kFrameColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

// A strip of `frames` frames of 10 x 8 pixels, each one colour, with a
// magenta dot at (1, 1) of every frame.
QImage Strip(int frames) {
  QImage strip(10 * frames, 8, QImage::Format_RGB32);
  for (int f = 0; f < frames; ++f) {
    QPainter painter(&strip);
    painter.fillRect(10 * f, 0, 10, 8, kFrameColours[f % 4]);
    strip.setPixelColor(10 * f + 1, 1, Qt::magenta);
  }
  return strip;
}

// Steps by hand as long as the animation plays, up to count times. Play is asked before each step,
// so a run that stops early gives a shorter list than asked for, which the comparison then
// catches.
std::vector<int> Steps(C_TBitmapAnimated& animation, int count) {
  std::vector<int> frames;
  for (int i = 0; i < count && animation.Play(); ++i) {
    animation.TimerStep();
    frames.push_back(animation.Frame());
  }
  return frames;
}

}  // namespace

TEST(BitmapAnimated, FramesWrapAndNegativeFramesShowTheLast) {
  struct Case {
    int frameCount, set, shown;
  };
  // With four frames, 6 wraps to 6 - 4 = 2 and -1 shows frame 3.
  const Case cases[] = {
      {4, -1, 3}, {4, 4, 0}, {4, 6, 2}, {4, 3, 3}, {1, 5, 0},
      {0, 5, 0}, {0, -1, 0}, {-2, 3, 0},  // no frame count: the one frame, no division by zero
  };
  for (const Case& c : cases) {
    C_TBitmapAnimated animation;
    animation.SetFrameCount(c.frameCount);
    animation.SetFrame(c.set);
    EXPECT_EQ(animation.Frame(), c.shown) << c.frameCount << " " << c.set;
  }
}

TEST(BitmapAnimated, ReportsOnlyRealFrameChanges) {
  C_TBitmapAnimated animation;
  animation.SetFrameCount(3);
  int changes = 0;
  animation.OnChangeFrame = [&](C_TBitmapAnimated* sender) {
    EXPECT_EQ(sender, &animation);
    ++changes;
  };
  animation.SetFrame(0);
  animation.SetFrame(3);  // wraps to the frame shown
  EXPECT_EQ(changes, 0);
  animation.SetFrame(2);
  // With three frames -1 means frame 2, which is already shown, so the count stays at 1.
  animation.SetFrame(-1);
  EXPECT_EQ(changes, 1);
}

TEST(BitmapAnimated, StepsForwardAndBackwardOnceOrInALoop) {
  struct Case {
    bool reverse, loop;
    int start;
    std::vector<int> frames;
    // Whether the animation should still be playing after the listed steps.
    bool playing;
  };
  // A backward run that starts on frame 0 is not over at once: it wraps to 3 and ends when it
  // comes down to 0 again. The end is thus judged after a step, not before it.
  const Case cases[] = {
      {false, false, 0, {1, 2, 3}, false},           // stops on the last frame
      {false, true, 0, {1, 2, 3, 0, 1}, true},       // goes on from frame 0
      {true, false, 2, {1, 0}, false},               // stops on frame 0
      {true, false, 0, {3, 2, 1, 0}, false},
      {true, true, 1, {0, 3, 2}, true},
  };
  for (const Case& c : cases) {
    C_TBitmapAnimated animation;
    animation.SetFrameCount(4);
    animation.SetFrame(c.start);
    animation.SetReverse(c.reverse);
    animation.SetLoop(c.loop);
    // The interval must not be 0, or the timer would not run; a full second keeps it from adding
    // steps of its own between the manual ones.
    animation.SetInterval(1000);
    animation.SetPlay(true);
    EXPECT_EQ(Steps(animation, static_cast<int>(c.frames.size())), c.frames) << c.reverse << c.loop << c.start;
    EXPECT_EQ(animation.Play(), c.playing);
    EXPECT_EQ(animation.TimerRunning(), c.playing);
  }
}

TEST(BitmapAnimated, TheTimerRunsOnlyWhilePlayingWithAnInterval) {
  C_TBitmapAnimated animation;
  animation.SetFrameCount(12);
  animation.SetPlay(true);
  EXPECT_FALSE(animation.TimerRunning());  // Interval 0
  animation.SetInterval(5);
  EXPECT_TRUE(animation.TimerRunning());
  // Waits for the frame instead of a fixed time, so a slow machine passes too. Twelve frames leave
  // a wide span, 2 to 11, in which the condition holds before the loop wraps.
  EXPECT_TRUE(QTest::qWaitFor([&] { return animation.Frame() >= 2; }, 2000));
  animation.SetPlay(false);
  EXPECT_FALSE(animation.TimerRunning());
  const int stopped = animation.Frame();
  // Six times the interval of 5 ms, long enough for a timer that was still running to move the
  // frame.
  QTest::qWait(30);
  EXPECT_EQ(animation.Frame(), stopped);
  animation.SetInterval(0);
  animation.SetPlay(true);
  EXPECT_FALSE(animation.TimerRunning());
}

// The published properties start at their defaults and read back what was
// set; the film strip is the control's own copy.
TEST(BitmapAnimated, PropertiesStartAtTheirDefaultsAndKeepTheirOwnStrip) {
  C_TBitmapAnimated animation;
  EXPECT_TRUE(animation.BitMap().isNull());
  EXPECT_EQ(animation.FrameCount(), 1);
  EXPECT_EQ(animation.Interval(), 0);
  EXPECT_FALSE(animation.Play());
  EXPECT_FALSE(animation.Reverse());
  EXPECT_TRUE(animation.Loop());
  EXPECT_EQ(animation.TransparentColor(), -1);

  QImage strip = Strip(3);
  animation.SetBitMap(strip);
  strip.fill(Qt::black);
  EXPECT_EQ(animation.BitMap(), Strip(3)) << "the caller's picture changing later leaves the strip";
  animation.SetFrameCount(3);
  animation.SetInterval(40);
  animation.SetReverse(true);
  animation.SetLoop(false);
  animation.SetTransparentColor(0x00FF00FF);
  EXPECT_EQ(animation.FrameCount(), 3);
  EXPECT_EQ(animation.Interval(), 40);
  EXPECT_TRUE(animation.Reverse());
  EXPECT_FALSE(animation.Loop());
  EXPECT_EQ(animation.TransparentColor(), 0x00FF00FF);
}

TEST(BitmapAnimated, TakesThePicturesHeight) {
  C_TBitmapAnimated animation;
  EXPECT_EQ(animation.size(), QSize(30, 30));
  animation.SetBitMap(Strip(3));
  EXPECT_EQ(animation.height(), 8);
  // Without a picture the height goes back to the initial 30.
  animation.SetBitMap(QImage());
  EXPECT_EQ(animation.height(), 30);
}

TEST(BitmapAnimated, PaintsTheFrameWithTheTransparentColourReplaced) {
  C_TBitmapAnimated animation;
  animation.SetBitMap(Strip(3));
  animation.resize(10, 8);
  animation.SetFrameCount(3);
  animation.SetFrame(1);
  QPalette colours = animation.palette();
  // Cyan appears nowhere in the strip, so a cyan pixel can only come from the replaced transparent
  // colour.
  colours.setColor(animation.backgroundRole(), Qt::cyan);
  animation.setPalette(colours);

  QImage shown = animation.grab().toImage();
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::green));
  // No transparent colour is set yet, so the dot is painted as it is.
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::magenta));

  animation.SetTransparentColor(0x00FF00FF);  // magenta as 0x00BBGGRR
  animation.SetFrame(2);
  shown = animation.grab().toImage();
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::cyan));

  animation.SetBitMap(QImage());
  shown = animation.grab().toImage();
  // With no picture the control is painted white, not in the cyan background colour set above.
  EXPECT_EQ(shown.pixelColor(3, 3), QColor(Qt::white));
}
