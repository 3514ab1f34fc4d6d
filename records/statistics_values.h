#pragma once
// What the statistics windows show of the statistics file, as texts and
// numbers: the session and streak groups of the statistics dialog, the rows
// of the all-games table and the bars of the players' chart. No widgets here:
// the windows only place these values.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/game_statistics.h"
#include "records/game_won_totals.h"

// A game as the windows list it: its name and its number.
using NamedGame = std::pair<std::string, int>;
inline constexpr int kNoGame = -1;

inline constexpr const char* kStatisticsDisabledMessage =
    "The Statistics are disabled. To enable the Statistics, change the value in the \"Customize\" dialog box.";

// "Statistics [Freecell]": the name without its trailing blanks; "Statistics"
// alone when no game is chosen.
std::string StatisticsCaption(std::string_view gameName);

// The player's record in the game; all zeros for no game (kNoGame), and then
// the file is not touched.
GameStatistics ReadStatisticsOf(int game, const std::string& player);

// The current streak: "Current: 1 won", "Current: 4 lost", or "Current"
// alone when there is none.
std::string CurrentStreakText(long long currentWinning, long long currentLosing);

// The bars of the streak chart: longest winning ("Won", lime) and longest
// losing ("Lost", red), and the percentages of the two shown beside them.
struct ChartBar {
  long long value = 0;
  std::string label;
  std::uint32_t rgb = 0;  // 0xRRGGBB
};
inline constexpr std::uint32_t kLime = 0x00FF00, kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00,
                               kWhite = 0xFFFFFF;
std::vector<ChartBar> StreakBars(const GameStatistics& stats);

// The all-games table ---------------------------------------------------------

enum class AllGamesValues { kTotal, kCurrentSession, kSequences };
inline constexpr int kAllGamesColumns = 4;
using AllGamesRow = std::array<std::string, kAllGamesColumns>;

// "Game", "Won", "Lost", "% Won".
const AllGamesRow& AllGamesHeader();
// first × 100 / (first + second) as "##0.00" ("75.00", "33.33", "0.50");
// empty when first is 0.
std::string PercentWonText(long long first, long long second);
// One game's row: its name (trailing blanks removed), the two counts of the
// choice (empty where 0) and the percentage won.
AllGamesRow AllGamesStatisticsRow(std::string_view gameName, const GameStatistics& stats, AllGamesValues choice);
// The rows for the player, sorted by name: every game of `games`, or for the
// current session only the current game (none when there is no current
// game). Empty when the statistics file does not exist.
std::vector<AllGamesRow> AllGamesStatisticsRows(const std::vector<NamedGame>& games, const std::string& player,
                                                AllGamesValues choice, int currentGame);

// The players' chart ------------------------------------------------------------

enum class PlayersChartValue { kPercentWon, kAverageScore };
inline constexpr int kChartBars = 5;
inline constexpr int kChartLabelLength = 10;

// The player's value in one game: the percentage won rounded by adding 0.5,
// or the average score truncated toward zero; 0 with no finished game.
long long PlayerChartValue(const GameStatistics& stats, PlayersChartValue choice);
// The five best of (player, value) in the players' order: highest first, of
// equal values the later player first; blue, yellow, red, lime, white; the
// label the name's first 10 characters.
std::vector<ChartBar> TopPlayersBars(const std::vector<std::pair<std::string, long long>>& values);
// The chart of the game for the players (nothing for no game).
std::vector<ChartBar> PlayersChartBars(int game, const std::vector<std::string>& players, PlayersChartValue choice);
