#include "shell/tutor.h"

#include <algorithm>

#include "engine/card_model.h"
#include "engine/click_to_destination.h"
#include "engine/drag_drop.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/rule_words.h"
#include "engine/table_geometry.h"
#include "engine/table_press.h"
#include "foundation/game_state.h"
#include "foundation/messages_delays.h"

namespace {

// Fan mode and reserve layout in which only the top card is reachable, and
// those that fan the pile in visible strips.
constexpr int kOnlyTopCardLayout = 3;
constexpr int kStripLayout = 1;
// The tick on which a hint goes.
constexpr int kHintLifeTicks = 3;
// Searches run again (with the list emptied) before giving up.
constexpr int kMaxRepeats = 2;
// The demo's pause on each move it describes.
constexpr int kDemoMoveWaitMs = 500;

constexpr const char* kNoOtherMoves = "No other moves.";
constexpr const char* kEndOfDemo = "End of Demo";

TutorHost g_quietHost;
TutorHost* g_host = nullptr;

// Moves and hints the tutor accepted: a search step reported a move when
// this grew while it ran.
int g_accepted = 0;

int g_busy = 0;
struct PendingStop {
  bool asked = false;
  bool force = false;
} g_pending;

TMainGame& Game() { return MainGame(); }

// The waste-building kinds play their tableau cards by a plain left press.
bool IsPressPlayedGame() { return KindHooks().presses.liftedCardGoesToWaste; }

// The hit of a card of a pile, at the place the layout gives it.
TableHit CardOfPile(const PileRef& pile, const std::string& cards, int k) {
  const int skip = PileCardCount(cards) - 1 - k;
  TableHit hit;
  hit.pile = pile;
  hit.card = PileCardAt(cards, k);
  hit.left = GetTableGeometry().CardLeft(pile, skip, false);
  hit.top = GetTableGeometry().CardTop(pile, skip, false);
  hit.right = hit.left + GetTableGeometry().CardWidth();
  hit.bottom = hit.top + GetTableGeometry().CardHeight();
  return hit;
}

// The same card at its place on the table as found by its code.
TableHit CardFound(const PileRef& pile, int card) {
  TableHit hit;
  hit.pile = pile;
  hit.card = card;
  GetTableGeometry().FindCardPosition(card, hit.left, hit.top, hit.bottom, hit.right);
  return hit;
}

void RightClick(const TableHit& hit, bool handOn) {
  HandleClickToDestination({false, true}, hit, handOn, true);
}

// Every card of a pile from the bottom up (only the top one when the layout
// hides the rest), offered by a right click; stops once one was accepted.
template <typename Offer>
bool OfferPileCards(const std::string& cards, bool onlyTop, Offer offer) {
  const int count = PileCardCount(cards);
  for (int k = onlyTop ? std::max(0, count - 1) : 0; k < count; ++k) {
    const int before = g_accepted;
    offer(k);
    if (g_accepted > before) return true;
  }
  return false;
}

void TryVisibleStock() {
  const int top = PileTop(WastePile());
  if (top < 1 || IsCardFaceDown(top) || Rule(rule::kVisibleStockFaceDown) != 0) return;
  RightClick(CardFound(StockGroupPile(1), top), true);
}

void TryReserveMoves() {
  const bool onlyTop = Rule(rule::kReserveFanMode) == kOnlyTopCardLayout;
  for (int r = 0; r < ReservesInUse(); ++r) {
    const PileRef reserve{kKindReserve, r};
    const std::string& cards = ReservePile(r);
    if (OfferPileCards(cards, onlyTop, [&](int k) { RightClick(CardOfPile(reserve, cards, k), false); })) return;
  }
}

void TryTableauMoves(bool foundPlaces) {
  const bool onlyTop = Rule(rule::kTableauFanMode) == kOnlyTopCardLayout;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const PileRef column{kKindTableau, i};
    const std::string& cards = TableauPile(i);
    const bool offered = OfferPileCards(cards, onlyTop, [&](int k) {
      if (foundPlaces) RightClick(CardFound(column, PileCardAt(cards, k)), true);
      else RightClick(CardOfPile(column, cards, k), false);
    });
    if (offered) return;
  }
}

