#include "engine/select_and_remove.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/drag_drop.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/grid_gates.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/mouse_buttons.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/row_grid_gap_rules.h"
#include "engine/table_drawing.h"
#include "engine/undo_redo.h"
#include "foundation/card_codes.h"
#include "foundation/game_state.h"
#include "platform/system_beep.h"

namespace {

std::string& RemovalSelection() { return Engine().foundations[0]; }

std::vector<int> SelectedCards() {
  std::vector<int> cards;
  for (int k = 0; k < PileCardCount(RemovalSelection()); ++k) cards.push_back(PileCardAt(RemovalSelection(), k));
  return cards;
}

bool IsNumber(int card, int highest) { return CardRank(card) >= 1 && CardRank(card) <= highest; }
int CourtCount(const std::vector<int>& cards) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), [](int c) { return IsFaceCard(c); }));
}
int RankSum(const std::vector<int>& cards, bool courtsCountTen) {
  int sum = 0;
  for (int c : cards) sum += courtsCountTen && IsFaceCard(c) ? 10 : CardRank(c);
  return sum;
}
bool AllSameRank(const std::vector<int>& cards) {
  return std::all_of(cards.begin(), cards.end(), [&](int c) { return CardRank(c) == CardRank(cards[0]); });
}
int CountRank(const std::vector<int>& cards, int rank) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), [&](int c) { return CardRank(c) == rank; }));
}

// The 0-based tableau pile whose bottom card is the card; -1 for none.
int PileStartingWith(int card, int piles) {
  for (int i = 0; i < piles; ++i) {
    if (!TableauPile(i).empty() && PileBottom(TableauPile(i)) == card) return i;
  }
  return -1;
}

}  // namespace

// --- What each kind's selection takes (the new card last) ---

bool TakesAnyCard(const std::vector<int>&, const TableHit&) { return true; }

bool TakesTwoAtMost(const std::vector<int>& sel, const TableHit&) { return sel.size() <= 2; }

bool TakesNeighboursOfARank(const std::vector<int>& sel, const TableHit& hit) {
  if (hit.pile.kind != kKindTableau || sel.size() > 2) return false;
  if (sel.size() < 2) return true;
  const int first = PileStartingWith(sel[0], TableauPilesInUse());
  return CardRank(sel[0]) == CardRank(sel.back()) && AreNeighboursInGrid5(first, PileIndexInUse(hit.pile));
}

bool TakesSuitPartnersInLine(const std::vector<int>& sel, const TableHit& hit) {
  if (hit.pile.kind != kKindTableau || sel.size() > 2 || CardRank(sel.back()) == 1) return false;
  if (sel.size() < 2) return true;
  const int first = PileStartingWith(sel[0], TableauPilesInUse());
  return CardSuit(sel[0]) == CardSuit(sel.back()) && InSameRowOrColumn(first, PileIndexInUse(hit.pile), 4);
}

bool TakesTwoInRow(const std::vector<int>& sel, const TableHit&) {
  return KindHooks().selection.areSelectedCardsInRow() && sel.size() <= 2;
}

bool TakesTwoInRowButTheRoyalCouple(const std::vector<int>& sel, const TableHit& hit) {
  const int card = sel.back();
  if (card == 12 || card == 13) return false;
  return TakesTwoInRow(sel, hit);
}

bool TakesCardsInRow(const std::vector<int>&, const TableHit&) { return KindHooks().selection.areSelectedCardsInRow(); }

bool TakesCourtsUnderFourteen(const std::vector<int>& sel, const TableHit& hit) {
  if (hit.pile.kind == kKindFoundation && hit.card < 1) return false;
  int courts = 0;
  for (int c : sel) courts += IsFaceCard(c) ? CardRank(c) : 0;
  return courts < 14;
}

bool TakesTableauPairOfARank(const std::vector<int>& sel, const TableHit& hit) {
  return hit.pile.kind == kKindTableau && sel.size() <= 2 && AllSameRank(sel);
}

bool TakesElevensOrCourts(const std::vector<int>& sel, const TableHit&) {
  const size_t n = sel.size();
  const int courts = CourtCount(sel);
  if (courts > 0 && courts < static_cast<int>(n)) return false;
  if (CountRank(sel, 11) > 1 || CountRank(sel, 12) > 1 || CountRank(sel, 13) > 1) return false;
  return courts > 0 || n <= 2;
}

