// The moves of the memory, row, gap, grid and clock games: what they leave
// on the table and on the undo and redo sides.
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/card_swap_animation.h"
#include "engine/game_kind_hooks.h"
#include "engine/memory_row_moves.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/row_grid_gap_clock_moves.h"
#include "engine/rule_words.h"
#include "engine/scoped_roles.h"
#include "engine/scores.h"
#include "engine/state_words.h"
#include "engine/table_snapshots.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "tests/engine/legality_test_support.h"
#include "tests/engine/recorded_player_messages.h"
#include "tests/support/test_support.h"

namespace qbtest {
namespace {


class SpecialMovesTest : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    SetRules(rule::kTableauMethod, 40, 0);
    SetGameFlag(game_flag::kGameInProgress, 1);  // a game in progress: undo answers
  }
  MessageRecorder messages;
  RecordedPlayerMessages player;
  static void FaceDown(std::initializer_list<int> cards) {
    for (int card : cards) SetCardFaceFlag(Engine().cardList, card, '0');
  }
};

TEST_F(SpecialMovesTest, RowMatchIsOneUndoStepAndEmptiesTheRedoSide) {
  Tableau(0) = PileOf({Hearts(2), kGap, Hearts(9), Clubs(4)});
  Foundation(0) = PileOf({Hearts(2), Hearts(9)});
  PushSnapshot(false, false);  // a step waiting on the redo side
  ASSERT_EQ(RedoStepCount(), 1);
  EXPECT_TRUE(ApplyRowMatchMove(false));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(2), kGap, Hearts(9), Clubs(4)}));  // only asked

  EXPECT_TRUE(ApplyRowMatchMove(true));
  // Hearts 9 covers Hearts 2; its own slot and the gap before it are gone.
  EXPECT_EQ(Tableau(0), PileOf({Hearts(9), Clubs(4)}));
  EXPECT_EQ(Foundation(1), PileOf({Hearts(2)}));
  EXPECT_TRUE(Foundation(0).empty());
  EXPECT_EQ(UndoStepCount(), 1);
  EXPECT_EQ(RedoStepCount(), 0);
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(2), kGap, Hearts(9), Clubs(4)}));

  Foundation(0) = PileOf({Hearts(2), Clubs(4)});  // two apart: refused, nothing moves
  EXPECT_FALSE(ApplyRowMatchMove(true));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(2), kGap, Hearts(9), Clubs(4)}));
}

TEST_F(SpecialMovesTest, FourOfAKindLeaveForTheSecondWasteWithTheMove) {
  SetRule(rule::kSpecialGameCode, 29);
  Tableau(2) = PileOf({Spades(1), Hearts(7), Clubs(7)});
  Tableau(3) = PileOf({Diamonds(7)});
  Tableau(4) = PileOf({Spades(7)});
  ExecuteMove(Diamonds(7), MoveTarget::ToPile({kKindTableau, 2}));
  EXPECT_EQ(PileCardCount(Tableau(2)), 4);  // three Sevens stay
  EXPECT_TRUE(SecondWaste().empty());
  ExecuteMove(Spades(7), MoveTarget::ToPile({kKindTableau, 2}));
  EXPECT_EQ(Tableau(2), PileOf({Spades(1)}));
  EXPECT_EQ(PileCardCount(SecondWaste()), 4);
  EXPECT_EQ(UndoStepCount(), 2);  // one step for each move made
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_EQ(Tableau(2), PileOf({Spades(1), Hearts(7), Clubs(7), Diamonds(7)}));
  EXPECT_EQ(Tableau(4), PileOf({Spades(7)}));
}

