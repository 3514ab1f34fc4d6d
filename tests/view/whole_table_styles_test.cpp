// Whole-table styles reached through the layout engine with the pile counts
// each style is made for: two arrangements worked out by hand, and the
// corner cases the arrangements are known for.
#include "view/whole_table_styles.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "tests/view/whole_table_styles_support.h"
#include "view/pile_layout.h"

namespace {

using qbtest::StyleInput;
using qbtest::StylePiles;
using qbtest::StyleScreen;

std::string Code(int style) {
  char code[4];
  std::snprintf(code, sizeof code, "%03d", style);
  return code;
}

TEST(WholeTableStyles, TheDispatchKnowsTheStylesFrom051To173But102) {
  int known = 0;
  for (int style = 0; style <= 999; ++style) {
    const bool expected = style >= 51 && style <= 173 && style != 102;
    EXPECT_EQ(IsWholeTableStyle(Code(style)), expected) << Code(style);
    known += IsWholeTableStyle(Code(style)) ? 1 : 0;
  }
  EXPECT_EQ(known, 122);
}

TEST(WholeTableStyles, OtherStylesAreLeftToTheGenericLayout) {
  PileLayoutInput in = StyleInput("001", {"SV", 7, 4, 0});
  LayoutMetrics metrics;
  metrics.input = &in;
  for (const char* style : {"001", "050", "102", "174", ""}) {
    TableLayout layout;
    EXPECT_FALSE(LayoutWholeTableStyle(style, metrics, layout)) << style;
    EXPECT_EQ(layout, TableLayout()) << style;
  }
  EXPECT_FALSE(LayoutPiles(in).wholeTableStyle);
  in.tableauCode = "1124";
  EXPECT_TRUE(LayoutPiles(in).wholeTableStyle);
}

// A 1024 x 768 screen: area 1007 wide (W 1005), top 5, bottom 721; cards 71 x 96.
TEST(WholeTableStyles, Style051PutsTheGridBetweenStockAndWaste) {
  const TableLayout t = LayoutPiles(StyleInput("051", {"SW", 16, 0, 0}));
  // Column 1 at (1005 - 324) / 2 = 340, room for the 70-pixel allowance;
  // row 1 at 5 + (716 - 414) / 2 = 156.
  EXPECT_EQ(t.tableau[0], (TPoint{340, 156}));
  EXPECT_EQ(t.tableau[3], (TPoint{583, 156}));
  EXPECT_EQ(t.tableau[4], (TPoint{340, 262}));
  EXPECT_EQ(t.tableau[15], (TPoint{583, 474}));
  EXPECT_FALSE(IsPresent(t.tableau[16]));
  EXPECT_EQ(t.stock[0], (TPoint{340 - 71 - 70, 262 + 53}));
  EXPECT_EQ(t.stock[2], (TPoint{583 + 71 + 70, 315}));
  EXPECT_EQ(t.stock[1].X, -10000);
  for (int f = 0; f < 4; ++f) EXPECT_EQ(t.foundations[f], (TPoint{-10000, kAbsentFoundation})) << f;
  EXPECT_TRUE(t.wholeTableStyle);
}

TEST(WholeTableStyles, Style116WindsTheTableauRoundTheFoundations) {
  const TableLayout t = LayoutPiles(StyleInput("116", {"SV", 16, 16, 0}));
  // Stock x (1005 - 568 - 110 - 15) / 2 = 156; y0 (768 - 480 - 30) / 2 - 15 = 114.
  const TPoint expectedTableau[16] = {{444, 99},  {525, 99},  {606, 99},  {687, 99},  {768, 137}, {768, 243},
                                      {768, 349}, {768, 455}, {687, 493}, {606, 493}, {525, 493}, {444, 493},
                                      {363, 455}, {363, 349}, {363, 243}, {363, 137}};
  for (int k = 0; k < 16; ++k) EXPECT_EQ(t.tableau[k], expectedTableau[k]) << "T" << k + 1;
  EXPECT_EQ(t.stock[0], (TPoint{156, 137}));
  EXPECT_EQ(t.stock[1], (TPoint{242, 137}));
  EXPECT_EQ(t.foundations[0], (TPoint{451, 219}));
  EXPECT_EQ(t.foundations[3], (TPoint{679, 219}));
  EXPECT_EQ(t.foundations[4], (TPoint{451, 237}));
  EXPECT_EQ(t.foundations[8], (TPoint{451, 355}));
  EXPECT_EQ(t.foundations[15], (TPoint{679, 373}));
}

TEST(WholeTableStyles, Style157RingsTwelveFoundationsWithTwelveTableauPiles) {
  const TableLayout t = LayoutPiles(StyleInput("157", {"SV", 12, 12, 0}));
  // a = 71 x 1.4 = 99, v = 14; T1 x = 30 + 213 + 99 + 33 + 49 + 15; s = (779 - 215 - 426) / 8.0 = 17.
  const TPoint tableau[12] = {{439, 95},  {609, 95},  {779, 205}, {779, 315}, {779, 425}, {609, 535},
                              {439, 535}, {335, 535}, {215, 425}, {215, 315}, {215, 205}, {335, 95}};
  const TPoint foundations[12] = {{496, 205}, {584, 205}, {672, 212}, {672, 315}, {672, 418}, {584, 425},
                                  {496, 425}, {408, 425}, {320, 418}, {320, 315}, {320, 212}, {408, 205}};
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(t.tableau[k], tableau[k]) << "T" << k + 1;
    EXPECT_EQ(t.foundations[k], foundations[k]) << "F" << k + 1;
  }
  EXPECT_EQ(t.stock[0], (TPoint{30, 252}));
  EXPECT_EQ(t.stock[1], (TPoint{30, 378}));
}

