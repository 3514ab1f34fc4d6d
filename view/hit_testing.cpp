/*
 * Finds the pile and card under a window point, and passes geometry and drawing requests on to the
 * view's free functions. CardAtPoint asks the stock group, the tableau, the foundations and the
 * reserves in turn, and the first that accepts the point fills the TableHit. For the tableau and
 * the fanned reserves a rectangle test picks the pile, then CardInPileAtPoint walks its cards to
 * find the one hit. The search keeps no state of its own: places come from the layout, the
 * geometry functions and the step words of MainGame().
 */
#include "view/hit_testing.h"

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/pile_text.h"
#include "foundation/messages_delays.h"
#include "view/back_buffer.h"
#include "view/card_animation.h"
#include "view/card_drawing.h"
#include "view/card_geometry.h"
#include "view/card_size.h"
#include "view/drag_image.h"
#include "view/special_card_animations.h"
#include "view/table_window.h"

namespace {

// Both edges count as inside, so where two areas share an edge the one tested first gets the
// point.
bool Inside(int x, int y, int left, int top, int right, int bottom) {
  return left <= x && x <= right && top <= y && y <= bottom;
}
// A coordinate of -10000 or less on either axis marks a pile that takes no part in the search.
bool Present(int x, int y) { return x > -10000 && y > -10000; }

int Step(int code, int upWord, int downWord) {
  return IsCardFaceDown(code) ? MainGame().Word(downWord) : MainGame().Word(upWord);
}

void SetRect(TableHit& hit, int left, int top) {
  hit.left = left;
  hit.top = top;
  hit.right = left + CardWidth();
  hit.bottom = top + CardHeight();
}

// An empty stock group pile is still a hit, with card 0, so that a click on its bare place can be
// told from a click on the table.
bool HitStockGroup(int x, int y, TableHit& hit) {
  const TMainGame& game = MainGame();
  for (int i = 0; i < 3; ++i) {
    const int left = game.GetStockPileLeft(i), top = game.GetStockPileTop(i);
    if (!Present(left, top) || !Inside(x, y, left, top, left + CardWidth(), top + CardHeight())) continue;
    hit.pile = StockGroupPile(i);
    hit.card = PileTop(PileLine(Engine().stockGroup, i));
    if (hit.card < 0) hit.card = 0;
    SetRect(hit, left, top);
    return true;
  }
  return false;
}

// The column's rectangle by its fan mode; false when the mode has none.
bool ColumnRect(int i, int mode, int x, int y, int& left, int& top, int& right, int& bottom) {
  const PileRef column{kKindTableau, i};
  const int count = PileCardCount(TableauPile(i));
  left = GetTableauLeft(i);
  top = GetTableauTop(i);
  switch (mode) {
    case fan_mode::kDown:
    case fan_mode::kDownTopOnly:
    case fan_mode::kBelowPileTop:
    case fan_mode::kDownWithGaps:
      right = left + CardWidth();
      bottom = GetPileBottom(column);
      return true;
    case fan_mode::kRight:
    case fan_mode::kRightByOwnStep:
      // Skip 0 is the top card, the one furthest right here, so its right edge closes the column.
      right = GetCardLeft(column, 0, false) + CardWidth();
      bottom = top + CardHeight();
      return true;
    case fan_mode::kLeft:
      // Fanned leftward, the top card gives the left edge and the bottom card, at the column's own
      // place, the right one.
      left = GetCardLeft(column, 0, false);
      right = GetTableauLeft(i) + CardWidth();
      bottom = top + CardHeight();
      return true;
    case fan_mode::kGrid:
      // The rectangle shrinks to the point itself, so the test in HitTableau passes for any point
      // and the slots decide in CardInPileAtPoint.
      left = right = x;
      top = bottom = y;
      return true;
    case fan_mode::kSlotsSideBySide:
      // The cards take slots 0 to count - 1; slot count, the free one after the top card, still
      // belongs to the rectangle.
      right = CardSlotX(count, i) + CardWidth();
      bottom = top + CardHeight();
      return true;
    default:
      return false;
  }
}

bool HitTableau(int x, int y, TableHit& hit) {
  const int columns = TableauPilesInUse();
  if (Rule(rule::kTableauFanMode) != fan_mode::kSideBySide) {
    for (int i = 0; i < columns; ++i) {
      if (!Present(GetTableauLeft(i), GetTableauTop(i))) continue;
      int left = 0, top = 0, right = 0, bottom = 0;
      if (!ColumnRect(i, TableauFanMode(i), x, y, left, top, right, bottom)) continue;
      if (!Inside(x, y, left, top, right, bottom)) continue;
      int cardLeft = 0, cardTop = 0;
      const int card = CardInPileAtPoint({kKindTableau, i}, x, y, cardLeft, cardTop);
      // The first column whose rectangle holds the point settles the matter: without a card there,
      // later columns are not asked. The side by side loop below goes on to the next column
      // instead.
      if (card < 1) return false;
      hit.pile = {kKindTableau, i};
      hit.card = card;
      SetRect(hit, cardLeft, cardTop);
      return true;
    }
    return false;
  }
  // Runs from the last column to the first, so where two rows overlap the higher index wins.
  for (int i = columns - 1; i >= 0; --i) {
    if (!Present(GetTableauLeft(i), GetTableauTop(i))) continue;
    const int left = GetTableauLeft(i), top = GetTableauTop(i);
    const int right = GetCardLeft({kKindTableau, i}, 0, false) + CardWidth();
    if (!Inside(x, y, left, top, right, top + CardHeight())) continue;
    int cardLeft = 0, cardTop = 0;
    const int card = CardInPileAtPoint({kKindTableau, i}, x, y, cardLeft, cardTop);
    if (card < 1) continue;
    hit.pile = {kKindTableau, i};
    hit.card = card;
    SetRect(hit, cardLeft, cardTop);
    return true;
  }
  return false;
}

bool HitFoundations(int x, int y, TableHit& hit) {
  const TMainGame& game = MainGame();
  const int mode = Rule(rule::kFoundationFanMode);
  for (int i = 0; i < 16; ++i) {
    const int baseLeft = game.GetFoundationLeft(i), baseTop = game.GetFoundationTop(i);
    if (!Present(baseLeft, baseTop)) continue;
    const PileRef pile{kKindFoundation, i};
    int left = baseLeft, top = baseTop;
    if (mode == fan_mode::kDown || mode == fan_mode::kDownTopOnly) {
      // The pile's bottom less one card height is the top card's y. An empty pile's bottom is its
      // top plus the card height, so this gives its bare place.
      top = GetPileBottom(pile) - CardHeight();
    } else {
      // Other styles: the place of the top card as the geometry lays it out.
      left = GetCardLeft(pile, 0, false);
      top = GetCardTop(pile, 0, false);
    }
    if (!Inside(x, y, left, top, left + CardWidth(), top + CardHeight())) continue;
    hit.pile = pile;
    // An empty foundation is a hit with card 0, which lets it serve as a target.
    hit.card = IntMax(0, PileTop(FoundationPile(i)));
    SetRect(hit, left, top);
    return true;
  }
  return false;
}

bool HitReserves(int x, int y, TableHit& hit) {
  const TMainGame& game = MainGame();
  const int mode = Rule(rule::kReserveFanMode);
  for (int i = 0; i < ReservesInUse(); ++i) {
    const int baseLeft = game.GetReserveLeft(i), baseTop = game.GetReserveTop(i);
    if (!Present(baseLeft, baseTop)) continue;
    const PileRef pile{kKindReserve, i};
    int left = baseLeft, top = baseTop, right = 0, bottom = 0;
    if (mode == fan_mode::kRight) {
      // Only the top card's rectangle is accepted in this mode; the left edge moves from the
      // pile's origin to that card.
      left = GetCardLeft(pile, 0, false);
      right = left + CardWidth();
      bottom = top + CardHeight();
    } else {
      // Modes 1, 3 and 5 by their own rule; the others as a squared pile.
      right = left + CardWidth();
      bottom = (mode == fan_mode::kDown || mode == fan_mode::kDownTopOnly || mode == fan_mode::kSquared)
                   ? GetPileBottom(pile)
                   : top + CardHeight();
    }
    if (!Inside(x, y, left, top, right, bottom)) continue;
    // Unlike the stock group and the foundations, an empty reserve is no hit, and the search goes
    // on.
    if (ReservePile(i).empty()) continue;
    int cardLeft = 0, cardTop = 0;
    const int card = mode == fan_mode::kRight || mode == fan_mode::kDown || mode == fan_mode::kDownTopOnly ||
                             mode == fan_mode::kSquared
                         ? CardInPileAtPoint(pile, x, y, cardLeft, cardTop)
                         : PileTop(ReservePile(i));
    if (card < 1) continue;
    // CardInPileAtPoint was not asked in the other modes, so the card's place is the reserve's
    // origin.
    if (!(mode == fan_mode::kRight || mode == fan_mode::kDown || mode == fan_mode::kDownTopOnly ||
          mode == fan_mode::kSquared))
      cardLeft = baseLeft, cardTop = baseTop;
    hit.pile = pile;
    hit.card = card;
    hit.left = cardLeft;
    hit.top = cardTop;
    hit.right = right;
    // When any card may be picked up the rectangle is one card high; otherwise it reaches down to
    // the bottom of the pile's rectangle.
    hit.bottom = Rule(rule::kReservePickUpRule) == reserve_pick_up::kAnyCard ? cardTop + CardHeight() : bottom;
    return true;
  }
  return false;
}

}  // namespace

