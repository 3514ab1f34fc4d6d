#include "view/whole_table_styles_piles.h"

#include "engine/game_rules.h"

namespace {

// Style, stock piles, tableau, foundations, reserves (and tableau lines).
// "054" and "065" have room for seven tableau piles and seven reserves: their
// eighth lies off the table. "133" places foundations 2-13 only.
const WholeTableStylePiles kStylePiles[] = {
    {"051", "SW", 16, 0, 0},
    {"052", "SV", 5, 4, 0},
    {"053", "W", 9, 0, 0, 3},
    {"054", "SVW", 7, 0, 0},
    {"055", "SV", 4, 4, 0},
    {"056", "S", 12, 8, 2},
    {"057", "SV", 12, 4, 0},
    {"058", "SV", 20, 4, 0},
    {"059", "SV", 8, 8, 0},
    {"060", "", 8, 4, 8},
    {"061", "", 8, 12, 0},
    {"062", "SV", 0, 12, 0},
    {"063", "SW", 10, 0, 0},
    {"064", "SV", 4, 4, 4},
    {"065", "", 7, 4, 7},
    {"066", "SW", 25, 0, 0},
    {"067", "", 8, 4, 0},
    {"068", "V", 25, 0, 0},
    {"069", "V", 5, 8, 1},
    {"070", "SV", 8, 5, 0},
    {"071", "W", 17, 0, 0},
    {"072", "", 26, 8, 8},
    {"073", "SV", 8, 9, 0},
    {"074", "S", 4, 1, 0},
    {"075", "SV", 0, 16, 0},
    {"076", "S", 9, 16, 0},
    {"077", "W", 12, 0, 0},
    {"078", "SV", 18, 8, 0},
    {"079", "SVW", 9, 0, 0},
    {"080", "SV", 0, 8, 0},
    {"081", "S", 20, 8, 0},
    {"082", "SV", 13, 8, 0},
    {"083", "SV", 8, 8, 1},
    {"084", "S", 12, 8, 0},
    {"085", "S", 8, 4, 3},
    {"086", "S", 8, 8, 6},
    {"087", "SV", 5, 8, 1},
    {"088", "W", 18, 0, 0},
    {"089", "SV", 16, 4, 0},
    {"090", "", 8, 8, 0},
    {"091", "SV", 9, 16, 0},
    {"092", "SV", 20, 8, 0},
    {"093", "SW", 13, 0, 0},
    {"094", "SW", 9, 0, 0},
    {"095", "SW", 12, 0, 0},
    {"096", "SW", 1, 0, 0},
    {"097", "SV", 9, 8, 0},
    {"098", "SW", 12, 0, 0},
    {"099", "W", 20, 0, 0},
    {"100", "W", 17, 0, 0},
    {"101", "SV", 0, 1, 0},
    {"103", "SV", 0, 8, 0},
    {"104", "SV", 7, 1, 0},
    {"105", "V", 8, 16, 0},
    {"106", "SV", 8, 4, 1},
    {"107", "SV", 9, 8, 0},
    {"108", "SV", 16, 12, 0},
    {"109", "SV", 12, 8, 1},
    {"110", "SV", 4, 4, 0},
    {"111", "SW", 4, 0, 0},
    {"112", "S", 8, 4, 0},
    {"113", "", 12, 8, 4},
    {"114", "", 13, 8, 4},
    {"115", "SV", 28, 8, 0},
    {"116", "SV", 16, 16, 0},
    {"117", "S", 16, 8, 0},
    {"118", "S", 4, 0, 0},
    {"119", "SVW", 28, 0, 0},
    {"120", "SV", 5, 5, 0},
    {"121", "SW", 25, 0, 4},
    {"122", "SVW", 9, 0, 0},
    {"123", "W", 16, 0, 0},
    {"124", "", 9, 0, 0},
    {"125", "W", 25, 0, 0},
    {"126", "", 13, 0, 0},
    {"127", "W", 4, 0, 0},
    {"128", "W", 5, 0, 0},
    {"129", "W", 3, 0, 0},
    {"130", "", 20, 10, 0},
    {"131", "", 13, 0, 0},
    {"132", "S", 12, 4, 0},
    {"133", "SW", 1, 13, 0},
    {"134", "SV", 8, 0, 0},
    {"135", "S", 4, 8, 2},
    {"136", "", 13, 0, 0},
    {"137", "SV", 8, 8, 0},
    {"138", "S", 8, 8, 8},
    {"139", "SV", 24, 8, 8},
    {"140", "SV", 0, 13, 0},
    {"141", "W", 13, 0, 0},
    {"142", "SW", 16, 0, 0},
    {"143", "V", 8, 8, 3},
    {"144", "", 6, 0, 0},
    {"145", "SW", 21, 0, 0},
    {"146", "S", 6, 8, 8},
    {"147", "SV", 4, 4, 3},
    {"148", "SV", 20, 8, 0},
    {"149", "S", 25, 0, 8},
    {"150", "SV", 8, 4, 10},
    {"151", "V", 22, 8, 4},
    {"152", "", 7, 4, 1},
    {"153", "S", 8, 16, 0},
    {"154", "SV", 32, 8, 0},
    {"155", "", 40, 4, 10},
    {"156", "SV", 5, 8, 0},
    {"157", "SV", 12, 12, 0},
    {"158", "SV", 8, 16, 1},
    {"159", "S", 40, 4, 8},
    {"160", "SV", 4, 8, 0},
    {"161", "", 24, 8, 0},
    {"162", "", 28, 8, 0},
    {"163", "S", 4, 0, 0},
    {"164", "S", 12, 8, 1},
    {"165", "S", 6, 8, 0},
    {"166", "", 16, 0, 0},
    {"167", "", 10, 5, 0},
    {"168", "S", 10, 8, 0},
    {"169", "S", 24, 8, 8},
    {"170", "S", 8, 8, 8},
    {"171", "SV", 22, 8, 0},
    {"172", "S", 9, 1, 0},
    {"173", "S", 6, 8, 8},
};

}  // namespace