TEST_F(SpecialMovesTest, FourOfAKindMadeByAStockDealLeaveInTheDealsStep) {
  SetRule(rule::kSpecialGameCode, 29);
  SetRule(rule::kTableauCount, 4);
  SetRules(rule::kTableauDealMode, 4, 1);  // a stock press deals one card to each pile
  Tableau(0) = PileOf({Hearts(7), Clubs(7), Diamonds(7)});
  Tableau(1) = PileOf({Spades(2)});
  Stock() = PileOf({Hearts(4), Hearts(3), Spades(9), Spades(7)});  // the top card goes to pile 1
  const std::string before = Tableau(0) + Tableau(1) + Stock();
  ExecuteMove(1, MoveTarget::DealToTableaus());
  EXPECT_TRUE(Tableau(0).empty());
  EXPECT_EQ(PileCardCount(SecondWaste()), 4);
  EXPECT_EQ(Tableau(1), PileOf({Spades(2), Spades(9)}));
  EXPECT_TRUE(Stock().empty());
  int cards = PileCardCount(SecondWaste()) + PileCardCount(Stock());
  for (int i = 0; i < 4; ++i) cards += PileCardCount(Tableau(i));
  EXPECT_EQ(cards, 8);  // nothing lost, nothing doubled
  EXPECT_EQ(UndoStepCount(), 1);  // the throw-out belongs to the deal
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_EQ(Tableau(0) + Tableau(1) + Stock(), before);
  EXPECT_TRUE(SecondWaste().empty());
}

// What a stock press deals to each tableau pile, by the pile's deal mode:
// three piles, the middle one empty, three cards in the stock.
TEST_F(SpecialMovesTest, AStockPressDealsToEachPileAsItsDealModeSays) {
  struct Case {
    const char* what;
    int mode;
    std::vector<std::string> piles;  // tableau piles 1-3, then the stock
  };
  const std::vector<Case> cases = {
      {"1: one card to every pile, empty or not", 1,
       {PileOf({Spades(9), Diamonds(4)}), PileOf({Diamonds(3)}), PileOf({Clubs(4), Diamonds(2)}), ""}},
      {"7: only piles that hold cards take one", 7,
       {PileOf({Spades(9), Diamonds(4)}), "", PileOf({Clubs(4), Diamonds(3)}), PileOf({Diamonds(2)})}},
      {"0: no card", 0, {PileOf({Spades(9)}), "", PileOf({Clubs(4)}), PileOf({Diamonds(2), Diamonds(3), Diamonds(4)})}},
      {"13: a mode past the last deals no card", 13,
       {PileOf({Spades(9)}), "", PileOf({Clubs(4)}), PileOf({Diamonds(2), Diamonds(3), Diamonds(4)})}},
  };
  for (const Case& c : cases) {
    SetUp();
    SetRule(rule::kTableauCount, 3);
    SetRules(rule::kTableauDealMode, 3, c.mode);
    Tableau(0) = PileOf({Spades(9)});
    Tableau(2) = PileOf({Clubs(4)});
    Stock() = PileOf({Diamonds(2), Diamonds(3), Diamonds(4)});  // the four is on top
    ExecuteMove(1, MoveTarget::DealToTableaus());
    EXPECT_EQ((std::vector<std::string>{Tableau(0), Tableau(1), Tableau(2), Stock()}), c.piles) << c.what;
  }
}

TEST_F(SpecialMovesTest, TurningACardUpIsAMoveThatEmptiesTheRedoSide) {
  Tableau(0) = PileOf({Hearts(4), Clubs(9)});
  FaceDown({Clubs(9)});
  PushSnapshot(false, false);  // a step waiting on the redo side
  ASSERT_EQ(RedoStepCount(), 1);
  KindHooks().moves.applyFaceUpRule(Clubs(9), 0, 0, {kKindTableau, 0});
  EXPECT_FALSE(IsCardFaceDown(Clubs(9)));
  EXPECT_EQ(UndoStepCount(), 1);
  EXPECT_EQ(RedoStepCount(), 0);
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_TRUE(IsCardFaceDown(Clubs(9)));
}

TEST_F(SpecialMovesTest, AJumpAlongARowCapturesTheCardBetween) {
  SetRule(rule::kGridRowLength, 4);
  SetRules(rule::kTableauMethod, 8, 71);
  Tableau(0) = PileOf({Hearts(5)});
  Tableau(1) = PileOf({Clubs(9)});
  Tableau(4) = PileOf({Spades(2)});
  ExecuteMove(Hearts(5), MoveTarget::ToPile({kKindTableau, 2}));
  EXPECT_TRUE(Tableau(1).empty());
  EXPECT_EQ(SecondWaste(), PileOf({Clubs(9)}));
  EXPECT_EQ(UndoStepCount(), 1);
  // Over an empty pile, and across a row edge, nothing is taken.
  ExecuteMove(Hearts(5), MoveTarget::ToPile({kKindTableau, 0}));
  EXPECT_EQ(PileCardCount(SecondWaste()), 1);
  Tableau(3) = PileOf({Diamonds(4)});
  ExecuteMove(Spades(2), MoveTarget::ToPile({kKindTableau, 2}));  // from pile 4 (row 1) to pile 2 (row 0)
  EXPECT_EQ(Tableau(3), PileOf({Diamonds(4)}));
}