// Walks from the bottom card (k = 0) to the top one, giving each the band it leaves visible and
// the last one its full size. Example: from y 50, with a face-down step of 5, a face-up step of 20
// and 96 high cards, two face-down and two face-up cards take 50-55, 55-60, 60-80 and 80-175, so y
// 70 hits the third. A vertical fan checks only y and a horizontal one only x: the caller must
// have tested the pile's rectangle first. A result below 1 means no card to the callers here.
int CardInPileAtPoint(const PileRef& column, int x, int y, int& left, int& top) {
  left = top = 0;
  const bool tableau = column.kind == kKindTableau;
  if (!tableau && column.kind != kKindReserve) return 0;
  const int index = column.index;
  const std::string& pile = tableau ? TableauPile(index) : ReservePile(index);
  const int count = PileCardCount(pile);
  if (count == 0) return 0;
  const TMainGame& game = MainGame();
  int px = tableau ? GetTableauLeft(index) : game.GetReserveLeft(index);
  int py = tableau ? GetTableauTop(index) : game.GetReserveTop(index);
  const int mode = tableau ? TableauFanMode(index) : Rule(rule::kReserveFanMode);
  if (mode == fan_mode::kGrid || mode == fan_mode::kSlotsSideBySide) {
    // Every slot and the one past the top; the grid's first slot never holds a card.
    for (int slot = mode == fan_mode::kGrid ? 1 : 0; slot <= count; ++slot) {
      int sx = 0, sy = 0, code = 0;
      CardPosInColumn(sx, sy, code, slot, index);
      if (code >= 1 && Inside(x, y, sx, sy, sx + CardWidth(), sy + CardHeight())) {
        left = sx, top = sy;
        return code;
      }
    }
    return 0;
  }
  const bool vertical = mode == fan_mode::kDown || mode == fan_mode::kDownTopOnly || mode == fan_mode::kSquared ||
                        mode == fan_mode::kBelowPileTop || mode == fan_mode::kDownWithGaps;
  const bool horizontal = mode == fan_mode::kRight || mode == fan_mode::kSideBySide ||
                          mode == fan_mode::kRightByOwnStep || mode == fan_mode::kLeft;
  if (!vertical && !horizontal) return 0;
  for (int k = 0; k < count; ++k) {
    const int code = PileCardAt(pile, k);
    const bool last = k == count - 1;
    int band = 0;
    if (vertical) {
      if (last) {
        band = CardHeight() - 1;
      } else if (mode == fan_mode::kDown || mode == fan_mode::kDownTopOnly) {
        band = Step(code, state::kFaceUpStepY, state::kFaceDownStepY);
      } else if (mode == fan_mode::kBelowPileTop) {
        // Only the bottom card shows a strip. With the pile at 50 and a step of 20, y 50 to 70
        // gives the bottom card and 71 to 165 the top card of a 96 high pile; the cards between
        // have no height and are never hit.
        band = k == 0 ? MainGame().Word(state::kFaceUpStepY) : 0;
      } else if (mode == fan_mode::kDownWithGaps) {
        // Code 0 is an empty slot: it takes up a face-up step, and a point on it returns 0, no
        // card.
        band =
            code == 0 ? MainGame().Word(state::kFaceUpStepY) : Step(code, state::kFaceUpStepY, state::kFaceDownStepY);
      } else {
        band = MainGame().Word(state::kFanMode5Step);
      }
      if (py <= y && y <= py + band) {
        // Whichever band was hit, this mode answers with the top card, placed at the pile's
        // origin.
        if (mode == fan_mode::kDownTopOnly) {
          left = tableau ? GetTableauLeft(index) : game.GetReserveLeft(index);
          top = tableau ? GetTableauTop(index) : game.GetReserveTop(index);
          return PileTop(pile);
        }
        left = GetCardLeft(column, count - 1 - k, false);
        top = py;
        return code;
      }
      py += band;
    } else {
      if (last) {
        band = CardWidth() - 1;
      } else if (mode == fan_mode::kSideBySide) {
        band = CardWidth();
      } else if (mode == fan_mode::kRight) {
        band = Step(code, state::kFaceUpStepX, state::kFaceDownStepX);
      } else if (mode == fan_mode::kRightByOwnStep) {
        band = MainGame().Word(state::kFanMode6StepX);
      } else {
        band = -Step(code, state::kFaceUpStepX, state::kFaceDownStepX);
      }
      if (px <= x && x <= px + band) {
        left = px;
        top = py;
        return code;
      }
      // The gap is added after the test, so a point between two cards hits neither: with 71 wide
      // cards and a gap of 10, a card at 0 takes 0 to 71 and the next begins at 81.
      px += band + (mode == fan_mode::kSideBySide ? MainGame().Word(state::kFanMode4Gap) : 0);
    }
  }
  return 0;
}

