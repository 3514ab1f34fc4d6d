// Poker squares: the hands and their points, and the scoring of a grid.
#include "engine/poker_squares.h"

#include <gtest/gtest.h>

#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/rule_words.h"
#include "engine/scoped_roles.h"
#include "engine/scores.h"
#include "foundation/game_state.h"
#include "tests/engine/legality_test_support.h"

namespace qbtest {
namespace {

struct HandCase {
  std::array<int, 5> cards;
  int points;
  std::string name;
};

TEST(PokerHandTest, EveryHandScoresItsPointsAndName) {
  const HandCase cases[] = {
      {{Hearts(1), Hearts(10), Hearts(11), Hearts(12), Hearts(13)}, 100, "Royal Flush"},
      {{Hearts(13), Hearts(12), Hearts(1), Hearts(11), Hearts(10)}, 100, "Royal Flush"},
      {{Clubs(5), Clubs(6), Clubs(7), Clubs(8), Clubs(9)}, 75, "Straight Flush"},
      // Wrapped runs count only in one suit.
      {{Hearts(1), Hearts(2), Hearts(3), Hearts(4), Hearts(13)}, 75, "Straight Flush"},
      {{Spades(1), Spades(2), Spades(11), Spades(12), Spades(13)}, 75, "Straight Flush"},
      {{Hearts(1), Diamonds(2), Hearts(3), Hearts(4), Hearts(13)}, 0, ""},
      {{Spades(1), Diamonds(2), Clubs(11), Spades(12), Spades(13)}, 0, ""},
      {{Hearts(7), Diamonds(7), Clubs(7), Spades(7), Hearts(2)}, 50, "Four of a Kind"},
      {{Hearts(13), Diamonds(13), Clubs(13), Spades(5), Hearts(5)}, 25, "Full House"},
      {{Diamonds(2), Diamonds(9), Diamonds(4), Diamonds(13), Diamonds(7)}, 20, "Flush"},
      {{Hearts(1), Clubs(10), Diamonds(11), Spades(12), Hearts(13)}, 15, "Straight"},
      {{Hearts(9), Clubs(10), Diamonds(11), Spades(12), Hearts(13)}, 15, "Straight"},
      {{Hearts(2), Clubs(3), Diamonds(4), Spades(5), Hearts(6)}, 15, "Straight"},
      {{Hearts(4), Clubs(4), Diamonds(4), Spades(9), Hearts(1)}, 10, "Three of a Kind"},
      {{Hearts(4), Clubs(4), Diamonds(9), Spades(9), Hearts(1)}, 5, "Two Pair"},
      {{Hearts(4), Clubs(4), Diamonds(9), Spades(10), Hearts(1)}, 2, "One Pair"},
      {{Hearts(4), Clubs(6), Diamonds(9), Spades(10), Hearts(1)}, 0, ""},
      // The second deck counts the same.
      {{Hearts(4) + 52, Clubs(4), Diamonds(9), Spades(10), Hearts(1)}, 2, "One Pair"},
  };
  for (const HandCase& c : cases) {
    std::string name = "unchanged";
    EXPECT_EQ(EvaluatePokerHand(c.cards, name), c.points) << c.name;
    EXPECT_EQ(name, c.points ? c.name : "unchanged") << c.name;
  }
}

TEST(PokerHandTest, JokersHaveNoRankAndSpoilFlushesAndStraights) {
  std::string name;
  EXPECT_EQ(EvaluatePokerHand({kJoker, Hearts(10), Hearts(11), Hearts(12), Hearts(13)}, name), 0);
  EXPECT_EQ(EvaluatePokerHand({kJoker, kJoker + 1, kJoker + 2, kJoker + 3, Hearts(2)}, name), 0);
  EXPECT_EQ(EvaluatePokerHand({kJoker, Hearts(5), Clubs(5), Spades(5), Diamonds(2)}, name), 10);
  EXPECT_EQ(name, "Three of a Kind");
}

class PokerGridTest : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    SetRule(rule::kSpecialGameCode, 9);
    SetRule(rule::kTableauCount, 25);
  }
  void Place(int pile, int card) { Tableau(pile) = PileOf({card}); }
  void PlaceRow(int row, std::array<int, 5> cards) {
    for (int k = 0; k < 5; ++k) Place(row * 5 + k, cards[static_cast<size_t>(k)]);
  }
};

TEST_F(PokerGridTest, OnlyFullLinesScore) {
  PlaceRow(0, {Hearts(13), Diamonds(13), Clubs(13), Spades(5), Hearts(5)});
  PlaceRow(1, {Hearts(2), Diamonds(2), Clubs(3), Spades(4), Hearts(6)});
  Tableau(9).clear();
  const PokerGridScore score = ScorePokerGrid(-1);
  EXPECT_EQ(score.total, 25);
  EXPECT_TRUE(score.handsWithLastCard.empty());
}

