#include "engine/poker_squares.h"

#include <algorithm>

#include "engine/game_rules.h"
#include "engine/pile_access.h"
#include "foundation/card_codes.h"
#include "foundation/text_utils.h"

namespace {

struct HandValue {
  const char* name;
  int points;
};
constexpr HandValue kRoyalFlush{"Royal Flush", 100};
constexpr HandValue kStraightFlush{"Straight Flush", 75};
constexpr HandValue kFourOfAKind{"Four of a Kind", 50};
constexpr HandValue kFullHouse{"Full House", 25};
constexpr HandValue kFlush{"Flush", 20};
constexpr HandValue kStraight{"Straight", 15};
constexpr HandValue kThreeOfAKind{"Three of a Kind", 10};
constexpr HandValue kTwoPair{"Two Pair", 5};
constexpr HandValue kOnePair{"One Pair", 2};

int Score(const HandValue& value, std::string& name) {
  name = value.name;
  return value.points;
}

// Ranks of the hand sorted ascending; 0 for a card without a rank 1-13.
std::array<int, 5> SortedRanks(const std::array<int, 5>& cards) {
  std::array<int, 5> ranks{};
  for (size_t k = 0; k < 5; ++k) {
    const int rank = CardRank(cards[k]);
    ranks[k] = rank >= 1 && rank <= 13 ? rank : 0;
  }
  std::sort(ranks.begin(), ranks.end());
  return ranks;
}

bool IsRun(const std::array<int, 5>& r) {
  if (r[0] < 1) return false;
  for (size_t k = 0; k + 1 < 5; ++k) {
    if (r[k + 1] != r[k] + 1) return false;
  }
  return true;
}

bool IsAceHigh(const std::array<int, 5>& r) { return r == std::array<int, 5>{1, 10, 11, 12, 13}; }

bool IsWrappedRun(const std::array<int, 5>& r) {
  return r == std::array<int, 5>{1, 2, 11, 12, 13} || r == std::array<int, 5>{1, 2, 3, 12, 13} ||
         r == std::array<int, 5>{1, 2, 3, 4, 13};
}

bool OneSuit(const std::array<int, 5>& cards) {
  const int suit = CardSuit(cards[0]);
  if (suit < 0) return false;
  return std::all_of(cards.begin(), cards.end(), [&](int c) { return CardSuit(c) == suit; });
}

std::string PointsText(int points) { return IntToStr(points) + " points"; }

}  // namespace

int EvaluatePokerHand(const std::array<int, 5>& cards, std::string& name) {
  const std::array<int, 5> ranks = SortedRanks(cards);
  if (OneSuit(cards)) {
    if (IsAceHigh(ranks)) return Score(kRoyalFlush, name);
    if (IsRun(ranks) || IsWrappedRun(ranks)) return Score(kStraightFlush, name);
    return Score(kFlush, name);
  }
  if (IsAceHigh(ranks) || IsRun(ranks)) return Score(kStraight, name);

  // Thirteen counters; a card without a rank (a joker) is not counted.
  std::array<int, 14> counts{};
  for (int rank : ranks) {
    if (rank >= 1) ++counts[static_cast<size_t>(rank)];
  }
  bool triple = false;
  int pairs = 0;
  for (int rank = 1; rank <= 13; ++rank) {
    const int n = counts[static_cast<size_t>(rank)];
    if (n == 4) return Score(kFourOfAKind, name);
    if (n == 3) triple = true;
    if (n == 2) ++pairs;
  }
  if (triple && pairs > 0) return Score(kFullHouse, name);
  if (triple) return Score(kThreeOfAKind, name);
  if (pairs >= 2) return Score(kTwoPair, name);
  if (pairs == 1) return Score(kOnePair, name);
  return 0;
}

PokerGridScore ScorePokerGrid(int lastCard) {
  PokerGridScore result;
  auto scoreLine = [&](int first, int step) {
    PokerHand hand;
    std::array<int, 5> cards{};
    bool holdsLast = false;
    for (int k = 0; k < 5; ++k) {
      const int pile = first + k * step;
      const std::string& cell = TableauPile(pile);
      if (cell.empty()) return;
      hand.piles[static_cast<size_t>(k)] = pile;
      cards[static_cast<size_t>(k)] = PileTop(cell);
      holdsLast = holdsLast || (lastCard > 0 && PileHoldsCard(cell, lastCard));
    }
    hand.points = EvaluatePokerHand(cards, hand.name);
    if (hand.points <= 0) return;
    result.total += hand.points;
    if (holdsLast) result.handsWithLastCard.push_back(hand);
  };
  for (int row = 0; row < 5; ++row) scoreLine(row * 5, 1);
  for (int column = 0; column < 5; ++column) scoreLine(column, 5);
  return result;
}

std::vector<PokerPanelText> PokerPanelSteps(const PokerGridScore& score) {
  std::vector<PokerPanelText> steps;
  int remaining = 0;
  for (const PokerHand& hand : score.handsWithLastCard) remaining += hand.points;
  for (const PokerHand& hand : score.handsWithLastCard) {
    steps.push_back({hand.name, PointsText(hand.points), ": " + PointsText(hand.points + score.total - remaining)});
    remaining -= hand.points;
  }
  if (!score.handsWithLastCard.empty()) {
    PokerPanelText last = steps.back();
    last.totalText = ": " + PointsText(score.total);
    steps.push_back(last);
  } else if (score.total == 0) {
    steps.push_back({"", "", ": 0 points"});
  }
  return steps;
}
