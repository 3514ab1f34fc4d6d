/*
 * Moves whole table positions between the undo and redo sides. A step popped from one side is
 * replaced on the other by a snapshot of the current table, then its own position and counters are
 * put on the table, while its history entry travels along. Steps pushed here carry counters; for
 * those without, UndoRedo works the counts out from the stock and the entry. The delete functions
 * fold several steps into one through EraseUndoStep.
 */
#include "engine/undo_redo.h"

#include "engine/game_kind_hooks.h"
#include "engine/game_sounds.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/play_watchers.h"
#include "engine/player_messages.h"
#include "engine/table_drawing.h"
#include "engine/table_snapshots.h"
#include "engine/undo_history.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "platform/system_beep.h"

namespace {

UndoSide& Side(bool undoSide) { return undoSide ? Engine().undoSteps : Engine().redoSteps; }

void PushCounted(bool toUndo) {
  // With clearRedo false a step is pushed on either side, so there is a newest step to receive the
  // counters.
  PushSnapshot(toUndo, false);
  Side(toUndo).back().counters = CurrentTableCounters();
}

// Removes the undo step that lies `fromEnd` steps before the last (0: the
// last) when the side holds it, and the history entry before the newest: the
// newest entry stays with the newest step left.
void EraseUndoStep(int fromEnd) {
  UndoSide& side = Engine().undoSteps;
  if (static_cast<int>(side.size()) > fromEnd) {
    // Every entry outlives the step (the oldest moves before the steps), so
    // that the fold below drops the entry it means to.
    std::vector<HistoryEntry> entries = HistoryEntries(HistorySide::kUndo);
    // For steps A, B, C with entries a, b, c, removing C first gives a before the steps, b on A
    // and c on B. The drop below then takes b, which leaves a on A and c on B.
    side.erase(side.end() - 1 - fromEnd);
    SetHistoryEntries(HistorySide::kUndo, std::move(entries));
  }
  DropSecondLastHistoryEntry(HistorySide::kUndo);
}

void DeleteSteps(bool confirm, int n, int fromEnd) {
  if (!confirm) {
    TellPlayer("Del Lines");
    return;
  }
  for (int k = 0; k < n; ++k) EraseUndoStep(fromEnd);
}

}  // namespace

TableCounters CurrentTableCounters() {
  // The values are matched by position to stockPasses, rowDeals and openingMoves, so their order
  // must follow the struct.
  return {MainGame().Word(state::kStockPassCount), GetSessionInt(session_int::kStockDeals),
          MainGame().Word(state::kFillCount)};
}

void RestoreTableCounters(const TableCounters& counters) {
  MainGame().SetWord(state::kStockPassCount, counters.stockPasses);
  SetSessionInt(session_int::kStockDeals, counters.rowDeals);
  MainGame().SetWord(state::kFillCount, counters.openingMoves);
}

void PushUndoStep() { PushCounted(true); }

void ClearRedoSide() { PushSnapshot(false, true); }

int UndoStepCount() { return static_cast<int>(Engine().undoSteps.size()); }
int RedoStepCount() { return static_cast<int>(Engine().redoSteps.size()); }

const UndoStep* LastUndoStep() { return Engine().undoSteps.empty() ? nullptr : &Engine().undoSteps.back(); }

void UndoDeleteLastMoves(bool confirm, int n) { DeleteSteps(confirm, n, 0); }

void UndoDeletePreviousLines(bool confirm, int n) {
  if (confirm && UndoStepCount() < 2) {
    // Nothing to fold into: the history still loses its entry, as the stacks
    // are left alone.
    for (int k = 0; k < n; ++k) EraseUndoStep(1);
    return;
  }
  DeleteSteps(confirm, n, 1);
}

bool UndoRedo(bool undo) {
  GetTutorNotifications().ClearTriedMoves(true);
  EngineGlobals& engine = Engine();
  UndoSide& from = Side(undo);
  const UndoMode mode = CfgUndoMode();
  const CfgField usedField = undo ? cfg_field::kUndoUsed : cfg_field::kRedoUsed;
  // The refusals come before the used flag, the backup and the two sides are touched, so a refused
  // step leaves them alone.
  if (!GetGameFlag(game_flag::kGameInProgress) || from.empty() || mode == UndoMode::kNone ||
      (mode == UndoMode::kNeverTwiceInARow && CfgStepUsed(usedField))) {
    platform::SystemBeep();
    return false;
  }
  // PushSnapshot clears the flag of the side it pushes to. After an undo, the undo flag is
  // therefore set and the redo flag clear, and in the mode that forbids two in a row another undo
  // waits until a move or a redo pushes an undo step.
  SetCfgStepUsed(usedField, true);
  // The backup has to be taken before LoadTableSnapshot overwrites the piles.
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

  const UndoStep popped = std::move(from.back());
  from.pop_back();
  // Records the table and counters as they stand now, so it must run before either is replaced
  // below; otherwise the opposite step would lead back to the wrong position.
  PushCounted(!undo);
  // The step's entry crosses with it.
  const HistorySide toHistory = undo ? HistorySide::kRedo : HistorySide::kUndo;
  Side(!undo).back().marks = popped.marks;
  const bool stockWasEmpty = PileLine(engine.stockGroup, 0).empty();
  LoadTableSnapshot(popped.position);
  const bool stockIsEmpty = PileLine(engine.stockGroup, 0).empty();

  const int sign = undo ? -1 : 1;
  if (popped.counters) {
    RestoreTableCounters(*popped.counters);
  } else {
    // A step without its counters: follow the stock and the step's marks.
    if (undo && !stockWasEmpty && stockIsEmpty)
      MainGame().SetWord(state::kStockPassCount, MainGame().Word(state::kStockPassCount) - 1);
    // The mirror of the case above: a redo that fills an empty stock repeats a new pass, so a
    // count of 1 becomes 2, and undoing it brings back 1.
    if (!undo && stockWasEmpty && !stockIsEmpty)
      MainGame().SetWord(state::kStockPassCount, MainGame().Word(state::kStockPassCount) + 1);
    // The newest entry on the receiving side is the one that has just crossed over, so this reads
    // the marks of the step being replayed.
    if (LastHistoryEntryHasNumber(toHistory, step_mark::kCountedDeal))
      SetSessionInt(session_int::kStockDeals, GetSessionInt(session_int::kStockDeals) + sign);
    if (LastHistoryEntryHasNumber(toHistory, step_mark::kRedeal))
      MainGame().SetWord(state::kStockPassCount, MainGame().Word(state::kStockPassCount) + sign);
  }

  GetTableDrawing().TableChanged();
  KindHooks().scoring.checkSpecialGameState();
  if (GetCardCounterNotifications().IsVisible()) GetCardCounterNotifications().Redraw();
  // Comes after the counters are restored, so that zero wins over a recorded opening-move count
  // once the last undo step is gone.
  if (engine.undoSteps.empty()) MainGame().SetWord(state::kFillCount, 0);
  return true;
}
