// Folding executed moves into one undo step: which step goes, which stays,
// and that an unconfirmed trim only tells the player and changes nothing.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/main_game.h"
#include "engine/undo_redo.h"
#include "tests/engine/engine_test_support.h"

namespace qbtest {
namespace {

class UndoTrimming : public ::testing::Test {
 protected:
  // Pushes one undo step per name, each a table whose first tableau pile
  // holds that card, so every step can be told from the others.
  void PushSteps(const std::vector<std::string>& firstPiles) {
    for (const std::string& cards : firstPiles) {
      Engine().tableau[0] = cards;
      PushUndoStep();
      pushed_.push_back(Engine().undoSteps.back());
    }
  }
  // The steps pushed by PushSteps, picked by their order (0: the first).
  UndoSide Pushed(const std::vector<int>& order) const {
    UndoSide steps;
    for (int k : order) steps.push_back(pushed_[static_cast<size_t>(k)]);
    return steps;
  }
  std::vector<std::string> Told() const {
    std::vector<std::string> texts;
    for (const PlayerMessage& m : table_.player.Shown()) texts.push_back(m.text);
    return texts;
  }

  EngineTable table_;
  UndoSide pushed_;
};

TEST_F(UndoTrimming, EachTrimTakesItsOwnStep) {
  struct Case {
    const char* text;
    void (*trim)(bool, int);
    int steps, count;
    std::vector<int> left;  // the pushed steps that stay, oldest first
  };
  const Case cases[] = {
      {"the last step goes", UndoDeleteLastMoves, 3, 1, {0, 1}},
      {"the last two go", UndoDeleteLastMoves, 3, 2, {0}},
      {"more than there are empties the side", UndoDeleteLastMoves, 2, 5, {}},
      {"the step before the last goes, the last stays", UndoDeletePreviousLines, 3, 1, {0, 2}},
      {"two before the last go", UndoDeletePreviousLines, 4, 2, {0, 3}},
      {"the last step alone stays", UndoDeletePreviousLines, 2, 3, {1}},
      {"a single step has none before it", UndoDeletePreviousLines, 1, 1, {0}},
  };
  for (const Case& c : cases) {
    table_.Restart();
    pushed_.clear();
    std::vector<std::string> piles;
    for (int k = 1; k <= c.steps; ++k) piles.push_back(std::string("00") + static_cast<char>('0' + k));
    PushSteps(piles);
    c.trim(true, c.count);
    EXPECT_EQ(Engine().undoSteps, Pushed(c.left)) << c.text;
  }
  EXPECT_TRUE(Told().empty());
}

TEST_F(UndoTrimming, WithoutConfirmOnlyTheBoxShows) {
  for (void (*trim)(bool, int) : {UndoDeleteLastMoves, UndoDeletePreviousLines}) {
    table_.Restart();
    pushed_.clear();
    PushSteps({"001", "002", "003"});
    trim(false, 2);
    EXPECT_EQ(Engine().undoSteps, Pushed({0, 1, 2}));
  }
  EXPECT_EQ(Told(), (std::vector<std::string>{"Del Lines", "Del Lines"}));
}

}  // namespace
}  // namespace qbtest
