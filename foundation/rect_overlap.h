#pragma once
// How much a dragged card or run (A) covers a candidate pile (B): used to pick
// the drop target. Arguments are A's left, top, right, bottom, then B's.
#include <cstdint>

bool RectsOverlap(int16_t aLeft, int16_t aTop, int16_t aRight, int16_t aBottom, int16_t bLeft, int16_t bTop,
                  int16_t bRight, int16_t bBottom);
int RectOverlapArea(int16_t aLeft, int16_t aTop, int16_t aRight, int16_t aBottom, int16_t bLeft, int16_t bTop,
                    int16_t bRight, int16_t bBottom);
