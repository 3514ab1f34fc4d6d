#pragma once
// The drag image: the card or run under the mouse, and every flying card.
// It moves over the window and repairs what it uncovers from the back buffer.
// The picture itself is Pictures().tableBitmaps[table_bitmap::kDragImage].
#include <QImage>
#include <QPoint>
#include <QRect>

struct DragState {
  QRect sourceRect;      // where the cards were picked up (window coordinates)
  QRect dragRect;        // where the image is shown now (window coordinates)
  int dragHeight = 0;    // card height, or the height of the dragged run
  int cardOffset = 0;    // the image's margin
  QPoint grabOffset;     // the pointer's place inside the dragged card
  QPoint markedCard;     // the last marked card's place; (0, 0) for none
};

DragState& Drag();
void ResetDragState();
// The width of the shadow a picked-up or flying card casts, which lifts it
// up and left by the width less 2: the image's margin (cardOffset).
inline constexpr int kCardShadowWidth = 9;
// The margin from "Cards_Shadowed": kCardShadowWidth unless it is "N".
void ApplyCardShadowSetting();
// The drag image's picture.
QImage& DragImage();
void SetDragRects(int left, int top, int right, int bottom);

// Moves the drag image to window position x, y; false, drawing nothing,
// when it moved by less than a pixel both ways (state::kDragImageX and state::kDragImageY hold
// the last place). onBuffer: the image is also left in the back buffer.
// corners: the image's corners are taken from the back buffer at the new place.
bool MoveDragImage(int x, int y, bool onBuffer, bool corners);
// The drag image with its corners taken from the back buffer at window
// rectangle `at` (what lies under the image there).
QImage DragImageWithCornersFromBuffer(const QRect& at);
// Shows the image again nearer the pointer, by the card offset less 2.
void ShiftDragImage();
// Copies the marked card's rectangle from the back buffer to the window.
void RestoreMarkedArea();
