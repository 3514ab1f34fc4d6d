// The tutor's arrow geometry: rounding halves to even, the centres of the
// rectangles, the head's barbs in every direction and the turn-up and stock
// arrows.
#include "shell/hint_arrow.h"

#include <gtest/gtest.h>

// Each test feeds fixed coordinates to the arrow functions and compares whole integer points, so a
// change of one pixel in rounding or direction fails. Rounding to the even neighbour comes first
// because the later expected values depend on it. The y axis runs downwards, as on the screen.
TEST(HintArrowTest, HalvesRoundToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(HintArrowTest, CentresOfRectanglesRoundHalvesToEven) {
  struct Case {
    TableRect rect;
    ArrowPoint centre;
  };
  // A centre is the half sum of opposite edges, rounded once: 10 and 35 give 22.5, so 22. Negative
  // edges follow the same rule.
  const Case cases[] = {
      {{0, 0, 71, 96}, {36, 48}},      // 35.5 up to the even 36
      {{0, 0, 69, 95}, {34, 48}},      // 34.5 down to 34, 47.5 up to 48
      {{10, 20, 35, 52}, {22, 36}},    // small cards: 22.5 to 22
      {{-30, -7, 41, 88}, {6, 40}},    // 5.5 to 6, 40.5 to 40
  };
  for (const Case& c : cases)
    EXPECT_EQ(RectCentre(c.rect), c.centre) << c.rect.left << "," << c.rect.top << "," << c.rect.right;
}

TEST(HintArrowTest, HeadPointsBackAlongTheShaftInEveryDirection) {
  struct Case {
    const char* name;
    ArrowPoint from, to;
    int angle;
    ArrowPoint barb1, barb2;
  };
  // The angle points from the tip back to the tail, so an arrow to the right has 180. A level
  // arrow has its barbs 34 pixels back and 9 aside: tip 100 gives 66. Equal ends count as angle 0.
  const Case cases[] = {
      {"left to right", {0, 0}, {100, 0}, 180, {66, 9}, {66, -9}},
      {"right to left", {100, 0}, {0, 0}, 0, {34, -9}, {34, 9}},
      {"upwards", {0, 100}, {0, 0}, 90, {9, 34}, {-9, 34}},
      {"downwards", {0, 0}, {0, 100}, 270, {-9, 66}, {9, 66}},
      {"down and right", {0, 0}, {100, 100}, 225, {70, 82}, {82, 70}},
      {"nowhere", {5, 5}, {5, 5}, 0, {39, -4}, {39, 14}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArrowHeadAngle(c.from, c.to), c.angle) << c.name;
    const ArrowStroke stroke = ArrowLineStroke(true, c.from, c.to);
    EXPECT_EQ(stroke.from, c.from) << c.name;
    EXPECT_EQ(stroke.tip, c.to) << c.name;
    EXPECT_EQ(stroke.barb1, c.barb1) << c.name;
    EXPECT_EQ(stroke.barb2, c.barb2) << c.name;
  }
}

TEST(HintArrowTest, TheShadowLiesFourPixelsDownRightAndIsDrawnFirst) {
  const std::vector<ArrowStroke> strokes = HintArrowStrokes({10, 200}, {300, 40});
  // The order matters for painting: drawn second, the main arrow covers its shadow where they
  // cross.
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_FALSE(strokes[0].main);
  EXPECT_TRUE(strokes[1].main);
  EXPECT_EQ(strokes[1], ArrowLineStroke(true, {10, 200}, {300, 40}));
  EXPECT_EQ(strokes[0], ArrowLineStroke(false, {14, 204}, {304, 44}));
}

TEST(HintArrowTest, TurnUpAndStockArrowsForEachCardSize) {
  struct Case {
    int width, height;
    ArrowEnds turnUp, stock;  // card at (100, 50)
  };
  // Both arrows share the card's centre as second point. For 85 by 115 that is 100 + 42 and 50 +
  // 58; the tails lie 172 below and 212 to the left.
  const Case cases[] = {
      {85, 115, {{142, 280}, {142, 108}}, {{-70, 108}, {142, 108}}},  // 42.5 to 42, 57.5 to 58, 172.5 to 172
      {71, 96, {{136, 242}, {136, 98}}, {{-42, 98}, {136, 98}}},       // 35.5 to 36, 177.5 to 178
      {59, 80, {{130, 210}, {130, 90}}, {{-18, 90}, {130, 90}}},       // 29.5 to 30, 147.5 to 148
      {25, 32, {{112, 114}, {112, 66}}, {{50, 66}, {112, 66}}},        // 12.5 to 12, 62.5 to 62
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TurnUpArrow(100, 50, c.width, c.height), c.turnUp) << c.width;
    EXPECT_EQ(StockArrow(100, 50, c.width, c.height), c.stock) << c.width;
  }
}
