#include "foundation/row_offsets.h"

#include <array>

#include "foundation/shared_random.h"

namespace {

using Row = std::array<int16_t, kRowOffsetEntries>;
std::array<Row, kRowOffsetRows> rowOffsets{};

bool InRange(int row, int index) {
  return row >= 1 && row <= kRowOffsetRows && index >= 0 && index < kRowOffsetEntries;
}

// Steps of 1 and 2 survive only after a 3, and 3 (which becomes -1) only
// after something else; the running sum is pulled back into -2..2, so a
// pile never drifts far from its line.
void FillRow(Row& row) {
  row[0] = 0;
  int prev = RandomBelow(4);
  int sum = 0;
  for (int entry = 1; entry <= 12; ++entry) {
    int r = RandomBelow(4);
    if (prev > 2 && r > 2) r = 0;
    else if (r > 0 && prev <= 2 && r <= 2) r = 0;
    prev = r;
    if (r > 2) r = 2 - r;
    sum += r;
    if (sum > 2) {
      r -= 2;
      sum -= 2;
    } else if (sum < -2) {
      r += 2;
      sum += 2;
    }
    row[entry] = static_cast<int16_t>(r);
  }
}

}  // namespace

void RandomizeRowOffsets() {
  for (Row& row : rowOffsets) FillRow(row);
}

void SetRowOffset(int row, int index, int16_t value) {
  if (InRange(row, index)) rowOffsets[row - 1][index] = value;
}

int16_t GetRowOffset(int row, int index) { return InRange(row, index) ? rowOffsets[row - 1][index] : int16_t{0}; }

void ClearRowOffsets() { rowOffsets = {}; }
