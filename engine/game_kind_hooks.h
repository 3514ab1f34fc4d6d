#pragma once
// What a game does its own way, one table of hooks per special game kind
// (rule::kSpecialGameCode): its automatic moves, presses, legality tests,
// scores and won test. Every kind starts from the common table (the engine's
// own steps) and changes only the entries that make it special; the engine
// calls the hook of the game in play and never tests the kind itself.
// A new kind is one table (game_kinds.cpp) and its line in the list there;
// the registry (game_kind_registry.cpp) fills the tables from that list.
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/move_target.h"
#include "engine/pile_ref.h"
#include "engine/table_geometry.h"

// What a kind makes of a press on a tableau card before the common road.
struct KindPress {
  enum Outcome {
    kCommonRoad,  // not the kind's own press: the common road takes it
    kPickCard,    // the card is lifted; the drag goes on as usual
    kSettled,     // the press is over, with `result`
  };
  Outcome outcome = kCommonRoad;
  bool result = false;
};

// The page that ends a memory game.
struct MemoryEndPage {
  int page = -1;
  int eachMatch = 0, eachMiss = 0;
  bool showsGridSize = false;
};

// Presses that are the kind's own.
struct KindPresses {
  // A press on a tableau card (pile from 0); button as the mouse road's.
  std::function<KindPress(int button, const TableHit& hit, int pile)> pressTableauCard;
  // A press on the stock before the common deal; a value settles the press.
  std::function<std::optional<bool>()> pressStock;
  // A press on the visible stock's card before it is lifted.
  std::function<std::optional<bool>(const TableHit& hit)> pressVisibleStock;
  // The right button belongs to the kind's own presses (no click to a
  // destination).
  bool ownsRightPress = false;
  // A lifted card goes straight to the second waste.
  bool liftedCardGoesToWaste = false;
  // The game is played by presses on cards rather than drags (the search
  // for a winning play presses them).
  bool playedByPresses = false;
  // Only the top card of a tableau pile answers a press.
  bool pressesTableauTopsOnly = false;
  // The right button moves a card into the first gap that takes it.
  bool fillsGapsByRightPress = false;
};

// What the kind allows that others do not, and its own legality tests
// (foundation, deal-order, row, grid and jump rules).
struct KindLegality {
  // A card may be dropped on a face-down tableau top.
  bool dropsOnFaceDownTops = false;
  // A tableau pile whose cards all left keeps their places ("000"): it
  // counts as empty for the won test.
  bool emptyPilesKeepPlaces = false;
  // A drop that names no pile lands only on a row slot its card matches.
  bool dropsOnlyOnMatchingRowSlots = false;
  // A card dropped on a tableau row goes into one of its gap slots.
  bool tableauDropsFillGaps = false;
  // The waste is taken in groups of 20 cards: a tableau card reaches a
  // foundation only at a group boundary, a drop on the tableau stands in
  // the undo list as a move of its own, and a counter shows the group.
  bool wasteTakenInGroupsOf20 = false;
  // Step foundations: suit of the bottom card, rank already on the foundation before.
  std::function<bool(int card, int foundation)> isStepFoundationPlayLegal;
  // The tableau pile is the next one in the cyclic order of dealing from the waste.
  std::function<bool(bool byWasteCount, int pile)> isNextDealTargetPile;
  // A foundation move the kind allows beyond the foundation's rule (false
  // in the common table).
  std::function<bool(int card, int top, int foundation)> isSpecialFoundationMoveLegal;
  // Start card of a foundation in the two-colour pairing games.
  std::function<bool(int foundation, int card)> isFoundationStartAllowed;
  // Every reserve after this one up to the end of its half is empty.
  std::function<bool(int reserve)> areFollowingReservePilesEmpty;
  // The waste is at a boundary of its groups of 20 cards.
  std::function<bool()> isStockGroupBoundary;
  std::function<bool(int card, int pile, int rank)> isRowSlotPlacementLegal;
  std::function<bool(int card, int pile)> isEmptyTargetAllowed;
  std::function<bool(int pile)> isAdjacentGridPlacement;
  // A card of the tableau pile may leave it at all: every road that takes a
  // tableau card (a press, a click to its destination, autoplay) asks.
  std::function<bool(int pile)> isTableauPileFree;
  // A card from pile `from` may jump into the empty tableau pile `pile`.
  std::function<bool(const PileRef& from, int pile)> findJumpedPile;
};

