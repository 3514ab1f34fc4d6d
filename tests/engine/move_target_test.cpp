// What a move does and where it goes, as one value: its factories, its
// equality, and how the executor and the opening-move rule read it.
#include "engine/move_target.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/face_up_rules.h"
#include "engine/move_executor.h"
#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "engine/undo_redo.h"
#include "tests/engine/legality_test_support.h"

namespace qbtest {
namespace {

using Action = MoveTarget::Action;

struct NamedTarget {
  const char* name;
  MoveTarget target;
};

// One target of every action, each of the piles it can concern.
std::vector<NamedTarget> EveryKindOfTarget() {
  return {
      {"card to foundation 3", MoveTarget::ToPile({kKindFoundation, 2})},
      {"card to tableau pile 3", MoveTarget::ToPile({kKindTableau, 2})},
      {"card to reserve 3", MoveTarget::ToPile({kKindReserve, 2})},
      {"card to tableau pile 4", MoveTarget::ToPile({kKindTableau, 3})},
      {"card to the waste", MoveTarget::ToPile(StockGroupPile(1))},
      {"card to the second waste", MoveTarget::ToPile(StockGroupPile(2))},
      {"autoplay to foundation 3", MoveTarget::Autoplay(2)},
      {"stock click to the waste", MoveTarget::StockClick(StockGroupPile(1))},
      {"stock click to the second waste", MoveTarget::StockClick(StockGroupPile(2))},
      {"deal to the tableau", MoveTarget::DealToTableaus()},
      {"deal the last row", MoveTarget::DealLastRow()},
      {"deal to the reserves", MoveTarget::DealToReserves()},
      {"deal to tableau pile 3", MoveTarget::DealToTableau(2)},
      {"deal to reserve 3", MoveTarget::DealToReserve(2)},
      {"fill the empty tableau piles", MoveTarget::FillEmptyTableaus()},
      {"discard the selection", MoveTarget::DiscardSelection()},
      {"refill after a discard", MoveTarget::RefillAfterDiscard()},
      {"close up and refill", MoveTarget::CloseUpAndRefill()},
      {"no target", MoveTarget()},
  };
}

TEST(MoveTarget, FactoriesSayTheActionAndThePile) {
  const struct {
    MoveTarget target;
    Action action;
    PileRef pile;
    bool putsCard;
  } cases[] = {
      {MoveTarget::ToPile({kKindFoundation, 15}), Action::kToPile, {kKindFoundation, 15}, true},
      {MoveTarget::ToPile({kKindTableau, 0}), Action::kToPile, {kKindTableau, 0}, true},
      {MoveTarget::ToPile({kKindReserve, 9}), Action::kToPile, {kKindReserve, 9}, true},
      {MoveTarget::ToPile(StockGroupPile(1)), Action::kToPile, StockGroupPile(1), true},
      {MoveTarget::ToPile(StockGroupPile(2)), Action::kToPile, StockGroupPile(2), true},
      {MoveTarget::Autoplay(0), Action::kAutoplay, {kKindFoundation, 0}, true},
      {MoveTarget::StockClick(StockGroupPile(1)), Action::kStockClick, StockGroupPile(1), false},
      {MoveTarget::StockClick(StockGroupPile(2)), Action::kStockClick, StockGroupPile(2), false},
      {MoveTarget::StockRedeal(), Action::kStockClick, StockGroupPile(2), false},
      {MoveTarget::DealToTableaus(), Action::kDealToTableaus, {}, false},
      {MoveTarget::DealLastRow(), Action::kDealLastRow, {}, false},
      {MoveTarget::DealToReserves(), Action::kDealToReserves, {}, false},
      {MoveTarget::DealToTableau(39), Action::kDealToPile, {kKindTableau, 39}, false},
      {MoveTarget::DealToReserve(1), Action::kDealToPile, {kKindReserve, 1}, false},
      {MoveTarget::FillEmptyTableaus(), Action::kFillEmptyTableaus, {}, false},
      {MoveTarget::DiscardSelection(), Action::kDiscardSelection, {}, false},
      {MoveTarget::RefillAfterDiscard(), Action::kRefillAfterDiscard, {}, false},
      {MoveTarget::CloseUpAndRefill(), Action::kCloseUpAndRefill, {}, false},
      {MoveTarget(), Action::kNone, {}, false},
  };
  for (const auto& c : cases) {
    const std::string label = PileNameOf(c.pile) + " / action " + std::to_string(static_cast<int>(c.action));
    EXPECT_EQ(c.target.action(), c.action) << label;
    EXPECT_EQ(c.target.pile(), c.pile) << label;
    EXPECT_EQ(c.target.PutsCardOnPile(), c.putsCard) << label;
    EXPECT_EQ(static_cast<bool>(c.target), c.action != Action::kNone) << label;
  }
}

TEST(MoveTarget, EveryKindOfTargetDiffersFromEveryOtherAndEqualsItsTwin) {
  const std::vector<NamedTarget> first = EveryKindOfTarget(), second = EveryKindOfTarget();
  for (size_t a = 0; a < first.size(); ++a) {
    for (size_t b = 0; b < second.size(); ++b) {
      EXPECT_EQ(first[a].target == second[b].target, a == b) << first[a].name << " / " << second[b].name;
    }
  }
}

TEST(MoveTarget, StockGroupPilesAreTakenByTheirPlace) {
  // However the caller spelled the stock group pile, one place is one target.
  EXPECT_EQ(MoveTarget::ToPile({kKindWaste, 0}), MoveTarget::ToPile(StockGroupPile(1)));
  EXPECT_EQ(MoveTarget::ToPile({kKindSecondWaste, 7}), MoveTarget::ToPile(StockGroupPile(2)));
  EXPECT_EQ(MoveTarget::ToPile({kKindStock, 3}).pile(), StockGroupPile(0));
  // A stock click sends its cards to the waste or else to the second waste.
  EXPECT_EQ(MoveTarget::StockClick({kKindWaste, 0}), MoveTarget::StockClick(StockGroupPile(1)));
  EXPECT_EQ(MoveTarget::StockClick(StockGroupPile(0)), MoveTarget::StockClick(StockGroupPile(2)));
  EXPECT_EQ(MoveTarget::StockRedeal(), MoveTarget::StockClick(StockGroupPile(2)));
  EXPECT_NE(MoveTarget::StockRedeal(), MoveTarget::StockClick(StockGroupPile(1)));
}

class MoveTargetTable : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    SetRules(rule::kTableauDealMode, 40, 1);
    SetGameFlag(game_flag::kGameInProgress, 1);
    Tableau(0) = PileOf({Spades(9), Hearts(1)});
    Tableau(1) = PileOf({Clubs(4)});
    Stock() = PileOf({Diamonds(2), Diamonds(3)});
  }
  static const std::string& PileText(const PileRef& pile) {
    switch (pile.kind) {
      case kKindFoundation: return Foundation(pile.index);
      case kKindTableau: return Tableau(pile.index);
      case kKindReserve: return Reserve(pile.index);
      default: return Engine().stockGroup[static_cast<size_t>(pile.index)];
    }
  }
  static std::string TableText() {
    std::string text;
    for (int i = 0; i < 3; ++i) text += Engine().stockGroup[static_cast<size_t>(i)] + "|";
    for (int i = 0; i < 8; ++i) text += Tableau(i) + "|";
    for (int i = 0; i < 4; ++i) text += Foundation(i) + "|" + Reserve(i) + "|";
    return text;
  }
};

