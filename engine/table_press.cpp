#include "engine/table_press.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/click_to_destination.h"
#include "engine/drag_drop.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/grid_gates.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/memory_row_moves.h"
#include "engine/move_executor.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/play_watchers.h"
#include "engine/player_messages.h"
#include "engine/select_and_remove.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"
#include "engine/undo_history.h"
#include "engine/undo_redo.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "platform/system_beep.h"

namespace {

int UndoSteps() { return UndoStepCount(); }

// Folds the undo steps pushed since `before` into the first of them.
void FoldStepsSince(int before) {
  const int extra = UndoSteps() - before - 1;
  if (extra > 0) UndoDeleteLastMoves(true, extra);
}

// --- Picking up ------------------------------------------------------------

struct Pick {
  bool taken = false;
  bool redrawSingle = true;  // false for a tableau run picked by its sequence
  bool reserveRun = false;   // a run lifted from a reserve
  int card = 0, left = 0, top = 0, right = 0, bottom = 0;
};

void PickCard(Pick& pick, const TableHit& hit) {
  pick.taken = true;
  pick.card = hit.card;
  pick.left = hit.left, pick.top = hit.top;
  pick.right = hit.left + GetTableGeometry().CardWidth();
  pick.bottom = hit.top + GetTableGeometry().CardHeight();
  MouseDrag().size = MoveSize::kOneCard;
  MouseDrag().height = GetTableGeometry().CardHeight();
}

void PickRun(Pick& pick, const TableHit& hit, bool redrawSingle) {
  PickCard(pick, hit);
  MouseDrag().size = MoveSize::kWithCardsAbove;
  MouseDrag().height = GetTableGeometry().PileBottom(hit.pile) - hit.top;
  pick.bottom = hit.top + MouseDrag().height;
  pick.redrawSingle = redrawSingle;
}

bool Peek(const TableHit& hit) {
  if (!CfgFlag(cfg_field::kShowPartialHiddenCard)) return false;
  if (!GetTableDrawing().PeekCard(hit.card, hit.left, hit.top)) return false;
  MouseDrag().peekLeft = hit.left;
  MouseDrag().peekTop = hit.top;
  return true;
}

// Turns a face-down top card up: a move of its own.
bool TurnUp(const TableHit& hit) {
  const int before = UndoSteps();
  KindHooks().moves.applyFaceUpRule(hit.card, hit.left, hit.top, hit.pile);
  if (UndoSteps() == before) return false;
  ClearRedoSide();
  return true;
}

// --- Step 12: a tableau card ----------------------------------------------

// Answers whether the press was settled here (without a drag) and its result.
struct PressSettled {
  bool done = false;
  bool result = false;
};

PressSettled PressTableau(int button, int shift, const TableHit& hit, int pile, Pick& pick) {
  const bool left = button == kLeftButton;
  const bool isTop = PileTop(TableauPile(pile)) == hit.card;
  const KindPress own = KindHooks().presses.pressTableauCard(button, hit, pile);
  if (own.outcome == KindPress::kSettled) return {true, own.result};
  if (own.outcome == KindPress::kPickCard) {
    PickCard(pick, hit);
    return {};
  }
  const int fan = Rule(rule::kTableauFanMode);
  if (fan == 8 || fan == 9 || fan == 12) {
    if (CanPickUpCard(hit.card, false)) PickCard(pick, hit);
    return {};
  }
  if (Rule(rule::kGridRows) >= 1 && Rule(rule::kGridColumns) >= 1 && left &&
      pile < Rule(rule::kGridRows) * Rule(rule::kGridColumns)) {
    if (ColumnBelowEmpty(hit.pile)) PickCard(pick, hit);
    return {};
  }
  if (!isTop || !left) {
    if (IsCardFaceDown(hit.card)) return {};
    // A right press on a covered card shows it whole instead of lifting it.
    if (button == kRightButton && !isTop && Peek(hit)) return {};
    if (IsRunValid(hit.card, pile) && CanPickUpCard(hit.card, false)) PickRun(pick, hit, false);
    return {};
  }
  if (IsCardFaceDown(hit.card)) return {true, TurnUp(hit)};
  if (CanPickUpCard(hit.card, false)) PickCard(pick, hit);
  return {};
}

// --- Step 15: the visible stock, a foundation, a reserve ------------------

PressSettled PressOtherPile(const TableHit& hit, Pick& pick) {
  if (hit.pile.kind == kKindWaste) {
    if (hit.card < 1 || Rule(rule::kVisibleStockFaceDown) != 0) {
      if (Rule(rule::kRedealWhenStockEmpty) >= 1 && StockPile().empty() && WastePile().empty()) {
        ExecuteMove(0, MoveTarget::StockRedeal());
        return {true, true};
      }
      return {true, false};
    }
    if (const std::optional<bool> own = KindHooks().presses.pressVisibleStock(hit)) return {true, *own};
    PickCard(pick, hit);
    return {};
  }
  if (hit.pile.kind == kKindFoundation && hit.card >= 1) {
    const int f = PileIndexInUse(hit.pile);
    const int rule = Rule(rule::kFoundationPickUp);
    if (rule == foundation_pick_up::kAny ||
        (rule == foundation_pick_up::kFromTwoCards && PileCardCount(FoundationPile(f)) >= 2) ||
        (rule == foundation_pick_up::kJokersOnly && IsJoker(hit.card))) {
      PickCard(pick, hit);
    }
    return {};
  }
  if (hit.pile.kind == kKindReserve && hit.card >= 1) {
    const int r = PileIndexInUse(hit.pile);
    const int rule = Rule(rule::kReservePickUpRule);
    if (IsCardFaceDown(hit.card)) return {};
    if (rule == reserve_pick_up::kOnceFollowingReservesEmpty) {
      if (KindHooks().legality.areFollowingReservePilesEmpty(r)) PickCard(pick, hit);
    } else if (rule == reserve_pick_up::kFreeGridCard) {
      if (IsGridCardFree(hit.card)) PickCard(pick, hit);
    } else if (PileTop(ReservePile(r)) == hit.card) {
      PickCard(pick, hit);
    } else if (rule == reserve_pick_up::kAnyCard) {
      PickRun(pick, hit, true);
      pick.reserveRun = true;
    }
  }
  return {};
}

// --- Step 14: the stock ---------------------------------------------------

int TableauMethod(int pile) { return TableauWord(rule::kTableauDealMode, pile); }
int ReserveMethod(int reserve) { return PileRulesWord(rule::kReserveDealMode, 10, reserve); }

// Tableau method 9: the piles are filled towards three cards, turning the
// visible stock back when the stock runs out.
void FillPilesToThree() {
  const int before = UndoSteps();
  int dealt = 0;
  bool turnedBack = false;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    for (int tries = 0; tries < 3 && PileCardCount(TableauPile(i)) < 3; ++tries) {
      if (StockPile().empty() && !WastePile().empty() && StockPassesLeft()) {
        const int steps = UndoSteps();
        MainGame().SetWord(state::kStockClickPending, 1);
        ExecuteMove(0, MoveTarget::StockClick(StockGroupPile(1)));
        MainGame().SetWord(state::kStockClickPending, 0);
        if (UndoSteps() > steps && steps > before) UndoDeleteLastMoves(true, 1);
        turnedBack = true;
      }
      if (StockPile().empty()) break;
      ExecuteMove(dealt + 1, MoveTarget::DealToTableau(i));
      ++dealt;
    }
  }
  if (!turnedBack) ExecuteMove(PileTop(StockPile()), MoveTarget::StockClick(StockGroupPile(1)));
  FoldStepsSince(before);
}

