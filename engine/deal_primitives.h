#pragma once
// The small operations with which a new game is laid out: cards dealt from
// the deck list (line 0 is the next card) to a pile, cards put on the
// foundations when their rules allow it, place holders filled, and the
// rearrangements a few games make right after the deal.
#include "foundation/text_utils.h"

// count 1001-1499: the first deck card of rank count - 1000, face down;
// 1501-1504: joker count - 1500 (taken from the deck when it is there), face
// up; 1505-1599: nothing; any other count: that many cards from the top of
// the deck, face down, as long as the deck holds cards.
void DealCardsToPile(int count, StringList& deck, StringList& pileList, int line);

// Foundation `foundation` (every foundation in use for -1) that the rule
// checker lets the card onto: the card leaves the table for it, face up, and
// scores. False when none accepts it.
bool TryPlaceOnFoundation(int card, int foundation);
// Groups 0-3 try foundations 0-3, groups 6-9 foundations 4-7, any other
// group foundations 0-7; the first that takes the card ends the try.
bool TryPlaceOnFoundationGroup(int card, int group);

// The pile's first empty slot takes the card unless the pile already holds
// a card of its rank.
bool FillFreeSlotWithCard(StringList& pileList, int line, int card);

// A king at the bottom of a pile goes to the bottom of the stock and the first
// card of the stock from the bottom that is not a king takes its place, face
// up; the cards above the king stay where they are.
void ReplaceBottomKingsFromStock(StringList& pileList);
// In every tableau pile in use each king above the bottom card moves to the
// bottom.
void MoveKingsToBottom();
// After the deal: tableau cards that start or continue a foundation go there,
// pile by pile (rule::kBaseCardsPileByPile not 0) or row by row.
void MoveBaseCardsToFoundations();
