/*
 * Turns a player's stored game records into the captions, table rows and chart bars shown on
 * screen. Records are fetched through one reader that answers a negative game number with zeros,
 * and the results go through small functions that only compute, so the same rounding and blank
 * rules serve each caller. The table reads one record per listed game, the players' chart one per
 * player, and neither keeps anything between calls. Only the table header is held, from its first
 * use on.
 */
#include "records/statistics_values.h"

#include <algorithm>
#include <cstdio>

#include "foundation/files_shell.h"
#include "foundation/sectioned_data_file.h"
#include "foundation/text_utils.h"
#include "records/record_context.h"

namespace {

constexpr int kWonString = 1905, kLostString = 1906, kCurrentString = 1909, kStreakWonString = 1915,
              kStreakLostString = 1916, kOneWonString = 1917, kOneLostString = 1918, kGameString = 1919;

// Indexed by rank, the best player first; there must be a colour for each of the kChartBars
// places.
constexpr std::uint32_t kPlayerBarColours[kChartBars] = {kBlue, kYellow, kRed, kLime, kWhite};

// A zero becomes an empty cell, not "0".
std::string CountText(long long count) { return count == 0 ? std::string() : IntToStr(count); }

}  // namespace

std::string StatisticsCaption(std::string_view gameName) {
  // A name made only of blanks trims to nothing and so counts as no game.
  const std::string name = TrimRightBlanks(gameName);
  return name.empty() ? std::string("Statistics") : "Statistics [" + name + "]";
}

GameStatistics ReadStatisticsOf(int game, const std::string& player) {
  if (game < 0) return {};
  return ReadGameStatistics(kOpenByName, game, player);
}

// A winning streak is tested first and hides a losing one. Counts of 1 have their own words, so
// the later tests effectively mean 2 or more; zero or negative counts in both leave the bare word.
std::string CurrentStreakText(long long currentWinning, long long currentLosing) {
  const std::string current = ProgramString(kCurrentString);
  const auto streak = [&](long long n, int words) { return current + ": " + IntToStr(n) + " " + ProgramString(words); };
  if (currentWinning == 1) return streak(1, kOneWonString);
  if (currentWinning > 1) return streak(currentWinning, kStreakWonString);
  if (currentLosing == 1) return streak(1, kOneLostString);
  if (currentLosing > 0) return streak(currentLosing, kStreakLostString);
  return current;
}

std::vector<ChartBar> StreakBars(const GameStatistics& stats) {
  return {{stats.longestWinning, ProgramString(kWonString), kLime},
          {stats.longestLosing, ProgramString(kLostString), kRed}};
}

const AllGamesRow& AllGamesHeader() {
  // Built at the first call and then shared, so the returned reference stays valid and the texts
  // are not looked up again.
  static const AllGamesRow header{ProgramString(kGameString), ProgramString(kWonString), ProgramString(kLostString),
                                  "% Won"};
  return header;
}

// Three won and one lost give 300 / 4 = "75.00". No wins give an empty text even when there are
// losses, and the test of the sum keeps the division away from zero.
std::string PercentWonText(long long first, long long second) {
  if (first == 0 || first + second == 0) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%.2f",
                static_cast<double>(first) * 100.0 / static_cast<double>(first + second));
  return text;
}

AllGamesRow AllGamesStatisticsRow(std::string_view gameName, const GameStatistics& stats, AllGamesValues choice) {
  // The totals are the default, replaced for the other two choices. The percentage follows the
  // chosen pair, so for sequences it compares the longest streaks: 6 and 2 give "75.00".
  long long first = stats.won, second = stats.lost;
  if (choice == AllGamesValues::kCurrentSession) {
    first = stats.runWon;
    second = stats.runLost;
  } else if (choice == AllGamesValues::kSequences) {
    first = stats.longestWinning;
    second = stats.longestLosing;
  }
  return {TrimRightBlanks(gameName), CountText(first), CountText(second), PercentWonText(first, second)};
}

std::vector<AllGamesRow> AllGamesStatisticsRows(const std::vector<NamedGame>& games, const std::string& player,
                                                AllGamesValues choice, int currentGame) {
  std::vector<AllGamesRow> rows;
  // Reading would create the file; a missing file simply has nothing to show.
  if (!FileExistsByName(RecordFileName(kStatisticsFile))) return rows;
  // Filtering comes before reading, so for the current session just the current game's record is
  // fetched.
  std::vector<NamedGame> listed;
  for (const NamedGame& game : games)
    if (choice != AllGamesValues::kCurrentSession || (currentGame >= 0 && game.second == currentGame))
      listed.push_back(game);
  // Case is ignored, and names that differ only in case keep the order they were given in.
  std::stable_sort(listed.begin(), listed.end(), [](const NamedGame& a, const NamedGame& b) {
    return LowerCase(a.first) < LowerCase(b.first);
  });
  for (const NamedGame& game : listed)
    rows.push_back(AllGamesStatisticsRow(game.first, ReadStatisticsOf(game.second, player), choice));
  return rows;
}

long long PlayerChartValue(const GameStatistics& stats, PlayersChartValue choice) {
  const long long played = stats.won + stats.lost;
  // Keeps both divisions below away from zero.
  if (played <= 0) return 0;
  if (choice == PlayersChartValue::kAverageScore) return stats.totalScore / played;
  // Two won of three give 66.67 + 0.5, cut to 67. The average above is an integer division
  // instead: 100 points in three games give 33.
  return static_cast<long long>(static_cast<double>(stats.won) * 100.0 / static_cast<double>(played) + 0.5);
}

std::vector<ChartBar> TopPlayersBars(const std::vector<std::pair<std::string, long long>>& values) {
  std::vector<std::pair<std::string, long long>> sorted = values;
  // Sorted upwards and then walked backwards, which is what puts the later of two equals first: A
  // 50, B 70, C 50 sorts to A, C, B and is shown as B, C, A.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<ChartBar> bars;
  for (auto it = sorted.rbegin(); it != sorted.rend() && static_cast<int>(bars.size()) < kChartBars; ++it)
    bars.push_back({it->second, Copy(it->first, 1, kChartLabelLength), kPlayerBarColours[bars.size()]});
  return bars;
}

std::vector<ChartBar> PlayersChartBars(int game, const std::vector<std::string>& players, PlayersChartValue choice) {
  if (game < 0) return {};
  std::vector<std::pair<std::string, long long>> values;
  for (const std::string& player : players)
    values.emplace_back(player, PlayerChartValue(ReadStatisticsOf(game, player), choice));
  return TopPlayersBars(values);
}