TEST_F(SpecialMovesTest, MemoryPairsLeaveSlotsAndMissesTurnBack) {
  SetRule(rule::kSpecialGameCode, 37);
  SetRule(rule::kTableauCount, 3);
  Tableau(0) = PileOf({Hearts(5), Clubs(5)});
  Tableau(1) = PileOf({Hearts(5) + 52, Spades(8)});
  Tableau(2) = PileOf({Clubs(5) + 52, Diamonds(8)});
  FaceDown({Hearts(5), Clubs(5), Hearts(5) + 52, Spades(8), Clubs(5) + 52, Diamonds(8)});
  TurnMemoryCard(Hearts(5), 0, 0, {kKindTableau, 0});
  EXPECT_FALSE(IsCardFaceDown(Hearts(5)));
  TurnMemoryCard(Clubs(5), 0, 0, {kKindTableau, 0});  // the same rank, another card: a miss
  EXPECT_TRUE(IsCardFaceDown(Hearts(5)));
  EXPECT_TRUE(IsCardFaceDown(Clubs(5)));
  EXPECT_EQ(MainGame().Word(state::kMemoryMisses), 1);

  TurnMemoryCard(Hearts(5), 0, 0, {kKindTableau, 0});
  TurnMemoryCard(Hearts(5) + 52, 0, 0, {kKindTableau, 1});  // its twin
  EXPECT_EQ(Tableau(0), PileOf({kGap, Clubs(5)}));
  EXPECT_EQ(Tableau(1), PileOf({kGap, Spades(8)}));
  EXPECT_EQ(PileCardCount(SecondWaste()), 2);
  EXPECT_EQ(MainGame().Word(state::kMemoryMisses), 1);
  TurnMemoryCard(Spades(8), 0, 0, {kKindTableau, 1});
  TurnMemoryCard(Spades(8), 0, 0, {kKindTableau, 1});  // a face-up card changes nothing
  EXPECT_FALSE(IsCardFaceDown(Spades(8)));
  EXPECT_EQ(MainGame().Word(state::kMemoryMisses), 1);
}

// What the view is asked to show, in order: a move the player must see
// waits on the table before its cards go.
struct ShownSteps : NoTableDrawing {
  void Pause(int ms) override { steps.push_back("pause " + std::to_string(ms)); }
  void RedrawPileWithoutCard(int card, bool) override { steps.push_back("lift " + std::to_string(card)); }
  void TableChanged() override { steps.push_back("table"); }
  void ShowCardsTurnedBack(const std::vector<std::pair<int, int>>& turned) override {
    std::string text = "back";
    for (const auto& [pile, place] : turned) text += " " + std::to_string(pile) + ":" + std::to_string(place);
    steps.push_back(text);
  }
  std::vector<std::string> steps;
};

// A miss (and a broken run of the ace-to-king game) hands the view the cards
// to turn back, so that the second card is seen before it goes.
TEST_F(SpecialMovesTest, AMissShowsItsCardsTurningBack) {
  ShownSteps shown;
  ScopedRole<TableDrawing> drawing(shown);
  SetRule(rule::kSpecialGameCode, 39);
  SetRule(rule::kTableauCount, 2);
  Tableau(0) = PileOf({Hearts(5), Clubs(7)});
  Tableau(1) = PileOf({Spades(9), Diamonds(5)});
  FaceDown({Hearts(5), Clubs(7), Spades(9), Diamonds(5)});
  TurnMemoryCard(Clubs(7), 0, 0, {kKindTableau, 0});
  shown.steps.clear();
  TurnMemoryCard(Spades(9), 0, 0, {kKindTableau, 1});
  EXPECT_EQ(shown.steps, (std::vector<std::string>{"table", "back 0:1 1:0"}))
      << "the second card drawn face up, then both turned back in table order";
  EXPECT_TRUE(IsCardFaceDown(Clubs(7)));
  EXPECT_TRUE(IsCardFaceDown(Spades(9)));

  SetRule(rule::kSpecialGameCode, 36);
  shown.steps.clear();
  SetCardFaceFlag(Engine().cardList, Hearts(5), '1');
  EXPECT_EQ(CheckAceToKingSequence(IntToStrZero(Hearts(5), 3)), 0);  // an ace had to come first
  EXPECT_EQ(shown.steps, (std::vector<std::string>{"back 0:0"}));
}

