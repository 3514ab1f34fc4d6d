/*
 * Checks the state shared by the whole game: flags, session times and integers reached by index,
 * and the table of row offsets filled from random draws. This state outlives a test, so the
 * fixture resets it on both sides of each one. Two tests script the draws through a
 * ScopedRandomSource and compare exact offsets; the last uses the generator itself and can check
 * limits only.
 */
#include "foundation/game_state.h"

#include <deque>
#include <gtest/gtest.h>
#include <vector>

#include "foundation/row_offsets.h"
#include "foundation/shared_random.h"

class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
};

TEST_F(GameStateTest, FlagsTimesAndIntegersByIndex) {
  for (int i = 0; i < kGameFlagCount; ++i) EXPECT_FALSE(GetGameFlag(i)) << i;
  SetGameFlag(game_flag::kWonByLastMove, 1);
  SetGameFlag(kGameFlagCount, 1);  // outside: nothing
  SetGameFlag(-1, 1);
  EXPECT_TRUE(GetGameFlag(game_flag::kWonByLastMove));
  // Reading outside the range gives false, and for times and integers below 0, so callers need no
  // bounds check of their own.
  EXPECT_FALSE(GetGameFlag(kGameFlagCount));
  SetSessionTime(session_time::kPauseStart, 45000.25);
  EXPECT_DOUBLE_EQ(GetSessionTime(session_time::kPauseStart), 45000.25);
  EXPECT_DOUBLE_EQ(GetSessionTime(kSessionTimeCount), 0.0);
  // Tick counts keep all 32 bits, up to the wrap of the clock.
  SetSessionTick(session_time::kGameStart, 0xFFFFFFF0u);
  EXPECT_EQ(GetSessionTick(session_time::kGameStart), 0xFFFFFFF0u);
  // The tick and the time share one slot. 0xFFFFFFF0 is 4294967296 - 16 = 4294967280; a detour
  // through a signed 32-bit number would give -16.
  EXPECT_DOUBLE_EQ(GetSessionTime(session_time::kGameStart), 4294967280.0);
  SetSessionInt(session_int::kStockDeals, -7);
  SetSessionInt(kSessionIntCount, 9);
  EXPECT_EQ(GetSessionInt(session_int::kStockDeals), -7);
  EXPECT_EQ(GetSessionInt(kSessionIntCount), 0);
}

TEST_F(GameStateTest, MainInitialisationAndReset) {
  SetGameFlag(game_flag::kGameInProgress, 1);
  InitialiseGameState();
  // Exactly two flags may be set afterwards. The game-in-progress flag raised above must be gone,
  // so initialising also clears.
  for (int i = 0; i < kGameFlagCount; ++i) EXPECT_EQ(GetGameFlag(i), i == game_flag::kBeforeFirstActivation || i == game_flag::kStartedUp) << i;
  EXPECT_EQ(GetSessionInt(session_int::kLastPointerMoveTick), -1);

  SetRowOffset(3, 4, 2);
  ResetGameState();
  EXPECT_FALSE(GetGameFlag(game_flag::kBeforeFirstActivation));
  // A plain reset leaves 0 here where initialising leaves -1, so the two calls are not
  // interchangeable.
  EXPECT_EQ(GetSessionInt(session_int::kLastPointerMoveTick), 0);
  EXPECT_EQ(GetRowOffset(3, 4), 0);
}

// Rows run from 1 to 7 and entries from 0 to 13. The first two writes hit opposite corners and are
// kept; the other three miss by one.
TEST_F(GameStateTest, RowOffsetsOutsideTheTableAreIgnored) {
  SetRowOffset(1, 0, 5);
  SetRowOffset(7, 13, -1);
  SetRowOffset(0, 1, 2);
  SetRowOffset(8, 1, 2);
  SetRowOffset(1, 14, 2);
  EXPECT_EQ(GetRowOffset(1, 0), 5);
  EXPECT_EQ(GetRowOffset(7, 13), -1);
  EXPECT_EQ(GetRowOffset(0, 1), 0);
  EXPECT_EQ(GetRowOffset(8, 1), 0);
  EXPECT_EQ(GetRowOffset(1, 14), 0);
}

