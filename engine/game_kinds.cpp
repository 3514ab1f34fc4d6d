#include "engine/game_kinds.h"

#include <string_view>

#include "engine/card_model.h"
#include "engine/drag_drop.h"
#include "engine/foundation_hooks.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/memory_game_end.h"
#include "engine/memory_row_moves.h"
#include "engine/move_executor.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/play_watchers.h"
#include "engine/player_messages.h"
#include "engine/row_grid_gap_clock_moves.h"
#include "engine/row_grid_gap_rules.h"
#include "engine/select_and_remove.h"
#include "engine/special_game_states.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"
#include "engine/table_press.h"
#include "engine/won_lost_tests.h"
#include "foundation/card_codes.h"
#include "foundation/game_state.h"
#include "foundation/history_strings.h"
#include "platform/system_beep.h"

namespace {

KindPress Settled(bool result) { return {KindPress::kSettled, result}; }

// A kind won once its own score of the table reaches the score to win.
void WonByScore(GameKindHooks& h, int (*score)()) {
  h.end.isGameWon = IsScoreToWinReached;
  h.scoring.tableScore = score;
}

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

void WasteBuildingCommon(GameKindHooks& h) {
  h.presses.liftedCardGoesToWaste = true;
  h.presses.playedByPresses = true;
  h.presses.pressesTableauTopsOnly = true;
}

// Codes 2 and 15: the card follows the waste's top card (15 wraps round).
template <bool kWraps>
void FillWasteByFollowing(GameKindHooks& h) {
  WasteBuildingCommon(h);
  h.presses.pressTableauCard = [](int button, const TableHit& hit, int) {
    return PressTowardsWaste(button, hit, IsTopCardOfTableauOrReserve(hit.card) && CanPlayOnWasteTop(hit.card, kWraps));
  };
}

// Code 12: the card is a rank neighbour of the second waste's top card.
void FillWasteByNeighbours(GameKindHooks& h) {
  WasteBuildingCommon(h);
  h.stock.secondWasteSoundsLikeFoundation = true;
  h.presses.pressTableauCard = [](int button, const TableHit& hit, int) {
    bool takes = false;
    if (IsTopCardOfTableauOrReserve(hit.card)) {
      const int top = PileTop(SecondWastePile());
      takes = top >= 1 && AreRanksNeighbours(CardRank(top), CardRank(hit.card));
    }
    return PressTowardsWaste(button, hit, takes);
  };
}

// --- The pairing games: a press selects the card ---

KindPress SelectForPairing(const TableHit& hit) {
  return Settled(KindHooks().selection.selectCardForPairing(hit.card, hit));
}

// A pair of two cards whose ranks add up to `sum`; the selection passes and
// stays out of the undo list.
void PairingBySum(GameKindHooks& h, int sum) {
  h.presses.playedByPresses = true;
  h.selection.pairRankSum = sum;
  h.selection.selectionOutsideUndo = true;
  h.drawing.selectsIntoFirstFoundation = true;
}

// Code 3: tableau tops only, with the left button, making fourteen.
void FillPairingTops(GameKindHooks& h) {
  PairingBySum(h, 14);
  h.presses.pressesTableauTopsOnly = true;
  h.presses.pressTableauCard = [](int button, const TableHit& hit, int pile) {
    if (button != kLeftButton) return KindPress{};
    if (PileTop(TableauPile(pile)) != hit.card) return Settled(false);
    return SelectForPairing(hit);
  };
}

// Code 4: any tableau card with the left button, and the stock's and the
// visible stock's cards, making thirteen; a pair leaves its places behind,
// and a stock card turned back from the waste leaves the selection.
void FillPairingWithStock(GameKindHooks& h) {
  PairingBySum(h, 13);
  h.legality.emptyPilesKeepPlaces = true;
  h.stock.wasteTurnBackUnselectsStockBottom = true;
  h.presses.pressTableauCard = [](int button, const TableHit& hit, int) {
    return button == kLeftButton ? SelectForPairing(hit) : KindPress{};
  };
  h.presses.pressStock = [] {
    const int top = PileTop(StockPile());
    if (top < 1) return std::optional<bool>();
    TableHit hit;
    hit.pile = StockGroupPile(0);
    hit.card = top;
    return std::optional<bool>(KindHooks().selection.selectCardForPairing(top, hit));
  };
  h.presses.pressVisibleStock = [](const TableHit& hit) {
    return std::optional<bool>(KindHooks().selection.selectCardForPairing(hit.card, hit));
  };
}

// Code 33: every press, either button, building chains; the tableau is
// filled again after each chain.
void FillPairingAnyButton(GameKindHooks& h) {
  h.presses.ownsRightPress = true;
  h.presses.playedByPresses = true;
  h.selection.selectsChains = true;
  h.drawing.selectsIntoFirstFoundation = true;
  h.selection.refillsTableauAfterDiscard = true;
  h.presses.pressTableauCard = [](int, const TableHit& hit, int) { return SelectForPairing(hit); };
}

// --- The gap games: the right button moves a card into a gap ---

void GapRowsCommon(GameKindHooks& h) {
  h.presses.ownsRightPress = true;
  h.presses.fillsGapsByRightPress = true;
  h.legality.tableauDropsFillGaps = true;
  h.presses.pressTableauCard = [](int button, const TableHit& hit, int) {
    if (button != kRightButton) return KindPress{};
    const bool moved = KindHooks().selection.hasGapFillMove(hit.pile, hit.card);
    FinishGameIfWon();
    return Settled(moved);
  };
}

// Code 32: suit runs from a two, each row ending in a gap.
void FillGapRowsOfRuns(GameKindHooks& h) {
  GapRowsCommon(h);
  h.selection.searchedGapTakesCard = FitsGapInSuitStep;
  h.selection.gapTakesCard = FitsGapAfterLowerCard;
  h.end.isGameWon = AreRowsRunsFromTwoBeforeAGap;
  h.scoring.tableScore = RunsFromTwoScore;
}

// Code 46: the rows' sequences score, up to the score to win.
void FillGapRowsOfSequences(GameKindHooks& h) {
  GapRowsCommon(h);
  h.drawing.dealsFromLeftEdge = true;
  h.selection.searchedGapTakesCard = IsGapSlotMoveLegal;
  h.selection.gapTakesCard = IsGapSlotMoveLegal;
  h.end.isGameWon = IsRowSequenceScoreToWinReached;
  h.scoring.tableScore = [] { return KindHooks().scoring.computeRowSequenceScore(); };
}

// --- The games whose face-down cards are turned by a press ---

// After a card was turned: the score, the won test and the end of the game
// once it is won or every card shows (a grid played out, won or lost).
KindPress AfterPressTurnedCard() {
  const GameKindHooks& hooks = KindHooks();
  hooks.scoring.checkSpecialGameState();
  SetGameFlag(game_flag::kWonByLastMove, hooks.end.isGameWon() ? 1 : 0);
  const bool ends = GetGameFlag(game_flag::kWonByLastMove) || AreTableauCardsFaceUp();
  if (ends && !GetMainWindowUi().FinishGame()) GetTableDrawing().TableChanged();
  return Settled(true);
}

// The memory games: played by presses, each with its page at the end.
void MemoryCommon(GameKindHooks& h) {
  h.presses.playedByPresses = true;
  h.selection.isMemoryGame = true;
}

// Code 36: the turned card joins the run from the Ace or breaks it.
void FillAceToKingTurns(GameKindHooks& h) {
  MemoryCommon(h);
  h.end.memoryEndPage = {1, 15, -1};
  h.end.countMemoryMatches = CountAceToKingRun;
  WonByScore(h, AceToKingRunScore);
  h.presses.pressTableauCard = [](int, const TableHit& hit, int) {
    if (!IsCardFaceDown(hit.card)) return KindPress{};
    KindHooks().moves.applyFaceUpRule(hit.card, hit.left, hit.top, hit.pile);
    if (!IsCardFaceDown(hit.card)) CheckAceToKingSequence(SingleCardPile(hit.card));
    return AfterPressTurnedCard();
  };
}

// Codes 37 and 39: memory, a face-down card is turned to look for its pair.
// The game ends by itself only once the grid is played out: a total that
// reaches the score to win halfway still has its misses and matches to come.
// Its result, played out or left, is the total against the score to win.
void FillMemory(GameKindHooks& h, int (*score)()) {
  MemoryCommon(h);
  WonByScore(h, score);
  h.end.resultIsScoreToWin = true;
  // Over and won: the won test also says the game is over, which a grid
  // with pairs left is not.
  h.end.isGameWon = [] { return IsScoreToWinReached() && AreTableauCardsFaceUp(); };
  h.presses.pressTableauCard = [](int, const TableHit& hit, int) {
    if (!IsCardFaceDown(hit.card)) return KindPress{};
    KindHooks().selection.turnMemoryCard(hit.card, hit);
    return AfterPressTurnedCard();
  };
}

// Code 37: the pair is the same card of the two decks.
void FillMemoryOfTwins(GameKindHooks& h) {
  FillMemory(h, MemoryPairsScore);
  h.end.memoryEndPage = {0, 10, -2, true};
  h.selection.memoryPairsAreTwins = true;
}

// Code 39: any two cards of a rank make a pair.
void FillMemoryOfRanks(GameKindHooks& h) {
  FillMemory(h, ConcentrationPairsScore);
  h.end.memoryEndPage = {3, 7, -1};
}

// Code 38: cards matched by their twins on the foundations show.
void FillTwinMatches(GameKindHooks& h) {
  MemoryCommon(h);
  h.end.memoryEndPage = {2, 10, 0};
  h.end.countMemoryMatches = CountTwinMatches;
  // Its score has a score to win like the other memory games: the table is
  // never cleared.
  WonByScore(h, TwinMatchesScore);
  h.moves.cardLandedOnTableau = [](int, int) { RevealTwinMatchesOnTable(); };
  h.moves.clockStep = LayTwinsWhenTimeIsUp;
}

// --- Tables whose cards cannot all be taken ---

// Code 40, the clock: a face-down card is never taken, but takes cards
// dropped on it; a card that reaches its pile turns up the next. The cards
// in place score, and four Kings up too soon lose the game.
void FillFaceDownFixed(GameKindHooks& h) {
  h.legality.dropsOnFaceDownTops = true;
  h.drawing.numbersTableauPiles = true;
  WonByScore(h, ClockPilesScore);
  h.end.isLostByTable = IsClockLostByKings;
  h.moves.cardLandedOnTableau = [](int, int pile) { TurnUpClockPileCard(pile); };
  h.presses.pressTableauCard = [](int, const TableHit& hit, int) {
    return IsCardFaceDown(hit.card) ? Settled(false) : KindPress{};
  };
}

// Code 54: the piles 9 to 16 are never taken from.
void FillMiddleRowFixed(GameKindHooks& h) {
  h.presses.pressTableauCard = [](int, const TableHit&, int pile) {
    return pile >= 8 && pile <= 15 ? Settled(false) : KindPress{};
  };
}

// Code 53: five rows of eight; a card of the upper rows is free once a pile
// next to it in its column is empty (the first row counts only the pile
// below); the rows reach below the window.
constexpr int kCoveredRowLength = 8;
constexpr int kCoveredRowCount = 5;

bool IsCoveredRowsPileFree(int pile) {
  const int above = pile - kCoveredRowLength, below = pile + kCoveredRowLength;
  if (below >= kCoveredRowLength * kCoveredRowCount) return true;  // the last row is never covered
  return TableauPile(below).empty() || (above >= 0 && TableauPile(above).empty());
}

// A space of the rows takes a card only once its row has been dealt: the
// deal of a row would otherwise put its card on top of the one placed there.
bool IsDealtRowSpace(int card, int pile) {
  return IsEmptyTargetAllowed(card, pile) && pile < kCoveredRowLength * GetSessionInt(session_int::kStockDeals);
}

void FillCoveredRows(GameKindHooks& h) {
  h.drawing.tableScrolls = true;
  h.legality.isTableauPileFree = IsCoveredRowsPileFree;
  h.legality.isEmptyTargetAllowed = IsDealtRowSpace;
  h.presses.pressTableauCard = [](int, const TableHit&, int pile) {
    return IsCoveredRowsPileFree(pile) ? KindPress{} : Settled(false);
  };
}

// --- Poker squares: the grid's hands are the score ---

// Codes 9 and 59: the cards played add nothing to the total, which the
// grid's hands make after every card; the grid full wins.
void FillPokerSquares(GameKindHooks& h) {
  h.scoring.scoresPokerHands = true;
  h.scoring.addScore = [](int, bool) {};
  h.moves.cardLandedOnTableau = [](int card, int) { KindHooks().scoring.scorePokerSquares(card); };
  h.end.isGameWon = IsEveryTableauPileFilled;
}

// --- Stocks that deal only onto a full table, or deal kings ---

// Code 49: the spaces are filled before a deal (the test tells the player);
// the first 24 piles of four win.
void FillSpacesBeforeDeal(GameKindHooks& h) {
  h.drawing.loneCardOffBaseStaysOnTop = true;
  h.moves.afterTableauMove = [](int card, const PileRef& from, int pile) {
    AfterTableauMove(card, from, pile);
    ReturnBottomCardOffBase(from, pile);
  };
  h.end.isGameWon = AreFirst24PilesOfFour;
  h.scoring.tableScore = FirstPilesScore;
  h.presses.pressStock = [] {
    return KindHooks().selection.checkSpacesFilledBeforeDeal() ? std::optional<bool>() : std::optional<bool>(false);
  };
}

// Code 51: no deal while a tableau space is empty (until stock and waste
// are both used up).
void FillNoDealOverSpaces(GameKindHooks& h) {
  h.presses.pressStock = [] {
    if (!(StockPile().empty() && WastePile().empty()) && HasEmptyTableauPile()) {
      TellPlayer("You must fill any space on the tableau before dealing.");
      return std::optional<bool>(false);
    }
    return std::optional<bool>();
  };
}

// Code 56: the stock deals its kings to the foundations; an empty stock
// redeals while the redeals last. The piles are numbered, the reserve 13.
void FillKingsFromStock(GameKindHooks& h) {
  h.drawing.numbersTableauPiles = true;
  h.drawing.numbersReserveAs13 = true;
  h.presses.pressStock = [] {
    if (!StockPile().empty()) {
      KindHooks().moves.dealKingsToFoundations();
      return std::optional<bool>(true);
    }
    if (!StockPassesLeft()) return std::optional<bool>(false);
    return std::optional<bool>();
  };
}

// Code 60: the stock deals nothing until the second row is filled.
void FillSecondRowBeforeDeal(GameKindHooks& h) { h.stock.stockWaitsForSecondRow = true; }

// Code 28: each deal from the stock is counted.
void FillCountedStockDeals(GameKindHooks& h) { h.stock.countsStockDeals = true; }

// Code 29: four of a kind on a pile leave for the waste.
void FillFourOfAKind(GameKindHooks& h) { h.stock.fourOfAKindLeaves = true; }

// --- Foundations of their own ---

// Code 10: the foundations' next ranks are shown.
void FillFoundationHints(GameKindHooks& h) { h.drawing.showsFoundationHints = true; }

// Code 50: the upper foundations double the lower ones, with their hints.
void FillDoubledFoundations(GameKindHooks& h) {
  h.drawing.showsFoundationHints = true;
  h.stock.upperFoundationsDoubleLowerOnes = true;
}

// Code 30: a Jack or King opens its foundation when its partner is free,
// and the partner follows it there.
void FillCourtPartners(GameKindHooks& h) {
  h.legality.isSpecialFoundationMoveLegal = IsCourtPartnerFoundationMoveLegal;
  h.moves.autoMoveToDestPile = AutoMoveToDestPile;
}

// --- Deals of their own ---

// Code 11: the aces of the reserve and the waste start the foundations.
void FillAcesOfReserveAndWaste(GameKindHooks& h) { h.stock.dealsAcesOfReserveAndWaste = true; }

// Code 19: a drop lands only on a row slot its card matches.
void FillRowSlots(GameKindHooks& h) { h.legality.dropsOnlyOnMatchingRowSlots = true; }

// Code 23: the waste is taken in groups of 20; cards in a row making a
// multiple of seven leave.
void FillWasteGroupsOf20(GameKindHooks& h) {
  h.legality.wasteTakenInGroupsOf20 = true;
  h.selection.selectsFromAnyPile = true;
  h.selection.selectionTakesCard = TakesCardsInRow;
  h.selection.isSelectionComplete = IsSevensInRowComplete;
  h.selection.pressStockToSelect = PressStockDealsToTableaus;
}

// --- Won by a layout or a score of their own ---

// Code 21: two cards in a row that match; won once the stock is out and the
// first pile holds four cards at most.
void FillFourOnFirstPile(GameKindHooks& h) {
  h.end.isGameWon = IsStockOutWithFourOnFirstPile;
  h.selection.selectsFromAnyPile = true;
  h.selection.selectionTakesCard = TakesTwoInRow;
  h.selection.isSelectionComplete = IsRowMatchComplete;
  h.selection.pressStockToSelect = PressStockDealsToTableaus;
}

// Code 22: the same, with the Queen and King of hearts dealt apart and
// never selected.
void FillRoyalCouple(GameKindHooks& h) {
  FillFourOnFirstPile(h);
  h.stock.dealsHeartsQueenAndKing = true;
  h.selection.selectionTakesCard = TakesTwoInRowButTheRoyalCouple;
}

// Codes 25 and 26: a face-down top is turned by a press, and a discarded
// group counts as a move from the tableau.
void DiscardsFromTableauCommon(GameKindHooks& h) {
  h.selection.discardsCountFromTableau = true;
  h.selection.turnsFaceDownTopsByPress = true;
}

// Code 25: pairs of a rank.
void FillTableauPairs(GameKindHooks& h) {
  DiscardsFromTableauCommon(h);
  h.selection.selectionTakesCard = TakesTableauPairOfARank;
  h.selection.isSelectionComplete = IsPairComplete;
}

// Code 26: elevens, or Jack, Queen and King, from the tableau.
void FillTableauElevens(GameKindHooks& h) {
  DiscardsFromTableauCommon(h);
  h.selection.selectionTakesCard = TakesTableauElevensOrCourts;
  h.selection.isSelectionComplete = IsElevenOrCourtsComplete;
}

// Code 27: one card left on every pile.
void FillOneCardPerPile(GameKindHooks& h) { h.end.isGameWon = IsOneCardOnEveryPile; }

// Code 31: a top card outranked in its suit on another pile is discarded;
// an Ace alone on every pile, tested after every move.
void FillAceAlonePerPile(GameKindHooks& h) {
  h.legality.isSpecialFoundationMoveLegal = IsOutrankedOnAnotherTop;
  h.end.isGameWon = IsStockOutWithAnAceAlonePerPile;
  h.end.wonTestedAfterEveryMove = true;
}

// Code 34: the piles in order from their Aces, tested after every move.
void FillBaseCardsInOrder(GameKindHooks& h) {
  WonByScore(h, BaseCardsOrderScore);
  h.end.wonTestedAfterEveryMove = true;
}

// Code 35: the cards discarded, tested after every move.
void FillDiscardedCards(GameKindHooks& h) {
  WonByScore(h, DiscardedCardsScore);
  h.end.wonTestedAfterEveryMove = true;
}

// Code 41: the foundations after the first emptied; either button selects
// numbers matching court cards in a row; a discarded card kept aside leaves
// whichever pile holds it.
void FillEmptiedFoundations(GameKindHooks& h) {
  h.end.isGameWon = AreFoundationsAfterFirstEmpty;
  h.scoring.tableScore = EmptyFoundationsScore;
  h.selection.keptDiscardsLeaveEveryPile = true;
  h.selection.selectsWithEitherButton = true;
  h.selection.selectionTakesCard = TakesCourtsUnderFourteen;
  h.selection.isSelectionComplete = IsCourtsMatchedByNumbersComplete;
  h.selection.pressStockToSelect = PressStockDealsToTableaus;
}

// Code 42: piles stepping up from their bottom ranks, each with its count.
void FillRankSteps(GameKindHooks& h) {
  WonByScore(h, PileRankStepsScore);
  h.drawing.countsCardsPerPile = true;
}

// Code 43: a pile reading 9 down to 1.
void FillNineDownToOne(GameKindHooks& h) {
  h.end.isGameWon = IsAPileNineDownToOne;
  h.scoring.tableScore = NineDownToOneScore;
}

// Code 44: the tops adding up to 91, which the deal itself may do.
void FillSequenceOf91(GameKindHooks& h) {
  h.end.isGameWon = [] { return KindHooks().scoring.isTopRankSum91(); };
  h.scoring.tableScore = SequenceOf91Score;
  h.end.announceWin = AnnounceSequenceOf91;
  h.end.mayBeWonByTheDeal = true;
}

// The grid games that remove pairs: any pile pressed, the stock closes the
// grid up and refills it, and the stock's place has its own picture.
void GridPairsCommon(GameKindHooks& h) {
  h.drawing.stockShowsItsOwnPicture = true;
  h.selection.selectsFromAnyPile = true;
  h.selection.isSelectionComplete = IsPairComplete;
  h.selection.pressStockToSelect = PressStockClosesUpAndRefills;
}

// Code 45: suit partners in a line; won with four piles left.
void FillFourPilesLeft(GameKindHooks& h) {
  GridPairsCommon(h);
  h.end.isGameWon = AreFourPilesLeft;
  h.selection.selectionTakesCard = TakesSuitPartnersInLine;
}

// Code 8: neighbours of a rank; the pair leaves without a refill.
void FillGridPairs(GameKindHooks& h) {
  GridPairsCommon(h);
  h.selection.selectionTakesCard = TakesNeighboursOfARank;
  h.selection.removeSelection = DiscardSelectionOnly;
}

// --- The other select-and-remove games ---

// Code 1: numbers or four court cards of a rank.
void FillTensOrCourts(GameKindHooks& h) {
  h.selection.selectionTakesCard = TakesNumbersOrCourtsOfARank;
  h.selection.isSelectionComplete = IsTensOrCourtsComplete;
}

// Code 7: two cards at most making the rule's sum.
void FillTwoAtMost(GameKindHooks& h) { h.selection.selectionTakesCard = TakesTwoAtMost; }

// Codes 14 and 16: pairs of a rank from the tops; a press beside the tableau
// turns the stock (16 takes from any pile too).
void FillTopPairs(GameKindHooks& h) {
  h.selection.selectionTakesCard = TakesTopPairOfARank;
  h.selection.isSelectionComplete = IsPairOfARankComplete;
  h.selection.pressStockToSelect = PressBesideTableauTurnsStock;
}
void FillTopPairsFromAnyPile(GameKindHooks& h) {
  FillTopPairs(h);
  h.selection.selectsFromAnyPile = true;
}

// Code 17: elevens, or Jack, Queen and King.
void FillElevens(GameKindHooks& h) {
  h.selection.selectionTakesCard = TakesElevensOrCourts;
  h.selection.isSelectionComplete = IsElevenOrCourtsComplete;
}

// Code 18: eighteen with a court card, or an Ace alone.
void FillEighteens(GameKindHooks& h) {
  h.selection.selectionTakesCard = TakesTowardsEighteen;
  h.selection.isSelectionComplete = IsEighteenComplete;
}

// Code 20: cards in a row making 10, 20 or 30; the stock deals a row.
void FillDecade(GameKindHooks& h) {
  h.selection.selectsFromAnyPile = true;
  h.selection.isSelectionComplete = IsDecadeInRowComplete;
  h.selection.pressStockToSelect = PressStockDealsToTableaus;
}

// Code 24: nines, or ten, Jack, Queen and King.
void FillNines(GameKindHooks& h) {
  h.selection.selectionTakesCard = TakesNinesOrTenToKing;
  h.selection.isSelectionComplete = IsNinesOrTenToKingComplete;
}

// Code 47: rows of seven that close up as their pairs of a rank leave.
void FillRowsOfSeven(GameKindHooks& h) {
  WonByScore(h, ClearedRowsScore);
  h.selection.rowsOfSevenCloseUp = true;
  h.selection.selectsFromAnyPile = true;
  h.selection.selectionTakesCard = TakesRankPairTwoApartInRows;
  h.selection.isSelectionComplete = IsPairComplete;
  h.selection.pressStockToSelect = PressStockDropsSelectionAndDeals;
  h.selection.removeSelection = DiscardSelectionOnly;
}

// Code 48: pairs that match in a row; one card left once the stock is out.
void FillOneCardLeft(GameKindHooks& h) {
  h.end.isGameWon = IsStockOutWithOneCardLeft;
  h.scoring.tableScore = SecondFoundationScore;
  h.selection.selectsFromAnyPile = true;
  h.selection.selectionTakesCard = TakesRowMatchPair;
  h.selection.isSelectionComplete = IsPairComplete;
  h.selection.pressStockToSelect = PressStockDealsToTableaus;
  h.selection.removeSelection = ApplySelectedRowMatch;
}

// Code 52: eight cards gathered in the first reserve, tested after a move there.
void FillEightInReserve(GameKindHooks& h) {
  h.end.isGameWon = AreEightCardsLeftInFirstReserve;
  h.end.wonTestedAfterMoveToReserve = true;
}

// Code 55: cards of a suit selected, the tableau filled; the stock played out.
void FillStockPlayedOut(GameKindHooks& h) {
  h.presses.pressesTableauTopsOnly = true;
  h.end.isGameWon = IsStockEmpty;
  h.scoring.tableScore = TableauCardsScore;
  h.selection.selectionTakesCard = TakesTableauCardsOfASuit;
  h.selection.isSelectionComplete = IsNeverComplete;
  h.selection.afterCardSelected = FillTableauAndTestWon;
}

// Code 57: two piles' starters exchanged until the rows of the grid (the
// first sixteen piles, four a row) add up to the sums noted at the deal.
void FillGridRowSums(GameKindHooks& h) {
  h.drawing.showsFoundationRowSums = true;
  h.selection.selectionTakesCard = TakesPileStarters;
  h.selection.isSelectionComplete = IsNeverComplete;
  h.selection.afterCardSelected = ExchangeSelectedPair;
  h.end.isGameWon = DoGridRowSumsMatchTheirTargets;
  h.scoring.tableScore = GridRowSumsScore;
}

// Code 58: the five foundations' sum matches its target.
void FillFiveFoundationSum(GameKindHooks& h) {
  h.drawing.showsTargetSum = true;
  h.end.isGameWon = DoFiveFoundationSumsMatchTheirTarget;
  h.scoring.tableScore = FiveFoundationSumScore;
}

}  // namespace

