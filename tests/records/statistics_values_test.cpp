// What the statistics windows show: the streak text, the rows of the
// all-games table, the players' chart with its tie order and labels, read
// from a statistics file of two players and three games.
#include "records/statistics_values.h"

#include <gtest/gtest.h>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "tests/records/records_fixture.h"

namespace {

class StatisticsValuesTest : public recordstest::RecordsTest {
 protected:
  // Runs before each test, so every one starts with a fresh Stat.dat and may change or delete it.
  void SetUp() override {
    RecordsTest::SetUp();
    Put("Stat.dat", recordstest::Fixture("stat_two_games.dat"));
  }
  // Unsorted on purpose: the rows come out by name, ignoring case.
  const std::vector<NamedGame> games_{{"Klondike  ", 40}, {"agnes", 7}, {"Freecell", 12}};
};

// The score is the sum over all games, which the chart divides by won plus lost to get an average.
GameStatistics Stats(long long won, long long lost, long long totalScore = 0) {
  GameStatistics s;
  s.won = won;
  s.lost = lost;
  s.totalScore = totalScore;
  return s;
}

}  // namespace

// The winning streak is looked at first, so 2 and 3 together give 2 won. With both at 0 the text
// is the bare word, without a number.
TEST(StatisticsValues, CurrentStreakTextFirstMatchWins) {
  const struct {
    long long winning, losing;
    const char* text;
  } cases[] = {
      {1, 0, "Current: 1 won"}, {5, 0, "Current: 5 won"},  {0, 1, "Current: 1 lost"},
      {0, 4, "Current: 4 lost"}, {0, 0, "Current"},        {2, 3, "Current: 2 won"},  // a damaged record: won first
  };
  for (const auto& c : cases)
    EXPECT_EQ(CurrentStreakText(c.winning, c.losing), c.text) << c.winning << "/" << c.losing;
}

// Only blanks at the end are dropped, the padding of a stored name. Those in front stay, and an
// empty name leaves out the brackets too.
TEST(StatisticsValues, CaptionTrimsTheNameAndStandsAloneWithoutAGame) {
  EXPECT_EQ(StatisticsCaption("Freecell     "), "Statistics [Freecell]");
  EXPECT_EQ(StatisticsCaption("  Spider"), "Statistics [  Spider]");
  EXPECT_EQ(StatisticsCaption(""), "Statistics");
}

// The order is part of the result: the winning streak comes first and each bar has its own colour,
// written as red, green, blue.
TEST(StatisticsValues, StreakBarsAreWonInLimeThenLostInRed) {
  GameStatistics s;
  s.longestWinning = 6;
  s.longestLosing = 2;
  const std::vector<ChartBar> bars = StreakBars(s);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].value, 6);
  EXPECT_EQ(bars[0].label, "Won");
  EXPECT_EQ(bars[0].rgb, 0x00FF00u);
  EXPECT_EQ(bars[1].value, 2);
  EXPECT_EQ(bars[1].label, "Lost");
  EXPECT_EQ(bars[1].rgb, 0xFF0000u);
}

