#pragma once
// What one move of the executor does and the pile it concerns: a card or a
// run onto a pile, a card played to a foundation by autoplay, a click on the
// stock, a deal from the stock, the discard of a selection and the refills
// that follow it. Built only through the named factories, so that a call
// site reads as the move it makes.
#include "engine/pile_ref.h"

class MoveTarget {
 public:
  enum class Action {
    kNone,               // no target chosen yet (a drag before its drop pile is known)
    kToPile,             // the card (or run) onto pile(): a foundation, tableau pile, reserve or a waste
    kAutoplay,           // the card onto foundation pile() by autoplay (its own sound)
    kStockClick,         // a click on the stock; pile(): the waste the turned cards go to
    kDealToTableaus,     // a card from the stock onto every tableau pile, as its deal mode says
    kDealLastRow,        // a card from the stock onto every tableau pile, whatever its deal mode
    kDealToReserves,     // a card from the stock onto every reserve, as its deal mode says
    kDealToPile,         // a card from the stock onto tableau pile or reserve pile()
    kFillEmptyTableaus,  // the opening fill: a card from the stock onto every empty tableau pile
    kDiscardSelection,   // the selected cards (foundation 1) leave for the second waste
    kRefillAfterDiscard, // the empty tableau piles in order take the stock's top cards
    kCloseUpAndRefill,   // the tableau closes up its gaps, then refills from the stock
  };

  // No target: a drag whose drop pile is not known yet. The executor makes
  // no move of it.
  MoveTarget() = default;

  // The stock group's piles are named by their place (StockGroupPile).
  static MoveTarget ToPile(const PileRef& pile) { return {Action::kToPile, InStockGroupPlace(pile)}; }
  static MoveTarget Autoplay(int foundation) { return {Action::kAutoplay, {kKindFoundation, foundation}}; }
  // The turned cards go to the waste; any other pile given means the second waste.
  static MoveTarget StockClick(const PileRef& waste) {
    return {Action::kStockClick, StockGroupPile(waste.kind == kKindWaste ? 1 : 2)};
  }
  // A press meant to redeal the tableau. Whether it redeals is the rules'
  // call; a stock that may not redeal turns its cards to the second waste,
  // so this is the same click as one towards the second waste.
  static MoveTarget StockRedeal() { return StockClick(StockGroupPile(2)); }
  static MoveTarget DealToTableaus() { return {Action::kDealToTableaus, {}}; }
  static MoveTarget DealLastRow() { return {Action::kDealLastRow, {}}; }
  static MoveTarget DealToReserves() { return {Action::kDealToReserves, {}}; }
  static MoveTarget DealToTableau(int pile) { return {Action::kDealToPile, {kKindTableau, pile}}; }
  static MoveTarget DealToReserve(int reserve) { return {Action::kDealToPile, {kKindReserve, reserve}}; }
  static MoveTarget FillEmptyTableaus() { return {Action::kFillEmptyTableaus, {}}; }
  static MoveTarget DiscardSelection() { return {Action::kDiscardSelection, {}}; }
  static MoveTarget RefillAfterDiscard() { return {Action::kRefillAfterDiscard, {}}; }
  static MoveTarget CloseUpAndRefill() { return {Action::kCloseUpAndRefill, {}}; }

  Action action() const { return action_; }
  const PileRef& pile() const { return pile_; }
  // A card or run put onto a pile, by hand or by autoplay.
  bool PutsCardOnPile() const { return action_ == Action::kToPile || action_ == Action::kAutoplay; }
  explicit operator bool() const { return action_ != Action::kNone; }

  bool operator==(const MoveTarget&) const = default;

 private:
  MoveTarget(Action action, const PileRef& pile) : action_(action), pile_(pile) {}
  static PileRef InStockGroupPlace(const PileRef& pile) {
    if (!IsStockGroup(pile)) return pile;
    return StockGroupPile(pile.kind == kKindStock ? 0 : pile.kind == kKindWaste ? 1 : 2);
  }

  Action action_ = Action::kNone;
  PileRef pile_;
};