// "082" sizes its gaps by the foundations, the stock and the tableau count.
TEST(WholeTableStyles, Style082FitsItsGapsToThePiles) {
  {
    // Eight foundations, two stock piles, 13 tableau piles: gaps 5 and 15.
    const TableLayout t = LayoutPiles(StyleInput("082", {"SV", 13, 8, 0}));
    EXPECT_EQ(t.stock[0], (TPoint{118, 30}));
    EXPECT_EQ(t.stock[1], (TPoint{118, 30 + 96 + 6 + 15}));
    for (int k = 0; k < 7; ++k) EXPECT_EQ(t.tableau[k], (TPoint{198 + 76 * k, 30})) << k;
    const int foundationY[4] = {30, 220, 410, 600};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(t.foundations[k], (TPoint{740, foundationY[k]})) << k;
      EXPECT_EQ(t.foundations[k + 4], (TPoint{816, foundationY[k]})) << k;
    }
    for (int k = 7; k < 13; ++k) EXPECT_EQ(t.tableau[k], (TPoint{t.tableau[k - 7].X, 458})) << k;
  }
  {
    // Four foundations, one stock pile, 12 tableau piles: gaps 15 and 60,
    // and the foundations half the difference nearer.
    const TableLayout t = LayoutPiles(StyleInput("082", {"S", 12, 4, 0}));
    EXPECT_EQ(t.stock[0], (TPoint{129, 30}));
    EXPECT_FALSE(IsPresent(t.stock[1]));
    for (int k = 0; k < 6; ++k) EXPECT_EQ(t.tableau[k], (TPoint{237 + 86 * k, 30})) << k;
    EXPECT_EQ(t.foundations[0], (TPoint{775, 30}));
    EXPECT_EQ(t.foundations[3], (TPoint{775, 600}));
    EXPECT_FALSE(IsPresent(t.foundations[4]));
    for (int k = 6; k < 12; ++k) EXPECT_EQ(t.tableau[k], (TPoint{t.tableau[k - 6].X, 458})) << k;
    EXPECT_FALSE(IsPresent(t.tableau[12]));
  }
}

// The "screen" values follow the screen height, the "area" values the area
// height alone: "057" spaces its columns by 3 / 10 screen, "124" by 10 / 15 area.
TEST(WholeTableStyles, ScreenValuesFollowTheScreenAndAreaValuesTheArea) {
  struct Case {
    int screenHeight, areaHeight, gap057, gap124;
  } const cases[] = {
      {768, 768, 10, 15},  // neither small
      {480, 700, 3, 15},   // small screen, tall area (a window taller than the screen)
      {768, 480, 10, 10},  // small area on a tall screen
      {480, 480, 3, 10},   // both small
      {500, 500, 10, 15},  // 500 is not small
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenHeight) + " / " + std::to_string(c.areaHeight));
    PileLayoutInput in = StyleInput("057", {"SV", 12, 4, 0});
    in.screenHeight = c.screenHeight;
    in.areaHeight = c.areaHeight;
    in.areaBottom = c.areaHeight - 47;
    TableLayout t = LayoutPiles(in);
    EXPECT_EQ(t.tableau[1].X - t.tableau[0].X, 71 + c.gap057);
    in.tableauCode = "1124";
    in.tableauCount = 9;
    t = LayoutPiles(in);
    EXPECT_EQ(t.tableau[1].X - t.tableau[0].X, 71 + c.gap124);
    EXPECT_EQ(t.tableau[3].Y - t.tableau[0].Y, 96 + c.gap124);
  }
}