// The stock, the waste and the deal.
struct KindStock {
  // The stock deals nothing until the second row is filled.
  bool stockWaitsForSecondRow = false;
  // Each deal from the stock is counted (and the undo entry says so).
  bool countsStockDeals = false;
  // Turning the waste back drops the new stock bottom from the selection.
  bool wasteTurnBackUnselectsStockBottom = false;
  // A card onto the second waste plays the foundation's sound.
  bool secondWasteSoundsLikeFoundation = false;
  // Four cards of a rank together on a tableau pile leave for the waste,
  // whether dealt there or moved.
  bool fourOfAKindLeaves = false;
  // The upper foundations start at twice their lower partner's rank, and
  // their hints add the partner's rank.
  bool upperFoundationsDoubleLowerOnes = false;
  // The aces of the reserve and the waste are dealt to the foundations.
  bool dealsAcesOfReserveAndWaste = false;
  // The Queen and King of hearts are dealt apart.
  bool dealsHeartsQueenAndKing = false;
};

// Automatic moves (true when a card moved) and the steps that follow a move.
struct KindMoves {
  std::function<bool()> autoPlayToFoundations;
  std::function<bool()> autoFillTableaus;
  std::function<void()> triggerFillTableaus;
  // A face-down card turned up where it lies (tableau top or reserve).
  std::function<void(int card, int x, int y, const PileRef& pile)> applyFaceUpRule;
  // Every face-down tableau top turned up when the game turns them by itself.
  std::function<bool()> turnUpTableauTops;
  // The first move of a game that fills the tableau first (rule::kOpeningMoveRule).
  std::function<bool(int card, const MoveTarget& target)> restrictBeforeFill;
  // The tableau is gathered and dealt again by the game's redeal method.
  std::function<void()> redealTableau;
  std::function<void(int foundation)> sortFoundation;
  // Rows that keep their gaps close up after a card left them (fan mode 12).
  std::function<void()> compactGappedRows;
  // A completed thirteen-card sequence on tableau pile `pile` leaves for its
  // foundation (completed_sequence.h).
  std::function<bool(int pile)> removeCompletedSequence;
  // Four cards of a rank together on top of tableau pile `pile` leave for
  // the waste (when fourOfAKindLeaves).
  std::function<void(int pile)> removeFourOfAKind;
  // The row of seven that holds tableau pile `pile` closes up leftwards
  // (when rowsOfSevenCloseUp).
  std::function<void(int pile)> closeUpRowOfSeven;
  // A jack or king just played to a foundation brings its partner along
  // (nothing in the common table).
  std::function<void(int card)> autoMoveToDestPile;
  // The kind's own steps after a card or run landed on tableau pile i.
  std::function<void(int card, const PileRef& from, int pile)> afterTableauMove;
  // What a tableau pile does once a card landed on it (after the common
  // steps of afterTableauMove, the single-card deal included; nothing in the
  // common table).
  std::function<void(int card, int pile)> cardLandedOnTableau;
  std::function<void()> dealKingsToFoundations;
  // The step the game clock runs each second while the game is timed, with
  // the game's elapsed seconds (nothing in the common table); true when it
  // changed the table.
  std::function<bool(long long elapsedSeconds)> clockStep;
};

