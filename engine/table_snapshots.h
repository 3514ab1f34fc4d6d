#pragma once
// The table as 69 text lines: the 3 stock-group piles, 16 foundations, 40
// tableau piles and 10 reserves, each a run of 4-character groups (card code
// and the card's face flag). One format behind undo and redo, saved games,
// bookmarks and held games. Every undo and redo step holds one snapshot
// (undo_step.h).
#include "foundation/text_utils.h"

inline constexpr int kSnapshotLineCount = 69;
// Where each pile kind's lines begin in a snapshot.
inline constexpr int kSnapshotFirstFoundationLine = 3;
inline constexpr int kSnapshotFirstTableauLine = 19;

// True when the line is a run of groups of a card code 0..108 and a face
// flag, an empty slot face down: a line a snapshot can be loaded from.
bool IsTableSnapshotLine(std::string_view line);
// Where the card's group starts in a snapshot line; npos when the line does not hold it.
size_t SnapshotGroupOfCard(std::string_view line, int card);

// Clears the list and adds the 69 lines of the current table.
void SaveTableSnapshot(StringList& list);
// Rebuilds line `line` of a pile list from one snapshot line; the face flag of
// every card goes back into its record, and a "0000" group is an empty slot.
void LoadPileFromSnapshot(StringList& list, int line, std::string_view snapshotLine);
// The 69 lines back onto the four pile lists (fewer lines leave the rest empty).
void LoadTableSnapshot(const StringList& snapshot);

// toUndo: the table is pushed as a step (without counters) onto the undo side.
// Otherwise, with clearRedo, the redo side is emptied instead; without it the
// table goes to redo.
void PushSnapshot(bool toUndo, bool clearRedo);
// Empties the redo side always, and with clearPiles also every pile and the
// undo side; the game is no longer in progress. With redraw the empty table
// is shown.
void ClearTable(bool redraw, bool clearPiles);