TEST(StatisticsValues, AllGamesRowOfEachChoice) {
  GameStatistics s = Stats(3, 1);
  s.runWon = 1;
  s.runLost = 2;
  s.longestWinning = 0;
  s.longestLosing = 2;
  // The same record gives three different rows, as each choice reads its own pair of numbers: the
  // totals 3 and 1, the run's 1 and 2, or the longest streaks 0 and 2. A zero is shown as an empty
  // cell.
  const struct {
    AllGamesValues choice;
    AllGamesRow row;
  } cases[] = {
      {AllGamesValues::kTotal, {"Freecell", "3", "1", "75.00"}},
      {AllGamesValues::kCurrentSession, {"Freecell", "1", "2", "33.33"}},
      // Only losses: an empty won cell and no percentage.
      {AllGamesValues::kSequences, {"Freecell", "", "2", ""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AllGamesStatisticsRow("Freecell   ", s, c.choice), c.row) << static_cast<int>(c.choice);
  EXPECT_EQ(AllGamesStatisticsRow("Freecell", Stats(0, 0), AllGamesValues::kTotal),
            (AllGamesRow{"Freecell", "", "", ""}));
}

// The percentage is the first number's share of the sum: 1 and 199 give 1 of 200, 0.50. Without a
// win the text is empty rather than 0.00, which differs from WonPercentText for the single games.
TEST(StatisticsValues, PercentWonHasTwoDecimalsAndAtLeastOneIntegerDigit) {
  const struct {
    long long first, second;
    const char* text;
  } cases[] = {{3, 1, "75.00"}, {1, 2, "33.33"}, {2, 1, "66.67"}, {5, 0, "100.00"},
               {1, 199, "0.50"}, {1, 999, "0.10"}, {0, 4, ""},     {0, 0, ""}};
  for (const auto& c : cases) EXPECT_EQ(PercentWonText(c.first, c.second), c.text) << c.first << "/" << c.second;
}

TEST_F(StatisticsValuesTest, AllGamesRowsAreSortedAndReadForThePlayer) {
  const std::vector<AllGamesRow> rows = AllGamesStatisticsRows(games_, "Player 1", AllGamesValues::kTotal, 12);
  // Ignoring case puts agnes first, where a comparison by character code would put it last. A game
  // without a record still gets its row, with empty cells. For the totals the current game, 12,
  // does not narrow the list.
  const std::vector<AllGamesRow> expected{
      {"agnes", "", "", ""}, {"Freecell", "1", "", "100.00"}, {"Klondike", "", "3", ""}};
  EXPECT_EQ(rows, expected);
  const std::vector<AllGamesRow> anna = AllGamesStatisticsRows(games_, "Anna", AllGamesValues::kSequences, 12);
  ASSERT_EQ(anna.size(), 3u);
  // The longest streaks stand in for won and lost here, and the percentage follows them: 4 of 4 +
  // 1 is 80.00.
  EXPECT_EQ(anna[1], (AllGamesRow{"Freecell", "4", "1", "80.00"}));
}

TEST_F(StatisticsValuesTest, CurrentSessionListsOnlyTheCurrentGameAndOnlyTheCurrentPlayersRun) {
  // The run's counts come from these settings, not from Stat.dat, where Player 1 has one win in
  // this game. They belong to whoever is playing, so Anna's row has empty cells.
  SetCfgField(cfg_field::kGamesWonThisRun, "0002");
  SetCfgField(cfg_field::kGamesLostThisRun, "0001");
  const auto session = [&](const std::string& player, int current) {
    return AllGamesStatisticsRows(games_, player, AllGamesValues::kCurrentSession, current);
  };
  EXPECT_EQ(session("Player 1", 12), (std::vector<AllGamesRow>{{"Freecell", "2", "1", "66.67"}}));
  EXPECT_EQ(session("Anna", 12), (std::vector<AllGamesRow>{{"Freecell", "", "", ""}}));
  // No game chosen: no row, and no game -1 looked up.
  EXPECT_TRUE(session("Player 1", kNoGame).empty());
}

TEST_F(StatisticsValuesTest, AMissingFileGivesNoRowsAndIsNotCreated) {
  // Without the file there are no rows at all, unlike a file that merely lacks a record, which
  // gives a row with empty cells. Looking must not create the file either.
  ASSERT_TRUE(QFile::remove(InData("Stat.dat")));
  EXPECT_TRUE(AllGamesStatisticsRows(games_, "Player 1", AllGamesValues::kTotal, 12).empty());
  EXPECT_FALSE(Exists("Stat.dat"));
}

TEST(StatisticsValues, PlayerChartValueIsRoundedPercentOrTruncatedAverage) {
  const struct {
    GameStatistics stats;
    PlayersChartValue choice;
    long long value;
  } cases[] = {
      {Stats(3, 1), PlayersChartValue::kPercentWon, 75},
      {Stats(1, 2), PlayersChartValue::kPercentWon, 33},
      {Stats(2, 1), PlayersChartValue::kPercentWon, 67},
      {Stats(7, 1), PlayersChartValue::kPercentWon, 88},  // 87.5 rounds up
      {Stats(0, 0), PlayersChartValue::kPercentWon, 0},
      {Stats(1, 2, 100), PlayersChartValue::kAverageScore, 33},
      {Stats(1, 1, -7), PlayersChartValue::kAverageScore, -3},  // toward zero
      {Stats(0, 3, -300), PlayersChartValue::kAverageScore, -100},
      {Stats(0, 0, 50), PlayersChartValue::kAverageScore, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlayerChartValue(c.stats, c.choice), c.value)
        << c.stats.won << "/" << c.stats.lost << " score " << c.stats.totalScore;
}

TEST(StatisticsValues, TopFiveByNumericValueLaterPlayerFirstOnTies) {
  // Negative averages sort as numbers: -20 is below -5, though "-5" padded
  // to 10 characters would sort before "-20" as text.
  const std::vector<std::pair<std::string, long long>> values{
      {"Alice", -5}, {"Bob", 100}, {"Carl", -20}, {"Dora", 9}, {"Eve", 9}, {"Frederick the Great", 0}, {"Gus", -6}};
  const std::vector<ChartBar> bars = TopPlayersBars(values);
  const std::vector<std::pair<std::string, long long>> expected{
      {"Bob", 100}, {"Eve", 9}, {"Dora", 9}, {"Frederick ", 0}, {"Alice", -5}};
  ASSERT_EQ(bars.size(), expected.size());
  // Colours go with the rank, not with the player: the best one has the first colour whoever it
  // is. Labels are cut to 10 characters, so Frederick keeps the blank behind the name.
  const std::uint32_t colours[] = {0x0000FF, 0xFFFF00, 0xFF0000, 0x00FF00, 0xFFFFFF};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].label, expected[i].first) << i;
    EXPECT_EQ(bars[i].value, expected[i].second) << i;
    EXPECT_EQ(bars[i].rgb, colours[i]) << i;
  }
  EXPECT_EQ(TopPlayersBars({{"Solo", 3}}).size(), 1u);
  EXPECT_TRUE(TopPlayersBars({}).empty());
}

