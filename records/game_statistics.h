#pragma once
// The game statistics file "DATA\STAT.DAT": one section per game (its number
// in 4 digits), one line per player, "name=record", the record 67 characters
// of eight zero-filled fields joined by blanks (won, lost, longest winning
// and losing streaks, current winning and losing streaks, total score in 12
// digits, 12 reserved zeros).
#include <string>
#include <vector>

#include "foundation/sectioned_data_file.h"
#include "records/finished_game.h"

class RecordFile;

// Also spelled "DATA\\STAT.DAT"; a new file takes the spelling of its creator.
inline constexpr const char* kStatisticsFile = "Data\\Stat.dat";

struct GameStatistics {
  long long won = 0;
  long long lost = 0;
  long long longestWinning = 0;
  long long longestLosing = 0;
  long long currentWinning = 0;
  long long currentLosing = 0;
  long long totalScore = 0;
  // Games won and lost since start-up; only for the current player and game.
  long long runWon = 0;
  long long runLost = 0;
};

// The record text of fields 1 to 7 (field 8 always 12 zeros).
std::string FormatGameStatisticsRecord(const GameStatistics& stats);
// Fields 1 to 7 of a record. A field that is no number reads as 0; every
// other field keeps its value. False when a field was damaged.
bool ParseGameStatisticsRecord(std::string_view record, GameStatistics& stats);

// Counts the finished game for its player in its game with its score, and the
// run counters of the settings store (games won and lost since start-up).
// Skipped while records may not be written. True when written or skipped;
// false (after its own message) when the file could not be written. A
// damaged file is first repaired as RepairLoadedStatisticsFile does, so a
// damaged record counts on from the fields that read.
bool UpdateGameStatistics(const FinishedGame& game);

// The player's record for the game; the run counters only for the current
// player and game. With kOpenByName the file is created when missing, and a
// damaged record met there is repaired in the file (RepairLoadedStatisticsFile)
// before it is given: the first reader tells of the damage, the later ones
// find a sound record.
GameStatistics ReadGameStatistics(int handle, int game, const std::string& player);

// 0 never played, 1 won at least once, 2 played and never won: for the
// current player.
int GetGameWonLostStatus(int game);

// A section header damaged outside the program, no longer "[Version]" or four
// digits in brackets, is mended when four digits can still be read in it (its
// players join a section of that number that exists), else its section goes.
// True when the content changed.
bool MendStatisticsSectionHeaders(RecordFile& file);

// Where a damaged record stood: the game's section and the player's key.
struct DamagedStatisticsRecord {
  int game = 0;
  std::string player;
};
// Each player's record of a game whose fields do not all read gets its
// damaged fields reset to 0, the others as they were (the reserved field is
// written as zeros). Only the line the readers see is judged: a later line of
// the same player in the section is never read. The records changed.
std::vector<DamagedStatisticsRecord> ResetDamagedStatisticsFields(RecordFile& file);

// Mends the loaded file's headers and records as the two above do; when
// anything changed, keeps the file as it was beside it (a numbered ".bad"
// copy), writes the repair and tells the user once what was mended. False
// only when the repair could not be written.
bool RepairLoadedStatisticsFile(RecordFile& file);