// The steps `expected` stand in `steps` in their order (others between).
bool InOrder(const std::vector<std::string>& steps, const std::vector<std::string>& expected) {
  size_t k = 0;
  for (const std::string& step : steps)
    if (k < expected.size() && step == expected[k]) ++k;
  return k == expected.size();
}

TEST_F(SpecialMovesTest, MovesWaitOnTheTableBeforeTheirCardsGo) {
  struct Case {
    const char* name;
    std::function<void()> play;
    std::vector<std::string> expected;  // in this order, the first step first
  };
  SetCfgField(cfg_field::kCardsAnimate, "N");
  const Case cases[] = {
      {"two cards matched along the row: the pair is seen before one covers the other",
       [] {
         Tableau(0) = PileOf({Hearts(2), kGap, Hearts(9), Clubs(4)});
         Foundation(0) = PileOf({Hearts(2), Hearts(9)});
         ASSERT_TRUE(ApplyRowMatchMove(true));
       },
       {"pause 200", "lift " + std::to_string(Hearts(9))}},
      {"a card dealt to the pile of its rank is seen there before the stock shows the next",
       [] {
         SetRule(rule::kSpecialGameCode, 56);
         SetRule(rule::kTableauCount, 12);
         SetRules(rule::kFoundationMethod, 4, 4);  // the foundations take nothing here
         Stock() = PileOf({Hearts(5)});
         DealKingsToFoundations();
         ASSERT_EQ(Tableau(4), PileOf({Hearts(5)}));
       },
       {"lift " + std::to_string(Hearts(5)), "pause 400", "table"}},
      {"a completed selection is seen before it is discarded",
       [] {
         SetRule(rule::kSpecialGameCode, 8);
         SetRule(rule::kTableauCount, 2);
         Tableau(0) = PileOf({Hearts(6)});
         Tableau(1) = PileOf({Clubs(6)});
         Foundation(0) = PileOf({Hearts(6), Clubs(6)});
         ExecuteMove(0, MoveTarget::DiscardSelection());
         ASSERT_EQ(PileCardCount(SecondWaste()), 2);
       },
       {"pause 150"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShownSteps shown;
    ScopedRole<TableDrawing> drawing(shown);
    c.play();
    ASSERT_FALSE(shown.steps.empty());
    EXPECT_EQ(shown.steps.front(), c.expected.front()) << ::testing::PrintToString(shown.steps);
    EXPECT_TRUE(InOrder(shown.steps, c.expected)) << ::testing::PrintToString(shown.steps);
  }
}

// Code 38: the move that fills the tenth pile turns the foundation cards up,
// scores the twins laid under them and ends the game.
TEST_F(SpecialMovesTest, TheTenthTwinRevealsTheFoundations) {
  struct EndRecorder : NoMainWindow {
    bool FinishGame() override { return ++finished, false; }
    int finished = 0;
  } play;
  ScopedRole<MainWindowUi> window(play);
  SetRule(rule::kSpecialGameCode, 38);
  SetRule(rule::kFoundationCount, 10);
  SetRule(rule::kTableauCount, 20);
  SetRule(rule::kDeckSize, 104);
  for (int i = 0; i < 10; ++i) {
    Foundation(i) = PileOf({Hearts(i + 1)});
    FaceDown({Hearts(i + 1)});
  }
  for (int i = 0; i < 9; ++i) Tableau(i) = PileOf({i < 3 ? Hearts(i + 1) + 52 : Clubs(i + 1) + 52});
  Tableau(12) = PileOf({Hearts(10) + 52});
  ExecuteMove(Hearts(10) + 52, MoveTarget::ToPile({kKindTableau, 13}));  // the tenth pile still empty: nothing yet
  EXPECT_EQ(play.finished, 0);
  EXPECT_TRUE(IsCardFaceDown(Hearts(1)));
  ExecuteMove(Hearts(10) + 52, MoveTarget::ToPile({kKindTableau, 9}));
  EXPECT_EQ(play.finished, 1);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(IsCardFaceDown(Hearts(i + 1))) << i;
  // Piles 1-3 and 10 hold the twins of their foundation cards: 4 matches.
  EXPECT_EQ(GetRunningScore(), -104 + 10 * 4);
}

// Two cards changing places: the joker that gives way to the card it stood
// for hops up and to the left and back, where it now lies.
TEST_F(SpecialMovesTest, AJokerGivingWayHopsAtItsFoundation) {
  struct FixedPlaces : NoTableGeometry {
    int CardLeft(const PileRef&, int, bool) override { return 100; }
    int CardTop(const PileRef&, int, bool) override { return 200; }
  } places;
  struct FlightRecorder : NoTableDrawing {
    void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool) override {
      flights.push_back({card, fromX, fromY, toX, toY});
    }
    std::vector<std::array<int, 5>> flights;
  } play;
  ScopedRole<TableGeometry> geometry(places);
  ScopedRole<TableDrawing> drawing(play);
  SetCfgField(cfg_field::kCardsAnimate, "Y");
  SetRule(rule::kFoundationMethod, 72);
  Foundation(0) = PileOf({Hearts(1), kJoker});
  Tableau(0) = PileOf({Hearts(2)});
  ExecuteMove(Hearts(2), MoveTarget::ToPile({kKindFoundation, 0}));
  EXPECT_EQ(Foundation(0), PileOf({Hearts(1), Hearts(2), kJoker}));
  const std::vector<std::array<int, 5>> hop = {{kJoker, 100, 200, 70, 170}, {kJoker, 70, 170, 100, 200}};
  EXPECT_EQ(play.flights, hop);
  play.flights.clear();
  SetCfgField(cfg_field::kCardsAnimate, "N");  // no animations: no hop
  SwapCardsAnimated(kJoker, 0, 100, 200);
  EXPECT_TRUE(play.flights.empty());
}

TEST_F(SpecialMovesTest, AceToKingSequenceInTheFirstReserve) {
  SetRule(rule::kTableauCount, 1);
  Tableau(0) = PileOf({Hearts(9)});
  struct Step {
    int card;
    int length;
    bool keeps;  // the reserve still holds the run
  } steps[] = {
      {Clubs(1), 1, true}, {Hearts(2), 2, true}, {Spades(3), 3, true}, {Spades(5), 3, false}, {Diamonds(1), 1, true},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(CheckAceToKingSequence(IntToStrZero(s.card, 3)), s.length) << s.card;
    EXPECT_EQ(!Reserve(0).empty(), s.keeps) << s.card;
  }
  // The break turned the grid back, counting a miss.
  EXPECT_TRUE(IsCardFaceDown(Hearts(9)));
  EXPECT_EQ(MainGame().Word(state::kMemoryMisses), 1);
  EXPECT_EQ(CheckAceToKingSequence(""), 1);
  EXPECT_EQ(CheckAceToKingSequence("   "), 1);
  SetCardFaceFlag(Engine().cardList, Hearts(9), '1');
  Reserve(0).clear();
  EXPECT_EQ(CheckAceToKingSequence(IntToStrZero(Clubs(4), 3)), 0);  // no Ace first
  EXPECT_TRUE(Reserve(0).empty());
  EXPECT_EQ(MainGame().Word(state::kMemoryMisses), 2);
}

TEST_F(SpecialMovesTest, RowsOfSevenCloseUp) {
  SetRule(rule::kTableauCount, 21);
  Tableau(7) = PileOf({Hearts(1)});
  Tableau(9) = PileOf({Hearts(2), Hearts(3)});
  Tableau(12) = PileOf({Hearts(4)});
  Tableau(14) = PileOf({Hearts(5)});  // another row, left alone
  CompactTableauRow(10);
  EXPECT_EQ(Tableau(7), PileOf({Hearts(1)}));
  EXPECT_EQ(Tableau(8), PileOf({Hearts(2), Hearts(3)}));
  EXPECT_EQ(Tableau(9), PileOf({Hearts(4)}));
  for (int i = 10; i <= 13; ++i) EXPECT_TRUE(Tableau(i).empty());
  EXPECT_EQ(Tableau(14), PileOf({Hearts(5)}));
  CompactTableauRow(14);  // gaps only after the last card: unchanged
  EXPECT_EQ(Tableau(14), PileOf({Hearts(5)}));
}

// Rows of seven (code 47): the removed pair's row closes up; a row left
// with a single pile gives up that pile's top card as well.
TEST_F(SpecialMovesTest, RowsOfSevenCloseUpAfterAPairLeaves) {
  SetRule(rule::kSpecialGameCode, 47);
  SetRule(rule::kTableauCount, 21);
  struct Case {
    const char* what;
    std::vector<std::string> row;  // piles 7-13 before
    std::vector<std::string> after;
    std::string secondWaste;
  };
  const Case cases[] = {
      {"two piles stay: they close up leftwards",
       {PileOf({Hearts(5)}), "", PileOf({Clubs(5)}), "", PileOf({Spades(9)}), PileOf({Diamonds(2)}), ""},
       {PileOf({Spades(9)}), PileOf({Diamonds(2)}), "", "", "", "", ""},
       PileOf({Hearts(5), Clubs(5)})},
      {"one pile stays: its cards follow the pair one by one",
       {PileOf({Hearts(5)}), "", PileOf({Clubs(5)}), "", PileOf({Spades(8), Spades(9)}), "", ""},
       {"", "", "", "", "", "", ""},
       PileOf({Hearts(5), Clubs(5), Spades(9), Spades(8)})},
      {"the emptied pile is the row's last: nothing moves",
       {PileOf({Spades(1), Hearts(5)}), PileOf({Diamonds(3)}), PileOf({Clubs(5)}), "", "", "", ""},
       {PileOf({Spades(1)}), PileOf({Diamonds(3)}), "", "", "", "", ""},
       PileOf({Hearts(5), Clubs(5)})},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 21; ++i) Tableau(i).clear();
    SecondWaste().clear();
    Tableau(0) = PileOf({Hearts(13)});  // the first row is left alone
    for (int k = 0; k < 7; ++k) Tableau(7 + k) = c.row[static_cast<size_t>(k)];
    Foundation(0) = PileOf({Hearts(5), Clubs(5)});
    ExecuteMove(0, MoveTarget::DiscardSelection());
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Tableau(7 + k), c.after[static_cast<size_t>(k)]) << c.what << ", pile " << 8 + k;
    EXPECT_EQ(SecondWaste(), c.secondWaste) << c.what;
    EXPECT_EQ(Tableau(0), PileOf({Hearts(13)})) << c.what;
    EXPECT_TRUE(Foundation(0).empty()) << c.what;
  }
}

