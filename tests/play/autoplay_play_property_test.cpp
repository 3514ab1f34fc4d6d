// Random play through the mouse with autoplay switched on, over every game
// of the project's GAMES.DAT: each action keeps every card of the deal on
// the table once; the steps it recorded (the move and each card autoplay
// carried) undo back to the table before it and redo to the table after it;
// and a game reported won has the table that its kind counts as won.
#include <algorithm>
#include <random>

#include "engine/auto_fill.h"
#include "engine/autoplay.h"
#include "engine/rule_words.h"
#include "engine/won_lost_tests.h"
#include "foundation/game_state.h"
#include "tests/play/mouse_test_support.h"

namespace qbtest {
namespace {

// The real autoplay and fills in place of the mouse tests' counting doubles.
class AutoplayingUi : public RecordingPlayUi {
 public:
  bool AutoPlayToFoundations() override { return ::AutoPlayToFoundations(false); }
  bool AutoFillTableaus() override { return ::AutoFillTableaus(); }
};

std::string RandomMove(std::mt19937& random, const std::vector<std::string>& piles) {
  auto any = [&]() -> const std::string& { return piles[random() % piles.size()]; };
  const unsigned roll = random() % 20;
  if (roll < 4) return std::find(piles.begin(), piles.end(), "Mazzo") != piles.end() ? "click Mazzo" : "click " + any();
  if (roll < 14) return "drag " + any() + " -> " + any();
  if (roll < 17) return "double " + any();
  return roll < 19 ? "undo" : "redo";
}

int CardsOnFoundations() {
  int cards = 0;
  for (int f = 0; f < 16; ++f) cards += PileCardCount(FoundationPile(f));
  return cards;
}

// What a won table looks like for the special code of the game in play.
void ExpectWonTable(int game) {
  const int code = Rule(rule::kSpecialGameCode);
  EXPECT_TRUE(IsGameWon()) << "game " << game;
  if (code < 1) {
    EXPECT_TRUE(IsTableCleared()) << "game " << game;
  }
}

TEST(AutoplayPlayProperty, EveryGameKeepsItsCardsUndoesItsStepsAndWinsOnlyOnAWonTable) {
  MouseTable table;
  AutoplayingUi ui;
  std::mt19937 random(2001);
  int movesChecked = 0, autoplayed = 0;
  for (int number = 0; number < 1000; ++number) {
    if (MainGame().GetGameNameByNumber(number).empty()) continue;
    for (int deal = 1; deal <= 6; ++deal) {
      ASSERT_TRUE(table.Deal(number, deal * 104729)) << number;
      ui.autoplayOn = Rule(rule::kAutoplayAllowed) != 0;
      ui.finished = 0;
      const std::map<int, int> cards = CardCounts();
      const std::vector<std::string> piles = PileNames();
      for (int step = 0; step < 150 && GetGameFlag(game_flag::kGameInProgress); ++step) {
        const std::string action = RandomMove(random, piles);
        SCOPED_TRACE("game " + std::to_string(number) + " deal " + std::to_string(deal) + ": " + action);
        const std::string before = UndoableTableText();
        const int undoSteps = UndoStepCount();
        const int onFoundationsBefore = CardsOnFoundations();
        table.Play(action);
        ASSERT_EQ(CardCounts(), cards);
        if (GetGameFlag(game_flag::kWonByLastMove)) {
          ExpectWonTable(number);
          EXPECT_EQ(ui.finished, 1);
        }
        if (action == "undo" || action == "redo" || !GetGameFlag(game_flag::kGameInProgress)) continue;
        const std::string after = UndoableTableText();
        const int steps = UndoStepCount() - undoSteps;
        if (after == before || steps < 1) continue;
        if (steps > 1 && CardsOnFoundations() > onFoundationsBefore) ++autoplayed;
        for (int k = 0; k < steps; ++k) ASSERT_TRUE(UndoRedo(true));
        ASSERT_EQ(UndoableTableText(), before);
        for (int k = 0; k < steps; ++k) ASSERT_TRUE(UndoRedo(false));
        ASSERT_EQ(UndoableTableText(), after);
        ++movesChecked;
      }
    }
  }
  EXPECT_GT(movesChecked, 300);
  EXPECT_GT(autoplayed, 10) << "autoplay carried cards after moves";
}

}  // namespace
}  // namespace qbtest
