#include "engine/move_executor.h"

#include <vector>

#include "engine/card_model.h"
#include "engine/card_swap_animation.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/game_sounds.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/play_watchers.h"
#include "engine/row_grid_gap_rules.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"
#include "engine/undo_history.h"
#include "engine/undo_redo.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"

namespace {

constexpr int kDiscardPauseMs = 150;

int TutorMode() { return MainGame().Word(state::kTutorMode); }
bool TutorOnlyHints() { return TutorMode() != tutor_mode::kOff && TutorMode() != tutor_mode::kDemo; }

std::string& StockLine(int i) { return Engine().stockGroup[static_cast<size_t>(i)]; }
int TopOf(const std::string& pile) { return PileTop(pile); }
void RemoveTopCard(std::string& pile) { TakeTopCard(pile); }

// What one call carries from step to step.
struct MoveRun {
  int card = 0;
  MoveTarget target;
  MoveSize size = MoveSize::kOneCard;
  bool moved = false;
  bool fromTableau = false;
  bool pushUndo = true;
  bool stockWasEmpty = false;
  int landingBottom = 0;  // lowest landing y (window), for the scroll extent
};

void SetWon() { SetGameFlag(game_flag::kWonByLastMove, KindHooks().end.isGameWon() ? 1 : 0); }

void PushStep(MoveRun& run) {
  if (!run.pushUndo) return;
  PushUndoStep();
  run.pushUndo = false;
}

// The card counter follows a card from one pile kind to another.
void TellCounter(int card, int fromKind, int toKind) {
  if (!GetCardCounterNotifications().IsVisible()) return;
  if (fromKind != toKind && fromKind > 0) GetCardCounterNotifications().UpdateCard(card, fromKind, false, 2);
  GetCardCounterNotifications().MarkWasteTop(fromKind);
  GetCardCounterNotifications().UpdateCard(card, toKind, true, 1);
}

// The dragged picture goes where the moved card now lies; a run's picture
// starts at its first card, `below` cards under the pile's top.
void MoveImageTo(MoveRun& run, const PileRef& pile, int below = 0) {
  TableGeometry& geometry = GetTableGeometry();
  GetTableDrawing().MoveDragImage(geometry.CardLeft(pile, below, false), geometry.CardTop(pile, below, false));
  run.landingBottom = IntMax(run.landingBottom, geometry.CardTop(pile, 0, false) + geometry.CardHeight());
}

// Takes the card off wherever it lies; the pile kind it left.
int TakeCard(MoveRun& run, int card) {
  if (IsTableau(PileOfCard(card))) run.fromTableau = true;
  return RemoveCardFromTable(card);
}

// --- 1. Stock click -----------------------------------------------------

// Stock hint for the tutor; true when the tutor only hints (nothing moves).
bool TutorStockHint(bool& hintShown) {
  if (TutorMode() != 0 && !hintShown) {
    GetTutorNotifications().ShowStockHint(StockGroupPile(0));
    hintShown = true;
  }
  return TutorOnlyHints();
}

// The first click on an empty stock only presses it; the release acts.
bool StockClickArmed() {
  if (MainGame().Word(state::kStockClickPending) != 1) {
    GetTableDrawing().DrawEmptyStockPressedMark();
    MainGame().SetWord(state::kStockClickPending, 1);
    return false;
  }
  if (TutorMode() == tutor_mode::kDemo) GetTableDrawing().DrawEmptyStockMarks();
  MainGame().SetWord(state::kStockClickPending, 0);
  return true;
}

void TurnWasteBack(MoveRun& run) {
  // The step keeps the pass count of the table before the recycle.
  PushStep(run);
  MainGame().SetWord(state::kStockPassCount, MainGame().Word(state::kStockPassCount) + 1);
  std::string& stock = StockLine(0);
  std::string& waste = StockLine(1);
  stock.clear();
  const bool animate = CfgFlag(cfg_field::kRedealAnimation);
  if (animate) {
    GetGameSounds().Play("Redeal", cfg_field::kSoundsRedeal);
  } else {
    GetGameSounds().Play("Red_no_a", cfg_field::kSoundsRedealWithoutAnimation);
  }
  const char face = Rule(rule::kStockFaceDown) != 0 ? '0' : '1';
  while (!waste.empty()) {
    const int card = TopOf(waste);
    PutCardOnTop(stock, card);
    RemoveTopCard(waste);
    SetCardFaceFlag(Engine().cardList, card, face);
    if (animate) {
      TableGeometry& geometry = GetTableGeometry();
      GetTableDrawing().AnimateCardMove(
          card, geometry.CardLeft(StockGroupPile(1), 0, false), geometry.CardTop(StockGroupPile(1), 0, false),
          geometry.CardLeft(StockGroupPile(0), 0, false), geometry.CardTop(StockGroupPile(0), 0, false), face == '1');
    }
  }
  if (KindHooks().stock.wasteTurnBackUnselectsStockBottom && !FoundationPile(0).empty()) {
    const int bottom = PileBottom(stock);
    std::string& first = Engine().foundations[0];
    for (int k = 0; k < 2 && k < PileCardCount(first); ++k) {
      if (PileCardAt(first, k) == bottom) {
        RemovePileCards(first, k);
        break;
      }
    }
  }
  if (GetCardCounterNotifications().IsVisible()) GetCardCounterNotifications().UpdateCard(-1, 0, false, 0);
  GetTableDrawing().TableChanged();
}

// A count of -n turns n cards on the first pass and one fewer on each later
// pass, down to one card.
int CardsTurnedPerClick() {
  const int count = Rule(rule::kCardsPerStockClick);
  if (count >= 0) return count;
  const int pass = IntMax(1, MainGame().Word(state::kStockPassCount));
  return IntMax(1, -count - (pass - 1));
}

void DealToWaste(MoveRun& run, bool hintShown) {
  if (StockLine(0).empty()) return;
  if (TutorMode() != 0 && !hintShown) GetTutorNotifications().ShowStockHint(StockGroupPile(0));
  // A hint only shows the click: nothing moved.
  if (TutorOnlyHints()) return;
  run.moved = true;
  PushStep(run);
  const int destination = run.target.pile().kind == kKindWaste ? 1 : 2;
  const PileRef destinationPile = StockGroupPile(destination);
  const bool animate = CfgFlag(cfg_field::kCardsAnimate);
  const int turned = CardsTurnedPerClick();
  for (int k = 0; k < turned && !StockLine(0).empty(); ++k) {
    const int card = TopOf(StockLine(0));
    const int fromX = GetTableGeometry().CardLeft(StockGroupPile(0), 0, false),
              fromY = GetTableGeometry().CardTop(StockGroupPile(0), 0, false);
    RemoveTopCard(StockLine(0));
    PutCardOnTop(StockLine(destination), card);
    SetCardFaceFlag(Engine().cardList, card, '1');
    const int toX = GetTableGeometry().CardLeft(destinationPile, 0, false),
              toY = GetTableGeometry().CardTop(destinationPile, 0, false);
    if (animate) GetTableDrawing().AnimateCardMove(card, fromX, fromY, toX, toY, true);
    TellCounter(card, destination == 2 ? kKindStock : 0, destination == 1 ? kKindWaste : kKindSecondWaste);
    GetGameSounds().Play("Stock", cfg_field::kSoundsStock);
  }
}

// Special code 60 may refuse the click altogether, and the first press on an
// empty stock only arms it (false: nothing at all).
bool StockClick(MoveRun& run) {
  if (KindHooks().stock.stockWaitsForSecondRow && !KindHooks().selection.checkSecondRowFilled()) return false;
  bool redealt = false, hintShown = false;
  const bool stockEmpty = StockPile().empty();
  if (Rule(rule::kRedealWhenStockEmpty) > 0 && StockPassesLeft() &&
      (stockEmpty || Rule(rule::kRedealWhenStockEmpty) == redeal_method::kMixWithWasteAcesOut)) {
    if (TutorStockHint(hintShown)) return true;
    const bool armed = StockClickArmed();
    // An empty stock only pressed: the release acts; till then nothing is a move.
    if (!armed && stockEmpty) return false;
    if (armed) {
      MainGame().SetWord(state::kDealingFromStock, 1);
      PushStep(run);
      MainGame().SetWord(state::kStockPassCount, MainGame().Word(state::kStockPassCount) + 1);
      KindHooks().moves.redealTableau();
      GetTableDrawing().TableChanged();
      redealt = true;
      // A redeal is a move: it empties the redo side like any other, or a
      // redo would bring back a table from before it.
      run.moved = true;
    }
  } else if (run.target.pile().kind == kKindWaste && stockEmpty && PileCardCount(WastePile()) > 1 &&
             StockPassesLeft()) {
    if (TutorStockHint(hintShown)) return true;
    if (!StockClickArmed()) return false;
    TurnWasteBack(run);
  }
  MainGame().SetWord(state::kDealingFromStock, 0);
  if (!redealt) DealToWaste(run, hintShown);
  if (KindHooks().stock.countsStockDeals) {
    SetSessionInt(session_int::kStockDeals, GetSessionInt(session_int::kStockDeals) + 1);
    ReplaceLastUndoEntry(step_mark::kCountedDeal);
  }
  if (run.moved && MainGame().Word(state::kStatisticsState) < 1 && TutorMode() == 0)
    MainGame().SetWord(state::kStatisticsState, 1);
  return true;
}

// --- 2. Card to a foundation --------------------------------------------

// A joker lying in the foundation trades places with the card it stands for.
void ExchangeJoker(int foundation) {
  std::string& pile = Engine().foundations[static_cast<size_t>(foundation)];
  const int count = PileCardCount(pile);
  if (count < 2) return;
  const int top = PileCardAt(pile, count - 1);
  if (CardRank(top) == CardRank(PileCardAt(pile, count - 2)) + 1) return;
  int joker = -1;
  for (int k = 0; k < count - 1; ++k) {
    if (IsJoker(PileCardAt(pile, k))) {
      joker = k;
      break;
    }
  }
  if (joker < 0) return;
  int standsFor = -1;
  if (joker > 0) {
    standsFor = CardRank(PileCardAt(pile, joker - 1)) + 1;
  } else if (CardRank(PileCardAt(pile, 1)) == FoundationWord(rule::kFoundationBase, foundation)) {
    standsFor = CardRank(PileCardAt(pile, 1));
  } else {
    for (int f = 0; f < FoundationsInUse(); ++f) {
      const std::string& other = FoundationPile(f);
      if (other.empty() || IsJoker(PileBottom(other))) continue;
      standsFor = CardRank(PileBottom(other));
      break;
    }
  }
  if (standsFor != CardRank(top)) return;
  SetPileCardAt(pile, count - 1, PileCardAt(pile, joker));
  SetPileCardAt(pile, joker, top);
  const PileRef foundationPile{kKindFoundation, foundation};
  SwapCardsAnimated(PileTop(pile), foundation, GetTableGeometry().CardLeft(foundationPile, 0, false),
                    GetTableGeometry().CardTop(foundationPile, 0, false));
}

void ToFoundation(MoveRun& run, int i, bool autoplay) {
  PushStep(run);
  const PileRef from = PileOfCard(run.card);
  int fromKind = -1;
  if (Rule(rule::kTableauFanMode) == fan_mode::kDownWithGaps && IsTableau(from)) {
    run.fromTableau = true;
    fromKind = BlankCardOnTable(run.card);
    KindHooks().moves.compactGappedRows();
  } else {
    fromKind = TakeCard(run, run.card);
  }
  AppendCardToPile(Engine().foundations, i, run.card, '1');
  MoveImageTo(run, {kKindFoundation, i});
  TellCounter(run.card, fromKind, kKindFoundation);
  run.moved = true;
  if (autoplay) {
    GetGameSounds().Play("Autoplay", cfg_field::kSoundsAutoplay);
  } else {
    GetGameSounds().Play("Foundation", cfg_field::kSoundsFoundation);
  }
  if (Rule(rule::kSortFoundation) == 1) KindHooks().moves.sortFoundation(i);
  if (Rule(rule::kFoundationMethod) == build_rule::kJokerFoundation ||
      Rule(rule::kFoundationMethod) == build_rule::kJokerFoundationJokerStarts)
    ExchangeJoker(i);
}

// --- 3.-6. Card or run to a tableau pile, a reserve, the wastes ---------

void ToTableau(MoveRun& run, int i) {
  PushStep(run);
  const PileRef from = PileOfCard(run.card);
  int fromKind = -1;
  std::vector<int> cards{run.card};
  if (run.size == MoveSize::kWithCardsAbove && (IsTableau(from) || IsReserve(from))) {
    cards = RunFromCard(run.card);
    RemoveRunFromCard(run.card);
    fromKind = from.kind;
    run.fromTableau = run.fromTableau || IsTableau(from);
  } else {
    fromKind = TakeCard(run, run.card);
  }
  for (int card : cards) {
    AppendCardToPile(Engine().tableau, i, card, '1');
    TellCounter(card, fromKind, kKindTableau);
  }
  MoveImageTo(run, {kKindTableau, i}, static_cast<int>(cards.size()) - 1);
  if (IsTableau(from)) KindHooks().moves.removeCompletedSequence(from.index);
  KindHooks().moves.removeCompletedSequence(i);
  GetGameSounds().Play("Tableau", cfg_field::kSoundsTableau);
  KindHooks().moves.afterTableauMove(run.card, from, i);
  run.moved = true;
}

void ToReserve(MoveRun& run, int i) {
  PushStep(run);
  const int fromKind = TakeCard(run, run.card);
  AppendCardToPile(Engine().reserves, i, run.card, '1');
  MoveImageTo(run, {kKindReserve, i});
  TellCounter(run.card, fromKind, kKindReserve);
  GetGameSounds().Play("Tableau", cfg_field::kSoundsTableau);
  run.moved = true;
}

void ToStockGroup(MoveRun& run, int line) {
  PushStep(run);
  const int fromKind = TakeCard(run, run.card);
  PutCardOnTop(StockLine(line), run.card);
  SetCardFaceFlag(Engine().cardList, run.card, '1');
  MoveImageTo(run, StockGroupPile(line));
  TellCounter(run.card, fromKind, line == 1 ? kKindWaste : kKindSecondWaste);
  if (line == 2) {
    if (KindHooks().stock.secondWasteSoundsLikeFoundation) GetGameSounds().Play("Eddy", cfg_field::kSoundsFoundation);
  } else {
    GetGameSounds().Play("Tableau", cfg_field::kSoundsTableau);
  }
  run.moved = true;
}

// A card that is not on the table, or a pile that the game does not have in
// use, is no move: it counts nothing (the opening moves among them). False then.
bool CardToPile(MoveRun& run) {
  if (run.card < 1 || run.card > 108 || FindCardOnTable(run.card, kFindOnly) == -1) return false;
  const PileRef& pile = run.target.pile();
  if (pile.kind == kKindWaste || pile.kind == kKindSecondWaste) {
    ToStockGroup(run, pile.kind == kKindWaste ? 1 : 2);
    return true;
  }
  const int index = PileIndexInUse(pile);
  if (index < 0) return false;
  if (pile.kind == kKindFoundation) {
    ToFoundation(run, index, run.target.action() == MoveTarget::Action::kAutoplay);
  } else if (pile.kind == kKindTableau) {
    ToTableau(run, index);
  } else {
    ToReserve(run, index);
  }
  return true;
}

// --- 7. Deal from the stock onto tableau piles or reserves --------------

void DealFromStock(MoveRun& run) {
  run.moved = true;
  if (TutorMode() != 0 && run.card == 1) GetTutorNotifications().ShowStockHint(StockGroupPile(0));
  if (TutorOnlyHints()) return;
  MainGame().SetWord(state::kDealingFromStock, 1);
  using Action = MoveTarget::Action;
  const Action action = run.target.action();
  const bool fill = action == Action::kFillEmptyTableaus;
  if (!fill) PushStep(run);
  const bool toReserves =
      action == Action::kDealToReserves || (action == Action::kDealToPile && run.target.pile().kind == kKindReserve);
  int first = 0, last = -1;  // 0-based, inclusive
  if (action == Action::kDealToTableaus || fill || action == Action::kDealLastRow) {
    last = TableauPilesInUse() - 1;
  } else if (action == Action::kDealToReserves) {
    last = ReservesInUse() - 1;
  } else {
    // One pile; one the game does not have in use takes no card.
    const int index = PileIndexInUse(run.target.pile());
    if (index >= 0) first = last = index;
  }
  if (toReserves && Rule(rule::kReserveDealMode) == deal_mode::kReserveFaceDown && !StockPassesLeft()) last = -1;
  const bool animate = CfgFlag(cfg_field::kCardsAnimate);
  auto modeOf = [&](int n) {
    if (action == Action::kDealLastRow) return deal_mode::kFaceUp;
    if (fill) return TableauPile(n).empty() ? deal_mode::kFaceUp : deal_mode::kNotDealt;
    return toReserves ? PileRulesWord(rule::kReserveDealMode, 10, n) : TableauWord(rule::kTableauDealMode, n);
  };
  auto takesCard = [&](int mode, int n) {
    return mode >= deal_mode::kFirstDealing && mode <= deal_mode::kLastDealing &&
           !(mode == deal_mode::kWhileTableauPileHolds && TableauPile(n).empty());
  };
  // A stock too short to give every pile its card leaves out the piles
  // that wait for a whole row, so the last cards go to the others.
  int piles = 0;
  for (int n = first; n <= last; ++n) piles += takesCard(modeOf(n), n) ? 1 : 0;
  const bool shortDeal = PileCardCount(StockPile()) < piles;
  int dealt = 0;
  for (int n = first; n <= last && !StockPile().empty(); ++n) {
    const int mode = modeOf(n);
    if (!takesCard(mode, n) || (shortDeal && mode == deal_mode::kLeftOutOfShortDeal)) continue;
    const int card = TopOf(StockPile());
    RemoveTopCard(StockLine(0));
    ++dealt;
    if (Rule(rule::kTableauFanMode) == fan_mode::kGrid) AppendCardToPile(Engine().tableau, 0, 0);
    const PileRef dealtTo{toReserves ? kKindReserve : kKindTableau, n};
    AppendCardToPile(toReserves ? Engine().reserves : Engine().tableau, n, card, '1');
    const bool faceDown = (toReserves && Rule(rule::kReserveDealMode) == deal_mode::kReserveFaceDown) ||
                          (action == Action::kDealToTableaus && mode == deal_mode::kTableauFaceDown);
    if (faceDown) SetCardFaceFlag(Engine().cardList, card, '0');
    if (animate) {
      GetTableDrawing().AnimateCardMove(
          card, GetTableGeometry().CardLeft(StockGroupPile(0), 0, false),
          GetTableGeometry().CardTop(StockGroupPile(0), 0, false), GetTableGeometry().CardLeft(dealtTo, 0, false),
          GetTableGeometry().CardTop(dealtTo, 0, false), !faceDown);
    }
    TellCounter(card, kKindStock, toReserves ? kKindReserve : kKindTableau);
    GetGameSounds().Play("Shuffle", cfg_field::kSoundsShuffle);
    if (!toReserves) KindHooks().moves.removeCompletedSequence(n);
    run.landingBottom =
        IntMax(run.landingBottom, GetTableGeometry().CardTop(dealtTo, 0, false) + GetTableGeometry().CardHeight());
  }
  if (KindHooks().stock.fourOfAKindLeaves) {
    // A dealt card can complete four of a kind as surely as a moved one.
    if (!toReserves) {
      for (int n = first; n <= last; ++n) KindHooks().moves.removeFourOfAKind(n);
    }
  } else if (Rule(rule::kReserveDealMode) == deal_mode::kReserveFaceDown && StockPile().empty()) {
    for (int r = 0; r < ReservesInUse(); ++r) SetPileFaceFlags(ReservePile(r), PileCardCount(ReservePile(r)), '1');
  }
  MainGame().SetWord(state::kDealingFromStock, 0);
  if (dealt == 0) {
    // No pile took a card: no step to go back to.
    if (!fill) UndoDeleteLastMoves(true, 1);
    run.moved = false;
    return;
  }
}

// --- 8.-10. The select-and-remove games ---------------------------------

void DiscardSelection(MoveRun& run) {
  EngineGlobals& engine = Engine();
  GetGameSounds().Play("Pairing", cfg_field::kSoundsPairing);
  PushStep(run);
  // The completed selection is seen before its cards leave.
  GetTableDrawing().Pause(kDiscardPauseMs);
  std::string& selection = engine.foundations[0];
  std::vector<int> kept;  // fan mode 8: taken out of pile 1 afterwards
  const bool rowsOfSeven = KindHooks().selection.rowsOfSevenCloseUp;
  int lastPile = -1;  // rows of seven: the tableau pile the last card left
  while (!selection.empty()) {
    const int card = TakeBottomCard(selection);
    const PileRef from = PileOfCard(card);
    if (rowsOfSeven && IsTableau(from)) lastPile = from.index;
    if (Rule(rule::kTableauFanMode) == fan_mode::kSideBySide) {
      if (IsStock(from) || IsWaste(from)) {
        RemoveCardFromTable(card);
      } else {
        BlankCardOnTable(card);
      }
    } else if (Rule(rule::kTableauFanMode) == fan_mode::kGrid) {
      kept.push_back(card);
    } else {
      if (IsTableau(from)) run.fromTableau = true;
      RemoveCardFromTable(card);
    }
    PutCardOnTop(StockLine(2), card);
    SetCardFaceFlag(engine.cardList, card, '1');
    TellCounter(card, kKindTableau, kKindSecondWaste);
    GetMainWindowUi().RefreshGameClock();
    // A row left with a single pile gives up that pile's top card too.
    if (rowsOfSeven && selection.empty() && lastPile >= 0 && IsLastPileInRow(lastPile)) {
      const int first = lastPile / 7 * 7;
      for (int i = first; i < first + 7; ++i) {
        if (!TableauPile(i).empty()) selection = SingleCardPile(PileTop(TableauPile(i)));
      }
    }
  }
  for (int card : kept) {
    if (!FindCardInPile(engine.tableau, 0, card, kFindRemoveWithHolder) &&
        KindHooks().selection.keptDiscardsLeaveEveryPile)
      RemoveCardFromTable(card);
  }
  if (rowsOfSeven && lastPile >= 0) {
    KindHooks().moves.closeUpRowOfSeven(lastPile);
    KindHooks().scoring.checkSpecialGameState();
  }
  if (KindHooks().selection.discardsCountFromTableau) run.fromTableau = true;
  if (KindHooks().selection.refillsTableauAfterDiscard) KindHooks().moves.autoFillTableaus();
  run.moved = true;
}

// Every empty tableau pile in order takes the stock's top card. A row of
// fan mode 8 keeps an empty slot in front of each card, as the stock deal
// lays it: the hit test looks for cards behind their slots, so a refilled
// row's first card could not be pressed without it.
void FillEmptyFromStock() {
  for (int n = 0; n < TableauPilesInUse() && !StockPile().empty(); ++n) {
    if (!TableauPile(n).empty()) continue;
    const int card = TopOf(StockPile());
    RemoveTopCard(StockLine(0));
    if (Rule(rule::kTableauFanMode) == fan_mode::kGrid) AppendCardToPile(Engine().tableau, 0, 0);
    AppendCardToPile(Engine().tableau, n, card, '1');
    TellCounter(card, kKindStock, kKindTableau);
    GetGameSounds().Play("Shuffle", cfg_field::kSoundsShuffle);
    GetMainWindowUi().RefreshGameClock();
  }
}

// False when there is nothing to close up or refill: the press is no move.
bool CloseUpAndRefill(MoveRun& run) {
  EngineGlobals& engine = Engine();
  const int count = TableauPilesInUse();
  bool gapBeforeCards = false;
  for (int n = 0; n + 1 < count && !gapBeforeCards; ++n) {
    if (!TableauPile(n).empty()) continue;
    for (int m = n + 1; m < count; ++m) gapBeforeCards = gapBeforeCards || !TableauPile(m).empty();
  }
  if (EmptyTableauPileCount() > 0 && (!StockPile().empty() || gapBeforeCards)) {
    // The close-up is a move of its own: undo takes it back alone.
    PushStep(run);
    engine.foundations[0].clear();
    for (int n = 0; n < count; ++n) {
      if (!TableauPile(n).empty()) continue;
      for (int m = n + 1; m < count; ++m) {
        std::string& next = engine.tableau[static_cast<size_t>(m)];
        if (next.empty()) continue;
        engine.tableau[static_cast<size_t>(n)] = next;
        next.clear();
        GetGameSounds().Play("Shuffle", cfg_field::kSoundsTableau);
        break;
      }
    }
    FillEmptyFromStock();
    run.moved = true;
  }
  return run.moved;
}

// --- Closing steps ------------------------------------------------------

void CloseMove(MoveRun& run) {
  if (!run.stockWasEmpty && StockPile().empty() && PileCardCount(WastePile()) <= 1) GetTableDrawing().TableChanged();
  if (run.moved) {
    MainGame().SetWord(state::kHintFound, 0);
    KindHooks().scoring.checkSpecialGameState();
  }
  if (run.fromTableau && !GetMainWindowUi().IsAutoplayOn()) KindHooks().moves.turnUpTableauTops();
  if (run.moved && (TutorMode() == tutor_mode::kOff || TutorMode() == tutor_mode::kDemo)) ClearRedoSide();
  if (MainGame().Word(state::kFillCount) <= 1) {
    MainGame().SetWord(state::kFillCount, MainGame().Word(state::kFillCount) + 1);
    if (Rule(rule::kFillAfterOpeningMove) != 0 && MainGame().Word(state::kFillCount) == 1)
      KindHooks().moves.triggerFillTableaus();
  }
  const int extent = run.landingBottom + MainGame().Word(state::kScrollOffset);
  if (run.landingBottom > 0 && extent > MainGame().Word(state::kTableExtent))
    MainGame().SetWord(state::kTableExtent, extent);
  if (run.moved && TutorMode() != 0) {
    GetTutorNotifications().ClearTriedMoves(false);
    if (MainGame().Word(state::kStatisticsState) == statistics_state::kNotDealt)
      MainGame().SetWord(state::kStatisticsState, statistics_state::kNotCounted);
  }
  const GameKindHooks& hooks = KindHooks();
  const bool toFoundation = run.target.PutsCardOnPile() && run.target.pile().kind == kKindFoundation;
  const bool toReserve = run.target.PutsCardOnPile() && run.target.pile().kind == kKindReserve;
  if (run.moved && toFoundation && (CardRank(run.card) == 11 || CardRank(run.card) == 13)) {
    hooks.moves.autoMoveToDestPile(run.card);
  }
  // After the score: the score games are won by the total it leaves.
  if (run.moved || hooks.end.wonTestedAfterEveryMove || (hooks.end.wonTestedAfterMoveToReserve && toReserve)) SetWon();
}

}  // namespace

