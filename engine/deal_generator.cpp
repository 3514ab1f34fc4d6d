#include "engine/deal_generator.h"

#include <array>
#include <string>
#include <vector>

#include "engine/game_rules.h"
#include "engine/player_messages.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"

namespace {

constexpr int kDigits = 13;
constexpr int kPasses = 13;
constexpr int kMaxJokers = 4;

// Suit of set j (columns 1-8) for a row chosen by the pass; each half of a
// row is a permutation of the four suits.
constexpr int kSuitRows[13][8] = {
    {4, 2, 3, 1, 4, 2, 1, 3}, {1, 3, 2, 4, 4, 3, 2, 1}, {2, 4, 3, 1, 3, 4, 1, 2}, {3, 4, 2, 1, 2, 3, 1, 4},
    {4, 2, 3, 1, 1, 3, 4, 2}, {1, 4, 2, 3, 4, 1, 2, 3}, {2, 1, 3, 4, 3, 1, 2, 4}, {3, 2, 1, 4, 2, 4, 1, 3},
    {4, 3, 1, 2, 1, 2, 3, 4}, {2, 1, 4, 3, 4, 2, 1, 3}, {3, 1, 4, 2, 1, 2, 4, 3}, {3, 2, 4, 1, 1, 4, 3, 2},
    {2, 3, 4, 1, 4, 1, 3, 2}};

// Steps added to the position before each set (or joker), by a digit.
constexpr int kOffsetRows[10][8] = {
    {25, 18, 13, 22, 21, 20, 15, 15}, {20, 19, 12, 13, 18, 18, 23, 17}, {30, 21, 19, 19, 13, 22, 20, 18},
    {51, 16, 14, 18, 21, 21, 17, 19}, {18, 19, 19, 23, 13, 16, 15, 20}, {17, 21, 14, 19, 19, 16, 18, 17},
    {48, 16, 13, 14, 19, 20, 20, 16}, {11, 21, 21, 23, 17, 18, 22, 20}, {22, 16, 13, 13, 19, 17, 22, 13},
    {24, 13, 20, 21, 21, 14, 15, 22}};

// A position that ran past the deck wraps round; one below it starts at 0.
// An empty deck has no position to wrap to (and nothing to divide by).
int ClampPosition(int pos, int deckSize) {
  if (pos >= deckSize) return pos % deckSize;
  return pos < 0 ? 0 : pos;
}

// The integer of a run of digits (at most nine of them).
int DigitsValue(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The nine digits whose value chooses the suit row of pass i (1-based).
std::string RowDigits(const std::string& num, int i) {
  if (i <= 10) return num.substr(0, static_cast<size_t>(i - 1)) + num.substr(static_cast<size_t>(i + 3));
  return num.substr(static_cast<size_t>(i - 9), 9);  // i = 11: d3..d11, 12: d4..d12, 13: d5..d13
}

bool RemovedByVariant(int code, int variant) {
  const int rank = CardRank(code);
  return (rank >= 2 && rank <= 6) || (variant == 2 && rank == 13);
}

// The slot search on any representation of the deck: `isEmpty(i)` tells
// whether slot i is free.
template <typename IsEmpty>
int FindFreeSlot(int size, int pos, bool forward, IsEmpty isEmpty) {
  if (forward) {
    for (int i = IntMax(pos, 0); i < size; ++i) {
      if (isEmpty(i)) return i;
    }
  } else if (pos >= 0) {
    for (int i = IntMin(pos, size - 1); i >= 0; --i) {
      if (isEmpty(i)) return i;
    }
  }
  for (int i = 0; i < size; ++i) {
    if (isEmpty(i)) return i;
  }
  return -1;
}

// The deck while it is built: a code per slot, 0 for a free one.
using Slots = std::vector<int>;

int FindFreeSlot(const Slots& deckSlots, int pos, bool forward) {
  return FindFreeSlot(static_cast<int>(deckSlots.size()), pos, forward,
                      [&deckSlots](int i) { return deckSlots[static_cast<size_t>(i)] == 0; });
}

void PlaceJokers(Slots& deckSlots, int deckSize, int row, int jokers, int pos) {
  if (deckSize <= 0 || row < 0 || row > 9) return;
  for (int k = 1; k <= IntMin(jokers, kMaxJokers); ++k) {
    pos = ClampPosition(pos + kOffsetRows[row][k - 1], deckSize);
    // The slot taken does not feed back into the position of the next joker.
    const int slot = FindFreeSlot(deckSlots, pos, true);
    if (slot >= 0) deckSlots[static_cast<size_t>(slot)] = 104 + k;
  }
}

void ShowDeckError(const std::string& text) {
  TellPlayer(text);
}

}  // namespace

DeckRules DeckRulesOfCurrentGame() {
  const GameRulesRecord& rules = GameRules();
  return DeckRules{rules[rule::kDeckSize], rules[rule::kJokersInPlay], rules[rule::kJokerCount],
                   rules[rule::kDeckVariant]};
}

int FindFreeDeckSlot(const StringList& deck, int pos, bool forward) {
  static const std::string kEmptySlot = CardCodeText(kEmptySlotCode);
  return FindFreeSlot(static_cast<int>(deck.size()), pos, forward,
                      [&deck](int i) { return deck[static_cast<size_t>(i)] == kEmptySlot; });
}

void PlaceJokersInDeck(StringList& deck, int deckSize, int row, int jokers, int pos) {
  std::vector<int> deckSlots(deck.size());
  for (size_t i = 0; i < deck.size(); ++i) deckSlots[i] = StrToIntDef(deck[i], 0);
  PlaceJokers(deckSlots, deckSize, row, jokers, pos);
  for (size_t i = 0; i < deck.size(); ++i) deck[i] = CardCodeText(deckSlots[i]);
}

bool GenerateDeck(std::string_view dealNumber, const DeckRules& rules, StringList& deck) {
  deck.clear();
  const std::string padded = std::string(kDigits, '0') + std::string(dealNumber);
  const std::string num = padded.substr(padded.size() - kDigits);
  if (!IsDigitsOnly(num)) {
    ShowDeckError("Error 02 - fnGameNumberCardsArray\nThe deal number \"" + std::string(dealNumber) +
                  "\" holds characters other than digits: no deal is made.");
    return false;
  }
  const bool withJokers = rules.jokersInPlay == 1;
  const int deckSize = IntMax(0, rules.cards + (withJokers ? rules.jokers : 0));
  int sets = rules.cards <= 52 ? 4 : 8;
  if (rules.cards > 52 && rules.cards != 104) {
    ShowDeckError("Error 01 - fnGameNumberCardsArray");
    sets = 0;
  }
  std::array<int, kDigits + 1> d{};  // d[1] .. d[13]
  for (int i = 1; i <= kDigits; ++i) d[static_cast<size_t>(i)] = num[static_cast<size_t>(i - 1)] - '0';

  Slots deckSlots(static_cast<size_t>(deckSize), 0);
  int pos = d[2] * 100 + d[6] * 10 + d[12];
  if (rules.jokersInPlay != 0 && rules.jokers >= 1) PlaceJokers(deckSlots, deckSize, d[1], rules.jokers, pos);

  std::vector<int> ranks = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  int c1 = 1, c2 = 7, c3 = 13;
  for (int i = 1; i <= kPasses && deckSize > 0; ++i) {
    const int digit = d[static_cast<size_t>(i)];
    const bool forward = digit == 0;  // the digit halved is 0 for the digit 0 alone
    const int row = DigitsValue(RowDigits(num, i)) % 13;
    int pick = (d[static_cast<size_t>(c1)] * 100 + d[static_cast<size_t>(c2)] * 10 + d[static_cast<size_t>(c3)]) % 13;
    const int last = static_cast<int>(ranks.size()) - 1;
    if (pick > last) pick = forward ? last : 0;
    const int rank = ranks[static_cast<size_t>(pick)];
    ranks.erase(ranks.begin() + pick);
    for (int* cursor : {&c1, &c2, &c3}) *cursor = *cursor == kDigits ? 1 : *cursor + 1;

    pos -= digit;
    for (int set = 1; set <= sets; ++set) {
      pos = ClampPosition(pos + kOffsetRows[digit][set - 1], deckSize);
      const int code = (kSuitRows[row][set - 1] - 1) * 13 + rank + (set > 4 ? 52 : 0);
      if (deckSlots[static_cast<size_t>(pos)] != 0) pos = FindFreeSlot(deckSlots, pos, forward);
      // A full deck drops the card, and the next set goes on from -1.
      if (pos >= 0) deckSlots[static_cast<size_t>(pos)] = code;
    }
  }

  deck.reserve(deckSlots.size());
  for (int code : deckSlots) {
    if ((rules.variant == 1 || rules.variant == 2) && RemovedByVariant(code, rules.variant)) continue;
    deck.push_back(CardCodeText(code));
  }
  return true;
}

bool fnGameNumberCardsArray(StringList& deck) {
  return GenerateDeck(GetCfgField(cfg_field::kDealNumber), DeckRulesOfCurrentGame(), deck);
}
