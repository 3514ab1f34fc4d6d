#include "view/card_drawing.h"

#include <array>

#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_text.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "view/board_scroll_bar.h"
#include "view/canvas_ops.h"
#include "view/card_geometry.h"
#include "view/card_images.h"
#include "view/card_size.h"
#include "view/pile_edges.h"
#include "view/pile_markers.h"
#include "view/table_background.h"
#include "view/table_drawing_hooks.h"
#include "view/table_pictures.h"
#include "view/table_view_host.h"
#include "view/table_window.h"

namespace {

enum Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };

constexpr QRgb kSilver = 0xFFC0C0C0u;

// The pixels of one corner of a rectangle: the corner itself, then (unless
// the rectangle is `smallWidth` wide) its horizontal and vertical neighbours.
struct CornerPoints {
  std::array<QPoint, 3> points;
  int count = 0;
};

CornerPoints PointsOf(const TRect& r, Corner corner, int smallWidth) {
  const bool left = corner == kTopLeft || corner == kBottomLeft;
  const bool top = corner == kTopLeft || corner == kTopRight;
  const int x = left ? r.Left : r.Right - 1;
  const int y = top ? r.Top : r.Bottom - 1;
  const int dx = left ? 1 : -1;
  const int dy = top ? 1 : -1;
  CornerPoints c;
  c.points[0] = QPoint(x, y);
  c.count = 1;
  if (r.Width() != smallWidth) {
    c.points[1] = QPoint(x + dx, y);
    c.points[2] = QPoint(x, y + dy);
    c.count = 3;
  }
  return c;
}

// A corner's pixels read from an image, to be written elsewhere later.
struct CornerCopy {
  std::array<QRgb, 3> values{};
  std::array<bool, 3> valid{};
};

CornerCopy ReadCorner(const QImage& source, const TRect& sourceRect, Corner corner, int smallWidth) {
  const CornerPoints from = PointsOf(sourceRect, corner, smallWidth);
  CornerCopy copy;
  for (int i = 0; i < from.count; ++i) {
    copy.valid[i] = source.valid(from.points[i]);
    copy.values[i] = PixelOf(source, from.points[i].x(), from.points[i].y());
  }
  return copy;
}

CornerCopy SolidCorner(QRgb value) {
  CornerCopy copy;
  copy.values.fill(value);
  copy.valid.fill(true);
  return copy;
}

void WriteCorner(QImage& target, const TRect& targetRect, Corner corner, int smallWidth, const CornerCopy& copy) {
  const CornerPoints to = PointsOf(targetRect, corner, smallWidth);
  for (int i = 0; i < to.count; ++i)
    if (copy.valid[i]) PutPixel(target, to.points[i].x(), to.points[i].y(), copy.values[i]);
}

void CopyCorner(const QImage& source, const TRect& sourceRect, QImage& target, const TRect& targetRect, Corner corner,
                int smallWidth) {
  WriteCorner(target, targetRect, corner, smallWidth, ReadCorner(source, sourceRect, corner, smallWidth));
}

TRect Shifted(const TRect& r, int dy) { return MakeRect(r.Left, r.Top + dy, r.Right, r.Bottom + dy); }

QRect ToQ(const TRect& r) { return r.ToQRect(); }

bool AbsentPlace(int x, int y) { return x < -9999 || y < -9999; }

// The card rectangle at window position x, y (`height` rows).
TRect WindowRect(int x, int y, int height) { return MakeRect(x, y, x + CardWidth(), y + height); }

