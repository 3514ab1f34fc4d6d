// The special game kinds are reached through their hook tables alone: a kind
// that exists only in a test's table takes the presses it claims, and the
// common road takes them back when the table goes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/drag_drop.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_kinds.h"
#include "engine/pile_access.h"
#include "engine/scoped_roles.h"
#include "engine/table_press.h"
#include "engine/won_lost_tests.h"
#include "foundation/game_state.h"
#include "tests/engine/legality_test_support.h"

namespace qbtest {
namespace {

// A special code that no game of the catalogue uses.
constexpr int kFakeCode = 97;

// The table's geometry reduced to one spot: every point hits the same card.
class OneSpot : public NoTableGeometry {
 public:
  TableHit CardAtPoint(int, int) override { return hit; }
  TableHit hit;
};

class FakeKindTest : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    SetGameFlag(game_flag::kGameInProgress, 1);
    Tableau(0) = PileOf({Hearts(9)});
    Stock() = PileOf({Clubs(4)});
    spot.hit = {{kKindTableau, 0}, Hearts(9), 10, 20, 81, 116};
  }
  void TearDown() override { ResetMouseDrag(); }

  // A kind whose presses are all its own, noting each one.
  GameKindHooks FakeKind() {
    GameKindHooks hooks = CommonKindHooks();
    hooks.ownsRightPress = true;
    hooks.pressTableauCard = [this](int button, const TableHit& hit, int pile) {
      presses.push_back("tableau " + std::to_string(button) + " " + std::to_string(hit.card) + " " +
                        std::to_string(pile));
      return KindPress{KindPress::kSettled, true};
    };
    hooks.pressStock = [this] {
      presses.push_back("stock");
      return std::optional<bool>(false);
    };
    return hooks;
  }

  OneSpot spot;
  ScopedRole<TableGeometry> geometry{spot};
  std::vector<std::string> presses;
};

TEST_F(FakeKindTest, TakesThePressesItClaimsAndOnlyWhileItsTableIsInstalled) {
  SetRule(rule::kSpecialGameCode, kFakeCode);
  {
    ScopedGameKind fake(kFakeCode, FakeKind());
    EXPECT_TRUE(TableMouseDown(kLeftButton, 0, 15, 25));
    EXPECT_TRUE(TableMouseDown(kRightButton, 0, 15, 25));  // no click to a destination
    spot.hit = {StockGroupPile(0), Clubs(4), 10, 20, 81, 116};
    EXPECT_FALSE(TableMouseDown(kLeftButton, 0, 15, 25));
    EXPECT_EQ(presses, (std::vector<std::string>{"tableau 0 " + std::to_string(Hearts(9)) + " 0",
                                                 "tableau 1 " + std::to_string(Hearts(9)) + " 0", "stock"}));
    EXPECT_EQ(Stock(), PileOf({Clubs(4)})) << "the kind refused the deal";
  }
  // The common road again: the card is lifted for a drag, and nothing is noted.
  presses.clear();
  spot.hit = {{kKindTableau, 0}, Hearts(9), 10, 20, 81, 116};
  EXPECT_FALSE(TableMouseDown(kLeftButton, 0, 15, 25));
  EXPECT_TRUE(IsDragging());
  EXPECT_TRUE(presses.empty());
}

TEST_F(FakeKindTest, ALiftedCardOfAKindThatBuildsTheWasteGoesStraightThere) {
  SetRule(rule::kSpecialGameCode, kFakeCode);
  SetRule(rule::kWastePlacement, 1);
  GameKindHooks hooks = CommonKindHooks();
  hooks.liftedCardGoesToWaste = true;
  hooks.pressTableauCard = [](int, const TableHit&, int) { return KindPress{KindPress::kPickCard}; };
  ScopedGameKind fake(kFakeCode, hooks);
  EXPECT_TRUE(TableMouseDown(kLeftButton, 0, 15, 25));
  EXPECT_EQ(Tableau(0), "");
  EXPECT_EQ(SecondWaste(), PileOf({Hearts(9)}));
}

// A kind's table carries what it allows as well as its presses: piles that
// keep the places of the cards that left them are cleared only for a kind
// that says so.
TEST_F(FakeKindTest, APileOfLeftPlacesIsClearedOnlyForAKindThatKeepsThem) {
  SetRule(rule::kSpecialGameCode, kFakeCode);
  Stock().clear();
  Tableau(0) = "000000";
  for (const bool keepsPlaces : {false, true}) {
    GameKindHooks hooks = CommonKindHooks();
    hooks.emptyPilesKeepPlaces = keepsPlaces;
    ScopedGameKind fake(kFakeCode, hooks);
    EXPECT_EQ(IsTableCleared(), keepsPlaces) << keepsPlaces;
  }
}

TEST(GameKinds, EachSpecialCodeBelongsToOneKindAtMost) {
  std::set<int> seen;
  for (const GameKindEntry& kind : GameKinds()) {
    EXPECT_FALSE(kind.specialCodes.empty()) << kind.name;
    for (int code : kind.specialCodes) {
      EXPECT_TRUE(code > 0 && code < kSpecialCodeCount) << kind.name << ": " << code;
      EXPECT_TRUE(seen.insert(code).second) << kind.name << ": code " << code << " twice";
    }
  }
}

}  // namespace
}  // namespace qbtest
