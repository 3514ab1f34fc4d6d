// The whole-table styles reached the way the program reaches them: a rules
// record that selects the style, the fan steps of the card size and the
// settings, through the layout of the current game. The table it lays out is
// the one the layout engine gives for the same piles, words and play area.
#include <gtest/gtest.h>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/win_types.h"
#include "tests/view/layout_test_support.h"
#include "tests/view/whole_table_styles_support.h"
#include "view/card_size.h"
#include "view/table_layout.h"
#include "view/whole_table_styles_piles.h"

namespace {

using qbtest::LayoutTable;

// The rules select the style with its piles; the card size's fan steps are
// set as the driver sets them.
void SelectStyle(const char* style) {
  SelectWholeTableStyle(*FindWholeTableStylePiles(style), GameRules());
  SetPileOffsetsForCardSize();
  ComputeTableLayout();
}

// The layout engine's input for the style on the current screen, window and
// card size, with the fan steps and words at their defaults.
PileLayoutInput DirectInput(const LayoutTable& table, const char* style) {
  PileLayoutInput in = qbtest::StyleInput(*FindWholeTableStylePiles(style), {table.screen.width, table.screen.height});
  const PlayArea area = CurrentPlayArea();
  in.areaWidth = area.width;
  in.areaHeight = area.height;
  in.areaBottom = area.bottom;
  in.areaTop = area.top;
  in.cardWidth = CardWidth();
  in.cardHeight = CardHeight();
  in.stockAllowance = StockAllowance();
  in.untidyPiles = CfgFlag(cfg_field::kIrregularPiles);
  in.fanMode8StepX = MainGame().Word(state::kFanMode8StepX);
  in.fanMode8StepY = MainGame().Word(state::kFanMode8StepY);
  return in;
}

// The positions the layout wrote to the engine's globals.
TableLayout LaidOut() {
  TableLayout t;
  const TMainGame& game = MainGame();
  for (int i = 0; i < 3; ++i) t.stock[i] = {game.GetStockPileLeft(i), game.GetStockPileTop(i)};
  for (int i = 0; i < 16; ++i) t.foundations[i] = {game.GetFoundationLeft(i), game.GetFoundationTop(i)};
  for (int i = 0; i < 10; ++i) t.reserves[i] = {game.GetReserveLeft(i), game.GetReserveTop(i)};
  for (int i = 0; i < 40; ++i) t.tableau[i] = {GetTableauLeft(i), GetTableauTop(i)};
  return t;
}

// Positions only: the room and pitch words are the layout engine's own tests.
void ExpectLaidOutAs(const PileLayoutInput& in) {
  TableLayout expected = LayoutPiles(in);
  const TableLayout actual = LaidOut();
  EXPECT_EQ(actual.stock, expected.stock);
  EXPECT_EQ(actual.foundations, expected.foundations);
  EXPECT_EQ(actual.reserves, expected.reserves);
  EXPECT_EQ(actual.tableau, expected.tableau);
}

TEST(WholeTableStylesFromRules, TheRulesRecordSelectsEveryStyleWithItsPiles) {
  LayoutTable table;
  for (const WholeTableStylePiles& piles : WholeTableStylePileCounts()) {
    SCOPED_TRACE(piles.style);
    GameRules() = GameRulesRecord();
    SelectStyle(std::string(piles.style).c_str());
    ExpectLaidOutAs(DirectInput(table, std::string(piles.style).c_str()));
  }
}

TEST(WholeTableStylesFromRules, TheSideBySideSpacingReachesStyle054) {
  LayoutTable table;
  SelectStyle("054");
  PileLayoutInput in = DirectInput(table, "054");
  ExpectLaidOutAs(in);
  MainGame().SetWord(state::kFanMode4Gap, 10);
  ComputeTableLayout();
  in.sideBySideSpacing = 10;
  ExpectLaidOutAs(in);
  EXPECT_EQ(GetTableauLeft(0) - GetTableauLeft(1), 35 + 5);
}

TEST(WholeTableStylesFromRules, TheFanMode8StepsOfTheCardSizeReachStyle133) {
  LayoutTable table;
  SelectStyle("133");
  EXPECT_EQ(MainGame().GetFoundationLeft(2) - MainGame().GetFoundationLeft(1), 71 + 12 / 2);
  EXPECT_EQ(MainGame().GetFoundationTop(4) - MainGame().GetFoundationTop(1), 96 + 8);
  SetCfgField(cfg_field::kCardSize, "M");
  table.host.ApplyCardSize();
  SelectStyle("133");
  EXPECT_EQ(MainGame().GetFoundationLeft(2) - MainGame().GetFoundationLeft(1), 59 + 8 / 2);
  EXPECT_EQ(MainGame().GetFoundationTop(4) - MainGame().GetFoundationTop(1), 80 + 6);
}

TEST(WholeTableStylesFromRules, TheHorizontalStepsReachStyles071And072) {
  LayoutTable table;
  SelectStyle("071");
  PileLayoutInput in = DirectInput(table, "071");
  ExpectLaidOutAs(in);
  GameRules().Set(rule::kTableauFanMode, 2);  // horizontal fans: the face-up step is set
  SetPileOffsetsForCardSize();
  ComputeTableLayout();
  in.faceUpHorizontalStep = 12;
  in.tableauFanMode = 2;
  ExpectLaidOutAs(in);
  EXPECT_EQ(MainGame().GetStockPileLeft(2) - GetTableauLeft(14), 12);

  SelectStyle("072");
  in = DirectInput(table, "072");
  GameRules().Set(rule::kTableauFanMode, 6);
  SetPileOffsetsForCardSize();
  ComputeTableLayout();
  in.fanMode6Step = 7;
  in.tableauFanMode = 6;
  ExpectLaidOutAs(in);
}

TEST(WholeTableStylesFromRules, Word371AndTheUntidyPilesSettingReachTheirStyles) {
  LayoutTable table(1024, 400);
  SelectStyle("078");
  const int top = CurrentPlayArea().top;
  EXPECT_EQ(MainGame().GetStockPileTop(0), top + 5);
  GameRules().Set(rule::kDeckSize, 104);
  ComputeTableLayout();
  EXPECT_EQ(MainGame().GetStockPileTop(0), top + 12);

  table.SetWindow(1024, 768);
  SelectStyle("141");
  EXPECT_EQ(GetTableauLeft(1) - GetTableauLeft(0), 71 + 2);
  SetCfgField(cfg_field::kIrregularPiles, "Y");
  ComputeTableLayout();
  EXPECT_EQ(GetTableauLeft(1) - GetTableauLeft(0), 71 + 4);
}

}  // namespace
