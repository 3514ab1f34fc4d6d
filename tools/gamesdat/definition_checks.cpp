/*
 * Tests a game's resolved rule words for values that parse correctly but cannot be played, and
 * works out how many cards its deal takes from the deck. CheckResolvedGame runs the groups of
 * checks in turn on one Checker, which gathers the problems in a list and reads the words through
 * R. The deal check relies on ComputeDealBalance, which adds up the cards dealt and gets the size
 * of the deck from TrimmedDeck. The words must already be resolved through the game's ancestors,
 * while the line numbers cover just the words the game's own file sets.
 */
#include "tools/gamesdat/definition_checks.h"

#include <algorithm>
#include <initializer_list>

#include "engine/rule_words.h"

namespace gamesdat {
namespace {

// The layouts the hook checks know: a jumping row needs three piles, the grid
// placement a grid of five by five, the single-card piles runs of ten.
constexpr int kJumpRowLength = 3;
constexpr int kGridOfFive = 25;
constexpr int kSingleCardRun = 10;

// These limits bound the counts and also set how far the scans below reach past the first word of
// a group. With 40 tableau piles the scan reads kTableauDealt + 0 to kTableauDealt + 39, so a
// higher limit would take in the words that follow.
constexpr int kMaxFoundations = 16;
constexpr int kMaxTableau = 40;
constexpr int kMaxReserves = 10;

// Holds a reference to the game, which must outlive the checker. Problems are added in the order
// in which the checks are called, and no check stops a later one.
class Checker {
 public:
  explicit Checker(const GameDefinition& game) : game_(game) {}

  // Index 0 is unused, so word numbers start at 1. A word outside the vector reads as 0 and needs
  // no test by the caller.
  int R(int word) const {
    return word >= 1 && word < static_cast<int>(game_.rules.size()) ? game_.rules[static_cast<size_t>(word)] : 0;
  }

  // A problem with the words involved: the first of them that the file sets
  // gives the line.
  void Report(std::initializer_list<int> words, const std::string& message) {
    int line = 0;
    for (int word : words) {
      const auto at = game_.ruleLines.find(word);
      if (at != game_.ruleLines.end() && (line == 0 || at->second < line)) line = at->second;
    }
    problems_.push_back({line, line > 0 ? message : message + " (inherited: set it in this file)"});
  }

  void CheckCounts() {
    const struct {
      int word, limit;
      const char* what;
    } limits[] = {{rule::kFoundationCount, kMaxFoundations, "foundations"},
                  {rule::kTableauCount, kMaxTableau, "tableau piles"},
                  {rule::kReserveCount, kMaxReserves, "reserves"}};
    // One count out of range does not end the check, so a game with several bad counts gets all
    // their messages in one run.
    for (const auto& l : limits) {
      if (R(l.word) < 0 || R(l.word) > l.limit) {
        Report({l.word}, "rule " + std::to_string(l.word) + " = " + std::to_string(R(l.word)) + ": " + l.what +
                             " run from 0 to " + std::to_string(l.limit));
      }
    }
    if (R(rule::kDeckSize) != deck_size::kOneDeck && R(rule::kDeckSize) != deck_size::kTwoDecks)
      Report({rule::kDeckSize}, "rule 371: the deck holds 52 or 104 cards, not " + std::to_string(R(rule::kDeckSize)));
    if (R(rule::kJokerCount) < 0 || R(rule::kJokerCount) > deck_size::kMostJokers)
      Report({rule::kJokerCount}, "rule 374: a deck has 0 to 4 jokers, not " + std::to_string(R(rule::kJokerCount)));
    for (int word : {rule::kStockDealt, rule::kVisibleStockDealt, rule::kWasteDealt}) {
      if (R(word) < 0) Report({word}, "rule " + std::to_string(word) + ": a card count is not negative");
    }
    // Clamped because the raw count may have failed the test above: -1 becomes 0 and 99 becomes
    // 40, which keeps the comparison below within the piles scanned.
    const int tableau = std::clamp(R(rule::kTableauCount), 0, kMaxTableau);
    for (int k = 0; k < kMaxTableau; ++k) {
      const int count = R(rule::kTableauDealt + k);
      if (count < 0)
        Report({rule::kTableauDealt + k},
               "rule " + std::to_string(rule::kTableauDealt + k) + ": a card count is not negative");
      // Piles past the game's count must deal nothing. With 7 tableau piles, a count of 3 at k = 7
      // is reported as 3 cards to pile 8. Both words are passed on because either the deal or the
      // pile count may be the one to change.
      if (k >= tableau && count != 0) {
        Report({rule::kTableauDealt + k, rule::kTableauCount},
               "rule " + std::to_string(rule::kTableauDealt + k) + " deals " + std::to_string(count) +
                   " cards to tableau pile " + std::to_string(k + 1) + ", but the game has " + std::to_string(tableau) +
                   " tableau piles (rule 368)");
      }
    }
    const int reserves = std::clamp(R(rule::kReserveCount), 0, kMaxReserves);
    for (int r = 0; r < kMaxReserves; ++r) {
      const int count = R(rule::kReserveDealt + r);
      if (count < 0)
        Report({rule::kReserveDealt + r},
               "rule " + std::to_string(rule::kReserveDealt + r) + ": a card count is not negative");
      // The same rule as for the tableau: with 2 reserves, a nonzero count at r = 2 is reported as
      // reserve 3.
      if (r >= reserves && count != 0) {
        Report({rule::kReserveDealt + r, rule::kReserveCount},
               "rule " + std::to_string(rule::kReserveDealt + r) + " deals " + std::to_string(count) +
                   " cards to reserve " + std::to_string(r + 1) + ", but the game has " + std::to_string(reserves) +
                   " reserves (rule 369)");
      }
    }
  }

