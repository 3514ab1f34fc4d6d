#include <gtest/gtest.h>

#include <string>

#include "foundation/game_state.h"
#include "foundation/history_strings.h"

class HistoryStringsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
};

TEST_F(HistoryStringsTest, AppendAndReadTheLastEntry) {
  AppendHistoryText(kUndoHistory, "001");
  AppendHistoryText(kUndoHistory, "002003");
  EXPECT_EQ(GetHistory(kUndoHistory), "001,002003,");
  EXPECT_EQ(GetLastHistoryEntry(kUndoHistory), "002003");
  EXPECT_EQ(HistoryLength(kUndoHistory), 11);
  // Every number other than 1 is the redo history.
  EXPECT_EQ(GetHistory(kRedoHistory), "");
  AppendHistoryText(7, "005");
  EXPECT_EQ(GetHistory(kRedoHistory), "005,");
  EXPECT_EQ(GetHistory(kUndoHistory), "001,002003,");
}

TEST_F(HistoryStringsTest, DroppingEntries) {
  SetHistory(kUndoHistory, "001,002,");
  DropLastHistoryEntry(kUndoHistory);
  EXPECT_EQ(GetHistory(kUndoHistory), "001,");
  DropLastHistoryEntry(kUndoHistory);
  EXPECT_EQ(GetHistory(kUndoHistory), "");

  SetHistory(kUndoHistory, "001,002,003,");
  DropSecondLastHistoryEntry(kUndoHistory);
  EXPECT_EQ(GetHistory(kUndoHistory), "001,003,");

  SetHistory(kUndoHistory, "001,002,");
  ReplaceLastUndoEntry(7);
  EXPECT_EQ(GetHistory(kUndoHistory), "001,007,");
}

TEST_F(HistoryStringsTest, EmptyHistoryIsSafe) {
  EXPECT_EQ(GetLastHistoryEntry(kRedoHistory), "");
  DropLastHistoryEntry(kRedoHistory);
  DropSecondLastHistoryEntry(kRedoHistory);
  EXPECT_EQ(GetHistory(kRedoHistory), "");
  EXPECT_EQ(CountHistoryNumber(kRedoHistory, 0), 0);
  EXPECT_FALSE(LastHistoryEntryHasNumber(kRedoHistory, 0));
  ReplaceLastUndoEntry(2);
  EXPECT_EQ(GetHistory(kUndoHistory), "002,");
  // A single entry stays when the one before it is dropped.
  DropSecondLastHistoryEntry(kUndoHistory);
  EXPECT_EQ(GetHistory(kUndoHistory), "002,");
}

TEST_F(HistoryStringsTest, CountingNumbersInEntries) {
  SetHistory(kUndoHistory, "002,001002,");
  EXPECT_EQ(CountHistoryNumber(kUndoHistory, 2), 2);
  EXPECT_EQ(CountHistoryNumber(kUndoHistory, 1), 1);
  EXPECT_EQ(CountHistoryNumber(kUndoHistory, 10), 0);  // "010" straddles two groups
  EXPECT_TRUE(LastHistoryEntryHasNumber(kUndoHistory, 1));
  EXPECT_TRUE(LastHistoryEntryHasNumber(kUndoHistory, 2));
  AppendHistoryText(kUndoHistory, "003");
  EXPECT_FALSE(LastHistoryEntryHasNumber(kUndoHistory, 2));
}

TEST_F(HistoryStringsTest, NoLengthLimit) {
  for (int i = 0; i < 12000; ++i) AppendHistoryText(kUndoHistory, "002");
  AppendHistoryText(kUndoHistory, "004");
  EXPECT_EQ(HistoryLength(kUndoHistory), 12001 * 4);
  EXPECT_EQ(GetLastHistoryEntry(kUndoHistory), "004");
  EXPECT_EQ(CountHistoryNumber(kUndoHistory, 2), 12000);
  DropSecondLastHistoryEntry(kUndoHistory);
  EXPECT_EQ(CountHistoryNumber(kUndoHistory, 2), 11999);
  EXPECT_EQ(GetLastHistoryEntry(kUndoHistory), "004");
}

TEST_F(HistoryStringsTest, HistoryLoadedWithoutFinalCommaKeepsItsLastCharacter) {
  SetHistory(kUndoHistory, "001,002");
  EXPECT_EQ(GetLastHistoryEntry(kUndoHistory), "002");
  EXPECT_EQ(CountHistoryNumber(kUndoHistory, 2), 1);
  DropLastHistoryEntry(kUndoHistory);
  EXPECT_EQ(GetHistory(kUndoHistory), "001,");
}
