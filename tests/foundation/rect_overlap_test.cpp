#include "foundation/rect_overlap.h"

#include <gtest/gtest.h>

TEST(RectOverlap, CornersInsideCountAndGiveTheirArea) {
  // B: a 71x96 pile at (100,100).
  EXPECT_TRUE(RectsOverlap(150, 150, 221, 246, 100, 100, 171, 196));
  EXPECT_EQ(RectOverlapArea(150, 150, 221, 246, 100, 100, 171, 196), (171 - 150) * (196 - 150));
  EXPECT_EQ(RectOverlapArea(50, 50, 121, 146, 100, 100, 171, 196), (121 - 100) * (146 - 100));
  EXPECT_EQ(RectOverlapArea(50, 150, 121, 246, 100, 100, 171, 196), (121 - 100) * (196 - 150));
  EXPECT_EQ(RectOverlapArea(150, 50, 221, 146, 100, 100, 171, 196), (171 - 150) * (146 - 100));
}

TEST(RectOverlap, ApartRectanglesDoNotOverlap) {
  EXPECT_FALSE(RectsOverlap(100, 0, 171, 96, 100, 200, 171, 296));
  EXPECT_EQ(RectOverlapArea(100, 0, 171, 96, 100, 200, 171, 296), 0);
  EXPECT_FALSE(RectsOverlap(300, 100, 371, 196, 100, 100, 171, 196));
}

TEST(RectOverlap, ATallRunThroughAPileIsFoundBySampling) {
  // A's left edge inside B's columns, A's top 40 above B's top, bottom below B's bottom.
  EXPECT_TRUE(RectsOverlap(120, 60, 191, 260, 100, 100, 171, 196));
  EXPECT_EQ(RectOverlapArea(120, 60, 191, 260, 100, 100, 171, 196), (171 - 120) * (260 - 60));
  // Right edge inside instead.
  EXPECT_EQ(RectOverlapArea(80, 60, 151, 260, 100, 100, 171, 196), (151 - 100) * (260 - 60));
  // A run whose 50-pixel samples all miss a thin B.
  EXPECT_FALSE(RectsOverlap(120, 0, 191, 300, 100, 10, 171, 40));
  EXPECT_EQ(RectOverlapArea(120, 0, 191, 300, 100, 10, 171, 40), 0);
}
