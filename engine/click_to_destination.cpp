#include "engine/click_to_destination.h"

#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/drag_drop.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/grid_gates.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/move_executor.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/table_geometry.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"

namespace {

struct Eligibility {
  bool eligible = false;
  bool single = true;
};

Eligibility TableauEligibility(const TableHit& hit, bool strict) {
  Eligibility e;
  if (Rule(rule::kPickUpRule) == 0) return e;
  const int pile = PileIndexInUse(hit.pile);
  if (pile < 0 || !KindHooks().legality.isTableauPileFree(pile)) return e;
  const bool isTop = PileTop(TableauPile(pile)) == hit.card;
  if (!isTop) {
    // A covered card travels with the cards above it, unless the pile keeps
    // its gaps (fan mode 12), where the card moves alone.
    if (strict && !CanPickUpCard(hit.card, false)) return e;
    e.single = Rule(rule::kTableauFanMode) == fan_mode::kDownWithGaps;
  }
  e.eligible = true;
  if (Rule(rule::kGridRows) >= 1 && Rule(rule::kGridColumns) >= 1) e.eligible = ColumnBelowEmpty(hit.pile);
  return e;
}

Eligibility ClickEligibility(const TableHit& hit, bool strict) {
  Eligibility e;
  if (hit.pile.kind == kKindFoundation) {
    const int f = PileIndexInUse(hit.pile);
    e.eligible =
        f >= 0 &&
        (Rule(rule::kFoundationPickUp) == foundation_pick_up::kAny ||
         (Rule(rule::kFoundationPickUp) == foundation_pick_up::kFromTwoCards && PileCardCount(FoundationPile(f)) >= 2));
  } else if (hit.pile.kind == kKindWaste) {
    e.eligible = true;
  } else if (hit.pile.kind == kKindTableau) {
    e = TableauEligibility(hit, strict);
  } else if (hit.pile.kind == kKindReserve) {
    e.eligible = IsTopCardOfTableauOrReserve(hit.card) || Rule(rule::kReservePickUpRule) == reserve_pick_up::kAnyCard;
  }
  return e;
}

bool FoundationsAllAwaitStart() {
  for (int f = 0; f < FoundationsInUse(); ++f) {
    const int code = FoundationWord(rule::kFoundationBase, f);
    if ((code != start_code::kRankOfStartedFoundations && code != start_code::kRankOfStartedOrFromReserve) ||
        !FoundationPile(f).empty())
      return false;
  }
  return true;
}

bool IsPresentX(int x) { return x > -10000; }

}  // namespace

bool RightClickToDestination(const TableHit& hit) {
  if (!CfgFlag(cfg_field::kRightClickToFoundations) &&
      !CfgFlag(cfg_field::kRightClickToTableaus)) {
    return false;
  }
  return HandleClickToDestination({false, true}, hit, true, true);
}

void HandleTableDoubleClick(bool isDouble, bool strict) {
  const TableHit hit = GetTableGeometry().CardAtPoint(MainGame().Word(state::kPressX), MainGame().Word(state::kPressY));
  if (hit.pile.kind == kKindStock) {
    SetGameFlag(game_flag::kDoubleClickActed, 0);
    return;
  }
  if (!CfgFlag(cfg_field::kDoubleClickToFoundations) &&
      !CfgFlag(cfg_field::kDoubleClickToTableaus)) {
    return;
  }
  HandleClickToDestination({isDouble, false}, hit, true, strict);
}

bool HandleClickToDestination(ClickKind click, const TableHit& hit, bool reserveOption, bool strict) {
  if (IsCardFaceDown(hit.card)) return false;
  const Eligibility e = ClickEligibility(hit, strict);
  if (click.isDouble) SetGameFlag(game_flag::kDoubleClickActed, 1);
  bool moved = false;
  if (e.eligible) {
    bool toFoundations = false, toTableaus = false;
    if (click.isDouble) {
      toFoundations = CfgFlag(cfg_field::kDoubleClickToFoundations);
      toTableaus = CfgFlag(cfg_field::kDoubleClickToTableaus);
    } else if (click.isRight) {
      toFoundations = CfgFlag(cfg_field::kRightClickToFoundations);
      toTableaus = CfgFlag(cfg_field::kRightClickToTableaus);
    }
    if (MainGame().Word(state::kTutorMode) == tutor_mode::kHint ||
        MainGame().Word(state::kTutorMode) == tutor_mode::kDemo || Rule(rule::kOneClickPlay) == 1)
      toFoundations = toTableaus = true;
    if (toFoundations || toTableaus) {
      AutoMoveOptions options;
      options.ask = true;
      options.single = e.single;
      options.toTableaus = toTableaus;
      options.toReserves = reserveOption;
      options.toFoundations = toFoundations;
      moved = TryAutoMoveCard(hit.card, hit.left, hit.top, hit.right, hit.bottom, options);
    }
  }
  FinishGameIfWon();
  return moved;
}

bool TryAutoMoveCard(int card, int left, int top, int right, int bottom, AutoMoveOptions options) {
  TMainGame& game = MainGame();
  if (IsCardFaceDown(card)) {
    game.SetWord(state::kDraggedCard, 0);
    game.SetWord(state::kExaminedRunTop, 0);
    return false;
  }
  const PileRef from = PileOfCard(card);
  DragCards& drag = MouseDrag();
  if (!options.single) {
    if (!IsTableau(from)) return false;
    drag.height = GetTableGeometry().PileBottom(from) - top;
    drag.size = MoveSize::kWithCardsAbove;
  } else {
    drag.height = GetTableGeometry().CardHeight();
    drag.size = MoveSize::kOneCard;
  }
  game.SetWord(state::kDraggedCard, card);
  game.SetWord(state::kExaminedRunTop, 0);
  drag.offsetX = drag.offsetY = 0;
  SetMouseDragRects(left, top, right, bottom);
  game.SetWord(state::kDragImageX, 0);
  game.SetWord(state::kDragImageY, 0);
  const int width = right - left, height = bottom - top;
  const DropFlags flags{options.ask, options.automatic, true, true};
  auto tryPile = [&](const PileRef& pile) {
    const int x = GetTableGeometry().CardLeft(pile, 0, false), y = GetTableGeometry().CardTop(pile, 0, false);
    return MoveCardToTarget(card, x, y, x + width, y + height, flags, pile);
  };
  bool moved = false;
  const bool skipFoundations = options.automatic && FoundationsAllAwaitStart();
  if (options.single && options.toFoundations && !skipFoundations) {
    for (int f = 0; f < FoundationsInUse() && !moved; ++f) {
      if (IsPresentX(game.GetFoundationLeft(f))) moved = tryPile({kKindFoundation, f});
    }
  }
  if (options.toTableaus) {
    for (int pass = 0; pass < 2 && !moved; ++pass) {
      for (int i = 0; i < TableauPilesInUse() && !moved; ++i) {
        if (TableauPile(i).empty() != (pass == 1) || !IsPresentX(GetTableauLeft(i)) || from == PileRef{kKindTableau, i})
          continue;
        moved = tryPile({kKindTableau, i});
      }
    }
  }
  if (options.single && options.toReserves) {
    for (int r = 0; r < ReservesInUse() && !moved; ++r) {
      if (IsPresentX(game.GetReserveLeft(r))) moved = tryPile({kKindReserve, r});
    }
  }
  if (!moved && options.toTableaus && IsPresentX(game.GetStockPileLeft(1))) moved = tryPile(StockGroupPile(1));
  game.SetWord(state::kDraggedCard, 0);
  game.SetWord(state::kExaminedRunTop, 0);
  return moved;
}
