// In-game redeals by every method, the removal of completed Spider runs and
// the sorting of a foundation.
#include "engine/in_game_redeals.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "engine/completed_sequence.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "engine/undo_history.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "tests/engine/engine_test_support.h"
#include "tests/engine/game_state_test_support.h"
#include "tests/engine/legality_test_support.h"
#include "tests/support/test_support.h"

namespace qbtest {
namespace {

std::vector<int> CodesOf(const std::string& pile) {
  std::vector<int> codes;
  for (int k = 0; k + 3 <= static_cast<int>(pile.size()); k += 3) codes.push_back(StrToIntDef(pile.substr(k, 3), 0));
  return codes;
}

// Every card code on the table, sorted.
std::vector<int> CardsOnTable() {
  std::vector<int> cards;
  for (const StringList* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves}) {
    for (const std::string& pile : *list) {
      for (int code : CodesOf(pile)) {
        if (code > 0) cards.push_back(code);
      }
    }
  }
  std::sort(cards.begin(), cards.end());
  return cards;
}

TEST(MixGatheredCardsTest, TheFixedInterleaving) {
  const int a = 1, b = 2, c = 3, d = 4, e = 5, f = 6, g = 7;
  EXPECT_EQ(MixGatheredCards({a, b, c, d, e}), (std::vector<int>{c, a, b, d, e}));
  EXPECT_EQ(MixGatheredCards({a, b, c, d, e, f, g}), (std::vector<int>{e, a, b, f, c, d, g}));
  EXPECT_EQ(MixGatheredCards({}), std::vector<int>{});
  EXPECT_EQ(MixGatheredCards({a}), std::vector<int>{a});
  std::vector<int> many(60);
  for (int k = 0; k < 60; ++k) many[static_cast<size_t>(k)] = k + 1;
  std::vector<int> mixed = MixGatheredCards(many);
  EXPECT_NE(mixed, many);
  std::sort(mixed.begin(), mixed.end());
  EXPECT_EQ(mixed, many);
}

class RedealTest : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    SetRule(rule::kTableauCount, 3);
    SetRule(rule::kReserveCount, 1);
    SetRule(rule::kFoundationCount, 4);
    SetRule(rule::kTableauDealt, 1);
    SetRule(rule::kTableauFaceUp, 1);
    // The move before the redeal, which marks its step.
    PushMarkedUndoStep(step_mark::kWasteCardToTableau);
  }
  void Redeal(int method) {
    SetRule(rule::kRedealWhenStockEmpty, method);
    RedealTableau();
  }
  ManualClock clock;
  ScoreUi ui;
};

TEST_F(RedealTest, MethodTwoDealsTheMixedCardsRoundRobin) {
  // Gathered top first, pile by pile: 2, 1, 5, 4, 3.
  Tableau(0) = PileOf({1, 2});
  Tableau(1) = PileOf({3, 4, 5});
  SetRule(rule::kTableauCount, 2);
  Redeal(2);
  // Mixed: 5, 2, 1, 4, 3.
  EXPECT_EQ(Tableau(0), PileOf({5, 1, 3}));
  EXPECT_EQ(Tableau(1), PileOf({2, 4}));
  EXPECT_EQ(GetHistory(HistorySide::kUndo), "003,");
}

TEST_F(RedealTest, MethodOneFillsEachPileToItsDealCountFirst) {
  SetRule(rule::kTableauDealt, 4);
  SetRule(rule::kTableauFaceUp, 4);
  Tableau(0) = FillerPile(3, 1);
  Tableau(1) = FillerPile(3, 10);
  Tableau(2) = FillerPile(4, 20);
  Redeal(1);
  EXPECT_EQ(PileCardCount(Tableau(0)), 4);
  EXPECT_EQ(PileCardCount(Tableau(1)), 4);
  EXPECT_EQ(PileCardCount(Tableau(2)), 2);
}

