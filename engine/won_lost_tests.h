#pragma once
// Is the game in play won? Asked after every move, deal, undo and load, so
// both questions only read the table: no message, no drawing, no change.
#include <string>

// Stock, visible stock, every tableau pile and every reserve in use are
// empty (the second waste does not count). Under special code 4 a tableau
// pile of nothing but gap slots counts as empty.
bool IsTableCleared();

// The pile holds nine cards whose ranks read 9, 8, ..., 1 from the bottom.
bool IsNineDownToOne(const std::string& pile);

// The won test of the game's special code (rule::kSpecialGameCode): the table
// cleared for most games, a target layout or a target score for others.
bool IsGameWon();

// The announcement that belongs to the end of a won game of special code 44
// ("Your sequence is equal to 91."); nothing for other games. The end of a
// game shows it before the game's result is recorded.
void AnnounceSpecialWin();
