// Card places by fan mode, slot columns, the untidy offsets and the card search.
#include "view/card_geometry.h"

#include <gtest/gtest.h>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/row_offsets.h"
#include "view/card_size.h"
#include "view/pile_layout.h"
#include "view/table_layout.h"

namespace {

// Fan steps of size "B": 18 and 4 down, 12 and 4 across, side by side 6,
// squared 3, mode 6 step 7. Tableau column 1 at (100, 200), foundation 1 at
// (400, 50), reserve 1 at (600, 50), the stock at (20, 50).
class CardGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    InitEngineGlobals();
    ResetGameState();
    ResetCardSize();
    BuildCardList(Engine().cardList);
    PreparePileLists();
    SetCfgField(cfg_field::kIrregularPiles, "N");
    WriteAbsentPileSentinels();
    TMainGame& g = MainGame();
    for (auto [word, value] : {std::pair{state::kFaceUpStepY, 18}, {state::kFaceDownStepY, 4}, {state::kFaceUpStepX, 12},
                               {state::kFaceDownStepX, 4}, {state::kFanMode4Gap, 6}, {state::kFanMode5Step, 3},
                               {state::kFanMode6StepX, 7}}) {
      g.SetWord(word, value);
    }
    SetTableauLeft(0, 100);
    SetTableauTop(0, 200);
    SetTableauLeft(1, 300);
    SetTableauTop(1, 200);
    g.SetFoundationLeft(0, 400);
    g.SetFoundationTop(0, 50);
    g.SetReserveLeft(0, 600);
    g.SetReserveTop(0, 50);
    g.SetStockPileLeft(0, 20);
    g.SetStockPileTop(0, 50);
  }
  void TearDown() override { ResetGameState(); }

  // Codes from the bottom up; face down below `faceDown` of them.
  static void Deal(StringList& list, int line, std::vector<int> codes, int faceDown = 0) {
    list[static_cast<size_t>(line)].clear();
    for (size_t k = 0; k < codes.size(); ++k) {
      AppendCardToPile(list, line, codes[k], static_cast<int>(k) < faceDown ? '0' : '1');
    }
  }
};

TEST_F(CardGeometry, EmptyPileAnswersItsTop) {
  GameRules().Set(rule::kTableauFanMode, 1);
  EXPECT_EQ(GetCardTop({kKindTableau, 0}, 0, false), 200);
  EXPECT_EQ(GetCardTop({kKindTableau, 0}, 0, true), 200);
  EXPECT_EQ(GetPileBottom({kKindTableau, 0}), 200 + 96);
  EXPECT_EQ(GetCardLeft({kKindTableau, 0}, 0, false), 100);
}

TEST_F(CardGeometry, DownwardFanStepsByFace) {
  GameRules().Set(rule::kTableauFanMode, 1);
  Deal(Engine().tableau, 0, {1, 2, 3, 4}, 2);
  EXPECT_EQ(GetCardTop({kKindTableau, 0}, 3, false), 200);
  EXPECT_EQ(GetCardTop({kKindTableau, 0}, 1, false), 208);
  EXPECT_EQ(GetCardTop({kKindTableau, 0}, 0, false), 226);
  EXPECT_EQ(GetCardTop({kKindTableau, 0}, 0, true), 244);
  EXPECT_EQ(GetPileBottom({kKindTableau, 0}), 226 + 96);
  EXPECT_EQ(GetCardLeft({kKindTableau, 0}, 0, false), 100);
  // Window coordinates: the scroll offset comes off every top.
  MainGame().SetWord(state::kScrollOffset, 50);
  EXPECT_EQ(GetCardTop({kKindTableau, 0}, 0, false), 176);
  EXPECT_EQ(GetPileBottom({kKindTableau, 0}), 176 + 96);
}

