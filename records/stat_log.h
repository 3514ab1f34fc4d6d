#pragma once
// The game log "Data\Stat_log.dat": one line of 147 fixed columns per
// finished game, oldest first, CR LF ended.
#include <string>

#include "records/finished_game.h"

inline constexpr const char* kStatLogFile = "Data\\Stat_log.dat";
inline constexpr int kStatLogLineLength = 147;

// Where the fields of a line stand: 1-based column and width.
namespace stat_log_field {
inline constexpr int kDateColumn = 1, kDateWidth = 8;        // "yyyymmdd"
inline constexpr int kTimeColumn = 10, kTimeWidth = 8;       // time of day the game ended
inline constexpr int kSecondsColumn = 19, kSecondsWidth = 6; // playing time, zero-filled
inline constexpr int kGameNameColumn = 31, kGameNameWidth = 50;
inline constexpr int kPlayerColumn = 82, kPlayerWidth = 30;
inline constexpr int kResultColumn = 113, kResultWidth = 4;  // "Won " or "Lost"
inline constexpr int kScoreColumn = 121, kScoreWidth = 6;
inline constexpr int kDealColumn = 128, kDealWidth = 15;
inline constexpr const char* kWonResult = "Won ";
}  // namespace stat_log_field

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