TEST_F(StatisticsValuesTest, PlayersChartReadsEachPlayersRecordOfTheGame) {
  const std::vector<std::string> players{"Anna", "Nobody", "Player 1"};
  const std::vector<ChartBar> won = PlayersChartBars(12, players, PlayersChartValue::kPercentWon);
  // A player without a record still gets a bar, with the value 0, when there is room among the
  // five.
  ASSERT_EQ(won.size(), 3u);
  EXPECT_EQ(won[0].label, "Player 1");
  EXPECT_EQ(won[0].value, 100);
  EXPECT_EQ(won[1].label, "Anna");
  EXPECT_EQ(won[1].value, 88);  // 7 of 8
  EXPECT_EQ(won[2].label, "Nobody");
  EXPECT_EQ(won[2].value, 0);
  const std::vector<ChartBar> score = PlayersChartBars(12, players, PlayersChartValue::kAverageScore);
  EXPECT_EQ(score[0].label, "Anna");
  // 112.5 is cut to 112, whereas the 87.5 percent from the same record was rounded up to 88.
  EXPECT_EQ(score[0].value, 112);  // 900 over 8 games
  // No game chosen: no bars, and the file is not even read.
  const std::string before = Read("Stat.dat");
  // The list of players is not empty here, so it is the missing game alone that leaves the chart
  // without bars.
  EXPECT_TRUE(PlayersChartBars(kNoGame, players, PlayersChartValue::kPercentWon).empty());
  EXPECT_EQ(Read("Stat.dat"), before);
}
