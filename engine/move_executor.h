#pragma once
// Every change of the table in play: a card or a run onto a pile, a click on
// the stock, a deal from the stock, the discard of a selection. The caller
// has decided that the move is legal; the executor records one undo step,
// changes the piles and face flags, tells the view, the sounds and the card
// counter, runs the game kind's hooks and leaves the won state in game flag 8
// (it never ends the game itself).
#include <string>
#include <string_view>

// How many cards a move to a tableau pile takes: always said by the caller
// (it knows what it picked up), never guessed from a picture's height.
enum class MoveSize { kOneCard, kWithCardsAbove };

void ExecuteMove(int card, std::string_view target, MoveSize size = MoveSize::kOneCard);

// The 0-based pile index that a target or pile name carries from 1-based
// character `from` on (at most two digits); -1 when there is none or it lies
// outside the piles that the current game has of that kind.
int TargetPileIndex(std::string_view name);

// A pile name with a 2-digit number from 1 ("Fila03").
std::string NumberedPile(std::string_view prefix, int index);
