#pragma once
// Read-only access to the table for the legality tests: piles by kind and
// index, their cards by place, and the locations of cards. Every index is
// guarded: a pile outside its list reads as empty, a place outside a pile
// reads as no card (-1), so a rule value can never make a test read past
// the table. A pile's cards by place are read through pile_text.h.
#include <string>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_ref.h"
#include "engine/pile_text.h"
#include "foundation/card_codes.h"

// Line i of a pile list; an empty text when i lies outside the list.
const std::string& PileLine(const StringList& list, int i);

inline const std::string& StockPile() { return PileLine(Engine().stockGroup, 0); }
inline const std::string& WastePile() { return PileLine(Engine().stockGroup, 1); }
inline const std::string& SecondWastePile() { return PileLine(Engine().stockGroup, 2); }
inline const std::string& FoundationPile(int i) { return PileLine(Engine().foundations, i); }
inline const std::string& TableauPile(int i) { return PileLine(Engine().tableau, i); }
inline const std::string& ReservePile(int i) { return PileLine(Engine().reserves, i); }
// The cards of any pile; an empty text for no pile.
const std::string& PileCards(const PileRef& pile);

// Per-pile rules words (52+i, 132+i and the like): 0 for a pile index outside
// the block, so a rule value never reads a neighbouring block's words.
int PileRulesWord(int first, int count, int pile);
inline int FoundationWord(int first, int foundation) { return PileRulesWord(first, 16, foundation); }
inline int TableauWord(int first, int pile) { return PileRulesWord(first, 40, pile); }

// Piles in use by the rules (words 367-369), kept to the lists' sizes.
int FoundationsInUse();
int TableauPilesInUse();
int ReservesInUse();
// The pile's index when the current game plays with it (a foundation, tableau
// pile or reserve within the ones in use); -1 for any other pile.
int PileIndexInUse(const PileRef& pile);
// The tableau pile in use (0-based) holding the card; -1 when none does. It
// looks at the tableau only: a selected card also has a copy in the kinds'
// selection pile, foundation 0.
int TableauIndexOf(int card);
int EmptyTableauPileCount();
int EmptyReserveCount();
// Every tableau pile from `first` to `last` (0-based, inclusive) is empty.
bool TableauPilesEmpty(int first, int last);
// Some tableau pile from `first` to `last` is empty.
bool AnyTableauPileEmpty(int first, int last);

// A card's rank, -1 for no card (an empty target); jokers are 100.
inline int RankOrNone(int code) { return code < 1 ? -1 : CardRank(code); }
// One rank apart, a King and an Ace counting as neighbours both ways.
bool AreRanksNeighbours(int a, int b);