// Rows of seven (code 47): a card pairs with one of its rank two places
// away in the rows, while the first card's copy waits in the selection pile.
TEST_F(SpecialMovesTest, RowsOfSevenPairCardsOfARankTwoPlacesApart) {
  SetRule(rule::kSpecialGameCode, 47);
  SetRule(rule::kTableauCount, 24);
  struct Case {
    const char* what;
    int firstPile, firstCard, secondPile, secondCard;
    bool takes;
  };
  const Case cases[] = {
      {"two places to the right", 7, Hearts(5), 9, Clubs(5), true},
      {"two places to the left", 16, Spades(12), 14, Diamonds(12), true},
      {"neighbours", 7, Hearts(5), 8, Clubs(5), false},
      {"three places apart", 7, Hearts(5), 10, Clubs(5), false},
      {"two places apart, another rank", 7, Hearts(5), 9, Clubs(6), false},
      {"one pile past the three rows", 19, Hearts(5), 21, Clubs(5), false},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 24; ++i) Tableau(i).clear();
    Tableau(c.firstPile) = PileOf({c.firstCard});
    Tableau(c.secondPile) = PileOf({c.secondCard});
    Foundation(0) = PileOf({c.firstCard});
    TableHit hit;
    hit.pile = PileRef{kKindTableau, c.secondPile};
    hit.card = c.secondCard;
    EXPECT_EQ(KindHooks().selection.selectionTakesCard({c.firstCard, c.secondCard}, hit), c.takes) << c.what;
  }
}

