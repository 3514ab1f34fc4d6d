#pragma once
// Every change of the table in play: a card or a run onto a pile, a click on
// the stock, a deal from the stock, the discard of a selection. The caller
// has decided that the move is legal; the executor records one undo step,
// changes the piles and face flags, tells the view, the sounds and the card
// counter, runs the game kind's hooks and leaves the won state in game flag 8
// (it never ends the game itself). Every move that changed the table ends by
// asking the kind's won test, after the running score is brought up to date:
// that is the one place that decides whether the last move won.
#include "engine/move_target.h"

// How many cards a move to a tableau pile takes: always said by the caller
// (it knows what it picked up), never guessed from a picture's height.
enum class MoveSize { kOneCard, kWithCardsAbove };

// A target whose pile the game does not have in use, or a card that is not
// on the table for a move that puts one on a pile, is no move.
void ExecuteMove(int card, const MoveTarget& target, MoveSize size = MoveSize::kOneCard);

// Whether the stock may be turned over once more: the game's pass limit
// (rule::kRedealLimit, any negative value none) is above the passes made
// (state::kStockPassCount).
bool StockPassesLeft();

// The end of every road that moves cards (a drop, a click, a stock press, a
// selection, a memory card, the timer): when the last move left the game won
// it ends as any other game ends. True when the game ended won.
bool FinishGameIfWon();