void PressAt(int x, int y) {
  Game().SetWord(kWordHintTicks, 0);
  constexpr int kShiftLeftButton = 8;  // the shift state of a held left button
  TableMouseDown(kLeftButton, kShiftLeftButton, x, y);
  // A synthetic press never lifts cards for a drag that no release ends.
  if (IsDragging()) CancelDrag();
}

void PressTableauPiles() {
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const PileRef column{kKindTableau, i};
    const int before = g_accepted;
    PressAt(GetTableGeometry().CardLeft(column, 0, true), GetTableGeometry().CardTop(column, 0, true));
    if (g_accepted > before) return;
  }
}

void PressStock() {
  PressAt(Game().GetStockPileLeft(0) + 1, Game().GetStockPileTop(0));
}

// The search steps in their order; true once one reported a move.
bool SearchOnce() {
  const auto reported = [](auto step) {
    const int before = g_accepted;
    step();
    return g_accepted > before;
  };
  return reported([] { KindHooks().moves.autoPlayToFoundations(); }) ||
         reported([] { KindHooks().moves.autoFillTableaus(); }) || reported([] { TryVisibleStock(); }) ||
         reported([] { TryReserveMoves(); }) || reported([] { TryTableauMoves(false); }) ||
         reported([] { TryTableauMoves(true); }) || (IsPressPlayedGame() && reported([] { PressTableauPiles(); })) ||
         reported([] { PressStock(); });
}

// The visible strip of a covered card that moves with the cards above it,
// where the layout fans the pile in strips; else the moving cards' rectangle.
TableRect SourceRect(int card, const TableRect& source) {
  const PileRef pile = PileOfCard(card);
  const bool strips = (IsTableau(pile) && Rule(rule::kTableauFanMode) == kStripLayout) ||
                      (IsReserve(pile) && Rule(rule::kReserveFanMode) == kStripLayout);
  const std::string* cards = strips ? &PileCards(pile) : nullptr;
  if (!cards || PileTop(*cards) == card) return source;
  int k = 0;
  while (k < PileCardCount(*cards) && PileCardAt(*cards, k) != card) ++k;
  const int skip = PileCardCount(*cards) - 1 - k;
  const int left = GetTableGeometry().CardLeft(pile, skip, false), top = GetTableGeometry().CardTop(pile, skip, false);
  return {left, top, left + GetTableGeometry().CardWidth(), top + Game().Word(state::kFaceUpStepY)};
}

void DescribeDemoMove(const std::string& text) {
  TutorHost& host = GetTutorHost();
  host.SetDemoDescription(text);
  host.RepaintDemoWindow();
  host.Wait(kDemoMoveWaitMs);
}

void ShowArrow(ArrowPoint from, ArrowPoint to) { GetTutorHost().ShowHintArrow(HintArrowStrokes(from, to)); }

void ApplyPendingStop() {
  if (!g_pending.asked) return;
  const bool force = g_pending.force;
  g_pending = {};
  if (force) StopTutor(true);
  else SetTutorMode(kTutorOff);
}

}  // namespace

void TutorHost::Wait(int ms) { DelayWithMessages(ms); }

TutorHost& GetTutorHost() { return g_host ? *g_host : g_quietHost; }

TutorHost* SetTutorHost(TutorHost* host) {
  TutorHost* old = g_host;
  g_host = host;
  return old;
}

bool IsEngineBusy() { return g_busy > 0; }

ScopedEngineBusy::ScopedEngineBusy() { ++g_busy; }

ScopedEngineBusy::~ScopedEngineBusy() {
  if (--g_busy == 0) ApplyPendingStop();
}

void PauseDemo() {
  if (IsEngineBusy()) {
    g_pending.asked = true;
    return;
  }
  SetTutorMode(kTutorOff);
}

