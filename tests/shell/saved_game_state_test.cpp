/*
 * Tests what applying a decoded saved game, or putting back a bookmark, does to the running
 * engine. Each test starts with another game in progress, so that leftovers from it would show. A
 * load sets table, undo steps, history, counters, settings and clock together, and leaves the
 * running game in place if the rules cannot be read. One test goes the whole way round: capture,
 * encode, deal another game, decode, apply and capture again.
 */
#include "shell/saved_game_state.h"

#include <QFile>
#include <gtest/gtest.h>

#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/game_rules.h"
#include "engine/state_words.h"
#include "engine/table_snapshots.h"
#include "engine/undo_history.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "platform/ini_file.h"
#include "records/players.h"
#include "shell/game_clock.h"
#include "tests/shell/saved_game_test_support.h"

namespace {

using qbtest::SavedGameFixture;

// Uses EXPECT because the ASSERT macros of GoogleTest return without a value and so need a void
// function. After a failed decode the test goes on with an empty game, and later failures follow
// from the first.
SavedGame Decoded(const std::string& version) {
  SavedGameDecodeResult result = DecodeSavedGame(SavedGameFixture(version));
  EXPECT_TRUE(result.ok()) << result.error;
  return result.ok() ? *result.game : SavedGame{};
}

class SavedGameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A game in progress that the load replaces.
    ASSERT_TRUE(LoadRulesAndDeal(5, "0000000000777"));
    // The first argument picks the side, true for undo and false for redo. The redo step is there
    // so that a load has something to clear.
    PushSnapshot(true, false);
    PushSnapshot(false, false);
    SetCfgField(cfg_field::kPlayer, "Someone Else");
  }
  // Built before SetUp runs, so the engine is already reset when the game in progress is dealt.
  qbtest::SavedGameTable table_;
};

// In memory a pile is a plain run of three-digit card codes, and the file's face flags become a
// separate state of each card. That is why piles and faces are checked apart.
void ExpectFixtureTable() {
  const EngineGlobals& engine = Engine();
  EXPECT_EQ(engine.stockGroup, (StringList{"040041042", "005", ""}));
  EXPECT_EQ(engine.foundations[0], "001");
  EXPECT_EQ(engine.foundations[1], "014");
  EXPECT_EQ(engine.foundations[2], "");
  EXPECT_EQ(engine.tableau[0], "027028");
  EXPECT_EQ(engine.tableau[1], "039");
  EXPECT_EQ(engine.tableau[2], "");
  // The file's 00000021 loses its two flags here: the empty slot 000 stays in front of card 002.
  EXPECT_EQ(engine.tableau[3], "000002");
  EXPECT_EQ(engine.tableau[6], "052013");
  EXPECT_EQ(engine.tableau[7], "");
  EXPECT_EQ(engine.reserves[2], "045");
  // Between them the two lists name each card of the piles above once, five face down and eight
  // face up.
  for (const int down : {40, 41, 42, 27, 52}) EXPECT_TRUE(IsCardFaceDown(down)) << down;
  for (const int up : {5, 1, 14, 28, 39, 2, 13, 45}) EXPECT_FALSE(IsCardFaceDown(up)) << up;
}