// A row deal of the games that count their deals (tableau methods 10 and 11,
// reserve method 4): one undo step, marked "002", that returns to the table
// before the deal with the count as it was.
void RowDeal(const std::vector<MoveTarget>& targets, bool numberedCards) {
  const int before = UndoSteps();
  int k = 0;
  for (const MoveTarget& target : targets) {
    ExecuteMove(numberedCards ? ++k : 1, target);
    if (TutorOnlyHints()) break;
  }
  FoldStepsSince(before);
  if (UndoSteps() > before) ReplaceLastUndoEntry(step_mark::kCountedDeal);
  if (!TutorOnlyHints()) SetSessionInt(session_int::kStockDeals, GetSessionInt(session_int::kStockDeals) + 1);
}

void DealByMethod() {
  const int lastPile = IntMax(0, TableauPilesInUse() - 1);
  const int lastReserve = IntMax(0, ReservesInUse() - 1);
  auto tableauMethodIs = [&](int m) { return TableauMethod(0) == m || TableauMethod(lastPile) == m; };
  auto reserveMethodIs = [&](int m) { return ReserveMethod(0) == m || ReserveMethod(lastReserve) == m; };
  // Piles left out of a short last deal take part in every full one.
  if (tableauMethodIs(1) || tableauMethodIs(deal_mode::kLeftOutOfShortDeal)) {
    const int before = UndoSteps();
    ExecuteMove(1, MoveTarget::DealToTableaus());
    if (ReserveMethod(0) == 5) ExecuteMove(1, MoveTarget::DealToReserves());
    FoldStepsSince(before);
  } else if (tableauMethodIs(2)) {
    if (EmptyTableauPileCount() == 0) {
      ExecuteMove(1, MoveTarget::DealToTableaus());
    } else {
      TellPlayer("Fill in any gaps in the tableau before dealing.");
    }
  } else if (reserveMethodIs(1)) {
    ExecuteMove(1, MoveTarget::DealToReserves());
  } else if (ReserveMethod(0) == 3) {
    if (PileCardCount(StockPile()) != 8) {
      ExecuteMove(1, MoveTarget::DealToReserves());
      ExecuteMove(1, MoveTarget::DealToReserves());
    } else {
      ExecuteMove(1, MoveTarget::DealLastRow());
    }
  } else if (ReserveMethod(0) == 4) {
    const int count = GetSessionInt(session_int::kStockDeals) + 1;
    const int reserve = count % 2 == 0 ? 2 : 1;
    if (reserve <= ReservesInUse()) {
      const MoveTarget target = MoveTarget::DealToReserve(reserve - 1);
      RowDeal({target, target, target}, true);
    }
  } else if (TableauMethod(0) == 8 || TableauMethod(8) == 8) {
    const int before = UndoSteps();
    for (int i = 0; i < TableauPilesInUse(); ++i) {
      if (TableauMethod(i) != 8) continue;
      for (int j = 1; j <= 4 && !StockPile().empty(); ++j) ExecuteMove(i + j - 1, MoveTarget::DealToTableau(i));
    }
    FoldStepsSince(before);
  } else if (tableauMethodIs(10)) {
    // Eight piles a deal; a deal past the last pile in use deals nothing.
    const int n = GetSessionInt(session_int::kStockDeals) + 1;
    std::vector<MoveTarget> targets;
    for (int pile = 8 * n - 7; pile <= 8 * n && pile <= TableauPilesInUse(); ++pile) {
      targets.push_back(MoveTarget::DealToTableau(pile - 1));
    }
    if (!targets.empty()) RowDeal(targets, false);
  } else if (tableauMethodIs(11)) {
    std::vector<MoveTarget> targets;
    for (int pile = 0; pile < TableauPilesInUse(); ++pile) targets.push_back(MoveTarget::DealToTableau(pile));
    RowDeal(targets, false);
  } else if (Rule(rule::kWastePlacement) != 0) {
    ExecuteMove(PileTop(StockPile()), MoveTarget::StockClick(StockGroupPile(2)));
  }
}

}  // namespace

