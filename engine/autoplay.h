#pragma once
// Autoplay: the cards that may go to the foundations go there by themselves,
// pass after pass, until a pass moves nothing. Every card travels the road of
// a click-to-destination move (TryAutoMoveCard), so legality, undo, sounds
// and the won state are the move road's.

// Runs while the Autoplay command is ticked and enabled, or the tutor plays;
// askFirst asks the player first (Cancel: nothing moves). True when a pass
// moved cards (or, for the tutor, showed its move). A game won meanwhile is
// ended.
bool AutoPlayToFoundations(bool askFirst);

// One pass over one pile kind; true when it moved a card. noMove is cleared
// by a move; stop is set when the game was ended meanwhile or the tutor has
// made its one move.
bool AutoPlayReserves(bool& noMove, bool& stop, bool stopAfterOne);
bool AutoPlayVisibleStock(bool& noMove, bool& stop);
// Face-down tops are turned up first where the game turns them by itself.
bool AutoPlayTableauTops(bool& noMove, bool& stop, bool stopAfterOne);

// The question asked before autoplay runs on request.
inline constexpr const char* kAutoplayQuestion = "Move every card that can go to the foundations now?";