TEST_F(GameStateTest, RowFillerFollowsItsDraws) {
  // Row 1 draws 14 values below; every later row draws 0 only.
  std::deque<int> draws = {3, 1, 2, 3, 3, 0, 2, 3, 1, 1, 3, 3, 2};
  std::vector<int> ranges;
  ScopedRandomSource source([&](int range) {
    ranges.push_back(range);
    // Once the script has run out, a draw of 0 gives offset 0, which keeps rows 2 to 7 flat.
    if (draws.empty()) return 0;
    const int d = draws.front();
    draws.pop_front();
    return d;
  });
  RandomizeRowOffsets();
  // Thirteen draws for each of seven rows: 7 * 13 = 91.
  EXPECT_EQ(ranges.size(), 91u);
  for (int range : ranges) EXPECT_EQ(range, 4);
  // prev 3: 1 survives (sum 1); 2 after 1 -> 0; 3 after 0 -> -1 (sum 0);
  // 3 after 3 -> 0; 0; 2 after 0 -> 0; 3 -> -1 (sum -1); 1 after 3 -> 1
  // (sum 0); 1 after 1 -> 0; 3 -> -1 (sum -1); 3 after 3 -> 0; 2 after 0 -> 0.
  const int expected[13] = {0, 1, 0, -1, 0, 0, 0, -1, 1, 0, -1, 0, 0};
  // A draw is compared with what the previous one became, not with what was drawn. The script ends
  // 3, 3, 2: the second 3 turned into 0, so the 2 follows a 0 and is dropped, while a 2 after a
  // kept 3 gives +2, as the next test shows.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(GetRowOffset(1, i), expected[i]) << i;
  for (int row = 2; row <= 7; ++row) {
    for (int i = 0; i < 13; ++i) EXPECT_EQ(GetRowOffset(row, i), 0) << row << "/" << i;
  }
}

TEST_F(GameStateTest, RowSumsArePulledBackIntoRange) {
  // Alternating 3 and 2 draws would climb by 2 each time without the pull.
  std::deque<int> draws = {0};
  // The 0 already queued is used up by entry 0, so entries 1 to 12 get 3, 2, 3, 2 and so on.
  for (int i = 0; i < 12; ++i) draws.push_back(i % 2 == 0 ? 3 : 2);
  ScopedRandomSource source([&](int) {
    if (draws.empty()) return 3;
    const int d = draws.front();
    draws.pop_front();
    return d;
  });
  RandomizeRowOffsets();
  int sum = 0;
  for (int i = 1; i <= 12; ++i) {
    sum += GetRowOffset(1, i);
    // The running sum is checked after every step, since a row that ends in range could still have
    // left it on the way.
    EXPECT_GE(sum, -2) << i;
    EXPECT_LE(sum, 2) << i;
  }
  // -1, +2, -1, +2 reach a sum of 2; the next -1, +2 would make 3, so that
  // +2 is pulled back to 0.
  EXPECT_EQ(GetRowOffset(1, 4), 2);
  EXPECT_EQ(GetRowOffset(1, 5), -1);
  EXPECT_EQ(GetRowOffset(1, 6), 0);
}

TEST_F(GameStateTest, GeneratorRowsStayWithinTheirSteps) {
  RandomizeSharedRandom();
  for (int game = 0; game < 200; ++game) {
    RandomizeRowOffsets();
    for (int row = 1; row <= kRowOffsetRows; ++row) {
      // The first entry stays 0 whatever was drawn for it.
      EXPECT_EQ(GetRowOffset(row, 0), 0);
      int sum = 0;
      for (int i = 1; i <= 12; ++i) {
        const int step = GetRowOffset(row, i);
        EXPECT_GE(step, -1);
        EXPECT_LE(step, 2);
        sum += step;
        // Asserted, so the first sum out of range ends the test instead of failing again at each
        // later entry.
        ASSERT_GE(sum, -2);
        ASSERT_LE(sum, 2);
      }
    }
  }
}
