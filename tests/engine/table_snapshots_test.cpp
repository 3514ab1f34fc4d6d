/*
 * Checks how the table is written out as 69 text lines, read back, pushed onto the undo or redo
 * side, and cleared. Most tests stage piles through the fixture's accessors, call one engine
 * function, then read the shared Engine() state, the history line or the cfg fields. A snapshot
 * joins two sources, the pile strings and the face flags held per card, so the round trip changes
 * both before loading. Because steps and history entries are kept together, the push and clear
 * tests look at both after each call.
 */
#include "engine/table_snapshots.h"

#include <gtest/gtest.h>

#include "engine/rule_words.h"
#include "engine/undo_history.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "tests/engine/deal_test_support.h"

namespace {

using namespace qbtest;

class TableSnapshots : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    InitCfgRecord(true);
  }
  // The flag belongs to the card code in cardList, not to a pile, so it can be set before or after
  // the card is placed.
  static void FaceDown(int code) { SetCardFaceFlag(Engine().cardList, code, '0'); }
};

TEST_F(TableSnapshots, SnapshotHoldsEveryPileInOrderWithFaceFlags) {
  Stock() = PileOf({Spades(13), Spades(12)});
  FaceDown(Spades(13));
  Waste() = PileOf({Hearts(5)});
  Foundation(15) = PileOf({Clubs(1)});
  Tableau(0) = "000" + PileOf({Hearts(2)});  // an empty slot below the two of hearts
  Tableau(4) = PileOf({Diamonds(9)});
  Reserve(9) = PileOf({kJoker});
  StringList snapshot;
  SaveTableSnapshot(snapshot);
  ASSERT_EQ(snapshot.size(), 69u);
  // Each card takes four characters, its three-digit code and then its face flag: the King, 52
  // face down, gives 0520 and the Queen, 51 face up, gives 0511.
  EXPECT_EQ(snapshot[0], "05200511");
  EXPECT_EQ(snapshot[1], "0051");
  EXPECT_EQ(snapshot[2], "");
  EXPECT_EQ(snapshot[18], "0271");   // foundation 16
  // An empty slot is written as 0000, which keeps the two of hearts in its second place.
  EXPECT_EQ(snapshot[19], "00000021");
  EXPECT_EQ(snapshot[22], "");       // an empty tableau pile 4 is an empty line 22
  EXPECT_EQ(snapshot[23], "0221");
  EXPECT_EQ(snapshot[68], "1051");   // reserve 10
  for (int line : {3, 21, 58, 59}) EXPECT_EQ(snapshot[static_cast<size_t>(line)], "") << line;
}

TEST_F(TableSnapshots, LoadingALineRebuildsPileAndFaces) {
  // The index counts from zero. The line splits into 0011 and 0140, so card 1 loads face up and
  // card 14 face down.
  LoadPileFromSnapshot(Engine().tableau, 2, "00110140");
  EXPECT_EQ(Tableau(2), "001014");
  EXPECT_FALSE(IsCardFaceDown(1));
  EXPECT_TRUE(IsCardFaceDown(14));
  // An empty slot, and a trailing partial group that is no card.
  Tableau(3) = "999";
  // The groups are 0000, 0020 and a leftover 00. The first two replace the old 999 and the last is
  // dropped.
  LoadPileFromSnapshot(Engine().tableau, 3, "0000002000");
  EXPECT_EQ(Tableau(3), "000002");
  EXPECT_TRUE(IsCardFaceDown(2));
  LoadPileFromSnapshot(Engine().tableau, 3, "");
  EXPECT_EQ(Tableau(3), "");
  // A line outside the list changes nothing.
  LoadPileFromSnapshot(Engine().tableau, 40, "0011");
  // Index 40 is one past the last pile, and loading must not grow the list to make room for it.
  EXPECT_EQ(Engine().tableau.size(), 40u);
}

TEST_F(TableSnapshots, SnapshotRoundTrip) {
  Stock() = PileOf({Spades(1), Hearts(9)});
  FaceDown(Hearts(9));
  Tableau(6) = PileOf({Clubs(4), Clubs(3)}) + "000";
  FaceDown(Clubs(4));
  Reserve(0) = PileOf({Diamonds(12)});
  StringList saved;
  SaveTableSnapshot(saved);
  Stock().clear();
  Tableau(6) = "001";
  Reserve(0).clear();
  // Turning the nine face up after the save means the load has to restore the flag as well as the
  // pile.
  SetCardFaceFlag(Engine().cardList, Hearts(9), '1');
  LoadTableSnapshot(saved);
  StringList again;
  SaveTableSnapshot(again);
  EXPECT_EQ(again, saved);
  EXPECT_TRUE(IsCardFaceDown(Hearts(9)));
}

