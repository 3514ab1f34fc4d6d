#include "engine/foundation_hooks.h"

#include <algorithm>

#include "engine/card_model.h"
#include "engine/foundation_start_tests.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/pile_access.h"
#include "engine/undo_history.h"
#include "foundation/card_codes.h"
#include "foundation/game_state.h"

namespace {

// The ranks a counted stock calls in turn, Ace to King.
constexpr int kRanksCalledInTurn = 13;

int FoundationTop(const std::string& pile) { return std::max(0, PileTop(pile)); }
// Rank 1-13 of a pile's top card; 0 for an empty pile or a joker.
int TopRank(const std::string& pile) {
  const int rank = CardRank(FoundationTop(pile));
  return rank >= 1 && rank <= 13 ? rank : 0;
}
bool IsFree(int card) { return card > 0 && (MainGame().IsTopOfTableauPile(card) || PileTop(WastePile()) == card); }

// Sums of ranks wrap into 1-13; 0 stays 0 (no rank).
int WrapRank(int value) { return value > 13 ? (value - 1) % 13 + 1 : value; }

}  // namespace

bool IsFoundationStartAllowed(int foundation, int card) {
  if (foundation < 0 || foundation > 3 || card < 1) return false;
  const int pairFirst = foundation < 2 ? 0 : 2;
  const int otherFirst = foundation < 2 ? 2 : 0;
  const int reference = FoundationTop(FoundationPile(pairFirst)) ? FoundationTop(FoundationPile(pairFirst))
                                                                 : FoundationTop(FoundationPile(pairFirst + 1));
  if (reference > 0 && IsRedCard(reference) != IsRedCard(card)) return false;
  for (int other = otherFirst; other < otherFirst + 2; ++other) {
    const int top = FoundationTop(FoundationPile(other));
    if (top > 0 && IsRedCard(top) == IsRedCard(card)) return false;
  }
  if (!AreFoundationSuitsDistinct({0, 1, 2, 3}, 4, card)) return false;
  return CardRank(card) == (foundation < 2 ? 1 : 13);
}

bool IsNextDealTargetPile(bool byWasteCount, int pile) {
  if (byWasteCount) {
    const int target = ((Rule(rule::kVisibleStockDealt) - PileCardCount(WastePile())) % 12 + 12) % 12;
    return pile == target;
  }
  const int piles = TableauPilesInUse();
  int most = PileCardCount(TableauPile(0));
  int target = most > 0 ? 1 : 0;
  for (int j = 1; j < piles; ++j) {
    const int count = PileCardCount(TableauPile(j));
    if (count >= most) {
      most = count;
      target = j + 1;
    }
  }
  if (target >= piles) target = 0;
  return pile == target;
}

int PartnerOfFoundationCard(int card) {
  const int rank = CardRank(card);
  if (rank == 11) return card - 10;  // the Ace of its suit
  if (rank == 13) return card - 1;   // the Queen
  return 0;
}

bool IsSpecialFoundationMoveLegal(int card, int top, int foundation) {
  return KindHooks().legality.isSpecialFoundationMoveLegal(card, top, foundation);
}

bool IsCourtPartnerFoundationMoveLegal(int card, int top, int foundation) {
  const int rank = CardRank(card);
  if (rank < 1 || rank > 13 || rank == 1 || rank == 12) return false;
  if (rank != 11 && rank != 13) {
    return top > 0 && CardSuit(top) == CardSuit(card) && CardRank(top) == rank + 1;
  }
  if (rank != FoundationWord(rule::kFoundationBase, foundation) || !FoundationPile(foundation).empty()) return false;
  return IsFree(PartnerOfFoundationCard(card));
}

bool IsStepFoundationPlayLegal(int card, int foundation) {
  const std::string& pile = FoundationPile(foundation);
  const int rank = CardRank(card);
  if (!pile.empty()) {
    if (CardSuit(card) < 0 || CardSuit(card) != CardSuit(PileBottom(pile))) return false;
  } else if (rank != FoundationWord(rule::kFoundationBase, foundation)) {
    return false;
  }
  if (foundation == 0) return true;
  const std::string& before = FoundationPile(foundation - 1);
  for (int k = 0; k < PileCardCount(before); ++k) {
    if (CardRank(PileCardAt(before, k)) == rank) return true;
  }
  return false;
}

bool AreFollowingReservePilesEmpty(int reserve) {
  const int last = reserve <= 4 ? 4 : 9;
  for (int i = reserve + 1; i <= last; ++i) {
    if (!ReservePile(i).empty()) return false;
  }
  return true;
}

int GetStockGroupProgress(bool& boundary) {
  const int onWaste = PileCardCount(WastePile());
  const int groupsDone = CountHistoryNumber(HistorySide::kUndo, step_mark::kWasteCardToTableau) % 20;
  boundary = groupsDone == 0 || onWaste == 0;
  return std::min(onWaste, 20 - groupsDone);
}

bool IsStockGroupBoundary() {
  bool boundary = false;
  GetStockGroupProgress(boundary);
  return boundary;
}

std::string StockGroupCounterText() {
  bool boundary = false;
  return IntToStr(20 - GetStockGroupProgress(boundary)) + "/20";
}

std::string CalledRankText() {
  const int turns = GetSessionInt(session_int::kStockDeals);
  if (turns < 1) return "";
  const int called = turns % kRanksCalledInTurn;
  return RankLetter(called == 0 ? kRanksCalledInTurn : called);
}

bool FoundationHintText(int foundation, std::string& text) {
  text.clear();
  const std::string& pile = FoundationPile(foundation);
  int value = 0;
  if (KindHooks().stock.upperFoundationsDoubleLowerOnes) {
    if (PileCardCount(pile) >= 12) return false;
    const int half = (Rule(rule::kFoundationCount) + 1) / 2;
    const int partnerRank = TopRank(FoundationPile(foundation - half));
    value = pile.empty() ? 2 * partnerRank : TopRank(pile) + partnerRank;
  } else {
    if (pile.empty() || PileCardCount(pile) >= Rule(rule::kFoundationCapacity)) return false;
    if (TopRank(pile) == 0) return false;
    value = TopRank(pile) + foundation + 1;
  }
  text = RankLetter(WrapRank(value));
  return !text.empty();
}

void FoundationHintRange(int& first, int& count) {
  count = 4;
  if (!KindHooks().stock.upperFoundationsDoubleLowerOnes) {
    first = 0;
  } else if (Rule(rule::kFoundationCount) != rule::kFoundationSlots) {
    first = 4;
  } else {
    first = 8;
    count = 8;
  }
}

std::string CompletedCounterText(int pile) {
  const int count = PileCardCount(TableauPile(pile));
  if (count == 13) return "Completed";
  return IntToStr(count) + (count == 1 ? " card" : " cards");
}

bool IsOutrankedOnAnotherTop(int card, int, int) {
  const PileRef from = PileOfCard(card);
  if (!IsTableau(from) || PileTop(TableauPile(from.index)) != card) return false;
  // Aces rank high here.
  const auto acesHigh = [](int code) { return CardRank(code) == 1 ? 14 : CardRank(code); };
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const int top = PileTop(TableauPile(i));
    if (i == from.index || top < 1 || IsJoker(top)) continue;
    if (CardSuit(top) == CardSuit(card) && acesHigh(top) > acesHigh(card)) return true;
  }
  return false;
}