TEST_F(RedealTest, FewerFaceUpCardsThanDealtLeaveOnlyTheTopsUp) {
  SetRule(rule::kTableauDealt, 3);
  SetRule(rule::kTableauFaceUp, 1);
  Tableau(0) = FillerPile(3, 1);
  Tableau(1) = FillerPile(3, 10);
  Redeal(1);
  for (int i = 0; i < 2; ++i) {
    const std::vector<int> codes = CodesOf(Tableau(i));
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_TRUE(IsCardFaceDown(codes[0]));
    EXPECT_TRUE(IsCardFaceDown(codes[1]));
    EXPECT_FALSE(IsCardFaceDown(codes[2]));
  }
}

TEST_F(RedealTest, MethodSixSendsAcesToTheFoundationsAndDealsAtMost54) {
  SetRule(rule::kRedealWhenStockEmpty, 6);
  SetRule(rule::kTableauCount, 10);
  SetRule(rule::kTableauDealt, 6);
  SetRule(rule::kTableauFaceUp, 6);
  for (int i = 0; i < 10; ++i) Tableau(i) = FillerPile(5, 1 + 5 * i);  // codes 1-50
  Waste() = FillerPile(10, 53);                                       // codes 53-62
  const std::vector<int> before = CardsOnTable();
  RedealTableau();
  EXPECT_EQ(CardsOnTable(), before);
  int dealt = 0;
  for (int i = 0; i < 10; ++i) dealt += PileCardCount(Tableau(i));
  EXPECT_LE(dealt, kMostCardsDealtBack);
  int aces = 0;
  for (int f = 0; f < 4; ++f) aces += PileCardCount(Foundation(f));
  // Of the aces 1, 14, 27, 40 and 53, the leading ones fill the four foundations.
  EXPECT_EQ(aces, 4);
  for (int f = 0; f < 4; ++f) EXPECT_EQ(CardRank(PileBottom(Foundation(f))), 1);
  EXPECT_EQ(dealt + aces + PileCardCount(Waste()), 60);
  EXPECT_GT(PileCardCount(Waste()), 0);
}

TEST_F(RedealTest, MethodFifteenDealsTheClock) {
  SetRule(rule::kTableauCount, 12);
  // Gathered: pile 0 top first, then the reserve top first.
  Tableau(0) = PileOf({Hearts(3), Clubs(5), Spades(4), Clubs(2), Hearts(1)});
  Reserve(0) = PileOf({Diamonds(9)});
  Stock() = PileOf({Spades(13)});
  Redeal(15);
  // Ace at 1 -> stock; 2 at 1 -> pile 0; 4 at 2 -> pile 1; 5 at 3 -> pile 2;
  // 3 at 4 -> pile 3; 9 at 5 -> pile 4.
  EXPECT_EQ(Stock(), PileOf({Spades(13), Hearts(1)}));
  EXPECT_TRUE(IsCardFaceDown(Hearts(1)));
  EXPECT_EQ(Tableau(0), PileOf({Clubs(2)}));
  EXPECT_EQ(Tableau(1), PileOf({Spades(4)}));
  EXPECT_EQ(Tableau(2), PileOf({Clubs(5)}));
  EXPECT_EQ(Tableau(3), PileOf({Hearts(3)}));
  EXPECT_EQ(Tableau(4), PileOf({Diamonds(9)}));
  EXPECT_EQ(Reserve(0), "");
  EXPECT_EQ(GetHistory(HistorySide::kUndo), "001,");
}

TEST_F(RedealTest, MethodFifteenKeepsThePositionWhenItsRankComesUp) {
  SetRule(rule::kTableauCount, 12);
  // Gathered top first: 9, 10, Jack, Queen to positions 1-4; the five meets
  // position 5 and goes to the stock; the seven still takes position 5.
  Tableau(0) = PileOf({Hearts(7), Spades(5), Clubs(12), Clubs(11), Hearts(10), Hearts(9)});
  Redeal(15);
  EXPECT_EQ(Tableau(0), PileOf({Hearts(9)}));
  EXPECT_EQ(Tableau(3), PileOf({Clubs(12)}));
  EXPECT_EQ(Stock(), PileOf({Spades(5)}));
  EXPECT_TRUE(IsCardFaceDown(Spades(5)));
  EXPECT_EQ(Tableau(4), PileOf({Hearts(7)}));
  EXPECT_EQ(Tableau(5), "");
}

