#pragma once
// What the overall-score windows show: the ranking of the players, a
// player's games with their best results. Texts only; the windows put them in their grids.
#include <array>
#include <string>
#include <vector>

#include "records/overall_score.h"

inline constexpr int kOverallRankingColumns = 4;  // "N.", "Player", "Score", "Time"
using OverallRankingCells = std::array<std::string, kOverallRankingColumns>;
const OverallRankingCells& OverallRankingHeader();
// The ranked players with an overall score above 0, best first; rank from 1.
std::vector<OverallRankingCells> OverallRankingRows(const std::vector<OverallScoreRow>& ranking);
// Hours of at least two digits, minutes and seconds with the locale's time
// separator; empty for no time.
std::string OverallTimeText(long long seconds);

// A standard game as the details list it: its name, number and the score
// that completes it (0 when the rules cannot tell).
struct OverallGame {
  std::string name;
  int game = 0;
  long long fullScore = 0;
};
// The score that completes a game: the rule value when it is set, else 4
// points a card of the deck.
long long OverallFullScore(int fullScoreRule, int deckSize);
inline constexpr int kUnsetFullScoreRule = -1;

inline constexpr int kOverallDetailColumns = 4;  // "Game", "Score", "Max", "Time"
using OverallDetailCells = std::array<std::string, kOverallDetailColumns>;
const OverallDetailCells& OverallDetailHeader();
struct OverallDetailRow {
  int game = 0;
  OverallDetailCells cells;
};
// One row per game, sorted by name: the player's best score (empty when 0),
// "Yes" when it reaches the game's full score, and its time (empty when 0).
std::vector<OverallDetailRow> OverallDetailRows(const std::vector<OverallGame>& games,
                                                const std::vector<OverallGameValue>& values);