// The versions are loaded one after another without a reset, so from the second on each load
// replaces the table left by the one before.
TEST_F(SavedGameStateTest, EveryVersionLoadsToTheSameTable) {
  for (const char* version : {"0301", "0303", "0520", "0530"}) {
    SCOPED_TRACE(version);
    const SavedGameApplied applied = ApplySavedGame(Decoded(version));
    ASSERT_TRUE(applied.loaded);
    ExpectFixtureTable();
    const EngineGlobals& engine = Engine();
    ASSERT_EQ(engine.undoSteps.size(), 2u);
    // The file keeps four lists by kind of pile; loading has to put them together again as whole
    // steps.
    for (const UndoStep& step : engine.undoSteps) {
      EXPECT_EQ(step.position.size(), static_cast<size_t>(kSnapshotLineCount));
      EXPECT_FALSE(step.counters) << "a file keeps no counters";
    }
    // In this older step card 005 is still the fourth card of the first stock line, while on the
    // loaded table it lies in the second pile of the stock group.
    EXPECT_EQ(engine.undoSteps[0].position[0], "0400041004200051");
    EXPECT_EQ(engine.undoSteps[0].position[59 + 2], "0451");
    EXPECT_EQ(engine.undoSteps[1].position[59 + 2], "0451");
    EXPECT_TRUE(engine.redoSteps.empty());
    EXPECT_EQ(GetHistory(HistorySide::kUndo), "002,,");
    EXPECT_EQ(GetHistory(HistorySide::kRedo), "");
    EXPECT_EQ(MainGame().Word(state::kStockPassCount), 2);
    // Follows the number of undo steps, two here; with no steps it is 0.
    EXPECT_EQ(MainGame().Word(state::kFillCount), 2);
    // Counted from the history line: of its two entries one is 002 and one is empty, which gives
    // 1.
    EXPECT_EQ(GetSessionInt(session_int::kStockDeals), 1);
    EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "0000");
    EXPECT_EQ(GetCfgField(cfg_field::kGameName), "Alpha");
    EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Player 1");
    EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), "0000000012345");
    EXPECT_EQ(GetCfgField(cfg_field::kScoringMode), "01");
    EXPECT_EQ(GetCfgField(cfg_field::kGameScore), "15");
    // Checked before and after the time is read, so that reading it is shown not to pause the
    // game.
    EXPECT_TRUE(GetGameFlag(game_flag::kNotPaused));
    EXPECT_EQ(GetElapsedSeconds(), 125);
    EXPECT_TRUE(GetGameFlag(game_flag::kNotPaused));
    // The saved foundation values are laid over the rules read for the game: the first is 1, the
    // fifth 0.
    EXPECT_EQ(Rule(rule::kFoundationBase), 1);
    EXPECT_EQ(Rule(rule::kFoundationBase + 4), 0);
    EXPECT_EQ(Rule(rule::kTableauCount), 7);  // Alpha's rules, not Beta's
  }
}

TEST_F(SavedGameStateTest, ShowTimeIsReadFromItsOwnKey) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  // The two keys hold opposite values, so a load that read the wrong one would give Y.
  cfg.WriteString("Preference", "Time", "Y");
  cfg.WriteString("Preference", "Show_Time", "N");
  ApplySavedGame(Decoded("0530"));
  EXPECT_EQ(GetCfgField(cfg_field::kShowTime), "N");
  // With the key gone the field has to change to Y; the N of the previous load must not linger.
  cfg.DeleteKey("Preference", "Show_Time");
  ApplySavedGame(Decoded("0530"));
  EXPECT_EQ(GetCfgField(cfg_field::kShowTime), "Y");
}

// The fixture was saved by "Player 1". Once that player is renamed, a load
// keeps the current player: the old name has no list entry and its results
// would reach records no player can open.
TEST_F(SavedGameStateTest, AGameOfAPlayerNoLongerListedGoesOnForTheCurrentPlayer) {
  // The saved name is taken when the list holds it or when the list is empty. Otherwise the player
  // who was current before the load stays.
  const struct {
    StringList players;
    const char* current;
    const char* afterLoad;
  } cases[] = {
      {{"Renamed One", "Someone Else"}, "Renamed One", "Renamed One"},  // renamed since the save
      {{"Player 1", "Someone Else"}, "Someone Else", "Player 1"},       // still listed: the saver plays on
      {{}, "Someone Else", "Player 1"},                                 // no list kept at all
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SavePlayersList(c.players));
    SetCfgField(cfg_field::kPlayer, c.current);
    ASSERT_TRUE(ApplySavedGame(Decoded("0530")).loaded);
    EXPECT_EQ(GetCfgField(cfg_field::kPlayer), c.afterLoad) << c.current;
  }
}

