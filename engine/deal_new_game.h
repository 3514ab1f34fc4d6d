#pragma once
// Lays out a new game on an empty table from the current deal number and the
// rules record: the deck is generated and trimmed, the foundations get their
// start cards, stock, wastes, tableau and reserves are dealt by the counts of
// the rules, and the game kind's special placements and deal style follow.
// Apart from deal style 10 the table follows from the deal number and the
// rules words alone.
#include <string_view>

#include "foundation/text_utils.h"

// False, with the table left empty, when the deal number is damaged (the deck
// cannot be generated). A deal is the first pass through its stock
// (state::kStockPassCount 1) and scores from 0: every road into a game (the
// program's new game, the tools, the tests) starts the same game from it.
// Ends by computing the new game's score.
bool DealNewGame();
// The same from a deck order already made (line 0 the first card).
void DealFromDeck(StringList deck);

// What every start of play clears, a fresh deal or a table that a restart or
// a load sets alike: the marks and counters the game before left (a stock
// press waiting for its release, the opening fills, the memory misses, the
// row deals counted, the tutor's state) and the statistics mark of a game not
// yet dealt.
void ClearPlayStartState();

// What the start of a new game does to the table alone (no layout, drawing or
// clock): the game becomes current (cfg_field::kGameNumber), its rules are loaded,
// the deal number is stored (cfg_field::kDealNumber, its last 13 characters), the
// state of play is cleared, the table is cleared and dealt. False when the rules
// cannot be loaded or the deal fails.
bool LoadRulesAndDeal(int game, std::string_view dealNumber);

// The parts of the deal that work on the deck list alone or on the table
// after it, kept apart from the order in which DealNewGame runs them.
// Deal styles 9, 11, 12, 14 and 16 play with part of the deck.
void TrimDeckForDealStyle(StringList& deck);
// The rearrangement of deal style rule::kDealStyle after the cards are dealt.
void ApplyDealStyle(StringList& deck);