  void CheckDeal() {
    const DealBalance balance = ComputeDealBalance(game_.rules);
    // The list only picks the line to show, since the balance is a sum over many words and no
    // single one is at fault.
    std::initializer_list<int> words = {rule::kStockDealt,          rule::kVisibleStockDealt,
                                        rule::kTableauDealt,        rule::kWasteDealt,
                                        rule::kReserveDealt,        rule::kFoundationStartStyle,
                                        rule::kFoundationStartCard, rule::kDealToSecondFoundation,
                                        rule::kDealStyle,           rule::kDeckSize,
                                        rule::kDeckVariant,         rule::kTableauCount};
    // Using the whole deck is allowed: 28 tableau cards and 24 in the stock make 52 of 52, and one
    // more card is reported.
    if (balance.dealt > balance.deck) {
      Report(words, "the deal asks for " + std::to_string(balance.dealt) + " cards, but the deck holds " +
                        std::to_string(balance.deck));
    }
    // Fewer cards dealt than the deck holds is a game of part of the deck:
    // the rest stays off the table (the catalogue's deal test asks for all).
  }

  void CheckAttributes() {
    const struct {
      int word, highest;
      const char* what;
    } attributes[] = {{rule::kGameTime, playing_time::kQuick, "game time"},
                      {rule::kDifficulty, difficulty_level::kHard, "difficulty"},
                      {rule::kSkill, skill_or_chance::kChanceOnly, "skill"},
                      {rule::kChanceOfWinning, winning_chance::kVeryLow, "chance of winning"}};
    for (const auto& a : attributes) {
      if (R(a.word) < 0 || R(a.word) > a.highest) {
        Report({a.word}, "rule " + std::to_string(a.word) + " (" + a.what + ") runs from 0 to " +
                             std::to_string(a.highest) + ", not " + std::to_string(R(a.word)));
      }
    }
    const int a = R(rule::kWinsAbout), b = R(rule::kWinsIn);
    // Both words at 0 state no odds. Otherwise 1 in 3 and 3 in 3 pass, while 0 in 5 and 4 in 3 are
    // refused.
    if ((a != 0 || b != 0) && !(a >= 1 && b >= 1 && a <= b)) {
      Report({rule::kWinsAbout, rule::kWinsIn}, "rules 487 and 488 (\"about a in b\"): both 0, or 1 <= a <= b; not " +
                                                    std::to_string(a) + " in " + std::to_string(b));
    }
  }