TEST_F(SavedGameStateTest, ChangeOfGameIsToldAndResetsTheRunCounters) {
  MainGame().SetWord(state::kCardSizeTested, 2);
  SetCfgField(cfg_field::kGamesWonThisRun, "0003");
  SetCfgField(cfg_field::kGamesLostThisRun, "0004");
  // SetUp left game 5 running and the file holds game 0.
  EXPECT_TRUE(ApplySavedGame(Decoded("0530")).gameChanged);
  EXPECT_EQ(MainGame().Word(state::kCardSizeTested), 0);
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0000");
  EXPECT_EQ(GetCfgField(cfg_field::kGamesLostThisRun), "0000");

  // This load replaces game 0 with game 0. That is no change of game, so the tested card size and
  // the three wins must stay.
  MainGame().SetWord(state::kCardSizeTested, 2);
  SetCfgField(cfg_field::kGamesWonThisRun, "0003");
  EXPECT_FALSE(ApplySavedGame(Decoded("0530")).gameChanged);
  EXPECT_EQ(MainGame().Word(state::kCardSizeTested), 2);
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0003");
}

TEST_F(SavedGameStateTest, RuleValuesSkipNonNumbersAndResolveTheBelowFoundationRule) {
  SavedGame game = Decoded("0530");
  // Two characters for each of 16 foundations make 4 + 28 = 32. The first value is 5 and the
  // second is no number, so the 9 set below must survive.
  game.foundationBases = "05xx" + std::string(28, '0');
  GameRules().Set(rule::kFoundationBase + 1, 9);
  // 91 is replaced by the rank below the first foundation's base, here 5 - 1 = 4. The 13 in the
  // next entry is an ordinary rank and must come through unchanged.
  GameRules().Set(rule::kTableauEmptyFiller + 8, 91);
  GameRules().Set(rule::kTableauEmptyFiller + 9, 13);
  ApplySavedRuleValues(game);
  EXPECT_EQ(Rule(rule::kFoundationBase), 5);
  EXPECT_EQ(Rule(rule::kFoundationBase + 1), 9);
  EXPECT_EQ(Rule(rule::kTableauEmptyFiller + 8), 4);
  EXPECT_EQ(Rule(rule::kTableauEmptyFiller + 9), 13);
  game.foundationBases = "01" + std::string(30, '0');
  // Has to be set again, because the first call overwrote the 91 with 4 and nothing would be left
  // to resolve.
  GameRules().Set(rule::kTableauEmptyFiller + 8, 91);
  ApplySavedRuleValues(game);
  EXPECT_EQ(Rule(rule::kTableauEmptyFiller + 8), 13);  // below the ace wraps to the king
}

TEST_F(SavedGameStateTest, ClockRunsOnFromTheSavedTimeEvenAfterADay) {
  // Takes over the time before the loads below, so the game clock moves only when the test
  // advances it.
  qbtest::ManualClock clock;
  // The last two values are a full day and the largest time the file's six columns can hold, about
  // 11.6 days. A start time kept as a time of day would wrap at 86400 seconds.
  for (const long long seconds : {0LL, 3600LL, 24LL * 3600, 999999LL}) {
    SCOPED_TRACE(seconds);
    SavedGame game = Decoded("0530");
    game.elapsedSeconds = seconds;
    ApplySavedGame(game);
    EXPECT_TRUE(GetGameFlag(game_flag::kNotPaused));
    EXPECT_EQ(GetElapsedSeconds(), seconds);
    // Counts in milliseconds, so 2000 must show as two more seconds.
    clock.Advance(2000);
    EXPECT_EQ(GetElapsedSeconds(), seconds + 2);
  }
}

