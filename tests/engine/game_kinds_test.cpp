// The special game kinds are reached through their hook tables alone: a kind
// that exists only in a test's table takes the presses it claims, and the
// common road takes them back when the table goes.
#include "engine/game_kinds.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "engine/drag_drop.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_kind_registry.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/row_grid_gap_rules.h"
#include "engine/scoped_roles.h"
#include "engine/scores.h"
#include "engine/select_and_remove.h"
#include "engine/special_game_states.h"
#include "engine/table_labels.h"
#include "engine/table_press.h"
#include "engine/won_lost_tests.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "tests/engine/game_state_test_support.h"
#include "tests/engine/legality_test_support.h"
#include "tests/engine/recorded_player_messages.h"
#include "tests/support/test_support.h"

namespace qbtest {
namespace {

// A special code that no game of the catalogue uses.
constexpr int kFakeCode = 97;

std::vector<int> SelectedCardsOf(const std::string& pile) {
  std::vector<int> cards;
  for (int k = 0; k < PileCardCount(pile); ++k) cards.push_back(PileCardAt(pile, k));
  return cards;
}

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
    hooks.presses.ownsRightPress = true;
    hooks.presses.pressTableauCard = [this](int button, const TableHit& hit, int pile) {
      presses.push_back("tableau " + std::to_string(button) + " " + std::to_string(hit.card) + " " +
                        std::to_string(pile));
      return KindPress{KindPress::kSettled, true};
    };
    hooks.presses.pressStock = [this] {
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
  hooks.presses.liftedCardGoesToWaste = true;
  hooks.presses.pressTableauCard = [](int, const TableHit&, int) { return KindPress{KindPress::kPickCard}; };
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
    hooks.legality.emptyPilesKeepPlaces = keepsPlaces;
    ScopedGameKind fake(kFakeCode, hooks);
    EXPECT_EQ(IsTableCleared(), keepsPlaces) << keepsPlaces;
  }
}

// The end of a game is the kind's too: its won test, its score and its lost
// test come from its table, and the common ones come back with the table gone.
class FakeKindEndTest : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    SetRule(rule::kDeckSize, 52);
    SetCfgField(cfg_field::kScoringMode, "01");
    SetGameFlag(game_flag::kGameInProgress, 1);
    SetRule(rule::kSpecialGameCode, kFakeCode);
  }
  GameKindHooks FakeKind() {
    GameKindHooks hooks = CommonKindHooks();
    hooks.end.isGameWon = [this] { return won; };
    hooks.scoring.tableScore = [] { return 1234; };
    hooks.end.isLostByTable = [this](int score) {
      lostAsked.push_back(score);
      return lost;
    };
    hooks.end.announceWin = [this] { ++announced; };
    return hooks;
  }
  bool won = false, lost = false;
  std::vector<int> lostAsked;
  int announced = 0;
  ScoreUi ui;
  GameEndUi end;
  MessageRecorder messages;
  RecordedPlayerMessages player;
};

TEST_F(FakeKindEndTest, ItsWonTestDecidesEvenOverAClearedTable) {
  ASSERT_TRUE(IsTableCleared());
  {
    ScopedGameKind fake(kFakeCode, FakeKind());
    EXPECT_FALSE(IsGameWon());
    AnnounceSpecialWin();
    EXPECT_EQ(announced, 0) << "nothing is said of a game not won";
    won = true;
    EXPECT_TRUE(IsGameWon());
    AnnounceSpecialWin();
    EXPECT_EQ(announced, 1);
    Tableau(0) = PileOf({Hearts(5)});
    EXPECT_TRUE(IsGameWon()) << "a card left on the table does not matter to this kind";
  }
  EXPECT_FALSE(IsGameWon()) << "the common test wants the table cleared";
  Tableau(0).clear();
  EXPECT_TRUE(IsGameWon());
}

