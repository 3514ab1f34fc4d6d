// The single-row, gapped-row, grid and chain rules as questions on a table.
#include "engine/row_grid_gap_rules.h"

#include <gtest/gtest.h>

#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "engine/table_snapshots.h"
#include "tests/engine/legality_test_support.h"

namespace qbtest {
namespace {


class RowRulesTest : public LegalityTest {};

TEST_F(RowRulesTest, SelectedCardsLieTogether) {
  Tableau(0) = PileOf({Hearts(2), kGap, Clubs(5), Spades(9), kGap, Hearts(7)});
  struct Case {
    std::vector<int> selected;
    bool together;
  } cases[] = {
      {{}, true},
      {{Clubs(5), Spades(9)}, true},
      {{Hearts(2), Clubs(5)}, true},       // the gap between does not count
      {{Spades(9), Hearts(7)}, true},
      {{Hearts(2), Spades(9)}, false},     // Clubs 5 lies between
      {{Clubs(5), Hearts(7)}, false},
  };
  for (const Case& c : cases) {
    Foundation(0).clear();
    for (int card : c.selected) Foundation(0) += IntToStrZero(card, 3);
    EXPECT_EQ(AreSelectedCardsInRow(), c.together) << Foundation(0);
  }
}

TEST_F(RowRulesTest, RowMatchLooksTwoSlotsBeyondTheBlock) {
  Tableau(0) = PileOf({Hearts(2), Clubs(5), Spades(9), Diamonds(4), Spades(2), Hearts(8)});
  struct Case {
    std::vector<int> selected;
    bool legal;
  } cases[] = {
      {{Spades(9)}, true},               // Hearts 2 and Spades 2 share the rank
      {{Diamonds(4)}, false},            // Clubs 5 and Hearts 8: nothing shared
      {{Clubs(5)}, false},               // nothing two slots before
      {{Spades(9), Diamonds(4)}, true},  // Hearts 2 and Hearts 8 share the suit
      {{Diamonds(4), Spades(2)}, false}, // nothing two slots after: past the row
      {{Clubs(5), Spades(9)}, false},    // before the first slot
      {{}, false},
  };
  for (const Case& c : cases) {
    Foundation(0).clear();
    for (int card : c.selected) Foundation(0) += IntToStrZero(card, 3);
    EXPECT_EQ(IsRowMatchMoveLegal(), c.legal) << Foundation(0);
  }
  Tableau(0) += PileOf({Hearts(5)});
  Foundation(0) = PileOf({Diamonds(4), Spades(2)});
  EXPECT_TRUE(IsRowMatchMoveLegal());  // Clubs 5 and Hearts 5
}

TEST_F(RowRulesTest, RowMatchOneOrThreeCardsApart) {
  Tableau(0) = PileOf({Hearts(2), kGap, Hearts(9), Clubs(4), Spades(2), Diamonds(9)});
  struct Case {
    int a, b;
    bool legal;
    int left, right;
  } cases[] = {
      {Hearts(9), Hearts(2), true, 0, 2},     // adjacent across a gap, same suit
      {Hearts(2), Spades(2), true, 0, 4},     // three apart, same rank
      {Hearts(2), Clubs(4), false, -1, -1},   // two apart
      {Spades(2), Clubs(4), false, -1, -1},   // adjacent, nothing shared
      {Hearts(9), Diamonds(9), true, 2, 5},   // three apart
  };
  for (const Case& c : cases) {
    Foundation(0) = PileOf({c.a, c.b});
    int left = 0, right = 0;
    EXPECT_EQ(FindRowMatch(left, right), c.legal);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
  }
  Foundation(0) = PileOf({Hearts(2)});
  int left = 0, right = 0;
  EXPECT_FALSE(FindRowMatch(left, right));
}

TEST_F(RowRulesTest, JumpsStayInsideAGridRow) {
  SetRule(rule::kTableauCount, 12);
  SetRule(rule::kGridRowLength, 4);
  for (int i = 0; i < 12; ++i) Tableau(i) = PileOf({Hearts(i + 1)});
  Tableau(5).clear();
  const auto tableau = [](int i) { return PileRef{kKindTableau, i}; };
  EXPECT_EQ(JumpedPileIndex(tableau(0), 2), 1);
  EXPECT_EQ(JumpedPileIndex(tableau(2), 0), 1);
  EXPECT_EQ(JumpedPileIndex(tableau(3), 5), -1);  // piles 3 and 5 lie in different rows
  EXPECT_EQ(JumpedPileIndex(tableau(4), 6), -1);  // pile 5 between is empty
  EXPECT_EQ(JumpedPileIndex(tableau(0), 1), -1);  // one place away
  EXPECT_EQ(JumpedPileIndex(tableau(2), 4), -1);  // across the row edge
  EXPECT_TRUE(FindJumpedPile(tableau(11), 9));
  // Only a tableau card jumps: a reserve's index is no place in the grid.
  EXPECT_EQ(JumpedPileIndex({kKindReserve, 0}, 2), -1);
  EXPECT_EQ(JumpedPileIndex({}, 2), -1);
  SetRule(rule::kGridRowLength, 0);  // no row width: nothing is jumped, nothing divides by zero
  EXPECT_EQ(JumpedPileIndex(tableau(0), 2), -1);
}

TEST_F(RowRulesTest, LastPileOfARowOfSeven) {
  SetRule(rule::kTableauCount, 21);
  Tableau(8) = PileOf({Hearts(1)});
  EXPECT_TRUE(IsLastPileInRow(7));
  EXPECT_TRUE(IsLastPileInRow(13));
  EXPECT_FALSE(IsLastPileInRow(0));
  Tableau(12) = PileOf({Hearts(2)});
  EXPECT_FALSE(IsLastPileInRow(8));
  EXPECT_FALSE(IsLastPileInRow(21));
}

class GapRulesTest : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    SetRule(rule::kTableauCount, 2);
  }
};

