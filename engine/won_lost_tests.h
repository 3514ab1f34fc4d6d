#pragma once
// Is the game in play won? Asked after every move, deal, undo and load, so
// both questions only read the table: no message, no drawing, no change.
#include <string>

// Stock, visible stock, every tableau pile and every reserve in use are
// empty (the second waste does not count). For a kind whose piles keep the
// places of their cards, a tableau pile of nothing but gap slots counts as empty.
bool IsTableCleared();

// The pile holds nine cards whose ranks read 9, 8, ..., 1 from the bottom.
bool IsNineDownToOne(const std::string& pile);

// The won test of the game in play, by its kind's table (game_kind_hooks.h):
// the table cleared for most games, a target layout or a target score for others.
bool IsGameWon();

// The won tests of the kinds that are not won by clearing the table
// (game_kinds.cpp gives each kind its own).
bool IsEveryTableauPileFilled();
bool IsStockOutWithFourOnFirstPile();
bool IsOneCardOnEveryPile();
bool IsStockOutWithAnAceAlonePerPile();
// Every row ends in a gap below a suit run from a two.
bool AreRowsRunsFromTwoBeforeAGap();
bool IsScoreToWinReached();
bool IsRowSequenceScoreToWinReached();
bool AreFoundationsAfterFirstEmpty();
bool IsAPileNineDownToOne();
bool AreFourPilesLeft();
// The stock is out and one card is left on the first pile.
bool IsStockOutWithOneCardLeft();
bool AreFirst24PilesOfFour();
// Only the first reserve holds cards, eight of them.
bool AreEightCardsLeftInFirstReserve();
bool IsStockEmpty();
bool DoGridRowSumsMatchTheirTargets();
bool DoFiveFoundationSumsMatchTheirTarget();

// What the kind of a won game says at its end, before the game's result is
// recorded; nothing for most kinds.
void AnnounceSpecialWin();
// The sequence of 91: "Your sequence is equal to 91."
void AnnounceSequenceOf91();