TEST_F(CardGeometry, OneCardInEachDownwardMode) {
  struct Case {
    PileRef pile;
    int ruleWord, mode, origin, step;
  };
  const Case cases[] = {
      {{kKindTableau, 0}, rule::kTableauFanMode, 1, 200, 18},
      {{kKindTableau, 0}, rule::kTableauFanMode, 7, 200, 18},
      {{kKindTableau, 0}, rule::kTableauFanMode, 12, 200, 18},
      {{kKindReserve, 0}, rule::kReserveFanMode, 1, 50, 18},
      {{kKindReserve, 0}, rule::kReserveFanMode, 5, 50, 3},
      {{kKindFoundation, 0}, rule::kFoundationFanMode, 1, 50, 18},
  };
  Deal(Engine().tableau, 0, {5});
  Deal(Engine().reserves, 0, {6});
  Deal(Engine().foundations, 0, {7});
  for (const Case& c : cases) {
    SCOPED_TRACE(PileNameOf(c.pile) + " mode " + std::to_string(c.mode));
    GameRules().Set(c.ruleWord, c.mode);
    EXPECT_EQ(GetCardTop(c.pile, 0, false), c.origin);
    EXPECT_EQ(GetCardTop(c.pile, 0, true), c.origin + c.step);
  }
  // Mode 7: a pile of more than one card lies one step below its top.
  GameRules().Set(rule::kTableauFanMode, 7);
  Deal(Engine().tableau, 0, {5, 8, 9});
  EXPECT_EQ(GetCardTop({kKindTableau, 0}, 0, false), 218);
  EXPECT_EQ(GetCardTop({kKindTableau, 0}, 2, false), 218);
  EXPECT_EQ(GetPileBottom({kKindTableau, 0}), 218 + 96);
}

TEST_F(CardGeometry, EmptySlotsOfMode12TakeTheFaceUpStep) {
  GameRules().Set(rule::kTableauFanMode, 12);
  Engine().tableau[0] = "000";
  AppendCardToPile(Engine().tableau, 0, 10, '1');
  EXPECT_EQ(GetCardTop({kKindTableau, 0}, 0, false), 218);
  EXPECT_EQ(GetPileBottom({kKindTableau, 0}), 218 + 96);
}

TEST_F(CardGeometry, SidewaysModes) {
  Deal(Engine().tableau, 0, {1, 2, 3}, 1);
  struct Case {
    int mode;
    int top;      // x of the top card
    int next;     // x with countAll
  };
  const Case cases[] = {
      {2, 100 + 4 + 12, 100 + 4 + 12 + 12},
      {10, 100 - 4 - 12, 100 - 4 - 12 - 12},
      {4, 100 + 2 * 77, 100 + 3 * 77},
      {6, 100 + 14, 100 + 21},
      {3, 100, 100},  // squared
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    GameRules().Set(rule::kTableauFanMode, c.mode);
    EXPECT_EQ(GetCardLeft({kKindTableau, 0}, 0, false), c.top);
    EXPECT_EQ(GetCardLeft({kKindTableau, 0}, 0, true), c.next);
    EXPECT_EQ(GetCardLeft({kKindTableau, 0}, 2, false), 100);
    EXPECT_EQ(GetCardTop({kKindTableau, 0}, 0, false), 200);
  }
  // Foundations and reserves fan rightward in mode 2 too.
  GameRules().Set(rule::kReserveFanMode, 2);
  Deal(Engine().reserves, 0, {4, 5});
  EXPECT_EQ(GetCardLeft({kKindReserve, 0}, 0, false), 612);
}