TEST_F(RedealTest, MethodsFourAndElevenGatherOntoTheStock) {
  Tableau(0) = PileOf({1, 2});
  Tableau(1) = PileOf({3});
  Tableau(2) = PileOf({4, 5});
  Redeal(4);
  EXPECT_EQ(Stock(), PileOf({5, 4, 3, 2, 1}));
  EXPECT_TRUE(IsCardFaceDown(3));
  EXPECT_EQ(Tableau(0) + Tableau(1) + Tableau(2), "");

  SetUp();
  Tableau(0) = PileOf({1, 2});
  Tableau(1) = PileOf({3});
  Tableau(2) = PileOf({4, 5});
  Redeal(11);
  EXPECT_EQ(Stock(), PileOf({1, 2, 3, 4, 5}));
  EXPECT_FALSE(IsCardFaceDown(3));
}

TEST_F(RedealTest, MethodFourteenGathersByLayers) {
  Tableau(0) = PileOf({1, 2, 3});
  Tableau(1) = PileOf({4});
  Tableau(2) = PileOf({5, 6});
  Redeal(14);
  // Layers from the highest: 3; 6, 2; 5, 4, 1 - then the stock is turned over.
  EXPECT_EQ(Stock(), PileOf({1, 4, 5, 2, 6, 3}));
}

TEST_F(RedealTest, MethodSevenRotatesEveryPileOfTwoOrMore) {
  Tableau(0) = PileOf({1, 2, 3});
  Tableau(1) = PileOf({4});
  SetCardFaceFlag(Engine().cardList, 1, '0');
  Redeal(7);
  EXPECT_EQ(Tableau(0), PileOf({2, 3, 1}));
  EXPECT_FALSE(IsCardFaceDown(1));
  EXPECT_EQ(Tableau(1), PileOf({4}));
}

TEST_F(RedealTest, MethodThirteenSowsTheNextPile) {
  SetRule(rule::kTableauCount, 3);
  MainGame().SetWord(state::kStockPassCount, 3);  // the second redeal: the search starts at pile 1
  Tableau(0) = PileOf({9});
  Tableau(1) = PileOf({1, 2, 3, 4});
  Redeal(13);
  EXPECT_EQ(Tableau(1), PileOf({4, 2}));
  EXPECT_EQ(Tableau(0), PileOf({9, 1}));
  EXPECT_EQ(Tableau(2), PileOf({3}));
}

TEST_F(RedealTest, MethodEightKeepsTheRunsFromTheTwoAndLeavesOneGap) {
  SetRule(rule::kTableauCount, 2);
  Tableau(0) = PileOf({Hearts(2), Hearts(3), Clubs(9)}) + "000" + PileOf({Clubs(10)});
  Tableau(1) = "000" + PileOf({Spades(2), Spades(3)});
  const std::vector<int> before = CardsOnTable();
  Redeal(8);
  EXPECT_EQ(CardsOnTable(), before);
  EXPECT_EQ(Tableau(0).substr(0, 9), PileOf({Hearts(2), Hearts(3)}) + "000");
  EXPECT_EQ(Tableau(1).substr(0, 3), "000");
  EXPECT_EQ(Stock(), "");
  EXPECT_EQ(PileCardCount(Tableau(0)) + PileCardCount(Tableau(1)), 3 + 1 + 4);
}

