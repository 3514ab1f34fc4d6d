/*
 * Lays cards out by changing the deck list, the pile strings and the face flags together. Dealing
 * consumes the deck from its front, while the later steps rearrange cards that are already on the
 * table. A try on a foundation asks the rule checker before it changes anything, so a refused card
 * can be offered to one foundation after another. The king moves and the sweep to the foundations
 * work on the piles as they stand, so they belong after the deal.
 */
#include "engine/deal_primitives.h"

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/pile_access.h"
#include "engine/rule_checker.h"
#include "engine/rule_words.h"
#include "foundation/card_codes.h"

namespace {

// Counts from 1001 to 1599 are codes, not amounts. 1500 and 1505 to 1599 match no branch of
// DealCardsToPile and leave deck and pile as they are.
constexpr int kFirstRankCount = 1001;
constexpr int kLastRankCount = 1499;
constexpr int kFirstJokerCount = 1501;
constexpr int kLastJokerCount = 1504;
constexpr int kLastSpecialCount = 1599;

int DeckCardAt(const StringList& deck, size_t line) { return StrToIntDef(deck[line], 0); }

// Moves deck line `line` onto the pile with the flag.
void DealDeckLine(StringList& deck, size_t line, StringList& pileList, int pile, char flag) {
  AppendCardToPile(pileList, pile, DeckCardAt(deck, line), flag);
  deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(line));
}

// The rule checker's answer for the card on foundation f, with the words the
// deal hands it (the wrap word of the pile with the same index included).
bool FoundationAccepts(int card, int f) {
  const GameRulesRecord& rules = GameRules();
  MoveQuery query;
  query.target = IntMax(PileTop(FoundationPile(f)), 0);
  query.card = card;
  query.base = rules[rule::kFoundationBase + f];
  query.firstBase = rules[rule::kFoundationBase + f];
  query.direction = rules[rule::kFoundationDirection + f];
  query.rule = rules[rule::kFoundationMethod + f];
  query.toFoundation = true;
  query.noStopAtBase = rules[rule::kTableauWrap + f] >= 1;
  query.pile = f;
  query.isDrop = true;
  return CheckMoveAllowed(query);
}

bool PlaceOnFoundation(int card, int f) {
  if (!FoundationAccepts(card, f)) return false;
  // The removal names the card but no place, so it comes before the append; the other way round it
  // could take the copy just put on the foundation.
  RemoveCardFromTable(card);
  AppendCardToPile(Engine().foundations, f, card, '1');
  KindHooks().scoring.addScore(1, false);
  return true;
}

// Tries the card at place `place` of tableau pile `pile` by the rule::kFoundationStartCard
// choice; false when there is no card there or no foundation takes it.
bool TryBaseCard(int pile, int place, int group) {
  const int card = PileCardAt(TableauPile(pile), place);
  if (card < 1) return false;
  const int start = Rule(rule::kFoundationStartCard);
  const bool placed = start == start_card::kKingsThenAces
                          ? TryPlaceOnFoundationGroup(card, group)
                          : TryPlaceOnFoundation(card, start == start_card::kAceOfSuitByPile ? pile : -1);
  // A card that went elsewhere than this place must not be tried for ever.
  return placed && PileCardAt(TableauPile(pile), place) != card;
}

}  // namespace

void DealCardsToPile(int count, StringList& deck, StringList& pileList, int line) {
  if (count >= kFirstRankCount && count <= kLastRankCount) {
    for (size_t i = 0; i < deck.size(); ++i) {
      // A count of 1013 looks for rank 13. When the deck holds no such card the loop runs out and
      // the pile gets nothing.
      if (CardRank(DeckCardAt(deck, i)) == count - 1000) {
        DealDeckLine(deck, i, pileList, line, '0');
        return;
      }
    }
  } else if (count >= kFirstJokerCount && count <= kLastJokerCount) {
    const int joker = 104 + (count - 1500);
    // Count 1502 gives code 106. The joker is dealt below whether or not a deck line matched here.
    std::erase(deck, CardCodeText(joker));
    AppendCardToPile(pileList, line, joker, '1');
  } else if (count < kFirstRankCount || count > kLastSpecialCount) {
    // An empty deck ends the count: there is no card to take.
    const size_t taken = count > 0 ? IntMin(count, static_cast<int>(deck.size())) : 0;
    // With 3 lines left and a count of 5, taken is 3. The cards are read first and erased in one
    // go, so the line numbers hold during the loop.
    for (size_t i = 0; i < taken; ++i) AppendCardToPile(pileList, line, DeckCardAt(deck, i), '0');
    deck.erase(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(taken));
  }
}