// Draws a card-sized picture with its corners prepared from what lies under it:
// tableau cards of sideways fans take one side from what they cover and the
// other from the back buffer; all others keep the top corners of what lies
// under them and take the bottom ones from the background.
void DrawCardPicture(const QImage& picture, int x, int y, int height, const PileRef& pile, QImage& canvas,
                     bool overEdge) {
  if (AbsentPlace(x, y) || canvas.isNull()) return;
  const int scroll = ScrollPosition();
  const TRect window = WindowRect(x, y, height);
  const TRect onCanvas = Shifted(window, CanvasShift(canvas));
  const TRect inTable = Shifted(window, scroll);
  if (!ToQ(onCanvas).intersects(DrawableRect(canvas))) {
    // Outside the part being redrawn: nothing to paint.
    RaiseScrollExtent(y, height);
    return;
  }
  const QImage& background = Pictures().background;
  const QImage& buffer = Pictures().backBuffer;

  std::array<CornerCopy, 4> corners;
  int fanMode = 0;
  const bool sideways = pile.kind == kKindTableau &&
                        ((fanMode = PileFanMode(pile)) == fan_mode::kRight || fanMode == fan_mode::kRightByOwnStep ||
                         fanMode == fan_mode::kLeft || Rule(rule::kColumnFanModes) != 0);
  if (sideways) {
    const bool rightFromBuffer = fanMode == fan_mode::kRight || fanMode == fan_mode::kRightByOwnStep;
    for (Corner c : {kTopLeft, kBottomLeft})
      corners[c] = rightFromBuffer ? ReadCorner(canvas, onCanvas, c, 25) : ReadCorner(buffer, inTable, c, 25);
    for (Corner c : {kTopRight, kBottomRight})
      corners[c] = rightFromBuffer ? ReadCorner(buffer, inTable, c, 25) : ReadCorner(canvas, onCanvas, c, 25);
  } else {
    corners[kTopLeft] = ReadCorner(canvas, onCanvas, kTopLeft, 25);
    corners[kTopRight] = ReadCorner(canvas, onCanvas, kTopRight, 25);
    corners[kBottomLeft] = ReadCorner(background, inTable, kBottomLeft, 25);
    corners[kBottomRight] = overEdge ? SolidCorner(kSilver) : ReadCorner(background, inTable, kBottomRight, 25);
  }
  BlitImage(canvas, onCanvas.Left, onCanvas.Top, picture, QRect(0, 0, CardWidth(), height));
  for (Corner c : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) WriteCorner(canvas, onCanvas, c, 25, corners[c]);
  RaiseScrollExtent(y, height);
  CanvasChanged(canvas, ToQ(onCanvas));
}

// Marker kinds of empty piles by pile kind.
int MarkerKindOf(int pileKind) {
  switch (pileKind) {
    case kKindStock: return 1;
    case kKindWaste: return 2;
    case kKindSecondWaste: return 7;
    case kKindFoundation: return 3;
    case kKindReserve: return 5;
    default: return 6;
  }
}

// Depth of the last edge drawn per stock-group pile and foundation, so that a
// shrinking edge is wiped before the thinner one is drawn.
std::array<int, 19>& LastEdgeDepth() {
  static std::array<int, 19> depth{};
  return depth;
}

// The stock group's top card: a back where the rules keep that pile face down.
bool StockGroupShowsBack(const PileRef& pile) {
  if (pile.kind == kKindStock) return Rule(rule::kStockFaceDown) != 0;
  if (pile.kind == kKindWaste) return Rule(rule::kVisibleStockFaceDown) != 0;
  return false;
}

void DrawStockGroupPile(const PileRef& pile, QImage& canvas) {
  if (!PilePresent(pile)) return;
  const std::string& cards = PileCards(pile);
  const int depth = DrawPileThickness(canvas, pile, PileCardCount(cards));
  const QPoint at = PileOrigin(pile);
  const int count = CardCountOf(pile);
  if (count == 0) {
    DrawEmptyPileMarker(MarkerKindOf(pile.kind), at.x(), at.y(), canvas, pile.index);
    return;
  }
  if (StockGroupShowsBack(pile))
    DrawCardBack(at.x(), at.y(), CardHeight(), canvas, depth > 0);
  else
    DrawCard(CardAt(cards, count - 1), at.x(), at.y(), pile, canvas, depth > 0);
  if (count == 1) RoundCardFromBackground(canvas, WindowRect(at.x(), at.y(), CardHeight()));
}