TEST_F(SpecialMovesTest, GapFillsMoveWithinTheRowsAsOneStep) {
  SetRule(rule::kSpecialGameCode, 46);
  SetRule(rule::kTableauCount, 2);
  Tableau(0) = PileOf({Hearts(3), kGap, Clubs(9)});
  Tableau(1) = PileOf({Hearts(4), Spades(6), Clubs(10)});
  Stock() = PileOf({Diamonds(1)});
  EXPECT_FALSE(MoveIntoGapSlot(Spades(6), 0, 1));  // after Hearts 3
  EXPECT_FALSE(MoveIntoGapSlot(Hearts(4), 0, 2));  // not a gap
  EXPECT_EQ(UndoStepCount(), 0);
  EXPECT_TRUE(MoveIntoGapSlot(Hearts(4), 0, 1));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(3), Hearts(4), Clubs(9)}));
  EXPECT_EQ(Tableau(1), PileOf({kGap, Spades(6), Clubs(10)}));
  EXPECT_EQ(UndoStepCount(), 1);
  // Row 1's first slot follows row 0's last card, Clubs 9.
  EXPECT_TRUE(HasGapFillMove(Clubs(10)));
  EXPECT_EQ(Tableau(1), PileOf({Clubs(10), Spades(6), kGap}));
  EXPECT_FALSE(HasGapFillMove(Hearts(3)));
  EXPECT_EQ(UndoStepCount(), 2);

  CompactGappedRows();  // the stock still holds cards: the gaps stay
  EXPECT_EQ(Tableau(1), PileOf({Clubs(10), Spades(6), kGap}));
  Stock().clear();
  CompactGappedRows();
  EXPECT_EQ(Tableau(1), PileOf({Clubs(10), Spades(6)}));
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_EQ(Tableau(1), PileOf({kGap, Spades(6), Clubs(10)}));
}

