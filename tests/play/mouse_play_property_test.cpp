// Random play through the mouse's entry points over every game of the
// project's GAMES.DAT: after every step each card of the deal lies on the
// table exactly once, a move's undo gives back the table before it byte for
// byte (with its counters) and redo the table after it, and a new move
// empties the redo side.
#include <random>

#include "engine/pile_ref.h"
#include "engine/table_press.h"
#include "foundation/game_state.h"
#include "tests/play/catalogue_test_support.h"
#include "tests/play/mouse_test_support.h"

namespace qbtest {
namespace {

struct Position {
  std::string table;
  TableCounters counters;
  bool operator==(const Position&) const = default;
};

Position Now() { return {UndoableTableText(), CurrentTableCounters()}; }

void PrintTo(const Position& p, std::ostream* out) {
  *out << "passes " << p.counters.stockPasses << ", row deals " << p.counters.rowDeals << ", opening moves "
       << p.counters.openingMoves << "\n"
       << p.table;
}

std::string Line(std::initializer_list<std::string_view> words) {
  std::string line;
  for (std::string_view word : words) {
    if (!line.empty()) line += ' ';
    line += word;
  }
  return line;
}

// One random action in script form: stock clicks, drags from any card to any
// pile, double and right clicks, undo and redo.
std::string RandomAction(std::mt19937& random, const std::vector<std::string>& piles) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::string& pile = piles[static_cast<size_t>(pick(static_cast<int>(piles.size())))];
  const int roll = pick(100);
  int x = 0, y = 0;
  std::string error;
  const bool hasStock = ScriptCardPoint("Mazzo", 0, x, y, error);
  if (roll < 15) return Line({"click", hasStock ? "Mazzo" : pile});
  if (roll < 60) {
    const std::string& target = piles[static_cast<size_t>(pick(static_cast<int>(piles.size())))];
    std::string from = pile;
    const int place = pick(4);  // mostly the top card, sometimes a card under it
    if (place == 0 && pile.rfind("Fila", 0) == 0) {
      const int count = PileCardCount(TableauPile(PileFromName(pile).index));
      if (count > 0) from = Line({pile, std::to_string(1 + pick(count))});
    }
    return Line({"drag", from, "->", target});
  }
  if (roll < 70) return Line({"double", pile});
  if (roll < 78) return Line({"right", pile});
  if (roll < 86) return Line({"click", pile});
  if (roll < 92) return "undo";
  if (roll < 96) return "redo";
  return "raw";  // a press, a drag and a release anywhere on the window
}

// Each group of the catalogue's games is one test case (see
// CatalogueGameGroups); four deals of each game keep the whole catalogue
// within a few seconds a group.
class MousePlayProperty : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(MousePlayProperty, EveryGameKeepsItsCardsAndUndoesAndRedoesExactly) {
  MouseTable table;
  const std::vector<int>& games = GetParam();
  std::mt19937 random(20011u + static_cast<unsigned>(games.front()));
  int movesChecked = 0;
  for (int game : games) {
    ASSERT_FALSE(MainGame().GetGameNameByNumber(game).empty()) << game;
    for (int deal = 1; deal <= 4; ++deal) {
      ASSERT_TRUE(table.Deal(game, deal * 7919)) << game;
      const std::map<int, int> cards = CardCounts();
      ASSERT_FALSE(cards.empty());
      const std::vector<std::string> piles = PileNames();
      for (int step = 0; step < 250 && GetGameFlag(game_flag::kGameInProgress); ++step) {
        const std::string action = RandomAction(random, piles);
        const Position before = Now();
        const int undoSteps = UndoStepCount();
        if (action == "raw") {
          const int x = static_cast<int>(random() % 1016), y = static_cast<int>(random() % 722);
          TableMouseDown(static_cast<int>(random() % 2), 0, x, y);
          DragCardsOnMouseMove(x + 1, y + 1);
          DragCardsOnMouseMove(static_cast<int>(random() % 1016), static_cast<int>(random() % 722));
          TableMouseUp();
        } else {
          table.Play(action);
        }
        ASSERT_FALSE(IsDragging()) << action;
        ASSERT_EQ(CardCounts(), cards) << "game " << game << " deal " << deal << " after " << action;
        const Position after = Now();
        const bool isUndoRedo = action == "undo" || action == "redo";
        if (isUndoRedo || after.table == before.table || !GetGameFlag(game_flag::kGameInProgress)) continue;
        SCOPED_TRACE("game " + std::to_string(game) + " deal " + std::to_string(deal) + ": " + action);
        // A double click is two presses: on the stock both act.
        const int steps = UndoStepCount() - undoSteps;
        if (action.rfind("double", 0) == 0) {
          ASSERT_GE(steps, 1);
          ASSERT_LE(steps, 2);
        } else {
          ASSERT_EQ(steps, 1) << "one move, one undo step";
        }
        ASSERT_EQ(RedoStepCount(), 0) << "a new move empties the redo side";
        for (int k = 0; k < steps; ++k) ASSERT_TRUE(UndoRedo(true));
        ASSERT_EQ(Now(), before);
        for (int k = 0; k < steps; ++k) ASSERT_TRUE(UndoRedo(false));
        ASSERT_EQ(Now(), after);
        ++movesChecked;
      }
    }
  }
  EXPECT_GE(movesChecked, static_cast<int>(games.size())) << "moves checked on average under one a game";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MousePlayProperty, ::testing::ValuesIn(CatalogueGameGroups()), GameGroupName);

}  // namespace
}  // namespace qbtest
