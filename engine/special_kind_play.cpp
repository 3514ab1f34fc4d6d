// The play interface's special-kind moves default to the engine's own.
#include "engine/memory_row_moves.h"
#include "engine/move_executor.h"
#include "engine/play_ui.h"
#include "engine/row_grid_gap_clock_moves.h"
#include "engine/row_grid_gap_rules.h"

void PlayUi::CompactGappedRows() { ::CompactGappedRows(); }
void PlayUi::AutoMoveToDestPile(int card) { ::AutoMoveToDestPile(card); }
void PlayUi::AfterTableauMove(int card, int sourceLocation, int pile) { ::AfterTableauMove(card, sourceLocation, pile); }
bool PlayUi::AreSelectedCardsInRow() { return ::AreSelectedCardsInRow(); }
bool PlayUi::IsRowMatchMoveLegal() { return ::IsRowMatchMoveLegal(); }
bool PlayUi::ApplyRowMatchMove(bool apply) { return ::ApplyRowMatchMove(apply); }
bool PlayUi::HasGapFillMove(std::string_view pile, int card) { return ::HasGapFillMove(card); }
bool PlayUi::MoveIntoGapSlot(int card, int pile, int slot) { return ::MoveIntoGapSlot(card, pile, slot); }
bool PlayUi::CheckSpacesFilledBeforeDeal() { return ::CheckSpacesFilledBeforeDeal(); }
bool PlayUi::CheckSecondRowFilled() { return ::CheckSecondRowFilled(); }
void PlayUi::DealKingsToFoundations() { ::DealKingsToFoundations(); }
void PlayUi::TurnMemoryCard(int card, const TableHit& hit) { ::TurnMemoryCard(card, hit.left, hit.top, PileNameOf(hit.pile)); }