// Selections, rows, gaps and memory cards; the select-and-remove games
// (rule::kSelectAndRemove) and what a discarded selection leaves behind.
struct KindSelection {
  // The pairing and row games' own presses (true when the press was theirs).
  std::function<bool(int card, const TableHit& hit)> selectCardForPairing;
  // The row games' tests on the selection (foundation 1) and their move.
  std::function<bool()> areSelectedCardsInRow;
  std::function<bool()> isRowMatchMoveLegal;
  std::function<bool(bool apply)> applyRowMatchMove;
  std::function<bool(const PileRef& pile, int card)> hasGapFillMove;
  std::function<bool(int card, int pile, int slot)> moveIntoGapSlot;
  std::function<bool()> checkSpacesFilledBeforeDeal;
  std::function<bool()> checkSecondRowFilled;
  std::function<void(int card, const TableHit& hit)> turnMemoryCard;
  // The chain games: the selection (foundation 1) is a valid chain so far;
  // complete when it crosses the grid.
  std::function<bool(bool& complete)> isSelectedChainValid;
  // The pairing games: the rank sum that completes a pair; a kind that
  // builds chains instead (isSelectedChainValid) has none.
  int pairRankSum = 0;
  bool selectsChains = false;
  // The selection (foundation 1) passes and is kept out of the undo list.
  bool selectionOutsideUndo = false;
  // Memory: a pair is the same card of both decks, not just the same rank.
  bool memoryPairsAreTwins = false;
  // The memory games: face-down cards are turned by a press to be matched,
  // and the end of the game shows the page of matches and misses.
  bool isMemoryGame = false;
  // The gap games: a slot that takes the card, as the right button's search
  // and as the move into it test it (nothing in the common table).
  std::function<bool(int card, int pile, int slot)> searchedGapTakesCard;
  std::function<bool(int card, int pile, int slot)> gapTakesCard;
  // The left button selects from any pile, not only from the tableau.
  bool selectsFromAnyPile = false;
  // Either button selects, from any pile; an empty foundation pressed beeps.
  bool selectsWithEitherButton = false;
  // A press on a face-down tableau top turns it up.
  bool turnsFaceDownTopsByPress = false;
  // A press that acts on the stock instead of selecting (true when it did).
  std::function<bool(const TableHit& hit)> pressStockToSelect;
  // The selection, the new card last, may take that card (any card in the
  // common table) / is complete (its ranks add up to the rule's sum).
  std::function<bool(const std::vector<int>& selection, const TableHit& hit)> selectionTakesCard;
  std::function<bool(const std::vector<int>& selection)> isSelectionComplete;
  // What the selection does once it took a card, before the completeness
  // test; a value settles the press (nothing in the common table).
  std::function<std::optional<bool>(const std::vector<int>& selection)> afterCardSelected;
  // A complete selection leaves the table (discarded, then the tableau
  // refilled, in the common table).
  std::function<void()> removeSelection;
  // Rows of seven close up, and a row left with one pile gives up its top.
  bool rowsOfSevenCloseUp = false;
  // A discarded card kept aside leaves the table even from other piles.
  bool keptDiscardsLeaveEveryPile = false;
  // A discard counts as a move from the tableau.
  bool discardsCountFromTableau = false;
  // The tableau is filled again after each discard.
  bool refillsTableauAfterDiscard = false;
};

// Scores.
struct KindScoring {
  // The running score of the table (the cards played in the common table).
  std::function<int()> tableScore;
  // The grid's poker hands make the score, which the kind keeps itself.
  bool scoresPokerHands = false;
  // Computes and shows the score of the table and runs the one lost test;
  // called after a deal, a move, undo and loading a game.
  std::function<void()> checkSpecialGameState;
  // Adds points for cards played (or, with recompute, recomputes the score)
  // and shows the running total.
  std::function<void(int points, bool recompute)> addScore;
  // Poker squares: the grid scored (and its total stored) after `lastCard`.
  std::function<void(int lastCard)> scorePokerSquares;
  // The tableau top ranks add up to 91.
  std::function<bool()> isTopRankSum91;
  // The row sequence score of the sequence-building grid games (-32 for a
  // table without any run).
  std::function<int()> computeRowSequenceScore;
  // Length of the ascending sequence held in the first reserve.
  std::function<int()> aceToKingSequenceLength;
  // Tableau cards matched by their twin on the foundations.
  std::function<int()> countTwinMatches;
};