TEST_F(SavedGameStateTest, GameWhoseRulesCannotBeReadChangesNothing) {
  // Decoded while GAMES.DAT still exists, because decoding refuses a game number it does not know.
  // Removing the file afterwards makes the load itself fail.
  const SavedGame game = Decoded("0530");
  StringList before;
  SaveTableSnapshot(before);
  const std::string history = GetHistory(HistorySide::kUndo);
  ASSERT_TRUE(QFile::remove(table_.program.Path() + "/GAMES.DAT"));
  EXPECT_FALSE(ApplySavedGame(game).loaded);
  StringList after;
  SaveTableSnapshot(after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "0005");
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Someone Else");
  EXPECT_EQ(GetHistory(HistorySide::kUndo), history);
  // The redo step from SetUp is still there, so the failed load did not clear it.
  EXPECT_EQ(Engine().redoSteps.size(), 1u);
}

TEST_F(SavedGameStateTest, SavedAndLoadedGameMatchesTheGameThatWasSaved) {
  SetCfgField(cfg_field::kGameScore, "-20");
  MainGame().SetWord(state::kStockPassCount, 3);
  PushSnapshot(true, false);
  // Marks the newest step as a counted deal; this is the one stock deal expected after the load.
  ReplaceLastUndoEntry(step_mark::kCountedDeal);
  StringList table;
  SaveTableSnapshot(table);
  // Steps are compared in the form a file holds, four lists by kind, because the counters of a
  // step are not saved.
  const std::array<StringList, 4> undo = UndoSideAsKindLists(Engine().undoSteps);
  const std::string history = GetHistory(HistorySide::kUndo);
  const std::string bytes = EncodeSavedGame(CaptureSavedGame(3723));

  // Another game, score and pass count take over, so the values checked below have to come from
  // the saved bytes.
  ASSERT_TRUE(LoadRulesAndDeal(0, "0000000000001"));
  SetCfgField(cfg_field::kGameScore, "0");
  MainGame().SetWord(state::kStockPassCount, 1);

  const SavedGameDecodeResult decoded = DecodeSavedGame(bytes);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  ASSERT_TRUE(ApplySavedGame(*decoded.game).gameChanged);
  StringList loaded;
  SaveTableSnapshot(loaded);
  EXPECT_EQ(loaded, table);
  EXPECT_EQ(UndoSideAsKindLists(Engine().undoSteps), undo);
  EXPECT_EQ(GetHistory(HistorySide::kUndo), history);
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "0005");
  EXPECT_EQ(GetCfgField(cfg_field::kGameScore), "-20");
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Someone Else");
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), "0000000000777");
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 3);
  EXPECT_EQ(MainGame().Word(state::kFillCount), 2);
  EXPECT_EQ(GetSessionInt(session_int::kStockDeals), 1);
  EXPECT_EQ(GetElapsedSeconds(), 3723);
  // Captured again with the same time, the game must give the same bytes, which also covers fields
  // that have no check of their own.
  EXPECT_EQ(EncodeSavedGame(CaptureSavedGame(3723)), bytes);
}

