/*
 * Moves the picture of a card or run across the window and puts back what it uncovers. The back
 * buffer is addressed in table coordinates and the window in scrolled ones, so each copy between
 * them adds ScrollPosition() to y. SetDragRects records the starting rectangle; MoveDragImage
 * repairs the old place, draws at the new one and stores it for the next move. Drag() and two
 * position words of MainGame() carry this from call to call.
 */
#include "view/drag_image.h"

#include <QRegion>
#include <cstdlib>

#include "engine/main_game.h"
#include "foundation/cfg_values.h"
#include "view/canvas_ops.h"
#include "view/card_images.h"
#include "view/card_size.h"
#include "view/table_pictures.h"
#include "view/table_window.h"

namespace {

// Copies a window rectangle back from the back buffer.
void RepairFromBackBuffer(const QRect& windowRect) {
  QImage& window = WindowCanvas();
  const QRect r = windowRect.intersected(window.rect());
  if (r.isEmpty()) return;
  // With a scroll of 40, window row 100 is read from buffer row 140.
  BlitImage(window, r.x(), r.y(), Pictures().backBuffer, r.translated(0, ScrollPosition()));
  WindowCanvasChanged(r);
}

// The drag image with its four corners taken from the back buffer at the
// window rectangle `at`.
QImage WithCornersFromBuffer(const QImage& image, const QRect& at) {
  QImage copy = image.copy();
  const int w = copy.width(), h = copy.height();
  if (w < 2 || h < 2) return copy;
  const QImage& buffer = Pictures().backBuffer;
  const int scroll = ScrollPosition();
  // A card 25 wide gives up one pixel per corner; wider ones give up three, the corner and its
  // neighbour along each edge.
  const bool small = w == 25;
  const QPoint corners[4] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
  for (const QPoint& c : corners) {
    const int dx = c.x() == 0 ? 1 : -1, dy = c.y() == 0 ? 1 : -1;
    std::vector<QPoint> points = {c};
    if (!small) points.insert(points.end(), {c + QPoint(dx, 0), c + QPoint(0, dy)});
    for (const QPoint& p : points) {
      const QPoint inTable = at.topLeft() + p + QPoint(0, scroll);
      // A corner outside the buffer keeps the image's own pixel.
      if (buffer.valid(inTable)) copy.setPixel(p, PixelOf(buffer, inTable.x(), inTable.y()));
    }
  }
  return copy;
}

void DrawShadow(const QRect& r) {
  QImage& window = WindowCanvas();
  DragImage();  // makes sure the shadow pieces have their places
  const int offset = Drag().cardOffset;
  // Shadow pictures fit a single card; anything taller is a run, whose shadow is painted pixel by
  // pixel.
  if (r.height() <= CardHeight()) {
    const QImage& right = Pictures().tableBitmaps[table_bitmap::kShadowRight];
    const QImage& bottom = Pictures().tableBitmaps[table_bitmap::kShadowBottom];
    BlitImage(window, r.right() + 1, r.top() + offset, right, right.rect());
    BlitImage(window, r.left() + offset, r.bottom() + 1, bottom, bottom.rect());
    PutPixel(window, r.right() + 1, r.bottom() + 1, 0xFF000000u);
    PutPixel(window, r.right() + 2, r.bottom() + 2, 0xFF000000u);
  } else {
    // A run: every second pixel black along the right and bottom edges.
    for (int y = r.top() + offset; y <= r.bottom() + 7; ++y)
      for (int x = r.right() + 1; x <= r.right() + 7; ++x)
        if ((x + y) % 2 == 0) PutPixel(window, x, y, 0xFF000000u);
    for (int y = r.bottom() + 1; y <= r.bottom() + 7; ++y)
      for (int x = r.left() + offset; x <= r.right(); ++x)
        if ((x + y) % 2 == 0) PutPixel(window, x, y, 0xFF000000u);
  }
  WindowCanvasChanged(r.adjusted(0, 0, 9, 9));
}

}  // namespace