bool TakesTableauElevensOrCourts(const std::vector<int>& sel, const TableHit& hit) {
  if (hit.pile.kind != kKindTableau || sel.size() > 3) return false;
  return TakesElevensOrCourts(sel, hit);
}

bool TakesTopPairOfARank(const std::vector<int>& sel, const TableHit& hit) {
  if (hit.pile.kind == kKindTableau && !IsTopCardOfTableauOrReserve(sel.back())) return false;
  return sel.size() <= 2 && AllSameRank(sel);
}

bool TakesNumbersOrCourtsOfARank(const std::vector<int>& sel, const TableHit&) {
  const bool numbers = std::any_of(sel.begin(), sel.end(), [](int c) { return IsNumber(c, 9); });
  if (numbers && !std::all_of(sel.begin(), sel.end(), [](int c) { return IsNumber(c, 9); })) return false;
  if (!numbers && !AllSameRank(sel)) return false;
  return !(Rule(rule::kSelectAndRemove) == select_and_remove::kPairsMakingTen && numbers && sel.size() >= 3);
}

bool TakesTowardsEighteen(const std::vector<int>& sel, const TableHit&) {
  const size_t n = sel.size();
  const std::string ranks = PileOfCards(sel);
  const int courts = CourtCount(sel);
  const bool aceWithOthers = CountRank(sel, 1) > 0 && n > 1;
  return n < 5 && courts <= 1 && static_cast<int>(n) - courts <= 3 && !aceWithOthers && AreRanksDistinct(ranks);
}

bool TakesNinesOrTenToKing(const std::vector<int>& sel, const TableHit&) {
  const bool numbers = std::any_of(sel.begin(), sel.end(), [](int c) { return IsNumber(c, 9); });
  const bool high = std::any_of(sel.begin(), sel.end(), [](int c) { return CardRank(c) >= 10; });
  if (numbers && high) return false;
  for (int rank = 10; rank <= 13; ++rank) {
    if (CountRank(sel, rank) > 1) return false;
  }
  return !numbers || sel.size() <= 2;
}

bool TakesRankPairTwoApartInRows(const std::vector<int>& sel, const TableHit& hit) {
  const int card = sel.back();
  if (hit.pile.kind != kKindTableau || IsCardFaceDown(card) || sel.size() > 2) return false;
  if (sel.size() < 2) return true;
  // The selection pile holds copies of the selected cards, so their places
  // are looked up on the tableau alone.
  const int first = TableauIndexOf(sel[0]), second = TableauIndexOf(card);
  return CardRank(sel[0]) == CardRank(card) && first >= 0 && second >= 0 && first < kRowsOfSevenPiles &&
         second < kRowsOfSevenPiles && std::abs(first - second) == 2;
}

bool TakesRowMatchPair(const std::vector<int>& sel, const TableHit& hit) {
  return hit.pile.kind == kKindTableau && sel.size() <= 2 &&
         (sel.size() < 2 || KindHooks().selection.applyRowMatchMove(false));
}

// Only the row's own cards, the piles' tops: a card already covered is out of
// play, and standing in for a top of its suit it would let that top go
// uncovered.
bool TakesTableauCardsOfASuit(const std::vector<int>& sel, const TableHit& hit) {
  return hit.pile.kind == kKindTableau && PileTop(TableauPile(hit.pile.index)) == hit.card &&
         std::all_of(sel.begin(), sel.end(), [&](int c) { return CardSuit(c) == CardSuit(sel[0]); });
}

bool TakesPileStarters(const std::vector<int>& sel, const TableHit& hit) {
  // Only a card that starts one of the first sixteen piles can be exchanged.
  return hit.pile.kind == kKindTableau && sel.size() <= 2 &&
         PileStartingWith(sel.back(), IntMin(16, TableauPilesInUse())) >= 0;
}

// --- When each kind's selection is complete ---

bool IsRankSumComplete(const std::vector<int>& sel) { return RankSum(sel, false) == Rule(rule::kSelectAndRemove); }

bool IsPairComplete(const std::vector<int>& sel) { return sel.size() == 2; }

bool IsNeverComplete(const std::vector<int>&) { return false; }

