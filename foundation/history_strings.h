#pragma once
// The undo (1) and redo (any other number) histories of the game in play.
// A history is a run of entries, each followed by ","; an entry is one or
// more 3-digit numbers written one after the other ("002", "001014").
// There is no length limit, and every operation is safe on an empty history.
#include <string>
#include <string_view>

inline constexpr int kUndoHistory = 1;
inline constexpr int kRedoHistory = 2;

// Appends text + ",".
void AppendHistoryText(int which, std::string_view text);
// The last entry without its comma; empty for an empty history.
std::string GetLastHistoryEntry(int which);
// Removes the last entry and its comma.
void DropLastHistoryEntry(int which);
// Removes the entry before the last one and keeps the last.
void DropSecondLastHistoryEntry(int which);
// Undo history only: the last entry becomes the number as 3 digits.
void ReplaceLastUndoEntry(int number);
// How many 3-digit groups of all entries equal the number.
int CountHistoryNumber(int which, int number);
// True when a 3-digit group of the last entry equals the number.
bool LastHistoryEntryHasNumber(int which, int number);

std::string GetHistory(int which);
void SetHistory(int which, std::string_view text);
void ClearHistory(int which);
int HistoryLength(int which);