// More of the values that change on a small screen or a small area, each
// measured as a distance the style sets by it.
TEST(WholeTableStyles, SmallScreenAndSmallAreaValuesOfManyStyles) {
  using Measure = int (*)(const TableLayout&);
  struct Case {
    const char* style;
    StylePiles piles;
    Measure measure;
    int normal, smallScreen, smallArea;
  } const cases[] = {
      // "055": rows CH + 10 apart, CH + 2 on a small screen.
      {"055", {"SV", 4, 4, 0}, [](const TableLayout& t) { return t.tableau[1].Y - t.tableau[0].Y; }, 106, 98, 106},
      // "067" and "090": fixed first columns.
      {"067", {"", 8, 4, 0}, [](const TableLayout& t) { return t.foundations[0].X; }, 355, 270, 355},
      {"090", {"", 8, 8, 0}, [](const TableLayout& t) { return t.tableau[0].X; }, 10, 5, 10},
      // "104": v = CH / 2.5, CH / 3.0 on a small screen.
      {"104", {"SV", 7, 1, 0}, [](const TableLayout& t) { return t.tableau[1].X - t.tableau[0].X; }, 71 + 38, 71 + 32,
       71 + 38},
      // "116": the foundations' gap h is 5, 3 on a small area.
      {"116", {"SV", 16, 16, 0}, [](const TableLayout& t) { return t.foundations[1].X - t.foundations[0].X; }, 76, 76,
       74},
      // "123": g = 10, 1 on a small area.
      {"123", {"", 16, 0, 0}, [](const TableLayout& t) { return t.tableau[1].X - t.tableau[0].X; }, 81, 81, 72},
      // "133": a = word 103 / 2.0, / 3.0 on a small screen.
      {"133", {"SW", 1, 13, 0}, [](const TableLayout& t) { return t.foundations[2].X - t.foundations[1].X; }, 77, 75,
       77},
      // "148": T1 moves 15 left of "Mazzo" on a small area.
      {"148", {"SV", 20, 8, 0}, [](const TableLayout& t) { return t.tableau[0].X - t.stock[0].X; }, 0, 0, -15},
      // "158": a = CW / 2.0, CW / 3.0 on a small screen.
      {"158", {"SV", 8, 16, 1}, [](const TableLayout& t) { return t.tableau[0].X - t.foundations[9].X; }, 71 + 35,
       71 + 23, 71 + 35},
      // "170": R1 moves 10 left of "Mazzo" on a small screen.
      {"170", {"S", 8, 8, 8}, [](const TableLayout& t) { return t.reserves[0].X - t.stock[0].X; }, 0, -10, 0},
      // "171": g = 2, 3 on a small screen (the larger one).
      {"171", {"SV", 22, 8, 0}, [](const TableLayout& t) { return t.tableau[1].X - t.tableau[0].X; }, 73, 74, 73},
  };
  for (const Case& c : cases) {
    PileLayoutInput in = StyleInput(c.style, c.piles);
    EXPECT_EQ(c.measure(LayoutPiles(in)), c.normal) << c.style << " normal";
    in.screenHeight = 480;
    in.areaHeight = 700;
    in.areaBottom = 653;
    EXPECT_EQ(c.measure(LayoutPiles(in)), c.smallScreen) << c.style << " small screen";
    in.screenHeight = 768;
    in.areaHeight = 480;
    in.areaBottom = 433;
    EXPECT_EQ(c.measure(LayoutPiles(in)), c.smallArea) << c.style << " small area";
  }
}