TEST_F(FakeKindEndTest, ItsScoreIsStoredAndItsLostTestEndsTheGame) {
  {
    ScopedGameKind fake(kFakeCode, FakeKind());
    CheckSpecialGameState();
    EXPECT_EQ(GetRunningScore(), 1234);
    EXPECT_EQ(ui.shown, std::vector<int>{1234});
    EXPECT_EQ(lostAsked, std::vector<int>{1234}) << "the lost test sees the score of the table";
    EXPECT_TRUE(player.Shown().empty());

    lost = true;
    CheckSpecialGameState();
    ASSERT_EQ(player.Shown().size(), 1u);
    EXPECT_EQ(player.Shown()[0].text, "The game is lost.");
    EXPECT_EQ(end.finished, 1);

    // Asked by its code while another game is in play, the kind still scores.
    SetRule(rule::kSpecialGameCode, 0);
    EXPECT_EQ(ComputeSpecialScore(kFakeCode).score, 1234);
    EXPECT_EQ(ComputeSpecialScore(0).score, ComputeCardScore());
  }
  SetRule(rule::kSpecialGameCode, kFakeCode);
  Foundation(0) = FillerPile(3);
  CheckSpecialGameState();
  EXPECT_EQ(GetRunningScore(), -52 + 15) << "the cards played, once the kind's table is gone";
}

// What a kind does after a move: its step on the pile a card landed on, and
// the kind's won test, which every move that moved cards asks last, come
// from its table.
TEST_F(FakeKindEndTest, ItsStepsAfterAMoveRunThroughItsTable) {
  SetRules(rule::kTableauMethod, 40, 0);
  Tableau(0) = PileOf({Hearts(9)});
  Tableau(1) = PileOf({Clubs(4)});
  for (const bool wins : {true, false}) {
    won = wins;
    std::vector<std::string> landed;
    GameKindHooks hooks = FakeKind();
    hooks.moves.cardLandedOnTableau = [&](int card, int pile) {
      landed.push_back(IntToStr(card) + " on " + IntToStr(pile));
    };
    ScopedGameKind fake(kFakeCode, hooks);
    SetGameFlag(game_flag::kWonByLastMove, wins ? 0 : 1);
    const int to = wins ? 0 : 1;
    ExecuteMove(Clubs(4), MoveTarget::ToPile({kKindTableau, to}));
    EXPECT_EQ(landed, std::vector<std::string>{IntToStr(Clubs(4)) + " on " + IntToStr(to)});
    EXPECT_EQ(GetGameFlag(game_flag::kWonByLastMove), wins) << "the kind's won test, cards on the table";
  }
}

// The labels over the table follow the traits of the kind's table.
TEST_F(FakeKindEndTest, TheLabelsOverTheTableFollowTheKindsTraits) {
  SetRule(rule::kTableauCount, 3);
  SetRule(rule::kReserveCount, 1);
  Foundation(0) = PileOf({Hearts(3)});
  Tableau(1) = FillerPile(13);
  struct Case {
    const char* name;
    std::function<void(GameKindHooks&)> trait;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"common", [](GameKindHooks&) {}, {}},
      {"pile numbers", [](GameKindHooks& h) { h.drawing.numbersTableauPiles = true; }, {"1", "2", "3"}},
      {"pile numbers and the reserve's",
       [](GameKindHooks& h) { h.drawing.numbersTableauPiles = h.drawing.numbersReserveAs13 = true; },
       {"1", "2", "3", "13"}},
      {"card counts",
       [](GameKindHooks& h) { h.drawing.countsCardsPerPile = true; },
       {"0 cards", "Completed", "0 cards"}},
      {"foundation hints", [](GameKindHooks& h) { h.drawing.showsFoundationHints = true; }, {"4", "", "", ""}},
      {"waste groups", [](GameKindHooks& h) { h.legality.wasteTakenInGroupsOf20 = true; }, {"20/20"}},
  };
  for (const Case& c : cases) {
    GameKindHooks hooks = CommonKindHooks();
    c.trait(hooks);
    ScopedGameKind fake(kFakeCode, hooks);
    std::vector<std::string> texts;
    for (const TableLabel& label : SpecialTableLabels(71, 96)) texts.push_back(label.text);
    EXPECT_EQ(texts, c.texts) << c.name;
  }
}

