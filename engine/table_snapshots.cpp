#include "engine/table_snapshots.h"

#include <array>

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_text.h"
#include "engine/play_watchers.h"
#include "engine/table_drawing.h"
#include "engine/undo_history.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"

// An undo step holds one snapshot's lines.
static_assert(kLinesPerStep == kSnapshotLineCount);

namespace {

// A group is the card as its pile writes it, then the card's face flag.
constexpr int kGroupWidth = kCardTextWidth + 1;

// The pile lists in snapshot order, each with the number of lines it takes.
struct PileKindLists {
  StringList* list;
  int lines;
};

std::array<PileKindLists, 4> TableLists() {
  EngineGlobals& engine = Engine();
  return {{{&engine.stockGroup, 3}, {&engine.foundations, 16}, {&engine.tableau, 40}, {&engine.reserves, 10}}};
}

std::string SnapshotLine(const std::string& pile) {
  std::string line;
  line.reserve(static_cast<size_t>(PileCardCount(pile) * kGroupWidth));
  for (const int code : PileCodes(pile)) {
    line += CardCodeText(code);
    // An empty slot has no record, so it reads as face down.
    line += IsCardFaceDown(code) ? '0' : '1';
  }
  return line;
}

// Games whose first foundation holds a passing selection keep it out of undo.
bool KeepsFirstFoundationOutOfUndo() {
  return Rule(rule::kSelectAndRemove) != 0 || KindHooks().selection.selectionOutsideUndo;
}

}  // namespace

bool IsTableSnapshotLine(std::string_view line) {
  if (line.size() % kGroupWidth != 0) return false;
  for (size_t pos = 0; pos < line.size(); pos += kGroupWidth) {
    const std::string_view code = line.substr(pos, kCardTextWidth);
    const char flag = line[pos + kCardTextWidth];
    if (!IsDigitsOnly(code) || (flag != '0' && flag != '1')) return false;
    const int value = StrToIntDef(code, -1);
    if (value > kLastCardCode || (value == kEmptySlotCode && flag != '0')) return false;
  }
  return true;
}

size_t SnapshotGroupOfCard(std::string_view line, int card) {
  const std::string code = CardCodeText(card);
  for (size_t at = 0; at + kGroupWidth <= line.size(); at += kGroupWidth) {
    if (line.compare(at, kCardTextWidth, code) == 0) return at;
  }
  return std::string_view::npos;
}

void SaveTableSnapshot(StringList& list) {
  list.clear();
  list.reserve(kSnapshotLineCount);
  for (const PileKindLists& kind : TableLists()) {
    for (int i = 0; i < kind.lines; ++i) {
      const bool present = i < static_cast<int>(kind.list->size());
      list.push_back(present ? SnapshotLine((*kind.list)[static_cast<size_t>(i)]) : std::string());
    }
  }
}

void LoadPileFromSnapshot(StringList& list, int line, std::string_view snapshotLine) {
  if (line < 0 || line >= static_cast<int>(list.size())) return;
  list[static_cast<size_t>(line)].clear();
  const size_t groups = snapshotLine.size() / kGroupWidth;
  for (size_t g = 0; g < groups; ++g) {
    const std::string_view group = snapshotLine.substr(g * kGroupWidth, kGroupWidth);
    // An empty slot takes no face flag: it has no record.
    AppendCardToPile(list, line, StrToIntDef(group.substr(0, kCardTextWidth), 0), group[kCardTextWidth]);
  }
}

void LoadTableSnapshot(const StringList& snapshot) {
  size_t next = 0;
  for (const PileKindLists& kind : TableLists()) {
    for (int i = 0; i < kind.lines; ++i, ++next) {
      LoadPileFromSnapshot(*kind.list, i, next < snapshot.size() ? std::string_view(snapshot[next]) : "");
    }
  }
}

void PushSnapshot(bool toUndo, bool clearRedo) {
  EngineGlobals& engine = Engine();
  SetCfgStepUsed(toUndo ? cfg_field::kUndoUsed : cfg_field::kRedoUsed, false);
  UndoSide& side = toUndo ? engine.undoSteps : engine.redoSteps;
  if (!toUndo && clearRedo) {
    ClearHistory(HistorySide::kRedo);
    return;
  }
  // The step comes with its own empty history entry.
  UndoStep step;
  SaveTableSnapshot(step.position);
  if (KeepsFirstFoundationOutOfUndo()) step.position[kSnapshotFirstFoundationLine].clear();
  side.push_back(std::move(step));
}

void ClearTable(bool redraw, bool clearPiles) {
  if (clearPiles) {
    for (const PileKindLists& kind : TableLists()) {
      for (std::string& pile : *kind.list) pile.clear();
    }
    ClearHistory(HistorySide::kUndo);
  }
  ClearHistory(HistorySide::kRedo);
  GetTutorNotifications().ForgetTable();
  SetGameFlag(game_flag::kGameInProgress, 0);
  if (redraw) GetTableDrawing().ShowEmptyTable();
}
