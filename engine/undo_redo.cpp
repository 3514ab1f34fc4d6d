#include "engine/undo_redo.h"

#include <functional>
#include <vector>

#include "engine/game_kind_hooks.h"
#include "engine/game_sounds.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/play_watchers.h"
#include "engine/table_drawing.h"
#include "engine/table_snapshots.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/history_strings.h"
#include "foundation/messages_delays.h"
#include "platform/message_box.h"

namespace {

// Lines one snapshot takes in each of the four stacks of a side.
constexpr int kLinesPerStep[4] = {3, 16, 40, 10};

// The counters of each step, in step with the snapshot stacks; a step pushed
// by code that records no counters has none.
struct StepCounters {
  TableCounters counters;
  bool known = false;
  size_t fingerprint = 0;  // of the step's lines, so a stale entry is never trusted
};

struct CounterStacks {
  std::vector<StepCounters> undo, redo;
};

CounterStacks& Counters() {
  static CounterStacks stacks;
  return stacks;
}

int StepsIn(const std::array<StringList, 4>& stacks) { return static_cast<int>(stacks[0].size()) / 3; }

// Keeps a counter stack as long as its snapshot stack: a cleared table empties
// it, and steps that others pushed are marked as not known.
std::vector<StepCounters>& Reconciled(bool undoSide) {
  std::vector<StepCounters>& side = undoSide ? Counters().undo : Counters().redo;
  const size_t steps = static_cast<size_t>(StepsIn(undoSide ? Engine().undoLists : Engine().redoLists));
  if (side.size() > steps) side.resize(steps);
  while (side.size() < steps) side.push_back({});
  return side;
}

// A digest of the last step of a side's stacks.
size_t LastStepFingerprint(const std::array<StringList, 4>& stacks) {
  size_t digest = 0;
  for (size_t k = 0; k < stacks.size(); ++k) {
    const StringList& stack = stacks[k];
    const size_t lines = static_cast<size_t>(kLinesPerStep[k]);
    for (size_t i = stack.size() >= lines ? stack.size() - lines : 0; i < stack.size(); ++i) {
      digest = digest * 1000003u ^ std::hash<std::string>{}(stack[i]);
    }
  }
  return digest;
}

std::array<StringList, 4>& Stacks(bool undoSide) { return undoSide ? Engine().undoLists : Engine().redoLists; }

void PushCounted(bool toUndo) {
  std::vector<StepCounters>& side = Reconciled(toUndo);
  PushSnapshot(toUndo, false);
  side.push_back({CurrentTableCounters(), true, LastStepFingerprint(Stacks(toUndo))});
}

// Removes from each stack the step that lies `fromEnd` steps before the last
// (0: the last step).
void RemoveStep(std::array<StringList, 4>& stacks, int fromEnd) {
  for (size_t k = 0; k < stacks.size(); ++k) {
    StringList& stack = stacks[k];
    const size_t lines = static_cast<size_t>(kLinesPerStep[k]);
    const size_t tail = lines * static_cast<size_t>(fromEnd);
    if (stack.size() < tail + lines) continue;
    const size_t first = stack.size() - tail - lines;
    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(first),
                stack.begin() + static_cast<std::ptrdiff_t>(first + lines));
  }
}

void DeleteSteps(bool confirm, int n, int fromEnd) {
  if (!confirm) {
    ShowInfo("Del Lines");
    return;
  }
  for (int k = 0; k < n; ++k) {
    std::vector<StepCounters>& counters = Reconciled(true);
    if (StepsIn(Engine().undoLists) > fromEnd) {
      RemoveStep(Engine().undoLists, fromEnd);
      counters.erase(counters.end() - 1 - fromEnd);
    }
    DropSecondLastHistoryEntry(kUndoHistory);
  }
}

// The last snapshot of one side back onto the piles, last line first.
void PopSnapshotInto(std::array<StringList, 4>& stacks) {
  EngineGlobals& engine = Engine();
  StringList* piles[4] = {&engine.stockGroup, &engine.foundations, &engine.tableau, &engine.reserves};
  for (size_t k = 0; k < 4; ++k) {
    StringList& stack = stacks[k];
    for (int line = kLinesPerStep[k] - 1; line >= 0; --line) {
      if (stack.empty()) break;
      LoadPileFromSnapshot(*piles[k], line, stack.back());
      stack.pop_back();
    }
  }
}

}  // namespace

TableCounters CurrentTableCounters() {
  return {MainGame().Word(state::kStockPassCount), GetSessionInt(session_int::kStockDeals),
          MainGame().Word(state::kFillCount)};
}

