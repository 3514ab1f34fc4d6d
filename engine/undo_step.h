#pragma once
// One step of undo or redo as one value: the table as it stood before the
// move (its snapshot lines) with the counters that belong to that position.
// Each side of the history is a list of steps. Saved games keep a side in
// their own text form (four lists, one per pile kind, every step's lines
// appended); the two conversions below are the only place that form exists.
#include <array>
#include <optional>
#include <vector>

#include "foundation/text_utils.h"

// The counters that belong to a table position.
struct TableCounters {
  int stockPasses = 0;   // state::kStockPassCount
  int rowDeals = 0;      // SessionInts 0
  int openingMoves = 0;  // state::kFillCount
  bool operator==(const TableCounters&) const = default;
};

struct UndoStep {
  StringList position;  // kSnapshotLineCount lines (table_snapshots.h)
  // None for a step read from a saved game or pushed by code that records no
  // counters: stepping over it follows the stock and the history flags.
  std::optional<TableCounters> counters;
  bool operator==(const UndoStep&) const = default;
};

using UndoSide = std::vector<UndoStep>;

// Lines one step takes in each of the four lists of the text form: stock
// group, foundations, tableau, reserves; a whole step is a snapshot's lines.
inline constexpr std::array<int, 4> kSnapshotLinesPerKind = {3, 16, 40, 10};
inline constexpr int kLinesPerStep =
    kSnapshotLinesPerKind[0] + kSnapshotLinesPerKind[1] + kSnapshotLinesPerKind[2] + kSnapshotLinesPerKind[3];

// The steps (oldest first) as the four lists; counters are not part of it.
std::array<StringList, 4> UndoSideAsKindLists(const UndoSide& side);
// The four lists back into steps without counters. As many steps as the stock
// list holds whole steps; a list that runs short leaves the missing lines empty.
UndoSide UndoSideFromKindLists(const std::array<StringList, 4>& lists);