bool TryPlaceOnFoundation(int card, int foundation) {
  // A named foundation is checked against the limit of 16 but not against the number in use; the
  // search below keeps to both.
  if (foundation >= 0) return foundation < 16 && PlaceOnFoundation(card, foundation);
  for (int f = 0; f < IntMin(Rule(rule::kFoundationCount), 16); ++f) {
    if (PlaceOnFoundation(card, f)) return true;
  }
  return false;
}

bool TryPlaceOnFoundationGroup(int card, int group) {
  int first = 0, last = 7;
  if (group >= 0 && group <= 3) {
    last = 3;
  } else if (group >= 6 && group <= 9) {
    first = 4;
  }
  for (int f = first; f <= last; ++f) {
    if (TryPlaceOnFoundation(card, f)) return true;
  }
  return false;
}

bool FillFreeSlotWithCard(StringList& pileList, int line, int card) {
  if (line < 0 || line >= static_cast<int>(pileList.size())) return false;
  std::string& pile = pileList[static_cast<size_t>(line)];
  const int rank = CardRank(card);
  int freeSlot = -1;
  // The whole pile is read before the card is set, because a card of the same rank may lie beyond
  // the first empty slot.
  for (int k = 0; k < PileCardCount(pile); ++k) {
    const int code = PileCardAt(pile, k);
    if (code > 0 && CardRank(code) == rank) return false;
    if (code == kEmptySlotCode && freeSlot < 0) freeSlot = k;
  }
  if (freeSlot < 0) return false;
  SetPileCardAt(pile, freeSlot, card);
  return true;
}

void ReplaceBottomKingsFromStock(StringList& pileList) {
  if (Engine().stockGroup.empty()) return;
  std::string& stock = Engine().stockGroup[0];
  for (std::string& pile : pileList) {
    const int bottom = PileBottom(pile);
    if (CardRank(bottom) != 13) continue;
    // Pile K 5 9 with stock K 7, bottom first: the stock becomes K K 7, the 7 is taken out, and
    // the pile ends as 7 5 9. If the stock holds nothing but kings, the pile keeps just the cards
    // above its king.
    PutCardAtBottom(stock, bottom);
    std::string above(PileCardsFrom(pile, 1));
    pile.clear();
    SetCardFaceFlag(Engine().cardList, PileTop(stock), '0');
    for (int k = 0; k < PileCardCount(stock); ++k) {
      const int card = PileCardAt(stock, k);
      if (CardRank(card) == 13) continue;
      RemovePileCards(stock, k);
      pile = SingleCardPile(card);
      SetCardFaceFlag(Engine().cardList, card, '1');
      break;
    }
    pile += above;
  }
}

void MoveKingsToBottom() {
  for (int t = 0; t < TableauPilesInUse(); ++t) {
    std::string& pile = Engine().tableau[static_cast<size_t>(t)];
    // Moving the king down shifts the cards below it up one place, so place k then holds a card
    // already looked at and no card is skipped. Several kings end in reverse order: 4 K1 6 K2
    // becomes K2 K1 4 6.
    for (int k = 1; k < PileCardCount(pile); ++k) {
      if (CardRank(PileCardAt(pile, k)) != 13) continue;
      const int king = PileCardAt(pile, k);
      RemovePileCards(pile, k);
      PutCardAtBottom(pile, king);
    }
  }
}

void MoveBaseCardsToFoundations() {
  // Measured once before the sweep. Piles only get shorter from here, so it stays an upper bound,
  // and TryBaseCard refuses places past a pile's end.
  const int longest = GetLongestTableau();
  const int piles = TableauPilesInUse();
  if (Rule(rule::kBaseCardsPileByPile) != 0) {
    for (int t = 0; t < piles; ++t) {
      for (int p = 0; p <= longest;) {
        if (!TryBaseCard(t, p, p)) ++p;  // after a success the cards above have moved down
      }
    }
  } else {
    // Here the pile number is the foundation group, while the branch above passes the place in the
    // pile. Neither order goes back to places already passed.
    for (int p = 0; p <= longest; ++p) {
      for (int t = 0; t < piles;) {
        if (!TryBaseCard(t, p, t)) ++t;
      }
    }
  }
}
