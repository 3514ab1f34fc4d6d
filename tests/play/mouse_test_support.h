#pragma once
// A dealt game on a laid-out table, played through the mouse's entry points:
// the project's own GAMES.DAT, a 1024 x 768 window with cards of size B, the
// view's hit testing and card places, and a recording double for the rest of
// what the engine reaches (sounds, the end of the game, the shell's calls).
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/drag_drop.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/game_sounds.h"
#include "engine/main_window_ui.h"
#include "engine/pile_access.h"
#include "engine/scoped_roles.h"
#include "engine/table_drawing.h"
#include "engine/table_script.h"
#include "engine/table_snapshots.h"
#include "engine/undo_history.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "tests/engine/engine_test_support.h"
#include "tests/engine/kind_hooks_test_support.h"
#include "tests/support/project_games.h"
#include "view/card_size.h"
#include "view/hit_testing.h"
#include "view/table_layout.h"
#include "view/table_view_host.h"

namespace qbtest {

// Installs itself for its life in the roles the mouse road reaches: the
// view's geometry, a quiet table that notes the cards returned, a 1024 x 768
// screen without a window that records the game's end, the sounds by name,
// and the automatic moves counted instead of made (a double built on this
// one may make them).
class RecordingPlayUi : public ViewTableGeometry, public NoTableDrawing, public NoMainWindow, public GameSounds {
 public:
  RecordingPlayUi()
      : geometry_(static_cast<TableGeometry&>(*this)),
        drawing_(static_cast<TableDrawing&>(*this)),
        window_(static_cast<MainWindowUi&>(*this)),
        sounds_(static_cast<GameSounds&>(*this)),
        hooks_([this](GameKindHooks& h) {
          h.moves.autoFillTableaus = [this] { return AutoFillTableaus(); };
          h.moves.autoPlayToFoundations = [this] { return AutoPlayToFoundations(); };
        }) {}
  void Play(std::string_view name, CfgField) override { sounds.emplace_back(name); }
  void StopAll() override {}
  bool FinishGame() override {
    ++finished;
    SetGameFlag(game_flag::kGameInProgress, 0);
    return GetGameFlag(game_flag::kWonByLastMove);
  }
  void ShowMainPopupMenu(int, int) override { ++popups; }
  void RefreshGameClock() override { ++clockRefreshes; }
  virtual bool AutoFillTableaus() {
    ++autoFills;
    return false;
  }
  bool IsAutoplayOn() override { return autoplayOn; }
  virtual bool AutoPlayToFoundations() {
    ++autoplays;
    return false;
  }
  void ShowReturnedCards(int card) override { returned.push_back(card); }

  std::vector<std::string> sounds;
  std::vector<int> returned;
  int finished = 0, popups = 0, clockRefreshes = 0, autoFills = 0, autoplays = 0;
  bool autoplayOn = false;

 private:
  ScopedRole<TableGeometry> geometry_;
  ScopedRole<TableDrawing> drawing_;
  ScopedRole<MainWindowUi> window_;
  ScopedRole<GameSounds> sounds_;
  ChangedKindHooks hooks_;
};

class WindowOf1024 : public TableViewHost {
 public:
  MainFormMetrics FormMetrics() const override { return MainFormOfSize(1024, 768); }
};

// More game numbers of the project's data.
inline constexpr int kGolf = 6;
inline constexpr int kKlondikeDrawThree = 176;

inline constexpr int kHearts = 0, kDiamonds = 1, kClubs = 2, kSpades = 3;
inline int Code(int rank, int suit) { return suit * 13 + rank; }

// Puts `cards` on the pile, all with the same face.
inline void SetPile(StringList& list, int line, const std::vector<int>& cards, char face = '1') {
  std::string& pile = list[static_cast<size_t>(line)];
  pile.clear();
  for (int card : cards) AppendCardToPile(list, line, card, face);
}

class MouseTable {
 public:
  MouseTable() : engine(ProjectDefinitions()) { previousHost = SetTableViewHost(&window); }
  ~MouseTable() {
    SetTableViewHost(previousHost);
    ResetGameRules();
    ResetCardSize();
  }