TEST(WholeTableStyles, Style162SwitchesItsPitchAtAScreen700PixelsHigh) {
  struct Case {
    int screenHeight;
    char size;
    int pitch;
  } const cases[] = {
      {768, 'B', 142}, {700, 'B', 142}, {699, 'B', 134}, {500, 'B', 134}, {499, 'B', 134},
      {700, 'M', 118}, {699, 'M', 112},
  };
  for (const Case& c : cases) {
    PileLayoutInput in = StyleInput("162", {"", 28, 8, 0}, {1024, c.screenHeight}, c.size);
    const TableLayout t = LayoutPiles(in);
    EXPECT_EQ(t.tableau[1].X - t.tableau[0].X, c.pitch) << c.screenHeight << " " << c.size;
    EXPECT_EQ(t.tableau[8].X - t.tableau[7].X, c.pitch) << c.screenHeight << " " << c.size;
  }
}

// A top that comes out under T + 18 becomes T + 17 (not T + 18).
TEST(WholeTableStyles, Styles112And113PutATopUnderT18AtT17) {
  struct Case {
    const char* style;
    int bottom, top;
  } const cases[] = {
      // "112": T + (B - T - 3 x 96 - 50) / 2.0.
      {"112", 369, 22},  // 5 + 13
      {"112", 379, 23},  // 5 + 18 stays
      {"112", 300, 22},  // far above the area's top
      {"112", 721, 194},
      // "113": T + (B - T - 4.5 x 96 - 30) / 2.0.
      {"113", 493, 22},
      {"113", 503, 23},
      {"113", 721, 132},
  };
  for (const Case& c : cases) {
    PileLayoutInput in = StyleInput(c.style, {"S", 12, 8, 4});
    in.areaBottom = c.bottom;
    const TableLayout t = LayoutPiles(in);
    const int top = std::string(c.style) == "112" ? t.stock[0].Y : t.tableau[3].Y;
    EXPECT_EQ(top, c.top) << c.style << " bottom " << c.bottom;
  }
}

TEST(WholeTableStyles, Style164MovesAFirstFoundationUnder2gTo3g) {
  struct Case {
    int areaWidth, firstX;
  } const cases[] = {
      {650, 24},  // (648 - 568 - 56) / 2 = 12, under 16
      {657, 24},  // 15
      {658, 16},  // exactly 2g stays
      {660, 17},
      {1007, 190},
  };
  for (const Case& c : cases) {
    PileLayoutInput in = StyleInput("164", {"S", 12, 8, 1});
    in.areaWidth = c.areaWidth;
    const TableLayout t = LayoutPiles(in);
    EXPECT_EQ(t.foundations[0].X, c.firstX) << c.areaWidth;
    EXPECT_EQ(t.stock[0].X, c.firstX - 16) << c.areaWidth;
  }
}

TEST(WholeTableStyles, Style078PlacesTableauPiles16To18ByTheCount) {
  for (int count : {15, 16, 17, 18, 20}) {
    const TableLayout t = LayoutPiles(StyleInput("078", {"SV", count, 8, 0}));
    for (int k = 1; k <= 15; ++k) EXPECT_TRUE(IsPresent(t.tableau[k - 1])) << count << " T" << k;
    for (int k = 16; k <= 20; ++k) {
      EXPECT_EQ(IsPresent(t.tableau[k - 1]), k <= count && k <= 18) << count << " T" << k;
    }
    if (count >= 16) {
      EXPECT_EQ(t.tableau[15], (TPoint{t.tableau[10].X, t.tableau[10].Y + 96 + 3}));
    }
  }
}

TEST(WholeTableStyles, Style078LinesUpEightFoundationsAfterTheVisibleStock) {
  const TableLayout four = LayoutPiles(StyleInput("078", {"SV", 16, 4, 0}));
  const TableLayout eight = LayoutPiles(StyleInput("078", {"SV", 16, 8, 0}));
  // Four: each 2.2 card widths (156) to the right of the last, from 10 + 156.
  EXPECT_EQ(four.foundations[0].X, 166);
  EXPECT_EQ(four.foundations[3].X, 166 + 3 * 156);
  EXPECT_FALSE(IsPresent(four.foundations[4]));
  // Eight: after "Mazzo_Vis" (10 + 71 + 15) by CW + CW / 6.0, pitch CW + 5.
  EXPECT_EQ(eight.foundations[0], (TPoint{96 + 71 + 11, eight.stock[1].Y}));
  EXPECT_EQ(eight.foundations[7].X, 178 + 7 * 76);
  // The tableau still lies under where the first four foundations were.
  EXPECT_EQ(eight.tableau[1].X, 166);
}

