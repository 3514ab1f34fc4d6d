// The pile layout engine on its own: generic styles worked out by hand, the
// reserve overlap re-run, the tableau room, row completion, the fan column
// pitch and the fallback for whole-table styles not yet handled.
//
// Unless a case says otherwise: a play area of 1008 x 768 (bottom 721, top
// 34) on a 1024 x 768 screen, cards of 71 x 96, no stock. Then W = 1006,
// G = 10, row 1 = 59 (the stock's row digit is 1), row 2 = 165, row 3 = 271,
// and the left margin is 5.
#include "view/pile_layout.h"

#include <gtest/gtest.h>

namespace {

PileLayoutInput BaseInput() {
  PileLayoutInput in;
  in.areaWidth = 1008;
  in.areaHeight = 768;
  in.areaBottom = 721;
  in.areaTop = 34;
  in.tableauCode = "2001";
  in.tableauCount = 8;
  return in;
}

std::vector<int> Xs(const auto& piles, int count) {
  std::vector<int> xs;
  for (int i = 0; i < count; ++i) xs.push_back(piles[static_cast<size_t>(i)].X);
  return xs;
}

TEST(PileLayout, FoundationStyles) {
  // Eight columns: g = (1006 - 568) / 9 = 48 -> 20, first x 149, pitch 91;
  // the foundation gap is 20 / 3 = 6.
  struct Case {
    const char* code;
    std::vector<int> xs;
  };
  const Case cases[] = {
      {"1007", {513, 604, 695, 786}},  // over the last columns
      {"1022", {149, 240, 331, 422}},  // over the first columns
      {"1013", {513, 604, 695, 786}},  // as "007" on a screen of 500 pixels or more
      {"1009", {555, 632, 709, 786}},  // leftward from the last column, gap 6
      {"1001", {144, 359, 574, 789}},  // spread: s = (1006 - 284 - 2) / 5 = 144
      {"1002", {346, 427, 508, 589}},  // centred, s = 20 / 2 = 10
      {"1008", {697, 773, 849, 925}},  // from the right: last at 1006 - 71 - 5 - 5, pitch 5 + 71
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PileLayoutInput in = BaseInput();
    in.foundationCode = c.code;
    in.foundationCount = 4;
    const TableLayout layout = LayoutPiles(in);
    EXPECT_EQ(Xs(layout.foundations, 4), c.xs);
    EXPECT_EQ(layout.foundations[0].Y, 59);
    EXPECT_FALSE(IsPresent(layout.foundations[4]));
  }
}

TEST(PileLayout, FoundationsBesideTheStock) {
  // "017": with a shown visible stock over column 2 (240), foundation 1 at
  // 240 + 71 + 17 on the stock's row, pitch 71 + 4. The stock adds 15 to the
  // margin (20), which the centred columns (149) clear.
  PileLayoutInput in = BaseInput();
  in.stockCount = 2;
  in.stockShown = in.visibleStockShown = 1;
  in.foundationCode = "1017";
  in.foundationCount = 4;
  const TableLayout layout = LayoutPiles(in);
  EXPECT_EQ(layout.stock[0], (TPoint{149, 59}));
  EXPECT_EQ(layout.stock[1], (TPoint{240, 59}));
  EXPECT_EQ(Xs(layout.foundations, 4), (std::vector<int>{328, 403, 478, 553}));
}

TEST(PileLayout, ReserveStyles) {
  struct Case {
    const char* code;
    std::vector<int> xs;  // absent ones as the sentinel
  };
  const Case cases[] = {
      {"1006", {149, 226}},  // from column 1, pitch 71 + 6
      {"1004", {149, 240}},
      {"1007", {695, 786}},
      {"1005", {5, 81}},  // from the margin, pitch 5 + 71
      {"1012", {149 - 71 - 22, kAbsentReserve}},  // eight columns: 1.5 x 15 left of the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PileLayoutInput in = BaseInput();
    in.reserveCode = c.code;
    in.reserveCount = 2;
    const TableLayout layout = LayoutPiles(in);
    EXPECT_EQ(Xs(layout.reserves, 2), c.xs);
    EXPECT_EQ(layout.reserves[0].Y, 59);
  }
}

TEST(PileLayout, ReservesCrowdingATableauMoveItOnceAndOnlyOnce) {
  // Four reserves in row 2 from the margin (5, 81, 157, 233); four "002"
  // columns centred at (1006 - 284 - 30) / 2 = 346. Column 1 widened by 85
  // reaches 261, inside the last reserve: the tableau starts again at
  // 233 + 71 + 86 = 390, which clears it.
  PileLayoutInput in = BaseInput();
  in.tableauCode = "2002";
  in.tableauCount = 4;
  in.reserveCode = "2005";
  in.reserveCount = 4;
  const TableLayout moved = LayoutPiles(in);
  EXPECT_EQ(Xs(moved.tableau, 4), (std::vector<int>{390, 471, 552, 633}));
  EXPECT_EQ(Xs(moved.reserves, 4), (std::vector<int>{5, 81, 157, 233}));

  // Any other tableau style does not move: the layout ends as it stands.
  in.tableauCode = "2001";
  const TableLayout kept = LayoutPiles(in);
  EXPECT_EQ(Xs(kept.tableau, 4), (std::vector<int>{331, 422, 513, 604}));
}

TEST(PileLayout, ShrinkingStylesCloseTheGapBeforePinningToTheMargin) {
  // Ten columns in 782 pixels with a stock over column 1 (margin 20): g = 6,
  // first x = (782 - 710 - 54) / 2 = 9, under the margin: g shrinks by
  // (20 - 9) / 9 + 0.99 = 2 to 4; the first gap stays 15 for the stock.
  PileLayoutInput in = BaseInput();
  in.areaWidth = 784;
  in.tableauCode = "2014";
  in.tableauCount = 10;
  in.stockCount = 1;
  in.stockShown = 1;
  const TableLayout layout = LayoutPiles(in);
  EXPECT_EQ(Xs(layout.tableau, 10), (std::vector<int>{20, 106, 181, 256, 331, 406, 481, 556, 631, 706}));
  EXPECT_EQ(layout.stock[0], (TPoint{20, 59}));

  // A screen under 650 pixels wide with ten columns starts 2 pixels further left.
  in.screenWidth = 640;
  EXPECT_EQ(LayoutPiles(in).tableau[0].X, 18);
}

TEST(PileLayout, Style015UsesItsOwnRows) {
  PileLayoutInput in = BaseInput();
  in.tableauCode = "2015";
  in.foundationCount = 4;
  const TableLayout layout = LayoutPiles(in);
  EXPECT_EQ(layout.tableau[0].Y, 34 + 15 + 5 + 96);
  EXPECT_EQ(layout.foundations[0].Y, 34 + 15);
}

TEST(PileLayout, MarginCountsTheStockOnly) {
  // Ten wide columns that cannot be centred are pinned to the margin.
  PileLayoutInput in = BaseInput();
  in.areaWidth = 702;
  in.tableauCode = "2002";
  in.tableauCount = 10;
  EXPECT_EQ(LayoutPiles(in).tableau[0].X, 5);
  in.areaWidth = 602;  // under 650
  EXPECT_EQ(LayoutPiles(in).tableau[0].X, 3);
  in.stockCount = 1;
  in.stockShown = 1;
  EXPECT_EQ(LayoutPiles(in).tableau[0].X, 3 + 15);
  in.stockAllowance = 9;
  EXPECT_EQ(LayoutPiles(in).tableau[0].X, 3 + 9 + 15);
}

TEST(PileLayout, TableauRoomRunsToTheNextRowInUse) {
  PileLayoutInput in = BaseInput();
  in.tableauCode = "1001";
  in.foundationCount = 4;  // row 1
  in.reserveCode = "3004";
  in.reserveCount = 2;
  EXPECT_EQ(LayoutPiles(in).tableauRoom, 271 - 59);
  in.reserveCount = 0;  // a blank in the rows in use: the room runs to the area's height
  EXPECT_EQ(LayoutPiles(in).tableauRoom, 768 - 59);
  in.tableauFanMode = 2;
  EXPECT_EQ(LayoutPiles(in).tableauRoom, 96);
}

TEST(PileLayout, AVisibleStockWithoutARowTakesTheStocksRow) {
  // "011": the visible stock 3 x 15 left of column 1 (194 for seven columns),
  // the stock a card and 15 further left; only the stock's y is given.
  PileLayoutInput in = BaseInput();
  in.tableauCount = 7;
  in.stockCode = "1011";
  in.stockCount = 2;
  const TableLayout layout = LayoutPiles(in);
  EXPECT_EQ(layout.stock[1], (TPoint{194 - 71 - 45, 59}));
  EXPECT_EQ(layout.stock[0], (TPoint{194 - 71 - 45 - 71 - 15, 59}));
}

TEST(PileLayout, SecondWasteStyles) {
  PileLayoutInput in = BaseInput();
  in.tableauCount = 7;  // columns from 194, pitch 91
  in.stockCount = 1;
  in.stockShown = 1;
  in.wasteCount = 1;
  in.wasteCode = "3016";  // under the stock: row 2 + card + 20
  EXPECT_EQ(LayoutPiles(in).stock[2], (TPoint{194, 165 + 96 + 20}));
  in.wasteCode = "1007";  // over the last column
  EXPECT_EQ(LayoutPiles(in).stock[2], (TPoint{740, 59}));
  in.wasteCode = "1006";  // over the second column
  EXPECT_EQ(LayoutPiles(in).stock[2], (TPoint{285, 59}));
}

TEST(PileLayout, FanColumnPitchOfHorizontalFans) {
  PileLayoutInput in = BaseInput();
  in.tableauFanMode = 2;
  EXPECT_EQ(LayoutPiles(in).fanColumnPitch, 91);
  // Columns in two lines ("010", one column each): the pitch is taken to the
  // first foundation ("008": 1006 - 71 - 5 - 5).
  in.tableauCode = "2010";
  in.tableauCount = 2;
  in.tableauLines = 2;
  in.foundationCode = "1008";
  in.foundationCount = 1;
  const TableLayout layout = LayoutPiles(in);
  EXPECT_NE(layout.tableau[0].Y, layout.tableau[1].Y);
  EXPECT_EQ(layout.fanColumnPitch, 925 - 15);
}

TEST(PileLayout, AnUnknownTableauStyleIsLaidOutAsOneLine) {
  PileLayoutInput in = BaseInput();
  in.foundationCount = 4;
  const TableLayout generic = LayoutPiles(in);
  // Neither a generic nor a whole-table style.
  in.tableauCode = "2050";
  const TableLayout fallback = LayoutPiles(in);
  EXPECT_FALSE(fallback.wholeTableStyle);
  EXPECT_EQ(fallback, generic);
}

TEST(PileLayout, LinesThatCannotFitCloseTheirGapsToTouchingColumns) {
  // Thirteen columns of 59 in 782 pixels: pinned to the margin with gaps of
  // 4 they would end at 820; the gaps close to 0 and the line ends at 772.
  PileLayoutInput in = BaseInput();
  in.areaWidth = 784;
  in.cardWidth = 59;
  in.cardHeight = 80;
  in.tableauCount = 13;
  const TableLayout layout = LayoutPiles(in);
  EXPECT_EQ(layout.tableau[0].X, 5);
  EXPECT_EQ(layout.tableau[12].X, 5 + 12 * 59);
}

TEST(PileLayout, RowsOfSlotsWiderThanTheirStyleAllowsAreCentredThenClosedUp) {
  // Six rows of slots one below another (style "144") with cards of 59 in
  // 782 pixels: the style puts them at (782 - (9 x 59 + 16)) / 2 = 117, room
  // for nine cards. A row of n cards with gaps g ends at x + 59n + g(n - 1).
  struct Case {
    int cardsInRow;
    int x;  // of every row
    int gap;
    bool fits;
  };
  const Case cases[] = {
      {10, 117, 2, true},  // ends at 725: left where the style put it
      {11, 56, 2, true},   // 669 wide would end at 786: centred, (782 - 669) / 2
      {13, 3, 1, true},    // 791 wide: at the narrowest margin, the gaps closed to 1
      {14, 3, 0, false},   // 826 cards cannot fit even touching
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cardsInRow);
    PileLayoutInput in = BaseInput();
    in.screenWidth = 800;
    in.screenHeight = 600;
    in.areaWidth = 784;
    in.areaHeight = 600;
    in.areaBottom = 553;
    in.areaTop = 5;
    in.cardWidth = 59;
    in.cardHeight = 80;
    in.tableauCode = "1144";
    in.tableauCount = 6;
    in.tableauFanMode = 9;
    in.slotRowLengths.fill(0);
    for (int i = 0; i < 6; ++i) in.slotRowLengths[static_cast<size_t>(i)] = c.cardsInRow;
    const TableLayout layout = LayoutPiles(in);
    EXPECT_EQ(Xs(layout.tableau, 6), std::vector<int>(6, c.x));
    EXPECT_EQ(layout.slotGap, c.gap);
    EXPECT_EQ(TableRightEdge(layout, in), c.x + c.cardsInRow * 59 + (c.cardsInRow - 1) * c.gap);
    EXPECT_EQ(TableRightEdge(layout, in) <= UsableWidth(in), c.fits);
    // The rows keep their own heights.
    EXPECT_EQ(layout.tableau[1].Y - layout.tableau[0].Y, 83);
  }
}

}  // namespace
