/*
 * Carries cards from the moment they are lifted until they land on a pile or return. StartDrag
 * records the grab point and the rectangle, mouse movement shifts both rectangle and image, and
 * the release hands the rectangle to MoveCardToTarget, which ranks the piles under it and tries
 * them through TryMoveToPile until one takes the card. Two stores are shared: the drag record
 * holds size and position, and words of the game state hold the dragged card and a stock press
 * still waiting. Size and height of the record must be set before StartDrag, which reads the
 * height but sets neither.
 */
#include "engine/drag_drop.h"

#include <algorithm>

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/game_sounds.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/move_executor.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/play_watchers.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"
#include "engine/undo_history.h"
#include "engine/undo_redo.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/rect_overlap.h"
#include "platform/tick_count.h"

namespace {

// One record serves the whole program. TryMoveToPile reads its size and height for moves made
// without the mouse too, so stale values here would change how such a move is judged.
DragCards g_drag;

// A pile is on the table unless its x holds an absent sentinel.
bool IsDragPileX(int x) { return x > -10000; }

// The waste is looked up as stock pile 1. Kinds not listed here take no drop.
bool DropPilePresent(const PileRef& pile) {
  const TMainGame& game = MainGame();
  switch (pile.kind) {
    case kKindWaste: return IsDragPileX(game.GetStockPileLeft(1));
    case kKindTableau: return IsDragPileX(GetTableauLeft(pile.index));
    case kKindFoundation: return IsDragPileX(game.GetFoundationLeft(pile.index));
    case kKindReserve: return IsDragPileX(game.GetReserveLeft(pile.index));
    default: return false;
  }
}

// Where a card put on the pile would be shown: its top card's place.
void TopCardPlace(const PileRef& pile, int& x, int& y) {
  x = GetTableGeometry().CardLeft(pile, 0, false);
  y = GetTableGeometry().CardTop(pile, 0, false);
}

// A single card to the visible stock: same suit, one rank apart (wrapping).
bool CanDropOnVisibleStock(int card) {
  if (Rule(rule::kVisibleStockDrop) != visible_stock_drop::kNeighbourInSuit || MouseDrag().size != MoveSize::kOneCard)
    return false;
  const int top = PileTop(WastePile());
  return top >= 1 && CardSuit(top) == CardSuit(card) && AreRanksNeighbours(CardRank(top), CardRank(card));
}

bool GapSlotMove(int card, int left, int top, int index) {
  const int width = GetTableGeometry().CardWidth(), height = GetTableGeometry().CardHeight();
  const int rowTop = GetTableGeometry().CardTop({kKindTableau, index}, PileCardCount(TableauPile(index)), false);
  // The loop runs one slot past the last card, so a card can also be dropped at the row's end. The
  // first overlapping slot the game kind accepts wins, not the one covered most.
  for (int slot = 0; slot < PileCardCount(TableauPile(index)) + 1; ++slot) {
    const int x = GetTableGeometry().CardSlotX(slot, index);
    if (!RectsOverlap(left, top, left + width, top + height, x, rowTop, x + width, rowTop + height)) continue;
    if (KindHooks().selection.moveIntoGapSlot(card, index, slot)) return true;
  }
  return false;
}

// Kind 19: a candidate, read as a slot of the single tableau row, holds a card
// of the dropped card's rank or suit one or two slots before it.
bool RowSlotMatches(int card, const std::vector<DropCandidate>& candidates) {
  const std::string& row = TableauPile(0);
  int own = -1;
  for (int k = 0; k < PileCardCount(row); ++k) {
    if (PileCardAt(row, k) == card) own = k;
  }
  for (const DropCandidate& c : candidates) {
    const int other = PileCardAt(row, c.pile.index);
    // With the dropped card at slot 7, candidates 5 and 6 count, while 4 and 8 do not. A card that
    // is not in the row leaves own at -1 and matches nothing.
    if (other < 1 || own < 0 || (own - c.pile.index != 1 && own - c.pile.index != 2)) continue;
    if (CardRank(other) == CardRank(card) || CardSuit(other) == CardSuit(card)) return true;
  }
  return false;
}

void ClearDragWords() {
  MainGame().SetWord(state::kDraggedCard, 0);
  MainGame().SetWord(state::kExaminedRunTop, 0);
}

}  // namespace

