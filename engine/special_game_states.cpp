#include "engine/special_game_states.h"

#include <string>

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_window_ui.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/player_messages.h"
#include "engine/running_score.h"
#include "engine/state_words.h"
#include "engine/table_drawing.h"
#include "engine/won_lost_tests.h"
#include "foundation/card_codes.h"
#include "foundation/game_state.h"

namespace {

int Misses() { return MainGame().Word(state::kMemoryMisses); }
int SecondWasteCount() { return PileCardCount(SecondWastePile()); }

// Code 32: 5 for a two at the bottom, then 5 per card climbing in its suit,
// up to the slot below the last.
int RunFromTwoScore(const std::string& pile) {
  const int n = PileCardCount(pile);
  if (n < 1 || CardRank(PileBottom(pile)) != 2) return 0;
  int score = 5;
  for (int k = 1; k <= n - 2; ++k) {
    const int below = PileCardAt(pile, k - 1), card = PileCardAt(pile, k);
    if (CardSuit(card) < 0 || CardSuit(card) != CardSuit(below) || CardRank(card) != CardRank(below) + 1) break;
    score += 5;
  }
  return score;
}

// Code 34: the piles in order, each starting with the Ace of hearts or
// diamonds shifted by its place.
int BaseCardsInOrderScore() {
  int score = 0;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const std::string& pile = TableauPile(i);
    if (pile.empty()) break;
    const int bottom = PileBottom(pile);
    if (bottom != i + 1 && bottom != i + 14) break;
    score += 10;
  }
  return score;
}

// Code 40: a face-up card of pile i whose rank is i + 1 is in its place.
bool IsClockCardInPlace(int pile, int card) { return !IsCardFaceDown(card) && CardRank(card) == pile + 1; }

// 5 per card in its place.
int ClockCardsScore() {
  int score = 0;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const std::string& pile = TableauPile(i);
    for (int k = 0; k < PileCardCount(pile); ++k) score += IsClockCardInPlace(i, PileCardAt(pile, k)) ? 5 : 0;
  }
  return score;
}

// The Kings in their place on the thirteenth pile.
int KingsUpOnPile13() {
  if (TableauPilesInUse() < 13) return 0;
  const std::string& pile = TableauPile(12);
  int kings = 0;
  for (int k = 0; k < PileCardCount(pile); ++k) kings += IsClockCardInPlace(12, PileCardAt(pile, k)) ? 1 : 0;
  return kings;
}

// Code 42: each pile read upwards from its bottom card's rank, King to Ace.
int RankStepsScore() {
  int score = 0;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const std::string& pile = TableauPile(i);
    if (pile.empty()) continue;
    int expected = CardRank(PileBottom(pile));
    for (int k = 0; k < PileCardCount(pile); ++k) {
      if (CardRank(PileCardAt(pile, k)) == expected) score += 5;
      expected = NextRankWrap(expected);
    }
  }
  return score;
}

int EmptyFoundationsAfterFirst() {
  int count = 0;
  for (int f = 1; f < FoundationsInUse(); ++f) count += FoundationPile(f).empty() ? 1 : 0;
  return count;
}

int NineDownToOnePiles() {
  int count = 0;
  for (int i = 0; i < TableauPilesInUse(); ++i) count += IsNineDownToOne(TableauPile(i)) ? 1 : 0;
  return count;
}

int TableauCards(int first, int count) {
  int cards = 0;
  for (int i = first; i < first + count; ++i) cards += PileCardCount(TableauPile(i));
  return cards;
}

void AnnounceLostGame() {
  TellPlayer("The game is lost.");
  GetMainWindowUi().RepaintMainWindows();
  GetMainWindowUi().FinishGame();
  GetTableDrawing().ShowEmptyTable();
}

}  // namespace

int RunsFromTwoScore() {
  int score = 5 * Rule(rule::kScoreBase) - Rule(rule::kDeckSize);
  for (int i = 0; i < TableauPilesInUse(); ++i) score += RunFromTwoScore(TableauPile(i));
  return score;
}

int BaseCardsOrderScore() { return -Rule(rule::kDeckSize) + BaseCardsInOrderScore(); }

int DiscardedCardsScore() { return -Rule(rule::kDeckSize) + 10 * SecondWasteCount(); }

int AceToKingRunScore() { return -52 + 15 * KindHooks().scoring.aceToKingSequenceLength() - Misses(); }

int MemoryPairsScore() { return -52 + 10 * (SecondWasteCount() / 2) - 2 * Misses(); }

int TwinMatchesScore() { return -Rule(rule::kDeckSize) + 10 * KindHooks().scoring.countTwinMatches(); }

int ConcentrationPairsScore() { return -52 + 7 * (SecondWasteCount() / 2) - Misses(); }

int ClockPilesScore() { return -Rule(rule::kDeckSize) + ClockCardsScore(); }

bool IsClockLostByKings(int score) {
  return KingsUpOnPile13() == 4 && score != Rule(rule::kFourKingsScore) && GetGameFlag(game_flag::kGameInProgress);
}

int EmptyFoundationsScore() { return -Rule(rule::kDeckSize) + 20 * EmptyFoundationsAfterFirst(); }

int PileRankStepsScore() { return -Rule(rule::kDeckSize) + RankStepsScore(); }

int NineDownToOneScore() { return -Rule(rule::kDeckSize) + 225 * NineDownToOnePiles(); }

int SequenceOf91Score() { return KindHooks().scoring.isTopRankSum91() ? 150 : -Rule(rule::kDeckSize); }

int ClearedRowsScore() {
  const int deck = Rule(rule::kDeckSize);
  return EmptyTableauPileCount() == TableauPilesInUse() ? -deck + 5 * deck : -deck + 5 * SecondWasteCount();
}

int SecondFoundationScore() {
  return 5 * Rule(rule::kScoreBase) - Rule(rule::kDeckSize) + 5 * PileCardCount(FoundationPile(1));
}

int FirstPilesScore() { return 5 * Rule(rule::kScoreBase) - Rule(rule::kDeckSize) + 5 * TableauCards(0, 24); }

int TableauCardsScore() { return -Rule(rule::kDeckSize) + 5 * TableauCards(0, TableauPilesInUse()); }

int GridRowSumsScore() {
  int score = 0;
  GridRowSumsMatch(score);
  return score;
}

int FiveFoundationSumScore() {
  int score = 0;
  FiveFoundationSumMatches(score);
  return score;
}

SpecialScore ComputeSpecialScore(int code) {
  const GameKindHooks& hooks = KindHooksOf(code);
  SpecialScore result;
  result.keptByKind = hooks.scoring.scoresPokerHands;
  if (!result.keptByKind) result.score = hooks.scoring.tableScore();
  return result;
}

void CheckSpecialGameState() {
  const GameKindHooks& hooks = KindHooks();
  const SpecialScore result = ComputeSpecialScore(Rule(rule::kSpecialGameCode));
  if (result.keptByKind) hooks.scoring.scorePokerSquares(-1);
  if (!result.keptByKind && hooks.end.isLostByTable(result.score)) AnnounceLostGame();
  if (!result.keptByKind) StoreRunningScore(result.score);
  if (hooks.drawing.showsFoundationHints) GetTableDrawing().DrawFoundationHints();
  if (Rule(rule::kFoundationMethod) == build_rule::kJokerFoundation ||
      Rule(rule::kFoundationMethod) == build_rule::kJokerFoundationJokerStarts)
    GetTableDrawing().DrawCardFaceText();
}
