// The game clock counts on the monotonic tick count: pauses, a stopped clock,
// the wrap of the 32-bit count, and no dependence on the time of day.
#include "shell/game_clock.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "shell/caption_macros.h"
#include "shell/game_flow.h"
#include "shell/widgets/main_startup.h"
#include "tests/support/test_support.h"

namespace {

class GameClockTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
};

}  // namespace

TEST_F(GameClockTest, CountsWholeSecondsOfTheTickCount) {
  qbtest::ManualClock clock(1000);
  StartGameClock();
  EXPECT_TRUE(GetGameFlag(game_flag::kNotPaused));
  const struct {
    uint32_t advance;
    long long seconds;
  } steps[] = {{0, 0}, {999, 0}, {1, 1}, {3722 * 1000, 3723}, {86400 * 1000, 3723 + 86400}};
  for (const auto& step : steps) {
    clock.Advance(step.advance);
    EXPECT_EQ(GetElapsedSeconds(), step.seconds) << "after " << step.advance;
  }
}

TEST_F(GameClockTest, AcrossTheWrapOfTheTickCount) {
  // A game started 10 s before the 32-bit count wraps (49.7 days of uptime):
  // the same as midnight or a clock step for a time-of-day clock.
  qbtest::ManualClock clock(0xFFFFFFFFu - 9999u);
  StartGameClock();
  clock.Advance(20000);
  EXPECT_EQ(GetElapsedSeconds(), 20);
}

TEST_F(GameClockTest, PauseStopsTheClockAndResumeGoesOnFromThere) {
  qbtest::ManualClock clock(5000);
  StartGameClock();
  clock.Advance(10000);
  PauseGameClock();
  EXPECT_FALSE(GetGameFlag(game_flag::kNotPaused));
  clock.Advance(3600 * 1000);
  EXPECT_EQ(GetElapsedSeconds(), 10);
  ResumeGameClock();
  EXPECT_TRUE(GetGameFlag(game_flag::kNotPaused));
  EXPECT_EQ(GetElapsedSeconds(), 10);
  clock.Advance(5000);
  EXPECT_EQ(GetElapsedSeconds(), 15);
}

TEST_F(GameClockTest, StoppedAndLoadedClocks) {
  qbtest::ManualClock clock(5000);
  StartGameClock();
  clock.Advance(42000);
  StopGameClock();
  clock.Advance(100000);
  EXPECT_EQ(GetElapsedSeconds(), 42);
  SetGameClockSeconds(125, true);
  clock.Advance(5000);
  EXPECT_EQ(GetElapsedSeconds(), 130);
  EXPECT_EQ(ClockText(130), ClockText(2 * 60 + 10));
}

TEST(DealNumber, ThirteenDigitsOfTheProduct) {
  const struct {
    long long a, b;
    const char* deal;
  } cases[] = {{0, 999998, "0000000000000"},
               {9999998, 0, "0000000000000"},
               {3, 1, "0000000000003"},
               {12345, 1000, "0000012345000"},
               {9999998, 999998, "9999978000004"}};
  for (const auto& c : cases) EXPECT_EQ(DealNumberOf(c.a, c.b), c.deal) << c.a << " x " << c.b;
}

TEST(WindowPlacement, RestoredWindowsStayOnAScreen) {
  const std::vector<QRect> screens = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
  const struct {
    QRect stored, placed;
  } cases[] = {
      {QRect(50, 50, 1130, 874), QRect(50, 50, 1130, 874)},          // as stored
      {QRect(1500, 100, 800, 600), QRect(1500, 100, 800, 600)},      // on the second screen
      {QRect(4000, 3000, 800, 600), QRect(480, 424, 800, 600)},      // a screen that is gone
      {QRect(-900, -500, 800, 600), QRect(0, 0, 800, 600)},          // above and left of every screen
      {QRect(100, 100, 3000, 2000), QRect(100, 100, 3000, 2000)},    // caption shows: left as it is
      {QRect(-5000, 10, 6000, 900), QRect(-5000, 10, 6000, 900)},    // caption partly on screen
      {QRect(-7000, 10, 3000, 900), QRect(0, 10, 1280, 900)},        // too wide, off screen
  };
  for (const auto& c : cases) EXPECT_EQ(KeepOnScreens(c.stored, screens), c.placed) << c.stored.x() << "," << c.stored.y();
}
