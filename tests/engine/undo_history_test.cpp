// The undo and redo histories kept by the steps themselves: the history line
// of a saved game given to the steps, the marks of the moves, and entries
// travelling with their steps through undo, redo and a fold.
#include "engine/undo_history.h"

#include <gtest/gtest.h>

#include "engine/state_words.h"
#include "engine/table_snapshots.h"
#include "engine/undo_redo.h"
#include "foundation/game_state.h"
#include "tests/engine/legality_test_support.h"
#include "tests/support/test_support.h"

namespace qbtest {
namespace {

class UndoHistoryTest : public LegalityTest {
 protected:
  // `count` undo steps, each of a table told apart by its tableau pile 1.
  static void PushUndoSteps(int count) {
    for (int k = 0; k < count; ++k) {
      Tableau(0) = PileOf({k + 1});
      PushSnapshot(true, false);
    }
  }
  // Both sides emptied, then one side given `steps` steps and the line.
  static void StartSide(HistorySide which, int steps, const char* line) {
    ClearHistory(HistorySide::kUndo);
    ClearHistory(HistorySide::kRedo);
    if (which == HistorySide::kUndo) {
      PushUndoSteps(steps);
    } else {
      for (int k = 0; k < steps; ++k) PushSnapshot(false, false);
    }
    SetHistory(which, line);
  }
  static std::vector<HistoryEntry> UndoMarks() {
    std::vector<HistoryEntry> marks;
    for (const UndoStep& step : Engine().undoSteps) marks.push_back(step.marks);
    return marks;
  }
};

// A history line is read the way the game it came from played it: its newest
// entry belongs to the newest step. A shorter line leaves the oldest steps
// unmarked; the entries of a longer one stay before the steps, out of undo's
// reach but counted.
TEST_F(UndoHistoryTest, AHistoryLineIsGivenToTheStepsFromTheNewest) {
  const struct {
    const char* what;
    int steps;
    const char* line;
    std::vector<HistoryEntry> leading;
    std::vector<HistoryEntry> marks;
    const char* writtenBack;
  } cases[] = {
      {"empty history, no step", 0, "", {}, {}, ""},
      {"one entry a step", 2, ",002,", {}, {{}, {2}}, ",002,"},
      {"one step of two numbers", 1, "001002,", {}, {{1, 2}}, "001002,"},
      {"a line shorter than the steps", 2, "002,", {}, {{}, {2}}, ",002,"},
      {"no line for two steps", 2, "", {}, {{}, {}}, ",,"},
      {"a line longer than the steps", 1, "002,,003,", {{2}, {}}, {{3}}, "002,,003,"},
      {"entries with no step at all", 0, "002,", {{2}}, {}, "002,"},
      {"a line that is no history", 2, "002", {}, {{}, {}}, ",,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearHistory(HistorySide::kUndo);
    PushUndoSteps(c.steps);
    SetHistory(HistorySide::kUndo, c.line);
    EXPECT_EQ(Engine().undoEntriesBeforeSteps, c.leading);
    EXPECT_EQ(UndoMarks(), c.marks);
    EXPECT_EQ(GetHistory(HistorySide::kUndo), c.writtenBack);
  }
}

TEST_F(UndoHistoryTest, TheRedoSideKeepsNoEntryWithoutItsStep) {
  PushSnapshot(false, false);
  SetHistory(HistorySide::kRedo, "002,003,");
  ASSERT_EQ(Engine().redoSteps.size(), 1u);
  EXPECT_EQ(Engine().redoSteps[0].marks, HistoryEntry{step_mark::kRedeal});
  EXPECT_EQ(GetHistory(HistorySide::kRedo), "003,");
  EXPECT_EQ(CountHistoryNumber(HistorySide::kRedo, step_mark::kCountedDeal), 0);
  EXPECT_TRUE(Engine().undoEntriesBeforeSteps.empty());
}

// The mark goes to the step the move just pushed; a counted deal made before
// any step exists is still counted.
TEST_F(UndoHistoryTest, AMarkReplacesTheNewestEntry) {
  const struct {
    int steps;
    const char* before;
    const char* after;
  } cases[] = {
      {0, "", "002,"},
      {0, "003,", "002,"},
      {1, ",", "002,"},
      {2, ",003,", ",002,"},
      {2, "001002,,", "001002,002,"},
      {1, "003,,", "003,002,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    ClearHistory(HistorySide::kUndo);
    PushUndoSteps(c.steps);
    SetHistory(HistorySide::kUndo, c.before);
    ReplaceLastUndoEntry(step_mark::kCountedDeal);
    EXPECT_EQ(GetHistory(HistorySide::kUndo), c.after);
    EXPECT_EQ(UndoStepCount(), c.steps) << "a mark adds no step";
  }
}

TEST_F(UndoHistoryTest, NumbersAreCountedOverStepsAndTheEntriesBeforeThem) {
  PushUndoSteps(2);
  SetHistory(HistorySide::kUndo, "002,001002,002,");
  EXPECT_EQ(CountHistoryNumber(HistorySide::kUndo, step_mark::kCountedDeal), 3);
  EXPECT_EQ(CountHistoryNumber(HistorySide::kUndo, step_mark::kWasteCardToTableau), 1);
  EXPECT_EQ(CountHistoryNumber(HistorySide::kUndo, step_mark::kRedeal), 0);
  EXPECT_EQ(CountHistoryNumber(HistorySide::kRedo, step_mark::kCountedDeal), 0);
}

// Steps without counters (as a saved game gives them) follow their marks:
// undo takes a counted deal and a redeal back, redo gives them again, and
// each entry crosses with its step.
TEST_F(UndoHistoryTest, UndoAndRedoCarryEachEntryWithItsStep) {
  SetGameFlag(game_flag::kGameInProgress, 1);
  PushUndoSteps(3);
  SetHistory(HistorySide::kUndo, "002,,002,003,");
  Tableau(0) = PileOf({9});
  SetSessionInt(session_int::kStockDeals, 2);
  MainGame().SetWord(state::kStockPassCount, 4);
  const struct {
    bool undo;
    int tableauCard;
    int deals;
    int passes;
    const char* undoLine;
    const char* redoLine;
  } steps[] = {
      {true, 3, 2, 3, "002,,002,", "003,"},
      {true, 2, 1, 3, "002,,", "003,002,"},
      {true, 1, 1, 3, "002,", "003,002,,"},
      {false, 2, 1, 3, "002,,", "003,002,"},
      {false, 3, 2, 3, "002,,002,", "003,"},
      {false, 9, 2, 4, "002,,002,003,", ""},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.undo ? "undo to " : "redo to ") + std::to_string(s.tableauCard));
    ASSERT_TRUE(UndoRedo(s.undo));
    EXPECT_EQ(Tableau(0), PileOf({s.tableauCard}));
    EXPECT_EQ(GetSessionInt(session_int::kStockDeals), s.deals);
    EXPECT_EQ(MainGame().Word(state::kStockPassCount), s.passes);
    EXPECT_EQ(GetHistory(HistorySide::kUndo), s.undoLine);
    EXPECT_EQ(GetHistory(HistorySide::kRedo), s.redoLine);
  }
  EXPECT_FALSE(UndoRedo(false)) << "nothing left to redo";
}

TEST_F(UndoHistoryTest, UndoStopsAtTheFirstStepAndLeavesTheOlderEntries) {
  SetGameFlag(game_flag::kGameInProgress, 1);
  PushUndoSteps(1);
  SetHistory(HistorySide::kUndo, "002,002,");
  SetSessionInt(session_int::kStockDeals, 2);
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_EQ(GetSessionInt(session_int::kStockDeals), 1);
  EXPECT_EQ(GetHistory(HistorySide::kUndo), "002,");
  EXPECT_FALSE(UndoRedo(true));
  EXPECT_EQ(CountHistoryNumber(HistorySide::kUndo, step_mark::kCountedDeal), 1);
}

// Moves folded into one step leave the oldest table with the newest move's mark.
TEST_F(UndoHistoryTest, AFoldKeepsTheOldestTableAndTheNewestEntry) {
  const struct {
    int steps;
    const char* before;
    int folded;
    const char* after;
  } cases[] = {
      {2, "003,002,", 1, "002,"},
      {3, ",003,", 2, "003,"},
      {3, "001,,,002,", 1, "001,,002,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    ClearHistory(HistorySide::kUndo);
    PushUndoSteps(c.steps);
    SetHistory(HistorySide::kUndo, c.before);
    UndoDeleteLastMoves(true, c.folded);
    EXPECT_EQ(UndoStepCount(), c.steps - c.folded);
    EXPECT_EQ(Engine().undoSteps.front().position[kSnapshotFirstTableauLine], "0011");
    EXPECT_EQ(GetHistory(HistorySide::kUndo), c.after);
  }
}

// The operations by name work on the run of entries as on the history line,
// so the line they leave is the one the same operation on the text leaves,
// wherever the side's steps can carry it: the entries stay lined up with the
// steps from the newest, and an entry appended or dropped without its step
// moves the others on by one step. No step comes or goes with an entry.
TEST_F(UndoHistoryTest, TheNamedOperationsLeaveTheLineTheTextWouldHold) {
  using Operation = void (*)();
  const struct {
    const char* what;
    HistorySide which;
    int steps;
    const char* before;
    Operation operation;
    const char* after;
  } cases[] = {
      {"append to nothing", HistorySide::kUndo, 0, "", [] { AppendHistoryText(HistorySide::kUndo, "001"); }, "001,"},
      {"append an empty entry", HistorySide::kUndo, 0, "001,", [] { AppendHistoryText(HistorySide::kUndo, ""); },
       "001,,"},
      {"append two groups", HistorySide::kUndo, 0, "001,", [] { AppendHistoryText(HistorySide::kUndo, "002003"); },
       "001,002003,"},
      {"append two entries", HistorySide::kUndo, 0, "", [] { AppendHistoryText(HistorySide::kUndo, "001,002"); },
       "001,002,"},
      {"append what is no entry", HistorySide::kUndo, 0, "001,", [] { AppendHistoryText(HistorySide::kUndo, "01"); },
       "001,"},
      {"append over steps", HistorySide::kUndo, 2, ",002,", [] { AppendHistoryText(HistorySide::kUndo, "003"); },
       ",002,003,"},
      {"drop the last of two", HistorySide::kUndo, 0, "001,002,", [] { DropLastHistoryEntry(HistorySide::kUndo); },
       "001,"},
      {"drop the only entry", HistorySide::kUndo, 0, "001,", [] { DropLastHistoryEntry(HistorySide::kUndo); }, ""},
      {"drop from nothing", HistorySide::kUndo, 0, "", [] { DropLastHistoryEntry(HistorySide::kUndo); }, ""},
      {"drop the last over steps", HistorySide::kUndo, 1, "001,002003,",
       [] { DropLastHistoryEntry(HistorySide::kUndo); }, "001,"},
      {"drop before the last", HistorySide::kUndo, 0, "001,002,003,",
       [] { DropSecondLastHistoryEntry(HistorySide::kUndo); }, "001,003,"},
      {"drop before the last over steps", HistorySide::kUndo, 2, "001,002,003,",
       [] { DropSecondLastHistoryEntry(HistorySide::kUndo); }, "001,003,"},
      {"drop an empty entry before the last", HistorySide::kUndo, 0, "001,,002,",
       [] { DropSecondLastHistoryEntry(HistorySide::kUndo); }, "001,002,"},
      {"nothing before the only entry", HistorySide::kUndo, 0, "001,",
       [] { DropSecondLastHistoryEntry(HistorySide::kUndo); }, "001,"},
      {"nothing before nothing", HistorySide::kUndo, 0, "", [] { DropSecondLastHistoryEntry(HistorySide::kUndo); }, ""},
      // Where the run ends up shorter than the steps, the oldest steps keep
      // empty entries and the line shows them; the redo side keeps no entry
      // older than its oldest step.
      {"the newest of one entry a step", HistorySide::kUndo, 2, ",002,",
       [] { DropLastHistoryEntry(HistorySide::kUndo); }, ",,"},
      {"the only entry of the only step", HistorySide::kUndo, 1, "002,",
       [] { DropLastHistoryEntry(HistorySide::kUndo); }, ","},
      {"redo: an append past the oldest step", HistorySide::kRedo, 1, "002,",
       [] { AppendHistoryText(HistorySide::kRedo, "003"); }, "003,"},
      {"redo: an empty entry appended", HistorySide::kRedo, 2, ",002,",
       [] { AppendHistoryText(HistorySide::kRedo, ""); }, "002,,"},
      {"redo: the entry before the newest", HistorySide::kRedo, 2, "002,003,",
       [] { DropSecondLastHistoryEntry(HistorySide::kRedo); }, ",003,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartSide(c.which, c.steps, c.before);
    c.operation();
    EXPECT_EQ(GetHistory(c.which), c.after);
    EXPECT_EQ(static_cast<int>((c.which == HistorySide::kUndo ? Engine().undoSteps : Engine().redoSteps).size()),
              c.steps);
    EXPECT_EQ(GetHistory(c.which == HistorySide::kUndo ? HistorySide::kRedo : HistorySide::kUndo), "")
        << "the other side is untouched";
  }
}

// Emptying a side takes its steps with their entries, and the entries before
// the steps; the other side stays.
TEST_F(UndoHistoryTest, AnEmptiedSideHasNeitherStepsNorEntries) {
  PushUndoSteps(2);
  SetHistory(HistorySide::kUndo, "001,002,003,");
  PushSnapshot(false, false);
  SetHistory(HistorySide::kRedo, "002,");
  ClearHistory(HistorySide::kUndo);
  EXPECT_EQ(GetHistory(HistorySide::kUndo), "");
  EXPECT_EQ(UndoStepCount(), 0);
  EXPECT_TRUE(Engine().undoEntriesBeforeSteps.empty());
  EXPECT_EQ(GetHistory(HistorySide::kRedo), "002,");
  ClearHistory(HistorySide::kRedo);
  EXPECT_TRUE(Engine().redoSteps.empty());
  EXPECT_EQ(GetHistory(HistorySide::kRedo), "");
}

// An entry appended without a step becomes the newest step's, and the one it
// held moves to the step before: undo then follows the appended mark.
TEST_F(UndoHistoryTest, AnAppendedEntryGoesToTheNewestStep) {
  SetGameFlag(game_flag::kGameInProgress, 1);
  PushUndoSteps(2);
  SetHistory(HistorySide::kUndo, ",002,");
  AppendHistoryText(HistorySide::kUndo, "003");
  EXPECT_EQ(UndoMarks(), (std::vector<HistoryEntry>{{step_mark::kCountedDeal}, {step_mark::kRedeal}}));
  EXPECT_EQ(Engine().undoEntriesBeforeSteps, std::vector<HistoryEntry>{HistoryEntry{}});
  MainGame().SetWord(state::kStockPassCount, 4);
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 3);
  EXPECT_EQ(GetHistory(HistorySide::kRedo), "003,");
}

TEST_F(UndoHistoryTest, TheNewestEntryIsReadWhereverItIsHeld) {
  const struct {
    const char* what;
    HistorySide which;
    int steps;
    const char* line;
    const char* last;
    int number;
    bool lastHasNumber;
    int length;
  } cases[] = {
      {"no history", HistorySide::kUndo, 0, "", "", step_mark::kCountedDeal, false, 0},
      {"two groups in the last entry", HistorySide::kUndo, 0, "001,002003,", "002003", step_mark::kRedeal, true, 11},
      {"an older entry's number", HistorySide::kUndo, 0, "001,002003,", "002003", step_mark::kWasteCardToTableau, false,
       11},
      {"an empty last entry", HistorySide::kUndo, 0, "001,,", "", step_mark::kWasteCardToTableau, false, 5},
      {"the newest step's entry", HistorySide::kUndo, 1, "002,003,", "003", step_mark::kRedeal, true, 8},
      {"an entry before the steps", HistorySide::kUndo, 0, "002,", "002", step_mark::kCountedDeal, true, 4},
      {"a redo step's entry", HistorySide::kRedo, 2, "002,001002,", "001002", step_mark::kCountedDeal, true, 11},
      {"no redo step", HistorySide::kRedo, 0, "002,", "", step_mark::kCountedDeal, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartSide(c.which, c.steps, c.line);
    EXPECT_EQ(GetLastHistoryEntry(c.which), c.last);
    EXPECT_EQ(LastHistoryEntryHasNumber(c.which, c.number), c.lastHasNumber);
    EXPECT_EQ(HistoryLength(c.which), c.length);
    EXPECT_EQ(HistoryLength(c.which), static_cast<int>(GetHistory(c.which).size()));
  }
}

}  // namespace
}  // namespace qbtest