TEST_F(GapRulesTest, RingGapsTakeTheNextInSuitOrAnAceAfterAQueen) {
  SetRule(rule::kSpecialGameCode, 46);
  Tableau(0) = PileOf({kGap, Hearts(3), Clubs(12), kGap, Spades(7)});
  Tableau(1) = PileOf({Diamonds(5), kGap, Hearts(9), Spades(10), kGap});
  struct Case {
    int card, pile, slot;
    bool legal;
  } cases[] = {
      {Clubs(1), 0, 3, true},     // after a Queen
      {Hearts(2), 0, 0, true},    // before Hearts 3
      {Spades(8), 1, 4, false},   // follows Spades 10, not Spades 7
      {Spades(11), 1, 4, true},   // follows Spades 10
      {Spades(11), 0, 0, false},  // row 0's first slot follows row 1's last: a gap
      {Diamonds(6), 1, 1, true},
      {Hearts(8), 1, 1, true},    // before Hearts 9
      {Hearts(4), 0, 1, false},   // not a gap
      {Diamonds(6), 0, 3, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsGapSlotMoveLegal(c.card, c.pile, c.slot), c.legal) << c.card << " " << c.pile << ":" << c.slot;
  }
  Tableau(1) = PileOf({Diamonds(5), kGap, Hearts(9), Spades(10), Clubs(4)});
  EXPECT_TRUE(IsGapSlotMoveLegal(Spades(6), 0, 0) == false);
  EXPECT_TRUE(IsGapSlotMoveLegal(Clubs(5), 0, 0));  // after row 1's last card
  EXPECT_TRUE(IsGapSlotMoveLegal(Spades(6), 0, 3));  // before Spades 7
}

TEST_F(GapRulesTest, FirstGapThatTakesTheCard) {
  SetRule(rule::kSpecialGameCode, 32);
  Tableau(0) = PileOf({Hearts(2), Hearts(3), kGap, Clubs(9), kGap});
  Tableau(1) = PileOf({kGap, Clubs(10), kGap});
  int pile = 0, slot = 0;
  EXPECT_TRUE(FindGapForCard(Hearts(4), pile, slot));
  EXPECT_EQ(pile, 0);
  EXPECT_EQ(slot, 2);
  EXPECT_TRUE(FindGapForCard(Clubs(2), pile, slot));  // a two opens a row
  EXPECT_EQ(pile, 1);
  EXPECT_EQ(slot, 0);
  EXPECT_TRUE(FindGapForCard(Clubs(11), pile, slot));
  EXPECT_EQ(pile, 1);
  EXPECT_EQ(slot, 2);
  EXPECT_FALSE(FindGapForCard(Spades(5), pile, slot));
  SetRule(rule::kSpecialGameCode, 7);
  EXPECT_FALSE(FindGapForCard(Hearts(4), pile, slot));
}

