#pragma once
// One step of undo or redo as one value: the table as it stood before the
// move (its snapshot lines), the counters that belong to that position and
// the step's history entry (what kind of move it undoes).
// Each side of the history is a list of steps. Saved games keep a side in
// their own text form (four lists, one per pile kind, every step's lines
// appended); the two conversions below are the only place that form exists.
#include <array>
#include <optional>
#include <vector>

#include "foundation/history_strings.h"
#include "foundation/text_utils.h"

// The counters that belong to a table position.
struct TableCounters {
  int stockPasses = 0;   // state::kStockPassCount
  int rowDeals = 0;      // SessionInts 0
  int openingMoves = 0;  // state::kFillCount
  bool operator==(const TableCounters&) const = default;
};

// Numbers a step's history entry may hold: what the move was, for the
// counters that follow these moves across undo, redo and a saved game.
namespace step_mark {
inline constexpr int kWasteCardToTableau = 1;  // the groups-of-20 game: a card to the tableau
inline constexpr int kCountedDeal = 2;         // a deal that the stock-deal count follows
inline constexpr int kRedeal = 3;              // a redeal: one stock pass more
}  // namespace step_mark

struct UndoStep {
  StringList position;  // kSnapshotLineCount lines (table_snapshots.h)
  // None for a step read from a saved game or pushed by code that records no
  // counters: stepping over it follows the stock and its marks.
  std::optional<TableCounters> counters;
  // Empty for an ordinary move; see step_mark.
  HistoryEntry marks;
  bool operator==(const UndoStep&) const = default;
};

using UndoSide = std::vector<UndoStep>;

// Lines one step takes in each of the four lists of the text form: stock
// group, foundations, tableau, reserves; a whole step is a snapshot's lines.
inline constexpr std::array<int, 4> kSnapshotLinesPerKind = {3, 16, 40, 10};
inline constexpr int kLinesPerStep =
    kSnapshotLinesPerKind[0] + kSnapshotLinesPerKind[1] + kSnapshotLinesPerKind[2] + kSnapshotLinesPerKind[3];

// The steps (oldest first) as the four lists; counters and marks are not
// part of it (the marks go to the history line, engine/undo_history.h).
std::array<StringList, 4> UndoSideAsKindLists(const UndoSide& side);
// The four lists back into steps without counters or marks. As many steps as the stock
// list holds whole steps; a list that runs short leaves the missing lines empty.
UndoSide UndoSideFromKindLists(const std::array<StringList, 4>& lists);