TEST(WholeTableStyles, Style162PutsPilesPast28OnAFifthLine) {
  const TableLayout t28 = LayoutPiles(StyleInput("162", {"", 28, 8, 0}));
  const TableLayout t30 = LayoutPiles(StyleInput("162", {"", 30, 8, 0}));
  EXPECT_FALSE(IsPresent(t28.tableau[28]));
  const int fifth = t30.tableau[21].Y + 96 + 3;
  EXPECT_EQ(t30.tableau[28], (TPoint{t30.tableau[21].X, fifth}));
  EXPECT_EQ(t30.tableau[29], (TPoint{t30.tableau[22].X, fifth}));
  EXPECT_FALSE(IsPresent(t30.tableau[30]));
  for (int k = 0; k < 28; ++k) EXPECT_EQ(t28.tableau[k], t30.tableau[k]) << k;
}

// These take F1-F4 (and "093"-"095" also "Mazzo_Vis") off the table however
// many piles the rules ask for.
TEST(WholeTableStyles, SomeStylesTakePilesTheyDoNotUseOffTheTable) {
  struct Case {
    const char* style;
    int tableau;
    bool visibleOff;
  } const cases[] = {{"051", 16, true}, {"093", 13, true}, {"094", 9, true}, {"095", 12, true}, {"122", 9, false}};
  for (const Case& c : cases) {
    const TableLayout t = LayoutPiles(StyleInput(c.style, {"SVW", c.tableau, 4, 0}));
    for (int f = 0; f < 4; ++f) {
      EXPECT_EQ(t.foundations[f].X, -10000) << c.style << " F" << f + 1;
      EXPECT_FALSE(IsPresent(t.foundations[f])) << c.style << " F" << f + 1;
    }
    EXPECT_EQ(IsPresent(t.stock[1]), !c.visibleOff) << c.style;
    EXPECT_TRUE(IsPresent(t.stock[0])) << c.style;
    EXPECT_TRUE(IsPresent(t.stock[2])) << c.style;
  }
}

TEST(WholeTableStyles, Style056MovesALoneVisibleStockToTheStocksPlace) {
  struct Case {
    int stockShown, visibleShown;
    bool stockPresent, visiblePresent;
  } const cases[] = {
      {0, 1, false, true},  // the one pile is "Mazzo_Vis": it takes the stock's place
      {1, 0, true, false},
      {1, 1, true, false},  // one stock pile: "Mazzo_Vis" is not placed
  };
  const TableLayout two = LayoutPiles(StyleInput("056", {"SV", 12, 8, 2}));
  for (const Case& c : cases) {
    PileLayoutInput in = StyleInput("056", {"S", 12, 8, 2});
    in.stockShown = c.stockShown;
    in.visibleStockShown = c.visibleShown;
    const TableLayout t = LayoutPiles(in);
    SCOPED_TRACE(std::to_string(c.stockShown) + std::to_string(c.visibleShown));
    EXPECT_EQ(IsPresent(t.stock[0]), c.stockPresent);
    EXPECT_EQ(IsPresent(t.stock[1]), c.visiblePresent);
    // Wherever the one pile is, it is where "Mazzo" lies with two piles.
    EXPECT_EQ(c.stockPresent ? t.stock[0] : t.stock[1], two.stock[0]);
    if (!c.stockPresent) {
      EXPECT_EQ(t.stock[0], (TPoint{-10000, -10000}));
    }
  }
  EXPECT_EQ(two.stock[1].X, two.stock[0].X);
}

TEST(WholeTableStyles, Style054StepsRightOnlyUntilT6ClearsTheStock) {
  for (int areaWidth : {1007, 700, 400, 250}) {
    PileLayoutInput in = StyleInput("054", {"SVW", 8, 0, 0});
    in.areaWidth = areaWidth;
    const TableLayout t = LayoutPiles(in);
    const int W = areaWidth - 2;
    const int d = 71 / 2 + 6 / 2;
    const int clear = t.stock[0].X + 71 + 3;
    EXPECT_GT(t.tableau[5].X, clear) << areaWidth;
    const int start = (W - 71) / 2;
    EXPECT_EQ((t.tableau[0].X - start) % 3, 0) << areaWidth;
    // One step fewer would not have cleared it (or no step was taken).
    EXPECT_TRUE(t.tableau[0].X == start || t.tableau[5].X - 3 <= clear) << areaWidth;
    for (int k = 1; k < 7; ++k) EXPECT_EQ(t.tableau[k].X, t.tableau[k - 1].X - d) << areaWidth;
    // T8 has a y but no x: it is not on the table.
    EXPECT_EQ(t.tableau[7].X, kAbsentTableau);
    EXPECT_EQ(t.tableau[7].Y, t.tableau[6].Y + 48 + 4);
    EXPECT_FALSE(IsPresent(t.tableau[7]));
  }
}

