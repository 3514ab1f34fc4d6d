/*
 * Treats a side's entries as one run, oldest first, though they are stored inside the steps and,
 * on the undo side, partly in a separate list of older ones. Edits mostly copy the run out with
 * HistoryEntries, change the copy and hand it back through SetHistoryEntries, which lines it up
 * again from the newest end. ReplaceLastUndoEntry and ClearHistory write in place, and questions
 * about the newest entry go through LastEntry.
 */
#include "engine/undo_history.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/main_game.h"

namespace {

UndoSide& Steps(HistorySide which) { return which == HistorySide::kUndo ? Engine().undoSteps : Engine().redoSteps; }

// The newest entry of the side, if any: the newest step's, else the newest
// one before the steps.
const HistoryEntry* LastEntry(HistorySide which) {
  const UndoSide& steps = Steps(which);
  // A step with an empty entry still counts as the newest, so the older entries are not consulted
  // while the side holds a step. The pointer leads into the side itself and must not be kept
  // across a change to it.
  if (!steps.empty()) return &steps.back().marks;
  const std::vector<HistoryEntry>& before = Engine().undoEntriesBeforeSteps;
  if (which == HistorySide::kUndo && !before.empty()) return &before.back();
  return nullptr;
}

}  // namespace

void ReplaceLastUndoEntry(int number) {
  EngineGlobals& engine = Engine();
  if (!engine.undoSteps.empty()) {
    engine.undoSteps.back().marks = {number};
  } else if (!engine.undoEntriesBeforeSteps.empty()) {
    engine.undoEntriesBeforeSteps.back() = {number};
  } else {
    engine.undoEntriesBeforeSteps.push_back({number});
  }
}

int CountHistoryNumber(HistorySide which, int number) {
  int count = 0;
  if (which == HistorySide::kUndo) {
    for (const HistoryEntry& entry : Engine().undoEntriesBeforeSteps) count += CountInEntry(entry, number);
  }
  for (const UndoStep& step : Steps(which)) count += CountInEntry(step.marks, number);
  return count;
}

std::vector<HistoryEntry> HistoryEntries(HistorySide which) {
  std::vector<HistoryEntry> entries;
  if (which == HistorySide::kUndo) entries = Engine().undoEntriesBeforeSteps;
  for (const UndoStep& step : Steps(which)) entries.push_back(step.marks);
  return entries;
}

void SetHistoryEntries(HistorySide which, std::vector<HistoryEntry> entries) {
  UndoSide& steps = Steps(which);
  // Both runs are matched from their newest end. With 5 steps and 3 entries, steps 0 and 1 get
  // empty entries and step 2 gets entry 0. With 2 steps and 5 entries, the steps get entries 3 and
  // 4, and entries 0 to 2 are left over.
  const size_t stepped = std::min(steps.size(), entries.size());
  const size_t firstStepped = entries.size() - stepped;
  const size_t firstMarkedStep = steps.size() - stepped;
  for (size_t s = 0; s < steps.size(); ++s) {
    steps[s].marks = s < firstMarkedStep ? HistoryEntry{} : std::move(entries[firstStepped + s - firstMarkedStep]);
  }
  // Cuts off the entries moved into steps above, so only the left-over oldest ones remain to be
  // stored.
  entries.resize(firstStepped);
  if (which == HistorySide::kUndo) Engine().undoEntriesBeforeSteps = std::move(entries);
}

std::string GetHistory(HistorySide which) { return HistoryText(HistoryEntries(which)); }

void SetHistory(HistorySide which, std::string_view text) {
  SetHistoryEntries(which, ParseHistoryText(text).value_or(std::vector<HistoryEntry>{}));
}

void AppendHistoryText(HistorySide which, std::string_view text) {
  std::optional<std::vector<HistoryEntry>> appended = ParseHistoryText(std::string(text) + ",");
  if (!appended) return;
  std::vector<HistoryEntry> entries = HistoryEntries(which);
  entries.insert(entries.end(), std::make_move_iterator(appended->begin()), std::make_move_iterator(appended->end()));
  SetHistoryEntries(which, std::move(entries));
}

std::string GetLastHistoryEntry(HistorySide which) {
  const HistoryEntry* last = LastEntry(which);
  if (last == nullptr) return {};
  std::string text = HistoryText({*last});
  // The text of one entry ends in its ",", so there is a character to remove even when the entry
  // holds no number.
  text.pop_back();
  return text;
}

void DropLastHistoryEntry(HistorySide which) {
  std::vector<HistoryEntry> entries = HistoryEntries(which);
  if (entries.empty()) return;
  entries.pop_back();
  SetHistoryEntries(which, std::move(entries));
}

void DropSecondLastHistoryEntry(HistorySide which) {
  std::vector<HistoryEntry> entries = HistoryEntries(which);
  if (entries.size() < 2) return;
  // With entries a, b, c on three steps, a and c remain: the newest step keeps c, the middle one
  // takes a and the oldest is left empty, unless an older entry moves in.
  entries.erase(entries.end() - 2);
  SetHistoryEntries(which, std::move(entries));
}

bool LastHistoryEntryHasNumber(HistorySide which, int number) {
  const HistoryEntry* last = LastEntry(which);
  return last != nullptr && CountInEntry(*last, number) > 0;
}

int HistoryLength(HistorySide which) { return static_cast<int>(GetHistory(which).size()); }

void ClearHistory(HistorySide which) {
  Steps(which).clear();
  if (which == HistorySide::kUndo) Engine().undoEntriesBeforeSteps.clear();
}
