#include "engine/play_ui.h"

#include "engine/auto_fill.h"
#include "engine/autoplay.h"
#include "engine/card_model.h"
#include "engine/engine_ui.h"
#include "engine/game_rules.h"
#include "engine/in_game_redeals.h"
#include "engine/main_game.h"
#include "engine/pairing_selection.h"
#include "engine/pile_access.h"
#include "engine/undo_redo.h"
#include "engine/won_lost_tests.h"
#include "foundation/cfg_record.h"
#include "foundation/resource_module.h"

namespace {

PlayUi& QuietUi() {
  static PlayUi quiet;
  return quiet;
}

PlayUi* g_ui = nullptr;

// Pushes the table, turns the card up and tells the view and the counter.
void TurnCardUp(PlayUi& ui, int card) {
  PushUndoStep();
  ClearRedoSide();  // turning a card is a move of its own
  SetCardFaceFlag(Engine().cardList, card, '1');
  ui.PlaySound("Face_up", cfg_field::kSoundsFaceUp);
  ui.TableChanged();
  if (ui.IsCardCounterVisible()) ui.UpdateCardCounter(card, kKindTableau, true, 1);
}

}  // namespace

PlayUi& GetPlayUi() { return g_ui ? *g_ui : QuietUi(); }

PlayUi* SetPlayUi(PlayUi* ui) {
  PlayUi* old = g_ui;
  g_ui = ui;
  return old;
}

bool play_setting::IsOn(CfgField flag) { return GetCfgField(flag) == "Y"; }
bool play_setting::IsNotOff(CfgField flag) { return GetCfgField(flag) != "N"; }

void PlayUi::PlaySound(std::string_view name, CfgField soundSwitch) {
  PlaySoundByName(name, play_setting::IsOn(soundSwitch));
}

void PlayUi::ApplyFaceUpRule(int card, int x, int y, std::string_view pile) {
  const int tutor = MainGame().Word(state::kTutorMode);
  if (!IsCardFaceDown(card)) return;
  // The tutor sees the turn first; a hint only shows it.
  if (tutor == 1 || tutor == 3) ShowTurnUpCardHint(card, x, y);
  if (tutor == 1) return;
  TurnCardUp(*this, card);
}

bool PlayUi::TurnUpTableauTops() {
  if (!play_setting::IsNotOff(cfg_field::kAutomaticFaceUp) || Rule(rule::kAutomaticFaceUp) == 0) return false;
  bool turned = false;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const int top = PileTop(TableauPile(i));
    if (top < 1 || !IsCardFaceDown(top)) continue;
    ApplyFaceUpRule(top, 0, 0, "Fila");
    if (!IsCardFaceDown(top)) {
      UndoDeleteLastMoves(true, 1);
      turned = true;
    }
  }
  return turned;
}

bool PlayUi::RestrictBeforeFill(int card, std::string_view target) {
  if (Rule(rule::kOpeningMoveRule) != 1 || MainGame().Word(state::kFillCount) != 0) return true;
  if (target.empty()) return true;
  return IsTableauLocation(GetCardLocation(card)) && target.substr(0, 4) == "Dest";
}

bool PlayUi::IsGameWon() { return ::IsGameWon(); }

void PlayUi::CheckSpecialGameState() { GetEngineUi().CheckSpecialGameState(); }

bool PlayUi::AutoPlayToFoundations() { return ::AutoPlayToFoundations(false); }
bool PlayUi::AutoFillTableaus() { return ::AutoFillTableaus(); }
void PlayUi::TriggerFillTableaus() { ::TriggerFillTableaus(); }
void PlayUi::RedealTableau() { ::RedealTableau(); }
void PlayUi::SortFoundation(int foundation) { ::SortFoundation(foundation); }
bool PlayUi::SelectCardForPairing(int card, const TableHit& hit) {
  return ::SelectCardForPairing(card, PileNameOf(hit.pile), hit.left, hit.top);
}
