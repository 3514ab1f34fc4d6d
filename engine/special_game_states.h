#pragma once
// The running score of the table by the game's special code (rule::kSpecialGameCode)
// and the one lost test that ends a game by itself (code 40: the four Kings
// turned up on the thirteenth pile before the count is complete).

struct SpecialScore {
  int score = 0;
  // The score is the game kind's own and is neither shown nor stored here
  // (the poker-square games keep their total themselves).
  bool keptByKind = false;
};

// The score of the table for a special code, by its kind's table; reads the
// table only (the poker-square games are scored through their own hook).
SpecialScore ComputeSpecialScore(int code);

// Scores the table and stores and shows the total; a table that lost the
// game by itself is announced and ended; a few kinds redraw their labels.
void CheckSpecialGameState();

// The running scores of the kinds that score their table their own way
// (game_kinds.cpp gives each kind its own). "Deck" is the deck's size.
int RunsFromTwoScore();         // 5 per base point less the deck, 5 per card of a suit run from a two
int BaseCardsOrderScore();      // less the deck, 10 per pile in order from its Ace
int DiscardedCardsScore();      // less the deck, 10 per card on the second waste
int AceToKingRunScore();        // -52, 15 per card of the run from the Ace, less the misses
int MemoryPairsScore();         // -52, 10 per pair found, 2 off per miss
int TwinMatchesScore();         // less the deck, 10 per card matched by its twin
int ConcentrationPairsScore();  // -52, 7 per pair found, 1 off per miss
int ClockPilesScore();          // less the deck, 5 per card turned up on the pile of its rank
int EmptyFoundationsScore();    // less the deck, 20 per empty foundation after the first
int PileRankStepsScore();       // less the deck, 5 per card stepping down from its pile's bottom rank
int NineDownToOneScore();       // less the deck, 225 per pile reading 9 down to 1
int SequenceOf91Score();        // 150 when the tops add up to 91, else less the deck
int ClearedRowsScore();         // less the deck, 5 per card discarded (every card once all piles are empty)
int SecondFoundationScore();    // 5 per base point less the deck, 5 per card on the second foundation
int FirstPilesScore();          // 5 per base point less the deck, 5 per card on the first 24 piles
int TableauCardsScore();        // less the deck, 5 per tableau card
int GridRowSumsScore();         // the grid rows' sums against their targets
int FiveFoundationSumScore();   // the five foundations' sum against its target

// The clock: the four Kings turned up on the thirteenth pile before the
// count is complete lose the game.
bool IsClockLostByKings(int score);