// Each helper writes to hit only when it returns true, so a failed one leaves nothing behind for
// the next. A point on nothing gives a default TableHit.
TableHit CardAtPoint(int x, int y) {
  TableHit hit;
  if (HitStockGroup(x, y, hit) || HitTableau(x, y, hit) || HitFoundations(x, y, hit) || HitReserves(x, y, hit)) {
    return hit;
  }
  return {};
}

// The leading :: picks the free function; without it this method, like the others here that share
// a free function's name, would call itself.
TableHit ViewTableGeometry::CardAtPoint(int x, int y) { return ::CardAtPoint(x, y); }
int ViewTableGeometry::CardLeft(const PileRef& pile, int skip, bool countAll) {
  return GetCardLeft(pile, skip, countAll);
}
int ViewTableGeometry::CardTop(const PileRef& pile, int skip, bool countAll) {
  return GetCardTop(pile, skip, countAll);
}
int ViewTableGeometry::PileBottom(const PileRef& pile) { return GetPileBottom(pile); }
int ViewTableGeometry::CardWidth() { return ::CardWidth(); }
int ViewTableGeometry::CardHeight() { return ::CardHeight(); }
int ViewTableGeometry::CardSlotX(int n, int column) { return ::CardSlotX(n, column); }
bool ViewTableGeometry::FindCardPosition(int card, int& left, int& top, int& bottom, int& right) {
  return ::FindCardPosition(card, left, top, bottom, right);
}