void DrawFoundationPile(const PileRef& pile, QImage& canvas) {
  if (!PilePresent(pile)) return;
  const std::string& cards = PileCards(pile);
  const int style = Rule(rule::kFoundationFanMode);
  int depth = 0;
  if (style != fan_mode::kRight && style != fan_mode::kBelowPileTop)
    depth = DrawPileThickness(canvas, pile, PileCardCount(cards));
  const int count = CardCountOf(pile);
  if (count == 0) {
    const QPoint at = PileOrigin(pile);
    DrawEmptyPileMarker(3, at.x(), at.y(), canvas, pile.index);
    return;
  }
  for (int place = 0; place < count; ++place) {
    const QRect r = CardPlaceRect(pile, place);
    const int code = CardAt(cards, place);
    if (code <= 0) continue;
    if (IsCardFaceDown(code))
      DrawCardBack(r.x(), r.y(), CardHeight(), canvas, depth > 0);
    else
      DrawCard(code, r.x(), r.y(), pile, canvas, depth > 0);
  }
}

// The pile a full redraw deals from (present means x >= 0), as a pile and
// the window point the cards start at.
struct DealSource {
  PileRef pile{kKindTableau, 0};
  QPoint at;
};

bool PresentAtX(const PileRef& pile) { return PilePresent(pile) && PileOrigin(pile).x() >= 0; }

DealSource ChooseDealSource() {
  DealSource source;
  const PileRef stock = StockGroupPile(0), waste = StockGroupPile(1), second = StockGroupPile(2);
  const PileRef reserve0{kKindReserve, 0}, foundation0{kKindFoundation, 0};
  if (PresentAtX(stock)) {
    source.pile = CardCountOf(stock) == 0 && CardCountOf(waste) > 0 ? waste : stock;
  } else if (PresentAtX(waste)) {
    source.pile = waste;
  } else if (PresentAtX(reserve0) && CardCountOf(reserve0) <= 1) {
    source.pile = reserve0;
  } else if (PresentAtX(second)) {
    source.pile = second;
  } else if (PresentAtX(foundation0)) {
    source.pile = foundation0;
  }
  source.at = PileOrigin(source.pile);
  if (source.pile == PileRef{kKindTableau, 0} && KindHooks().drawing.dealsFromLeftEdge)
    source.at = QPoint(-static_cast<int>(CardWidth() * 1.1), 0);
  return source;
}

void PlaceDealtCard(const PileRef& pile, int place, const DealSource& source) {
  const int code = CardAt(PileCards(pile), place);
  const QRect r = CardPlaceRect(pile, place);
  QImage& buffer = Pictures().backBuffer;
  if (code > 0) {
    const bool faceDown = IsCardFaceDown(code);
    const QPoint from = source.at + QPoint(CardWidth() / 7, CardHeight() / 7);
    if (!faceDown) {
      // Turned up on the deal source, which then shows its back again.
      DrawCard(code, from.x(), from.y(), {}, WindowCanvas(), false);
      DrawCardBack(source.at.x(), source.at.y(), CardHeight(), WindowCanvas(), false);
    }
    GetTableDrawingHooks().AnimateCardMove(faceDown ? -1 : code, from.x(), from.y(), r.x(), r.y(), true, true, false,
                                           true);
    GetTableDrawingHooks().DealPause(2);
  }
  DrawPileCardAt(pile, place, buffer);
  GetTableDrawingHooks().DealPause(1);
}

void ShowBackBufferNow() {
  GetTableViewHost().ShowBackBuffer(false);
}

}  // namespace

// ---- Corners -------------------------------------------------------------

void RestoreCardCorners(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                        const TRect& targetRect) {
  for (Corner c : {kTopLeft, kTopRight, kBottomLeft, kBottomRight})
    CopyCorner(source, sourceRect, target, targetRect, c, smallWidth);
}