bool TutorOnlyHints() {
  return MainGame().Word(state::kTutorMode) != tutor_mode::kOff &&
         MainGame().Word(state::kTutorMode) != tutor_mode::kDemo;
}

bool PressStock() {
  const GameKindHooks& hooks = KindHooks();
  const int top = PileTop(StockPile());
  const int stepsBefore = UndoSteps();
  const int passesBefore = MainGame().Word(state::kStockPassCount);
  const std::string stockBefore = StockPile(), wasteBefore = WastePile();
  if (const std::optional<bool> own = hooks.presses.pressStock()) return *own;
  if (Rule(rule::kVisibleStockShown) == 1) {
    if (TableauMethod(0) == 9) {
      FillPilesToThree();
    } else if (Rule(rule::kTurnOntoEmptyWasteOnly) == 0 || WastePile().empty()) {
      ExecuteMove(top, MoveTarget::StockClick(StockGroupPile(1)));
    }
  } else if ((Rule(rule::kRedealWhenStockEmpty) > 0 && StockPile().empty()) ||
             Rule(rule::kRedealWhenStockEmpty) == redeal_method::kMixWithWasteAcesOut) {
    ExecuteMove(top, MoveTarget::StockRedeal());
  } else {
    DealByMethod();
  }
  // However many cards one press dealt or turned, it is one step back.
  FoldStepsSince(stepsBefore);
  // Whatever kind of game, a press whose last card won it ends it.
  FinishGameIfWon();
  return UndoSteps() != stepsBefore || MainGame().Word(state::kStockPassCount) != passesBefore ||
         StockPile() != stockBefore || WastePile() != wasteBefore;
}

