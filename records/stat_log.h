#pragma once
// The game log "Data\Stat_log.dat": one line of 147 fixed columns per
// finished game, oldest first, CR LF ended.
#include <string>

#include "records/finished_game.h"

inline constexpr const char* kStatLogFile = "Data\\Stat_log.dat";
inline constexpr int kStatLogLineLength = 147;

// The line of the game that just ended: date, time of day, playing time,
// game number, game name, player, "Won  "/"Lost ", scoring mode, score, deal
// number and the record version "0610".
std::string BuildStatLogLine(const FinishedGame& game);

// Appends the line; skipped while records may not be written. A log whose
// last line lacks its line end gets one first, so the lines never merge. A
// failed write takes back what it wrote, says so and returns false.
bool AppendStatLog(const FinishedGame& game);

// The file's size divided by the length of its first line plus 2; 0 for a
// missing or empty log.
long long CountStatLogLines();
