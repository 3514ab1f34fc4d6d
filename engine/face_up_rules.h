#pragma once
// Face-down cards turned up by the player or by the game, and the opening
// move of the games that fill the tableau first.
#include "engine/move_target.h"
#include "engine/pile_ref.h"

// A face-down card turned up where it lies (tableau top or reserve): one
// undo step; in tutor mode the tutor sees the card first.
void ApplyFaceUpRule(int card, int x, int y, const PileRef& pile);
// Every face-down tableau top turned up when the game turns them by itself
// (each without an undo step of its own); true when one was.
bool TurnUpTableauTops();
// The first move of a game that fills the tableau first
// (rule::kOpeningMoveRule): only a tableau card to a foundation.
bool RestrictBeforeFill(int card, const MoveTarget& target);