bool GameClockTick(long long elapsedSeconds) {
  if (!GetGameFlag(game_flag::kGameInProgress) || !KindHooks().moves.clockStep(elapsedSeconds)) return false;
  FinishGameIfWon();
  return true;
}

bool TableMouseDown(int button, int shift, int x, int y) {
  SetSessionInt(session_int::kLastPointerMoveTick, -1);
  GetTableDrawing().HidePileCountLabel();
  const bool ctrl = (shift & kShiftCtrl) != 0;
  if (!GetGameFlag(game_flag::kGameInProgress)) {
    if (button == kRightButton && ctrl) GetMainWindowUi().ShowMainPopupMenu(x, y);
    return false;
  }
  if (IsDragging()) return false;
  MainGame().SetWord(state::kMovedSincePress, 0);
  if (GetGameFlag(game_flag::kDoubleClickActed)) {
    SetGameFlag(game_flag::kDoubleClickActed, 0);
    return false;
  }
  GetMainWindowUi().RefreshGameClock();
  MainGame().SetWord(state::kPressX, x);
  MainGame().SetWord(state::kPressY, y);
  TableHit hit = GetTableGeometry().CardAtPoint(x, y);
  // A pile that the game does not have is no pile at all.
  if (hit.pile && !IsStockGroup(hit.pile) && PileIndexInUse(hit.pile) < 0) hit = {};
  const GameKindHooks& hooks = KindHooks();
  if (button == kRightButton && !ctrl && !hooks.presses.ownsRightPress) return RightClickToDestination(hit);
  if (button == kRightButton && ctrl && !hit.pile) {
    GetMainWindowUi().ShowMainPopupMenu(x, y);
    return false;
  }
  if (Rule(rule::kOneClickPlay) == 1) return HandleClickToDestination({}, hit, true, true);
  MouseDrag().height = GetTableGeometry().CardHeight();
  MouseDrag().size = MoveSize::kOneCard;
  if (Rule(rule::kSelectAndRemove) != 0) return PressSelectAndRemove(button, hit);

  Pick pick;
  if (hit.card >= 1 && hit.pile.kind == kKindTableau) {
    const PressSettled settled = PressTableau(button, shift, hit, PileIndexInUse(hit.pile), pick);
    if (settled.done) return settled.result;
  }
  if (button == kRightButton) {
    // A right press never lifts cards: it peeks or beeps.
    if (MouseDrag().peekLeft == 0 && MouseDrag().peekTop == 0 && hit.pile.kind == kKindReserve && hit.card >= 1 &&
        !IsCardFaceDown(hit.card) &&
        (Rule(rule::kReserveFanMode) == fan_mode::kDown || Rule(rule::kReserveFanMode) == fan_mode::kRight)) {
      Peek(hit);
    }
    if (MouseDrag().peekLeft == 0 && MouseDrag().peekTop == 0) platform::SystemBeep();
    return false;
  }
  if (!pick.taken) {
    if (hit.pile.kind == kKindStock) return PressStock();
    const PressSettled settled = PressOtherPile(hit, pick);
    if (settled.done) return settled.result;
  }
  if (!pick.taken || button == kMiddleButton) return false;

  StartDrag(pick.card, x, y, pick.left, pick.top, pick.right, pick.bottom, pick.redrawSingle, pick.reserveRun);
  if (hooks.presses.liftedCardGoesToWaste) {
    const PileRef waste = StockGroupPile(2);
    GetTableDrawing().AnimateCardMove(pick.card, pick.left, pick.top, GetTableGeometry().CardLeft(waste, 0, false),
                                      GetTableGeometry().CardTop(waste, 0, false), true);
    ExecuteMove(pick.card, MoveTarget::ToPile(StockGroupPile(2)));
    MainGame().SetWord(state::kDraggedCard, 0);
    MainGame().SetWord(state::kExaminedRunTop, 0);
    FinishGameIfWon();
    return true;
  }
  return false;
}
