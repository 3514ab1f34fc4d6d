// The pause: the table hides behind the cloth while the picture swings, a
// key ends it through the pause filter (and goes nowhere else), the clock
// does not count the pause, and the table comes back as it was.
#include "view/pause_screen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "foundation/input_filters.h"
#include "tests/support/project_games.h"
#include "tests/support/test_support.h"
#include "tests/view/drawing_test_support.h"

namespace {

using qbtest::DrawnTable;
using qbtest::SignatureAt;
using qbtest::KeyReceiver;
using qbtest::kKlondike;

// Samples every third pixel across and down, so the result is a tally of sampled points, not an
// area. SignatureAt gives -1 where a pixel belongs to no card, so the tally means something only
// when the table was drawn with the signature faces.
int CardPixels(const QImage& window) {
  int cards = 0;
  for (int y = 0; y < window.height(); y += 3)
    for (int x = 0; x < window.width(); x += 3)
      if (SignatureAt(window.pixel(x, y)) != -1) ++cards;
  return cards;
}

class SwingWatcher : public PauseScreenHost {
 public:
  explicit SwingWatcher(QObject* receiver) : receiver_(receiver) {}
  void SwingStepShown() override {
    ++steps;
    // copy() gives the frame pixels of its own, so later steps drawn on the same canvas cannot
    // change it.
    frames.push_back(WindowCanvas().copy());
    cardPixelsWhilePaused += CardPixels(WindowCanvas());
    // The key is queued, not delivered at once: it arrives when events are next pumped, and Qt
    // owns and deletes the posted event. Posting it on the sixth step leaves five full steps
    // before it.
    if (steps == 6) QCoreApplication::postEvent(receiver_, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    if (steps > 50) SetPauseChecked(false);  // never reached when the key ends it
  }
  void RefreshGameClock() override { ++clockRefreshes; }
  void PressDemoPlayButton() override { ++demoPlayPressed; }
  int steps = 0, cardPixelsWhilePaused = 0, clockRefreshes = 0, demoPlayPressed = 0;
  std::vector<QImage> frames;

 private:
  QObject* receiver_;
};

TEST(PauseScreen, HidesEveryCardUntilAKeyResumesWithoutCountingThePause) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  // Must come before DrawFull, or the cards on the canvas would not carry the colours CardPixels
  // looks for.
  qbtest::InstallSignatureFaces();
  table.DrawFull();
  // Shows that the tally does find cards on this table; otherwise the 0 expected during the pause
  // would prove nothing.
  ASSERT_GT(CardPixels(WindowCanvas()), 100);
  const QImage before = WindowCanvas().copy();
  qbtest::ManualClock clock;
  SetGameFlag(game_flag::kNotPaused, 1);
  SetSessionTime(session_time::kGameStart, clock.Now() - 5000);  // five seconds played
  KeyReceiver receiver;
  SwingWatcher host(&receiver);
  PauseScreenHost* previous = SetPauseScreenHost(&host);

  const uint32_t pausedAt = clock.Now();
  // The whole pause runs inside this call, so the steps, the key and the resume are over when it
  // returns. The previous host goes back before the first ASSERT that follows, because an early
  // return would leave the global host pointing at a dead local.
  DrawPauseScreen(true);
  SetPauseScreenHost(previous);

  EXPECT_EQ(host.steps, 6) << "the key ended the pause at the next pump";
  EXPECT_EQ(host.cardPixelsWhilePaused, 0) << "no card shows while paused";
  ASSERT_GE(host.frames.size(), 3u);
  EXPECT_NE(host.frames[1], host.frames[2]) << "the picture swings";
  EXPECT_FALSE(host.PauseChecked());
  EXPECT_EQ(host.demoPlayPressed, 1);
  EXPECT_GE(host.clockRefreshes, 2);
  EXPECT_TRUE(GetGameFlag(game_flag::kNotPaused)) << "the clock runs again";
  const uint32_t paused = clock.Now() - pausedAt;
  EXPECT_EQ(paused, 5u * 80u) << "80 ms a swing step; the sixth ended at once";
  // The start moves forward by the length of the pause, 5 x 80 = 400 ms, so the time now less the
  // start is again 5000.
  EXPECT_EQ(static_cast<uint32_t>(GetSessionTime(session_time::kGameStart)), pausedAt - 5000 + paused) << "still five seconds played";
  EXPECT_EQ(CurrentInputFilter(), InputFilter::None);
  // Delivers whatever is still queued, so a key that was merely delayed would be counted by the
  // receiver here.
  QCoreApplication::processEvents();
  EXPECT_EQ(receiver.keys, 0) << "the key only resumed";
  qbtest::ExpectSameImage(WindowCanvas(), before, "the table after the pause");
}

TEST(PauseScreen, ResumingWhenNotPausedChangesNothing) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  SetGameFlag(game_flag::kNotPaused, 0);
  const QImage before = WindowCanvas().copy();
  DrawPauseScreen(false);
  EXPECT_FALSE(GetGameFlag(game_flag::kNotPaused));
  EXPECT_EQ(WindowCanvas(), before);
}

TEST(PauseScreen, PicturesCentredAboveEachOtherAndSwingByTheirWidthDifference) {
  const PausePicturePlaces places = PlacePausePictures(1024, 768, QSize(200, 100), QSize(300, 150));
  EXPECT_EQ(places.first, QRect(412, 236, 200, 100));
  EXPECT_EQ(places.second, QRect(362, 236 + 100 + 15, 300, 150));
  EXPECT_EQ(places.swing, 52);
  // (236.5 rounds to even.) A small form keeps them 5 from the left and 100 from the top.
  const PausePicturePlaces small = PlacePausePictures(100, 100, QSize(200, 100), QSize(300, 150));
  EXPECT_EQ(small.first.topLeft(), QPoint(5, 100));
  // The second picture stands 15 below the first: 100 + 100 + 15 = 215.
  EXPECT_EQ(small.second.topLeft(), QPoint(5, 215));
  EXPECT_EQ(small.swing, 3);
}

}  // namespace
