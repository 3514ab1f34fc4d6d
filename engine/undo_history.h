#pragma once
// The undo and redo histories: one entry per step of each side, held by the
// step itself (UndoStep::marks), so a step and its entry come and go
// together. The undo side may also hold entries older than all its steps
// (EngineGlobals::undoEntriesBeforeSteps). A saved game keeps the undo history
// as one line of text (foundation/history_strings.h); GetHistory and
// SetHistory are the way between that line and the steps.
#include <string>
#include <string_view>
#include <vector>

#include "engine/undo_step.h"

inline constexpr int kUndoHistory = 1;
inline constexpr int kRedoHistory = 2;  // every number other than kUndoHistory

// The newest undo step's entry becomes the one number. With no undo step the
// newest entry before the steps is replaced, or the number becomes one.
void ReplaceLastUndoEntry(int number);
// How many numbers of all the side's entries equal `number`.
int CountHistoryNumber(int which, int number);

// Every entry of the side, oldest first.
std::vector<HistoryEntry> HistoryEntries(int which);
// Gives the entries to the side's steps, the newest entry to the newest step.
// Steps left over (the oldest) get empty entries; entries left over (the
// oldest) stay before the steps on the undo side and are dropped on the redo
// side, which never holds such entries.
void SetHistoryEntries(int which, std::vector<HistoryEntry> entries);

// The side's history as text: every entry with its ",".
std::string GetHistory(int which);
// The side's entries from text, as SetHistoryEntries; a text that is not a
// history leaves every step with an empty entry.
void SetHistory(int which, std::string_view text);

// The undo side emptied: its steps and every entry.
void ClearUndoSide();
