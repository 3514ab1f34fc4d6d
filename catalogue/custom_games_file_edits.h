#pragma once
// Changes to the customised-games file "DATA\GAM_CUST.DAT" that deleting a
// game needs, and the number a new customised game takes. The file is read
// and written as catalogue/custom_games_file.h keeps it: each record found by
// its first line, a line that does not start one counting as no game.
#include <optional>
#include <string>

#include "engine/custom_games.h"

// Takes every record of the game out of the file (a damaged file may hold a
// number twice); the others stay, in the file's normal form (a damaged file
// is first kept beside it as "GAM_CUST.DAT.bad"). The file is rewritten
// through a temporary file only when something went. True
// also when the file or the game is missing; false, with the reason in
// `error`, when the file could not be read or written (it is then unchanged).
bool RemoveCustomGameRecord(int game, std::string* error = nullptr);

// The lowest number from 8000 on that no record of the file uses and that
// no records (statistics, hi-scores, log, GamesWithRecords) still hold;
// empty when every number up to 9999 is taken (then no further customised
// game can be made), and when the file exists but cannot be read.
std::optional<int> NextFreeCustomGameNumber();

// At start-up: a file with lines that name no customised game (a record's
// first line damaged outside the program) is told once: the file as it was
// is kept beside it ("GAM_CUST.DAT.bad"), the games that read are written
// back in the file's normal form, and the user is told which lines were
// left out. False only when the mended file could not be written.
bool RepairDamagedCustomGamesFile();