void RestoreTopCardCorners(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                           const TRect& targetRect) {
  for (Corner c : {kTopLeft, kTopRight}) CopyCorner(source, sourceRect, target, targetRect, c, smallWidth);
}

void RestoreBottomCardCorners(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                              const TRect& targetRect) {
  for (Corner c : {kBottomLeft, kBottomRight}) CopyCorner(source, sourceRect, target, targetRect, c, smallWidth);
}

void RestoreBottomLeftCornerOverEdge(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                                     const TRect& targetRect) {
  CopyCorner(source, sourceRect, target, targetRect, kBottomLeft, smallWidth);
  WriteCorner(target, targetRect, kBottomRight, smallWidth, SolidCorner(kSilver));
}

void RestoreCornersRightFromBuffer(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                                   const TRect& targetRect) {
  const TRect inTable = Shifted(targetRect, ScrollPosition() - CanvasShift(target));
  for (Corner c : {kTopLeft, kBottomLeft}) CopyCorner(source, sourceRect, target, targetRect, c, smallWidth);
  for (Corner c : {kTopRight, kBottomRight})
    WriteCorner(target, targetRect, c, smallWidth, ReadCorner(Pictures().backBuffer, inTable, c, smallWidth));
}

void RestoreCornersLeftFromBuffer(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                                  const TRect& targetRect) {
  const TRect inTable = Shifted(targetRect, ScrollPosition() - CanvasShift(target));
  for (Corner c : {kTopRight, kBottomRight}) CopyCorner(source, sourceRect, target, targetRect, c, smallWidth);
  for (Corner c : {kTopLeft, kBottomLeft})
    WriteCorner(target, targetRect, c, smallWidth, ReadCorner(Pictures().backBuffer, inTable, c, smallWidth));
}

void RestoreBottomRightCorner(const QImage& source, const TRect& sourceRect, QImage& target, int smallWidth,
                              const TRect& targetRect) {
  CopyCorner(source, sourceRect, target, targetRect, kBottomRight, smallWidth);
}

void PaintCardCorners(TColor colour, QImage& canvas, const TRect& rect, int smallWidth) {
  const CornerCopy solid = SolidCorner(ToQColor(colour).rgb());
  for (Corner c : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) WriteCorner(canvas, rect, c, smallWidth, solid);
}

void RoundCardFromBackground(QImage& canvas, const TRect& rect) {
  const TRect onCanvas = Shifted(rect, CanvasShift(canvas));
  RestoreCardCorners(Pictures().background, Shifted(rect, ScrollPosition()), canvas, 25, onCanvas);
  CanvasChanged(canvas, ToQ(onCanvas));
}

// ---- Cards -----------------------------------------------------------------

void DrawCard(int code, int x, int y, const PileRef& pile, QImage& canvas, bool overEdge) {
  const int image = CardImageIndex(code);
  if (image < 0 || image >= static_cast<int>(Pictures().cardFaces.size())) {
    // A card with no picture shows the marker of kind 4, which is empty.
    if (Rule(rule::kSelectAndRemove) != 0) DrawEmptyPileMarker(4, x, y, canvas, pile.index);
    return;
  }
  DrawCardPicture(Pictures().cardFaces[static_cast<size_t>(image)], x, y, CardHeight(), pile, canvas, overEdge);
}

void DrawCardBack(int x, int y, int height, QImage& canvas, bool overEdge) {
  const QImage& back = Pictures().tableBitmaps.size() > table_bitmap::kCardBack
                           ? Pictures().tableBitmaps[table_bitmap::kCardBack]
                           : QImage();
  DrawCardPicture(back, x, y, height, {}, canvas, overEdge);
}