DragCards& MouseDrag() { return g_drag; }
void ResetMouseDrag() { g_drag = {}; }
// The state word decides, not the drag record, whose rectangle keeps its old values after a drop.
bool IsDragging() { return MainGame().Word(state::kDraggedCard) != 0; }

void SetMouseDragRects(int left, int top, int right, int bottom) {
  g_drag.left = left, g_drag.top = top, g_drag.right = right, g_drag.bottom = bottom;
  GetTableDrawing().SetDragRects(left, top, right, bottom);
}

// The index does not tell a tableau pile from a reserve, and it is left untouched when the answer
// is false.
bool IsTopCardOfTableauOrReserve(int card, int* index) {
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    if (!TableauPile(i).empty() && PileTop(TableauPile(i)) == card) {
      if (index) *index = i;
      return true;
    }
  }
  for (int i = 0; i < ReservesInUse(); ++i) {
    if (!ReservePile(i).empty() && PileTop(ReservePile(i)) == card) {
      if (index) *index = i;
      return true;
    }
  }
  return false;
}

void StartDrag(int card, int x, int y, int left, int top, int right, int bottom, bool redrawSingle, bool reserveRun) {
  // The press position is stored only when no drag is on, so a second call during the same drag
  // keeps the first position.
  if (MainGame().Word(state::kDraggedCard) == 0) {
    MainGame().SetWord(state::kDragImageX, x);
    MainGame().SetWord(state::kDragImageY, y);
  }
  MainGame().SetWord(state::kDraggedCard, card);
  // Pressed at x 130 on a card whose left edge is 100, the offset is 30; with the pointer at 150
  // the card is then drawn at 120.
  g_drag.offsetX = x - left;
  g_drag.offsetY = y - top;
  SetMouseDragRects(left, top, right, bottom);
  GetTableDrawing().BuildDragImage(card, g_drag.height);
  GetTableDrawing().RedrawPileWithoutCard(card, redrawSingle);
  if (CfgFlag(cfg_field::kCardsShadowed)) {
    // The lifted cards rise by the shadow: the image and the grab point move.
    const int lift = IntMax(0, GetTableDrawing().ShadowWidth() - 2);
    // A shadow width of 8 gives a lift of 6. The offset of 30 grows to 36, so the next mouse move
    // puts the card at 150 - 36 = 114 and keeps it raised instead of letting it jump back.
    GetTableDrawing().MoveDragImage(left - lift, top - lift);
    g_drag.offsetX += lift;
    g_drag.offsetY += lift;
    if (MainGame().Word(state::kTutorMode) == 0) GetGameSounds().Play("card_up", cfg_field::kSoundsCardUp);
  } else if (reserveRun || CfgFlag(cfg_field::kIrregularPiles)) {
    GetTableDrawing().MoveDragImage(left, top);
  }
}

