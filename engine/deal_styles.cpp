// The deck trimming and the rearrangements of the deal styles (rule::kDealStyle).
#include <algorithm>
#include <array>

#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/deal_primitives.h"
#include "engine/main_game.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/rule_words.h"
#include "foundation/card_codes.h"
#include "foundation/shared_random.h"

namespace {

int DeckCard(const StringList& deck, size_t line) { return StrToIntDef(deck[line], 0); }

template <typename Predicate>
void RemoveDeckCards(StringList& deck, Predicate removed) {
  std::erase_if(deck, [&](const std::string& line) { return removed(StrToIntDef(line, 0)); });
}

void ReplacePileWithCard(StringList& pileList, int line, int card) {
  if (line < 0 || line >= static_cast<int>(pileList.size())) return;
  pileList[static_cast<size_t>(line)].clear();
  AppendCardToPile(pileList, line, card, '1');
}

void TakeFirstDeckCard(StringList& deck) { deck.erase(deck.begin()); }

// Style 12: the cards kept, by the number of tableau piles.
bool KeptByStyle12(int code, int piles) {
  static constexpr std::array<int, 12> kSetA = {1, 53, 15, 67, 29, 81, 43, 95, 5, 57, 19, 71};
  static constexpr std::array<int, 12> kSetB = {33, 85, 47, 99, 9, 61, 23, 75, 37, 89, 51, 103};
  static constexpr std::array<int, 16> kSetC = {10, 62, 24, 76, 38, 90, 52, 104, 2, 54, 16, 68, 30, 82, 44, 96};
  auto in = [code](const auto& set) { return std::find(set.begin(), set.end(), code) != set.end(); };
  return in(kSetA) || (piles != 3 && in(kSetB)) || (piles != 3 && piles != 4 && in(kSetC));
}

// Style 11: one card of each rank 1 .. piles, the first of its rank in the deck.
void KeepFirstOfEachRank(StringList& deck, int piles) {
  std::array<bool, kJokerRank + 1> seen{};
  RemoveDeckCards(deck, [&](int code) {
    const int rank = CardRank(code);
    if (rank < 1 || rank > piles) return true;
    if (seen[static_cast<size_t>(rank)]) return true;
    seen[static_cast<size_t>(rank)] = true;
    return false;
  });
}

// Style 14: ace to nine of the first card's suit, in deck order.
void KeepOneSuitAceToNine(StringList& deck) {
  if (deck.empty()) return;
  const int suit = CardSuit(DeckCard(deck, 0));
  std::array<int, 10> keeper{};  // by rank: the code kept, 0 when the suit lacks it
  for (size_t i = 0; i < deck.size(); ++i) {
    const int code = DeckCard(deck, i);
    const int rank = CardRank(code);
    if (rank >= 1 && rank <= 9 && CardSuit(code) == suit && keeper[static_cast<size_t>(rank)] == 0) {
      keeper[static_cast<size_t>(rank)] = code;
    }
  }
  RemoveDeckCards(deck, [&](int code) {
    const int rank = CardRank(code);
    if (rank >= 10) return true;
    return rank >= 1 && keeper[static_cast<size_t>(rank)] != 0 && keeper[static_cast<size_t>(rank)] != code;
  });
}

// Styles 2 and 4: each king (queen) starts the next tableau pile and the
// cards after it follow it there.
void DealRunsFromRank(StringList& deck, int rank) {
  EngineGlobals& engine = Engine();
  for (size_t i = 0; i < deck.size(); ++i) {
    if (CardRank(DeckCard(deck, i)) != rank) continue;
    ReplacePileWithCard(engine.tableau, 0, DeckCard(deck, i));
    deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  int pile = 0;
  while (!deck.empty()) {
    const int card = DeckCard(deck, 0);
    if (CardRank(card) == rank && pile < 39) ++pile;
    AppendCardToPile(engine.tableau, pile, card, '1');
    TakeFirstDeckCard(deck);
  }
  MoveBaseCardsToFoundations();
}

// Style 3: the dealt cards are handed out again so that no pile holds a rank
// twice; each keeps the face of its first deal.
bool PileHoldsRank(const std::string& pile, int rank, int besidesSlot = -1) {
  for (int k = 0; k < PileCardCount(pile); ++k) {
    const int code = PileCardAt(pile, k);
    if (k != besidesSlot && code > 0 && CardRank(code) == rank) return true;
  }
  return false;
}

// The slot's card when no card of a new rank is left for it: a card of an
// earlier pile whose rank the pile lacks changes places with it, where that
// pile does not hold the card's rank already; with no such card the card
// stays, a rank repeated, so that every dealt card is still on the table.
void FillSlotBySwap(int pileIndex, int slot, int card) {
  EngineGlobals& engine = Engine();
  std::string& pile = engine.tableau[static_cast<size_t>(pileIndex)];
  for (int j = 0; j < pileIndex; ++j) {
    std::string& other = engine.tableau[static_cast<size_t>(j)];
    for (int k = 0; k < PileCardCount(other); ++k) {
      const int earlier = PileCardAt(other, k);
      if (earlier <= 0 || PileHoldsRank(pile, CardRank(earlier)) || PileHoldsRank(other, CardRank(card), k)) continue;
      SetPileCardAt(other, k, card);
      SetPileCardAt(pile, slot, earlier);
      return;
    }
  }
  SetPileCardAt(pile, slot, card);
}

void DealDistinctRanks() {
  EngineGlobals& engine = Engine();
  const int piles = TableauPilesInUse();
  std::string pool;
  for (int k = 0; k < piles; ++k) {
    std::string& pile = engine.tableau[static_cast<size_t>(k)];
    pool += pile;
    pile = PileOfCards(std::vector<int>(static_cast<size_t>(PileCardCount(pile)), kEmptySlotCode));
  }
  for (int k = 0; k < piles; ++k) {
    const int slotCount = PileCardCount(TableauPile(k));
    for (int slot = 0; slot < slotCount && !pool.empty(); ++slot) {
      int p = 0;
      while (p < PileCardCount(pool) && !FillFreeSlotWithCard(engine.tableau, k, PileCardAt(pool, p))) ++p;
      // No card of a new rank is left for this pile: the first card left
      // takes the slot, through a swap with an earlier pile where one helps.
      if (p >= PileCardCount(pool)) {
        p = 0;
        FillSlotBySwap(k, slot, PileCardAt(pool, 0));
      }
      RemovePileCards(pool, p);
    }
  }
}

// Styles 5 and 6: every card onto the pile of its rank.
void DealByRank(StringList& deck, int firstRank) {
  while (!deck.empty()) {
    const int card = DeckCard(deck, 0);
    // A card without a pile of its own (an ace for style 5, a joker) is left out.
    const int pile = CardRank(card) - firstRank;
    if (pile >= 0 && pile <= 12) AppendCardToPile(Engine().tableau, pile, card, '1');
    TakeFirstDeckCard(deck);
  }
}

template <typename Predicate>
void BlankTableauCards(Predicate blanked) {
  EngineGlobals& engine = Engine();
  for (int k = 0; k < TableauPilesInUse(); ++k) {
    std::string& pile = engine.tableau[static_cast<size_t>(k)];
    for (int p = 0; p < PileCardCount(pile); ++p) {
      if (blanked(PileCardAt(pile, p))) SetPileCardAt(pile, p, kEmptySlotCode);
    }
  }
}

// Style 17: counting out ace to king; a card that matches the count goes face
// down to the stock, the others to the pile of the count (the thirteenth to
// reserve 0).
void CountOut(StringList& deck) {
  EngineGlobals& engine = Engine();
  int count = 1;
  while (!deck.empty()) {
    const int card = DeckCard(deck, 0);
    if (CardRank(card) == count) {
      AppendCardToPile(engine.stockGroup, 0, card, '0');
    } else {
      if (count <= 12) {
        AppendCardToPile(engine.tableau, count - 1, card, '1');
      } else {
        AppendCardToPile(engine.reserves, 0, card, '1');
      }
      count = count == 13 ? 1 : count + 1;
    }
    TakeFirstDeckCard(deck);
  }
}

// Style 18: sixteen cards without courts, their row sums noted before they
// are reordered onto tableau piles 0-15.
void DealSumGrid(StringList& deck) {
  TMainGame& game = MainGame();
  for (int row = 0; row < 4; ++row) game.SetWord(state::kGridRowSum + row, 0);
  for (size_t i = 0; i <= 20 && i < deck.size();) {
    const int rank = CardRank(DeckCard(deck, i));
    if (rank >= 11 && rank <= 13) {
      deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (size_t i = 0; i < 16 && i < deck.size(); ++i) {
    const int word = state::kGridRowSum + static_cast<int>(i / 4);
    game.SetWord(word, game.Word(word) + CardRank(DeckCard(deck, i)));
  }
  if (deck.size() > 16) deck.resize(16);
  ReorderDeckByRank(deck);
  for (size_t i = 0; i < deck.size(); ++i) ReplacePileWithCard(Engine().tableau, static_cast<int>(i), DeckCard(deck, i));
}

// Style 19: one card of ace to ten on each of tableau piles 0-9, their digits
// covering the five sum digits of the deal.
void DealSumDigitCards(StringList& deck) {
  std::string digits = BuildSumDigits();
  int pile = 0;
  while (pile <= 9 && !deck.empty()) {
    const int card = DeckCard(deck, 0);
    const int rank = CardRank(card);
    if (rank >= 1 && rank <= 10) {
      const size_t at = digits.find(static_cast<char>('0' + rank % 10));
      if (!digits.empty() && at != std::string::npos) {
        ReplacePileWithCard(Engine().tableau, pile++, card);
        digits.erase(at, 1);
      } else if (static_cast<int>(digits.size()) <= 9 - pile) {
        ReplacePileWithCard(Engine().tableau, pile++, card);
      }
    }
    TakeFirstDeckCard(deck);
  }
}

}  // namespace

void TrimDeckForDealStyle(StringList& deck) {
  const int piles = Rule(rule::kTableauCount);
  switch (Rule(rule::kDealStyle)) {
    case deal_style::kOneSuitHighestRemoved:
      RemoveDeckCards(deck, [piles](int code) {
        if (piles <= 13) return code < 1 || code > piles;
        return !((code >= 1 && code <= 13) || (code >= 27 && code <= piles + 13));
      });
      break;
    case deal_style::kOneOfEachRank: KeepFirstOfEachRank(deck, piles); break;
    case deal_style::kFixedSetOfCards:
      RemoveDeckCards(deck, [piles](int code) { return !KeptByStyle12(code, piles); });
      break;
    case deal_style::kOneSuitAceToNine: KeepOneSuitAceToNine(deck); break;
    case deal_style::kNoQueensOrKings:
      RemoveDeckCards(deck, [](int code) { return CardRank(code) == 12 || CardRank(code) == 13; });
      break;
    default:
      break;
  }
}

void ApplyDealStyle(StringList& deck) {
  EngineGlobals& engine = Engine();
  const int piles = TableauPilesInUse();
  switch (Rule(rule::kDealStyle)) {
    case deal_style::kBottomKingsReplaced:
      ReplaceBottomKingsFromStock(engine.tableau);
      ReplaceBottomKingsFromStock(engine.foundations);
      break;
    case deal_style::kRunsFromKing: DealRunsFromRank(deck, 13); break;
    case deal_style::kRunsFromQueen: DealRunsFromRank(deck, 12); break;
    case deal_style::kDistinctRanks: DealDistinctRanks(); break;
    case deal_style::kByRankFromTwo: DealByRank(deck, 2); break;
    case deal_style::kByRankFromAce: DealByRank(deck, 1); break;
    case deal_style::kBottomCardsToFoundations:
      for (int k = 0; k < piles; ++k) {
        if (!TableauPile(k).empty()) TryPlaceOnFoundation(PileBottom(TableauPile(k)), k);
      }
      break;
    case deal_style::kAcesBlanked: BlankTableauCards([](int code) { return CardRank(code) == 1; }); break;
    case deal_style::kOneSuitHighestRemoved: {
      const int words = Rule(rule::kTableauCount);
      const int highest = words <= 13 ? words : words + 13;
      for (int k = 0; k < piles; ++k) {
        if (PileBottom(TableauPile(k)) == highest) {
          engine.tableau[static_cast<size_t>(k)].clear();
          break;
        }
      }
      break;
    }
    case deal_style::kOnePileEmptied:
      // Not fixed by the deal number; the last pile in use is never chosen.
      if (piles >= 2) engine.tableau[static_cast<size_t>(RandomBelow(piles - 1))].clear();
      break;
    case deal_style::kFoundationsFromDeck:
      for (int f = 0; f < FoundationsInUse() && f < static_cast<int>(deck.size()); ++f) {
        ReplacePileWithCard(engine.foundations, f, DeckCard(deck, static_cast<size_t>(f)));
      }
      break;
    case deal_style::kKingsBlankedNineSlots:
      BlankTableauCards([](int code) { return CardRank(code) == 13; });
      for (int k = 0; k < piles; ++k) {
        std::string& pile = engine.tableau[static_cast<size_t>(k)];
        if (pile.size() < 27) pile.append(27 - pile.size(), '0');
      }
      break;
    case deal_style::kCountingOut: CountOut(deck); break;
    case deal_style::kSumGrid: DealSumGrid(deck); break;
    case deal_style::kSumDigits: DealSumDigitCards(deck); break;
    default:
      break;
  }
}
