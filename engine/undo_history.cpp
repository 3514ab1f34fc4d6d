#include "engine/undo_history.h"

#include <algorithm>

#include "engine/main_game.h"

namespace {

UndoSide& Steps(int which) { return which == kUndoHistory ? Engine().undoSteps : Engine().redoSteps; }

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

int CountHistoryNumber(int which, int number) {
  int count = 0;
  if (which == kUndoHistory) {
    for (const HistoryEntry& entry : Engine().undoEntriesBeforeSteps) count += CountInEntry(entry, number);
  }
  for (const UndoStep& step : Steps(which)) count += CountInEntry(step.marks, number);
  return count;
}

std::vector<HistoryEntry> HistoryEntries(int which) {
  std::vector<HistoryEntry> entries;
  if (which == kUndoHistory) entries = Engine().undoEntriesBeforeSteps;
  for (const UndoStep& step : Steps(which)) entries.push_back(step.marks);
  return entries;
}

void SetHistoryEntries(int which, std::vector<HistoryEntry> entries) {
  UndoSide& steps = Steps(which);
  const size_t stepped = std::min(steps.size(), entries.size());
  const size_t firstStepped = entries.size() - stepped;
  const size_t firstMarkedStep = steps.size() - stepped;
  for (size_t s = 0; s < steps.size(); ++s) {
    steps[s].marks = s < firstMarkedStep ? HistoryEntry{} : std::move(entries[firstStepped + s - firstMarkedStep]);
  }
  entries.resize(firstStepped);
  if (which == kUndoHistory) Engine().undoEntriesBeforeSteps = std::move(entries);
}

std::string GetHistory(int which) { return HistoryText(HistoryEntries(which)); }

void SetHistory(int which, std::string_view text) {
  SetHistoryEntries(which, ParseHistoryText(text).value_or(std::vector<HistoryEntry>{}));
}

void ClearUndoSide() {
  Engine().undoSteps.clear();
  Engine().undoEntriesBeforeSteps.clear();
}