TEST_F(MoveTargetTable, TheExecutorPutsTheCardWhereTheTargetSays) {
  const struct {
    const char* name;
    int card;
    MoveTarget target;
    PileRef pile;          // where the card lands; no pile: nothing moves
    std::string expected;  // that pile afterwards
  } cases[] = {
      {"the waste", Hearts(1), MoveTarget::ToPile(StockGroupPile(1)), StockGroupPile(1), PileOf({Hearts(1)})},
      {"the second waste", Hearts(1), MoveTarget::ToPile(StockGroupPile(2)), StockGroupPile(2), PileOf({Hearts(1)})},
      {"a foundation by hand", Hearts(1), MoveTarget::ToPile({kKindFoundation, 3}), PileRef{kKindFoundation, 3},
       PileOf({Hearts(1)})},
      {"a foundation by autoplay", Hearts(1), MoveTarget::Autoplay(1), PileRef{kKindFoundation, 1},
       PileOf({Hearts(1)})},
      {"a reserve", Hearts(1), MoveTarget::ToPile({kKindReserve, 2}), PileRef{kKindReserve, 2}, PileOf({Hearts(1)})},
      {"the last tableau pile in use", Clubs(4), MoveTarget::ToPile({kKindTableau, 7}), PileRef{kKindTableau, 7},
       PileOf({Clubs(4)})},
      {"one tableau pile from the stock", 1, MoveTarget::DealToTableau(5), PileRef{kKindTableau, 5},
       PileOf({Diamonds(3)})},
      {"a tableau pile the game does not have", Clubs(4), MoveTarget::ToPile({kKindTableau, 8}), PileRef{}, ""},
      {"a foundation the game does not have", Hearts(1), MoveTarget::Autoplay(4), PileRef{}, ""},
      {"a reserve below the first", Hearts(1), MoveTarget::ToPile({kKindReserve, -1}), PileRef{}, ""},
      {"a deal to a pile the game does not have", 1, MoveTarget::DealToTableau(8), PileRef{}, ""},
      {"the stock itself", Hearts(1), MoveTarget::ToPile(StockGroupPile(0)), PileRef{}, ""},
      {"a card that is not on the table", Hearts(2), MoveTarget::ToPile({kKindTableau, 3}), PileRef{}, ""},
      {"no target", Hearts(1), MoveTarget(), PileRef{}, ""},
  };
  for (const auto& c : cases) {
    SetUp();
    const std::string before = TableText();
    ExecuteMove(c.card, c.target);
    if (!c.pile) {
      EXPECT_EQ(TableText(), before) << c.name;
      EXPECT_EQ(UndoStepCount(), 0) << c.name << ": no step to undo";
      continue;
    }
    EXPECT_EQ(PileText(c.pile), c.expected) << c.name;
    EXPECT_EQ(UndoStepCount(), 1) << c.name;
    ASSERT_TRUE(UndoRedo(true)) << c.name;
    EXPECT_EQ(TableText(), before) << c.name << ": undone";
  }
}