TEST_F(RedealTest, MethodNineRedealsTheInnerGridThroughTheVisibleStock) {
  SetRule(rule::kTableauCount, 28);
  for (int i = 0; i < 28; ++i) {
    Tableau(i) = PileOf({i + 1});
    SetRule(rule::kTableauDealt + i, 1);
  }
  const std::vector<int> before = CardsOnTable();
  Redeal(9);
  EXPECT_EQ(CardsOnTable(), before);
  for (int i : {0, 6, 7, 13, 14, 20, 21, 27}) EXPECT_EQ(Tableau(i), PileOf({i + 1}));
  for (int i = 0; i < 28; ++i) EXPECT_EQ(PileCardCount(Tableau(i)), 1) << i;
  EXPECT_EQ(Waste(), "");
}

TEST_F(RedealTest, MethodTenLeavesEverythingFaceDownOnTheStock) {
  Tableau(0) = PileOf({1, 2});
  Tableau(2) = PileOf({3});
  Reserve(0) = PileOf({4});
  Redeal(10);
  EXPECT_EQ(PileCardCount(Stock()), 4);
  for (int card : {1, 2, 3, 4}) EXPECT_TRUE(IsCardFaceDown(card));
  EXPECT_EQ(Reserve(0), "");
}

TEST_F(RedealTest, EveryMethodKeepsEveryCard) {
  for (int method = 1; method <= 15; ++method) {
    SetUp();
    SetRule(rule::kTableauCount, 28);
    SetRule(rule::kTableauDealt, 2);
    SetRule(rule::kTableauFaceUp, 1);
    for (int i = 0; i < 28; ++i) {
      Tableau(i) = i % 3 == 2 ? "" : PileOf({i + 1, i + 53});
      SetRule(rule::kTableauDealt + i, 2);
    }
    Reserve(0) = PileOf({40});
    Waste() = PileOf({41, 42});
    Stock() = PileOf({43});
    const std::vector<int> before = CardsOnTable();
    MainGame().SetWord(state::kStockPassCount, 1);
    Redeal(method);
    EXPECT_EQ(CardsOnTable(), before) << "method " << method;
  }
}

TEST_F(RedealTest, AClickOnTheEmptyStockRedealsAsOneUndoStep) {
  SetRule(rule::kRedealLimit, -1);
  SetRule(rule::kTableauCount, 2);
  Tableau(0) = PileOf({1, 2});
  Tableau(1) = PileOf({3, 4, 5});
  ClearHistory(HistorySide::kUndo);
  SetGameFlag(game_flag::kGameInProgress, 1);
  SetRule(rule::kRedealWhenStockEmpty, 2);
  // The first press arms the empty stock, the release redeals.
  ExecuteMove(0, MoveTarget::StockClick(StockGroupPile(2)));
  ExecuteMove(0, MoveTarget::StockClick(StockGroupPile(2)));
  EXPECT_EQ(Tableau(0), PileOf({5, 1, 3}));
  EXPECT_EQ(Tableau(1), PileOf({2, 4}));
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 1);
  EXPECT_EQ(UndoStepCount(), 1);
  EXPECT_EQ(GetHistory(HistorySide::kUndo), "003,");
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_EQ(Tableau(0), PileOf({1, 2}));
  EXPECT_EQ(Tableau(1), PileOf({3, 4, 5}));
}

TEST_F(RedealTest, AFoundationSortsByCardCode) {
  Foundation(2) = PileOf({30, 4, 17, 4 + 52});
  SortFoundation(2);
  EXPECT_EQ(Foundation(2), PileOf({4, 17, 30, 56}));
  SortFoundation(-1);
  SortFoundation(16);
}

// A run from King down to Ace of one suit, top card last.
std::string KingToAce(int suitBase) {
  std::string pile;
  for (int rank = 13; rank >= 1; --rank) pile += IntToStrZero(suitBase + rank, 3);
  return pile;
}

class SpiderRunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCfgField(cfg_field::kGameNumber, "0002");
    ASSERT_TRUE(LoadCurrentGameRules());
    ResetGameState();
    SetGameFlag(game_flag::kGameInProgress, 1);
  }
  static std::string& Tableau(int i) { return Engine().tableau[static_cast<size_t>(i)]; }
  static std::string& Foundation(int i) { return Engine().foundations[static_cast<size_t>(i)]; }
  EngineTable table{ProjectDefinitions()};
  ScoreUi ui;
};

