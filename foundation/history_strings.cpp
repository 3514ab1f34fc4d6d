#include "foundation/history_strings.h"

#include "foundation/text_utils.h"

namespace {

struct Histories {
  std::string undo;
  std::string redo;
};

Histories histories;

std::string& History(int which) { return which == kUndoHistory ? histories.undo : histories.redo; }

// Offset where the last entry starts: one past the comma before it, found
// scanning back from the character before the final one.
size_t LastEntryStart(const std::string& history) {
  if (history.size() < 2) return 0;
  const size_t comma = history.rfind(',', history.size() - 2);
  return comma == std::string::npos ? 0 : comma + 1;
}

// A history written by the program ends with ","; one set from elsewhere
// may not, and then its last character still belongs to the last entry.
std::string_view WithoutFinalComma(const std::string& history) {
  std::string_view text(history);
  if (!text.empty() && text.back() == ',') text.remove_suffix(1);
  return text;
}

// Counts the 3-digit groups of one entry equal to the number; stops at the
// first when `firstOnly`.
int CountInEntry(std::string_view entry, int number, bool firstOnly) {
  int count = 0;
  for (size_t at = 0; at < entry.size(); at += 3) {
    const std::string_view group = entry.substr(at, 3);
    if (!IsDigitsOnly(group) || StrToIntDef(group, -1) != number) continue;
    ++count;
    if (firstOnly) break;
  }
  return count;
}

}  // namespace

void AppendHistoryText(int which, std::string_view text) {
  std::string& history = History(which);
  history += text;
  history += ',';
}

std::string GetLastHistoryEntry(int which) {
  const std::string& history = History(which);
  return std::string(WithoutFinalComma(history).substr(LastEntryStart(history)));
}

void DropLastHistoryEntry(int which) {
  std::string& history = History(which);
  history.resize(LastEntryStart(history));
}

void DropSecondLastHistoryEntry(int which) {
  if (History(which).empty()) return;
  const std::string last = GetLastHistoryEntry(which);
  DropLastHistoryEntry(which);
  DropLastHistoryEntry(which);
  AppendHistoryText(which, last);
}

void ReplaceLastUndoEntry(int number) {
  DropLastHistoryEntry(kUndoHistory);
  AppendHistoryText(kUndoHistory, IntToStrZero(number, 3));
}

int CountHistoryNumber(int which, int number) {
  const std::string_view text = WithoutFinalComma(History(which));
  int count = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    count += CountInEntry(text.substr(start, end - start), number, false);
    start = end + 1;
  }
  return count;
}

bool LastHistoryEntryHasNumber(int which, int number) {
  return CountInEntry(GetLastHistoryEntry(which), number, true) > 0;
}

std::string GetHistory(int which) { return History(which); }

void SetHistory(int which, std::string_view text) { History(which) = text; }

void ClearHistory(int which) { History(which).clear(); }

int HistoryLength(int which) { return static_cast<int>(History(which).size()); }
