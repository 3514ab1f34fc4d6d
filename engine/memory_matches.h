#pragma once
// The table's side of the memory game whose player lays the twins of the
// foundation cards under them (special code 38), and of the turn-backs that
// count the misses of the memory games. The view animates what these change.
#include <utility>
#include <vector>

// Tableau piles 1-10 (indices 0-9) all hold a card.
bool AreTwinRowsFilled();
// When tableau piles 1-10 all hold cards: the foundation indices i below 10
// whose first tableau card is the second-deck twin (code + 52) of the first
// card of foundation i; empty otherwise.
std::vector<int> TwinMatches();
inline int CountTwinMatchesOnTable() { return static_cast<int>(TwinMatches().size()); }

// Turns every face-up tableau card face down (empty slots skipped) and
// counts one more miss in state::kMemoryMisses when any was turned. Answers
// the cards turned as (tableau index, place) in table order.
std::vector<std::pair<int, int>> TurnFaceUpTableauCardsDown();

// Puts the second-deck twin of the first card of each foundation face up on
// an empty tableau pile from index 10: a random one of 10-18, moving on to
// the next (19 wraps to 10) while it is taken. Answers (tableau index, code)
// in the order laid; a twin finds no place once piles 10-19 are all taken.
std::vector<std::pair<int, int>> LayFoundationTwins();