  // Looks for rule codes that need a certain kind of game or layout. Each loop ends at its first
  // bad pile, because one line often sets a whole range and would otherwise give the same message
  // for every pile in it.
  void CheckHooks() {
    const int foundations = std::clamp(R(rule::kFoundationCount), 0, kMaxFoundations);
    for (int f = 0; f < foundations; ++f) {
      // Rule 62 is the foundation rule of the kind itself: the court
      // partners (30) and the cards outranked in their suit (31).
      const int kind = R(rule::kSpecialGameCode);
      if (R(rule::kFoundationMethod + f) == build_rule::kKindsOwnFoundation && kind != special_code::kCourtPartners &&
          kind != special_code::kAceAlonePerPile) {
        Report({rule::kFoundationMethod + f, rule::kSpecialGameCode},
               "rule " + std::to_string(rule::kFoundationMethod + f) +
                   " = 62 is the foundation rule of special codes 30 and 31 (rule 51) only: Jacks and Kings "
                   "with their partners, or a card outranked in its suit on another pile");
        break;
      }
    }
    // Only piles the game has are looked at, so a method set for 1..40 in a game of 7 piles is
    // tested on the first 7.
    const int tableau = std::clamp(R(rule::kTableauCount), 0, kMaxTableau);
    for (int k = 0; k < tableau; ++k) {
      const int method = R(rule::kTableauMethod + k);
      if (method == build_rule::kJumpIntoSpace && R(rule::kGridRowLength) < kJumpRowLength) {
        Report({rule::kTableauMethod + k, rule::kGridRowLength},
               "rule " + std::to_string(rule::kTableauMethod + k) +
                   " = 71 captures a card jumped over in a grid row, but rule 28 (piles per row) is " +
                   std::to_string(R(rule::kGridRowLength)));
        break;
      }
      if (method == build_rule::kGridNeighbourIntoGap && R(rule::kGridRowLength) < 1) {
        Report({rule::kTableauMethod + k, rule::kGridRowLength},
               "rule " + std::to_string(rule::kTableauMethod + k) +
                   " = 70 moves a card into an empty grid neighbour, but rule 28 (piles per row) is 0");
        break;
      }
      // The count must be exactly 25; a larger tableau is refused as well as a smaller one.
      if (method == build_rule::kKindsGridPlacement && tableau != kGridOfFive) {
        Report({rule::kTableauMethod + k, rule::kTableauCount},
               "rule " + std::to_string(rule::kTableauMethod + k) +
                   " = 113 places cards on a grid of 5 x 5, but the game has " + std::to_string(tableau) +
                   " tableau piles");
        break;
      }
    }
    // Only the method of the first pile matters here, so this test stands outside the loop and can
    // add a message to the one from the loop.
    if (R(rule::kTableauMethod) == build_rule::kSpaceTakesAny && tableau < kSingleCardRun) {
      Report({rule::kTableauMethod, rule::kTableauCount},
             "rule 212 = 69 on the first tableau pile also lays out runs of ten single-card piles, "
             "but the game has " +
                 std::to_string(tableau) + " tableau piles");
    }
  }

  std::vector<DefinitionProblem> problems_;

