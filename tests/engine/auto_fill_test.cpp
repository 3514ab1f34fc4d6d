// Automatic fills by every fill rule, on hand-built tables.
#include "engine/auto_fill.h"

#include <functional>
#include <gtest/gtest.h>

#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "engine/undo_redo.h"
#include "tests/engine/game_state_test_support.h"
#include "tests/engine/legality_test_support.h"
#include "tests/support/test_support.h"

namespace qbtest {
namespace {

// Stages one fill at a time on a table where no tableau pile is empty, so a pile that fills in a
// test is one that test emptied. Cards are written from the bottom up and the last one is the top,
// which is the end the fills take from.
class AutoFillTest : public LegalityTest {
 protected:
  // Only 8 tableau piles are in use here, but all 40 get a card, because some cases raise the
  // count to 12, 24 or 32 and still need their other piles occupied. Pile i holds card 60 + i, so
  // a moved card tells its source: the 69 that reaches pile 17 under rule 14 came from pile 9.
  void SetUp() override {
    LegalityTest::SetUp();
    SetRule(rule::kTableauCount, 8);
    SetRule(rule::kReserveCount, 4);
    // Every pile occupied but those a case empties.
    for (int i = 0; i < 40; ++i) Tableau(i) = PileOf({60 + i % 40});
  }
  ManualClock clock;
  ScoreUi ui;
};

// One row of the table below. Pile indexes count from 0 while the row names count from 1, so "pile
// 25" is Tableau(24).
struct FillCase {
  const char* name;
  int rule;
  // Runs after the table is rebuilt and the fill rule is set, so it may change other rule words,
  // such as the tableau count, and has to empty the piles it wants filled.
  std::function<void()> stage;
  // Expected piles afterwards (index and content); and the answer.
  std::vector<std::pair<int, std::string>> piles;
  bool answer;
  // Checks what the pile list cannot express, such as reserves or the cards left in the source.
  // The empty default lets most rows leave it out.
  std::function<void()> more = [] {};
};

// Where a rule lays several cards on one pile they are taken from the top one by one, so their
// order turns round: a visible stock of 1, 2, 3, 4 gives 4, 3, 2 on the first pile and leaves 1
// for the next.
TEST_F(AutoFillTest, EachFillRuleTakesItsCardsFromItsSource) {
  const std::vector<FillCase> cases = {
      {"1: the first reserve's top card", 1, [] { Tableau(2).clear(); Reserve(0) = PileOf({3, 4}); }, {{2, PileOf({4})}}, true,
       [] { EXPECT_EQ(Reserve(0), PileOf({3})); }},
      {"1: nothing on the first reserve", 1, [] { Tableau(2).clear(); Reserve(1) = PileOf({3}); }, {{2, ""}}, false},
      {"2: the visible stock first", 2, [] { Tableau(1).clear(); Waste() = PileOf({5, 6}); Stock() = PileOf({7}); },
       {{1, PileOf({6})}}, true},
      {"2: the stock when the visible stock is empty", 2, [] { Tableau(1).clear(); Stock() = PileOf({7, 8}); },
       {{1, PileOf({8})}}, true},
      {"3: the stock first", 3, [] { Tableau(1).clear(); Waste() = PileOf({5}); Stock() = PileOf({7}); }, {{1, PileOf({7})}},
       true},
      {"3: the visible stock when the stock is empty", 3, [] { Tableau(1).clear(); Waste() = PileOf({5}); },
       {{1, PileOf({5})}}, true},
      {"2: a grid fills only from rows x columns on", 2,
       [] {
         // 2 rows x 2 columns make 4 grid piles, indexes 0 to 3. Pile 1 lies inside the grid and
         // stays empty, pile 5 lies beyond it and takes the top card, 8.
         SetRule(rule::kGridRows, 2);
         SetRule(rule::kGridColumns, 2);
         Tableau(1).clear();
         Tableau(5).clear();
         Stock() = PileOf({7, 8});
       },
       {{1, ""}, {5, PileOf({8})}}, true},
      {"2: an empty pile met with nothing left to place still answers", 2,
       [] { Tableau(1).clear(); Tableau(3).clear(); Stock() = PileOf({7}); }, {{1, PileOf({7})}, {3, ""}}, true},
      {"2: nothing in the stock group", 2, [] { Tableau(1).clear(); }, {{1, ""}}, false},
      {"4: waits while the undo history holds a 1", 4,
       [] { Tableau(1).clear(); Stock() = PileOf({7}); PushMarkedUndoStep(step_mark::kWasteCardToTableau); }, {{1, ""}}, false},
      {"4: fills otherwise", 4, [] { Tableau(1).clear(); Stock() = PileOf({7}); }, {{1, PileOf({7})}}, true},
      {"5: up to three cards of the visible stock on one pile", 5,
       [] { Tableau(0).clear(); Tableau(4).clear(); Waste() = PileOf({1, 2, 3, 4}); },
       {{0, PileOf({4, 3, 2})}, {4, PileOf({1})}}, true},
      {"6: only the piles of the pattern", 6,
       [] { Tableau(1).clear(); Tableau(6).clear(); Waste() = PileOf({9}); }, {{1, ""}, {6, PileOf({9})}}, true},
      {"7: only from the eleventh pile on", 7,
       [] { SetRule(rule::kTableauCount, 12); Tableau(3).clear(); Tableau(11).clear(); Stock() = PileOf({9, 10}); },
       {{3, ""}, {11, PileOf({10})}}, true},
      {"9: up to four cards of the stock", 9, [] { Tableau(2).clear(); Stock() = FillerPile(5, 1); },
       {{2, PileOf({5, 4, 3, 2})}}, true},
      {"10: waits while a reserve holds a card", 10, [] { Tableau(2).clear(); Stock() = PileOf({8}); Reserve(2) = PileOf({9}); },
       {{2, ""}}, false},
      {"11: pile 25 from the visible stock, pile 24 never", 11,
       [] { SetRule(rule::kTableauCount, 32); Tableau(23).clear(); Tableau(24).clear(); Waste() = PileOf({9}); Stock() = PileOf({10}); },
       {{23, ""}, {24, PileOf({9})}}, true},
      {"12: four cards, the visible stock's then the stock's", 12,
       [] { Tableau(3).clear(); Waste() = PileOf({1, 2}); Stock() = PileOf({11, 12, 13, 14, 15}); },
       {{3, PileOf({2, 1, 15, 14})}}, true},
      {"14: the middle row fills its column's empty pile", 14,
       [] {
         // The 24 piles count as three rows of eight. Pile 2 has pile 10 below it in the middle
         // row (2 + 8); that one is empty too, so the card comes from its left neighbour, pile 9.
         SetRule(rule::kTableauCount, 24);
         Tableau(2).clear();
         Tableau(10).clear();
         Tableau(9) = PileOf({20, 21});
       },
       {{2, PileOf({21})}, {9, PileOf({20})}}, true},
      {"14: the third row from its column", 14, [] { SetRule(rule::kTableauCount, 24); Tableau(17).clear(); }, {{17, PileOf({69})}, {9, ""}}, true},
      {"14: a middle row without cards fills nothing", 14,
       [] {
         // Piles 8 to 15 are the whole middle row. The other rows still hold cards, but they are
         // no source for this rule, so the answer is false.
         SetRule(rule::kTableauCount, 24);
         for (int i = 8; i < 16; ++i) Tableau(i).clear();
         Tableau(2).clear();
       },
       {{2, ""}}, false},
      {"14: with the column and the left empty, the highest middle pile", 14,
       [] {
         // Pile 1 would draw on pile 9 and then on pile 8. Both are empty, and pile 13 holds the
         // only card left in the row.
         SetRule(rule::kTableauCount, 24);
         for (int i = 8; i < 16; ++i) Tableau(i).clear();
         Tableau(13) = PileOf({30});
         Tableau(1).clear();
       },
       {{1, PileOf({30})}}, true},
      {"16: gaps among the first ten slots only", 16,
       [] {
         // Slot 0 holds 40, slot 1 is a gap, slots 2 to 9 hold 41 to 48 and slot 10 is a second
         // gap. That one is the eleventh slot, so it stays although the stock still has card 1.
         Tableau(0) = PileOf({40}) + "000" + FillerPile(8, 41) + "000";
         Stock() = PileOf({1, 2});
       },
       {{0, PileOf({40, 2}) + FillerPile(8, 41) + "000"}}, true,
       [] { EXPECT_EQ(Stock(), PileOf({1})); }},
      {"17: one empty pile stays empty", 17,
       [] { Tableau(1).clear(); Tableau(3).clear(); Stock() = PileOf({8, 9}); }, {{1, ""}, {3, PileOf({9})}}, false},
      {"17: pile 6 empty as well stays empty, the others fill", 17,
       [] { Tableau(1).clear(); Tableau(3).clear(); Tableau(5).clear(); Stock() = PileOf({8, 9}); },
       {{1, PileOf({9})}, {3, PileOf({8})}, {5, ""}}, false},
      {"8: empty reserves from the visible stock", 8, [] { Reserve(0) = PileOf({1}); Waste() = PileOf({8, 9}); }, {}, true,
       [] {
         // Reserve 0 is occupied and passed over; the next two take one card each, the top card 9
         // first.
         EXPECT_EQ(Reserve(1), PileOf({9}));
         EXPECT_EQ(Reserve(2), PileOf({8}));
       }},
      {"13: empty reserves from the stock", 13, [] { Reserve(0) = PileOf({1}); Stock() = PileOf({8, 9}); }, {}, true,
       [] {
         // One card goes to each empty reserve, so the two cards run out before reserve 3.
         EXPECT_EQ(Reserve(1), PileOf({9}));
         EXPECT_EQ(Reserve(3), "");
       }},
      {"0: no rule", 0, [] { Tableau(1).clear(); Stock() = PileOf({8}); }, {{1, ""}}, false},
  };
  for (const FillCase& c : cases) {
    // The framework calls SetUp once per test, not once per row. Without this call the emptied
    // piles and changed rule words of one row would carry over into the next.
    SetUp();
    SetRule(rule::kAutoFillRule, c.rule);
    c.stage();
    // This call does the filling, so the pile checks have to come after it.
    EXPECT_EQ(AutoFillTableaus(), c.answer) << c.name;
    for (const auto& [pile, content] : c.piles) EXPECT_EQ(Tableau(pile), content) << c.name << ", pile " << pile;
    c.more();
  }
}

// With the opening move rule on, a fill count of 0 holds the fill back although pile 1 is empty
// and the stock has a card. Setting the count to 1 is the only change before the second call,
// which fills.
TEST_F(AutoFillTest, NothingBeforeTheOpeningMoveOfAGameThatFillsAfterIt) {
  SetRule(rule::kAutoFillRule, 3);
  SetRule(rule::kOpeningMoveRule, 1);
  Tableau(1).clear();
  Stock() = PileOf({8});
  EXPECT_FALSE(AutoFillTableaus());
  EXPECT_EQ(Tableau(1), "");
  MainGame().SetWord(state::kFillCount, 1);
  EXPECT_TRUE(AutoFillTableaus());
  EXPECT_EQ(Tableau(1), PileOf({8}));
}

// Rule 9 lays up to four cards, but the stock has only three, so all three go to the pile.
TEST_F(AutoFillTest, FillsJoinTheStepBefore) {
  SetRule(rule::kAutoFillRule, 9);
  Tableau(2).clear();
  Stock() = FillerPile(3, 1);
  PushUndoStep();
  ASSERT_EQ(UndoStepCount(), 1);
  EXPECT_TRUE(AutoFillTableaus());
  // The count is still 1: the fill has changed the table without adding a step of its own.
  EXPECT_EQ(UndoStepCount(), 1);
  EXPECT_EQ(Tableau(2), PileOf({3, 2, 1}));
}

// Cards 5 and 7 on the foundation top piles 0 and 1, which get 42 and 41 from the top of the
// stock. Piles 2 and 3 are topped by other cards and get none, and the foundation ends up empty.
TEST_F(AutoFillTest, RuleFifteenDealsOnThePilesToppedByTheFoundationsCards) {
  SetRule(rule::kAutoFillRule, 15);
  Foundation(0) = PileOf({5, 7});
  Tableau(0) = PileOf({30, 5});
  Tableau(1) = PileOf({7});
  Tableau(2) = PileOf({9, 31});
  Tableau(3) = PileOf({32});
  Stock() = PileOf({40, 41, 42});
  EXPECT_TRUE(AutoFillTableaus());
  EXPECT_EQ(Tableau(0), PileOf({30, 5, 42}));
  EXPECT_EQ(Tableau(1), PileOf({7, 41}));
  EXPECT_EQ(Tableau(2), PileOf({9, 31}));
  EXPECT_EQ(Foundation(0), "");
}

// Card 7 tops pile 1, but 5 tops no pile, and three of the piles have no top to compare. The
// answer is false, and foundation and stock stay whole, so nothing is dealt halfway.
TEST_F(AutoFillTest, RuleFifteenReadsNoTopOfAnEmptyPile) {
  SetRule(rule::kAutoFillRule, 15);
  Foundation(0) = PileOf({5, 7});
  Tableau(0).clear();
  Tableau(1) = PileOf({7});
  Tableau(2).clear();
  Tableau(3).clear();
  Stock() = PileOf({40});
  EXPECT_FALSE(AutoFillTableaus());
  EXPECT_EQ(Foundation(0), PileOf({5, 7}));
  EXPECT_EQ(Stock(), PileOf({40}));
}

// The fill count acts as a three-stage switch: at 0 the trigger does nothing, at 1 it fills and
// moves the count to 2, and at 2 it does nothing again.
TEST_F(AutoFillTest, TheFillAfterTheFirstMoveRunsOnce) {
  SetRule(rule::kFillAfterOpeningMove, 1);
  Tableau(1).clear();
  Tableau(4).clear();
  Stock() = PileOf({8, 9, 10});
  TriggerFillTableaus();  // no move yet
  EXPECT_EQ(Tableau(1), "");
  MainGame().SetWord(state::kFillCount, 1);
  TriggerFillTableaus();
  EXPECT_EQ(Tableau(1), PileOf({10}));
  EXPECT_EQ(Tableau(4), PileOf({9}));
  EXPECT_EQ(MainGame().Word(state::kFillCount), 2);
  // Card 8 is still in the stock, so the pile staying empty comes from the count and not from a
  // lack of cards.
  Tableau(1).clear();
  TriggerFillTableaus();
  EXPECT_EQ(Tableau(1), "");
}

}  // namespace
}  // namespace qbtest