TEST(WholeTableStyles, Style054UsesTheSideBySideSpacing) {
  PileLayoutInput in = StyleInput("054", {"SVW", 8, 0, 0});
  in.sideBySideSpacing = 10;
  const TableLayout t = LayoutPiles(in);
  EXPECT_EQ(t.tableau[0].X - t.tableau[1].X, 35 + 5);
}

TEST(WholeTableStyles, Style065LeavesR8OffBecauseT8HasNoPlace) {
  const TableLayout t = LayoutPiles(StyleInput("065", {"", 8, 4, 8}));
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(t.reserves[r].X, t.tableau[r].X) << r;
    EXPECT_TRUE(IsPresent(t.reserves[r])) << r;
  }
  EXPECT_FALSE(IsPresent(t.tableau[7]));
  EXPECT_FALSE(IsPresent(t.reserves[7]));
}

TEST(WholeTableStyles, Style133LeavesTheFirstFoundationOff) {
  const TableLayout t = LayoutPiles(StyleInput("133", {"SW", 1, 13, 0}));
  EXPECT_FALSE(IsPresent(t.foundations[0]));
  // a = 12 / 2.0, b = 8: the fan mode 8 steps of size "B".
  EXPECT_EQ(t.foundations[1], (TPoint{25 + 7 * 71 + 24, 30}));
  EXPECT_EQ(t.foundations[4], (TPoint{t.foundations[1].X, 30 + 96 + 8}));
  EXPECT_EQ(t.foundations[12], (TPoint{t.foundations[3].X, 30 + 3 * 104}));
  EXPECT_EQ(t.stock[2].X, 71 + 40 + 6);
}

TEST(WholeTableStyles, Style083FollowsTheTableauCount) {
  const TableLayout eight = LayoutPiles(StyleInput("083", {"SV", 8, 8, 1}));
  const TableLayout thirteen = LayoutPiles(StyleInput("083", {"SV", 13, 8, 1}));
  // Eight piles line up under the foundations; more start half a pitch left.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(eight.tableau[k].X, eight.foundations[k].X) << k;
  EXPECT_FALSE(IsPresent(eight.tableau[8]));
  EXPECT_EQ(thirteen.tableau[0].X, eight.foundations[0].X - 40);
  EXPECT_TRUE(IsPresent(thirteen.tableau[12]));
  EXPECT_FALSE(IsPresent(thirteen.tableau[13]));
}

TEST(WholeTableStyles, Style053BreaksItsLinesByWord361) {
  PileLayoutInput in = StyleInput("053", {"W", 10, 0, 0});
  in.tableauLines = 2;
  const TableLayout two = LayoutPiles(in);
  EXPECT_EQ(two.tableau[5].X, two.tableau[0].X);
  EXPECT_EQ(two.tableau[5].Y, two.tableau[0].Y + 96 + 10);
  EXPECT_EQ(two.tableau[4].Y, two.tableau[0].Y);
  in.tableauLines = 1;
  in.tableauCount = 5;
  const TableLayout one = LayoutPiles(in);
  for (int k = 1; k < 5; ++k) EXPECT_EQ(one.tableau[k].Y, one.tableau[0].Y);
  EXPECT_EQ(one.tableau[0], two.tableau[0]);
  // On a small screen the lines take the centred three-row set.
  in.screenHeight = 480;
  in.tableauLines = 2;
  in.tableauCount = 10;
  const TableLayout small = LayoutPiles(in);
  EXPECT_EQ(small.tableau[0].X, 15);
  EXPECT_EQ(small.tableau[5].Y - small.tableau[0].Y, 96 + 10);
  EXPECT_EQ(small.stock[2], (TPoint{small.tableau[9].X + 71 + 60, small.tableau[0].Y + 2 * 106}));
}

