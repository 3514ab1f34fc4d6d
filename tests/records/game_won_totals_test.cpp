// The totals of the game-won dialog and the choice of its pie picture.
#include "records/game_won_totals.h"

#include <gtest/gtest.h>

#include "records/game_statistics.h"
#include "tests/records/records_fixture.h"

namespace {

// One row holds the counts given to ComputeGameWonTotals and all that follows from them. step and
// swapped derive from graphPercent alone, so one wrong percentage can fail three checks of a row.
struct TotalsCase {
  long long won, lost;
  int wonPercent, lostPercent;
  const char* wonText;
  const char* lostText;
  int graphPercent, step;
  bool swapped;
};

}  // namespace

// The picture percentage is the lost share. Below 50 it is mirrored and the colours are swapped:
// with 3 won and 1 lost it is 25, mirrored to 75, so the step is 750. At 50 and above it is used
// as it is.
TEST(GameWonTotalsTest, PercentagesTextsAndPictureOfTheLostShare) {
  const TotalsCase cases[] = {
      {3, 1, 75, 25, "(75%)", "(25%)", 25, 750, true},    // 25 % red is the lost share
      {1, 2, 33, 67, "(33%)", "(67%)", 67, 650, false},   // 33.33 + 0.5 truncated
      {1, 1, 50, 50, "(50%)", "(50%)", 50, 500, false},
      {2, 0, 100, 0, "(100%)", "(0%)", 0, 1000, true},    // 0 mirrored to 100, all lime
      {0, 3, 0, 100, "(0%)", "(100%)", 100, 1000, false},
      {0, 0, 0, 0, "", "", -1, -1, true},                 // no games: no-values pie
  };
  for (const TotalsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.won << " won, " << c.lost << " lost");
    const GameWonTotals t = ComputeGameWonTotals(c.won, c.lost);
    EXPECT_EQ(t.total, c.won + c.lost);
    EXPECT_EQ(t.wonPercent, c.wonPercent);
    EXPECT_EQ(t.lostPercent, c.lostPercent);
    EXPECT_EQ(t.wonPercentText, c.wonText);
    EXPECT_EQ(t.lostPercentText, c.lostText);
    EXPECT_EQ(t.graphPercent, c.graphPercent);
    // The computed percentage is passed on here, not the expected one, so the row tests the whole
    // chain as the dialog needs it.
    EXPECT_EQ(PercentGraphStep(t.graphPercent), c.step);
    EXPECT_EQ(PercentGraphSwapsColours(t.graphPercent), c.swapped);
  }
}

// A percentage of 53 lies between 52.5 and 55 and takes step 525, while 52 falls back to 500.
// Below 50 the mirrored value counts: 1 becomes 99 and gives 975. The -1 of no games passes
// through unchanged.
TEST(GameWonTotalsTest, PictureStepsAreTheHighestTwoAndAHalfPercentNotAbove) {
  const std::pair<int, int> steps[] = {{100, 1000}, {99, 975}, {98, 975}, {97, 950}, {95, 950}, {94, 925},
                                       {93, 925},   {92, 900}, {90, 900}, {53, 525}, {52, 500}, {50, 500},
                                       {49, 500},   {48, 500}, {1, 975},  {0, 1000}, {-1, -1}};
  for (const auto& [percent, step] : steps) EXPECT_EQ(PercentGraphStep(percent), step) << percent;
}

TEST(GameWonTotalsTest, CaptionWordsOfTheStringTable) {
  EXPECT_EQ(ProgramString(1905), "Won");
  EXPECT_EQ(ProgramString(1906), "Lost");
  EXPECT_EQ(ProgramString(1907), "Total");
}

// GoogleTest wants one fixture class per suite, so the test that needs record files gets a suite
// name apart from the plain TEST cases above.
class GameWonTotalsFileTest : public recordstest::RecordsTest {};

TEST_F(GameWonTotalsFileTest, ReadsThePlayersRecordOfTheGame) {
  // Three wins and one loss give 3 / 4 = 75 %. ASSERT stops here on a failed write, since the
  // totals below would then mean nothing.
  for (bool won : {true, true, false, true}) ASSERT_TRUE(UpdateGameStatistics(Finished(won)));
  const GameWonTotals t = ReadGameWonTotals(12, "Player 1");
  EXPECT_EQ(t.won, 3);
  EXPECT_EQ(t.lost, 1);
  EXPECT_EQ(t.wonPercentText, "(75%)");
  // Another player, another game, no game: nothing played.
  for (const GameWonTotals& none : {ReadGameWonTotals(12, "Player 2"), ReadGameWonTotals(0, "Player 1"),
                                    ReadGameWonTotals(-1, "Player 1")}) {
    EXPECT_EQ(none.total, 0);
    EXPECT_EQ(none.graphPercent, -1);
    EXPECT_EQ(none.wonPercentText, "");
  }
}
