#pragma once
// The autoplay choice kept for each game while autoplay is chosen game by
// game: a built-in game's is its character of "Autoplay"/"Games" (character
// game number + 1), a customised game's (8000 and up) its own key
// "Autoplay"/"Cust_nnnn". A game the settings do not mention has autoplay on;
// only "N" switches it off. The advanced options dialog holds the same
// choices as two texts until its OK: the games text, and a run of 4-digit
// numbers each followed by "Y"/"N" for the customised games.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ini_file.h"

// The choice of a built-in game in a games text.
bool AutoplayChoiceInGamesText(std::string_view games, int game);
// The games text with the game's choice set, grown as needed by games that
// have autoplay on.
void SetAutoplayChoiceInGamesText(std::string& games, int game, bool on);
// The choice of a customised game in the held run; nothing when the run does
// not mention it.
std::optional<bool> AutoplayChoiceInCustomText(std::string_view customGames, int game);
void AppendAutoplayChoiceToCustomText(std::string& customGames, int game, bool on);

// The choice stored in the settings file, built-in or customised.
bool ReadAutoplayChoice(const platform::IniFile& cfg, int game);
// False when the file could not be written.
bool WriteAutoplayChoice(platform::IniFile& cfg, int game, bool on);
