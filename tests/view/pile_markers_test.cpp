// Which marker an empty pile shows, by what the rules let be played there.
#include <gtest/gtest.h>

#include "engine/game_rules.h"
#include "engine/state_words.h"
#include "tests/view/drawing_test_support.h"
#include "view/pile_markers.h"

namespace {

using qbtest::DrawnTable;

struct MarkerCase {
  int kind;
  int pile;
  std::vector<std::pair<int, int>> rules;  // word, value
  const char* suffix;                      // nullptr: no marker
};

TEST(PileMarkers, ChosenByTheRulesOfThePile) {
  DrawnTable table;
  ApplyCardSize();
  const std::vector<MarkerCase> cases = {
      // Foundations: their base rank, a queen for rule 10, else the generic marker; 94 none.
      {3, 0, {{52, 1}}, "008"},
      {3, 2, {{54, 85}}, "008"},
      {3, 1, {{53, 90}}, "009"},
      {3, 0, {{52, 7}}, "014"},
      {3, 3, {{55, 64}}, "020"},
      {3, 0, {{52, 1}, {84, 10}}, "019"},
      {3, 0, {{52, 50}}, "005"},
      {3, 0, {{52, 94}}, nullptr},
      // Tableau: base rank, else any card, else nothing may go there.
      {6, 0, {{132, 13}}, "020"},
      {6, 4, {{136, -1}}, "_TABLEAU"},
      {6, 4, {{136, 0}}, "001"},
      // Reserves.
      {5, 1, {{333, 4}}, "001"},
      {5, 0, {{332, 9}}, "006"},
      {5, 2, {{332, 8}, {334, 0}}, "020"},
      {5, 1, {{333, 88}}, "018"},
      {5, 1, {{333, 107}}, "008"},
      {5, 1, {{333, 0}}, "003"},
      // Second waste; stock with redeals left and without.
      {7, 0, {}, "_WASTE"},
      {1, 0, {{16, 1}, {15, -1}}, "004"},
      {1, 0, {{16, 0}, {15, 0}}, "022"},
      // A card without a picture shows nothing.
      {4, 0, {}, nullptr},
  };
  for (const MarkerCase& c : cases) {
    ResetGameRules();
    for (const auto& [word, value] : c.rules) GameRules().Set(word, value);
    const QImage* marker = EmptyPileMarkerPicture(c.kind, c.pile);
    if (!c.suffix) {
      EXPECT_EQ(marker, nullptr) << "kind " << c.kind;
      continue;
    }
    ASSERT_NE(marker, nullptr) << "kind " << c.kind << " " << c.suffix;
    EXPECT_EQ(marker, &TablePicture(c.suffix)) << "kind " << c.kind << " wants " << c.suffix;
  }
}

TEST(PileMarkers, TheStockCountsThePassesAgainstTheRedealLimit) {
  DrawnTable table;
  ApplyCardSize();
  ResetGameRules();
  GameRules().Set(rule::kRedealWhenStockEmpty, 1);
  GameRules().Set(rule::kRedealLimit, 2);
  MainGame().SetWord(state::kStockPassCount, 1);
  EXPECT_EQ(EmptyPileMarkerPicture(1, 0), &TablePicture("004"));
  MainGame().SetWord(state::kStockPassCount, 2);
  EXPECT_EQ(EmptyPileMarkerPicture(1, 0), &TablePicture("022"));
}

}  // namespace
