// Foundation and deal-order rules of the special kinds, and the texts of the
// labels they lay over the table.
#include "engine/foundation_hooks.h"

#include <gtest/gtest.h>

#include "engine/rule_checker.h"
#include "engine/rule_words.h"
#include "engine/table_labels.h"
#include "tests/engine/legality_test_support.h"

namespace qbtest {
namespace {

class FoundationHooksTest : public LegalityTest {};

TEST_F(FoundationHooksTest, TwoColourPairsStartWithAcesAndKingsOfDistinctSuits) {
  EXPECT_TRUE(IsFoundationStartAllowed(0, Hearts(1)));
  EXPECT_FALSE(IsFoundationStartAllowed(0, Hearts(13)));  // the first pair starts with Aces
  EXPECT_TRUE(IsFoundationStartAllowed(2, Spades(13)));
  EXPECT_FALSE(IsFoundationStartAllowed(2, Spades(1)));
  Foundation(0) = PileOf({Hearts(1)});
  EXPECT_TRUE(IsFoundationStartAllowed(1, Diamonds(1)));   // same colour as its pair
  EXPECT_FALSE(IsFoundationStartAllowed(1, Clubs(1)));     // other colour
  EXPECT_FALSE(IsFoundationStartAllowed(1, Hearts(1) + 52)); // the suit already started
  EXPECT_FALSE(IsFoundationStartAllowed(2, Diamonds(13))); // the other pair is red
  EXPECT_TRUE(IsFoundationStartAllowed(3, Clubs(13)));
  Foundation(0).clear();
  Foundation(1) = PileOf({Clubs(1)});  // the pair's second foundation sets its colour
  EXPECT_FALSE(IsFoundationStartAllowed(0, Hearts(1)));
  EXPECT_TRUE(IsFoundationStartAllowed(0, Spades(1)));
  EXPECT_FALSE(IsFoundationStartAllowed(4, Spades(1)));
}

TEST_F(FoundationHooksTest, NextDealTargetFollowsTheLaterLongestPile) {
  SetRule(rule::kTableauCount, 4);
  const int counts[4][4] = {{3, 5, 5, 2}, {0, 0, 0, 0}, {2, 2, 2, 2}, {1, 0, 0, 0}};
  const int targets[4] = {3, 0, 0, 1};
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i < 4; ++i) Tableau(i) = FillerPile(counts[c][i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(IsNextDealTargetPile(false, i), i == targets[c]) << "case " << c << " pile " << i;
  }
  // By the waste count: (word 373 - waste cards) mod 12.
  SetRule(rule::kVisibleStockDealt, 20);
  Waste() = FillerPile(5);
  EXPECT_TRUE(IsNextDealTargetPile(true, 3));
  Waste() = FillerPile(25);
  EXPECT_TRUE(IsNextDealTargetPile(true, 7));  // -5 mod 12
}

TEST_F(FoundationHooksTest, CodeThirtyJacksAndKingsNeedTheirFreePartner) {
  SetRule(rule::kSpecialGameCode, 30);
  SetRules(rule::kFoundationBase, 8, 0);
  SetRule(rule::kFoundationBase + 4, 11);
  SetRule(rule::kFoundationBase + 5, 13);
  EXPECT_FALSE(IsSpecialFoundationMoveLegal(Hearts(1), 0, 0));
  EXPECT_FALSE(IsSpecialFoundationMoveLegal(Hearts(12), Hearts(13), 0));
  EXPECT_TRUE(IsSpecialFoundationMoveLegal(Hearts(9), Hearts(10), 0));
  EXPECT_FALSE(IsSpecialFoundationMoveLegal(Hearts(9), Clubs(10), 0));
  EXPECT_FALSE(IsSpecialFoundationMoveLegal(Hearts(11), 0, 4));  // its Ace is not free
  Tableau(2) = PileOf({Spades(4), Hearts(1)});
  EXPECT_TRUE(IsSpecialFoundationMoveLegal(Hearts(11), 0, 4));
  EXPECT_FALSE(IsSpecialFoundationMoveLegal(Hearts(11), 0, 5));  // foundation 5 starts with Kings
  Waste() = PileOf({Clubs(12)});
  EXPECT_TRUE(IsSpecialFoundationMoveLegal(Clubs(13), 0, 5));
  Foundation(5) = PileOf({Hearts(13)});
  EXPECT_FALSE(IsSpecialFoundationMoveLegal(Clubs(13), 0, 5));
  EXPECT_EQ(PartnerOfFoundationCard(Clubs(13)), Clubs(12));
  EXPECT_EQ(PartnerOfFoundationCard(Clubs(11)), Clubs(1));
  SetRule(rule::kSpecialGameCode, 31);
  EXPECT_FALSE(IsSpecialFoundationMoveLegal(Hearts(9), Hearts(10), 0));
}

TEST_F(FoundationHooksTest, StepFoundationsFollowTheFoundationBefore) {
  SetRules(rule::kFoundationBase, 4, 1);
  EXPECT_TRUE(IsStepFoundationPlayLegal(Hearts(1), 0));
  EXPECT_FALSE(IsStepFoundationPlayLegal(Hearts(2), 0));
  EXPECT_FALSE(IsStepFoundationPlayLegal(Clubs(1), 1));  // no Ace on foundation 0 yet
  Foundation(0) = PileOf({Hearts(1), Hearts(2)});
  EXPECT_TRUE(IsStepFoundationPlayLegal(Clubs(1), 1));
  EXPECT_TRUE(IsStepFoundationPlayLegal(Hearts(5), 0));   // suit of the bottom card
  EXPECT_FALSE(IsStepFoundationPlayLegal(Spades(5), 0));
  Foundation(1) = PileOf({Clubs(1)});
  EXPECT_TRUE(IsStepFoundationPlayLegal(Clubs(2), 1));
  EXPECT_FALSE(IsStepFoundationPlayLegal(Clubs(3), 1));  // no Three on foundation 0
}

TEST_F(FoundationHooksTest, TheRuleCheckerAsksTheEngineByDefault) {
  SetRules(rule::kFoundationBase, 4, 1);
  SetRules(rule::kFoundationMethod, 4, 5);  // step foundations
  Foundation(0) = PileOf({Hearts(1), Hearts(2)});
  Foundation(1) = PileOf({Clubs(1)});
  EXPECT_TRUE(CheckMoveAllowed(FoundationMoveQuery(1, Clubs(1), Clubs(2))));
  EXPECT_FALSE(CheckMoveAllowed(FoundationMoveQuery(1, Clubs(1), Clubs(3))));  // no Three on foundation 0
  SetRule(rule::kGridRowLength, 4);
  SetRules(rule::kTableauMethod, 8, 71);  // jumps along a grid row
  Tableau(0) = PileOf({Hearts(5)});
  Tableau(1) = PileOf({Clubs(9)});
  EXPECT_TRUE(CheckMoveAllowed(TableauMoveQuery(2, -1, Hearts(5), true)));
  Tableau(1).clear();
  EXPECT_FALSE(CheckMoveAllowed(TableauMoveQuery(2, -1, Hearts(5), true)));
}

TEST_F(FoundationHooksTest, FollowingReservesEndAtTheirHalf) {
  SetRule(rule::kReserveCount, 10);
  EXPECT_TRUE(AreFollowingReservePilesEmpty(2));
  Reserve(4) = PileOf({Hearts(3)});
  EXPECT_FALSE(AreFollowingReservePilesEmpty(2));
  EXPECT_TRUE(AreFollowingReservePilesEmpty(4));
  Reserve(9) = PileOf({Hearts(4)});
  EXPECT_FALSE(AreFollowingReservePilesEmpty(5));
  EXPECT_TRUE(AreFollowingReservePilesEmpty(9));
}

TEST_F(FoundationHooksTest, StockGroupsOfTwenty) {
  Waste() = FillerPile(7);
  for (int k = 0; k < 25; ++k) PushMarkedUndoStep(step_mark::kWasteCardToTableau);
  bool boundary = true;
  EXPECT_EQ(GetStockGroupProgress(boundary), 7);
  EXPECT_FALSE(boundary);
  EXPECT_EQ(StockGroupCounterText(), "13/20");
  for (int k = 0; k < 15; ++k) PushMarkedUndoStep(step_mark::kWasteCardToTableau);
  EXPECT_TRUE(IsStockGroupBoundary());
  EXPECT_EQ(StockGroupCounterText(), "13/20");
  Waste().clear();
  PushMarkedUndoStep(step_mark::kWasteCardToTableau);
  EXPECT_TRUE(IsStockGroupBoundary());
}

struct HintCase {
  int code;
  int foundation;
  std::vector<std::string> piles;  // foundations 0.. in order
  std::string text;
};

TEST_F(FoundationHooksTest, FoundationHintTexts) {
  const std::string king = PileOf({Hearts(13)});
  const std::string six = PileOf({Clubs(6)});
  const std::string seven = PileOf({Spades(7)});
  const std::string jack = PileOf({Diamonds(11)});
  const HintCase cases[] = {
      {10, 3, {"", "", "", king}, "4"},               // 13 + 4 wraps to 4
      {10, 0, {king}, "A"},                          // 13 + 1 wraps to the Ace
      {10, 1, {"", six}, "8"},
      {10, 1, {"", ""}, ""},                          // an empty foundation needs no hint
      {10, 0, {FillerPile(13)}, ""},                  // a full foundation neither
      {50, 4, {six, "", "", "", seven}, "K"},         // 7 + 6 = 13
      {50, 4, {jack, "", "", "", PileOf({Hearts(2)})}, "K"},  // 2 + 11 = 13
      {50, 4, {PileOf({Spades(13)}), "", "", "", king}, "K"},  // 26 is a King, not nothing
      {50, 5, {"", seven, "", "", "", ""}, "A"},      // empty: twice its partner, 14 wraps
      {50, 5, {"", six, "", "", "", ""}, "Q"},
      {50, 4, {six, "", "", "", FillerPile(12)}, ""},
  };
  SetRule(rule::kFoundationCount, 8);
  for (const HintCase& c : cases) {
    for (int i = 0; i < 16; ++i) Foundation(i).clear();
    for (size_t i = 0; i < c.piles.size(); ++i) Foundation(static_cast<int>(i)) = c.piles[i];
    SetRule(rule::kSpecialGameCode, c.code);
    std::string text = "?";
    EXPECT_EQ(FoundationHintText(c.foundation, text), !c.text.empty());
    EXPECT_EQ(text, c.text) << "code " << c.code << " foundation " << c.foundation;
  }
}

TEST_F(FoundationHooksTest, LabelsOfEachKind) {
  SetRule(rule::kTableauCount, 3);
  Tableau(0) = FillerPile(13);
  Tableau(1) = FillerPile(1);
  Tableau(2) = FillerPile(5);
  SetTableauLeft(1, 200);
  SetTableauTop(1, 300);
  SetRule(rule::kSpecialGameCode, 42);
  std::vector<TableLabel> labels = SpecialTableLabels(71, 96);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].text, "Completed");
  EXPECT_EQ(labels[0].width, 65);
  EXPECT_EQ(labels[1].text, "1 card");
  EXPECT_EQ(labels[1].width, 54);
  EXPECT_EQ(labels[1].left, 200);
  EXPECT_EQ(labels[1].top, 300 - 19);
  EXPECT_EQ(labels[2].text, "5 cards");

