// The engine interface's special-kind rules and scores answer with the engine's own
// tests unless the program or a test installs others.
#include "engine/engine_ui.h"
#include "engine/foundation_hooks.h"
#include "engine/memory_matches.h"
#include "engine/memory_row_moves.h"
#include "engine/poker_squares.h"
#include "engine/scores.h"
#include "engine/won_lost_tests.h"
#include "foundation/game_state.h"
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

void EngineUi::ScorePokerSquares(int lastCard) {
  const PokerGridScore score = ScorePokerGrid(lastCard);
  if (lastCard > 0) ShowPokerHands(score);
  StoreRunningScore(score.total);
  SetGameFlag(game_flag::kWonByLastMove, ::IsGameWon() ? 1 : 0);
}
bool EngineUi::IsTopRankSum91() { return ::IsTopRankSum91(); }
int EngineUi::ComputeRowSequenceScore() { return ::ComputeRowSequenceScore(); }
int EngineUi::AceToKingSequenceLength() { return CheckAceToKingSequence(""); }
int EngineUi::CountTwinMatches(bool highlight) { return CountTwinMatchesOnTable(); }
bool EngineUi::IsSelectedChainValid(bool& complete) { return ::IsSelectedChainValid(complete); }
