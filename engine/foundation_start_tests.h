#pragma once
// Tests on how foundations start and how tableau piles turn at the end
// ranks, shared by the rule checker, click-to-destination and the redeals.
#include <array>

// The suits of the top cards of four foundations, with `card` taking the
// place of slot 0-3 (any other slot adds it as a fifth card), show no suit
// twice. Empty foundations show none.
bool AreFoundationSuitsDistinct(const std::array<int, 4>& foundations, int slot, int card);
// The foundation group of four that `foundation` belongs to for the
// suit-distinct starts: foundations 1-4 for indices 0-3, else 5-8.
bool AreGroupSuitsDistinctWith(int foundation, int card);
// The start balance of the foundations whose start code (word 52+i) is
// `base`: the card has the code's start rank (81, 85 an Ace, 84 a King, 90 a
// two); at most half of the group (truncated) may start red and at most half
// black; for 84, 85 and 90 no suit may start twice. A joker never starts one.
bool CanStartFoundationInGroup(int base, int card);
// Tableau piles that turn at the end ranks (wrap word 252+pile = 2): on an
// Ace a two when the pile builds up or either way, on a King a Queen.
bool IsEndRankBuildAllowed(int target, int card, int pile);
