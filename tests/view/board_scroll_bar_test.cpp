// The board scroll bar's logic over its headless model, and the pile edges
// that must not creep.
#include "view/board_scroll_bar.h"

#include <gtest/gtest.h>

#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "tests/view/layout_test_support.h"
#include "view/pile_edges.h"
#include "view/table_pictures.h"

namespace {

using qbtest::LayoutTable;

class BoardScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.Prepare(0, "B");  // Klondike: columns fanned downward
    SetCfgField(cfg_field::kVertScrollBar, "Y");
    Pictures().background = QImage(1054, 798, QImage::Format_RGB32);
    Pictures().backBuffer = QImage(1054, 798, QImage::Format_RGB32);
    Pictures().backBuffer.fill(Qt::red);
  }
  BoardScrollBar& Bar() { return table.host.ScrollBar(); }

  LayoutTable table;
};

TEST_F(BoardScrollBarTest, OffsetFollowsThePositionFromTheBackups) {
  TMainGame& game = MainGame();
  game.SetWord(state::kPokerPanelTableTop, 300);
  Bar().SetPosition(40);
  ApplyScrollOffset(false, true);
  EXPECT_EQ(table.host.backBufferShown, 1);
  EXPECT_EQ(game.Word(state::kScrollOffset), 40);
  EXPECT_EQ(game.Word(state::kPokerPanelTop), 260);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(game.Word(state::kStockGroupScrolledTop + i), game.Word(state::kStockGroupSavedTop + i) - 40);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game.Word(state::kFoundationScrolledTop + i), game.Word(state::kFoundationSavedTop + i) - 40);
  EXPECT_EQ(game.GetFoundationTop(0), 59 - 40);
  EXPECT_EQ(GetTableauTop(0), 165 - 40);
  ApplyScrollOffset(false, false);
  EXPECT_EQ(table.host.backBufferShown, 1);
}

TEST_F(BoardScrollBarTest, AppearsWhenTheTableOutgrowsTheWindowAndLeavesWhenItFits) {
  // Client height 722; the cards reach 900.
  MainGame().SetWord(state::kTableExtent, 900);
  UpdateBoardScrollBar();
  const int amount = 2 * 96 + (900 - 722);
  EXPECT_TRUE(Bar().Visible());
  EXPECT_EQ(Bar().Maximum(), 100 + amount - 30);
  EXPECT_EQ(Pictures().backBuffer.height(), 798 + amount);
  EXPECT_EQ(Pictures().background.height(), 798 + amount);
  EXPECT_EQ(Pictures().backBuffer.pixelColor(5, 5), QColor(Qt::red));  // the drawn table is kept
  EXPECT_EQ(Bar().Left(), 1016 - 16);
  EXPECT_EQ(Bar().Top(), 34 + 2);
  EXPECT_EQ(Bar().Height(), 722 - 36);
  EXPECT_EQ(table.host.tableRedrawn, 1);

  // Room enough now: nothing more.
  UpdateBoardScrollBar();
  EXPECT_EQ(table.host.tableRedrawn, 1);

  // The table shrinks below the window again.
  Bar().SetPosition(120);
  MainGame().SetWord(state::kTableExtent, 500);
  UpdateBoardScrollBar();
  EXPECT_FALSE(Bar().Visible());
  EXPECT_EQ(Bar().Position(), 0);
  EXPECT_EQ(Bar().Maximum(), 100);
  EXPECT_EQ(MainGame().Word(state::kScrollOffset), 0);
  EXPECT_EQ(table.host.windowArranged, 1);
  EXPECT_EQ(table.host.backBufferShown, 0);
}

TEST_F(BoardScrollBarTest, NotAllowedItNeverShowsAndAShownOneGoes) {
  MainGame().SetWord(state::kTableExtent, 900);
  UpdateBoardScrollBar();
  ASSERT_TRUE(Bar().Visible());
  SetCfgField(cfg_field::kVertScrollBar, "N");
  UpdateBoardScrollBar();
  EXPECT_FALSE(Bar().Visible());
  UpdateBoardScrollBar();
  EXPECT_FALSE(Bar().Visible());

  // Columns fanned across never scroll.
  SetCfgField(cfg_field::kVertScrollBar, "Y");
  GameRules().Set(rule::kTableauFanMode, 2);
  UpdateBoardScrollBar();
  EXPECT_FALSE(Bar().Visible());
  GameRules().Set(rule::kSpecialGameCode, 53);  // the special game that scrolls whatever its fan
  UpdateBoardScrollBar();
  EXPECT_TRUE(Bar().Visible());
}

TEST_F(BoardScrollBarTest, HidingStartsAtTheTop) {
  Bar().SetVisible(true);
  Bar().SetPosition(80);
  HideBoardScrollBar();
  EXPECT_FALSE(Bar().Visible());
  EXPECT_EQ(Bar().Position(), 0);
}

TEST_F(BoardScrollBarTest, PileEdgesAreMeasuredFromTheLaidOutPlaceEveryTime) {
  TMainGame& game = MainGame();
  for (int redraw = 0; redraw < 5; ++redraw) {
    PlaceStockPileOnEdge(0, 7);
    PlaceFoundationOnEdge(1, 2);
  }
  EXPECT_EQ(game.GetStockPileLeft(0), 194 - 7);
  EXPECT_EQ(game.GetStockPileTop(0), 59 - 7);
  EXPECT_EQ(game.GetFoundationLeft(1), 558 - 2);
  EXPECT_EQ(game.GetFoundationTop(1), 59 - 2);
  // A thinner edge after cards left; no edge at all.
  PlaceStockPileOnEdge(0, 3);
  EXPECT_EQ(game.GetStockPileLeft(0), 194 - 3);
  PlaceStockPileOnEdge(0, 0);
  EXPECT_EQ(game.GetStockPileLeft(0), 194);
  EXPECT_EQ(game.GetStockPileTop(0), 59);
  // Scrolled, the stored place is still the table's; the getter subtracts.
  Bar().SetPosition(30);
  ApplyScrollOffset(false, false);
  PlaceFoundationOnEdge(0, 2);
  EXPECT_EQ(game.GetFoundationTop(0), 59 - 2 - 30);
  // An absent pile stays absent; the waste is not used by Klondike.
  PlaceStockPileOnEdge(2, 5);
  EXPECT_EQ(game.GetStockPileLeft(2), -10000);
  // A relayout puts the backups and the piles back where they belong.
  ComputeTableLayout();
  EXPECT_EQ(game.GetFoundationLeft(0), 467);
}

}  // namespace
