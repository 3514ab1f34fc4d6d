#pragma once
// The records of a game that has just ended, in the order the end of a game
// writes them: the log line, the statistics, the single-game values (kept
// elsewhere, passed in) and the hi-score list with the overall score. Each
// keeper decides itself whether it writes and reports its own failure; one
// failing never keeps the others from writing.
#include <QDate>
#include <QTime>
#include <functional>

struct FinishedGame {
  bool won = false;       // also GameFlags 8, which the hi-score entry reads
  long long seconds = 0;  // the playing time the clock shows
  QDate date;             // when the game ended
  QTime time;
};

struct FinishedGameRecords {
  bool logWritten = false;         // true also when skipped
  bool statisticsWritten = false;  // true also when skipped
  int hiScorePosition = -1;        // 0-based, -1 when it did not enter
};

// The game number, player, score and scoring mode come from the settings
// store (62, 77, 122, 120).
FinishedGameRecords RecordFinishedGame(const FinishedGame& game,
                                       const std::function<void()>& singleGameValues = {});