TEST_F(PokerGridTest, HandsThroughTheLastCardRowsFirstAndTheTotalClimbs) {
  // Row 0 is a full house; column 0 (A of each row ... ) a flush of hearts.
  PlaceRow(0, {Hearts(13), Diamonds(13), Clubs(13), Spades(5), Diamonds(5)});
  for (int row = 1; row < 5; ++row) Place(row * 5, Hearts(row + 1));
  PlaceRow(4, {Hearts(9), Clubs(9), Diamonds(3), Spades(6), Clubs(12)});
  // Row 4: one pair; column 0: K, 2, 3, 4, 9 of hearts is a flush.
  const PokerGridScore score = ScorePokerGrid(Hearts(13));
  EXPECT_EQ(score.total, 25 + 2 + 20);
  ASSERT_EQ(score.handsWithLastCard.size(), 2u);
  EXPECT_EQ(score.handsWithLastCard[0].name, "Full House");
  EXPECT_EQ(score.handsWithLastCard[1].name, "Flush");
  EXPECT_EQ(score.handsWithLastCard[1].piles, (std::array<int, 5>{0, 5, 10, 15, 20}));

  const std::vector<PokerPanelText> steps = PokerPanelSteps(score);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].handName, "Full House");
  EXPECT_EQ(steps[0].pointsText, "25 points");
  EXPECT_EQ(steps[0].totalText, ": 27 points");
  EXPECT_EQ(steps[1].handName, "Flush");
  EXPECT_EQ(steps[1].totalText, ": 47 points");
  EXPECT_EQ(steps[2].handName, "Flush");
  EXPECT_EQ(steps[2].totalText, ": 47 points");
}

TEST_F(PokerGridTest, AFullGridScoresTenHands) {
  // Every row is a flush of one suit; every column a set of five ranks.
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const int suit = row % 4;
      const int rank = row == 4 ? column + 8 : column * 2 + 1;
      Place(row * 5 + column, suit * 13 + rank + (row == 4 ? 52 : 0));
    }
  }
  // Rows: four flushes and a straight flush; columns: five fours of a kind.
  EXPECT_EQ(ScorePokerGrid(-1).total, 4 * 20 + 75 + 5 * 50);
}

TEST_F(PokerGridTest, PanelWithoutAHandThroughTheCard) {
  EXPECT_EQ(PokerPanelSteps(ScorePokerGrid(Hearts(1))).size(), 1u);
  EXPECT_EQ(PokerPanelSteps(ScorePokerGrid(Hearts(1)))[0].totalText, ": 0 points");
  PlaceRow(0, {Hearts(4), Clubs(4), Diamonds(9), Spades(10), Hearts(1)});
  Place(5, Clubs(2));
  // A positive total and no hand through the card: the panel stays as it was.
  EXPECT_TRUE(PokerPanelSteps(ScorePokerGrid(Clubs(2))).empty());
}

class PokerPanelRecorder : public NoTableDrawing {
 public:
  PokerPanelRecorder() : drawing_(static_cast<TableDrawing&>(*this)) {}
  void ShowPokerHands(const PokerGridScore& score) override { shown.push_back(score); }
  std::vector<PokerGridScore> shown;

 private:
  ScopedRole<TableDrawing> drawing_;
};

TEST_F(PokerGridTest, AMoveIntoTheGridScoresAndShowsTheHandsThroughTheCard) {
  PokerPanelRecorder panel;
  SetRules(rule::kTableauMethod, 25, 67);
  PlaceRow(0, {Hearts(13), Diamonds(13), Clubs(13), Spades(5), kJoker});
  Tableau(4).clear();
  Waste() = PileOf({Diamonds(5)});
  ExecuteMove(Diamonds(5), MoveTarget::ToPile({kKindTableau, 4}));
  ASSERT_EQ(panel.shown.size(), 1u);
  ASSERT_EQ(panel.shown[0].handsWithLastCard.size(), 1u);
  EXPECT_EQ(panel.shown[0].handsWithLastCard[0].name, "Full House");
  EXPECT_EQ(GetRunningScore(), 25);
  EXPECT_FALSE(GetGameFlag(game_flag::kWonByLastMove));  // the grid is not full yet
  for (int i = 5; i < 25; ++i) Place(i, 53 + i);
  Tableau(24).clear();
  Waste() = PileOf({Spades(1)});
  ExecuteMove(Spades(1), MoveTarget::ToPile({kKindTableau, 24}));
  EXPECT_TRUE(GetGameFlag(game_flag::kWonByLastMove));  // a full grid ends the game
  EXPECT_EQ(GetRunningScore(), ScorePokerGrid(-1).total);
}

}  // namespace
}  // namespace qbtest
