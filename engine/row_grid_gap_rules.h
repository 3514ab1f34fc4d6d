#pragma once
// The rules of the games played on a single row, on rows with gap slots, on
// grids and on a clock face, as questions on the table: none of these
// changes a pile (the moves that follow them are in row_grid_gap_moves.h).
//
// - Single row: tableau pile 0 is the row, "000" an empty slot; the cards
//   the player selected are a pile string in foundation 0.
// - Gapped rows: each tableau pile a row of slots, "000" a gap.
// - Grids: tableau piles of one card each, numbered row by row.
#include <string>

#include "engine/pile_ref.h"
#include "engine/pile_text.h"

// Slot k of a pile (0-based): the card code, 0 for an empty slot or past the end.
int SlotCard(const std::string& pile, int slot);
inline int SlotCount(const std::string& pile) { return PileCardCount(pile); }

// --- Single row ---
// The selected cards lie together: no unselected card between them.
bool AreSelectedCardsInRow();
// Codes 21, 22: the cards two slots before and two slots after the selected
// block share their rank or their suit.
bool IsRowMatchMoveLegal();
// Two selected cards 1 or 3 cards apart that share their rank or suit: the
// slots of the left and the right card (false when there is no such move).
bool FindRowMatch(int& leftSlot, int& rightSlot);

// --- Jumps across a grid row of rules-word-28 piles ---
// source: the pile the card came from (a tableau pile, or no jump);
// destination: the tableau pile it goes to. The pile between, when it holds
// a card and both lie in one row two places apart; else -1.
int JumpedPileIndex(const PileRef& source, int destination);
bool FindJumpedPile(const PileRef& source, int destination);

// --- Rows of seven (piles 0-6, 7-13, 14-20) ---
inline constexpr int kRowOfSevenLength = 7;
inline constexpr int kRowsOfSevenPiles = 3 * kRowOfSevenLength;
bool IsLastPileInRow(int pile);

// --- Gapped rows ---
// Code 46: the rows form one ring; may the card fill the gap at (pile, slot)?
bool IsGapSlotMoveLegal(int card, int pile, int slot);
// The gap games: the first gap (rows in order, slots from the first) that
// the card may fill by the kind's searchedGapTakesCard; false when there is none.
bool FindGapForCard(int card, int& pile, int& slot);
// Code 32, as the right button's search tests it: a gap after the card one
// lower in suit, or a row's first slot for a two.
bool FitsGapInSuitStep(int card, int pile, int slot);
// Code 46: -32, plus 5 for each card that continues an Ace-led run in suit
// (5 more for the two right after its Ace), a run ending after its Queen.
int ComputeRowSequenceScore();

// --- Placement rules of grids and rows of slots ---
// Pile rules 38, 45, 48 (rows of 8): a card of `rank` opens the first empty
// pile; any other card goes on the end of an occupied run.
bool IsRowSlotPlacementLegal(int card, int pile, int rank);
// Pile rule 67: an empty pile, for a card from outside the tableau.
bool IsEmptyTargetAllowed(int card, int pile);
// Pile rule 113 (grid 5 x 5): next to the cell filled last while it has an
// empty neighbour. Stores the target as the cell filled last (TMainGame
// state::kGridRowSum) when the answer is yes.
bool IsAdjacentGridPlacement(int pile);
// The tableau pile filled by the last move: holds a card now, empty in the
// last undo snapshot; -1 for none.
int LastFilledGridCell();

// --- Chain games on a grid 7 wide, 4 high ---
bool IsGridNeighbour(int pileA, int pileB);
// Selected cards in the first and the last column.
void CountEdgeColumnCards(int& firstColumn, int& lastColumn);
// The selection (foundation 0) is a chain from the first column; complete:
// it reaches from the first to the last column.
bool IsSelectedChainValid(bool& complete);

// --- Other table tests ---
bool HasEmptyTableauPile();
// Code 44: the top ranks of the piles up to the first empty one add up to 91.
bool IsTopRankSum91();
// Every tableau pile from `from` to `to` (0-based) holds cards.
bool IsPileRangeFilled(int from, int to);
// Memory games: two face-up cards form a pair (the same card of the two
// decks where the kind of `specialCode` pairs twins; else the same rank).
bool IsMemoryPair(int first, int second, int specialCode);