TEST_F(GapRulesTest, RowSequenceScore) {
  struct Case {
    std::string row0, row1;
    int score;
  } cases[] = {
      {"", "", -32},
      {PileOf({Hearts(5), Clubs(2)}), PileOf({Spades(3)}), -32},
      {PileOf({Hearts(1), Hearts(2), Hearts(3), Clubs(4)}), PileOf({}), -32 + 10 + 5},
      {PileOf({Hearts(1), kGap, Hearts(2)}), PileOf({}), -32},  // a gap breaks the run
      // The run goes on into the next row.
      {PileOf({Clubs(1), Clubs(2)}), PileOf({Clubs(3), Clubs(4)}), -32 + 10 + 5 + 5},
      // After a Queen the run has ended.
      {PileOf({Spades(1), Spades(2), Spades(3), Spades(4), Spades(5), Spades(6), Spades(7), Spades(8), Spades(9),
              Spades(10), Spades(11), Spades(12), Spades(13)}),
       PileOf({}), -32 + 10 + 10 * 5},
      // A run left open at the end of the last row goes on in row 0, up to its first Ace.
      {PileOf({Hearts(3), Diamonds(1), Diamonds(2)}), PileOf({Hearts(1), Hearts(2)}), -32 + 10 + 10 + 5},
  };
  for (const Case& c : cases) {
    Tableau(0) = c.row0;
    Tableau(1) = c.row1;
    EXPECT_EQ(ComputeRowSequenceScore(), c.score) << c.row0 << "|" << c.row1;
  }
}

class GridRulesTest : public LegalityTest {};

TEST_F(GridRulesTest, RowSlotPlacement) {
  SetRule(rule::kTableauCount, 16);
  Tableau(0) = PileOf({Hearts(13)});
  Tableau(1) = PileOf({Hearts(5)});
  Tableau(8) = PileOf({Clubs(13)});
  Waste() = PileOf({Spades(13), Spades(6)});
  EXPECT_TRUE(IsRowSlotPlacementLegal(Spades(13), 2, 13));   // the first empty pile
  EXPECT_FALSE(IsRowSlotPlacementLegal(Spades(13), 3, 13));
  EXPECT_TRUE(IsRowSlotPlacementLegal(Spades(6), 1, 13));    // the end of the run
  EXPECT_FALSE(IsRowSlotPlacementLegal(Spades(6), 0, 13));   // its successor is filled
  EXPECT_TRUE(IsRowSlotPlacementLegal(Spades(6), 8, 13));    // a row's first pile has no predecessor
  EXPECT_FALSE(IsRowSlotPlacementLegal(Spades(6), 2, 13));   // empty
  EXPECT_FALSE(IsRowSlotPlacementLegal(Hearts(5), 2, 13));   // a tableau card
}

TEST_F(GridRulesTest, EmptyTargetForCardsFromOutside) {
  Tableau(1) = PileOf({Hearts(5)});
  Reserve(0) = PileOf({Clubs(3)});
  EXPECT_TRUE(IsEmptyTargetAllowed(Clubs(3), 2));
  EXPECT_FALSE(IsEmptyTargetAllowed(Clubs(3), 1));
  EXPECT_FALSE(IsEmptyTargetAllowed(Hearts(5), 2));
}

TEST_F(GridRulesTest, AdjacentPlacementAroundTheCellFilledLast) {
  SetRule(rule::kTableauCount, 25);
  EXPECT_TRUE(IsAdjacentGridPlacement(12));  // an empty grid takes any cell
  EXPECT_EQ(MainGame().Word(state::kGridRowSum), 12);
  PushSnapshot(true, false);
  Tableau(12) = PileOf({Hearts(1)});
  EXPECT_EQ(LastFilledGridCell(), 12);
  for (int target : {7, 11, 13, 17}) EXPECT_TRUE(IsAdjacentGridPlacement(target)) << target;
  for (int target : {6, 8, 0, 24, 12}) EXPECT_FALSE(IsAdjacentGridPlacement(target)) << target;

  // Corner 20: neighbours 15 and 21 only.
  PushSnapshot(true, false);
  Tableau(20) = PileOf({Hearts(2)});
  EXPECT_TRUE(IsAdjacentGridPlacement(15));
  EXPECT_TRUE(IsAdjacentGridPlacement(21));
  EXPECT_FALSE(IsAdjacentGridPlacement(19));  // the row before, not a neighbour

  // Corner 24 with both neighbours filled before it: any empty cell.
  Tableau(19) = PileOf({Hearts(3)});
  Tableau(23) = PileOf({Hearts(4)});
  PushSnapshot(true, false);
  Tableau(24) = PileOf({Hearts(5)});
  EXPECT_EQ(LastFilledGridCell(), 24);
  EXPECT_TRUE(IsAdjacentGridPlacement(0));
  EXPECT_EQ(MainGame().Word(state::kGridRowSum), 0);
}