bool IsDecadeInRowComplete(const std::vector<int>& sel) {
  const int sum = RankSum(sel, true);
  return KindHooks().selection.areSelectedCardsInRow() && sel.size() >= 2 && (sum == 10 || sum == 20 || sum == 30);
}

bool IsRowMatchComplete(const std::vector<int>&) {
  return KindHooks().selection.areSelectedCardsInRow() && KindHooks().selection.isRowMatchMoveLegal();
}

bool IsSevensInRowComplete(const std::vector<int>& sel) {
  const int sum = RankSum(sel, false);
  return KindHooks().selection.areSelectedCardsInRow() && sum > 0 && sum % 7 == 0;
}

bool IsCourtsMatchedByNumbersComplete(const std::vector<int>& sel) {
  int numbers = 0, courts = 0;
  for (int c : sel) (IsFaceCard(c) ? courts : numbers) += CardRank(c);
  return KindHooks().selection.areSelectedCardsInRow() && numbers == courts && numbers != 0;
}

bool IsElevenOrCourtsComplete(const std::vector<int>& sel) {
  const int courts = CourtCount(sel);
  const bool jqk = CountRank(sel, 11) == 1 && CountRank(sel, 12) == 1 && CountRank(sel, 13) == 1;
  if (courts == 0) return sel.size() == 2 && RankSum(sel, false) == 11;
  return jqk && courts == static_cast<int>(sel.size());
}

bool IsPairOfARankComplete(const std::vector<int>& sel) { return sel.size() == 2 && AllSameRank(sel); }

bool IsTensOrCourtsComplete(const std::vector<int>& sel) {
  const size_t n = sel.size();
  if (n == 4 && AllSameRank(sel) && CardRank(sel[0]) >= 10) return true;
  const bool numbers = std::all_of(sel.begin(), sel.end(), [](int c) { return IsNumber(c, 9); });
  const int sum = Rule(rule::kSelectAndRemove);
  if (sum == select_and_remove::kPairsMakingTen && numbers && n == 2 && RankSum(sel, false) == sum) return true;
  return sum == select_and_remove::kMakingFifteen && numbers && RankSum(sel, false) == sum;
}

bool IsEighteenComplete(const std::vector<int>& sel) {
  if (sel.size() == 1) return CardRank(sel[0]) == 1;
  if (sel.size() != 4 || CourtCount(sel) != 1) return false;
  int sum = 0;
  for (int c : sel) {
    if (IsFaceCard(c)) continue;
    if (CardRank(c) < 2) return false;
    sum += CardRank(c);
  }
  return sum == 18;
}

bool IsNinesOrTenToKingComplete(const std::vector<int>& sel) {
  const bool numbers = std::all_of(sel.begin(), sel.end(), [](int c) { return IsNumber(c, 9); });
  if (numbers) return sel.size() <= 2 && RankSum(sel, false) == 9;
  return sel.size() == 4 && CountRank(sel, 10) == 1 && CountRank(sel, 11) == 1 && CountRank(sel, 12) == 1 &&
         CountRank(sel, 13) == 1;
}

namespace {

// Presses held off while the group leaves; a won game ends.
template <typename Removal>
void RemoveSelectionBy(Removal removal) {
  {
    ScopedPressHold hold(false);
    removal();
  }
  FinishGameIfWon();
}

// The group leaves as one move, whatever refills follow it.
void DiscardAsOneMove(bool refill) {
  const int before = UndoStepCount();
  ExecuteMove(0, MoveTarget::DiscardSelection());
  if (refill) ExecuteMove(0, MoveTarget::RefillAfterDiscard());
  if (UndoStepCount() > before + 1) UndoDeleteLastMoves(true, UndoStepCount() - before - 1);
}

}  // namespace

// --- How a complete group leaves the table ---

void DiscardSelectionAndRefill() {
  RemoveSelectionBy([] { DiscardAsOneMove(true); });
}

void DiscardSelectionOnly() {
  RemoveSelectionBy([] { DiscardAsOneMove(false); });
}

void ApplySelectedRowMatch() {
  RemoveSelectionBy([] { KindHooks().selection.applyRowMatchMove(true); });
}

// --- What a selection does before the completeness test ---

