#include "engine/face_up_rules.h"

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/game_sounds.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/play_watchers.h"
#include "engine/table_drawing.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_values.h"

namespace {

// Pushes the table, turns the card up and tells the view and the counter.
void TurnCardUp(int card, const PileRef& pile) {
  PushUndoStep();
  ClearRedoSide();  // turning a card is a move of its own
  SetCardFaceFlag(Engine().cardList, card, '1');
  GetGameSounds().Play("Face_up", cfg_field::kSoundsFaceUp);
  GetTableDrawing().ShowCardTurnedUp(card, pile);
  CardCounterNotifications& counter = GetCardCounterNotifications();
  if (counter.IsVisible()) counter.UpdateCard(card, kKindTableau, true, 1);
}

}  // namespace

void ApplyFaceUpRule(int card, int x, int y, const PileRef& pile) {
  const int tutor = MainGame().Word(state::kTutorMode);
  if (!IsCardFaceDown(card)) return;
  // The tutor sees the turn first; a hint only shows it.
  if (tutor == tutor_mode::kHint || tutor == tutor_mode::kDemo) GetTutorNotifications().ShowTurnUpCardHint(card, x, y);
  if (tutor == tutor_mode::kHint) return;
  TurnCardUp(card, pile);
}

bool TurnUpTableauTops() {
  if (!CfgFlag(cfg_field::kAutomaticFaceUp) || Rule(rule::kAutomaticFaceUp) == 0) return false;
  bool turned = false;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const int top = PileTop(TableauPile(i));
    if (top < 1 || !IsCardFaceDown(top)) continue;
    KindHooks().moves.applyFaceUpRule(top, 0, 0, {kKindTableau, i});
    if (!IsCardFaceDown(top)) {
      UndoDeleteLastMoves(true, 1);
      turned = true;
    }
  }
  return turned;
}

bool RestrictBeforeFill(int card, const MoveTarget& target) {
  if (Rule(rule::kOpeningMoveRule) != 1 || MainGame().Word(state::kFillCount) != 0) return true;
  if (!target) return true;
  return IsTableau(PileOfCard(card)) && target.PutsCardOnPile() && target.pile().kind == kKindFoundation;
}