  SetRule(rule::kSpecialGameCode, 40);
  labels = SpecialTableLabels(71, 96);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[2].text, "3");
  EXPECT_EQ(labels[1].top, 300 - 18);
  SetRule(rule::kSpecialGameCode, 56);
  labels = SpecialTableLabels(71, 96);
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[3].text, "13");

  SetRule(rule::kSpecialGameCode, 50);
  SetRule(rule::kFoundationCount, 16);
  labels = SpecialTableLabels(71, 96);
  EXPECT_EQ(labels.size(), 8u);  // above foundations 8-15
  SetRule(rule::kSpecialGameCode, 7);
  EXPECT_TRUE(SpecialTableLabels(71, 96).empty());
}

// A counted stock shows, below the waste, the rank it called with the card
// last turned: Ace for the first turn, King for the thirteenth, and round.
TEST_F(FoundationHooksTest, ACountedStockShowsTheRankItCalledBelowTheWaste) {
  SetRule(rule::kSpecialGameCode, 28);
  MainGame().SetStockPileLeft(1, 120);
  MainGame().SetStockPileTop(1, 10);
  const struct {
    int turns;
    const char* text;
  } cases[] = {{0, ""}, {1, "A"}, {10, "10"}, {12, "Q"}, {13, "K"}, {14, "A"}, {26, "K"}, {40, "A"}};
  for (const auto& c : cases) {
    SetSessionInt(session_int::kStockDeals, c.turns);
    const std::vector<TableLabel> labels = SpecialTableLabels(71, 96);
    ASSERT_EQ(labels.size(), 1u) << c.turns;
    EXPECT_EQ(labels[0].text, c.text) << c.turns << " turns";
    EXPECT_EQ(labels[0].left, 120 + 71 / 2 - 10);
    EXPECT_EQ(labels[0].top, 10 + 96 + 10);
  }
}

}  // namespace
}  // namespace qbtest
