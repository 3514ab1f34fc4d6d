#pragma once
// Undo and redo over steps of whole table positions (undo_step.h). Beside the
// snapshot of each step the table's counters are kept (the stock pass count,
// the deal count of the row-by-row games and the opening-move count), so
// stepping back and forth never gains or loses a redeal. Moves push their step through
// PushUndoStep; several executed moves fold into one with UndoDeleteLastMoves.
#include "engine/undo_step.h"

TableCounters CurrentTableCounters();
void RestoreTableCounters(const TableCounters& counters);

// The table (and its counters) onto the undo side, before a move changes it.
void PushUndoStep();
// The redo side emptied: a new move was made.
void ClearRedoSide();
// Steps on each side.
int UndoStepCount();
int RedoStepCount();
// The newest step of the undo side (the table before the last move); null when none.
const UndoStep* LastUndoStep();

// With confirm, n times: the last step of the undo side removed (its lines
// and counters), then the history entry before the last dropped, so the step
// left keeps the newest move's entry. Without
// confirm only the information box "Del Lines" shows.
void UndoDeleteLastMoves(bool confirm, int n);
// The same for the step before the last, while the side holds two or more.
void UndoDeletePreviousLines(bool confirm, int n);

// One step back (undo true) or forward. A refused step (no game, nothing on
// that side, undo switched off or used up) beeps and changes nothing; the
// answer says whether the table changed.
bool UndoRedo(bool undo);
