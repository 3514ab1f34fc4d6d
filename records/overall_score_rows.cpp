/*
 * Turns overall-score numbers into ready-made text cells, for a ranking of players and for one
 * player's list of games. Both row builders share the time formatting, and their cells follow the
 * column order of the matching header.
 */
#include "records/overall_score_rows.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "foundation/text_utils.h"

namespace {

constexpr int kHourWidth = 2;
constexpr int kDeckScoreFactor = 4;

// The cast to unsigned char is needed because std::tolower is undefined for the negative values a
// plain char can hold.
bool NameBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

const OverallRankingCells& OverallRankingHeader() {
  static const OverallRankingCells header{"N.", "Player", "Score", "Time"};
  return header;
}

std::string OverallTimeText(long long seconds) { return seconds > 0 ? SecondsToHMS(seconds, kHourWidth) : std::string(); }

std::vector<OverallRankingCells> OverallRankingRows(const std::vector<OverallScoreRow>& ranking) {
  std::vector<OverallRankingCells> rows;
  for (const OverallScoreRow& row : ranking) {
    // A skipped player uses up no rank, since the rank counts the rows already written: scores 50,
    // 20, 0 give ranks 1 and 2.
    if (row.score <= 0) continue;
    rows.push_back({IntToStr(static_cast<long long>(rows.size()) + 1), row.player, IntToStr(row.score),
                    OverallTimeText(row.seconds)});
  }
  return rows;
}

long long OverallFullScore(int fullScoreRule, int deckSize) {
  // Widened before multiplying, so the product is a long long: a deck of 52 gives 208. A rule of 0
  // counts as set.
  return fullScoreRule != kUnsetFullScoreRule ? fullScoreRule : static_cast<long long>(kDeckScoreFactor) * deckSize;
}

const OverallDetailCells& OverallDetailHeader() {
  static const OverallDetailCells header{"Game", "Score", "Max", "Time"};
  return header;
}

std::vector<OverallDetailRow> OverallDetailRows(const std::vector<OverallGame>& games,
                                                const std::vector<OverallGameValue>& values) {
  std::map<int, OverallGameValue> best;
  for (const OverallGameValue& value : values) best[value.game] = value;
  std::vector<OverallGame> sorted = games;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const OverallGame& a, const OverallGame& b) { return NameBefore(a.name, b.name); });
  std::vector<OverallDetailRow> rows;
  for (const OverallGame& game : sorted) {
    const auto found = best.find(game.game);
    const OverallGameValue value = found != best.end() ? found->second : OverallGameValue{game.game, 0, 0};
    OverallDetailRow row{game.game, {TrimRightBlanks(game.name), "", "", OverallTimeText(value.seconds)}};
    if (value.score != 0) row.cells[1] = IntToStr(value.score);
    // A full score of 0 means unknown; without the first test a score of 0 would already show
    // "Yes".
    if (game.fullScore > 0 && value.score >= game.fullScore) row.cells[2] = "Yes";
    rows.push_back(std::move(row));
  }
  return rows;
}