void DragCardsOnMouseMove(int x, int y) {
  if (MainGame().Word(state::kTutorMode) != 0) return;
  // Set to -1 first, so that during a drag, or with no game in progress, no movement time is on
  // record.
  SetSessionInt(session_int::kLastPointerMoveTick, -1);
  if (IsDragging()) {
    MainGame().SetWord(state::kMovedSincePress, 1);
    GetTableDrawing().SetDragCursor(true);
    GetTableDrawing().AutoScroll(x, y);
    // Width and height must be taken before left and top change, or the rectangle would be
    // stretched by the distance moved.
    const int width = g_drag.right - g_drag.left, height = g_drag.bottom - g_drag.top;
    g_drag.left = x - g_drag.offsetX;
    g_drag.top = y - g_drag.offsetY;
    g_drag.right = g_drag.left + width;
    g_drag.bottom = g_drag.top + height;
    GetTableDrawing().MoveDragImage(g_drag.left, g_drag.top);
    return;
  }
  if (MainGame().Word(state::kStockClickPending) == 1) {
    const PileRef pressed = StockGroupPile(Rule(rule::kStockShown) == 1 ? 0 : 1);
    const int left = GetTableGeometry().CardLeft(pressed, 0, false),
              top = GetTableGeometry().CardTop(pressed, 0, false);
    // Leaving the pressed card place gives up the waiting stock press, so the later release deals
    // nothing.
    if (x < left || x > left + GetTableGeometry().CardWidth() || y < top || y > top + GetTableGeometry().CardHeight()) {
      GetTableDrawing().DrawEmptyStockMarks();
      MainGame().SetWord(state::kStockClickPending, 0);
    }
  }
  if (GetGameFlag(game_flag::kGameInProgress)) {
    SetSessionInt(session_int::kLastPointerMoveTick, static_cast<int32_t>(platform::GetTickCount()));
    // A mouse message with unchanged coordinates over the table is no real movement and leaves the
    // label standing. The stored position is therefore updated only after this comparison.
    if (!(x == MainGame().Word(state::kPointerX) && y == MainGame().Word(state::kPointerY) &&
          GetMainWindowUi().IsCursorOverTable()))
      GetTableDrawing().HidePileCountLabel();
    MainGame().SetWord(state::kPointerX, x);
    MainGame().SetWord(state::kPointerY, y);
  }
}

void TableMouseUp() {
  GetTableDrawing().SetDragCursor(false);
  if (MainGame().Word(state::kStockClickPending) == 1) {
    GetTableDrawing().DrawEmptyStockMarks();
    ExecuteMove(PileTop(StockPile()), MoveTarget::StockClick(StockGroupPile(1)));
    MainGame().SetWord(state::kStockClickPending, 0);
    FinishGameIfWon();
  }
  if (IsDragging()) {
    const int card = MainGame().Word(state::kDraggedCard);
    bool moved = false;
    // A press released without any movement is no drop: the cards go back even if they lie over a
    // pile that would accept them.
    if (MainGame().Word(state::kMovedSincePress) != 0) {
      moved = MoveCardToTarget(card, g_drag.left, g_drag.top, g_drag.right, g_drag.bottom, DropFlags{});
    }
    if (moved) {
      FinishGameIfWon();
    } else {
      ReturnDraggedCards(card);
    }
    ClearDragWords();
  }
  GetTableDrawing().RestoreMarkedArea();
  g_drag.peekLeft = g_drag.peekTop = 0;
  // Once the game has ended nothing more may move on its table.
  if (!GetGameFlag(game_flag::kGameInProgress) || GetGameFlag(game_flag::kWonByLastMove)) return;
  // Steps still on the redo side: nothing has moved since an undo. A fill
  // now would fold into an older step (its undo could no longer give this
  // table back) and would throw the redo side away.
  if (RedoStepCount() > 0) return;
  // The fill runs even when autoplay is off. With autoplay on, each round plays to the foundations
  // and then fills again, since either step can open the way for the other; the loop ends when
  // nothing more plays or the game is over.
  KindHooks().moves.autoFillTableaus();
  if (!GetMainWindowUi().IsAutoplayOn()) return;
  while (GetGameFlag(game_flag::kGameInProgress) && !GetGameFlag(game_flag::kWonByLastMove) &&
         KindHooks().moves.autoPlayToFoundations())
    KindHooks().moves.autoFillTableaus();
}

void CancelDrag() {
  // The cards are returned while the word still names them. With the words cleared afterwards, a
  // later mouse release finds neither a drag nor a stock press to finish.
  if (IsDragging()) ReturnDraggedCards(MainGame().Word(state::kDraggedCard));
  if (MainGame().Word(state::kStockClickPending) == 1) GetTableDrawing().DrawEmptyStockMarks();
  ClearDragWords();
  MainGame().SetWord(state::kMovedSincePress, 0);
  MainGame().SetWord(state::kStockClickPending, 0);
  GetTableDrawing().SetDragCursor(false);
  GetTableDrawing().RestoreMarkedArea();
  g_drag.peekLeft = g_drag.peekTop = 0;
}

