// The engine interface's special-kind rules answer with the engine's own
// tests unless the program or a test installs others.
#include "engine/engine_ui.h"
#include "engine/foundation_hooks.h"
#include "engine/row_grid_gap_rules.h"

bool EngineUi::IsStepFoundationPlayLegal(int card, int foundation) {
  return ::IsStepFoundationPlayLegal(card, foundation);
}
bool EngineUi::IsNextDealTargetPile(bool byWasteCount, int pile) { return ::IsNextDealTargetPile(byWasteCount, pile); }
bool EngineUi::IsSpecialFoundationMoveLegal(int card, int top, int foundation) {
  return ::IsSpecialFoundationMoveLegal(card, top, foundation);
}
bool EngineUi::IsFoundationStartAllowed(int foundation, int card) { return ::IsFoundationStartAllowed(foundation, card); }
bool EngineUi::AreFollowingReservePilesEmpty(int reserve) { return ::AreFollowingReservePilesEmpty(reserve); }
bool EngineUi::IsStockGroupBoundary() { return ::IsStockGroupBoundary(); }
bool EngineUi::IsRowSlotPlacementLegal(int card, int pile, int rank) {
  return ::IsRowSlotPlacementLegal(card, pile, rank);
}
bool EngineUi::IsEmptyTargetAllowed(int card, int pile) { return ::IsEmptyTargetAllowed(card, pile); }
bool EngineUi::IsAdjacentGridPlacement(int pile) { return ::IsAdjacentGridPlacement(pile); }
bool EngineUi::FindJumpedPile(int location, int pile) { return ::FindJumpedPile(location, pile); }
