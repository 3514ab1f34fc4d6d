#include "foundation/messages_delays.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "tests/support/test_scope.h"
#include "tests/support/test_support.h"

TEST(Delays, WaitUntilTheTickCountHasAdvanced) {
  qbtest::ManualClock clock;
  const uint32_t start = clock.Now();
  DelayTicks(25);
  EXPECT_GE(clock.Now() - start, 25u);
  EXPECT_LE(clock.Now() - start, 26u);
  EXPECT_GT(clock.Sleeps(), 0);  // waited by sleeping, not spinning
  const uint32_t before = clock.Now();
  WaitTicks(0);
  EXPECT_EQ(clock.Now(), before);
}

// A wait that lets no events through has nothing to do until its end: it
// sleeps once for the whole of it instead of waking every millisecond, which
// cost the animations processor time between every two steps.
TEST(Delays, AWaitWithoutEventsSleepsOnceForItsWholeLength) {
  for (const int ms : {1, 35, 800}) {
    SCOPED_TRACE(ms);
    qbtest::ManualClock clock;
    const uint32_t start = clock.Now();
    DelayTicks(ms);
    EXPECT_EQ(clock.Now() - start, static_cast<uint32_t>(ms));
    EXPECT_EQ(clock.Sleeps(), 1);
  }
}

TEST(Delays, SurviveTheWrapOfTheTickCount) {
  qbtest::ManualClock clock(0xFFFFFFF0u);
  DelayTicks(40);
  EXPECT_EQ(clock.Now(), 0xFFFFFFF0u + 40u);
}

TEST(Delays, OnlyDelayWithMessagesLetsEventsRun) {
  qbtest::ManualClock clock;
  bool ran = false;
  QTimer::singleShot(0, qbtest::TestScope(), [&] { ran = true; });
  DelayTicks(5);
  EXPECT_FALSE(ran);
  DelayWithMessages(5);
  EXPECT_TRUE(ran);
}

TEST(Messages, InfoBoxesAndBeeps) {
  qbtest::MessageRecorder messages;
  ShowInfo("Game saved.");
  ShowInfoInt(-42);
  Beep(16);
  ASSERT_EQ(messages.Requests().size(), 2u);
  EXPECT_EQ(messages.Requests()[0].text, "Game saved.");
  EXPECT_EQ(messages.Requests()[0].buttons, platform::MsgButtons::Ok);
  EXPECT_EQ(messages.Requests()[1].text, "-42");
  EXPECT_EQ(messages.Beeps(), 1);
}