// Traits asked of a kind by its code, whatever game is in play.
TEST_F(FakeKindEndTest, AMemoryKindThatPairsTwinsIsAskedByItsCode) {
  SetRule(rule::kSpecialGameCode, 0);
  GameKindHooks hooks = CommonKindHooks();
  hooks.selection.memoryPairsAreTwins = true;
  ScopedGameKind fake(kFakeCode, hooks);
  EXPECT_FALSE(IsMemoryPair(Hearts(5), Diamonds(5), kFakeCode));
  EXPECT_TRUE(IsMemoryPair(Hearts(5), Hearts(5) + 52, kFakeCode));
  EXPECT_TRUE(IsMemoryPair(Hearts(5), Diamonds(5), 0));
}

// A select-and-remove kind made of its table alone: what the selection takes,
// when it is complete, how it leaves and what the stock does.
TEST_F(FakeKindTest, ASelectAndRemoveKindChoosesItsCardsGroupsAndStockThroughItsTable) {
  SetRule(rule::kSpecialGameCode, kFakeCode);
  SetRule(rule::kSelectAndRemove, 13);
  Tableau(1) = PileOf({Clubs(4), Hearts(2)});
  std::vector<std::vector<int>> removed;
  int stockPresses = 0;
  GameKindHooks hooks = CommonKindHooks();
  hooks.selection.selectionTakesCard = [](const std::vector<int>& sel, const TableHit&) {
    return CardSuit(sel.back()) == 0;
  };
  hooks.selection.isSelectionComplete = [](const std::vector<int>& sel) { return sel.size() == 2; };
  hooks.selection.removeSelection = [&] { removed.push_back(SelectedCardsOf(Foundation(0))); };
  hooks.selection.pressStockToSelect = [&](const TableHit& hit) {
    return hit.pile.kind == kKindStock && ++stockPresses > 0;
  };
  ScopedGameKind fake(kFakeCode, hooks);
  MessageRecorder messages;

  const TableHit clubs{{kKindTableau, 1}, Clubs(4), 10, 20, 81, 116};
  const TableHit nine{{kKindTableau, 0}, Hearts(9), 10, 20, 81, 116};
  const TableHit two{{kKindTableau, 1}, Hearts(2), 10, 40, 81, 136};
  EXPECT_FALSE(PressSelectAndRemove(kLeftButton, clubs));
  EXPECT_EQ(messages.Beeps(), 1) << "a club is refused by this kind";
  EXPECT_EQ(Foundation(0), "");
  EXPECT_FALSE(PressSelectAndRemove(kLeftButton, nine));
  EXPECT_EQ(Foundation(0), PileOf({Hearts(9)})) << "nine and two make no 13, but the kind's group is two hearts";
  EXPECT_TRUE(PressSelectAndRemove(kLeftButton, two));
  EXPECT_EQ(removed, (std::vector<std::vector<int>>{{Hearts(9), Hearts(2)}}));

  // The stock is pressed only by a kind that selects from any pile.
  const TableHit stock{StockGroupPile(0), Clubs(4), 10, 20, 81, 116};
  EXPECT_FALSE(PressSelectAndRemove(kLeftButton, stock));
  EXPECT_EQ(stockPresses, 0);
  hooks.selection.selectsFromAnyPile = true;
  ScopedGameKind anyPile(kFakeCode, hooks);
  EXPECT_TRUE(PressSelectAndRemove(kLeftButton, stock));
  EXPECT_EQ(stockPresses, 1);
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
