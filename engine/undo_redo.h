#pragma once
// Undo and redo over whole table snapshots. Beside the 69 snapshot lines of
// each step the table's counters are kept (the stock pass count, the deal
// count of the row-by-row games and the opening-move count), so stepping back
// and forth never gains or loses a redeal. Moves push their step through
// PushUndoStep; several executed moves fold into one with UndoDeleteLastMoves.
#include <cstddef>

// The counters that belong to a table position.
struct TableCounters {
  int stockPasses = 0;   // state::kStockPassCount
  int rowDeals = 0;      // SessionInts 0
  int openingMoves = 0;  // state::kFillCount
  bool operator==(const TableCounters&) const = default;
};

TableCounters CurrentTableCounters();
void RestoreTableCounters(const TableCounters& counters);

// The table (and its counters) onto the undo side, before a move changes it.
void PushUndoStep();
// The redo side emptied: a new move was made.
void ClearRedoSide();
// Steps on each side, as the snapshot stacks count them.
int UndoStepCount();
int RedoStepCount();

// With confirm, n times: the last step of the undo side removed (its lines
// and counters), then the history entry before the last dropped. Without
// confirm only the information box "Del Lines" shows.
void UndoDeleteLastMoves(bool confirm, int n);
// The same for the step before the last, while the side holds two or more.
void UndoDeletePreviousLines(bool confirm, int n);

// One step back (undo true) or forward. A refused step (no game, nothing on
// that side, undo switched off or used up) beeps and changes nothing; the
// answer says whether the table changed.
bool UndoRedo(bool undo);