void RestoreTableCounters(const TableCounters& counters) {
  MainGame().SetWord(state::kStockPassCount, counters.stockPasses);
  SetSessionInt(session_int::kStockDeals, counters.rowDeals);
  MainGame().SetWord(state::kFillCount, counters.openingMoves);
}

void PushUndoStep() { PushCounted(true); }

void ClearRedoSide() {
  PushSnapshot(false, true);
  Counters().redo.clear();
}

int UndoStepCount() { return StepsIn(Engine().undoLists); }
int RedoStepCount() { return StepsIn(Engine().redoLists); }

void UndoDeleteLastMoves(bool confirm, int n) { DeleteSteps(confirm, n, 0); }

void UndoDeletePreviousLines(bool confirm, int n) {
  if (confirm && UndoStepCount() < 2) {
    // Nothing to fold into: the history still loses its entry, as the stacks
    // are left alone.
    for (int k = 0; k < n; ++k) DropSecondLastHistoryEntry(kUndoHistory);
    return;
  }
  DeleteSteps(confirm, n, 1);
}

bool UndoRedo(bool undo) {
  GetTutorNotifications().ClearTriedMoves(true);
  EngineGlobals& engine = Engine();
  std::array<StringList, 4>& from = undo ? engine.undoLists : engine.redoLists;
  const std::string mode = GetCfgField(cfg_field::kUndoEnabled);
  const CfgField usedField = undo ? cfg_field::kUndoUsed : cfg_field::kRedoUsed;
  if (!GetGameFlag(game_flag::kGameInProgress) || from[0].empty() || mode == "2" ||
      (mode == "1" && GetCfgField(usedField) == "1")) {
    platform::SystemBeep();
    return false;
  }
  SetCfgField(usedField, "1");
  for (size_t k = 0; k < 4; ++k) {
    engine.backupLists[k] = k == 0 ? engine.stockGroup : k == 1 ? engine.foundations : k == 2 ? engine.tableau
                                                                                             : engine.reserves;
  }
  MainGame().SetWord(state::kCardFaceTextKey, -1);
  if (undo) {
    GetGameSounds().Play("Undo", cfg_field::kSoundsUndo);
  } else {
    GetGameSounds().Play("Redo", cfg_field::kSoundsRedo);
  }

  std::vector<StepCounters>& fromCounters = Reconciled(undo);
  StepCounters popped = fromCounters.empty() ? StepCounters{} : fromCounters.back();
  if (!fromCounters.empty()) fromCounters.pop_back();
  if (popped.fingerprint != LastStepFingerprint(from)) popped.known = false;
  PushCounted(!undo);
  const bool stockWasEmpty = PileLine(engine.stockGroup, 0).empty();
  PopSnapshotInto(from);
  const bool stockIsEmpty = PileLine(engine.stockGroup, 0).empty();

  const int fromHistory = undo ? kUndoHistory : kRedoHistory;
  const int toHistory = undo ? kRedoHistory : kUndoHistory;
  const int sign = undo ? -1 : 1;
  if (popped.known) {
    RestoreTableCounters(popped.counters);
  } else {
    // A step without its counters: follow the stock and the history flags.
    if (undo && !stockWasEmpty && stockIsEmpty)
      MainGame().SetWord(state::kStockPassCount, MainGame().Word(state::kStockPassCount) - 1);
    if (!undo && stockWasEmpty && !stockIsEmpty)
      MainGame().SetWord(state::kStockPassCount, MainGame().Word(state::kStockPassCount) + 1);
    if (HistoryLength(kUndoHistory) > 0 && HistoryLength(kRedoHistory) > 0) {
      const int side = undo ? kUndoHistory : kRedoHistory;
      if (LastHistoryEntryHasNumber(side, 2))
        SetSessionInt(session_int::kStockDeals, GetSessionInt(session_int::kStockDeals) + sign);
      if (LastHistoryEntryHasNumber(side, 3))
        MainGame().SetWord(state::kStockPassCount, MainGame().Word(state::kStockPassCount) + sign);
    }
  }
  if (HistoryLength(kUndoHistory) > 0 && HistoryLength(kRedoHistory) > 0) {
    const std::string entry = GetLastHistoryEntry(fromHistory);
    DropLastHistoryEntry(toHistory);
    AppendHistoryText(toHistory, entry);
    DropLastHistoryEntry(fromHistory);
  }

  GetTableDrawing().TableChanged();
  KindHooks().checkSpecialGameState();
  if (GetCardCounterNotifications().IsVisible()) GetCardCounterNotifications().Redraw();
  if (engine.undoLists[0].empty()) MainGame().SetWord(state::kFillCount, 0);
  return true;
}
