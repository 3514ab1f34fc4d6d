#pragma once
// The undo and redo histories: one entry per step of each side, held by the
// step itself (UndoStep::marks), so a step and its entry come and go
// together. The undo side may also hold entries older than all its steps
// (EngineGlobals::undoEntriesBeforeSteps). A saved game keeps the undo history
// as one line of text (foundation/history_strings.h); GetHistory and
// SetHistory are the way between that line and the steps.
//
// The operations below that take `which` work on the side's run of entries,
// oldest first, as if it were that line, and give the run back to the steps
// as SetHistoryEntries does, the newest entry to the newest step. The run and
// the steps stay lined up from the newest, so an entry appended or dropped
// without its step moves every entry on by one step. Where the run ends up
// shorter than the side's steps, the oldest steps are left with empty entries
// (each one "," more in the text); the redo side keeps no entry beyond its
// oldest step.
#include <string>
#include <string_view>
#include <vector>

#include "engine/undo_step.h"

// The side of the histories an operation works on.
enum class HistorySide { kUndo, kRedo };

// The entries of `text` + "," appended as the newest (a text holding ","
// appends several); a text that is not a history leaves the side as it was.
void AppendHistoryText(HistorySide which, std::string_view text);
// The newest entry as text, without its ","; empty for an empty history.
std::string GetLastHistoryEntry(HistorySide which);
// The newest entry dropped; a history of one entry becomes empty.
void DropLastHistoryEntry(HistorySide which);
// The entry before the newest dropped, the newest kept.
void DropSecondLastHistoryEntry(HistorySide which);
// Whether a number of the newest entry equals `number`.
bool LastHistoryEntryHasNumber(HistorySide which, int number);
// The length of the side's text form (GetHistory) in characters.
int HistoryLength(HistorySide which);

// The newest undo step's entry becomes the one number. With no undo step the
// newest entry before the steps is replaced, or the number becomes one.
void ReplaceLastUndoEntry(int number);
// How many numbers of all the side's entries equal `number`.
int CountHistoryNumber(HistorySide which, int number);

// Every entry of the side, oldest first.
std::vector<HistoryEntry> HistoryEntries(HistorySide which);
// Gives the entries to the side's steps, the newest entry to the newest step.
// Steps left over (the oldest) get empty entries; entries left over (the
// oldest) stay before the steps on the undo side and are dropped on the redo
// side, which never holds such entries.
void SetHistoryEntries(HistorySide which, std::vector<HistoryEntry> entries);

// The side's history as text: every entry with its ",".
std::string GetHistory(HistorySide which);
// The side's entries from text, as SetHistoryEntries; a text that is not a
// history leaves every step with an empty entry.
void SetHistory(HistorySide which, std::string_view text);

// The side emptied: its steps and every entry.
void ClearHistory(HistorySide which);
