#include "engine/auto_fill.h"

#include <string>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"
#include "engine/undo_history.h"
#include "engine/undo_redo.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_values.h"
#include "foundation/messages_delays.h"

namespace {

// Where a filling card comes from.
struct Source {
  PileRef pile;
  int kind;  // 0 stock, 1 visible stock, -1 a reserve or tableau pile
};
const Source kStock{StockGroupPile(0), 0};
const Source kWaste{StockGroupPile(1), 1};

int SourceTop(const Source& source) { return PileTop(PileCards(source.pile)); }

// The visible stock, or the stock when it is empty (and the other way round).
Source WasteThenStock() { return WastePile().empty() ? kStock : kWaste; }
Source StockThenWaste() { return StockPile().empty() ? kWaste : kStock; }

// The source's top card onto the pile; false when the source is empty.
bool Place(const Source& source, const PileRef& target, int column) {
  const int card = SourceTop(source);
  if (card < 1) return false;
  MoveCardToPileSlot(target, column, GetTableGeometry().CardLeft(source.pile, 0, false),
                     GetTableGeometry().CardTop(source.pile, 0, false), source.kind, card);
  return true;
}
bool PlaceOnPile(const Source& source, int pile) { return Place(source, {kKindTableau, pile}, pile); }

// Up to `count` cards onto one pile, each from the source that `pick` names.
template <typename Pick>
bool PlaceSeveral(int pile, int count, Pick pick) {
  MainGame().SetWord(state::kDealingFromStock, 1);
  bool placed = false;
  for (int k = 0; k < count && PlaceOnPile(pick(), pile); ++k) placed = true;
  MainGame().SetWord(state::kDealingFromStock, 0);
  return placed;
}

int GridCells() {
  return Rule(rule::kGridRows) > 0 && Rule(rule::kGridColumns) > 0 ? Rule(rule::kGridRows) * Rule(rule::kGridColumns)
                                                                   : 0;
}

// Rule 14: the middle-row pile that fills pile i of the first or third row;
// -1 when none.
int MiddleRowSource(int i) {
  int own = -1;
  if (i >= 0 && i <= 7) own = i + 8;
  if (i >= 16 && i <= 23) own = i - 8;
  if (own < 0) return -1;
  for (int m = own; m >= 8; --m) {
    if (m < TableauPilesInUse() && !TableauPile(m).empty()) return m;
  }
  for (int m = 15; m >= 8; --m) {
    if (m < TableauPilesInUse() && !TableauPile(m).empty()) return m;
  }
  return -1;
}

bool AnyReserveHoldsCards() {
  for (int r = 0; r < ReservesInUse(); ++r) {
    if (!ReservePile(r).empty()) return true;
  }
  return false;
}

// Rule 15: the first foundation's cards are matched in suit by the tops of
// at least two of piles 1-4, as many as the foundation holds. Empty piles
// have no top and match nothing.
bool FoundationMatchedByTops() {
  const std::string& first = FoundationPile(0);
  if (first.empty()) return false;
  const int suit = CardSuit(PileTop(first));
  int matches = 0;
  for (int i = 0; i < 4 && i < TableauPilesInUse(); ++i) {
    const int top = PileTop(TableauPile(i));
    if (top >= 1 && CardSuit(top) == suit) ++matches;
  }
  return matches >= 2 && matches == PileCardCount(first);
}

bool Preconditions(int rule) {
  switch (rule) {
    case fill_rule::kFromFirstReserve: return !ReservePile(0).empty();
    case fill_rule::kFromWasteThenStock:
    case fill_rule::kFromStockThenWaste:
    case fill_rule::kWasteThenStockWithReserves:
    case fill_rule::kFourFromStock:
    case fill_rule::kFourthRowOfEight:
    case fill_rule::kFourFromWasteThenStock:
    case fill_rule::kReservesFromStock:
    case fill_rule::kGapsFromStock:
    case fill_rule::kAllButOneFromStock: return !StockPile().empty() || !WastePile().empty();
    case fill_rule::kFromWasteOnceReservesEmpty: return !AnyReserveHoldsCards();
    case fill_rule::kFromWasteBeforeFirstUndo:
      return CountHistoryNumber(HistorySide::kUndo, step_mark::kWasteCardToTableau) == 0;
    case fill_rule::kOnFirstFoundationMatches:
      if (!FoundationMatchedByTops()) return false;
      DelayTicks(300);
      return true;
    default: return true;
  }
}

// Step one: each empty pile takes its cards by the rule.
bool FillEmptyPiles(int rule) {
  bool answer = false;
  const int fromGrid = GridCells();
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    if (!TableauPile(i).empty()) continue;
    switch (rule) {
      case fill_rule::kFromFirstReserve: answer |= PlaceOnPile({{kKindReserve, 0}, -1}, i); break;
      case fill_rule::kFromWasteThenStock:
      case fill_rule::kFromWasteBeforeFirstUndo:
      case fill_rule::kWasteThenStockWithReserves:
      case fill_rule::kFromWasteOnceReservesEmpty:
        if (i < fromGrid) break;
        answer = true;
        PlaceOnPile(WasteThenStock(), i);
        break;
      case fill_rule::kFromStockThenWaste:
        answer = true;
        PlaceOnPile(StockThenWaste(), i);
        break;
      case fill_rule::kThreeFromWaste: answer |= PlaceSeveral(i, 3, [] { return kWaste; }); break;
      case fill_rule::kRowEndsFromWaste:
        if (i == 0 || i == 6 || i == 7 || i == 13 || i == 14 || i == 20 || i == 21 || i == 27) answer |= PlaceOnPile(kWaste, i);
        break;
      case fill_rule::kFromStockPastTen:
        if (i >= 10) answer |= PlaceOnPile(kStock, i);
        break;
      case fill_rule::kFourFromStock: answer |= PlaceSeveral(i, 4, [] { return kStock; }); break;
      case fill_rule::kFourthRowOfEight:
        if (i < 24 || i > 31) break;
        answer = true;
        PlaceOnPile(WasteThenStock(), i);
        break;
      case fill_rule::kFourFromWasteThenStock: answer |= PlaceSeveral(i, 4, WasteThenStock); break;
      case fill_rule::kFromMiddleRow: {
        const int source = MiddleRowSource(i);
        if (source >= 0) answer |= PlaceOnPile({{kKindTableau, source}, -1}, i);
        break;
      }
      default: break;
    }
  }
  return answer;
}