TEST_F(TableSnapshots, PushesGrowTheStacksBySnapshots) {
  Tableau(0) = PileOf({Hearts(1)});
  // The first argument picks the side, true for undo and false for redo.
  for (int k = 0; k < 3; ++k) PushSnapshot(true, false);
  const UndoSide& undo = Engine().undoSteps;
  ASSERT_EQ(undo.size(), 3u);
  for (const UndoStep& step : undo) {
    EXPECT_EQ(step.position.size(), static_cast<size_t>(kSnapshotLineCount));
    EXPECT_FALSE(step.counters) << "a bare push records no counters";
  }
  EXPECT_EQ(undo[1].position[kSnapshotFirstTableauLine], "0011");  // tableau pile 1 of the second snapshot
  // A step without marks still writes its comma, so three bare pushes read as three empty entries.
  EXPECT_EQ(GetHistory(HistorySide::kUndo), ",,,");
  EXPECT_EQ(GetCfgField(cfg_field::kUndoUsed), "0");

  // To redo; a push to undo ignores clearRedo.
  SetCfgField(cfg_field::kRedoUsed, "1");
  PushSnapshot(false, false);
  PushSnapshot(true, true);
  EXPECT_EQ(Engine().redoSteps.size(), 1u);
  EXPECT_EQ(undo.size(), 4u);
  EXPECT_EQ(GetHistory(HistorySide::kRedo), ",");
  EXPECT_EQ(GetCfgField(cfg_field::kRedoUsed), "0");

  // Clearing redo pushes nothing.
  PushSnapshot(false, true);
  EXPECT_TRUE(Engine().redoSteps.empty());
  EXPECT_EQ(GetHistory(HistorySide::kRedo), "");
  EXPECT_EQ(undo.size(), 4u);
}

// The first foundation's line is left blank when select-and-remove is on or the special code is 3
// or 4. Code 5 keeps it, and the second foundation is saved in each case.
TEST_F(TableSnapshots, SomeGamesKeepTheFirstFoundationOutOfUndo) {
  Foundation(0) = PileOf({Hearts(1), Hearts(2)});
  Foundation(1) = PileOf({Clubs(1)});
  struct Case {
    int selectAndRemove;
    int special;
    bool kept;
  } cases[] = {{0, 0, true}, {1, 0, false}, {0, 3, false}, {0, 4, false}, {0, 5, true}};
  for (const Case& c : cases) {
    Engine().undoSteps.clear();
    GameRules().Set(rule::kSelectAndRemove, c.selectAndRemove);
    GameRules().Set(rule::kSpecialGameCode, c.special);
    PushSnapshot(true, false);
    const StringList& position = Engine().undoSteps.back().position;
    EXPECT_EQ(position[kSnapshotFirstFoundationLine], c.kept ? "00110021" : "") << c.selectAndRemove << " " << c.special;
    EXPECT_EQ(position[kSnapshotFirstFoundationLine + 1], "0271");
  }
}

TEST_F(TableSnapshots, ClearingTheTable) {
  DealRecorder ui;
  Tableau(3) = PileOf({Hearts(1)});
  Stock() = PileOf({Hearts(2)});
  PushSnapshot(true, false);
  PushSnapshot(false, false);
  SetGameFlag(game_flag::kGameInProgress, 1);

  ClearTable(false, false);  // redo only; the piles and undo stay
  EXPECT_EQ(Tableau(3), "001");
  EXPECT_EQ(Engine().undoSteps.size(), 1u);
  EXPECT_TRUE(Engine().redoSteps.empty());
  EXPECT_EQ(GetHistory(HistorySide::kRedo), "");
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"tutor"}));

  // An entry older than the one step goes with the undo side too.
  SetHistory(HistorySide::kUndo, "002,,");
  // The line has two entries for one step: the empty newest one goes to the step, and 002 is left
  // standing before it.
  ASSERT_EQ(Engine().undoEntriesBeforeSteps.size(), 1u);
  ClearTable(true, true);
  for (auto* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves}) {
    for (const std::string& pile : *list) EXPECT_EQ(pile, "");
  }
  EXPECT_EQ(Engine().tableau.size(), 40u);  // the lines stay
  EXPECT_TRUE(Engine().undoSteps.empty());
  EXPECT_EQ(GetHistory(HistorySide::kUndo), "");
  EXPECT_EQ(CountHistoryNumber(HistorySide::kUndo, step_mark::kCountedDeal), 0);
  // The recorder keeps adding to one list, so the first tutor is from the earlier call. Only the
  // full clear asks for a redraw.
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"tutor", "tutor", "redraw"}));
}

}  // namespace
