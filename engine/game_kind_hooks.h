#pragma once
// What a game does its own way, one table of hooks per special game kind
// (rule::kSpecialGameCode): its automatic moves, presses, legality tests,
// scores and won test. Every kind starts from the common table (the engine's
// own steps) and changes only the entries that make it special; the engine
// calls the hook of the game in play and never tests the kind itself.
// A new kind is one table (game_kinds.cpp) and its line in the list there.
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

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

struct GameKindHooks {
  // --- Presses that are the kind's own ---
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
  // A press on the stock that wins the game ends it at once.
  bool stockPressCanWin = false;

  // --- What the kind allows that others do not ---
  // A card may be dropped on a face-down tableau top.
  bool dropsOnFaceDownTops = false;
  // A tableau pile whose cards all left keeps their places ("000"): it
  // counts as empty for the won test.
  bool emptyPilesKeepPlaces = false;

  // --- Automatic moves (true when a card moved) ---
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
  // Special code 30: a jack or king just played to a foundation moves on.
  std::function<void(int card)> autoMoveToDestPile;
  // The kind's own steps after a card or run landed on tableau pile i.
  std::function<void(int card, int sourceLocation, int pile)> afterTableauMove;
  std::function<void()> dealKingsToFoundations;

  // --- Selections, rows, gaps and memory cards ---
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

  // --- Legality (foundation, deal-order, row, grid and jump rules) ---
  // Step foundations: suit of the bottom card, rank already on the foundation before.
  std::function<bool(int card, int foundation)> isStepFoundationPlayLegal;
  // The tableau pile is the next one in the cyclic order of dealing from the waste.
  std::function<bool(bool byWasteCount, int pile)> isNextDealTargetPile;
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
  // A card at `location` may jump into the empty tableau pile `pile`.
  std::function<bool(int location, int pile)> findJumpedPile;

  // --- Scores and the end of a game ---
  std::function<bool()> isGameWon;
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

// The engine's own steps, which every kind starts from.
GameKindHooks CommonKindHooks();

// The table of the game in play, by its special code.
const GameKindHooks& KindHooks();

// Swaps the table of a special code (0 .. kSpecialCodeCount - 1) with
// `hooks`, which then holds the table it replaced; other codes are refused
// (false).
inline constexpr int kSpecialCodeCount = 100;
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