bool DemoStep(bool demo) {
  if (!GetGameFlag(game_flag::kGameInProgress)) return false;
  if (TutorMode() != kTutorOff) StopTutor(false);
  if (!demo) SetTutorMode(kTutorHint);
  Game().SetWord(kWordHintTicks, 0);
  for (int repeats = 0;; ++repeats) {
    if (SearchOnce()) {
      Game().SetWord(kWordHintFound, 1);
      return true;
    }
    if (TutorMode() == kTutorDemo) {
      // The demo ends only where a search that has forgotten the moves made
      // finds none either; the tables it has been at still keep it from
      // going round in a circle.
      if (repeats > 0 || TriedMoves().empty()) break;
      ForgetTriedMoveRecords();
      continue;
    }
    if (!TriedMoves().empty() || repeats >= kMaxRepeats) break;
    ClearTriedMoves(true);
  }
  if (TutorMode() == kTutorDemo) GetTutorHost().SetDemoDescription(kEndOfDemo);
  else ShowInfo(kNoOtherMoves);
  GetTutorHost().RepaintDemoWindow();
  ClearTriedMoves(true);
  return false;
}

void StopTutor(bool force) {
  if (!force && TutorMode() != kTutorHint) return;
  if (IsEngineBusy()) {
    // The move under way ends first; the engine must not go on without it.
    g_pending.asked = true;
    g_pending.force = g_pending.force || force;
    return;
  }
  TutorHost& host = GetTutorHost();
  host.HideDemoWindow();
  host.SetMainTimerEnabled(false);
  SetTutorMode(kTutorOff);
  Game().SetWord(kWordDraggedCard, 0);
  host.ClearHintArrow();
  host.ShowBackBuffer();
  host.SetMainTimerEnabled(true);
}

void TutorTimerTick() {
  if (TutorMode() != kTutorHint) return;
  const int ticks = Game().Word(kWordHintTicks) + 1;
  Game().SetWord(kWordHintTicks, ticks);
  if (ticks < kHintLifeTicks) return;
  Game().SetWord(kWordHintTicks, 0);
  StopTutor(false);
}

bool ShowSuggestedMove(int card, const PileRef& target, const TableRect& place, const TableRect& source) {
  if (!IsUsefulMove(card, target)) return false;
  RecordTriedMove(TriedMoveRecordFromHere(card, target));
  ++g_accepted;
  if (TutorMode() != kTutorDemo) {
    ShowArrow(RectCentre(SourceRect(card, source)), RectCentre(place));
  } else {
    const bool group = MouseDrag().height != GetTableGeometry().CardHeight();
    DescribeDemoMove(group ? "Move the group of cards" : "Move the card");
  }
  return true;
}

void ShowStockHint(const PileRef& stockPile) {
  const int pile = IsStockGroup(stockPile) ? StockGroupPlace(stockPile) : 0;
  const std::string& cards = PileLine(Engine().stockGroup, pile);
  if (TutorMode() == kTutorDemo) {
    ++g_accepted;
    DescribeDemoMove(cards.empty() ? "Click to redeal" : "Click to turn up a card(s)");
    return;
  }
  // Shown once per round of hints: after it the round ends with "No other moves."
  const std::string record = StockHintRecord(pile);
  if (IsMoveInTriedList(record)) return;
  ++g_accepted;
  const ArrowEnds ends = StockArrow(Game().GetStockPileLeft(pile), Game().GetStockPileTop(pile),
                                    GetTableGeometry().CardWidth(), GetTableGeometry().CardHeight());
  ShowArrow(ends.from, ends.to);
  RecordTriedMove(record);
}

void ShowTurnUpCardHint(int card, int x, int y) {
  ++g_accepted;
  if (TutorMode() == kTutorDemo) return;
  const ArrowEnds ends = TurnUpArrow(x, y, GetTableGeometry().CardWidth(), GetTableGeometry().CardHeight());
  ShowArrow(ends.from, ends.to);
}