TEST(WholeTableStyles, Style078WaitsForWord371) {
  // A short area pushes y0 up to T + 5; word 371 = 104 asks for T + 12.
  PileLayoutInput in = StyleInput("078", {"SV", 16, 8, 0});
  in.areaBottom = 400;
  EXPECT_EQ(LayoutPiles(in).stock[0].Y, 10);
  in.deckSize = 104;
  EXPECT_EQ(LayoutPiles(in).stock[0].Y, 17);
}

// Mended: the eight foundations of "078" follow "Mazzo_Vis", and with fewer
// stock piles they would have followed a pile that is not on the table.
TEST(WholeTableStyles, Style078KeepsEightFoundationsOnTheTableWithoutAVisibleStock) {
  const TableLayout two = LayoutPiles(StyleInput("078", {"SV", 16, 8, 0}));
  const TableLayout one = LayoutPiles(StyleInput("078", {"S", 16, 8, 0}));
  const TableLayout none = LayoutPiles(StyleInput("078", {"", 16, 8, 0}));
  EXPECT_EQ(two.foundations[0].X, two.stock[1].X + 71 + 11);
  EXPECT_EQ(one.foundations[0], (TPoint{10 + 71 + 11, one.stock[0].Y}));
  EXPECT_FALSE(IsPresent(none.stock[0]));
  EXPECT_EQ(none.foundations[0], (TPoint{10, none.tableau[0].Y - 96 - 3}));
  for (const TableLayout* t : {&two, &one, &none}) {
    for (int f = 0; f < 8; ++f) {
      EXPECT_TRUE(IsPresent(t->foundations[f])) << f;
      EXPECT_GE(t->foundations[f].X, 0) << f;
    }
  }
}

// Mended: "132" puts T1-T4 under the first four places of its foundation
// line, which a game with fewer foundations leaves partly empty.
TEST(WholeTableStyles, Style132KeepsItsTableauWithFewerThanFourFoundations) {
  const TableLayout four = LayoutPiles(StyleInput("132", {"S", 12, 4, 0}));
  const TableLayout two = LayoutPiles(StyleInput("132", {"S", 12, 2, 0}));
  const TableLayout eight = LayoutPiles(StyleInput("132", {"S", 12, 8, 0}));
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(two.tableau[k], four.tableau[k]) << k;
    EXPECT_EQ(eight.tableau[k], four.tableau[k]) << k;
  }
  for (int k = 0; k < 4; ++k) EXPECT_EQ(four.tableau[k].X, four.foundations[k].X) << k;
  EXPECT_FALSE(IsPresent(two.foundations[2]));
  EXPECT_TRUE(IsPresent(eight.foundations[7]));
  EXPECT_FALSE(IsPresent(eight.foundations[8]));
}

// Mended: no lines at all (word 361 = 0) would divide by zero; it is one line.
TEST(WholeTableStyles, Style053ReadsNoLinesAsOneLine) {
  PileLayoutInput in = StyleInput("053", {"W", 5, 0, 0});
  in.tableauLines = 1;
  const TableLayout one = LayoutPiles(in);
  in.tableauLines = 0;
  EXPECT_EQ(LayoutPiles(in), one);
}

TEST(WholeTableStyles, Style118PutsTheStockOrTheWasteAtTheSeventhSlot) {
  const TableLayout stock = LayoutPiles(StyleInput("118", {"S", 4, 0, 0}));
  const TableLayout waste = LayoutPiles(StyleInput("118", {"SW", 4, 0, 0}));
  const TPoint slot{5 + 6 * 71 + 12, stock.tableau[3].Y + 96 + 16};
  EXPECT_EQ(stock.stock[0], slot);
  EXPECT_FALSE(IsPresent(stock.stock[2]));
  EXPECT_EQ(waste.stock[2], slot);
  EXPECT_FALSE(IsPresent(waste.stock[0]));
}

TEST(WholeTableStyles, Style173IsTheArrangementOf146) {
  for (StyleScreen screen : {StyleScreen{1024, 768}, StyleScreen{640, 480}}) {
    const TableLayout a = LayoutPiles(StyleInput("146", {"S", 6, 8, 8}, screen));
    const TableLayout b = LayoutPiles(StyleInput("173", {"S", 6, 8, 8}, screen));
    EXPECT_EQ(a, b);
  }
}

}  // namespace