DragState& Drag() {
  static DragState state;
  return state;
}

void ResetDragState() { Drag() = DragState{}; }

void ApplyCardShadowSetting() {
  Drag().cardOffset = CfgFlag(cfg_field::kCardsShadowed, CfgFlagReading::kUnlessN) ? kCardShadowWidth : 0;
}

QImage& DragImage() {
  auto& bitmaps = Pictures().tableBitmaps;
  if (bitmaps.size() < table_bitmap::kCount) bitmaps.resize(table_bitmap::kCount);
  return bitmaps[table_bitmap::kDragImage];
}

void SetDragRects(int left, int top, int right, int bottom) {
  // QRect's corner points are inclusive while right and bottom lie one past the edge: left 10 and
  // right 81 give a width of 71.
  Drag().sourceRect = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
  Drag().dragRect = Drag().sourceRect;
}

bool MoveDragImage(int x, int y, bool onBuffer, bool corners) {
  TMainGame& game = MainGame();
  if (std::abs(x - game.Word(state::kDragImageX)) < 1 && std::abs(y - game.Word(state::kDragImageY)) < 1) return false;
  DragState& drag = Drag();
  const QRect old = drag.dragRect;
  const QRect next(x, y, CardWidth(), drag.dragHeight > 0 ? drag.dragHeight : CardHeight());
  const bool shadowed = CardsShadowed() && !onBuffer;
  // What the image leaves behind comes back from the back buffer, with the
  // strips its shadow covered.
  QRegion uncovered(old);
  // The old place is widened by 9 pixels to take in the shadow, and the new rectangle is then cut
  // out, since the image is about to cover it. Repairing has to come before DrawShadow, or it
  // would wipe parts of the new shadow.
  if (CardsShadowed()) uncovered += QRegion(old.adjusted(0, 0, 9, 9));
  uncovered -= QRegion(next);
  for (const QRect& r : uncovered) RepairFromBackBuffer(r);

  // The corners are read before the image may be written into the buffer below; afterwards they
  // would show the image itself.
  const QImage shown = corners ? WithCornersFromBuffer(DragImage(), next) : DragImage();
  QImage& window = WindowCanvas();
  BlitImage(window, next.x(), next.y(), shown, QRect(0, 0, next.width(), next.height()));
  WindowCanvasChanged(next);
  drag.dragRect = next;
  if (onBuffer) {
    QImage& buffer = Pictures().backBuffer;
    BlitImage(buffer, next.x(), next.y() + ScrollPosition(), shown, QRect(0, 0, next.width(), next.height()));
  } else if (shadowed) {
    DrawShadow(next);
  }
  game.SetWord(state::kDragImageX, x);
  game.SetWord(state::kDragImageY, y);
  return true;
}

QImage DragImageWithCornersFromBuffer(const QRect& at) { return WithCornersFromBuffer(DragImage(), at); }

void ShiftDragImage() {
  DragState& drag = Drag();
  // With an offset of 9 the step is 7: an image at (100, 100) goes to (93, 93), and grabOffset
  // grows by 7 both ways, so pointer minus grabOffset still gives the image's place. Without
  // shadows the step is -2, a shift right and down.
  const int step = drag.cardOffset - 2;
  const QPoint at = drag.dragRect.topLeft() - QPoint(step, step);
  MainGame().SetWord(state::kDragImageX, at.x() + 1);  // make sure the image is drawn again
  MoveDragImage(at.x(), at.y(), false, true);
  drag.grabOffset += QPoint(step, step);
}

void RestoreMarkedArea() {
  DragState& drag = Drag();
  if (drag.markedCard.isNull()) return;
  RepairFromBackBuffer(QRect(drag.markedCard, QSize(CardWidth(), CardHeight())));
  drag.markedCard = QPoint();
}