 private:
  const GameDefinition& game_;
};

// The deck after the trimming of deal styles 9, 11, 12, 14 and 16.
int TrimmedDeck(const std::vector<int>& rules, int deck) {
  // Word numbers index the vector directly, as index 0 is unused.
  auto R = [&](int word) { return rules[static_cast<size_t>(word)]; };
  const int perRank = R(rule::kDeckSize) / 13;
  const int piles = R(rule::kTableauCount);
  switch (R(rule::kDealStyle)) {
    // These styles fix the number of cards by the piles or by a constant, so the result replaces
    // the deck passed in instead of being taken off it. With 10 piles, one of each rank gives 10
    // cards; with 20 piles it gives 13.
    case deal_style::kOneSuitHighestRemoved: return std::min(piles, deck);
    case deal_style::kOneOfEachRank: return std::min(piles, 13);
    case deal_style::kOneSuitAceToNine: return 9;
    // A deck of 52 has 4 cards of a rank, so 8 go and 44 stay; a deck of 104 loses 16 and keeps
    // 88.
    case deal_style::kNoQueensOrKings: return deck - 2 * perRank;  // no Queens, no Kings
    case deal_style::kFixedSetOfCards: {
      const int perSet = R(rule::kDeckSize) == deck_size::kTwoDecks ? 2 : 1;
      // Three piles take 6 cards, four take 12 and any other number takes 20. Two decks double
      // this, so four piles then give 24.
      const int cards = piles == 3 ? 6 : piles == 4 ? 12 : 20;
      return cards * perSet;
    }
    default: return deck;
  }
}

}  // namespace

// Builds the deck first (size, variant, jokers, deal style) and then adds up the cards each part
// of the deal takes. Negative counts add nothing, so a wrong word cannot hide an excess elsewhere;
// CheckCounts reports such words itself.
DealBalance ComputeDealBalance(const std::vector<int>& rules) {
  auto R = [&](int word) {
    return word >= 1 && word < static_cast<int>(rules.size()) ? rules[static_cast<size_t>(word)] : 0;
  };
  DealBalance balance;
  // Deck variant 1 plays without the twos to sixes, variant 2 without the kings too.
  const int perRank = R(rule::kDeckSize) / 13;
  // For 52 cards, variant 1 strips 5 x 4 = 20 and leaves 32, and variant 2 strips 24 and leaves
  // 28. Jokers are added afterwards and only when they are in play.
  const int stripped = R(rule::kDeckVariant) == deck_variant::kWithoutTwoToSix          ? 5 * perRank
                       : R(rule::kDeckVariant) == deck_variant::kWithoutTwoToSixOrKings ? 6 * perRank
                                                                                        : 0;
  const int fullDeck = R(rule::kDeckSize) - stripped + (R(rule::kJokersInPlay) == 1 ? R(rule::kJokerCount) : 0);
  balance.deck = TrimmedDeck(rules, fullDeck);
  const int foundations = std::clamp(R(rule::kFoundationCount), 0, kMaxFoundations);
  // Start cards of the foundations.
  for (int f = 0; f < foundations; ++f) {
    // The codes skipped here do not stand for one card dealt to this foundation; any other code
    // counts as one card.
    const int code = R(rule::kFoundationStartCard + f);
    if (code == start_card::kNone || code == start_card::kBaseOfFirstFoundation ||
        code == start_card::kAcesUpFromStock || code == start_card::kTwosToNines)
      continue;
    ++balance.dealt;
  }
  // This code on the first foundation stands for eight cards, one for each rank from two to nine.
  // The loop skipped it, so they are counted once here.
  if (R(rule::kFoundationStartCard) == start_card::kTwosToNines) balance.dealt += 8;
  if (R(rule::kWasteStartCard) != 0 &&
      (R(rule::kWasteStartCard) > start_card::kCardCodeBase ? R(rule::kWasteStartCard) - start_card::kCardCodeBase
                                                            : R(rule::kWasteStartCard)) >= 0)
    ++balance.dealt;
  for (int k = 0; k < kMaxTableau; ++k) {
    const int count = R(rule::kTableauDealt + k);
    // A count above the base is a special code and not a number of cards, and it takes one card
    // from the deck.
    if (count > kSpecialDealCountBase)
      ++balance.dealt;
    else if (count > 0) balance.dealt += count;
  }
  balance.dealt +=
      std::max(0, R(rule::kStockDealt)) + std::max(0, R(rule::kVisibleStockDealt)) + std::max(0, R(rule::kWasteDealt));
  for (int r = 0; r < kMaxReserves; ++r) balance.dealt += std::max(0, R(rule::kReserveDealt + r));
  // These cards come on top of the start cards counted above. With four foundations, one card each
  // adds 4; placing by the first rank adds 4 for a deck of 52 and 8 for 104.
  switch (R(rule::kFoundationStartStyle)) {
    case foundation_start_style::kRankOfFirstCard:
    case foundation_start_style::kFirstRankAndRankAbove:
    case foundation_start_style::kEachBelowTheLast: balance.dealt += 1; break;
    case foundation_start_style::kOneCardEach: balance.dealt += foundations; break;
    case foundation_start_style::kPlacedByFirstRank:
      balance.dealt += R(rule::kDeckSize) / 13;
      break;  // the first card and every other card of its rank
    default: break;
  }
  if (R(rule::kDealToSecondFoundation) == 1) ++balance.dealt;
  // Deal style 13 lays the undealt cards' first ones on the foundations.
  if (R(rule::kDealStyle) == deal_style::kFoundationsFromDeck) balance.dealt += foundations;
  // These styles only set the flag. The cards they lay out are not added to dealt, which keeps the
  // sum to what the words ask for by number.
  switch (R(rule::kDealStyle)) {
    case deal_style::kRunsFromKing:
    case deal_style::kRunsFromQueen:
    case deal_style::kByRankFromTwo:
    case deal_style::kByRankFromAce:
    case deal_style::kCountingOut:
    case deal_style::kSumGrid:
    case deal_style::kSumDigits: balance.dealsTheRest = true; break;
    default: break;
  }
  return balance;
}

std::vector<DefinitionProblem> CheckResolvedGame(const GameDefinition& game) {
  Checker checker(game);
  checker.CheckCounts();
  checker.CheckDeal();
  checker.CheckAttributes();
  checker.CheckHooks();
  return checker.problems_;
}

}  // namespace gamesdat
