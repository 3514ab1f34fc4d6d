#pragma once
// What the tutor remembers of the moves it has suggested, and which moves it
// thinks worth suggesting. The tried-moves list is one text of 13-character
// records, oldest first: the card (3 digits, "000" for the stock), the kind
// and index of the pile it lies on (2 and 3 digits), the kind and index of
// the target (2 and 3 digits; every reserve counts as target index 0). The
// list keeps the last 30 records.
#include <string>

#include "engine/pile_ref.h"
#include "engine/state_words.h"

// TMainGame words the tutor owns.
inline constexpr int kWordTutorMode = state::kTutorMode;
inline constexpr int kWordHintTicks = state::kHintTicks;    // timer ticks since the hint showed
inline constexpr int kWordHintFound = state::kHintFound;       // 1: the last search found a move
inline constexpr int kWordDemoMoveCount = state::kDemoMoveCount;  // moves the demo has played
inline constexpr int kWordDraggedCard = state::kDraggedCard;

// Values of the tutor mode.
inline constexpr int kTutorOff = tutor_mode::kOff;
inline constexpr int kTutorHint = tutor_mode::kHint;
inline constexpr int kTutorDemo = tutor_mode::kDemo;

inline constexpr int kTriedMoveLength = 13;
inline constexpr int kTriedMovesMax = 30 * kTriedMoveLength;

int TutorMode();
void SetTutorMode(int mode);

// The list itself (for the tests and the engine's reset).
const std::string& TriedMoves();
// One record; a reserve target is recorded with index 0.
std::string TriedMoveRecord(int card, int fromKind, int fromIndex, int targetKind, int targetIndex);
// The record of moving the card from where it lies now.
std::string TriedMoveRecordFromHere(int card, const PileRef& target);
// The record of a stock hint at the stock-group pile.
std::string StockHintRecord(int pile);
// Appends a record, forgetting the oldest beyond 30; the table around the
// record's card is kept with it.
void RecordTriedMove(const std::string& record);
// The record is one of the list's (whole records compared).
bool IsMoveInTriedList(const std::string& record);
// all: forget every record; else keep only the last one (not in demo mode,
// where the list is left as it is).
void ClearTriedMoves(bool all);
// Forgets every record but keeps the tables the demo has moved from.
void ForgetTriedMoveRecords();

// False when the last record moved this same card to another target.
bool IsMoveNotRepeated(int card, const PileRef& target);
// The move has been suggested already, or it would undo a move suggested
// before: the card back onto the very card (or empty place) it left, the rest
// of the table as it was then. In demo mode also a move that would bring back
// a table the demo has already moved from; a card leaving a reserve or going
// to a foundation is tried only then, and one to the second waste pile never.
bool WasMoveTried(int card, const PileRef& target);
// The table the card's move (with the cards on it) onto the target would
// leave, as one key; empty when the card lies nowhere.
std::string TableKeyAfterMove(int card, const PileRef& target);
// The table as it stands, as the same key.
std::string TableKeyNow();
// No tableau pile of more than one card has a face-up top card that does
// not build on the card below it.
bool AllTableauTopsInSequence();
// The move is worth suggesting: not tried, not undoing itself, not a pile
// moved whole onto an empty pile, not a run broken up while the tops are
// still to be sorted, and a stock card to its preferred pile.
bool IsUsefulMove(int card, const PileRef& target);
