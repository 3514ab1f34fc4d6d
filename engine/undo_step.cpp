/*
 * Converts a side between a list of steps and four long lists, one per pile kind, in which the
 * lines of successive steps follow each other.
 */
#include "engine/undo_step.h"

std::array<StringList, 4> UndoSideAsKindLists(const UndoSide& side) {
  std::array<StringList, 4> lists;
  for (size_t k = 0; k < lists.size(); ++k) lists[k].reserve(side.size() * static_cast<size_t>(kSnapshotLinesPerKind[k]));
  for (const UndoStep& step : side) {
    size_t line = 0;
    for (size_t k = 0; k < lists.size(); ++k) {
      for (int i = 0; i < kSnapshotLinesPerKind[k]; ++i, ++line) {
        lists[k].push_back(line < step.position.size() ? step.position[line] : std::string());
      }
    }
  }
  return lists;
}

UndoSide UndoSideFromKindLists(const std::array<StringList, 4>& lists) {
  // Division rounds down: 7 stock lines make 2 steps, and the seventh line is ignored.
  const size_t steps = lists[0].size() / static_cast<size_t>(kSnapshotLinesPerKind[0]);
  UndoSide side(steps);
  for (size_t s = 0; s < steps; ++s) {
    StringList& position = side[s].position;
    position.reserve(kLinesPerStep);
    for (size_t k = 0; k < lists.size(); ++k) {
      const size_t lines = static_cast<size_t>(kSnapshotLinesPerKind[k]);
      for (size_t i = 0; i < lines; ++i) {
        const size_t at = s * lines + i;
        position.push_back(at < lists[k].size() ? lists[k][at] : std::string());
      }
    }
  }
  return side;
}