bool StockPassesLeft() {
  return Rule(rule::kRedealLimit) < 0 || MainGame().Word(state::kStockPassCount) < Rule(rule::kRedealLimit);
}

void ExecuteMove(int card, const MoveTarget& target, MoveSize size) {
  if (Rule(rule::kOpeningMoveRule) != 0 && MainGame().Word(state::kFillCount) == 0 &&
      !KindHooks().moves.restrictBeforeFill(card, target))
    return;
  // The card where it lands, the piles redrawn, a card turned up: one paint.
  const ScopedOneRepaint oneRepaint;
  MoveRun run;
  run.card = card;
  run.target = target;
  run.size = size;
  run.stockWasEmpty = StockPile().empty() && PileCardCount(WastePile()) <= 1;
  using Action = MoveTarget::Action;
  switch (target.action()) {
    case Action::kNone: return;
    case Action::kToPile:
    case Action::kAutoplay:
      if (!CardToPile(run)) return;
      break;
    case Action::kStockClick:
      if (!StockClick(run)) return;
      break;
    case Action::kDealToTableaus:
    case Action::kDealLastRow:
    case Action::kDealToReserves:
    case Action::kDealToPile:
    case Action::kFillEmptyTableaus:
      if (!StockPile().empty()) DealFromStock(run);
      break;
    case Action::kDiscardSelection: DiscardSelection(run); break;
    case Action::kRefillAfterDiscard:
      FillEmptyFromStock();
      run.moved = true;
      break;
    case Action::kCloseUpAndRefill:
      if (!CloseUpAndRefill(run)) return;
      break;
  }
  // Once for whatever the action moved: a whole redraw of the table each
  // time an action's steps said so cost a move one more for nothing.
  if (run.moved) GetTableDrawing().TableChanged();
  CloseMove(run);
}

bool FinishGameIfWon() {
  // A game that a kind's own step already ended is not ended twice.
  return GetGameFlag(game_flag::kWonByLastMove) && GetGameFlag(game_flag::kGameInProgress) &&
         GetMainWindowUi().FinishGame();
}
