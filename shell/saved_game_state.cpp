#include "shell/saved_game_state.h"

#include <algorithm>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/table_snapshots.h"
#include "engine/undo_history.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "platform/ini_file.h"
#include "records/players.h"
#include "shell/game_clock.h"

namespace {

constexpr int kAnyCardBelowFoundationOne = 91;

// True when the players list names the player, or lists nobody at all (a
// data folder from before the list, where every saved name is as good as any).
bool IsListedOrNoPlayers(const std::string& player) {
  const StringList players = LoadPlayers();
  return players.empty() || std::find(players.begin(), players.end(), player) != players.end();
}

// The part a load and a bookmark share: numbers, rules and the table.
void ApplyPositionAndUndo(const SavedGame& game) {
  SetCfgField(cfg_field::kScoringMode, IntToStrZero(game.scoringMode, 2));
  SetCfgField(cfg_field::kGameScore, IntToStr(game.score));
  MainGame().SetWord(state::kStockPassCount, game.stockPasses);
  LoadTableSnapshot(game.position);
  EngineGlobals& engine = Engine();
  engine.undoSteps = UndoSideFromKindLists(game.undo);
  // The history line's entries go to the steps they were written for; a
  // line of another length than the steps is taken as the game it was saved
  // from played it (SetHistory).
  SetHistory(HistorySide::kUndo, game.undoHistory);
  ClearHistory(HistorySide::kRedo);
  ApplySavedRuleValues(game);
  RestoreUndoCounters();
}

}  // namespace

SavedGame CaptureSavedGame(long long elapsedSeconds) {
  SavedGame game;
  game.game = CfgNumber(cfg_field::kGameNumber, -1);
  game.appearance = FixWidth(GetCfgField(cfg_field::kBackgroundPicture), 30) +
                    IntToStrZero(CfgNumber(cfg_field::kBackgroundColour, 0), 15) +
                    FixWidth(GetCfgField(cfg_field::kDefaultBackground), 4) +
                    FixWidth(GetCfgField(cfg_field::kCardSize), 1) + FixWidth(GetCfgField(cfg_field::kCardSet), 9) +
                    IntToStrZero(CfgNumber(cfg_field::kCardBack, 0), 4);
  game.elapsedSeconds = elapsedSeconds;
  game.scoringMode = CfgNumber(cfg_field::kScoringMode, 0);
  game.score = CfgNumber(cfg_field::kGameScore, 0);
  game.stockPasses = MainGame().Word(state::kStockPassCount);
  game.player = GetCfgField(cfg_field::kPlayer);
  game.dealNumber = GetCfgField(cfg_field::kDealNumber);
  for (int i = 0; i < 16; ++i) game.foundationBases += IntToStrZero(Rule(rule::kFoundationBase + i), 2);
  SaveTableSnapshot(game.position);
  game.undo = UndoSideAsKindLists(Engine().undoSteps);
  game.undoHistory = GetHistory(HistorySide::kUndo);
  return game;
}

SavedGameApplied ApplySavedGame(const SavedGame& game) {
  SavedGameApplied applied;
  // The rules come first: a game whose rules cannot be read changes nothing.
  const std::string previousGame = GetCfgField(cfg_field::kGameNumber);
  SetCfgField(cfg_field::kGameNumber, IntToStrZero(game.game, 4));
  if (!LoadCurrentGameRules()) {
    SetCfgField(cfg_field::kGameNumber, previousGame);
    return applied;
  }
  applied.loaded = true;
  applied.gameChanged = StrToIntDef(previousGame, -1) != game.game;
  if (applied.gameChanged) {
    MainGame().SetWord(state::kCardSizeTested, 0);
    ResetCfgCounters();
  }
  SetCfgField(cfg_field::kGameName, MainGame().GetGameNameByNumber(game.game));
  const platform::IniFile cfg(CfgFilePath());
  StoreSetting(cfg_key::kShowTime, ReadSetting(cfg, cfg_key::kShowTime));
  // A game saved by a player renamed or deleted since goes on for the current
  // player: taking the stored name would bring back a player who is in no list
  // and whose results reach records nobody can see.
  if (IsListedOrNoPlayers(game.player)) SetCfgField(cfg_field::kPlayer, game.player);
  SetCfgField(cfg_field::kDealNumber, game.dealNumber);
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
  MainGame().SetWord(state::kFillCount, Engine().undoSteps.empty() ? 0 : 2);
  SetSessionInt(session_int::kStockDeals, CountHistoryNumber(HistorySide::kUndo, step_mark::kCountedDeal));
}

void ApplyBookmark(const SavedGame& game) { ApplyPositionAndUndo(game); }
