#pragma once
// The piles each whole-table style is made for: the stock piles it places
// and how many tableau piles, foundations and reserves its arrangement has
// room for. A game that picks a style gives these counts in its rules; the
// layout tools and the tests lay a style out with them.
#include <span>
#include <string_view>

class GameRulesRecord;

struct WholeTableStylePiles {
  std::string_view style;
  // The stock group: "S" "Mazzo", "V" "Mazzo_Vis", "W" "Mazzo_Waste".
  std::string_view stock;
  int tableau = 0, foundations = 0, reserves = 0;
  int tableauLines = 1;  // rule::kTableauLines
};

// All 122 styles in ascending order.
std::span<const WholeTableStylePiles> WholeTableStylePileCounts();
// The entry of a style; nullptr when it is not a whole-table style.
const WholeTableStylePiles* FindWholeTableStylePiles(std::string_view style);

// Writes to a rules record the words that select the style with these piles:
// the five layout codes (the other kinds at their default styles, row 1),
// the pile counts, the stock visibility and the tableau lines. The other
// words are left as they are.
void SelectWholeTableStyle(const WholeTableStylePiles& piles, GameRulesRecord& rules);
