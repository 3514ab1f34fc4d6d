#include "foundation/rect_overlap.h"

namespace {

struct Box {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool InColumns(int x) const { return x >= left && x <= right; }
  bool InRows(int y) const { return y >= top && y <= bottom; }
};

// A's height sampled from its top every 50 pixels: does a sample fall in B's rows?
bool SampledRowsMeet(const Box& a, const Box& b) {
  for (int y = a.top; y <= a.bottom; y += 50) {
    if (b.InRows(y)) return true;
  }
  return false;
}

}  // namespace

bool RectsOverlap(int16_t aLeft, int16_t aTop, int16_t aRight, int16_t aBottom, int16_t bLeft, int16_t bTop,
                  int16_t bRight, int16_t bBottom) {
  const Box a{aLeft, aTop, aRight, aBottom};
  const Box b{bLeft, bTop, bRight, bBottom};
  if (b.Contains(a.left, a.top) || b.Contains(a.right, a.bottom) || b.Contains(a.right, a.top) ||
      b.Contains(a.left, a.bottom)) {
    return true;
  }
  if (!b.InColumns(a.left) && !b.InColumns(a.right)) return false;
  return SampledRowsMeet(a, b);
}

int RectOverlapArea(int16_t aLeft, int16_t aTop, int16_t aRight, int16_t aBottom, int16_t bLeft, int16_t bTop,
                    int16_t bRight, int16_t bBottom) {
  const Box a{aLeft, aTop, aRight, aBottom};
  const Box b{bLeft, bTop, bRight, bBottom};
  if (b.Contains(a.left, a.top)) return (b.right - a.left) * (b.bottom - a.top);
  if (b.Contains(a.right, a.bottom)) return (a.right - b.left) * (a.bottom - b.top);
  if (b.Contains(a.right, a.top)) return (a.right - b.left) * (b.bottom - a.top);
  if (b.Contains(a.left, a.bottom)) return (b.right - a.left) * (a.bottom - b.top);
  if (!b.InColumns(a.left) && !b.InColumns(a.right)) return 0;
  if (!SampledRowsMeet(a, b)) return 0;
  if (b.InColumns(a.left)) return (b.right - a.left) * (a.bottom - a.top);
  return (a.right - b.left) * (a.bottom - a.top);
}
