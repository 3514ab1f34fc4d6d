/*
 * Collects one game's figures in a fixed sequence: the player's own statistics, the sums over the
 * given players, then one load of the hi-score list that is searched twice, by name and for
 * anyone. The search stops at the first match and compares no scores, so "best" depends on the
 * list's order. The entry found is cut by fixed columns into display texts, and a score, time or
 * date that doesn't parse leaves its text empty.
 */
#include "records/game_information.h"

#include <QDate>
#include <QLocale>

#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/record_context.h"

namespace {

// Columns of a hi-score entry, 1-based, as the list writes them.
constexpr int kInfoScoreColumn = 1, kInfoScoreWidth = 6;
constexpr int kInfoSecondsColumn = 8, kInfoSecondsWidth = 6;
constexpr int kDateColumn = 15, kDateWidth = 8;
constexpr int kPlayerColumn = 33, kPlayerWidth = 30;

// Hours are neither padded nor wrapped at 24: with ':' as separator 3725 gives "1:02:05" and 90000
// gives "25:00:00".
std::string ElapsedText(long long seconds) {
  const char sep = LocaleTimeSeparator();
  return IntToStr(seconds / 3600) + sep + IntToStrZero((seconds / 60) % 60, 2) + sep + IntToStrZero(seconds % 60, 2);
}

std::string ShortDate(const std::string& yyyymmdd) {
  const QDate date = QDate::fromString(QString::fromLatin1(yyyymmdd.c_str()), QStringLiteral("yyyyMMdd"));
  if (!date.isValid()) return {};
  return QLocale().toString(date, QLocale::ShortFormat).toStdString();
}

HiScoreHighlight Highlight(const std::string& entry) {
  HiScoreHighlight h;
  h.found = true;
  long long score = 0, seconds = 0;
  if (ParseRecordNumber(Copy(entry, kInfoScoreColumn, kInfoScoreWidth), score) && score != 0) h.score = IntToStr(score);
  if (ParseRecordNumber(Copy(entry, kInfoSecondsColumn, kInfoSecondsWidth), seconds)) h.time = ElapsedText(seconds);
  h.date = ShortDate(Copy(entry, kDateColumn, kDateWidth));
  h.player = TrimRightBlanks(Copy(entry, kPlayerColumn, kPlayerWidth));
  return h;
}

}  // namespace

HiScoreHighlight FindHiScoreHighlight(const StringList& list, const std::string& player) {
  const std::string wanted = TrimRightBlanks(player);
  for (const std::string& entry : list) {
    if (IsEmptyHiScoreEntry(entry)) continue;
    // A name that is empty or all blanks trims to nothing, which switches this filter off and lets
    // any player's entry match.
    if (!wanted.empty() && TrimRightBlanks(Copy(entry, kPlayerColumn, kPlayerWidth)) != wanted) continue;
    return Highlight(entry);
  }
  return {};
}

GameInformation GatherGameInformation(int game, const std::string& currentPlayer, const StringList& players,
                                      const std::string& scoringMode, int chanceOne, int chanceIn) {
  GameInformation info;
  if (game < 0) return info;
  const std::string player = TrimRightBlanks(currentPlayer);
  const GameStatistics own = ReadGameStatistics(kOpenByName, game, player);
  info.player = ComputeGameWonTotals(own.won, own.lost);
  long long won = 0, lost = 0;
  // Counts are summed before the percentage is taken: 1 of 1 and 0 of 3 make 25%, not the average
  // 50%. A name listed twice counts twice.
  for (const std::string& name : players) {
    const GameStatistics stats = ReadGameStatistics(kOpenByName, game, TrimRightBlanks(name));
    won += stats.won;
    lost += stats.lost;
  }
  info.everyone = ComputeGameWonTotals(won, lost);
  StringList list;
  LoadHiScoreList(true, game, scoringMode, list);
  info.playerBest = FindHiScoreHighlight(list, player);
  info.best = FindHiScoreHighlight(list, "");
  if (chanceOne != 0 && chanceIn != 0) info.chanceOfWinning = "about " + IntToStr(chanceOne) + " in " + IntToStr(chanceIn);
  return info;
}
