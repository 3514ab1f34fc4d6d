#pragma once
// What the end dialog of a memory game shows (its kind's memoryEndPage): the
// page of its notebook, the matches and misses with their totals, the score
// and the score to win, all as text. The dialog itself belongs to the shell.
#include <string>

struct MemoryGameEnd {
  bool won = false;
  std::string caption;  // "Game Won" / "Game Lost"
  int page = -1;        // the kind's page; -1 for other games
  int eachMatch = 0, eachMiss = 0;  // the page's values per match and per miss
  std::string matches, misses, matchTotal, missTotal, total, scoreToWin;
  std::string gridCaption;  // page 0 only: "Grid: 4 x 3" and the like
};

// The values of the dialog for the game in play; page -1 for a game that is
// not a memory game.
MemoryGameEnd ComputeMemoryGameEnd(bool won);

// How the memory kinds count their matches and misses (game_kinds.cpp gives
// each kind its own): the pairs on the second waste, the run from the Ace,
// the cards matched by their twins (out of ten).
void CountPairsOnSecondWaste(int& matches, int& misses);
void CountAceToKingRun(int& matches, int& misses);
void CountTwinMatches(int& matches, int& misses);