void DrawCardBitmap(const QImage& bitmap, int x, int y, QImage& canvas) {
  if (AbsentPlace(x, y) || canvas.isNull()) return;
  const int top = y + CanvasShift(canvas);
  BlitImage(canvas, x, top, bitmap, QRect(0, 0, CardWidth(), CardHeight()));
  RaiseScrollExtent(y, CardHeight());
  CanvasChanged(canvas, QRect(x, top, CardWidth(), CardHeight()));
}

void RaiseScrollExtent(int y, int height) {
  const int bottom = y + height + ScrollPosition();
  if (bottom > MainGame().Word(state::kTableExtent)) MainGame().SetWord(state::kTableExtent, bottom);
}

// ---- Piles -----------------------------------------------------------------

int DrawPileThickness(QImage& canvas, const PileRef& pile, int cards) {
  const bool stockGroup = IsStockGroup(pile);
  if (!stockGroup && pile.kind != kKindFoundation) return 0;
  const int index = pile.index;
  if (index < 0 || index >= (stockGroup ? 3 : 16)) return 0;
  TMainGame& game = MainGame();
  // The layout's own position of the pile, kept beside the moved one.
  const int baseX = game.Word((stockGroup ? state::kStockGroupSavedLeft : state::kFoundationSavedLeft) + index);
  const int baseY = game.Word((stockGroup ? state::kStockGroupSavedTop : state::kFoundationSavedTop) + index);
  if (AbsentPlace(baseX, baseY)) return 0;
  int depth = 0;
  // One pixel for every six cards, never deeper than a fifth of the card's
  // width: small cards get a thin edge.
  if (cards >= 2) depth = stockGroup ? std::min({15, CardWidth() / 5, (cards + 4) / 6}) : (cards >= 13 ? 2 : 1);
  if (stockGroup)
    PlaceStockPileOnEdge(index, depth);
  else
    PlaceFoundationOnEdge(index, depth);
  const int w = CardWidth(), h = CardHeight();
  const int scroll = ScrollPosition();
  int& last = LastEdgeDepth()[static_cast<size_t>(stockGroup ? index : 3 + index)];
  auto drawOn = [&](QImage& target) {
    const int shift = CanvasShift(target) - scroll;  // table y to canvas y
    const int left = baseX - depth, top = baseY - depth + shift;
    if (last > depth) {
      // A thinner edge than before: the old one goes first.
      const int wipe = last;
      const QRect old(baseX - wipe, baseY - wipe + shift, w + wipe, h + wipe);
      BlitImage(target, old.x(), old.y(), Pictures().background, old.translated(0, -shift));
    }
    if (depth > 0 && Pictures().tableBitmaps.size() >= table_bitmap::kCount) {
      const QImage& side = Pictures().tableBitmaps[table_bitmap::kEdgeSide];
      const QImage& bottom = Pictures().tableBitmaps[table_bitmap::kEdgeBottom];
      BlitImage(target, left + w, top, side, QRect(0, 0, depth, h + depth));
      BlitImage(target, left, top + h, bottom, QRect(0, 0, w + depth, depth));
    }
    CanvasChanged(target, QRect(baseX - 15, top - 15, w + 30, h + 30));
  };
  drawOn(canvas);
  if (IsWindowCanvas(canvas)) drawOn(Pictures().backBuffer);
  last = depth;
  return depth;
}

void DrawPileTop(const PileRef& pile, QImage& canvas) {
  if (!PilePresent(pile)) return;
  if (IsStockGroup(pile)) {
    DrawStockGroupPile(pile, canvas);
    return;
  }
  int depth = 0;
  if (pile.kind == kKindFoundation) {
    const int style = Rule(rule::kFoundationFanMode);
    if (style != fan_mode::kRight && style != fan_mode::kBelowPileTop)
      depth = DrawPileThickness(canvas, pile, CardCountOf(pile));
  }
  const int count = CardCountOf(pile);
  if (count == 0) {
    const QPoint at = EmptyPilePlace(pile);
    DrawEmptyPileMarker(MarkerKindOf(pile.kind), at.x(), at.y(), canvas, pile.index);
    return;
  }
  const QRect r = CardPlaceRect(pile, count - 1);
  const int code = CardAt(PileCards(pile), count - 1);
  if (code <= 0) return;
  if (IsCardFaceDown(code))
    DrawCardBack(r.x(), r.y(), CardHeight(), canvas, depth > 0);
  else
    DrawCard(code, r.x(), r.y(), pile, canvas, depth > 0);
}

