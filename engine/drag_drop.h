#pragma once
// Cards picked up by a press follow the pointer; the release drops them on
// the best-overlapping pile that accepts them (up to four candidates, the
// largest overlap first) or flies them back. The piles do not change while a
// drag runs: only the drop's move changes them.
#include <string_view>
#include <vector>

#include "engine/move_executor.h"
#include "engine/pile_ref.h"

// The engine's side of a drag (state::kDraggedCard holds the card).
struct DragCards {
  int offsetX = 0, offsetY = 0;  // pointer minus the dragged rectangle's left and top
  int height = 0;                // one card, or the picked run
  int left = 0, top = 0, right = 0, bottom = 0;
  MoveSize size = MoveSize::kOneCard;  // what was picked up, said at the press
  int peekLeft = 0, peekTop = 0;       // a right-button peek showing; 0 for none
};
DragCards& MouseDrag();
void ResetMouseDrag();
bool IsDragging();

// A drop candidate: a pile (the visible stock, a tableau pile, a foundation
// or a reserve) with its overlap.
struct DropCandidate {
  PileRef pile;
  int overlap = 0;
  bool operator==(const DropCandidate&) const = default;
};

// The drag rectangle (and the view's picture of it).
void SetMouseDragRects(int left, int top, int right, int bottom);
// Starts a drag of the card at the press point from the rectangle's corner.
// redrawSingle: the source pile is redrawn without the one card (false for a
// tableau run); reserveRun: a run lifted from a reserve.
void StartDrag(int card, int x, int y, int left, int top, int right, int bottom, bool redrawSingle,
               bool reserveRun = false);

void DragCardsOnMouseMove(int x, int y);
void TableMouseUp();
// The window lost the mouse: a drag ends with the cards back on their pile
// and a pressed stock mark is taken back, so later presses are not blocked.
void CancelDrag();

// Up to four piles overlapped by the rectangle, the best first: largest
// overlap, then the higher kind, then the higher index.
std::vector<DropCandidate> FindDropCandidates(int left, int top, int right, int bottom);

struct DropFlags {
  bool ask = false, automatic = false, animate = true, redrawSource = false;
};
// No pile: the candidates under the rectangle; else that one pile.
bool MoveCardToTarget(int card, int left, int top, int right, int bottom, DropFlags flags, const PileRef& pile = {});
bool TryMoveToPile(int card, int left, int top, const PileRef& pile, DropFlags flags);
void ReturnDraggedCards(int card);

// The card is the top card of a tableau pile or reserve in use (index out).
bool IsTopCardOfTableauOrReserve(int card, int* index = nullptr);
