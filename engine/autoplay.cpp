#include "engine/autoplay.h"

#include <string>

#include "engine/card_model.h"
#include "engine/click_to_destination.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/grid_gates.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/player_messages.h"
#include "engine/table_geometry.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"

namespace {

int AutoplayTutorMode() { return MainGame().Word(state::kTutorMode); }
bool TutorOn() { return AutoplayTutorMode() != 0; }

bool ConfirmAutoplay() {
  return PlayerAgrees(kAutoplayQuestion, "Autoplay");
}

// Offers a card to the foundations from where it lies; true when it moved.
bool OfferToFoundations(int card) {
  int left = 0, top = 0, bottom = 0, right = 0;
  GetTableGeometry().FindCardPosition(card, left, top, bottom, right);
  AutoMoveOptions options;
  options.single = true;
  options.automatic = true;
  options.toFoundations = true;
  return TryAutoMoveCard(card, left, top, right, bottom, options);
}

// What every pass does after a move.
void NoteMove(bool& noMove, bool& stop) {
  noMove = false;
  if (GetGameFlag(game_flag::kGameJustEnded) || TutorOn()) stop = true;
}

bool TurnsTopsByItself() {
  return CfgFlag(cfg_field::kAutomaticFaceUp) && Rule(rule::kAutomaticFaceUp) == 1;
}

}  // namespace

bool AutoPlayReserves(bool& noMove, bool& stop, bool stopAfterOne) {
  bool moved = false;
  for (int r = 0; r < ReservesInUse() && !stop; ++r) {
    const int top = PileTop(ReservePile(r));
    if (top < 1 || !OfferToFoundations(top)) continue;
    moved = true;
    NoteMove(noMove, stop);
    if (stopAfterOne || TutorOn()) break;
  }
  return moved;
}

bool AutoPlayVisibleStock(bool& noMove, bool& stop) {
  const int top = PileTop(WastePile());
  if (top < 1 || Rule(rule::kVisibleStockFaceDown) != 0 || !OfferToFoundations(top)) return false;
  NoteMove(noMove, stop);
  return true;
}

bool AutoPlayTableauTops(bool& noMove, bool& stop, bool stopAfterOne) {
  const bool grid = Rule(rule::kGridRows) > 0 && Rule(rule::kGridColumns) > 0;
  bool moved = false;
  for (int i = 0; i < TableauPilesInUse() && !stop; ++i) {
    const int top = PileTop(TableauPile(i));
    if (top < 1) continue;
    if (IsCardFaceDown(top) && (TutorOn() || TurnsTopsByItself())) {
      int left = 0, y = 0, bottom = 0, right = 0;
      GetTableGeometry().FindCardPosition(top, left, y, bottom, right);
      KindHooks().moves.applyFaceUpRule(top, left, y, {kKindTableau, i});
      if (TutorOn()) {
        NoteMove(noMove, stop);
        return true;
      }
      // The turn joins the move that uncovered the card.
      if (!IsCardFaceDown(top)) UndoDeleteLastMoves(true, 1);
    }
    if (grid && !ColumnBelowEmpty({kKindTableau, i})) break;
    if (!KindHooks().legality.isTableauPileFree(i)) continue;
    if (!OfferToFoundations(top)) continue;
    moved = true;
    NoteMove(noMove, stop);
    if (stopAfterOne || TutorOn()) break;
  }
  return moved;
}

bool AutoPlayToFoundations(bool askFirst) {
  if (!GetMainWindowUi().IsAutoplayOn() && !TutorOn()) return false;
  if (!GetGameFlag(game_flag::kGameInProgress) || Engine().tableau.empty()) return false;
  if (askFirst && !ConfirmAutoplay()) return false;
  SetGameFlag(game_flag::kGameJustEnded, 0);
  bool result = false, stop = false;
  while (!stop) {
    bool noMove = true;
    while (!stop && AutoPlayReserves(noMove, stop, false)) {
      if (TutorOn()) break;
    }
    if (!stop) AutoPlayVisibleStock(noMove, stop);
    if (!stop) AutoPlayTableauTops(noMove, stop, ReservesInUse() > 0);
    if (noMove) break;
    result = true;
    // A won game has nothing left to play.
    if (GetGameFlag(game_flag::kWonByLastMove)) break;
  }
  FinishGameIfWon();
  SetGameFlag(game_flag::kGameJustEnded, 0);
  return result;
}