void DrawPileCardAt(const PileRef& pile, int place, QImage& canvas) {
  const std::string& cards = PileCards(pile);
  const int code = CardAt(cards, place);
  if (code <= 0) return;  // an empty slot of a fan mode 12 pile shows what lies under it
  const QRect r = CardPlaceRect(pile, place);
  if (IsCardFaceDown(code))
    DrawCardBack(r.x(), r.y(), CardHeight(), canvas, false);
  else
    DrawCard(code, r.x(), r.y(), pile, canvas, false);
  if (place == 0) RoundCardFromBackground(canvas, WindowRect(r.x(), r.y(), CardHeight()));
}

void DrawWholePile(const PileRef& pile, QImage& canvas) {
  if (!PilePresent(pile)) return;
  if (IsStockGroup(pile)) {
    DrawStockGroupPile(pile, canvas);
    return;
  }
  if (pile.kind == kKindFoundation) {
    DrawFoundationPile(pile, canvas);
    return;
  }
  const int count = CardCountOf(pile);
  if (count == 0) {
    const QPoint at = EmptyPilePlace(pile);
    DrawEmptyPileMarker(MarkerKindOf(pile.kind), at.x(), at.y(), canvas, pile.index);
    return;
  }
  for (int place = 0; place < count; ++place) DrawPileCardAt(pile, place, canvas);
}

void DrawPileCards(const PileRef& pile, QImage& canvas) {
  if (pile.kind == kKindFoundation) {
    if (Rule(rule::kFoundationFanMode) != fan_mode::kRight) DrawPileTop(pile, canvas);
    return;
  }
  if (pile.kind == kKindReserve || pile.kind == kKindTableau) DrawWholePile(pile, canvas);
}

void ForEachTableauCardInDrawingOrder(const std::function<void(const PileRef&, int)>& visit) {
  const int piles = std::min<int>(40, Rule(rule::kTableauCount));
  if (Rule(rule::kBaseCardsPileByPile) != 0) {
    for (int i = 0; i < piles; ++i) {
      const PileRef pile{kKindTableau, i};
      const int count = CardCountOf(pile);
      for (int place = 0; place < std::max(1, count); ++place) visit(pile, place);
    }
    return;
  }
  int longest = 1;
  for (int i = 0; i < piles; ++i) longest = std::max(longest, CardCountOf({kKindTableau, i}));
  for (int row = 0; row < longest; ++row)
    for (int i = 0; i < piles; ++i) {
      const PileRef pile{kKindTableau, i};
      const int count = CardCountOf(pile);
      if (row < count || (row == 0 && count == 0)) visit(pile, row);
    }
}

void DrawTableauPlace(const PileRef& pile, int place, QImage& canvas) {
  if (!PilePresent(pile)) return;
  if (CardCountOf(pile) == 0) {
    const QPoint at = EmptyPilePlace(pile);
    DrawEmptyPileMarker(6, at.x(), at.y(), canvas, pile.index);
    return;
  }
  DrawPileCardAt(pile, place, canvas);
}