// How the table shows the kind.
struct KindDrawing {
  // Hints over the foundations say which rank each takes next.
  bool showsFoundationHints = false;
  // Numbers over the tableau piles (and "13" over the reserve).
  bool numbersTableauPiles = false;
  bool numbersReserveAs13 = false;
  // Each tableau pile is labelled with its card count ("Completed" at 13).
  bool countsCardsPerPile = false;
  // The stock's empty place shows the kind's own picture.
  bool stockShowsItsOwnPicture = false;
  // Pressed cards are selected into the first foundation, which the table
  // does not show as a pile.
  bool selectsIntoFirstFoundation = false;
  // The first tableau pile's cards are dealt from beyond the left edge.
  bool dealsFromLeftEdge = false;
  // A lone card that is not its pile's base stays at the pile's top place.
  bool loneCardOffBaseStaysOnTop = false;
  // The table scrolls whatever its fan mode.
  bool tableScrolls = false;
  // Texts over the table: the target sum, the foundation rows' sums.
  bool showsTargetSum = false;
  bool showsFoundationRowSums = false;
};

// The end of a game.
struct KindEnd {
  // The won test: the table cleared in the common table.
  std::function<bool()> isGameWon;
  // The won test runs after every move, or after every move to a reserve.
  bool wonTestedAfterEveryMove = false;
  bool wonTestedAfterMoveToReserve = false;
  // The game may be won by its deal.
  bool mayBeWonByTheDeal = false;
  // However the game ends, played out or left, its result is the running
  // total against the score to win, even a score to win of 0 (where the
  // common end takes the won test's last answer).
  bool resultIsScoreToWin = false;
  // Said when the game is won, before the result is recorded.
  std::function<void()> announceWin;
  // The table that loses the game by itself (never in the common table).
  std::function<bool(int score)> isLostByTable;
  // The memory games' end page: its number (-1 none), the points of a match
  // and of a miss, whether it shows the grid's size, and how the matches and
  // misses are counted (the pairs on the second waste in the common table).
  MemoryEndPage memoryEndPage;
  std::function<void(int& matches, int& misses)> countMemoryMatches;
};

// What a game does its own way, by concern; every member starts from the
// engine's own step or from "not the kind's own".
struct GameKindHooks {
  KindPresses presses;
  KindLegality legality;
  KindStock stock;
  KindMoves moves;
  KindSelection selection;
  KindScoring scoring;
  KindDrawing drawing;
  KindEnd end;
};

inline constexpr int kSpecialCodeCount = 100;

// The table of every special code (0 .. kSpecialCodeCount - 1), and the
// common one that codes out of range get.
struct KindTableSet {
  std::array<GameKindHooks, kSpecialCodeCount> byCode;
  GameKindHooks common;
};

// What fills the tables at their first use. The kinds' steps live above
// every module that calls a hook, so the registry that knows them hands
// this in (game_kind_registry.cpp) and nothing here includes it.
using KindTablesFiller = void (*)(KindTableSet& tables);
void SetKindTablesFiller(KindTablesFiller filler);

// The table of the game in play, by its special code.
const GameKindHooks& KindHooks();
// The table of any special code (the common table for codes out of range),
// for what is asked of a game that is not in play.
const GameKindHooks& KindHooksOf(int specialCode);

// Swaps the table of a special code (0 .. kSpecialCodeCount - 1) with
// `hooks`, which then holds the table it replaced; other codes are refused
// (false).
bool InstallGameKind(int specialCode, GameKindHooks& hooks);

// A kind's table for the object's life (tests, fake kinds).
class ScopedGameKind {
 public:
  ScopedGameKind(int specialCode, GameKindHooks hooks) : code_(specialCode), hooks_(std::move(hooks)) {
    InstallGameKind(code_, hooks_);
  }
  ~ScopedGameKind() { InstallGameKind(code_, hooks_); }
  ScopedGameKind(const ScopedGameKind&) = delete;
  ScopedGameKind& operator=(const ScopedGameKind&) = delete;

 private:
  int code_;
  GameKindHooks hooks_;  // while installed: the table it replaced
};
