// A whole-table arrangement that leaves most of a wide window empty stands
// in its middle (Shamrocks' rows of fans); one that fills the window is
// laid out as before.
#include <algorithm>
#include <gtest/gtest.h>

#include "tests/view/layout_test_support.h"
#include "view/pile_footprints.h"
#include "view/pile_layout.h"

namespace {

struct Margins {
  int left, right;
};

// The empty room left and right of the dealt table's cards.
Margins TableMargins(const PlayArea& area) {
  int left = area.width, right = 0;
  for (const PileFootprint& pile : PilesInUse()) {
    if (!pile.present) continue;
    left = std::min(left, pile.cards.Left);
    right = std::max(right, pile.cards.Right);
  }
  return {left - area.left, area.width - right};
}

TEST(SparseTableCentring, ShamrocksStandsInTheMiddleOfAWideWindow) {
  constexpr int kShamrocks = 466;
  qbtest::LayoutTable table(1600, 900);
  table.Prepare(kShamrocks, "B");
  DealSampleCards();
  const Margins m = TableMargins(CurrentPlayArea());
  EXPECT_GT(m.left, 200) << "against the left edge";
  // Centred on the cards' own places: the fans reach a little to the right.
  EXPECT_NEAR(m.left, m.right, 2 * CardWidth()) << m.left << " left, " << m.right << " right";
}

}  // namespace
