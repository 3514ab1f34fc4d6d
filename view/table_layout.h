#pragma once
// The table layout driver. PrepareTable runs once per game selection or new
// deal: it reloads the rules, makes sure the card size fits the screen
// (forcing a smaller one, with advice, when it does not), marks every pile
// absent, sets the commands that follow the rules, the fan steps for the card
// size, and lays the table out. ComputeTableLayout alone runs again on every
// resize and full redraw.
#include <string>
#include <string_view>

#include "foundation/cfg_values.h"

// The play area handed to the layout engine.
struct PlayArea {
  int width = 0, height = 0, bottom = 0, left = 0, top = 0;
  bool operator==(const PlayArea&) const = default;
};

// False when the current game's rules could not be loaded (the user has been
// told which game and why); the table is then laid out for no piles.
bool PrepareTable();
// The card size checked against the screen and the window for the current
// game's rules, as PrepareTable checks it: a size too large is put aside for
// a smaller one (with the advice of the first forcing after a game or size
// was chosen), and the player's own comes back once it fits. True when the
// size letter changed; nothing is applied.
bool FitCardSize();
// FitCardSize for a table already prepared (a new deal of the same game):
// a changed size is applied and the table laid out again. True when it changed.
bool RefitCardSize();
// Makes the game current, lays its table out and deals it, in the program's
// own order: the layout reloads the rules, so it must come before the deal
// writes the words that depend on the cards (foundation base ranks, the ranks
// that fill spaces). False when the game cannot be loaded or dealt.
bool PrepareTableAndDeal(int game, std::string_view dealNumber);
// Stores the size letter (cfg_field::kCardSize) and the card set that goes
// with it (cfg_field::kCardSet): "003" for "M" or a display of 256 colours or fewer,
// else "001".
void ForceCardSize(CardSize size);
// The fan steps of TMainGame (words 66-69, 74, 77, 85, 86, 103, 104) for the
// size letter and the fan modes of the rules.
void SetPileOffsetsForCardSize();
void ComputeTableLayout();

// The pile layout code of a pile kind: the first character of the row rule's
// decimal form, then the style rule as 3 zero-padded digits.
std::string MakePileLayoutCode(int style, int row);
// The main window's play area, or the chooser's preview picture while
// state::kGamePreview is 1.
PlayArea CurrentPlayArea();
// Every pile position at its kind's absent sentinel.
void WriteAbsentPileSentinels();