std::optional<bool> ExchangeSelectedPair(const std::vector<int>& sel) {
  if (sel.size() != 2) return std::nullopt;
  const int piles = IntMin(16, TableauPilesInUse());
  const int a = PileStartingWith(sel[0], piles), b = PileStartingWith(sel[1], piles);
  RemovalSelection().clear();
  if (a < 0 || b < 0 || a == b) return true;
  PushUndoStep();
  SetCardFaceFlag(Engine().cardList, sel[0], '1');
  SetCardFaceFlag(Engine().cardList, sel[1], '1');
  Engine().tableau[static_cast<size_t>(a)] = SingleCardPile(sel[1]);
  Engine().tableau[static_cast<size_t>(b)] = SingleCardPile(sel[0]);
  ClearRedoSide();
  GetTableDrawing().TableChanged();
  KindHooks().scoring.checkSpecialGameState();
  SetGameFlag(game_flag::kWonByLastMove, KindHooks().end.isGameWon() ? 1 : 0);
  FinishGameIfWon();
  return true;
}

std::optional<bool> FillTableauAndTestWon(const std::vector<int>&) {
  KindHooks().moves.autoFillTableaus();
  SetGameFlag(game_flag::kWonByLastMove, KindHooks().end.isGameWon() ? 1 : 0);
  FinishGameIfWon();
  return false;
}

// --- Presses on the stock ---

bool PressStockClosesUpAndRefills(const TableHit& hit) {
  if (hit.pile.kind != kKindStock) return false;
  ExecuteMove(0, MoveTarget::CloseUpAndRefill());
  return true;
}

bool PressStockDealsToTableaus(const TableHit& hit) {
  if (hit.pile.kind != kKindStock) return false;
  ExecuteMove(1, MoveTarget::DealToTableaus());
  return true;
}

bool PressStockDropsSelectionAndDeals(const TableHit& hit) {
  if (hit.pile.kind != kKindStock) return false;
  RemovalSelection().clear();
  return PressStockDealsToTableaus(hit);
}

bool PressBesideTableauTurnsStock(const TableHit& hit) {
  if (hit.pile.kind == kKindTableau || hit.pile.kind == kKindWaste || !WastePile().empty() || StockPile().empty())
    return false;
  ExecuteMove(PileTop(StockPile()), MoveTarget::StockClick(StockGroupPile(1)));
  GetTableDrawing().TableChanged();
  return true;
}

bool PressSelectAndRemove(int button, const TableHit& hit) {
  const GameKindHooks& hooks = KindHooks();
  const bool left = button == kLeftButton;
  const bool taken = (left && hit.pile.kind == kKindTableau) || (left && hooks.selection.selectsFromAnyPile) ||
                     hit.pile.kind == kKindFoundation || hooks.selection.selectsWithEitherButton;
  if (!taken) return false;
  if (hooks.selection.pressStockToSelect(hit)) return true;
  // The second waste holds the thrown-out cards: they are out of play, and one
  // taken into a selection would be thrown out a second time.
  if (hit.pile.kind == kKindSecondWaste) return false;
  if (hooks.selection.turnsFaceDownTopsByPress && left && hit.pile.kind == kKindTableau && hit.card >= 1 &&
      IsCardFaceDown(hit.card) && PileTop(TableauPile(PileIndexInUse(hit.pile))) == hit.card) {
    hooks.moves.applyFaceUpRule(hit.card, hit.left, hit.top, hit.pile);
    return true;
  }
  if (hit.card < 1 && !(hooks.selection.selectsWithEitherButton && hit.pile.kind == kKindFoundation)) return false;
  // A card in the selection leaves it; any other joins when the kind allows.
  std::string& selection = RemovalSelection();
  if (const int place = PlaceOfCard(selection, hit.card); place >= 0) {
    RemovePileCards(selection, place);
    GetTableDrawing().HighlightCard(hit.card, hit.left, hit.top);
    return false;
  }
  if (hit.card < 1) {
    platform::SystemBeep();
    return false;
  }
  PutCardOnTop(selection, hit.card);
  std::vector<int> sel = SelectedCards();
  if (!hooks.selection.selectionTakesCard(sel, hit)) {
    platform::SystemBeep();
    TakeTopCard(selection);
    return false;
  }
  GetTableDrawing().HighlightCard(hit.card, hit.left, hit.top);
  if (const std::optional<bool> settled = hooks.selection.afterCardSelected(sel)) return *settled;
  if (!hooks.selection.isSelectionComplete(sel)) return false;
  hooks.selection.removeSelection();
  return true;
}
