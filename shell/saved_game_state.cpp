#include "shell/saved_game_state.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/table_snapshots.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/history_strings.h"
#include "platform/ini_file.h"
#include "shell/game_clock.h"

namespace {

constexpr int kAnyCardBelowFoundationOne = 91;

// The part a load and a bookmark share: numbers, rules and the table.
void ApplyPositionAndUndo(const SavedGame& game) {
  SetCfgField(120, 2, IntToStrZero(game.scoringMode, 2));
  SetCfgField(122, 6, IntToStr(game.score));
  MainGame().SetWord(state::kStockPassCount, game.stockPasses);
  LoadTableSnapshot(game.position);
  EngineGlobals& engine = Engine();
  engine.undoLists = game.undo;
  SetHistory(kUndoHistory, game.undoHistory);
  for (StringList& stack : engine.redoLists) stack.clear();
  ClearHistory(kRedoHistory);
  ApplySavedRuleValues(game);
  RestoreUndoCounters();
}

}  // namespace

SavedGame CaptureSavedGame(long long elapsedSeconds) {
  SavedGame game;
  game.game = StrToIntDef(GetCfgField(62, 4), -1);
  game.appearance = FixWidth(GetCfgField(43, 4), 30) + IntToStrZero(StrToIntDef(GetCfgField(28, 15), 0), 15) +
                    FixWidth(GetCfgField(27, 1), 4) + FixWidth(GetCfgField(128, 1), 1) +
                    FixWidth(GetCfgField(24, 3), 9) + IntToStrZero(StrToIntDef(GetCfgField(21, 3), 0), 4);
  game.elapsedSeconds = elapsedSeconds;
  game.scoringMode = StrToIntDef(GetCfgField(120, 2), 0);
  game.score = StrToIntDef(GetCfgField(122, 6), 0);
  game.stockPasses = MainGame().Word(state::kStockPassCount);
  game.player = GetCfgField(77, 30);
  game.dealNumber = GetCfgField(153, 15);
  for (int i = 0; i < 16; ++i) game.foundationBases += IntToStrZero(Rule(rule::kFoundationBase + i), 2);
  SaveTableSnapshot(game.position);
  game.undo = Engine().undoLists;
  game.undoHistory = GetHistory(kUndoHistory);
  return game;
}

SavedGameApplied ApplySavedGame(const SavedGame& game) {
  SavedGameApplied applied;
  // The rules come first: a game whose rules cannot be read changes nothing.
  const std::string previousGame = GetCfgField(62, 4);
  SetCfgField(62, 4, IntToStrZero(game.game, 4));
  if (!LoadCurrentGameRules()) {
    SetCfgField(62, 4, previousGame);
    return applied;
  }
  applied.loaded = true;
  applied.gameChanged = StrToIntDef(previousGame, -1) != game.game;
  if (applied.gameChanged) {
    MainGame().SetWord(state::kCardSizeTested, 0);
    ResetCfgCounters();
  }
  SetCfgField(189, 50, MainGame().GetGameNameByNumber(game.game));
  const platform::IniFile cfg(GetCfgField(501, 200) + GetCfgField(1, 20));
  SetCfgField(66, 1, cfg.ReadString("Preference", "Show_Time", "Y"));
  SetCfgField(77, 30, game.player);
  SetCfgField(153, 15, game.dealNumber);
  ApplyPositionAndUndo(game);
  // The clock counts on the tick count, so a game of a day or more keeps its time.
  SetGameClockSeconds(game.elapsedSeconds, true);
  return applied;
}

void ApplySavedRuleValues(const SavedGame& game) {
  GameRulesRecord& rules = GameRules();
  for (int i = 0; i < rule::kFoundationSlots; ++i) {
    if (const std::optional<int> value = SavedFoundationBase(game, i)) rules.Set(rule::kFoundationBase + i, *value);
  }
  for (int n = rule::kTableauEmptyFiller; n < rule::kTableauEmptyFiller + rule::kTableauSlots; ++n) {
    if (rules[n] == kAnyCardBelowFoundationOne) rules.Set(n, PrevRankWrap(rules[rule::kFoundationBase]));
  }
}

void RestoreUndoCounters() {
  MainGame().SetWord(state::kFillCount, Engine().undoLists[0].empty() ? 0 : 2);
  SetSessionInt(session_int::kStockDeals, CountHistoryNumber(kUndoHistory, 2));
}

void ApplyBookmark(const SavedGame& game) { ApplyPositionAndUndo(game); }