  // Deals the game afresh with a new player's switches.
  bool Deal(int game, int deal) {
    engine.Restart();
    ResetGameState();
    ResetMouseDrag();
    SetNewPlayerSwitches();
    if (!PrepareTableAndDeal(game, std::to_string(deal))) return false;
    SetGameFlag(game_flag::kGameInProgress, 1);
    return true;
  }

  // Plays one script line; fails the test on a malformed line.
  void Play(const std::string& line) {
    ScriptAction action;
    bool empty = false;
    std::string error;
    ASSERT_TRUE(ParseScriptLine(line, action, empty, error)) << line << ": " << error;
    if (!empty) {
      ASSERT_TRUE(PlayScriptAction(action, error)) << line << ": " << error;
    }
  }

  EngineTable engine;
  WindowOf1024 window;
  RecordingPlayUi play;
  TableViewHost* previousHost = nullptr;
};

// The select-and-remove games and the pairing games (kinds 3, 4 and 33)
// keep the cards picked so far on the first foundation's line.
inline bool KeepsASelection() {
  const int kind = Rule(rule::kSpecialGameCode);
  return Rule(rule::kSelectAndRemove) != 0 || kind == 3 || kind == 4 || kind == 33;
}

// The table as text; the selection is left out: picking a card is not a move.
inline std::string TableText() {
  StringList lines;
  SaveTableSnapshot(lines);
  if (KeepsASelection() && lines.size() > 3) lines[3].clear();
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The table as an undo step keeps it. The first foundation of a
// select-and-remove game holds the passing selection, which no step keeps:
// a press that only selects is no move, and undo leaves nothing selected.
inline std::string UndoableTableText() { return TableText(); }

// How often each card code lies on the table (empty slots left out). The
// first foundation of a select-and-remove game is left out too: it holds the
// selection, the codes of cards that still lie where they were pressed.
// The ace-to-king memory kind writes the run found so far into the first
// reserve as a record: copies of the grid's cards, not cards.
inline constexpr int kAceToKingMemoryCode = 36;
inline bool KeepsARunRecord() { return Rule(rule::kSpecialGameCode) == kAceToKingMemoryCode; }

inline std::map<int, int> CardCounts() {
  std::map<int, int> counts;
  const EngineGlobals& e = Engine();
  const bool selection = KeepsASelection();
  const bool runRecord = KeepsARunRecord();
  for (const StringList* list : {&e.stockGroup, &e.foundations, &e.tableau, &e.reserves}) {
    for (const std::string& pile : *list) {
      if (selection && list == &e.foundations && &pile == e.foundations.data()) continue;
      if (runRecord && list == &e.reserves && &pile == e.reserves.data()) continue;
      for (int k = 0; k < PileCardCount(pile); ++k) {
        const int code = PileCardAt(pile, k);
        if (code > 0) ++counts[code];
      }
    }
  }
  return counts;
}

// Every pile name of the current game that is on the table.
inline std::vector<std::string> PileNames() {
  std::vector<std::string> names;
  for (const char* stock : {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"}) {
    int x = 0, y = 0;
    std::string error;
    if (ScriptCardPoint(stock, 0, x, y, error)) names.push_back(stock);
  }
  for (int i = 0; i < TableauPilesInUse(); ++i) names.push_back("Fila" + std::to_string(i + 1));
  for (int i = 0; i < FoundationsInUse(); ++i) names.push_back("Dest" + std::to_string(i + 1));
  for (int i = 0; i < ReservesInUse(); ++i) names.push_back("Appogg" + std::to_string(i + 1));
  std::vector<std::string> present;
  for (const std::string& name : names) {
    int x = 0, y = 0;
    std::string error;
    if (ScriptCardPoint(name, 0, x, y, error)) present.push_back(name);
  }
  return present;
}

}  // namespace qbtest
