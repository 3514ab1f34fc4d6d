#pragma once
// The pairing games select cards by pressing them; the selection is held in
// the first foundation, in the order of selection. A pair of the game's sum
// (or a completed chain) leaves the table as one move.
#include <string_view>

#include "engine/pile_ref.h"

// Toggles the card in the selection (at most two cards making the kind's
// pair sum, or a chain the kind accepts) and removes a completed pair. True when a pair left the table.
bool SelectCardForPairing(int card, const PileRef& pile, int x, int y);

// The tableau pile and slot (0-based) of a card, the piles searched from the
// last to the first; false when no tableau pile in use holds it.
bool FindCardInTableau(int card, int* pile = nullptr, int* slot = nullptr);

// After a won game: the fast-search window, when it lists the lost games,
// forgets this game.
void RemoveWonGameFromFastSearch(int game);
