#include "engine/game_kinds.h"

#include <string_view>

#include "engine/card_model.h"
#include "engine/drag_drop.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/memory_row_moves.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/play_watchers.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"
#include "engine/table_press.h"
#include "foundation/card_codes.h"
#include "foundation/game_state.h"
#include "foundation/history_strings.h"
#include "foundation/messages_delays.h"
#include "platform/message_box.h"

namespace {

KindPress Settled(bool result) { return {KindPress::kSettled, result}; }

// --- The waste-building games: a tableau top goes onto the second waste ---

// Offers the move to the tutor, then lifts the card unless the tutor only
// shows hints; a card that does not follow the waste is refused.
KindPress PressTowardsWaste(int button, const TableHit& hit, bool takes) {
  if (button != kLeftButton) return {};
  if (!takes) {
    if (MainGame().Word(state::kTutorMode) == 0) platform::SystemBeep();
    return Settled(false);
  }
  if (MainGame().Word(state::kTutorMode) != 0) {
    TableGeometry& geometry = GetTableGeometry();
    const PileRef waste = StockGroupPile(2);
    const int x = geometry.CardLeft(waste, 0, false), y = geometry.CardTop(waste, 0, false);
    GetTutorNotifications().ShowSuggestedMove(hit.card, waste,
                                              {x, y, x + geometry.CardWidth(), y + geometry.CardHeight()},
                                              {hit.left, hit.top, hit.right, hit.bottom});
  }
  if (TutorOnlyHints()) return Settled(false);
  return {KindPress::kPickCard};
}

void WasteBuildingCommon(GameKindHooks& h) { h.liftedCardGoesToWaste = true; }

// Codes 2 and 15: the card follows the waste's top card (15 wraps round).
template <bool kWraps>
void FillWasteByFollowing(GameKindHooks& h) {
  WasteBuildingCommon(h);
  h.stockPressCanWin = true;
  h.pressTableauCard = [](int button, const TableHit& hit, int) {
    return PressTowardsWaste(button, hit, IsTopCardOfTableauOrReserve(hit.card) && CanPlayOnWasteTop(hit.card, kWraps));
  };
}

// Code 12: the card is a rank neighbour of the second waste's top card.
void FillWasteByNeighbours(GameKindHooks& h) {
  WasteBuildingCommon(h);
  h.pressTableauCard = [](int button, const TableHit& hit, int) {
    bool takes = false;
    if (IsTopCardOfTableauOrReserve(hit.card)) {
      const int top = PileTop(SecondWastePile());
      takes = top >= 1 && AreRanksNeighbours(CardRank(top), CardRank(hit.card));
    }
    return PressTowardsWaste(button, hit, takes);
  };
}

// --- The pairing games: a press selects the card ---

KindPress SelectForPairing(const TableHit& hit) { return Settled(KindHooks().selectCardForPairing(hit.card, hit)); }

// Code 3: tableau tops only, with the left button.
void FillPairingTops(GameKindHooks& h) {
  h.pressTableauCard = [](int button, const TableHit& hit, int pile) {
    if (button != kLeftButton) return KindPress{};
    if (PileTop(TableauPile(pile)) != hit.card) return Settled(false);
    return SelectForPairing(hit);
  };
}

// Code 4: any tableau card with the left button, and the stock's and the
// visible stock's cards; a pair leaves its places behind.
void FillPairingWithStock(GameKindHooks& h) {
  h.emptyPilesKeepPlaces = true;
  h.pressTableauCard = [](int button, const TableHit& hit, int) {
    return button == kLeftButton ? SelectForPairing(hit) : KindPress{};
  };
  h.pressStock = [] {
    const int top = PileTop(StockPile());
    if (top < 1) return std::optional<bool>();
    TableHit hit;
    hit.pile = StockGroupPile(0);
    hit.card = top;
    return std::optional<bool>(KindHooks().selectCardForPairing(top, hit));
  };
  h.pressVisibleStock = [](const TableHit& hit) {
    return std::optional<bool>(KindHooks().selectCardForPairing(hit.card, hit));
  };
}

// Code 33: every press, either button.
void FillPairingAnyButton(GameKindHooks& h) {
  h.ownsRightPress = true;
  h.pressTableauCard = [](int, const TableHit& hit, int) { return SelectForPairing(hit); };
}

// --- The gap games: the right button moves a card into a gap ---

void FillGapRows(GameKindHooks& h) {
  h.ownsRightPress = true;
  h.pressTableauCard = [](int button, const TableHit& hit, int) {
    if (button != kRightButton) return KindPress{};
    const bool moved = KindHooks().hasGapFillMove(hit.pile, hit.card);
    if (GetGameFlag(game_flag::kWonByLastMove)) GetMainWindowUi().FinishGame();
    return Settled(moved);
  };
}

// --- The games whose face-down cards are turned by a press ---

// After a card was turned: the score, the won test and, once every card
// shows, the end of the game.
KindPress AfterPressTurnedCard() {
  const GameKindHooks& hooks = KindHooks();
  hooks.checkSpecialGameState();
  SetGameFlag(game_flag::kWonByLastMove, hooks.isGameWon() ? 1 : 0);
  if (AreTableauCardsFaceUp() && !GetMainWindowUi().FinishGame()) GetTableDrawing().TableChanged();
  return Settled(true);
}

// Code 36: the turned card joins the run from the Ace or breaks it.
void FillAceToKingTurns(GameKindHooks& h) {
  h.pressTableauCard = [](int, const TableHit& hit, int) {
    if (!IsCardFaceDown(hit.card)) return KindPress{};
    KindHooks().applyFaceUpRule(hit.card, hit.left, hit.top, hit.pile);
    if (!IsCardFaceDown(hit.card)) CheckAceToKingSequence(IntToStrZero(hit.card, 3));
    return AfterPressTurnedCard();
  };
}

// Codes 37 and 39: memory, a face-down card is turned to look for its pair.
void FillMemory(GameKindHooks& h) {
  h.pressTableauCard = [](int, const TableHit& hit, int) {
    if (!IsCardFaceDown(hit.card)) return KindPress{};
    KindHooks().turnMemoryCard(hit.card, hit);
    return AfterPressTurnedCard();
  };
}

// --- Tables whose cards cannot all be taken ---

// Code 40: a face-down card is never taken, but takes cards dropped on it.
void FillFaceDownFixed(GameKindHooks& h) {
  h.dropsOnFaceDownTops = true;
  h.pressTableauCard = [](int, const TableHit& hit, int) {
    return IsCardFaceDown(hit.card) ? Settled(false) : KindPress{};
  };
}

// Code 54: the piles 9 to 16 are never taken from.
void FillMiddleRowFixed(GameKindHooks& h) {
  h.pressTableauCard = [](int, const TableHit&, int pile) {
    return pile >= 8 && pile <= 15 ? Settled(false) : KindPress{};
  };
}

// Code 53: a card of the upper rows is free once a pile below it is empty.
void FillCoveredRows(GameKindHooks& h) {
  h.pressTableauCard = [](int, const TableHit&, int pile) {
    const int n = pile + 1;
    bool may = n >= 33;
    if (n <= 8) may = TableauPile(n + 7).empty();
    if (n >= 9 && n <= 32) may = TableauPile(n - 9).empty() || TableauPile(n + 7).empty();
    return may ? KindPress{} : Settled(false);
  };
}

// --- Poker squares: the grid's hands are the score ---

// Codes 9 and 59: the cards played add nothing to the total, which the
// grid's hands make.
void FillPokerSquares(GameKindHooks& h) {
  h.addScore = [](int, bool) {};
}

// --- Stocks that deal only onto a full table, or deal kings ---

// Code 49: the spaces are filled before a deal (the test tells the player).
void FillSpacesBeforeDeal(GameKindHooks& h) {
  h.pressStock = [] {
    return KindHooks().checkSpacesFilledBeforeDeal() ? std::optional<bool>() : std::optional<bool>(false);
  };
}

// Code 51: no deal while a tableau space is empty (until stock and waste
// are both used up).
void FillNoDealOverSpaces(GameKindHooks& h) {
  h.pressStock = [] {
    if (!(StockPile().empty() && WastePile().empty()) && EmptyTableauPileCount() > 0) {
      ShowInfo("You must fill any space on the tableau before dealing.");
      return std::optional<bool>(false);
    }
    return std::optional<bool>();
  };
}

// Code 56: the stock deals its kings to the foundations; an empty stock
// redeals while the redeals last.
void FillKingsFromStock(GameKindHooks& h) {
  h.pressStock = [] {
    if (!StockPile().empty()) {
      KindHooks().dealKingsToFoundations();
      return std::optional<bool>(true);
    }
    if (Rule(rule::kRedealLimit) >= 0 && MainGame().Word(state::kStockPassCount) >= Rule(rule::kRedealLimit))
      return std::optional<bool>(false);
    return std::optional<bool>();
  };
}

}  // namespace

const std::vector<GameKindEntry>& GameKinds() {
  static const std::vector<GameKindEntry> kinds = {
      {"waste building, following the waste", {2}, FillWasteByFollowing<false>},
      {"waste building, following round the corner", {15}, FillWasteByFollowing<true>},
      {"waste building, rank neighbours", {12}, FillWasteByNeighbours},
      {"pairing tableau tops", {3}, FillPairingTops},
      {"pairing with the stock", {4}, FillPairingWithStock},
      {"pairing with either button", {33}, FillPairingAnyButton},
      {"gap rows", {32, 46}, FillGapRows},
      {"ace to king turns", {36}, FillAceToKingTurns},
      {"memory", {37, 39}, FillMemory},
      {"face-down cards fixed", {40}, FillFaceDownFixed},
      {"middle row fixed", {54}, FillMiddleRowFixed},
      {"covered rows", {53}, FillCoveredRows},
      {"poker squares", {9, 59}, FillPokerSquares},
      {"spaces filled before a deal", {49}, FillSpacesBeforeDeal},
      {"no deal over spaces", {51}, FillNoDealOverSpaces},
      {"kings from the stock", {56}, FillKingsFromStock},
  };
  return kinds;
}