void DrawTable(QImage& canvas, bool deal) {
  if (!GetGameFlag(game_flag::kGameInProgress)) return;
  TableViewHost& host = GetTableViewHost();
  host.ScrollBar().SetPosition(0);
  ApplyScrollOffset(false, false);
  TMainGame& game = MainGame();
  game.SetWord(state::kTableExtent, 0);
  // The table under the piles has just been painted: no old edge to wipe.
  LastEdgeDepth().fill(0);
  QImage& buffer = Pictures().backBuffer;
  const std::vector<PileRef> piles = PilesInDrawingOrder();

  bool cardsOnTable = false;
  for (const PileRef& pile : piles)
    if ((pile.kind == kKindTableau || pile.kind == kKindReserve) && CardCountOf(pile) > 0) cardsOnTable = true;

  if (deal && Rule(rule::kTableauFanMode) != fan_mode::kSideBySide) {
    for (const PileRef& pile : piles) {
      if ((pile.kind != kKindTableau && pile.kind != kKindReserve) || !PilePresent(pile)) continue;
      const QPoint at = EmptyPilePlace(pile);
      const int kind = pile.kind == kKindTableau ? 6 : 5;
      DrawEmptyPileMarker(kind, at.x(), at.y(), canvas, pile.index);
      if (&canvas != &buffer) DrawEmptyPileMarker(kind, at.x(), at.y(), buffer, pile.index);
    }
  }
  auto drawStockGroupAndFoundations = [&](QImage& target) {
    for (const PileRef& pile : piles)
      if (IsStockGroup(pile) || pile.kind == kKindFoundation) DrawWholePile(pile, target);
  };
  drawStockGroupAndFoundations(buffer);

  const bool dealing = deal && cardsOnTable;
  DealSource source;
  if (dealing) {
    source = ChooseDealSource();
    DrawCardBack(source.at.x(), source.at.y(), CardHeight(), buffer, false);
    ShowBackBufferNow();
    GetTableDrawingHooks().DealPause(100);
    PlaySoundLooped("Shuffle", CfgFlag(cfg_field::kSoundsShuffle));
  } else if (&canvas != &buffer) {
    drawStockGroupAndFoundations(canvas);
  }
  auto skipped = [&](const PileRef& pile) { return dealing && pile == source.pile; };
  QImage& target = dealing ? buffer : canvas;

  for (const PileRef& pile : piles) {
    if (pile.kind != kKindReserve || skipped(pile) || !PilePresent(pile)) continue;
    const int count = CardCountOf(pile);
    if (count == 0) {
      const QPoint at = PileOrigin(pile);
      DrawEmptyPileMarker(5, at.x(), at.y(), target, pile.index);
    }
    for (int place = 0; place < count; ++place) {
      if (dealing) PlaceDealtCard(pile, place, source);
      else DrawPileCardAt(pile, place, target);
    }
  }
  ForEachTableauCardInDrawingOrder([&](const PileRef& pile, int place) {
    if (skipped(pile)) return;
    if (dealing && CardCountOf(pile) > 0 && PilePresent(pile)) PlaceDealtCard(pile, place, source);
    else DrawTableauPlace(pile, place, target);
  });

  if (dealing) {
    StopSounds();
    DrawWholePile(source.pile, buffer);
    ShowBackBufferNow();
  }

  if (Rule(rule::kFoundationMethod) == build_rule::kJokerFoundation) game.SetWord(state::kCardFaceTextKey, -1);
  GetTableDrawingHooks().DrawSpecialOverlays(canvas);
  if (Rule(rule::kTableauPlacement) == tableau_placement::kMarkedSixthColumn && PilePresent({kKindTableau, 5})) {
    // The bar that marks the sixth column of this layout.
    const int x = GetTableauLeft(5) + CardWidth() + 3;
    const int y = GetTableauTop(5) + CardHeight() / 2 + CanvasShift(canvas);
    FillCanvasRect(canvas, QRect(x, y, 20, 5), 0xFFFFFFFFu);
    CanvasChanged(canvas, QRect(x, y, 20, 5));
  }
  game.SetWord(state::kTableDrawn, 1);
  UpdateBoardScrollBar();
  if (game.Word(state::kHighlightFoundations) != 0) HighlightFoundations(-1);
}
