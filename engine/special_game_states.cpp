#include "engine/special_game_states.h"

#include <string>

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_window_ui.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/scores.h"
#include "engine/state_words.h"
#include "engine/table_drawing.h"
#include "engine/won_lost_tests.h"
#include "foundation/card_codes.h"
#include "foundation/game_state.h"
#include "platform/message_box.h"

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

// Code 40: 5 per face-up card of pile i whose rank is i + 1.
int ClockCardsScore(int& kingsOnPile13) {
  int score = 0;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const std::string& pile = TableauPile(i);
    for (int k = 0; k < PileCardCount(pile); ++k) {
      const int card = PileCardAt(pile, k);
      if (IsCardFaceDown(card) || CardRank(card) != i + 1) continue;
      score += 5;
      if (i == 12) ++kingsOnPile13;
    }
  }
  return score;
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
  platform::MessageRequest request;
  request.text = "The game is lost.";
  platform::ShowMessageBox(request);
  GetMainWindowUi().RepaintMainWindows();
  GetMainWindowUi().FinishGame();
  GetTableDrawing().ShowEmptyTable();
}

}  // namespace

SpecialScore ComputeSpecialScore(int code) {
  SpecialScore result;
  const int deck = Rule(rule::kDeckSize);
  int& score = result.score;
  switch (code) {
    case 9:
    case 59:
      result.keptByKind = true;
      break;
    case 32:
      score = 5 * Rule(rule::kScoreBase) - deck;
      for (int i = 0; i < TableauPilesInUse(); ++i) score += RunFromTwoScore(TableauPile(i));
      break;
    case 34: score = -deck + BaseCardsInOrderScore(); break;
    case 35: score = -deck + 10 * SecondWasteCount(); break;
    case 36:
      score = -52 + 15 * KindHooks().aceToKingSequenceLength() - Misses();
      break;
    case 37: score = -52 + 10 * (SecondWasteCount() / 2) - 2 * Misses(); break;
    case 38:
      score = -deck + 10 * KindHooks().countTwinMatches();
      break;
    case 39: score = -52 + 7 * (SecondWasteCount() / 2) - Misses(); break;
    case 40: score = -deck + ClockCardsScore(result.kingsOnPile13); break;
    case 41: score = -deck + 20 * EmptyFoundationsAfterFirst(); break;
    case 42: score = -deck + RankStepsScore(); break;
    case 43: score = -deck + 225 * NineDownToOnePiles(); break;
    case 44:
      score = KindHooks().isTopRankSum91() ? 150 : -deck;
      break;
    case 46:
      score = KindHooks().computeRowSequenceScore();
      break;
    case 47:
      score = EmptyTableauPileCount() == TableauPilesInUse() ? -deck + 5 * deck : -deck + 5 * SecondWasteCount();
      break;
    case 48:
      score = 5 * Rule(rule::kScoreBase) - deck + 5 * PileCardCount(FoundationPile(1));
      break;
    case 49:
      score = 5 * Rule(rule::kScoreBase) - deck + 5 * TableauCards(0, 24);
      break;
    case 55: score = -deck + 5 * TableauCards(0, TableauPilesInUse()); break;
    case 57: FoundationRowSumsMatch(score); break;
    case 58: FiveFoundationSumMatches(score); break;
    default: score = ComputeCardScore(); break;
  }
  return result;
}

void CheckSpecialGameState() {
  const int code = Rule(rule::kSpecialGameCode);
  const SpecialScore result = ComputeSpecialScore(code);
  if (result.keptByKind) KindHooks().scorePokerSquares(-1);
  if (code == 40 && result.kingsOnPile13 == 4 && result.score != Rule(rule::kFourKingsScore) &&
      GetGameFlag(game_flag::kGameInProgress))
    AnnounceLostGame();
  if (!result.keptByKind) StoreRunningScore(result.score);
  if (code == 10 || code == 50) GetTableDrawing().DrawFoundationHints();
  if (Rule(rule::kFoundationMethod) == 72 || Rule(rule::kFoundationMethod) == 75) GetTableDrawing().DrawCardFaceText();
}
