#pragma once
// The deck order of a deal: 13 decimal digits and a few rules words give the
// same deck on every machine and in every run. Deal numbers are kept by users,
// saved games, statistics and logs, so every step of this order, down to its
// clamps, collision rule and tie-breaks, must never change.
#include <string_view>

#include "foundation/text_utils.h"

// The rules words the deck depends on.
struct DeckRules {
  int cards = 52;        // rule::kDeckSize: 52 or 104
  int jokersInPlay = 0;  // rule::kJokersInPlay: 1 puts the jokers into the deck
  int jokers = 0;        // rule::kJokerCount: 1-4
  int variant = 0;       // rule::kDeckVariant: 0 full, 1 without 2-6, 2 also without kings
};
DeckRules DeckRulesOfCurrentGame();

// The deck for a deal number (the last 13 characters, zeros on the left):
// one 3-digit code per line, line 0 the first card; "000" a slot no card took.
// False, with an empty deck and a message, when the number holds anything but
// digits: a damaged number is never read as if it were one. A deck size other
// than up to 52 or 104 gives "Error 01" and a deck of empty slots (and jokers).
bool GenerateDeck(std::string_view dealNumber, const DeckRules& rules, StringList& deck);

// The deck of the current deal number (cfg_field::kDealNumber) under the current
// rules record.
bool fnGameNumberCardsArray(StringList& deck);

// The empty slot nearest `pos`: forward the first at or above it, otherwise
// the first at or below it scanning down; failing that the first from the
// start. -1 when the deck has none.
int FindFreeDeckSlot(const StringList& deck, int pos, bool forward);

// Places jokers 1 to `jokers` (at most four) from position `pos` on, stepping
// by the offsets of row `row`; `deckSize` is the number of slots.
void PlaceJokersInDeck(StringList& deck, int deckSize, int row, int jokers, int pos);