TEST_F(MoveTargetTable, BeforeTheOpeningFillOnlyATableauCardToAFoundationMayMove) {
  SetRule(rule::kOpeningMoveRule, 1);
  MainGame().SetWord(state::kFillCount, 0);
  Waste() = PileOf({Hearts(13)});
  const struct {
    const char* name;
    int card;
    MoveTarget target;
    bool allowed;
  } cases[] = {
      {"no target chosen yet", Hearts(1), MoveTarget(), true},
      {"tableau card to a foundation", Hearts(1), MoveTarget::ToPile({kKindFoundation, 0}), true},
      {"tableau card to a foundation by autoplay", Hearts(1), MoveTarget::Autoplay(2), true},
      {"tableau card to a tableau pile", Hearts(1), MoveTarget::ToPile({kKindTableau, 3}), false},
      {"tableau card to a reserve", Hearts(1), MoveTarget::ToPile({kKindReserve, 0}), false},
      {"tableau card to the second waste", Hearts(1), MoveTarget::ToPile(StockGroupPile(2)), false},
      {"waste card to a foundation", Hearts(13), MoveTarget::ToPile({kKindFoundation, 0}), false},
      {"a stock click", 0, MoveTarget::StockClick(StockGroupPile(1)), false},
      {"a deal to a tableau pile", 1, MoveTarget::DealToTableau(0), false},
  };
  for (const auto& c : cases) EXPECT_EQ(RestrictBeforeFill(c.card, c.target), c.allowed) << c.name;
  // Once the fill has come, any move is free again.
  MainGame().SetWord(state::kFillCount, 1);
  EXPECT_TRUE(RestrictBeforeFill(Hearts(1), MoveTarget::ToPile({kKindTableau, 3})));
}

}  // namespace
}  // namespace qbtest
