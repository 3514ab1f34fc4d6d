/*
 * Turns numeric card codes into suit, rank, colour and picture index, and scans pile strings for
 * repeated ranks or a given card. Both decks are first folded onto 1..52, so the arithmetic is
 * written once. The pile scans read one fixed-width group at a time and compare numbers, not text.
 */
#include "foundation/card_codes.h"

#include <array>

#include "foundation/text_utils.h"

namespace {

constexpr int kDeckSize = 52;
constexpr int kSuitSize = 13;

// The code within its deck (1..52), or 0 when it is no ordinary card.
int CodeInDeck(int code) {
  if (code < 1 || code >= kFirstJokerCode) return 0;
  return code > kDeckSize ? code - kDeckSize : code;
}

// A 3-digit group that is all digits, as a number; -1 otherwise.
int GroupValue(std::string_view group) {
  if (group.empty() || !IsDigitsOnly(group)) return -1;
  return StrToIntDef(group, -1);
}

}  // namespace

std::string card_codes_detail::OutOfRangeCodeText(int code) { return IntToStrZero(code, kCardTextWidth); }

int CardSuit(int code) {
  // Code 65 folds to 13, and (13 - 1) / 13 gives 0, hearts; without the - 1 each king would fall
  // into the next suit.
  const int inDeck = CodeInDeck(code);
  return inDeck == 0 ? -1 : (inDeck - 1) / kSuitSize;
}

int CardRank(int code) {
  if (code < 1) return 0;
  if (code > kLastCardCode) return -1;
  // Jokers must be answered before the last line, since CodeInDeck gives 0 for them and the
  // formula would then yield rank 0.
  if (code >= kFirstJokerCode) return kJokerRank;
  return (CodeInDeck(code) - 1) % kSuitSize + 1;
}

bool IsRedCard(int code) {
  const int suit = CardSuit(code);
  return suit == 0 || suit == 1;
}

bool IsFaceCard(int code) { return CardRank(code) >= 11 && CardRank(code) <= 13; }

bool IsJoker(int code) { return code >= kFirstJokerCode && code <= kLastCardCode; }

int CardImageIndex(int code) {
  if (code < 1) return -1;
  if (code >= kFirstJokerCode) return kDeckSize;
  return CodeInDeck(code) - 1;
}

std::string RankLetter(int rank) {
  switch (rank) {
    case 0: return {};
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return IntToStr(rank);
  }
}

int PrevRankWrap(int rank) { return rank == 1 ? 13 : rank - 1; }

int NextRankWrap(int rank) { return rank == 13 ? 1 : rank + 1; }

bool AreRanksDistinct(std::string_view pile) {
  std::array<int, 14> seen{};
  for (size_t at = 0; at + kCardTextWidth <= pile.size(); at += kCardTextWidth) {
    const int rank = CardRank(GroupValue(pile.substr(at, kCardTextWidth)));
    // Keeps jokers (100) and unreadable groups (0) from indexing past or miscounting in the array.
    // "007020" returns false: both are sevens.
    if (rank < 1 || rank > 13) continue;
    if (seen[rank] > 0) return false;
    ++seen[rank];
  }
  return true;
}

bool PileContainsCard(std::string_view card, std::string_view pile) {
  const int wanted = GroupValue(card);
  // An unreadable group in the pile is also -1, so an unreadable card would otherwise match it.
  if (wanted < 0) return false;
  for (size_t at = 0; at + kCardTextWidth <= pile.size(); at += kCardTextWidth) {
    if (GroupValue(pile.substr(at, kCardTextWidth)) == wanted) return true;
  }
  return false;
}