TEST_F(GridRulesTest, ChainsCrossTheGridFromTheFirstColumn) {
  SetRule(rule::kTableauCount, 28);
  for (int i = 0; i < 28; ++i) Tableau(i) = PileOf({53 + i});  // filler, second deck
  Tableau(7) = PileOf({Hearts(5)});    // row 1, column 0
  Tableau(8) = PileOf({Clubs(6)});     // row 1, column 1
  Tableau(16) = PileOf({Spades(6)});   // row 2, column 2
  Tableau(10) = PileOf({Diamonds(7)}); // row 1, column 3
  Tableau(13) = PileOf({Hearts(13)});  // row 1, column 6
  Tableau(12) = PileOf({Clubs(1)});    // row 1, column 5
  struct Case {
    std::vector<int> chain;
    bool valid, complete;
  } cases[] = {
      {{}, true, false},
      {{Hearts(5), Clubs(6), Spades(6)}, true, false},
      {{Clubs(6), Spades(6)}, false, false},          // must start in the first column
      {{Hearts(5), Spades(6)}, false, false},         // not neighbours
      {{Hearts(5), Clubs(6), Diamonds(7)}, false, false},  // column 1 to 3 is no step
      {{Clubs(1), Hearts(13)}, false, false},         // no card in the first column
  };
  for (const Case& c : cases) {
    Foundation(0).clear();
    for (int card : c.chain) Foundation(0) += IntToStrZero(card, 3);
    bool complete = true;
    EXPECT_EQ(IsSelectedChainValid(complete), c.valid) << Foundation(0);
    EXPECT_EQ(complete, c.complete) << Foundation(0);
  }
  EXPECT_TRUE(IsGridNeighbour(6, 13));
  EXPECT_FALSE(IsGridNeighbour(6, 7));   // the grid's edge
  EXPECT_TRUE(IsGridNeighbour(14, 8));
}

TEST_F(GridRulesTest, AChainAcrossTheGridIsComplete) {
  SetRule(rule::kTableauCount, 28);
  for (int column = 0; column < 7; ++column) Tableau(column) = PileOf({Hearts(column + 8 > 13 ? column - 5 : column + 8)});
  // Ranks 8, 9, 10, J, Q, K, A: the King and the Ace are neighbours too.
  for (int column = 0; column < 7; ++column) Foundation(0) += Tableau(column);
  bool complete = false;
  EXPECT_TRUE(IsSelectedChainValid(complete));
  EXPECT_TRUE(complete);
  int first = 0, last = 0;
  CountEdgeColumnCards(first, last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 1);
}

TEST_F(GridRulesTest, TopRanksAddingToNinetyOne) {
  SetRule(rule::kTableauCount, 15);
  std::vector<int> descending;  // 13 + 12 + ... + 1 = 91
  for (int rank = 13; rank >= 1; --rank) descending.push_back(rank);
  struct Case {
    std::vector<int> ranks;
    bool won;
  } cases[] = {
      {descending, true},
      {{13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, false},        // 90
      {{13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1}, false},  // 92
      {{}, false},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 15; ++i) Tableau(i).clear();
    for (size_t i = 0; i < c.ranks.size(); ++i) Tableau(static_cast<int>(i)) = PileOf({Clubs(c.ranks[i])});
    EXPECT_EQ(IsTopRankSum91(), c.won) << c.ranks.size();
  }
  // Only the piles up to the first empty one count.
  for (int i = 0; i < 15; ++i) Tableau(i).clear();
  for (size_t i = 0; i < descending.size(); ++i) Tableau(static_cast<int>(i)) = PileOf({Hearts(descending[i])});
  Tableau(14) = PileOf({Clubs(5)});
  EXPECT_TRUE(IsTopRankSum91());
  Tableau(13) = PileOf({Clubs(5)});
  EXPECT_FALSE(IsTopRankSum91());
}

TEST(MemoryPairTest, PairsByCodeAndRank) {
  EXPECT_TRUE(IsMemoryPair(Hearts(5), Hearts(5) + 52, 37));
  EXPECT_FALSE(IsMemoryPair(Hearts(5), Diamonds(5), 37));  // same rank, not the same card
  EXPECT_FALSE(IsMemoryPair(Hearts(5), Diamonds(5) + 52, 37));
  EXPECT_TRUE(IsMemoryPair(Hearts(5), Diamonds(5), 39));
  EXPECT_FALSE(IsMemoryPair(Hearts(5), Hearts(6), 39));
  EXPECT_FALSE(IsMemoryPair(0, 0, 39));
}

}  // namespace
}  // namespace qbtest