TEST_F(SpecialMovesTest, TheClockChainTurnsOnWhileCardsFindTheirOwnPile) {
  SetRule(rule::kSpecialGameCode, 40);
  SetRule(rule::kTableauCount, 13);
  for (int p = 0; p < 13; ++p) Tableau(p) = PileOf({Spades(p + 1)});
  // Pile 2 (Threes): a Three under a Three, then a Five.
  Tableau(2) = PileOf({Clubs(3), Diamonds(5), Hearts(3)});
  FaceDown({Clubs(3), Diamonds(5), Hearts(3), Spades(4)});
  Tableau(3) = PileOf({Spades(4)});
  Tableau(12) = PileOf({Clubs(6) + 52, Hearts(3) + 52});  // the Kings' pile held a Three
  ExecuteMove(Hearts(3) + 52, MoveTarget::ToPile({kKindTableau, 2}));
  // The Three goes under, Hearts 3 turns up and, being a Three, goes under too;
  // the Five turns up and waits for its place.
  EXPECT_EQ(Tableau(2), PileOf({Hearts(3), Hearts(3) + 52, Clubs(3), Diamonds(5)}));
  EXPECT_FALSE(IsCardFaceDown(Diamonds(5)));
  EXPECT_TRUE(IsCardFaceDown(Clubs(3)));
  EXPECT_EQ(UndoStepCount(), 1);
}

TEST_F(SpecialMovesTest, KingsGoToTheReserveAndOtherCardsToTheirRank) {
  SetRule(rule::kSpecialGameCode, 56);
  SetRule(rule::kTableauCount, 12);
  SetRules(rule::kFoundationMethod, 4, 4);  // the foundations take nothing here
  SetCfgField(cfg_field::kCardMoveSpeed, "05");
  Stock() = PileOf({Hearts(5), Clubs(13)});
  DealKingsToFoundations();
  EXPECT_EQ(Reserve(0), PileOf({Clubs(13)}));
  DealKingsToFoundations();
  EXPECT_EQ(Tableau(4), PileOf({Hearts(5)}));
  EXPECT_TRUE(Stock().empty());
  EXPECT_EQ(GetCfgField(cfg_field::kCardMoveSpeed), "05");  // the speed setting is left alone
  EXPECT_EQ(UndoStepCount(), 2);
}

