#include "engine/scores.h"

#include "engine/game_rules.h"
#include "engine/pile_access.h"
#include "engine/special_game_states.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"

namespace {

int DeckStartValue() {
  switch (Rule(rule::kDeckVariant)) {
    case deck_variant::kFull: return -Rule(rule::kDeckSize);
    case deck_variant::kWithoutTwoToSix: return Rule(rule::kDeckSize) == deck_size::kTwoDecks ? -64 : -32;
    case deck_variant::kWithoutTwoToSixOrKings: return -28;
    default: return 0;
  }
}

}  // namespace

int ComputeCardScore() {
  if (!CfgScoresCards()) return 0;
  int score = DeckStartValue() + 5 * Rule(rule::kScoreBase);
  // Word 374 counts the jokers of the deck list even when the game leaves
  // them out (rule::kJokersInPlay = 0): only jokers in play cost points.
  if (Rule(rule::kJokersInPlay) != 0) score -= 5 * Rule(rule::kJokerCount);
  score += 5 * PileCardCount(SecondWastePile());
  for (int f = 0; f < FoundationsInUse(); ++f) score += 5 * PileCardCount(FoundationPile(f));
  return score;
}

void AddScore(int points, bool recompute) {
  if (CfgScoresCards() && recompute) {
    // The table's own score replaces the total (and is stored and shown there).
    CheckSpecialGameState();
    return;
  }
  int total = GetRunningScore();
  if (CfgScoresCards()) total += points * 5;
  StoreRunningScore(total);
}
