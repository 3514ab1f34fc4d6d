#pragma once
// The back buffer holds the whole table, unscrolled; the window is never the
// source of a repaint: a paint, a scroll or the end of a drag copies the
// visible part of the back buffer to the window. A change to one pile
// redraws only the part of the table it touched, exactly as a full redraw
// would draw that part.
#include <QImage>
#include <QRect>
#include <string>

#include "foundation/win_types.h"
#include "view/table_piles.h"

// The back buffer and the background bitmap at a new size (the main window
// arranging itself); their content is lost until the next redraw.
void ResizeTableBitmaps(int width, int height);

// Copies the back buffer from (0, scroll position) to the window at (0, 0);
// only the parts that differ from what the window showed are painted.
void ShowBackBuffer();
// Lays the table out again, draws background and table into the back buffer
// and shows it: one paint of what changed.
void RedrawTable();

// Redraws a part of the table (table coordinates) into the back buffer as a
// full redraw would draw it: background, then every pile in drawing order,
// all kept inside the part; with toWindow the part is then shown.
void RedrawTableArea(const QRect& tableRect, bool toWindow);
// The part of the table a pile covers with the given pile string, in table
// coordinates, from its card at `fromPlace` on (stock-group piles and
// foundations: their whole place with the deepest edge).
QRect PileArea(const PileRef& pile, const std::string& pileString, int fromPlace);

void BackupPiles();
void RestorePiles();
// The card's pile is redrawn in the back buffer as it will look once the
// card (and, unless single, every card above it) has left; the pile lists
// stay as they are.
void RedrawPileWithoutCard(int cardCode, bool single);
// Takes the card (or the run from it) off the lists and redraws its pile in
// the back buffer.
void RemoveCardAndRedrawPile(int cardCode, bool single);
// Erases and redraws the part of a pile that changed from oldPile to newPile
// (the list already holds newPile), with the piles that part touches; on the
// back buffer, and on the window too when `canvas` is the window.
void RedrawPileAfterMove(const std::string& newPile, const std::string& oldPile, int x, QImage& canvas,
                         const PileRef& pile);

// The four corners of a card rectangle (window coordinates) from the
// background, on the window and on the back buffer.
void RestoreCardCornersOnBoth(int left, int top, int right, int bottom);
// The first card of a tableau pile: all four corners when it is alone, else
// the top ones unless the pile fans sideways (modes 2 and 10).
void RestoreColumnTopCorners(int tableauIndex);
// The marks of an empty stock or visible stock that the player presses (the
// pressed one sets state::kStockClickPending) or has let go (then 50 ms pass).
void DrawEmptyStockPressedMark();
void DrawEmptyStockMarks();
// 16 at 96 pixels per inch, else 17: the height of table texts.
int GetDpiFontSize();