void ViewTableDrawing::SetDragRects(int left, int top, int right, int bottom) {
  ::SetDragRects(left, top, right, bottom);
}
void ViewTableDrawing::RedrawPileWithoutCard(int card, bool single) { ::RedrawPileWithoutCard(card, single); }
// Window only, with the image's own corners: the back buffer keeps the table without the dragged
// cards' picture.
void ViewTableDrawing::MoveDragImage(int x, int y) { ::MoveDragImage(x, y, false, false); }
int ViewTableDrawing::ShadowWidth() { return ::Drag().cardOffset; }
void ViewTableDrawing::ShiftDragImage() { ::ShiftDragImage(); }
void ViewTableDrawing::AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool faceUp) {
  FlyCardForPlay(card, fromX, fromY, toX, toY, faceUp);
}
void ViewTableDrawing::TableChanged() { ::RedrawTable(); }
// Opens a batch that ShowGatheredWindowChanges closes, so the two calls belong in pairs.
void ViewTableDrawing::GatherWindowChanges() { OpenWindowChangeBatch(); }
void ViewTableDrawing::ShowGatheredWindowChanges() { CloseWindowChangeBatch(); }
void ViewTableDrawing::ShowCardTurnedUp(int card, const PileRef& pile) {
  // When the card cannot be shown turning by itself, the whole table is redrawn, so the new face
  // appears either way.
  if (!::ShowTableauCardTurnedUp(card, pile)) ::RedrawTable();
}
// Drawn on the window only: the back buffer keeps the table as it is, and
// the release repairs the card's place from it.
bool ViewTableDrawing::PeekCard(int card, int left, int top) {
  if (card < 1 || WindowCanvas().isNull()) return false;
  DrawCard(card, left, top, {}, WindowCanvas(), false);
  // RestoreMarkedArea repairs the card-sized rectangle at this place and then clears it.
  Drag().markedCard = QPoint(left, top);
  return true;
}

void ViewTableDrawing::RestoreMarkedArea() { ::RestoreMarkedArea(); }
void ViewTableDrawing::DrawEmptyStockPressedMark() { ::DrawEmptyStockPressedMark(); }
void ViewTableDrawing::DrawEmptyStockMarks() { ::DrawEmptyStockMarks(); }
void ViewTableDrawing::ShowFoundationTwinsLaid(const std::vector<std::pair<int, int>>& laid) {
  ::FlipFoundationCards(true);
  ::ShowLaidTwins(laid);
}
// The window already shows the table: every change is painted as it is made.
void ViewTableDrawing::Pause(int ms) { DelayTicks(ms); }
void ViewTableDrawing::ShowCardsTurnedBack(const std::vector<std::pair<int, int>>& turned) {
  ::ShowTableauCardsTurnedBack(turned);
}
