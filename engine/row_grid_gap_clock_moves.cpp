#include "engine/row_grid_gap_clock_moves.h"

#include <string>

#include "engine/card_model.h"
#include "engine/foundation_hooks.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/game_sounds.h"
#include "engine/memory_row_moves.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/player_messages.h"
#include "engine/row_grid_gap_rules.h"
#include "engine/rule_checker.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"
#include "engine/table_snapshots.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/messages_delays.h"

namespace {

// The card just dealt stays in sight before the stock shows the next.
constexpr int kKingsDealPauseMs = 400;

std::string& ClockTableauLine(int i) { return Engine().tableau[static_cast<size_t>(i)]; }

void FlyFromPile(int card, const PileRef& from, const PileRef& to) {
  const int x = GetTableGeometry().CardLeft(from, 0, false), y = GetTableGeometry().CardTop(from, 0, false);
  GetTableDrawing().RedrawPileWithoutCard(card, true);
  if (CfgFlag(cfg_field::kCardsAnimate)) {
    GetTableDrawing().AnimateCardMove(card, x, y, GetTableGeometry().CardLeft(to, 0, true),
                                      GetTableGeometry().CardTop(to, 0, true), true);
  }
}

void SetWonState() { SetGameFlag(game_flag::kWonByLastMove, KindHooks().end.isGameWon() ? 1 : 0); }

}  // namespace

bool FitsGapAfterLowerCard(int card, int pile, int slot) {
  const std::string& row = TableauPile(pile);
  if (slot < 0 || slot >= SlotCount(row) || SlotCard(row, slot) != 0) return false;
  if (slot == 0) return CardRank(card) == 2;
  const int before = SlotCard(row, slot - 1);
  return before > 0 && CardSuit(before) == CardSuit(card) && CardRank(before) + 1 == CardRank(card);
}

namespace {

// The rank the run of piles 0-9 starts with (a joker on pile 0 takes it from
// the first real card among piles 1-4, stepped back); 0 when none tells.
int RunStartRank() {
  const int first = PileTop(TableauPile(0));
  if (!IsJoker(first)) return CardRank(first);
  for (int i = 1; i <= 4; ++i) {
    const int card = PileTop(TableauPile(i));
    if (IsJoker(card)) continue;
    int rank = CardRank(card);
    for (int step = 0; step < i; ++step) rank = PrevRankWrap(rank);
    return rank;
  }
  return 1;  // five jokers: the run may start anywhere, say at the Ace
}

void TurnUpTop(int pile) {
  const int top = PileTop(TableauPile(pile));
  if (top > 0 && IsCardFaceDown(top)) SetCardFaceFlag(Engine().cardList, top, '1');
}

}  // namespace

void RemoveFourOfAKindToWaste(int pile) {
  const std::string& cards = TableauPile(pile);
  const int count = PileCardCount(cards);
  if (count < 4) return;
  const int rank = CardRank(PileTop(cards));
  for (int k = count - 4; k < count; ++k) {
    if (CardRank(PileCardAt(cards, k)) != rank) return;
  }
  for (int n = 0; n < 4; ++n) {
    const int card = PileTop(TableauPile(pile));
    FlyFromPile(card, {kKindTableau, pile}, StockGroupPile(2));
    ExecuteMoveFolded(card, MoveTarget::ToPile(StockGroupPile(2)));
  }
}

bool HasGapFillMove(int card) {
  int pile = -1, slot = -1;
  if (!FindGapForCard(card, pile, slot)) return false;
  return MoveIntoGapSlot(card, pile, slot);
}