std::span<const WholeTableStylePiles> WholeTableStylePileCounts() { return kStylePiles; }

const WholeTableStylePiles* FindWholeTableStylePiles(std::string_view style) {
  for (const WholeTableStylePiles& piles : kStylePiles) {
    if (piles.style == style) return &piles;
  }
  return nullptr;
}

void SelectWholeTableStyle(const WholeTableStylePiles& piles, GameRulesRecord& rules) {
  auto has = [&](char pile) { return piles.stock.find(pile) != std::string_view::npos; };
  int style = 0;
  for (char digit : piles.style) style = style * 10 + (digit - '0');
  const bool stock = has('S'), visible = has('V');
  // Style and row of the stock group, foundations, tableau, reserves and
  // second waste, then their counts.
  const int styleAndRow[][3] = {{rule::kStockPlacement, 4, 1},
                                {rule::kFoundationPlacement, 7, 1},
                                {rule::kTableauPlacement, style, 1},
                                {rule::kReservePlacement, 4, 1},
                                {rule::kWastePlacement, 0, 0}};
  for (const auto& [word, value, row] : styleAndRow) {
    rules.Set(word, value);
    rules.Set(word + 1, row);  // each placement's row word follows it
  }
  rules.Set(rule::kStockPileCount, (stock ? 1 : 0) + (visible ? 1 : 0));
  rules.Set(rule::kFoundationCount, piles.foundations);
  rules.Set(rule::kTableauCount, piles.tableau);
  rules.Set(rule::kReserveCount, piles.reserves);
  rules.Set(rule::kWastePileCount, has('W') ? 1 : 0);
  rules.Set(rule::kStockShown, stock ? 1 : 0);
  rules.Set(rule::kVisibleStockShown, visible ? 1 : 0);
  rules.Set(rule::kTableauLines, piles.tableauLines);
}
