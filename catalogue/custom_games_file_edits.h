#pragma once
// Changes to the customised-games file "DATA\GAM_CUST.DAT" that deleting a
// game needs, and the number a new customised game takes. The file is a
// header line and records of 30 lines whose first line begins with the game
// number in 4 digits; a first line that is not a number counts as no game.
#include <optional>
#include <string>

#include "engine/games_dat.h"

// Customised games are numbered 8000 to 9999: the number field has 4 digits.
inline constexpr int kHighestCustomGame = 9999;

// Takes every record of the game out of the file (a damaged file may hold a
// number twice), keeping the header and the other records as they are. The
// file is rewritten through a temporary file only when something went. True
// also when the file or the game is missing; false, with the reason in
// `error`, when the file could not be read or written (it is then unchanged).
bool RemoveCustomGameRecord(int game, std::string* error = nullptr);

// The lowest number from 8000 on that no record uses; empty when every number
// up to 9999 is taken (then no further customised game can be made), and
// when the file exists but cannot be read.
std::optional<int> NextFreeCustomGameNumber();