bool MoveIntoGapSlot(int card, int pile, int slot) {
  const PileRef from = PileOfCard(card);
  if (!IsTableau(from) || !KindHooks().selection.gapTakesCard(card, pile, slot)) return false;
  std::string& source = ClockTableauLine(from.index);
  int oldSlot = -1;
  for (int k = 0; k < SlotCount(source); ++k) {
    if (SlotCard(source, k) == card) oldSlot = k;
  }
  if (oldSlot < 0) return false;
  GetGameSounds().Play("card_up", cfg_field::kSoundsCardUp);
  PushUndoStep();
  if (CfgFlag(cfg_field::kCardsAnimate)) {
    GetTableDrawing().AnimateCardMove(
        card, GetTableGeometry().CardSlotX(oldSlot, from.index), GetTableGeometry().CardTop(from, 0, false),
        GetTableGeometry().CardSlotX(slot, pile), GetTableGeometry().CardTop({kKindTableau, pile}, 0, false), true);
  }
  SetPileCardAt(source, oldSlot, kEmptySlotCode);
  SetPileCardAt(ClockTableauLine(pile), slot, card);
  GetGameSounds().Play("card_down", cfg_field::kSoundsCardUp);
  ClearRedoSide();
  GetTableDrawing().TableChanged();
  KindHooks().scoring.checkSpecialGameState();
  SetWonState();
  return true;
}

void CompactGappedRows() {
  if (!StockPile().empty()) return;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    DropTopEmptySlots(ClockTableauLine(i));
  }
}

void DealSingleCardPiles() {
  for (int i = 0; i < 10; ++i) {
    if (PileCardCount(TableauPile(i)) != 1) return;
  }
  KindHooks().moves.autoFillTableaus();
  int rank = RunStartRank();
  for (int i = 1; i < 10; ++i) {
    rank = NextRankWrap(rank);
    const int card = PileTop(TableauPile(i));
    if (!IsJoker(card) && CardRank(card) != rank) return;
  }
  auto toWaste = [](const PileRef& pile, int card) {
    FlyFromPile(card, pile, StockGroupPile(2));
    ExecuteMoveFolded(card, MoveTarget::ToPile(StockGroupPile(2)));
  };
  for (int i = 0; i < 10; ++i) toWaste({kKindTableau, i}, PileTop(TableauPile(i)));
  int filled = 0;
  for (int i = 10; i <= 24; ++i) filled += TableauPile(i).empty() ? 0 : 1;
  if (filled >= 9) return;
  for (int i = 10; i <= 24; ++i) {
    while (!TableauPile(i).empty()) toWaste({kKindTableau, i}, PileTop(TableauPile(i)));
  }
  for (int i = 0; i < ReservesInUse(); ++i) {
    while (!ReservePile(i).empty()) toWaste({kKindReserve, i}, PileTop(ReservePile(i)));
  }
}

void TurnUpClockPileCard(int pile) {
  if (pile < 0 || pile > 12) return;
  std::string& cards = ClockTableauLine(pile);
  if (PileCardCount(cards) == 0) return;
  const int top = TakeTopCard(cards);
  PutCardAtBottom(cards, top);
  SetCardFaceFlag(Engine().cardList, top, '1');
  TurnUpTop(pile);
  GetTableDrawing().TableChanged();
  ContinueClockChain(pile);
}

void ContinueClockChain(int pile) {
  const std::string& cards = TableauPile(pile);
  const int count = PileCardCount(cards);
  if (pile >= 0 && pile < 12 && count > 0 && CardRank(PileTop(cards)) == pile + 1) {
    if (count > 1 && IsCardFaceDown(PileCardAt(cards, count - 2))) {
      TurnUpClockPileCard(pile);
      return;
    }
    int next = -1;
    for (int p = pile + 1; p <= 12 && next < 0; ++p) {
      if (IsCardFaceDown(PileTop(TableauPile(p))) && !TableauPile(p).empty()) next = p;
    }
    for (int p = 0; p < pile && next < 0; ++p) {
      if (IsCardFaceDown(PileTop(TableauPile(p))) && !TableauPile(p).empty()) next = p;
    }
    if (next >= 0) {
      TurnUpTop(next);
      GetTableDrawing().TableChanged();
    }
  }
  KindHooks().scoring.checkSpecialGameState();
  SetWonState();
}

bool CheckSpacesFilledBeforeDeal() {
  if (AnyTableauPileEmpty(0, TableauPilesInUse() - 2)) {
    TellPlayer("You must fill any space(s) on the foundations before dealing new cards to the reserve.");
    return false;
  }
  return true;
}