TEST_F(SpiderRunsTest, ACompletedRunLeavesForTheFirstFreeFoundationWithTheMoveThatCompletedIt) {
  Tableau(0) = PileOf({Clubs(7)}) + KingToAce(39).substr(0, 36);  // King down to two
  SetCardFaceFlag(Engine().cardList, Clubs(7), '0');
  Tableau(1) = PileOf({Diamonds(5), Spades(1)});
  Foundation(0) = KingToAce(13);
  ExecuteMove(Spades(1), MoveTarget::ToPile({kKindTableau, 0}));
  EXPECT_EQ(Tableau(0), PileOf({Clubs(7)}));
  std::string aceToKing;
  for (int rank = 1; rank <= 13; ++rank) aceToKing += IntToStrZero(Spades(rank), 3);
  EXPECT_EQ(Foundation(1), aceToKing);
  EXPECT_EQ(UndoStepCount(), 1);
  EXPECT_TRUE(UndoRedo(true));
  EXPECT_EQ(Tableau(1), PileOf({Diamonds(5), Spades(1)}));
  EXPECT_EQ(Foundation(1), "");
}

// The stock's deal can complete a run as surely as a moved card: the pile
// that took the Ace gives the run up in the deal's own step.
TEST_F(SpiderRunsTest, ARunCompletedByTheStockDealLeavesWithTheDeal) {
  Tableau(0) = PileOf({Clubs(7)}) + KingToAce(39).substr(0, 36);  // King down to two
  SetCardFaceFlag(Engine().cardList, Clubs(7), '0');
  for (int i = 1; i < 10; ++i) Tableau(i) = PileOf({Diamonds(i)});
  // One card for each of the ten piles; the top one, the Ace, goes to the first.
  std::string& stock = Engine().stockGroup[0];
  stock.clear();
  for (int rank = 2; rank <= 10; ++rank) stock += IntToStrZero(Hearts(rank), 3);
  stock += IntToStrZero(Spades(1), 3);
  const std::string before = Tableau(0);
  ExecuteMove(1, MoveTarget::DealToTableaus());
  EXPECT_TRUE(stock.empty());
  EXPECT_EQ(Tableau(0), PileOf({Clubs(7)}));
  std::string aceToKing;
  for (int rank = 1; rank <= 13; ++rank) aceToKing += IntToStrZero(Spades(rank), 3);
  EXPECT_EQ(Foundation(0), aceToKing);
  EXPECT_EQ(Tableau(1), PileOf({Diamonds(1), Hearts(10)}));
  EXPECT_EQ(UndoStepCount(), 1);
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_EQ(Tableau(0), before);
  EXPECT_EQ(Foundation(0), "");
  EXPECT_EQ(PileCardCount(stock), 10);
}

TEST_F(SpiderRunsTest, IncompleteOrHiddenRunsStay) {
  const std::vector<std::function<void()>> stages = {
      // Twelve cards: Queen down to Ace.
      [] { Tableau(0) = KingToAce(39).substr(3); },
      // Thirteen with a face-down card among them.
      [] {
        Tableau(0) = KingToAce(39);
        SetCardFaceFlag(Engine().cardList, Spades(8), '0');
      },
      // Thirteen out of order.
      [] { Tableau(0) = KingToAce(39).substr(0, 30) + PileOf({Spades(2), Spades(3), Spades(1)}); },
  };
  for (const auto& stage : stages) {
    BuildCardList(Engine().cardList);
    Tableau(0).clear();
    stage();
    const std::string before = Tableau(0);
    RemoveCompletedSequence(0);
    EXPECT_EQ(Tableau(0), before);
    EXPECT_EQ(Foundation(0), "");
  }
  RemoveCompletedSequence(-1);
  RemoveCompletedSequence(40);
}

}  // namespace
}  // namespace qbtest
