// The tutor's memory of the moves it suggested: the records, the list's
// length limit, how much of it a move keeps, and which moves count as
// repeated.
#include "shell/tutor_moves.h"

#include <gtest/gtest.h>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"

namespace {

class TriedMovesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitEngineGlobals();
    ClearTriedMoves(true);
  }
  void TearDown() override { ClearTriedMoves(true); }
};

}  // namespace

TEST_F(TriedMovesTest, RecordsHoldCardSourceAndTargetInFixedColumns) {
  struct Case {
    int card, fromKind, fromIndex, targetKind, targetIndex;
    const char* record;
  };
  const Case cases[] = {
      {4, 4, 1, 4, 2, "0040400104002"},     // tableau 2 to tableau 3
      {104, 6, 3, 5, 15, "1040600305015"},  // a reserve card to foundation 16
      {27, 4, 39, 6, 3, "0270403906000"},   // any reserve is target 0
      {52, 3, 0, 4, 0, "0520300004000"},    // from the waste
  };
  for (const Case& c : cases)
    EXPECT_EQ(TriedMoveRecord(c.card, c.fromKind, c.fromIndex, c.targetKind, c.targetIndex), c.record);
  EXPECT_EQ(StockHintRecord(1), "0000000000001");
}

TEST_F(TriedMovesTest, ARecordFromHereNamesTheCardsPileAndATargetInTheStockGroupByItsKind) {
  PreparePileLists();
  GameRules().Set(rule::kTableauCount, 7);
  GameRules().Set(rule::kReserveCount, 4);
  Engine().tableau[2] = "004";
  Engine().stockGroup[1] = "052";
  Engine().reserves[1] = "027";
  struct Case {
    int card;
    PileRef target;
    const char* record;
  };
  const Case cases[] = {
      {4, StockGroupPile(1), "0040400202000"},      // tableau 3 to the waste
      {52, StockGroupPile(2), "0520300003000"},     // the waste to the second waste
      {27, {kKindReserve, 3}, "0270600106000"},     // any reserve is target 0
      {4, {kKindFoundation, 9}, "0040400205009"},
  };
  for (const Case& c : cases) EXPECT_EQ(TriedMoveRecordFromHere(c.card, c.target), c.record) << c.card;
}

TEST_F(TriedMovesTest, TheThirtyFirstRecordDropsTheOldest) {
  for (int card = 1; card <= 30; ++card) RecordTriedMove(TriedMoveRecord(card, 4, 0, 5, 0));
  EXPECT_EQ(TriedMoves().size(), 390u);
  EXPECT_TRUE(IsMoveInTriedList(TriedMoveRecord(1, 4, 0, 5, 0)));
  RecordTriedMove(TriedMoveRecord(31, 4, 0, 5, 0));
  EXPECT_EQ(TriedMoves().size(), 390u);
  EXPECT_FALSE(IsMoveInTriedList(TriedMoveRecord(1, 4, 0, 5, 0)));
  EXPECT_TRUE(IsMoveInTriedList(TriedMoveRecord(2, 4, 0, 5, 0)));
  EXPECT_TRUE(IsMoveInTriedList(TriedMoveRecord(31, 4, 0, 5, 0)));
}

TEST_F(TriedMovesTest, LookupComparesWholeRecordsOnly) {
  // "0040400104002" + "0050400104002": the text "4002005" straddles two
  // records and must not count.
  RecordTriedMove("0040400104002");
  RecordTriedMove("0050400104002");
  EXPECT_FALSE(IsMoveInTriedList("4002005040010"));
  EXPECT_TRUE(IsMoveInTriedList("0050400104002"));
}

TEST_F(TriedMovesTest, AMoveKeepsTheLastRecordExceptInDemoMode) {
  for (int card : {1, 2, 3}) RecordTriedMove(TriedMoveRecord(card, 4, 0, 5, 0));
  SetTutorMode(kTutorDemo);
  ClearTriedMoves(false);
  EXPECT_EQ(TriedMoves().size(), 39u);
  SetTutorMode(kTutorHint);
  ClearTriedMoves(false);
  EXPECT_EQ(TriedMoves(), TriedMoveRecord(3, 4, 0, 5, 0));
  ClearTriedMoves(true);
  EXPECT_TRUE(TriedMoves().empty());
  ClearTriedMoves(false);  // nothing to keep
  EXPECT_TRUE(TriedMoves().empty());
}

TEST_F(TriedMovesTest, ARepeatIsTheLastCardSentSomewhereElse) {
  EXPECT_TRUE(IsMoveNotRepeated(7, {kKindTableau, 2}));  // an empty list repeats nothing
  RecordTriedMove(TriedMoveRecord(9, 4, 0, 4, 5));
  RecordTriedMove(TriedMoveRecord(7, 4, 1, 6, 2));  // to a reserve: target 0
  struct Case {
    int card, targetKind, targetIndex;
    bool notRepeated;
  };
  const Case cases[] = {
      {7, 6, 0, true},   // the same target
      {7, 6, 3, true},   // every reserve is the same target
      {7, 4, 2, false},  // the same card elsewhere
      {7, 5, 0, false},
      {9, 4, 3, true},   // only the last record counts
      {8, 4, 2, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsMoveNotRepeated(c.card, {c.targetKind, c.targetIndex}), c.notRepeated)
        << c.card << " to " << c.targetKind << "/" << c.targetIndex;
}
