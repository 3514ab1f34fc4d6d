#pragma once
// Between a decoded saved game and the running program: what a save takes
// from the table and the settings store, and what a load, a held game or a
// bookmark puts back. No window is touched: the flows that ask the user,
// prepare the table and redraw it call these around their own steps.
//
// Loading a file (File > Open, a held game):
//   1. ReadSavedGameFile (saved_game_file.h): nothing changes when it fails.
//   2. The flow confirms leaving the running game and finishes it.
//   3. ApplySavedGame(decoded).
//   4. The flow applies the card size and prepares the table (which reloads
//      the rules), then calls ApplySavedRuleValues(decoded) again.
//   5. StartNewGame without a new deal (it zeroes the counters), then
//      RestoreUndoCounters().
#include "shell/saved_game_file.h"

// The game in progress as a saved game; elapsedSeconds is the clock's reading.
SavedGame CaptureSavedGame(long long elapsedSeconds);

struct SavedGameApplied {
  bool loaded = false;       // false: nothing changed (the game's rules could not be read)
  bool gameChanged = false;  // the file's game differs from the current one
};

// Puts a decoded game onto the table and into the settings store: scoring
// mode, score, stock passes, current game and its name, "Show_Time" from the
// configuration file, player, deal number; the rules of the game with the
// file's foundation base values; the position; the undo side and history (the
// redo side emptied); the clock running on from the saved time; the undo
// counters. A change of game zeroes state::kCardSizeTested and the run's won and
// lost counters.
SavedGameApplied ApplySavedGame(const SavedGame& game);

// Rules words 52-67 from the file (a value that is not a number is skipped),
// then every tableau base rule (words 132-171) of 91 becomes the rank below
// foundation 1's base value.
void ApplySavedRuleValues(const SavedGame& game);

// state::kFillCount (0 with an empty undo side, else 2) and SessionInts 0
// (the "002" entries of the undo history).
void RestoreUndoCounters();

// Going back to a bookmark: scoring mode, score, stock passes, rule values,
// position and undo side return to the bookmark's; the redo side is emptied
// (its steps led away from another position) and the undo counters follow.
// Game, player, deal and clock stay as they are.
void ApplyBookmark(const SavedGame& game);
