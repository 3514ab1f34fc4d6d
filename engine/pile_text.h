#pragma once
// A pile string's cards by place: place 0 is the bottom card, the top card is
// the last place. What reads or changes one pile's text goes through these, so
// that only they (and the card codes) know how a card is written in a pile.
// Places outside the pile read as no card (-1) and change nothing.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/card_codes.h"

inline int PileCardCount(std::string_view pile) { return static_cast<int>(pile.size() / kCardTextWidth); }
// The card at place k from the bottom (0-based): kEmptySlotCode for an empty
// slot; -1 outside the pile.
int PileCardAt(std::string_view pile, int k);
inline int PileTop(std::string_view pile) { return PileCardAt(pile, PileCardCount(pile) - 1); }
inline int PileBottom(std::string_view pile) { return PileCardAt(pile, 0); }
// Every card of the pile, bottom first (empty slots as kEmptySlotCode).
std::vector<int> PileCodes(std::string_view pile);
// The place of the lowest card with this code; -1 when the pile has none.
int PlaceOfCard(std::string_view pile, int code);
inline bool PileHoldsCard(std::string_view pile, int code) { return PlaceOfCard(pile, code) >= 0; }

// The cards below place k (the first k cards), and from place k up; the
// count of cards from place k, or every one when it runs past the top.
std::string_view PileCardsBelow(std::string_view pile, int k);
std::string_view PileCardsFrom(std::string_view pile, int k);
std::string_view PileCardsFrom(std::string_view pile, int k, int count);

// A pile of these cards, the first at the bottom.
std::string PileOfCards(std::span<const int> codes);
inline std::string SingleCardPile(int code) { return CardCodeText(code); }

void PutCardOnTop(std::string& pile, int code);
void PutCardAtBottom(std::string& pile, int code);
// Takes the top (bottom) card off the pile: its code, -1 when the pile is empty.
int TakeTopCard(std::string& pile);
int TakeBottomCard(std::string& pile);
// Puts the code at place k in place of the card there (kEmptySlotCode leaves a gap).
void SetPileCardAt(std::string& pile, int k, int code);
// Takes `count` cards out from place k; the cards above close up.
void RemovePileCards(std::string& pile, int k, int count = 1);
// Keeps the first k cards, takes every card from place k up.
void KeepPileCardsBelow(std::string& pile, int k);
// Takes the empty slots off the top until a card lies there.
void DropTopEmptySlots(std::string& pile);
