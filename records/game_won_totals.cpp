/*
 * Turns won and lost counts, handed in or read from the statistics file, into totals, percentages
 * and label texts, and maps a percentage to its pie step.
 */
#include "records/game_won_totals.h"

#include "foundation/sectioned_data_file.h"
#include "foundation/text_utils.h"
#include "records/game_statistics.h"

GameWonTotals ComputeGameWonTotals(long long won, long long lost) {
  GameWonTotals t;
  t.won = won;
  t.lost = lost;
  t.total = won + lost;
  if (t.total == 0) return t;
  // Only the won share is rounded; the lost one is the remainder, so both add up to 100: 1 won and
  // 7 lost give 13 and 87, where rounding each would give 13 and 88.
  t.wonPercent = static_cast<int>(static_cast<double>(won) * 100.0 / static_cast<double>(t.total) + 0.5);
  t.lostPercent = 100 - t.wonPercent;
  t.wonPercentText = "(" + IntToStr(t.wonPercent) + "%)";
  t.lostPercentText = "(" + IntToStr(t.lostPercent) + "%)";
  t.graphPercent = t.lostPercent;
  return t;
}

GameWonTotals ReadGameWonTotals(int game, const std::string& player) {
  if (game < 0) return ComputeGameWonTotals(0, 0);
  const GameStatistics stats = ReadGameStatistics(kOpenByName, game, player);
  return ComputeGameWonTotals(stats.won, stats.lost);
}

std::string ProgramString(int number) {
  switch (number) {
    case 1905: return "Won";
    case 1906: return "Lost";
    case 1907: return "Total";
    case 1908: return "Percentage";
    case 1909: return "Current";
    case 1915: case 1917: return "won";
    case 1916: case 1918: return "lost";
    case 1919: return "Game";
    default: return {};
  }
}

int PercentGraphStep(int percentage) {
  // Values below 50 are mirrored: 33 becomes 67, then 670 / 25 = 26 steps, giving 650. -1 isn't
  // mirrored and falls through to the -1 result.
  const int v = percentage >= 0 && percentage < 50 ? 100 - percentage : percentage;
  if (v >= 100) return 1000;
  if (v < 50) return -1;
  // The highest 2.5 % step not above v, in tenths.
  return (v * 10 / 25) * 25;
}