bool CheckSecondRowFilled() {
  if (UndoStepCount() < 9 || IsPileRangeFilled(0, 12)) return true;
  for (const UndoStep& step : Engine().undoSteps) {
    bool filled = true;
    for (size_t i = 0; i < 13 && filled; ++i) filled = !step.position[kSnapshotFirstTableauLine + i].empty();
    if (filled) {
      TellPlayer("Fill all the vacancies in the 2nd row.");
      return false;
    }
  }
  return true;
}

bool PlayCardToFoundationAuto(int card) {
  for (int i = 0; i < FoundationsInUse(); ++i) {
    if (!CheckMoveAllowed(FoundationMoveQuery(i, PileTop(FoundationPile(i)), card))) continue;
    const PileRef foundation{kKindFoundation, i};
    FlyFromPile(card, StockGroupPile(0), foundation);
    ExecuteMove(card, MoveTarget::ToPile(foundation));
    return true;
  }
  return false;
}

void DealKingsToFoundations() {
  // The flights of this deal run at the view's own pace: the animation
  // speed setting is never changed here, so it cannot drift between calls.
  const int card = PileTop(StockPile());
  if (card <= 0 || PlayCardToFoundationAuto(card)) return;
  const PileRef target = CardRank(card) == 13 ? PileRef{kKindReserve, 0} : PileRef{kKindTableau, CardRank(card) - 1};
  FlyFromPile(card, StockGroupPile(0), target);
  ExecuteMove(card, MoveTarget::ToPile(target));
  GetTableDrawing().Pause(kKingsDealPauseMs);
  GetTableDrawing().TableChanged();
}

void AutoMoveToDestPile(int card) {
  const PileRef place = PileOfCard(card);
  const int k = IsFoundation(place) ? place.index : -1;
  const int partner = PartnerOfFoundationCard(card);
  if (k < 4 || k > 7 || partner <= 0) return;
  const PileRef partnerPlace = PileOfCard(partner);
  if (!partnerPlace || IsFoundation(partnerPlace)) return;
  const PileRef target{kKindFoundation, k - 4};
  int left = 0, top = 0, bottom = 0, right = 0;
  if (GetTableGeometry().FindCardPosition(partner, left, top, bottom, right)) {
    GetTableDrawing().RedrawPileWithoutCard(partner, true);
    if (CfgFlag(cfg_field::kCardsAnimate)) {
      GetTableDrawing().AnimateCardMove(partner, left, top, GetTableGeometry().CardLeft(target, 0, true),
                                        GetTableGeometry().CardTop(target, 0, true), true);
    }
  }
  ExecuteMoveFolded(partner, MoveTarget::ToPile(target));
}

void ReturnBottomCardOffBase(const PileRef& from, int pile) {
  if (!IsTableau(from) || from.index == pile) return;
  const int source = from.index;
  const std::string& landed = TableauPile(pile);
  if (PileCardCount(landed) != 2) return;
  const int bottom = PileBottom(landed), dropped = PileTop(landed);
  if (CardRank(bottom) == TableauWord(rule::kTableauEmptyFiller, pile)) return;
  DelayTicks(100);
  FlyFromPile(bottom, {kKindTableau, pile}, {kKindTableau, source});
  // Appended, not put in place of the source's cards: a source that still
  // held cards under the dropped one keeps them.
  ClockTableauLine(pile) = SingleCardPile(dropped);
  AppendCardToPile(Engine().tableau, source, bottom, '1');
  GetTableDrawing().TableChanged();
  KindHooks().scoring.checkSpecialGameState();
  SetWonState();
}

void AfterTableauMove(int card, const PileRef& from, int pile) {
  if (TableauWord(rule::kTableauMethod, pile) == build_rule::kJumpIntoSpace) CaptureJumpedCard(from, pile);
  const GameKindHooks& kind = KindHooks();
  // Four of a kind leave before the single-card piles are dealt, so a deal
  // never lands on cards that were about to go.
  if (kind.stock.fourOfAKindLeaves) RemoveFourOfAKindToWaste(pile);
  if (Rule(rule::kTableauMethod) == build_rule::kSpaceTakesAny) DealSingleCardPiles();
  kind.moves.cardLandedOnTableau(card, pile);
}
