#pragma once
// The text form of an undo or redo history, as a saved game keeps it: a run
// of entries, each followed by ","; an entry is zero or more 3-digit numbers
// written one after the other ("002", "001014", or nothing at all). The
// history itself lives with the undo steps (engine/undo_history.h); this is
// only the form a file carries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The 3-digit numbers of one entry, in the order written.
using HistoryEntry = std::vector<int>;

// The entries of a history text; none when the text is not one: a character
// other than a digit or ",", an entry whose digits do not split into whole
// groups of three, or a last entry without its ",". The empty text is the
// empty history.
std::optional<std::vector<HistoryEntry>> ParseHistoryText(std::string_view text);
// The entries as text: every number as 3 digits, every entry closed by ",".
std::string HistoryText(const std::vector<HistoryEntry>& entries);
// How many numbers of the entry equal `number`.
int CountInEntry(const HistoryEntry& entry, int number);