std::vector<DropCandidate> FindDropCandidates(int left, int top, int right, int bottom) {
  const int width = GetTableGeometry().CardWidth(), height = GetTableGeometry().CardHeight();
  std::vector<DropCandidate> all;
  auto offer = [&](const PileRef& pile, int x, int y) {
    const int area = RectOverlapArea(left, top, right, bottom, x, y, x + width, y + height);
    if (area > 0) all.push_back({pile, area});
  };
  auto offerPile = [&](const PileRef& pile) {
    if (!DropPilePresent(pile)) return;
    int x = 0, y = 0;
    TopCardPlace(pile, x, y);
    offer(pile, x, y);
  };
  for (int i = 0; i < FoundationsInUse(); ++i) offerPile({kKindFoundation, i});
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const PileRef column{kKindTableau, i};
    if (Rule(rule::kTableauFanMode) == fan_mode::kSlotsSideBySide && DropPilePresent(column)) {
      // Every slot of a side-by-side row is a place of its own.
      const int y = GetTableGeometry().CardTop(column, 0, false);
      // Each slot is offered separately, the one after the last card included, so the same row can
      // fill several of the four places in the result.
      for (int slot = 0; slot <= PileCardCount(TableauPile(i)); ++slot) offer(column, GetTableGeometry().CardSlotX(slot, i), y);
    } else {
      offerPile(column);
    }
  }
  for (int i = 0; i < ReservesInUse(); ++i) offerPile({kKindReserve, i});
  if (Rule(rule::kVisibleStockLayout) != visible_stock_layout::kNoDropTarget) offerPile(StockGroupPile(1));
  // Larger overlap comes first; ties go to the higher kind, then the higher index, because
  // std::sort alone gives equal elements no fixed order. Tableau piles 2, 5 and 3 with overlaps
  // 900, 1400 and 900 come out as 5, 3, 2.
  std::sort(all.begin(), all.end(), [](const DropCandidate& a, const DropCandidate& b) {
    if (a.overlap != b.overlap) return a.overlap > b.overlap;
    if (a.pile.kind != b.pile.kind) return a.pile.kind > b.pile.kind;
    return a.pile.index > b.pile.index;
  });
  // Only the four best are kept, so a pile further down is not tried even if its rules would allow
  // the card.
  if (all.size() > 4) all.resize(4);
  return all;
}

bool MoveCardToTarget(int card, int left, int top, int right, int bottom, DropFlags flags, const PileRef& pile) {
  std::vector<DropCandidate> candidates;
  // A named pile skips the search but not the overlap test in TryMoveToPile, so the position
  // passed in must still lie over that pile.
  if (pile) {
    candidates.push_back({pile, 0});
  } else {
    candidates = FindDropCandidates(left, top, right, bottom);
  }
  if (candidates.empty()) return false;
  // Asked with an empty target, because the piles have not been tried yet at this point.
  if (Rule(rule::kOpeningMoveRule) != 0 && MainGame().Word(state::kFillCount) == 0 &&
      !KindHooks().moves.restrictBeforeFill(card, MoveTarget()))
    return false;
  if (KindHooks().legality.dropsOnlyOnMatchingRowSlots && !pile && !RowSlotMatches(card, candidates)) return false;
  bool moved = false;
  // Overlap sets the order and the rules decide: a pile covered less still gets the card when
  // those covered more refuse it.
  for (const DropCandidate& c : candidates) {
    if (TryMoveToPile(card, left, top, c.pile, flags)) {
      moved = true;
      break;
    }
  }
  // Automatic moves and the demo do not count as play. The mark is raised only from below 1, so a
  // higher state is kept.
  if (moved && !flags.automatic && MainGame().Word(state::kStatisticsState) < 1 &&
      MainGame().Word(state::kTutorMode) != tutor_mode::kDemo)
    MainGame().SetWord(state::kStatisticsState, 1);
  return moved;
}