// The stock group's piles lie each at its own place, told apart by kind; a
// pile that is none lies at the corner.
TEST_F(CardGeometry, TheStockGroupByKindAndNoPileAtTheCorner) {
  TMainGame& g = MainGame();
  g.SetStockPileLeft(1, 120);
  g.SetStockPileTop(1, 60);
  g.SetStockPileLeft(2, 220);
  g.SetStockPileTop(2, 70);
  Deal(Engine().stockGroup, 1, {8, 9});
  const struct {
    PileRef pile;
    int left, top;
  } cases[] = {{StockGroupPile(0), 20, 50}, {StockGroupPile(1), 120, 60}, {StockGroupPile(2), 220, 70},
               {{kKindSecondWaste, 0}, 220, 70}, {{}, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(PileNameOf(c.pile));
    EXPECT_EQ(GetCardLeft(c.pile, 0, false), c.left);
    EXPECT_EQ(GetCardTop(c.pile, 0, true), c.top) << "the stock group is always squared";
  }
  EXPECT_EQ(GetPileBottom({}), CardHeight());
}

TEST_F(CardGeometry, PerColumnModesOfRule6) {
  GameRules().Set(rule::kTableauFanMode, 11);
  GameRules().Set(rule::kColumnFanModes, 1);
  Deal(Engine().tableau, 0, {1, 2});
  Deal(Engine().tableau, 7, {3, 4});
  SetTableauLeft(7, 500);
  SetTableauTop(7, 300);
  EXPECT_EQ(GetCardLeft({kKindTableau, 0}, 0, false), 112);  // mode 2
  EXPECT_EQ(GetCardLeft({kKindTableau, 7}, 0, false), 488);  // mode 10
}

TEST_F(CardGeometry, UntidyPilesShiftCardsButNeverACoveredOne) {
  GameRules().Set(rule::kTableauFanMode, 1);
  for (int k = 0; k < 14; ++k) SetRowOffset(1, k, static_cast<int16_t>(k % 4 - 1));  // -1, 0, 1, 2, -1, ...
  Deal(Engine().tableau, 0, {1, 2, 3});
  EXPECT_EQ(GetCardLeft({kKindTableau, 0}, 0, false), 100);  // "N": straight
  SetCfgField(cfg_field::kIrregularPiles, "Y");
  const int topBefore = GetCardLeft({kKindTableau, 0}, 0, false);
  const int nextPlace = GetCardLeft({kKindTableau, 0}, 0, true);
  EXPECT_EQ(topBefore, 100 + 1);  // third card: entry 2
  EXPECT_EQ(nextPlace, 100 + 2);  // where a fourth would lie: entry 3
  AppendCardToPile(Engine().tableau, 0, 4, '1');
  EXPECT_EQ(GetCardLeft({kKindTableau, 0}, 1, false), topBefore);
  EXPECT_EQ(GetCardLeft({kKindTableau, 0}, 0, false), nextPlace);
  EXPECT_EQ(GetCardLeft({kKindTableau, 0}, 3, false), 100 - 1);
}

// Each column shifts by its own row of untidy offsets.
TEST_F(CardGeometry, UntidyOffsetsFollowTheColumnOfThePile) {
  GameRules().Set(rule::kTableauFanMode, 1);
  SetCfgField(cfg_field::kIrregularPiles, "Y");
  for (int k = 0; k < 14; ++k) {
    SetRowOffset(1, k, 1);
    SetRowOffset(2, k, 3);
  }
  Deal(Engine().tableau, 0, {1, 2});
  Deal(Engine().tableau, 1, {5, 6});
  EXPECT_EQ(GetCardLeft({kKindTableau, 0}, 0, false), 100 + 1);
  EXPECT_EQ(GetCardLeft({kKindTableau, 1}, 0, false), 300 + 3);
  EXPECT_EQ(GetCardLeft({kKindTableau, 1}, 1, true), 300 + 3);
}

TEST_F(CardGeometry, SlotColumns) {
  GameRules().Set(rule::kTableauFanMode, 9);
  Deal(Engine().tableau, 1, {11, 12, 13});
  EXPECT_EQ(CardSlotX(3, 1), 300 + 3 * 71 + 6);
  int x = 0;
  EXPECT_TRUE(FindCardSlotX(x, 12, 1));
  EXPECT_EQ(x, 300 + 73);
  EXPECT_FALSE(FindCardSlotX(x, 40, 1));
  EXPECT_EQ(x, -1);
  int y = 0, code = 0;
  CardPosInColumn(x, y, code, 1, 1);
  EXPECT_EQ(code, 12);
  EXPECT_EQ(x, 373);
  EXPECT_EQ(y, 200);
  CardPosInColumn(x, y, code, 3, 1);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(GetCardLeft({kKindTableau, 1}, 0, false), 300 + 2 * 73);
  EXPECT_EQ(GetCardLeft({kKindTableau, 1}, 0, true), 300 + 3 * 73);
  EXPECT_TRUE(SpecialFanCardPos(1, 13, x, y));
  EXPECT_EQ(x, 300 + 2 * 73);
  EXPECT_FALSE(SpecialFanCardPos(1, 40, x, y));
  EXPECT_EQ(x, -1);
}

TEST_F(CardGeometry, GridOfFanMode8FoldsItsRowsBackAndForth) {
  GameRules().Set(rule::kTableauFanMode, 8);
  GameRules().Set(rule::kGridScreenColumns, 3);
  MainGame().SetWord(state::kFanMode8StepX, 12);
  MainGame().SetWord(state::kFanMode8StepY, 8);
  // Each dealt card brings an empty slot before it; a card's place is the
  // number of empty slots in front of it.
  Deal(Engine().tableau, 0, {0, 21, 0, 22, 0, 23, 0, 24, 0, 25});
  int x = 0, y = 0;
  ASSERT_TRUE(SpecialFanCardPos(0, 21, x, y));  // place 1
  EXPECT_EQ(x, 100 + 83);
  EXPECT_EQ(y, 200);
  ASSERT_TRUE(SpecialFanCardPos(0, 23, x, y));  // place 3: second row, counted from the right
  EXPECT_EQ(x, 100 + 2 * 83);
  EXPECT_EQ(y, 200 + 104);
  // A card that covered its neighbour took its place: the row closed up.
  Engine().tableau[0] = "000021000023";
  ASSERT_TRUE(SpecialFanCardPos(0, 23, x, y));
  EXPECT_EQ(x, 100 + 2 * 83);
  EXPECT_EQ(y, 200);
  EXPECT_FALSE(SpecialFanCardPos(0, 30, x, y));
}

TEST_F(CardGeometry, FindCardPositionFindsWhatShows) {
  GameRules().Set(rule::kTableauFanMode, 1);
  Deal(Engine().tableau, 0, {1, 2, 3}, 1);
  Deal(Engine().reserves, 0, {30, 31});  // squared reserve
  Deal(Engine().stockGroup, 0, {40, 41, 42}, 3);
  int left = 0, top = 0, bottom = 0, right = 0;
  ASSERT_TRUE(FindCardPosition(3, left, top, bottom, right));
  EXPECT_EQ(left, 100);
  EXPECT_EQ(top, 200 + 4 + 18);
  EXPECT_EQ(right, 171);
  EXPECT_EQ(bottom, 222 + 96);
  // A covered card of a fanned column is not found; nor is one nowhere.
  EXPECT_FALSE(FindCardPosition(2, left, top, bottom, right));
  EXPECT_EQ(left + top + bottom + right, 0);
  // The top card of a squared reserve lies at the reserve.
  ASSERT_TRUE(FindCardPosition(31, left, top, bottom, right));
  EXPECT_EQ(left, 600);
  EXPECT_EQ(top, 50);
  // Any card of the stock: the stock's place.
  ASSERT_TRUE(FindCardPosition(41, left, top, bottom, right));
  EXPECT_EQ(left, 20);
  // Side by side every card shows.
  GameRules().Set(rule::kTableauFanMode, 4);
  ASSERT_TRUE(FindCardPosition(2, left, top, bottom, right));
  EXPECT_EQ(left, 100 + 77);
  EXPECT_EQ(top, 200);
}

}  // namespace
