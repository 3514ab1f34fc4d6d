#pragma once
// Cards, card backs, pile edges and whole piles on a drawing target: the
// window's image (window coordinates) or the back buffer (the whole table;
// the routines add the scroll position to y themselves). A card picture is a
// plain rectangle; its corner pixels are taken from what lies under the card,
// so cards look rounded over any background.
#include <QImage>
#include <functional>

#include "foundation/win_types.h"
#include "view/table_piles.h"

// ---- Corners -------------------------------------------------------------
// Each copies the corner pixels of the source rectangle to the same corners
// of the target rectangle (each in its own image's coordinates): for a target
// `smallWidth` pixels wide only the corner pixel, otherwise three a corner
// (the corner and its horizontal and vertical neighbours).
void RestoreCardCorners(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                        const TRect& targetRect);
void RestoreTopCardCorners(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                           const TRect& targetRect);
void RestoreBottomCardCorners(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                              const TRect& targetRect);
// Bottom left from the source, bottom right silver (the card lies on a pile edge).
void RestoreBottomLeftCornerOverEdge(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                                     const TRect& targetRect);
// Left corners from the source, right corners from the back buffer (at the
// target rectangle in table coordinates).
void RestoreCornersRightFromBuffer(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                                   const TRect& targetRect);
// Right corners from the source, left corners from the back buffer.
void RestoreCornersLeftFromBuffer(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                                  const TRect& targetRect);
void RestoreBottomRightCorner(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                              const TRect& targetRect);
void PaintCardCorners(TColor colour, QImage& canvas, const TRect& rect, int smallWidth);

// The four corners of a card at window rectangle `rect` restored from the
// background on the canvas.
void RoundCardFromBackground(QImage& canvas, const TRect& rect);

// ---- Cards -----------------------------------------------------------------
// A face-up card at window position x, y, on `pile` (no pile: a card of no
// pile); overEdge: it lies on a drawn pile edge.
void DrawCard(int code, int x, int y, const PileRef& pile, QImage& canvas, bool overEdge);
// The card back, `height` rows of it.
void DrawCardBack(int x, int y, int height, QImage& canvas, bool overEdge);
// A card-sized picture (a marker, a pressed mark) as it is.
void DrawCardBitmap(const QImage& bitmap, int x, int y, QImage& canvas);
// The lowest card bottom drawn (state::kTableExtent, table coordinates) raised
// to cover a card at window y.
void RaiseScrollExtent(int y, int height);

// ---- Piles -----------------------------------------------------------------
// The 3-D edge of a stock-group pile or a foundation, deeper with more cards
// (none below 2 cards, at most 15 pixels for the stock group and 2 for a
// foundation); the pile's stored position moves up and left by the depth,
// always counted from the layout's own position, so its top card sits on
// the edge. Answers the depth.
int DrawPileThickness(QImage& canvas, const PileRef& pile, int cards);
// The top card of a pile, its back when it lies face down, or the pile's
// empty marker; the stock and foundations get their edge first.
void DrawPileTop(const PileRef& pile, QImage& canvas);
// Every card of a reserve or tableau pile, bottom first; a foundation's top.
void DrawPileCards(const PileRef& pile, QImage& canvas);
// The whole table; with the deal flag the cards fly from the deal source.
void DrawTable(QImage& canvas, bool deal);

// One pile drawn whole as a full redraw draws it (stock group and
// foundations with their edges, other piles card by card, markers of empty piles).
void DrawWholePile(const PileRef& pile, QImage& canvas);
// The card at `place` (0 = bottom) of a reserve or tableau pile, as a full redraw draws it.
void DrawPileCardAt(const PileRef& pile, int place, QImage& canvas);
// Every place of the tableau in the order a full redraw draws it: pile after
// pile (rule::kBaseCardsPileByPile) or row by row across the piles; an empty pile once, at place 0.
void ForEachTableauCardInDrawingOrder(const std::function<void(const PileRef&, int)>& visit);
// One place of that walk: the card, or the marker of an empty pile.
void DrawTableauPlace(const PileRef& pile, int place, QImage& canvas);