bool TryMoveToPile(int card, int left, int top, const PileRef& pile, DropFlags flags) {
  const bool single = g_drag.size == MoveSize::kOneCard;
  const int width = GetTableGeometry().CardWidth(), height = GetTableGeometry().CardHeight();
  const int dragHeight = g_drag.height > 0 ? g_drag.height : height;
  // Piles of the stock group are excused from the index test but must still be present on the
  // table.
  if ((!IsStockGroup(pile) && PileIndexInUse(pile) < 0) || !DropPilePresent(pile)) return false;
  int x = 0, y = 0;
  TopCardPlace(pile, x, y);
  if (!RectsOverlap(left, top, left + width, top + dragHeight, x, y, x + width, y + height)) return false;
  // These kinds leave here: the slot hook decides alone, and the legality, tutor and animation
  // steps below are not reached.
  if (pile.kind == kKindTableau && KindHooks().legality.tableauDropsFillGaps)
    return GapSlotMove(card, left, top, pile.index);
  const bool legal = pile.kind == kKindWaste ? CanDropOnVisibleStock(card) : CanDropOnPile(card, pile, single);
  if (!legal) return false;
  const int tutor = MainGame().Word(state::kTutorMode);
  if (tutor == tutor_mode::kHint || tutor == tutor_mode::kDemo) {
    const TableRect place{x, y, x + width, y + height};
    const TableRect moving{g_drag.left, g_drag.top, g_drag.right, g_drag.bottom};
    const bool hinted = GetTutorNotifications().ShowSuggestedMove(card, pile, place, moving);
    // In hint mode the answer tells whether the move was shown, and no card moves. The demo goes
    // on to make the move once it has been shown.
    if (tutor == tutor_mode::kHint || !hinted) return hinted;
  }
  if (flags.ask && MainGame().Word(state::kHintFound) == 1 && tutor != tutor_mode::kDemo &&
      !GetTutorNotifications().IsMoveNotRepeated(card, pile))
    return false;
  if (flags.redrawSource) {
    GetTableDrawing().RedrawPileWithoutCard(card, single);
    GetTableDrawing().BuildDragImage(card, dragHeight);
  }
  if (flags.animate && CfgFlag(cfg_field::kCardsAnimate)) {
    GetTableDrawing().ShiftDragImage();
    // Where the card will lie beyond the present top card, the animation ends at that next place;
    // elsewhere it ends on the top card itself.
    const bool nextPlace = pile.kind == kKindTableau ||
                           (pile.kind == kKindFoundation && Rule(rule::kFoundationFanMode) == fan_mode::kBelowPileTop);
    const int toX = nextPlace ? GetTableGeometry().CardLeft(pile, 0, true) : x;
    const int toY = nextPlace ? GetTableGeometry().CardTop(pile, 0, true) : y;
    GetTableDrawing().AnimateCardMove(card, g_drag.left, g_drag.top, toX, toY, true);
  }
  // The autoplay target is used just for automatic moves to a foundation; an automatic move to
  // another pile is carried out like a player's.
  const MoveTarget target =
      pile.kind == kKindFoundation && flags.automatic ? MoveTarget::Autoplay(pile.index) : MoveTarget::ToPile(pile);
  ExecuteMove(card, target, g_drag.size);
  if (KindHooks().legality.wasteTakenInGroupsOf20) {
    // This must follow ExecuteMove, since it rewrites the newest undo entry, which has to be the
    // one of this move.
    if (pile.kind == kKindTableau) ReplaceLastUndoEntry(step_mark::kWasteCardToTableau);
    GetTableDrawing().TableChanged();
  }
  return true;
}

// Deals with the display alone. TableMouseUp and CancelDrag clear the drag words themselves after
// calling it.
void ReturnDraggedCards(int card) {
  GetTableDrawing().ShowReturnedCards(card);
  GetTableDrawing().TableChanged();
}
