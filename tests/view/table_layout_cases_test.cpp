// Pile positions worked out by hand from the layout formulas, for a few games
// of the project's GAMES.DAT, two windows and two card sizes. The window is
// the main form maximised on a screen of that size: the play area is the
// form's width less the 16-pixel scroll bar, its height, its client height
// (height - 46) less 1 as the bottom, and the large toolbar's bottom (34) as
// the top.
#include <gtest/gtest.h>
#include <optional>

#include "engine/state_words.h"
#include "tests/view/layout_test_support.h"
#include "view/pile_layout.h"

namespace {

using qbtest::LayoutTable;

struct Expected {
  const char* label;
  int game;
  int width, height;
  const char* asked;
  const char* letter;  // the size in force after the screen check
  std::vector<int> tableauX;
  int tableauY;
  std::optional<TPoint> stock, visibleStock, waste;
  std::vector<int> foundationX;
  int foundationY;
  std::vector<int> reserveX;
  int reserveY;
  int room;
};

std::vector<int> Pitched(int first, int pitch, int count) {
  std::vector<int> xs;
  for (int k = 0; k < count; ++k) xs.push_back(first + k * pitch);
  return xs;
}

// Worked examples. Common to all: a 1024 x 768 window gives W = 1008 - 2,
// gap G = 10, row 1 = 34 + 10 + 15 (the stock's row digit is 1 in every
// game, counted or not), row 2 = row 1 + 10 + card height. A 640 x 480
// window is a small area and screen: W = 624 - 12, G = 5. The left margin
// is 5 (3 under 650) plus 15 for a stock above the columns.
const std::vector<Expected>& Cases() {
  static const std::vector<Expected> cases = {
      // g = (1006 - 7*71) / 8 = 63 -> 20; x0 = (1006 - 497 - 120) / 2 = 194.
      {"Klondike B 1024", 0, 1024, 768, "B", "B", Pitched(194, 91, 7), 165, TPoint{194, 59}, TPoint{285, 59},
       std::nullopt, {467, 558, 649, 740}, 59, {}, 0, 768 - 165},
      // W = 612; g = (612 - 413) / 8 = 24 -> 20; x0 = (612 - 413 - 120) / 2 = 39; row 1 = 34 + 5 + 15.
      {"Klondike M 640", 0, 640, 480, "M", "M", Pitched(39, 79, 7), 139, TPoint{39, 54}, TPoint{118, 54},
       std::nullopt, {276, 355, 434, 513}, 54, {}, 0, 480 - 139},
      // No stock: the margin is 5. g = (1006 - 568) / 9 = 48 -> 20; x0 = (1006 - 568 - 140) / 2 = 149.
      {"Freecell B 1024", 1, 1024, 768, "B", "B", Pitched(149, 91, 8), 165, std::nullopt, std::nullopt,
       std::nullopt, {513, 604, 695, 786}, 59, {149, 240, 331, 422}, 59, 768 - 165},
      // g = (612 - 472) / 9 = 15; x0 = (612 - 472 - 105) / 2 = 17.
      {"Freecell M 640", 1, 640, 480, "M", "M", Pitched(17, 74, 8), 139, std::nullopt, std::nullopt, std::nullopt,
       {313, 387, 461, 535}, 54, {17, 91, 165, 239}, 54, 480 - 139},
      // g = (1006 - 710) / 11 = 26 -> 20; x0 = (1006 - 710 - 180) / 2 = 58; foundations over columns 3-10.
      {"Spider B 1024", 2, 1024, 768, "B", "B", Pitched(58, 91, 10), 165, TPoint{58, 59}, std::nullopt,
       std::nullopt, Pitched(240, 91, 8), 59, {}, 0, 768 - 165},
      // W = 782; g = (782 - 590) / 11 = 17; x0 = (782 - 590 - 153) / 2 = 19, under the margin 20.
      {"Spider M 800", 2, 800, 600, "M", "M", Pitched(20, 76, 10), 149, TPoint{20, 59}, std::nullopt, std::nullopt,
       Pitched(172, 76, 8), 59, {}, 0, 600 - 149},
      // g = (782 - 710) / 11 = 6 -> 15 for the stock; pinned to the margin the line would end at 865:
      // the gap closes by (865 - 782) / 9 rounded up = 10, to 5.
      {"Spider B 800", 2, 800, 600, "B", "B", Pitched(20, 76, 10), 165, TPoint{20, 59}, std::nullopt,
       std::nullopt, Pitched(172, 76, 8), 59, {}, 0, 600 - 165},
      // The waste ("006", row 1) over the second column.
      {"Golf B 1024", 6, 1024, 768, "B", "B", Pitched(194, 91, 7), 165, TPoint{194, 59}, std::nullopt,
       TPoint{285, 59}, {}, 0, {}, 0, 768 - 165},
      // g = (782 - 413) / 8 = 46 -> 20; x0 = (782 - 413 - 120) / 2 = 124.
      {"Golf M 800", 6, 800, 600, "M", "M", Pitched(124, 79, 7), 149, TPoint{124, 59}, std::nullopt,
       TPoint{203, 59}, {}, 0, {}, 0, 600 - 149},
      // No stock, so no 15-pixel gap: g = (1006 - 923) / 14 = 5; x0 = (1006 - 923 - 60) / 2 = 11.
      {"Baker's Dozen B 1024", 7, 1024, 768, "B", "B", Pitched(11, 76, 13), 165, std::nullopt, std::nullopt,
       std::nullopt, {695, 771, 847, 923}, 59, {}, 0, 768 - 165},
      // Needs 1024: "M" is forced at 800. g = 1 -> 4; x0 = -16 -> 5; the line would end at 820: the
      // gap closes by 38 / 12 rounded up = 4, to 0.
      {"Baker's Dozen B 800", 7, 800, 600, "B", "M", Pitched(5, 59, 13), 149, std::nullopt, std::nullopt,
       std::nullopt, {536, 595, 654, 713}, 59, {}, 0, 600 - 149},
  };
  return cases;
}

void ExpectPile(const char* what, const std::optional<TPoint>& expected, int x, int y) {
  if (expected) {
    EXPECT_EQ(x, expected->X) << what;
    EXPECT_EQ(y, expected->Y) << what;
  } else {
    EXPECT_FALSE(IsPresent(x) && IsPresent(y)) << what << " should be absent, is at " << x << "," << y;
  }
}

TEST(TableLayoutCases, PilesLieWhereTheFormulasPutThem) {
  LayoutTable table;
  for (const Expected& c : Cases()) {
    SCOPED_TRACE(c.label);
    table.SetWindow(c.width, c.height);
    table.Prepare(c.game, c.asked);
    EXPECT_EQ(GetCfgField(cfg_field::kCardSize), c.letter);
    const TMainGame& game = MainGame();
    for (size_t k = 0; k < 40; ++k) {
      if (k < c.tableauX.size()) {
        EXPECT_EQ(GetTableauLeft(static_cast<int>(k)), c.tableauX[k]) << "column " << k + 1;
        EXPECT_EQ(GetTableauTop(static_cast<int>(k)), c.tableauY) << "column " << k + 1;
      } else {
        EXPECT_EQ(GetTableauLeft(static_cast<int>(k)), kAbsentTableau) << "column " << k + 1;
      }
    }
    ExpectPile("Mazzo", c.stock, game.GetStockPileLeft(0), game.GetStockPileTop(0));
    ExpectPile("Mazzo_Vis", c.visibleStock, game.GetStockPileLeft(1), game.GetStockPileTop(1));
    ExpectPile("Mazzo_Waste", c.waste, game.GetStockPileLeft(2), game.GetStockPileTop(2));
    for (size_t i = 0; i < 16; ++i) {
      if (i < c.foundationX.size()) {
        EXPECT_EQ(game.GetFoundationLeft(static_cast<int>(i)), c.foundationX[i]) << "foundation " << i + 1;
        EXPECT_EQ(game.GetFoundationTop(static_cast<int>(i)), c.foundationY) << "foundation " << i + 1;
      } else {
        EXPECT_EQ(game.GetFoundationLeft(static_cast<int>(i)), kAbsentFoundation) << "foundation " << i + 1;
      }
    }
    for (size_t i = 0; i < 10; ++i) {
      if (i < c.reserveX.size()) {
        EXPECT_EQ(game.GetReserveLeft(static_cast<int>(i)), c.reserveX[i]) << "reserve " << i + 1;
        EXPECT_EQ(game.GetReserveTop(static_cast<int>(i)), c.reserveY) << "reserve " << i + 1;
      } else {
        EXPECT_EQ(game.GetReserveLeft(static_cast<int>(i)), kAbsentReserve) << "reserve " << i + 1;
      }
    }
    EXPECT_EQ(game.Word(state::kTableauRoom), c.room);
    EXPECT_EQ(game.Word(state::kFanColumnPitch), CardWidth());
  }
}

}  // namespace
