#pragma once
// The geometry of the tutor's arrows, in table (window) coordinates: where a
// hint's arrow starts and ends, and the strokes that draw it (a dotted grey
// shadow four pixels down and right, then the yellow arrow, each a shaft
// and an open V-shaped head at the tip). Every half rounds to the even
// neighbour, so the arrows fall on the same pixels wherever they are drawn.
#include <vector>

#include "engine/table_geometry.h"

struct ArrowPoint {
  int x = 0, y = 0;
  bool operator==(const ArrowPoint&) const = default;
};

// One arrow line: the shaft from `from` to `tip`, the head from barb1 to the
// tip and on to barb2.
struct ArrowStroke {
  bool main = true;  // false: the shadow
  ArrowPoint from, tip, barb1, barb2;
  bool operator==(const ArrowStroke&) const = default;
};

// Half-way values go to the even integer (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int RoundHalfEven(double value);

// The centre of a rectangle: each lower edge plus half the extent, rounded.
ArrowPoint RectCentre(const TableRect& rect);

// The head's angle in whole degrees (see ArrowLineStroke).
int ArrowHeadAngle(ArrowPoint from, ArrowPoint to);
// One line of the arrow with its head at `to`; the barbs lie 35 pixels back
// from the tip, 15 degrees either side of the shaft.
ArrowStroke ArrowLineStroke(bool main, ArrowPoint from, ArrowPoint to);
// The whole hint arrow: the shadow first, then the arrow.
std::vector<ArrowStroke> HintArrowStrokes(ArrowPoint from, ArrowPoint to);

struct ArrowEnds {
  ArrowPoint from, to;
  bool operator==(const ArrowEnds&) const = default;
};
// A face-down card to turn, its top-left corner at (x, y): a vertical arrow
// pointing up, its tip half a card below the card's top edge.
ArrowEnds TurnUpArrow(int x, int y, int cardWidth, int cardHeight);
// A stock pile with its top-left corner at (left, top): a horizontal arrow
// from two cards to the left, its tip in the pile's middle.
ArrowEnds StockArrow(int left, int top, int cardWidth, int cardHeight);
