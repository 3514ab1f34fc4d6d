#pragma once
// The records of a game that has just ended, in the order the end of a game
// writes them: the log line, the statistics, the single-game values (kept
// elsewhere, passed in) and the hi-score list with the overall score. Each
// keeper decides itself whether it writes and reports its own failure; one
// failing never keeps the others from writing.
#include <functional>

#include "records/finished_game.h"

struct FinishedGameRecords {
  bool logWritten = false;         // true also when skipped
  bool statisticsWritten = false;  // true also when skipped
  int hiScorePosition = -1;        // 0-based, -1 when it did not enter
};

FinishedGameRecords RecordFinishedGame(const FinishedGame& game,
                                       const std::function<void()>& singleGameValues = {});