TEST_F(SpecialMovesTest, CodeThirtyPartnerFollowsItsJack) {
  SetRule(rule::kSpecialGameCode, 30);
  SetRule(rule::kFoundationCount, 8);
  Tableau(1) = PileOf({Spades(3), Hearts(1)});
  Tableau(2) = PileOf({Hearts(11)});
  ExecuteMove(Hearts(11), MoveTarget::ToPile({kKindFoundation, 4}));
  EXPECT_EQ(Foundation(4), PileOf({Hearts(11)}));
  EXPECT_EQ(Foundation(0), PileOf({Hearts(1)}));
  EXPECT_EQ(Tableau(1), PileOf({Spades(3)}));
  EXPECT_EQ(UndoStepCount(), 1);
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_EQ(Tableau(1), PileOf({Spades(3), Hearts(1)}));
  EXPECT_EQ(Tableau(2), PileOf({Hearts(11)}));
}

TEST_F(SpecialMovesTest, DealsWaitForFilledSpaces) {
  SetRule(rule::kTableauCount, 4);
  Tableau(0) = PileOf({Hearts(1)});
  Tableau(1) = PileOf({Hearts(2)});
  Tableau(2) = PileOf({Hearts(3)});
  EXPECT_TRUE(CheckSpacesFilledBeforeDeal());  // the last pile may stay empty
  Tableau(1).clear();
  EXPECT_FALSE(CheckSpacesFilledBeforeDeal());
  ASSERT_EQ(player.Shown().size(), 1u);
  EXPECT_NE(player.Shown()[0].text.find("You must fill any space(s) on the foundations"), std::string::npos);
}

TEST_F(SpecialMovesTest, ARunOfTenSingleCardsLeavesTheTable) {
  SetRule(rule::kTableauCount, 25);
  SetRule(rule::kReserveCount, 2);
  SetRule(rule::kTableauMethod, 69);
  const int ranks[9] = {5, 6, 7, 0, 9, 10, 11, 12, 13};  // 0: a joker stands for the Eight
  for (int i = 0; i < 9; ++i) Tableau(i) = PileOf({ranks[i] ? Clubs(ranks[i]) : kJoker});
  Tableau(10) = PileOf({Spades(2)});
  Tableau(11) = PileOf({Spades(3)});
  Reserve(0) = PileOf({Hearts(1)});
  Reserve(1) = PileOf({Diamonds(4)});
  ExecuteMove(Hearts(1), MoveTarget::ToPile({kKindTableau, 9}));  // the King is followed by the Ace
  for (int i = 0; i < 25; ++i) EXPECT_TRUE(Tableau(i).empty()) << i;
  EXPECT_TRUE(Reserve(1).empty());
  EXPECT_EQ(PileCardCount(SecondWaste()), 13);
  EXPECT_EQ(UndoStepCount(), 1);

  // A run that breaks stays.
  SecondWaste().clear();
  for (int i = 0; i < 9; ++i) Tableau(i) = PileOf({Clubs(i + 2)});
  Reserve(0) = PileOf({Hearts(5)});
  ExecuteMove(Hearts(5), MoveTarget::ToPile({kKindTableau, 9}));
  EXPECT_EQ(Tableau(9), PileOf({Hearts(5)}));
  EXPECT_TRUE(SecondWaste().empty());
}

TEST_F(SpecialMovesTest, TheSecondRowMustStayFilledOnceItWas) {
  SetRule(rule::kTableauCount, 26);
  for (int i = 0; i < 13; ++i) Tableau(i) = PileOf({Clubs(i + 1)});
  Tableau(4).clear();
  for (int k = 0; k < 9; ++k) PushUndoStep();
  EXPECT_TRUE(CheckSecondRowFilled());  // never full before
  Tableau(4) = PileOf({Clubs(5)});
  EXPECT_TRUE(CheckSecondRowFilled());  // full now
  PushUndoStep();
  Tableau(4).clear();
  EXPECT_FALSE(CheckSecondRowFilled());
  ASSERT_EQ(player.Shown().size(), 1u);
  EXPECT_EQ(player.Shown()[0].text, "Fill all the vacancies in the 2nd row.");
}

}  // namespace
}  // namespace qbtest
