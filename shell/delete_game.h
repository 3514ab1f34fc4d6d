#pragma once
// Deleting a customised game, from the chooser (its popup menu and the Delete
// key) or from the rule customiser: after the player's yes, the game leaves
// the table when it is on it, every stored trace of it goes (see
// catalogue/game_deletion.h), with its held games and its notes, and the
// chooser, the favourites menu and the fast-search window follow.
#include <string>

struct OpenGameHooks;

inline constexpr int kDeleteFromChooser = 1;
inline constexpr int kDeleteFromCustomiser = 2;

// True when the game was deleted; false when the player declined, or when
// its record could not be taken out of the customised-games file (reported;
// nothing else was touched then).
bool DeleteGame(int game, int source, const std::string& name);

// The chooser's delete command.
void AddDeleteGameChooserHook(OpenGameHooks& hooks);