// Files written before each step kept its own entry may hold a history line
// of another length than their undo steps. Such a file loads and plays as it
// did: the newest entry goes with the newest step, older entries still count,
// and missing ones are empty.
TEST_F(SavedGameStateTest, AHistoryLineOfAnotherLengthThanTheStepsLoadsAndPlaysAsBefore) {
  // Entries are matched from the newest end. In "002," the one entry goes with the newer step, so
  // the deals drop from 1 to 0 at the first undo. In "002,002,," the steps take the last two
  // entries, and the oldest 002 still counts after both undos, which leaves 1.
  const struct {
    const char* line;
    int dealsAtLoad;
    int dealsAfterOneUndo;
    int dealsAfterTwo;
    const char* writtenBack;
  } cases[] = {
      {"002,,", 1, 1, 0, "002,,"},        // one entry a step
      {"002,002,,", 2, 2, 1, "002,002,,"},  // an entry older than every step
      {"002,", 1, 0, 0, ",002,"},         // the oldest step without an entry
      {"", 0, 0, 0, ",,"},                // no entry at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    SavedGame game = Decoded("0530");
    game.undoHistory = c.line;
    ASSERT_TRUE(ApplySavedGame(game).loaded);
    ASSERT_EQ(Engine().undoSteps.size(), 2u);
    EXPECT_EQ(GetSessionInt(session_int::kStockDeals), c.dealsAtLoad);
    // Missing entries are written as bare commas in front, so "002," comes back as ",002,".
    EXPECT_EQ(GetHistory(HistorySide::kUndo), c.writtenBack);
    SetGameFlag(game_flag::kGameInProgress, 1);
    ASSERT_TRUE(UndoRedo(true));
    EXPECT_EQ(GetSessionInt(session_int::kStockDeals), c.dealsAfterOneUndo);
    ASSERT_TRUE(UndoRedo(true));
    EXPECT_EQ(GetSessionInt(session_int::kStockDeals), c.dealsAfterTwo);
    // Only two steps exist, so a third undo fails even where the history still holds an older
    // entry.
    EXPECT_FALSE(UndoRedo(true));
    // Two redos must restore the counts and history as loaded and leave the redo history empty.
    ASSERT_TRUE(UndoRedo(false));
    ASSERT_TRUE(UndoRedo(false));
    EXPECT_EQ(GetSessionInt(session_int::kStockDeals), c.dealsAtLoad);
    EXPECT_EQ(GetHistory(HistorySide::kUndo), c.writtenBack);
    EXPECT_EQ(GetHistory(HistorySide::kRedo), "");
  }
}

TEST_F(SavedGameStateTest, EmptyUndoSideLeavesTheFillCounterAtZero) {
  SavedGame game = Decoded("0530");
  for (StringList& list : game.undo) list.clear();
  game.undoHistory.clear();
  // A leftover from earlier play: the load has to set the counter to 0, not skip it because there
  // are no steps.
  MainGame().SetWord(state::kFillCount, 5);
  ApplySavedGame(game);
  EXPECT_EQ(MainGame().Word(state::kFillCount), 0);
  EXPECT_EQ(GetSessionInt(session_int::kStockDeals), 0);
}

TEST_F(SavedGameStateTest, BookmarkReturnsPositionAndCountersButKeepsGameAndClock) {
  ApplySavedGame(Decoded("0530"));
  // Taken straight after the load, so the fixture's table is what the bookmark must bring back.
  const SavedGame bookmark = CaptureSavedGame(125);
  // Further play: a move, an undo that filled the redo side, a new score.
  PushSnapshot(true, false);
  AppendCardToPile(Engine().tableau, 2, 30, '1');
  PushSnapshot(false, false);
  // The redo side now has both a step and an entry. They belong to play after the bookmark, so
  // both must go.
  SetHistory(HistorySide::kRedo, "003,");
  MainGame().SetWord(state::kStockPassCount, 4);
  SetCfgField(cfg_field::kGameScore, "50");
  // An arbitrary start time used as a marker: had the bookmark set the clock, the last check would
  // find another number.
  SetSessionTime(session_time::kGameStart, 123.0);
  SetCfgField(cfg_field::kPlayer, "Player 2");

  ApplyBookmark(bookmark);
  ExpectFixtureTable();
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 2);
  EXPECT_EQ(GetCfgField(cfg_field::kGameScore), "15");
  EXPECT_EQ(Engine().undoSteps.size(), 2u);
  EXPECT_TRUE(Engine().redoSteps.empty());
  EXPECT_EQ(GetHistory(HistorySide::kRedo), "");
  EXPECT_EQ(GetHistory(HistorySide::kUndo), "002,,");
  EXPECT_EQ(GetSessionInt(session_int::kStockDeals), 1);
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Player 2");
  EXPECT_DOUBLE_EQ(GetSessionTime(session_time::kGameStart), 123.0);
}

}  // namespace
