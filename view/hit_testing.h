#pragma once
// Which pile and which card lie under a point of the table (window
// coordinates), with the card's rectangle; every rectangle test is inclusive
// on all four edges.
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"

TableHit CardAtPoint(int x, int y);

// The card of one fanned tableau column or reserve under the point (0 none,
// and for a pile of any other kind), with its left and top.
int CardInPileAtPoint(const PileRef& column, int x, int y, int& left, int& top);

// The engine's table geometry answered from the table view: hit testing and
// the places of cards.
class ViewTableGeometry : public TableGeometry {
 public:
  TableHit CardAtPoint(int x, int y) override;
  int CardLeft(const PileRef& pile, int skip, bool countAll) override;
  int CardTop(const PileRef& pile, int skip, bool countAll) override;
  int PileBottom(const PileRef& pile) override;
  int CardWidth() override;
  int CardHeight() override;
  int CardSlotX(int n, int column) override;
  bool FindCardPosition(int card, int& left, int& top, int& bottom, int& right) override;
};

// The table drawn by the view: the drag image follows the pointer over the
// back buffer, the source pile is redrawn without the lifted cards, cards fly
// through the drawing's animation hook, and a changed table is redrawn. What
// belongs to a main window (the drag image's picture, the pointer, scrolling,
// labels and the hold on presses) does nothing here: the program's window
// adds it.
class ViewTableDrawing : public NoTableDrawing {
 public:
  void SetDragRects(int left, int top, int right, int bottom) override;
  void RedrawPileWithoutCard(int card, bool single) override;
  void MoveDragImage(int x, int y) override;
  int ShadowWidth() override;
  void ShiftDragImage() override;
  void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool faceUp) override;
  void TableChanged() override;
  void GatherWindowChanges() override;
  void ShowGatheredWindowChanges() override;
  void ShowCardTurnedUp(int card, const PileRef& pile) override;
  void RestoreMarkedArea() override;
  bool PeekCard(int card, int left, int top) override;
  void DrawEmptyStockPressedMark() override;
  void DrawEmptyStockMarks() override;
  void ShowFoundationTwinsLaid(const std::vector<std::pair<int, int>>& laid) override;
  void Pause(int ms) override;
  void ShowCardsTurnedBack(const std::vector<std::pair<int, int>>& turned) override;
};
