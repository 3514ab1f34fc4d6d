#pragma once
// What lies under and over the cards besides the background: the marker of
// every empty pile (what may be played there), the marks on completed
// foundations, the inverted highlight of a selected card, and the small boxes
// and marks that special games draw on the table.
#include <QImage>

#include "foundation/win_types.h"

// Marker kinds: 1 stock, 2 visible stock, 3 foundation, 4 a card without a
// picture (nothing), 5 reserve, 6 tableau, 7 second waste.
void DrawEmptyPileMarker(int kind, int x, int y, QImage& canvas, int pileIndex);
// The marker picture a kind and pile would show now; null for none.
const QImage* EmptyPileMarkerPicture(int kind, int pileIndex);

// A mark over a card rectangle (window coordinates on the window, shifted by
// the scroll position on the back buffer): style 0 nothing, 1 diagonal lines
// that leave the card showing, 2 solid, 3 backward diagonal hatch, 4 cross
// hatch, 5 diagonal cross hatch; in highlight colour `colourIndex`. Without
// `full` the mark stays one pixel inside the card's left and top edges.
void DrawFoundationMark(int x, int y, int width, int height, QImage& canvas, int style, int colourIndex, bool full);
// Marks every completed foundation (or only foundation `index`) by the
// player's choice of "HighLights_Foundations_Mark" and "_Color".
void HighlightFoundations(int index);
// Inverts a card rectangle given in window coordinates: on `canvas` when
// onWindow, else on the back buffer; the rounded corners keep what lies
// under the card. A second call restores the card.
void HighlightCard(QImage& canvas, bool onWindow, const TRect& cardRect);
// The four corners of a rectangle (window coordinates) from the background.
void RestoreCardRectCorners(QImage& canvas, int left, int top, int bottom, int right);

// Games whose first foundation holds the cards the player has selected on
// the table: each is drawn again at its own place and highlighted; Clear
// shows them unhighlighted and empties the foundation.
void RedrawFoundationOneCards(QImage& canvas, bool onWindow);
void ClearFoundationOneCards();

// A white box with a line in `lineColour` along its bottom and right edges,
// on the window and the back buffer (window coordinates).
void DrawLabelBox(int left, int top, int right, int bottom, TColor lineColour = 0);
// A small white mark of three strokes, on the window and the back buffer.
void DrawFoundationHighlight(int left, int top, int right, int bottom);