// Rule 15: a pile topped by a card of the first foundation is dealt the
// stock's top card; then the foundation is cleared.
bool DealOnFoundationMatches() {
  bool placed = false;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const int top = PileTop(TableauPile(i));
    if (top < 1 || StockPile().empty() || !PileHoldsCard(FoundationPile(0), top)) continue;
    placed |= PlaceOnPile(kStock, i);
    DelayTicks(35);
  }
  Engine().foundations[0].clear();
  if (StockPile().empty()) DelayTicks(1000);
  return placed;
}

// Rule 17: every empty pile but one (pile 6 counts as the one when empty).
void FillAllButOneEmptyPile() {
  if (StockPile().empty()) return;
  int count = TableauPile(5).empty() ? 1 : 0;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    if (i == 5 || !TableauPile(i).empty()) continue;
    ++count;
    if (count >= 2 && !StockPile().empty()) PlaceOnPile(kStock, i);
  }
}

bool FillEmptyReserves(int rule) {
  bool met = false;
  const int from = rule == fill_rule::kWasteThenStockWithReserves ? GridCells() : 0;
  for (int r = from; r < ReservesInUse(); ++r) {
    if (!ReservePile(r).empty()) continue;
    met = true;
    const Source source = rule == fill_rule::kWasteThenStockWithReserves ? WasteThenStock() : kStock;
    if (rule == fill_rule::kReservesFromStock && StockPile().empty()) continue;
    Place(source, {kKindReserve, r}, r);
  }
  return met;
}

// Rule 16: gaps among the first ten slots of every pile, from the stock.
bool FillGaps() {
  bool met = false;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    for (int slot = 0; slot < 10 && slot < PileCardCount(TableauPile(i)); ++slot) {
      if (PileCardAt(TableauPile(i), slot) != 0) continue;
      met = true;
      const int card = PileTop(StockPile());
      if (card >= 1) InsertCardIntoTableau(i, slot, card);
    }
  }
  return met;
}

}  // namespace

void MoveCardToPileSlot(const PileRef& target, int column, int fromX, int fromY, int sourceKind, int card) {
  if (card < 1) return;
  GetTableDrawing().RedrawPileWithoutCard(card, true);
  if (CfgFlag(cfg_field::kCardsAnimate)) {
    GetTableDrawing().AnimateCardMove(card, fromX, fromY, GetTableGeometry().CardLeft(target, 0, true),
                                      GetTableGeometry().CardTop(target, 0, true), true);
  }
  ExecuteMove(card, MoveTarget::ToPile(target));
  if (sourceKind == 0 || sourceKind == 1) GetTableDrawing().TableChanged();
  UndoDeleteLastMoves(true, 1);
}

void InsertCardIntoTableau(int pile, int slot, int card) {
  if (pile < 0 || pile >= static_cast<int>(Engine().tableau.size()) || card < 1) return;
  std::string& target = Engine().tableau[static_cast<size_t>(pile)];
  if (slot < 0 || slot >= PileCardCount(target)) return;
  RemoveCardFromTable(card);
  SetPileCardAt(target, slot, card);
  SetCardFaceFlag(Engine().cardList, card, '1');
  GetTableDrawing().TableChanged();
}

bool AutoFillTableaus() {
  const int rule = Rule(rule::kAutoFillRule);
  if ((Rule(rule::kOpeningMoveRule) != 0 && MainGame().Word(state::kFillCount) == 0) || rule == fill_rule::kNone)
    return false;
  if (!Preconditions(rule)) return false;
  bool answer =
      rule == fill_rule::kReservesFromStock || rule == fill_rule::kGapsFromStock ? false : FillEmptyPiles(rule);
  if (rule == fill_rule::kOnFirstFoundationMatches) answer = DealOnFoundationMatches();
  if (rule == fill_rule::kAllButOneFromStock) FillAllButOneEmptyPile();
  if (rule == fill_rule::kWasteThenStockWithReserves || rule == fill_rule::kReservesFromStock)
    answer |= FillEmptyReserves(rule);
  if (rule == fill_rule::kGapsFromStock) answer = FillGaps();
  return answer;
}

void TriggerFillTableaus() {
  if (Rule(rule::kFillAfterOpeningMove) != 1 || MainGame().Word(state::kFillCount) != 1) return;
  MainGame().SetWord(state::kFillCount, 2);
  ExecuteMove(0, MoveTarget::FillEmptyTableaus());
}
