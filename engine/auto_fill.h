#pragma once
// Automatic fills: empty tableau piles (and, by a few rules, empty reserves
// or gap slots) take cards from the stock group, a reserve or the middle row
// by the game's fill rule (rule::kAutoFillRule); and the one fill that a game
// makes after its first move (rule::kOpeningMoveRule and rule::kFillAfterOpeningMove).
#include "engine/pile_ref.h"

// Fills by the rule; true when the rule's answer says a fill took place (the
// demo player counts it as a move): a card placed for rules 1, 5, 6, 7, 9,
// 12, 14 and 15; an empty pile in range met for rules 2, 3, 4, 8, 10 and 11;
// an empty reserve met for rules 8 and 13; a gap met for rule 16.
bool AutoFillTableaus();

// One card from the stock group or a pile to `target` (a tableau pile or a
// reserve), flown from (fromX, fromY), the move folded into the step before.
// Source kind: 0 the stock, 1 the waste, -1 a reserve or tableau pile. A card
// code of 0 does nothing.
void MoveCardToPileSlot(const PileRef& target, int column, int fromX, int fromY, int sourceKind, int card);

// The card (taken off the stock group) fills gap `slot` (0-based) of tableau
// pile `pile`, face up.
void InsertCardIntoTableau(int pile, int slot, int card);

// After a game's first move: the empty tableau piles are dealt once.
void TriggerFillTableaus();
