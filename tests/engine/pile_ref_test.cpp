// A pile's one value and its text names at the edges.
#include "engine/pile_ref.h"

#include <gtest/gtest.h>
#include <unordered_set>

#include "engine/pile_access.h"
#include "tests/engine/engine_test_support.h"

namespace {

TEST(PileRef, NamesAndPilesConvertBothWays) {
  const struct {
    PileRef pile;
    const char* name;
  } cases[] = {{{kKindStock, 0}, "Mazzo"},          {{kKindWaste, 1}, "Mazzo_Vis"},
               {{kKindSecondWaste, 2}, "Mazzo_Waste"}, {{kKindFoundation, 0}, "Dest01"},
               {{kKindFoundation, 15}, "Dest16"},      {{kKindTableau, 2}, "Fila03"},
               {{kKindTableau, 39}, "Fila40"},         {{kKindReserve, 9}, "Appogg10"}};
  for (const auto& c : cases) {
    EXPECT_EQ(PileNameOf(c.pile), c.name);
    EXPECT_EQ(PileFromName(c.name), c.pile) << c.name;
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PileFromName(PileNameOf(StockGroupPile(i))), StockGroupPile(i)) << i;
}

TEST(PileRef, ShortNumbersReadAndOtherTextsNameNoPile) {
  EXPECT_EQ(PileFromName("Fila3"), (PileRef{kKindTableau, 2}));
  EXPECT_EQ(PileFromName("Dest7"), (PileRef{kKindFoundation, 6}));
  EXPECT_EQ(PileFromName("Appogg2"), (PileRef{kKindReserve, 1}));
  for (const char* text : {"", "Fila", "Dest", "Appogg", "Waste", "Add_Tableaus", "Stock02", "Fila+3", "Fila015", "Fila3x",
                           "Dest00", "Appogg-1"}) {
    EXPECT_FALSE(PileFromName(text)) << text;
  }
  EXPECT_EQ(PileNameOf({}), "");
}

TEST(PileRef, ShortNamesDropOnlyALeadingZero) {
  const struct {
    PileRef pile;
    const char* name;
  } cases[] = {{{kKindStock, 0}, "Mazzo"},          {{kKindWaste, 1}, "Mazzo_Vis"},
               {{kKindSecondWaste, 2}, "Mazzo_Waste"}, {{kKindFoundation, 0}, "Dest1"},
               {{kKindFoundation, 9}, "Dest10"},       {{kKindTableau, 2}, "Fila3"},
               {{kKindTableau, 19}, "Fila20"},         {{kKindTableau, 39}, "Fila40"},
               {{kKindReserve, 9}, "Appogg10"},        {{}, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(ShortPileNameOf(c.pile), c.name);
    EXPECT_EQ(PileFromName(c.name), c.pile) << c.name;
  }
}

TEST(PileRef, LocationCodesGiveTheirPiles) {
  const struct {
    int location;
    PileRef pile;
  } cases[] = {{-99, StockGroupPile(0)},       {-98, StockGroupPile(1)},       {-1, {kKindFoundation, 0}},
               {-16, {kKindFoundation, 15}},   {1, {kKindTableau, 0}},         {40, {kKindTableau, 39}},
               {-21, {kKindReserve, 0}},       {-30, {kKindReserve, 9}},       {0, {}},
               {-17, {}},                      {-31, {}},                      {41, {}}};
  for (const auto& c : cases) EXPECT_EQ(PileOfLocation(c.location), c.pile) << c.location;
}

TEST(PileRef, EveryPileOfTheTableHashesApart) {
  std::unordered_set<PileRef> seen;
  for (int i = 0; i < 3; ++i) seen.insert(StockGroupPile(i));
  for (int i = 0; i < 16; ++i) seen.insert({kKindFoundation, i});
  for (int i = 0; i < 40; ++i) seen.insert({kKindTableau, i});
  for (int i = 0; i < 10; ++i) seen.insert({kKindReserve, i});
  EXPECT_EQ(seen.size(), 69u);
  EXPECT_TRUE(seen.count({kKindTableau, 7}));
  EXPECT_FALSE(seen.count({kKindTableau, 40}));
}

// Each kind reaches its own list; the stock group by kind, whatever index a
// value carries; no pile and piles past their lists read as empty.
TEST(PileRef, EveryPileReadsItsOwnCards) {
  qbtest::EngineTable table;
  EngineGlobals& e = Engine();
  e.stockGroup = {"001", "002", "003"};
  e.foundations[15] = "016";
  e.tableau[39] = "039040";
  e.reserves[9] = "052";
  const struct {
    PileRef pile;
    const char* cards;
  } cases[] = {{StockGroupPile(0), "001"},     {StockGroupPile(1), "002"},       {StockGroupPile(2), "003"},
               {{kKindSecondWaste, 0}, "003"}, {{kKindFoundation, 15}, "016"},   {{kKindTableau, 39}, "039040"},
               {{kKindReserve, 9}, "052"},     {{kKindTableau, 40}, ""},         {{kKindReserve, -1}, ""},
               {{}, ""}};
  for (const auto& c : cases) EXPECT_EQ(PileCards(c.pile), c.cards) << PileNameOf(c.pile) << " " << c.pile.index;
}

}  // namespace
