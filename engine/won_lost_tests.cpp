/*
 * Answers whether the game in play is won by reading piles, scores and rule values. IsGameWon
 * hands the question to the test that the current kind supplies, and AnnounceSpecialWin asks it
 * again before letting the kind speak. The tests share a few helpers: EveryTableauPile stops at
 * the first pile in use that fails, while others count cards or tell gap slots from real cards.
 * Gaps matter because a pile can hold slots without holding a card.
 */
#include "engine/won_lost_tests.h"

#include <string>

#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_window_ui.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/player_messages.h"
#include "engine/running_score.h"
#include "foundation/card_codes.h"

namespace {

int TableauCount(int i) { return PileCardCount(TableauPile(i)); }

// Every tableau pile in use satisfies the test.
template <typename Test>
bool EveryTableauPile(Test test) {
  // With no pile in use the loop does not run and the answer is true.
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    if (!test(i)) return false;
  }
  return true;
}

int NonEmptyTableauPiles() {
  int count = 0;
  for (int i = 0; i < TableauPilesInUse(); ++i) count += TableauPile(i).empty() ? 0 : 1;
  return count;
}

// Slots of a pile that hold a card (gap slots "000" left out).
int CardsAmongSlots(const std::string& pile) {
  int count = 0;
  for (int k = 0; k < PileCardCount(pile); ++k) count += PileCardAt(pile, k) >= 1 ? 1 : 0;
  return count;
}

bool IsTableauPileEmptyForWin(int i) {
  const std::string& pile = TableauPile(i);
  // Gap slots make the text non-empty, so a kind that keeps places needs the second test to see a
  // pile without cards as empty.
  return pile.empty() || (KindHooks().legality.emptyPilesKeepPlaces && IsAllZeros(pile));
}

// Slots 1 to n-1 of an n-slot pile climb in one suit from a two (n >= 3).
bool IsRunFromTwoBelowGap(const std::string& pile) {
  const int n = PileCardCount(pile);
  if (n < 3) return true;
  if (CardRank(PileCardAt(pile, 0)) != 2) return false;
  // Stops before the last slot, which EndsInGap checks. With 5 slots, k runs from 1 to 3, so slots
  // 0 to 3 must read 2, 3, 4, 5 in one suit. The negative-suit test keeps two suitless slots from
  // passing as equal suits.
  for (int k = 1; k <= n - 2; ++k) {
    const int below = PileCardAt(pile, k - 1), card = PileCardAt(pile, k);
    if (CardSuit(card) < 0 || CardSuit(card) != CardSuit(below) || CardRank(card) != CardRank(below) + 1) return false;
  }
  return true;
}

bool EndsInGap(const std::string& pile) { return !pile.empty() && PileTop(pile) == 0; }

}  // namespace

bool IsNineDownToOne(const std::string& pile) {
  if (PileCardCount(pile) != 9) return false;
  for (int k = 0; k < 9; ++k) {
    // Slot 0 must be a 9 and slot 8 a 1; suits are not compared.
    if (CardRank(PileCardAt(pile, k)) != 9 - k) return false;
  }
  return true;
}

bool IsTableCleared() {
  if (!StockPile().empty() || !WastePile().empty()) return false;
  if (!EveryTableauPile(IsTableauPileEmptyForWin)) return false;
  for (int r = 0; r < ReservesInUse(); ++r) {
    if (!ReservePile(r).empty()) return false;
  }
  return true;
}

bool IsGameWon() { return KindHooks().end.isGameWon(); }

bool IsEveryTableauPileFilled() {
  return EveryTableauPile([](int i) { return !TableauPile(i).empty(); });
}

// Four is an upper limit, so a first pile with fewer cards, or none, also passes.
bool IsStockOutWithFourOnFirstPile() { return StockPile().empty() && TableauCount(0) <= 4; }

bool IsOneCardOnEveryPile() {
  return EveryTableauPile([](int i) { return TableauCount(i) == 1; });
}

bool IsStockOutWithAnAceAlonePerPile() {
  // The count is tested first, so the top card is looked up only on a pile that has one.
  return StockPile().empty() &&
         EveryTableauPile([](int i) { return TableauCount(i) == 1 && CardRank(PileTop(TableauPile(i))) == 1; });
}

bool AreRowsRunsFromTwoBeforeAGap() {
  return EveryTableauPile([](int i) { return EndsInGap(TableauPile(i)) && IsRunFromTwoBelowGap(TableauPile(i)); });
}

bool IsScoreToWinReached() { return GetRunningScore() >= Rule(rule::kScoreToWin); }

bool IsRowSequenceScoreToWinReached() {
  return KindHooks().scoring.computeRowSequenceScore() >= Rule(rule::kScoreToWin);
}

bool AreFoundationsAfterFirstEmpty() {
  // Starts at 1 because the first foundation may hold anything; with only one in use the answer is
  // true.
  for (int f = 1; f < FoundationsInUse(); ++f) {
    if (!FoundationPile(f).empty()) return false;
  }
  return true;
}

bool IsAPileNineDownToOne() {
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    if (IsNineDownToOne(TableauPile(i))) return true;
  }
  return false;
}

// Exactly four: a table already down to three piles does not pass.
bool AreFourPilesLeft() { return NonEmptyTableauPiles() == 4; }

bool IsStockOutWithOneCardLeft() { return StockPile().empty() && CardsAmongSlots(TableauPile(0)) == 1; }

bool AreFirst24PilesOfFour() {
  // Looks at a fixed 24 piles, whatever number is in use.
  for (int i = 0; i < 24; ++i) {
    if (TableauCount(i) != 4) return false;
  }
  return true;
}

bool AreEightCardsLeftInFirstReserve() {
  return EveryTableauPile([](int i) { return TableauPile(i).empty(); }) && StockPile().empty() &&
         WastePile().empty() && PileCardCount(ReservePile(0)) == 8;
}

bool IsStockEmpty() { return StockPile().empty(); }

bool DoGridRowSumsMatchTheirTargets() {
  // An empty grid "matches" targets that were never dealt (all 0): a table
  // is won by its sums only once it holds cards.
  int endCode = 0;
  // The emptiness test must stay first, since it keeps the sums from being compared on an empty
  // grid. The end code is not read here.
  return !TableauPilesEmpty(0, 15) && GridRowSumsMatch(endCode);
}

bool DoFiveFoundationSumsMatchTheirTarget() {
  int endCode = 0;
  return FiveFoundationSumMatches(endCode);
}

void AnnounceSpecialWin() {
  if (IsGameWon()) KindHooks().end.announceWin();
}

void AnnounceSequenceOf91() {
  TellPlayer("Your sequence is equal to 91.\nThe game is won.", "Game won");
  GetMainWindowUi().RepaintMainWindows();
}