const std::vector<GameKindEntry>& GameKinds() {
  static const std::vector<GameKindEntry> kinds = {
      {"waste building, following the waste", {special_code::kWasteFollowing}, FillWasteByFollowing<false>},
      {"waste building, following round the corner",
       {special_code::kWasteFollowingRoundTheCorner},
       FillWasteByFollowing<true>},
      {"waste building, rank neighbours", {special_code::kWasteRankNeighbours}, FillWasteByNeighbours},
      {"pairing tableau tops", {special_code::kPairingTableauTops}, FillPairingTops},
      {"pairing with the stock", {special_code::kPairingWithStock}, FillPairingWithStock},
      {"pairing with either button", {special_code::kPairingAnyButton}, FillPairingAnyButton},
      {"gap rows of suit runs", {special_code::kGapRowsOfSuitRuns}, FillGapRowsOfRuns},
      {"gap rows of sequences", {special_code::kGapRowsInARing}, FillGapRowsOfSequences},
      {"ace to king turns", {special_code::kAceToKingTurns}, FillAceToKingTurns},
      {"memory of twins", {special_code::kMemoryOfTwins}, FillMemoryOfTwins},
      {"memory of ranks", {special_code::kMemoryOfRanks}, FillMemoryOfRanks},
      {"twin matches", {special_code::kTwinMatches}, FillTwinMatches},
      {"face-down cards fixed", {special_code::kFaceDownCardsFixed}, FillFaceDownFixed},
      {"middle row fixed", {special_code::kMiddleRowFixed}, FillMiddleRowFixed},
      {"covered rows", {special_code::kCoveredRows}, FillCoveredRows},
      {"poker squares", {special_code::kPokerSquares, special_code::kPokerSquaresToo}, FillPokerSquares},
      {"spaces filled before a deal", {special_code::kSpacesFilledBeforeDeal}, FillSpacesBeforeDeal},
      {"no deal over spaces", {special_code::kNoDealOverSpaces}, FillNoDealOverSpaces},
      {"kings from the stock", {special_code::kKingsFromStock}, FillKingsFromStock},
      {"second row before a deal", {special_code::kSecondRowBeforeDeal}, FillSecondRowBeforeDeal},
      {"counted stock deals", {special_code::kCountedStock}, FillCountedStockDeals},
      {"four of a kind", {special_code::kFourOfAKind}, FillFourOfAKind},
      {"foundation hints", {special_code::kFoundationHints}, FillFoundationHints},
      {"doubled foundations", {special_code::kDoubledFoundations}, FillDoubledFoundations},
      {"court partners", {special_code::kCourtPartners}, FillCourtPartners},
      {"aces of reserve and waste", {special_code::kAcesOfReserveAndWaste}, FillAcesOfReserveAndWaste},
      {"row slots", {special_code::kRowSlots}, FillRowSlots},
      {"waste in groups of 20", {special_code::kWasteGroupsOfTwenty}, FillWasteGroupsOf20},
      {"four on the first pile", {special_code::kFourOnFirstPile}, FillFourOnFirstPile},
      {"royal couple", {special_code::kRoyalCouple}, FillRoyalCouple},
      {"tableau pairs", {special_code::kTableauPairs}, FillTableauPairs},
      {"tableau elevens", {special_code::kTableauElevens}, FillTableauElevens},
      {"tens or courts", {special_code::kTensOrCourts}, FillTensOrCourts},
      {"two at most", {special_code::kTwoAtMost}, FillTwoAtMost},
      {"top pairs", {special_code::kTopPairs}, FillTopPairs},
      {"top pairs from any pile", {special_code::kTopPairsFromAnyPile}, FillTopPairsFromAnyPile},
      {"elevens", {special_code::kElevens}, FillElevens},
      {"eighteens", {special_code::kEighteens}, FillEighteens},
      {"decade", {special_code::kDecade}, FillDecade},
      {"nines", {special_code::kNines}, FillNines},
      {"one card per pile", {special_code::kOneCardPerPile}, FillOneCardPerPile},
      {"an ace alone per pile", {special_code::kAceAlonePerPile}, FillAceAlonePerPile},
      {"base cards in order", {special_code::kBaseCardsInOrder}, FillBaseCardsInOrder},
      {"discarded cards", {special_code::kDiscardedCards}, FillDiscardedCards},
      {"emptied foundations", {special_code::kEmptiedFoundations}, FillEmptiedFoundations},
      {"rank steps", {special_code::kRankSteps}, FillRankSteps},
      {"nine down to one", {special_code::kNineDownToOne}, FillNineDownToOne},
      {"sequence of 91", {special_code::kSumOfNinetyOne}, FillSequenceOf91},
      {"four piles left", {special_code::kFourPilesLeft}, FillFourPilesLeft},
      {"grid pairs", {special_code::kGridPairs}, FillGridPairs},
      {"rows of seven", {special_code::kRowsOfSeven}, FillRowsOfSeven},
      {"one card left", {special_code::kOneCardLeft}, FillOneCardLeft},
      {"eight in the reserve", {special_code::kEightInReserve}, FillEightInReserve},
      {"stock played out", {special_code::kCoverASuit}, FillStockPlayedOut},
      {"grid row sums", {special_code::kGridRowSums}, FillGridRowSums},
      {"five foundation sum", {special_code::kFiveFoundationSum}, FillFiveFoundationSum},
  };
  return kinds;
}
