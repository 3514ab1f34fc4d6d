// An undo side and the four-list text form that saved games keep.
#include "engine/undo_step.h"

#include <gtest/gtest.h>

#include "engine/table_snapshots.h"

namespace {

// Every line is the step's letter plus its line number, such as b68, so a misplaced line shows
// where it came from.
UndoStep NumberedStep(char mark) {
  UndoStep step;
  for (int line = 0; line < kSnapshotLineCount; ++line) step.position.push_back(std::string(1, mark) + std::to_string(line));
  return step;
}

TEST(UndoStepText, StepsSplitIntoTheFourKindListsAndJoinBackUnchanged) {
  const UndoSide side = {NumberedStep('a'), NumberedStep('b')};
  const std::array<StringList, 4> lists = UndoSideAsKindLists(side);
  for (size_t k = 0; k < lists.size(); ++k) EXPECT_EQ(lists[k].size(), 2u * kSnapshotLinesPerKind[k]) << k;
  // Each list holds the first step's lines of its kind, then the second's.
  EXPECT_EQ(lists[0], (StringList{"a0", "a1", "a2", "b0", "b1", "b2"}));
  EXPECT_EQ(lists[1][0], "a3");
  EXPECT_EQ(lists[1][16], "b3");
  EXPECT_EQ(lists[2][0], "a" + std::to_string(kSnapshotFirstTableauLine));
  // With ten reserve lines a step, index 19 is the last line of the second step.
  EXPECT_EQ(lists[3][19], "b68");
  EXPECT_EQ(UndoSideFromKindLists(lists), side);
  EXPECT_TRUE(UndoSideFromKindLists({}).empty());
}

// The marks travel in the history line instead (engine/undo_history.h).
TEST(UndoStepText, CountersAndMarksStayOutOfTheTextForm) {
  UndoSide side = {NumberedStep('a')};
  // Both extras are filled in so that their absence after the round trip proves the text form
  // drops them.
  side[0].counters = TableCounters{2, 1, 3};
  side[0].marks = {step_mark::kCountedDeal};
  const UndoSide read = UndoSideFromKindLists(UndoSideAsKindLists(side));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].position, side[0].position);
  EXPECT_FALSE(read[0].counters);
  EXPECT_TRUE(read[0].marks.empty());
}

TEST(UndoStepText, ShortListsLeaveTheMissingLinesEmpty) {
  std::array<StringList, 4> lists = UndoSideAsKindLists({NumberedStep('a')});
  lists[2].resize(5);
  lists[3].clear();
  const UndoSide read = UndoSideFromKindLists(lists);
  ASSERT_EQ(read.size(), 1u);
  ASSERT_EQ(read[0].position.size(), static_cast<size_t>(kSnapshotLineCount));
  EXPECT_EQ(read[0].position[kSnapshotFirstTableauLine + 4], "a23");
  EXPECT_EQ(read[0].position[kSnapshotFirstTableauLine + 5], "");
  EXPECT_EQ(read[0].position[68], "");
}

}  // namespace
