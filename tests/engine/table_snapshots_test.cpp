#include <gtest/gtest.h>

#include "engine/rule_words.h"
#include "engine/table_snapshots.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/history_strings.h"
#include "tests/engine/deal_test_support.h"

namespace {

using namespace qbtest;

class TableSnapshots : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    InitCfgRecord(true);
  }
  static void FaceDown(int code) { SetCardFaceFlag(Engine().cardList, code, '0'); }
  static size_t Lines(const StringList& list) { return list.size(); }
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
  EXPECT_EQ(snapshot[0], "05200511");
  EXPECT_EQ(snapshot[1], "0051");
  EXPECT_EQ(snapshot[2], "");
  EXPECT_EQ(snapshot[18], "0271");   // foundation 16
  EXPECT_EQ(snapshot[19], "00000021");
  EXPECT_EQ(snapshot[22], "");       // an empty tableau pile 4 is an empty line 22
  EXPECT_EQ(snapshot[23], "0221");
  EXPECT_EQ(snapshot[68], "1051");   // reserve 10
  for (int line : {3, 21, 58, 59}) EXPECT_EQ(snapshot[static_cast<size_t>(line)], "") << line;
}

TEST_F(TableSnapshots, LoadingALineRebuildsPileAndFaces) {
  LoadPileFromSnapshot(Engine().tableau, 2, "00110140");
  EXPECT_EQ(Tableau(2), "001014");
  EXPECT_FALSE(IsCardFaceDown(1));
  EXPECT_TRUE(IsCardFaceDown(14));
  // An empty slot, and a trailing partial group that is no card.
  Tableau(3) = "999";
  LoadPileFromSnapshot(Engine().tableau, 3, "0000002000");
  EXPECT_EQ(Tableau(3), "000002");
  EXPECT_TRUE(IsCardFaceDown(2));
  LoadPileFromSnapshot(Engine().tableau, 3, "");
  EXPECT_EQ(Tableau(3), "");
  // A line outside the list changes nothing.
  LoadPileFromSnapshot(Engine().tableau, 40, "0011");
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
  SetCardFaceFlag(Engine().cardList, Hearts(9), '1');
  LoadTableSnapshot(saved);
  StringList again;
  SaveTableSnapshot(again);
  EXPECT_EQ(again, saved);
  EXPECT_TRUE(IsCardFaceDown(Hearts(9)));
}

TEST_F(TableSnapshots, PushesGrowTheStacksBySnapshots) {
  Tableau(0) = PileOf({Hearts(1)});
  for (int k = 0; k < 3; ++k) PushSnapshot(true, false);
  const auto& undo = Engine().undoLists;
  EXPECT_EQ(Lines(undo[0]), 9u);
  EXPECT_EQ(Lines(undo[1]), 48u);
  EXPECT_EQ(Lines(undo[2]), 120u);
  EXPECT_EQ(Lines(undo[3]), 30u);
  EXPECT_EQ(undo[2][40], "0011");  // tableau pile 1 of the second snapshot
  EXPECT_EQ(GetHistory(kUndoHistory), ",,,");
  EXPECT_EQ(GetCfgField(cfg_field::kUndoUsed), "0");

  // To redo; a push to undo ignores clearRedo.
  SetCfgField(cfg_field::kRedoUsed, "1");
  PushSnapshot(false, false);
  PushSnapshot(true, true);
  EXPECT_EQ(Lines(Engine().redoLists[2]), 40u);
  EXPECT_EQ(Lines(undo[2]), 160u);
  EXPECT_EQ(GetHistory(kRedoHistory), ",");
  EXPECT_EQ(GetCfgField(cfg_field::kRedoUsed), "0");

  // Clearing redo pushes nothing.
  PushSnapshot(false, true);
  for (const StringList& list : Engine().redoLists) EXPECT_TRUE(list.empty());
  EXPECT_EQ(GetHistory(kRedoHistory), "");
  EXPECT_EQ(Lines(undo[2]), 160u);
}

TEST_F(TableSnapshots, SomeGamesKeepTheFirstFoundationOutOfUndo) {
  Foundation(0) = PileOf({Hearts(1), Hearts(2)});
  Foundation(1) = PileOf({Clubs(1)});
  struct Case {
    int word39;
    int special;
    bool kept;
  } cases[] = {{0, 0, true}, {1, 0, false}, {0, 3, false}, {0, 4, false}, {0, 5, true}};
  for (const Case& c : cases) {
    for (StringList& list : Engine().undoLists) list.clear();
    GameRules().Set(rule::kSelectAndRemove, c.word39);
    GameRules().Set(rule::kSpecialGameCode, c.special);
    PushSnapshot(true, false);
    EXPECT_EQ(Engine().undoLists[1][0], c.kept ? "00110021" : "") << c.word39 << " " << c.special;
    EXPECT_EQ(Engine().undoLists[1][1], "0271");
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
  EXPECT_EQ(Lines(Engine().undoLists[0]), 3u);
  EXPECT_TRUE(Engine().redoLists[0].empty());
  EXPECT_EQ(GetHistory(kRedoHistory), "");
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"tutor"}));

  ClearTable(true, true);
  for (auto* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves}) {
    for (const std::string& pile : *list) EXPECT_EQ(pile, "");
  }
  EXPECT_EQ(Engine().tableau.size(), 40u);  // the lines stay
  for (const StringList& list : Engine().undoLists) EXPECT_TRUE(list.empty());
  EXPECT_EQ(GetHistory(kUndoHistory), "");
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"tutor", "tutor", "redraw"}));
}

}  // namespace
