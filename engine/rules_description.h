#pragma once
// What the main window shows of a game's rules: its help topic, the
// comparison of a customised game with its base game, and the game commands
// that follow the game's rules.
#include <string>

// The rules of a game (negative: the current game): the help topic of a
// built-in game, the comparison window of a customised one.
void ShowRulesDescription(int game, std::string name = {});
// Enables or disables the game commands of the main window.
void EnableGameMenus(bool enabled);
