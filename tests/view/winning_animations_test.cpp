// The winning animations under a clock that moves only when waited on: each
// pattern stops at once when a key clears game flag 6 (through the real
// input filter), ends by itself when its time is up, and never shows card
// code 52; "(None)" plays nothing.
#include "view/winning_animations.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "foundation/input_filters.h"
#include "foundation/shared_random.h"
#include "tests/support/project_games.h"
#include "tests/support/test_support.h"
#include "tests/view/drawing_test_support.h"

namespace {

using qbtest::DrawnTable;
using qbtest::SignatureAt;
using qbtest::KeyReceiver;
using qbtest::kKlondike;
constexpr int kKingOfSpadesPicture = 51;  // card code 52

// Counts the cards the animation shows and notes any king of spades.
class DrawnCards {
 public:
  explicit DrawnCards(std::function<void(int)> afterEach = {}) : afterEach_(std::move(afterEach)) {
    previous_ = SetWindowRepaintHandler([this](const QRegion& changed) {
      const QRect r = changed.boundingRect();
      if (r.size() != QSize(CardWidth(), CardHeight())) return;
      ++count;
      const QPoint centre = r.center();
      if (SignatureAt(WindowCanvas().pixel(centre)) == kKingOfSpadesPicture) ++kingsOfSpades;
      if (afterEach_) afterEach_(count);
    });
  }
  ~DrawnCards() { SetWindowRepaintHandler(previous_); }
  int count = 0, kingsOfSpades = 0;

 private:
  std::function<void(int)> afterEach_;
  WindowRepaintHandler previous_;
};

// Every draw of a card takes the highest value the range allows (where an
// off-by-one would show card 52); other draws fall in the middle.
int HighestCardsMiddlePlaces(int range) { return range == 51 ? 50 : range / 2; }

class EachWinningAnimation : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
    qbtest::InstallSignatureFaces();
    table.DrawFull();
    SetCfgField(cfg_field::kCardMoveSpeed, "10");
  }
  DrawnTable table{1024, 768};
  qbtest::ManualClock clock;
  ScopedRandomSource random{HighestCardsMiddlePlaces};
};

TEST_P(EachWinningAnimation, AKeyStopsItAtOnceAndTheKeyIsNotDelivered) {
  KeyReceiver receiver;
  int stoppedAt = -1;
  DrawnCards drawn([&](int count) {
    if (count == 30) {
      // The player presses a key; the next pump hands it to the filter.
      QCoreApplication::postEvent(&receiver, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
      stoppedAt = count;
    }
  });
  PlayWinningAnimationInterruptible(GetParam(), 600);
  ASSERT_EQ(stoppedAt, 30) << "it ran long enough to be stopped";
  EXPECT_LE(drawn.count, stoppedAt + 12) << "it stopped at its next look at the flag";
  EXPECT_FALSE(GetGameFlag(game_flag::kWinningAnimationOn));
  EXPECT_EQ(CurrentInputFilter(), InputFilter::None) << "normal delivery is back";
  QCoreApplication::processEvents();
  EXPECT_EQ(receiver.keys, 0) << "the key was swallowed";
  EXPECT_LT(clock.Now() - 1000, 600000u);
  EXPECT_EQ(drawn.kingsOfSpades, 0);
}

TEST_P(EachWinningAnimation, EndsWhenItsTimeIsUp) {
  DrawnCards drawn;
  PlayWinningAnimation(GetParam(), 2);
  EXPECT_GT(drawn.count, 10);
  EXPECT_GE(clock.Now() - 1000, 2000u);
  EXPECT_LT(clock.Now() - 1000, 2000u + 1000u) << "stopped within a line or a circle of the limit";
  EXPECT_FALSE(GetGameFlag(game_flag::kWinningAnimationOn));
  EXPECT_EQ(drawn.kingsOfSpades, 0);
}

INSTANTIATE_TEST_SUITE_P(Patterns, EachWinningAnimation,
                         ::testing::Values("Festoons", "Circles", "Lines", "Open order", "Left to right", "Up to down"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase(name, ' ');
                           return name;
                         });

TEST(WinningAnimation, NoneAndUnknownNamesPlayNothingAndDoNotWait) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  qbtest::ManualClock clock;
  DrawnCards drawn;
  PlayWinningAnimation("(None)", 30);
  PlayWinningAnimation("Fireworks", 30);
  EXPECT_EQ(drawn.count, 0);
  EXPECT_EQ(clock.Now(), 1000u);
  EXPECT_FALSE(GetGameFlag(game_flag::kWinningAnimationOn));
}

TEST(WinningAnimation, ThePlayersChoiceComesFromTheConfigurationFile) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  qbtest::ManualClock clock;
  qbtest::ScopedDataFolder data;
  data.Write("Cfg.dat", "[Preference]\r\nWinning_Animations=Open order\r\nWinning_Animations_Time=3\r\n");
  SetCfgField(cfg_field::kCardMoveSpeed, "10");
  DrawnCards drawn;
  PlayWinningAnimation("", 0);
  EXPECT_GT(drawn.count, 0);
  EXPECT_GE(clock.Now() - 1000, 3000u);
  EXPECT_LT(clock.Now() - 1000, 3100u);
  // "(None)" stored there: nothing, at once.
  data.Write("Cfg.dat", "[Preference]\r\nWinning_Animations=(None)\r\nWinning_Animations_Time=3\r\n");
  const uint32_t before = clock.Now();
  PlayWinningAnimation("", 0);
  EXPECT_EQ(clock.Now(), before);
}

TEST(TraceCirclePoints, EveryFourthOutlinePixelInOrderAroundTheCircle) {
  std::vector<int> xs, ys;
  TraceCirclePoints(150, 299, xs, ys);
  ASSERT_GT(xs.size(), 150u);
  ASSERT_LE(xs.size(), 299u);
  for (size_t i = 0; i < xs.size(); ++i) {
    const double r = std::hypot(xs[i] - 150.0, ys[i] - 150.0);
    EXPECT_NEAR(r, 149.0, 1.5);
    if (i > 0) {
      // Neighbours lie a few pixels apart: the outline is walked in order.
      EXPECT_LE(std::abs(xs[i] - xs[i - 1]) + std::abs(ys[i] - ys[i - 1]), 8);
    }
  }
  TraceCirclePoints(150, 40, xs, ys);
  EXPECT_EQ(xs.size(), 40u);
}

}  // namespace
