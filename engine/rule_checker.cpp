#include "engine/rule_checker.h"

#include <optional>
#include <vector>

#include "engine/card_model.h"
#include "engine/foundation_start_tests.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/rule_checker_special.h"
#include "engine/state_words.h"
#include "foundation/card_codes.h"
#include "foundation/game_state.h"

namespace {

int TableauWrapWord(int pile) { return TableauWord(rule::kTableauWrap, pile); }

// The empty-target half of the common test: the start code decides.
bool EmptyTargetAccepts(const MoveQuery& q, const MoveFacts& f) {
  switch (q.base) {
    case 81: case 84: case 85: case 90:
      return CanStartFoundationInGroup(q.base, f.card);
    case 82: case 83:
      return false;
    case 86:
      return q.singleCard;
    case 87:
      return f.from == kLocationStock || f.from == kLocationWaste || f.from == 0;
    case 88:
      return !IsTableauLocation(f.from);
    case 92: case 93: {
      bool anyStarted = false;
      for (int i = 0; i < FoundationsInUse(); ++i) {
        const int bottom = PileBottom(FoundationPile(i));
        if (bottom < 1) continue;
        anyStarted = true;
        if (RankOrNone(bottom) != f.cardRank) return false;
      }
      return anyStarted || q.base == 92 || IsReserveLocation(f.from);
    }
    case 96: {
      if (IsTableauLocation(f.from)) return false;
      for (int r = 0; r < ReservesInUse(); ++r) {
        if (!ReservePile(r).empty()) return IsReserveLocation(f.from);
      }
      return f.from == kLocationWaste;
    }
    default:
      return q.base == -1 || q.firstBase == -1 || f.cardRank == q.base;
  }
}

// The last rank an upward tableau run reaches before the stop-at-base rule;
// 0 when the foundations' start is no one rank.
int UpwardTableauEndRank(int firstBase) {
  int base = firstBase;
  if (firstBase == 81 || firstBase == 82 || firstBase == 83 || firstBase == 85) base = 1;
  if (base < 1 || base > 13) return 0;
  return FoundationWord(rule::kFoundationDirection, 0) == 0 ? base : PrevRankWrap(base);
}

// Rank step upward; nothing when the step is not decided here.
std::optional<bool> UpStep(const MoveQuery& q, const MoveFacts& f) {
  if (q.toFoundation) {
    if (f.targetRank == 13) {
      if (f.cardRank == 1 && q.base != 1) return true;
      if (q.direction == 1) return false;
    }
  } else {
    if (TableauWrapWord(q.pile) == 2) return IsEndRankBuildAllowed(f.target, f.card, q.pile);
    // An upward run on the tableau ends where the foundations' run ends: at
    // their base when they are built down, at the rank below it when they are
    // built up (a king over ace foundations). Past that end nothing goes up,
    // though a game building both ways may still go down.
    if (f.targetRank == UpwardTableauEndRank(q.firstBase) && !q.noStopAtBase) return std::nullopt;
    if (AceOnKing(f)) return true;
  }
  if (IsUp(f)) return true;
  return std::nullopt;
}

bool DownStep(const MoveQuery& q, const MoveFacts& f) {
  if (q.toFoundation) {
    if (f.targetRank == 1) return f.cardRank == 13 && q.base != 13;
  } else {
    if (TableauWrapWord(q.pile) == 2) return IsEndRankBuildAllowed(f.target, f.card, q.pile);
    const bool atBase = f.targetRank == q.firstBase || (f.targetRank == 1 && q.firstBase >= 81 && q.firstBase <= 83);
    if (atBase && !q.noStopAtBase) return false;
    if (f.targetRank == 1) return f.cardRank == 13;
  }
  return IsDown(f);
}

bool Common(const MoveQuery& q, const MoveFacts& f) {
  if (f.targetRank < 1) return EmptyTargetAccepts(q, f);
  switch (q.rule) {
    case 0: case 11: if (!SameSuit(f)) return false; break;
    case 1: if (!SameColour(f)) return false; break;
    case 3: if (SameColour(f)) return false; break;
    case 6: return false;
    default: break;
  }
  if (q.direction == 1 || q.direction == 2) {
    const std::optional<bool> up = UpStep(q, f);
    if (up.has_value() && (*up || q.direction == 1 || !q.toFoundation)) return *up;
    if (q.direction == 1) return false;
  }
  if (q.direction == 0 || q.direction == 2) return DownStep(q, f);
  return false;
}

bool CommonWithRule(MoveQuery q, const MoveFacts& f, int rule) {
  q.rule = rule;
  return Common(q, f);
}

// Step k in any suit, wrapping past the King; an empty target is rank -1.
bool RankStepWrap(const MoveFacts& f, int k) {
  if (f.cardRank < 1 || f.cardRank > 13 || f.targetRank > 13) return false;
  return f.cardRank == f.targetRank + k || f.cardRank == (f.targetRank + k) % 13;
}

int CountOf(const std::string& pile) { return PileCardCount(pile); }
bool FromTableauRange(const MoveFacts& f, int first, int last) { return f.from >= first && f.from <= last; }
bool StockAndWasteEmpty() { return StockPile().empty() && WastePile().empty(); }

// A pile from the first one on the target's list; foundations or tableau.
const std::string& TargetPile(const MoveQuery& q, int index) {
  return q.toFoundation ? FoundationPile(index) : TableauPile(index);
}

// The rule codes with a test of their own; nothing: the common test.
std::optional<bool> OwnRuleTest(const MoveQuery& q, const MoveFacts& f) {
  const int pile = q.pile;
  switch (q.rule) {
    case 0: case 1: case 2: case 3: case 8: case 13:
      return std::nullopt;
    case 4:
      return false;
    case 5:
      return KindHooks().isStepFoundationPlayLegal(f.card, pile);
    case 7:
      if (!q.isDrop) return std::nullopt;
      return f.empty && StockPile().empty();
    case 11:
      if (f.cardRank == 12 && (f.targetRank == 13 || f.targetRank == 11)) return false;
      return std::nullopt;
    case 12:
      return true;
    case 14: case 15: case 16:
      return RankStepWrap(f, q.rule - 12);
    case 17:
      return !IsTableauLocation(f.from);
    case 18:
      return !IsTableauLocation(f.from) || TableauPile(pile).empty();
    case 19:
      return !IsTableauLocation(f.from) && !IsReserveLocation(f.from);
    case 33:
      return !IsTableauLocation(f.from) && CountOf(TableauPile(pile)) < 2;
    case 20:
      return IsUp(f) || (f.cardRank == 1 && (f.empty || f.targetRank == 13));
    case 21:
      if (!f.empty && SameSuit(f)) return false;
      return std::nullopt;
    case 23:
      return WastePile().empty() && SameSuit(f) && IsUp(f);
    case 24:
      if ((f.cardRank == 12 && f.targetRank == 13) || (f.cardRank == 13 && f.targetRank == 12)) return false;
      if (f.empty || SameSuit(f)) return std::nullopt;
      return false;
    case 25: case 61: {
      if (f.empty) return std::nullopt;
      if (!SameSuit(f)) return false;
      const int step = q.direction == 1 ? 2 : -2;
      if (f.cardRank == f.targetRank + step) return true;
      return q.rule == 61 && ((f.cardRank == 2 && f.targetRank == 13) || (f.cardRank == 1 && f.targetRank == 12));
    }
    case 26: {
      if (f.empty) {
        const int start = TableauWord(rule::kTableauEmptyFiller, pile);
        return start == -1 || (start == 13 && f.cardRank == 13);
      }
      return CountOf(TableauPile(pile)) < 3 && (IsUp(f) || IsDown(f));
    }
    case 28: case 60: {
      if (f.empty) return true;
      if (q.rule == 60 && !SameSuit(f)) return false;
      if (f.targetRank == 1) return f.cardRank == 2;
      if (f.targetRank == 13) return f.cardRank == 12;
      return IsUp(f) || IsDown(f);
    }
    case 29: {
      if (f.empty) return CanStartFoundationInGroup(q.base, f.card);
      if (!SameSuit(f)) return false;
      const int held = CountOf(FoundationPile(pile));
      if (held <= 12) return IsUp(f);
      if (held == 13) return f.cardRank == 13;
      return IsDown(f);
    }
    case 27:
      if (IsFoundationLocation(f.from) || IsReserveLocation(f.from)) return false;
      return CommonWithRule(q, f, 3);
    case 31:
      return f.targetRank != 1 && SameSuit(f) && IsDown(f);
    case 32:
      return f.targetRank != 13 && SameSuit(f) && IsUp(f);
    case 34:
      if (f.empty) return std::nullopt;
      return IsDown(f);
    case 35:
      if (f.empty) return std::nullopt;
      return AreRanksNeighbours(f.targetRank, f.cardRank);
    case 36:
      if (f.empty) return f.cardRank == q.firstBase && (pile == 0 || !TargetPile(q, pile - 1).empty());
      return IsDown(f) || KingOnAce(f);
    case 37: {
      if (f.empty) return std::nullopt;
      // Doubling never reaches a king, so kings wait for the other 48 cards
      // and then go on any pile.
      if (f.cardRank == 13) return CountOf(FoundationPile(0)) >= 48;
      if (f.targetRank < 1 || f.targetRank > 13) return false;
      const int doubled = (2 * f.targetRank) % 13;
      return f.cardRank == (doubled == 0 ? 13 : doubled);
    }
    case 38:
      if (!WastePile().empty()) return KindHooks().isRowSlotPlacementLegal(f.card, pile, 13);
      if (f.empty) return f.cardRank == 13;
      return CountOf(TableauPile(pile)) == 1 && f.targetRank == 13 && f.cardRank != 12 && f.cardRank != 13;
    case 39:
      if (f.empty) return f.cardRank == 1;
      return IsUp(f) && f.cardRank != 12 && f.cardRank != 13;
    case 40: {
      if (CountOf(StockPile()) + CountOf(WastePile()) == 1) return true;
      const int wanted = ((GetSessionInt(session_int::kStockDeals) % 13) + 13) % 13;
      return f.cardRank == (wanted == 0 ? 13 : wanted);
    }
    case 41:
      if (f.empty)
        return f.cardRank == FoundationWord(rule::kFoundationBase, pile) && AreGroupSuitsDistinctWith(pile, f.card);
      return SameSuit(f) && RankStepWrap(f, 2);
    case 42:
      if (!SameSuit(f) || !IsUp(f)) return false;
      return f.cardRank != 13 || RankOrNone(PileTop(FoundationPile(pile + 6))) == 13;
    case 43:
      return SameSuit(f) && f.cardRank == f.targetRank + 2;
    case 44:
      if (f.empty) return f.cardRank == 1;
      return IsUp(f) && f.cardRank != 13;
    case 45: {
      if (!WastePile().empty()) return KindHooks().isRowSlotPlacementLegal(f.card, pile, 13);
      if (f.empty) return f.cardRank == 13;
      if (f.cardRank == 13) return false;
      if (CountOf(TableauPile(pile)) == 1) return true;
      return IsDown(f);
    }
    case 53:
      if (pile > 0 && CountOf(FoundationPile(0)) != 13) return false;
      if (f.empty) return f.cardRank == FoundationWord(rule::kFoundationBase, pile);
      return IsUp(f) || AceOnKing(f);
    case 54: {
      if (f.empty) {
        if (IsReserveLocation(f.from) || IsTableauLocation(f.from)) return false;
        const int start = TableauWord(rule::kTableauEmptyFiller, pile);
        return start == -1 || f.cardRank == start;
      }
      return IsDown(f) || (KingOnAce(f) && TableauWrapWord(pile) == 1);
    }
    case 55: {
      const int waiting = CountOf(WastePile());
      if (waiting > 1 || (waiting == 1 && f.card != PileTop(WastePile()))) return false;
      if (f.empty) {
        const int start = TableauWord(rule::kTableauEmptyFiller, pile);
        return start == -1 || f.cardRank == start;
      }
      return IsUp(f) && SameColour(f);
    }
    case 56:
      return !f.empty && f.cardRank == f.targetRank && IsTableauLocation(f.from) && f.from - 1 >= pile;
    case 57:
      return StockPile().empty() && AreRanksNeighbours(f.targetRank, f.cardRank);
    case 62:
      return KindHooks().isSpecialFoundationMoveLegal(f.card, f.target, pile);
    case 63:
      if (MainGame().Word(state::kStockPassCount) <= 1) {
        if (FromTableauRange(f, 1, 4) && (pile < 0 || pile > 3)) return false;
        if (FromTableauRange(f, 7, 10) && pile < 4) return false;
      }
      if (!f.empty && !SameSuit(f)) return false;
      return std::nullopt;
    case 67:
      return KindHooks().isEmptyTargetAllowed(f.card, pile);
    case 68:
      return AreRanksNeighbours(f.targetRank, f.cardRank);
    case 69:
      return TableauPile(pile).empty();
    case 71:
      return TableauPile(pile).empty() && KindHooks().findJumpedPile(f.from, pile);
    case 73:
      return f.cardRank == pile + 1;
    case 76:
      return TableauPile(pile).empty() || (f.cardRank < f.targetRank);
    case 77: {
      if (f.empty) return f.cardRank == 1;
      const int length = static_cast<int>(FoundationPile(pile).size());
      return f.cardRank == length / 12 + 1;
    }
    case 78:
      if (f.empty || f.targetRank == 13) return f.cardRank == 1;
      return SameSuit(f) && IsUp(f);
    case 80:
      if (IsTableauLocation(f.from)) return false;
      if (TableauPile(pile).empty()) return true;
      return SameSuit(f) && AreRanksNeighbours(f.targetRank, f.cardRank);
    case 92:
      return f.cardRank == 1;
    case 96:
      if (f.empty && !AreGroupSuitsDistinctWith(pile, f.card)) return false;
      return CommonWithRule(q, f, 0);
    case 104:
      if (!SameSuit(f)) return false;
      if (pile == 0 && f.targetRank == 12) return false;
      if (pile >= 1 && pile <= 11 && f.targetRank == pile) return false;
      return IsUp(f) || AceOnKing(f);
    case 105:
      return !q.toFoundation && SameSuit(f) && (IsDown(f) || KingOnAce(f));
    case 106:
      if (f.empty) return f.cardRank == FoundationWord(rule::kFoundationBase, pile);
      return SameSuit(f) && f.cardRank == f.targetRank + 2;
    case 110: {
      if (!IsTableauLocation(f.from)) return false;
      if (f.cardRank != 1 && f.from - 1 != pile) return false;
      const int held = CountOf(FoundationPile(pile));
      if (held == 0) {
        for (int i = 0; i < pile; ++i) {
          if (FoundationPile(i).empty()) return false;
        }
        return f.cardRank == 1;
      }
      if (!SameSuit(f)) return false;
      return held == 1 ? f.cardRank == 7 : IsUp(f);
    }
    case 111:
      if (FromTableauRange(f, 9, 16)) return false;
      if (f.empty)
        return f.cardRank == FoundationWord(rule::kFoundationBase, pile) && AreGroupSuitsDistinctWith(pile, f.card);
      if (!SameSuit(f)) return false;
      return FoundationWord(rule::kFoundationDirection, pile) == 1 ? IsUp(f) : IsDown(f);
    case 113:
      return KindHooks().isAdjacentGridPlacement(pile);
    case 112:
      if (FromTableauRange(f, 9, 16) || (!q.toFoundation && pile >= 8 && pile <= 15)) return false;
      if (f.empty) return true;
      return SameSuit(f) && (IsUp(f) || IsDown(f));
    case 114: {
      const bool gapInFirst = AnyTableauPileEmpty(0, 12);
      if (FromTableauRange(f, 14, 22) && !gapInFirst && !f.empty) return false;
      if (f.from == kLocationWaste && !f.empty && !(gapInFirst && AnyTableauPileEmpty(13, 21))) return false;
      if (f.empty) return f.cardRank == Rule(rule::kFoundationBase);
      return SameSuit(f) && (IsUp(f) || AceOnKing(f));
    }
    case 115:
      if (pile >= 13) {
        if (!FromTableauRange(f, 14, 22) && f.from != kLocationWaste) return false;
        return f.empty || (!SameColour(f) && (IsDown(f) || KingOnAce(f)));
      }
      if (FromTableauRange(f, 14, 22)) return f.empty;
      return f.from == kLocationWaste && f.empty && AnyTableauPileEmpty(13, 21);
    case 116:
      if (!IsTableauLocation(f.from) || !AreAdjacent(f.from - 1, pile, 3)) return false;
      return f.empty || AreRanksNeighbours(f.targetRank, f.cardRank);
    case 117: {
      // The piles (1-based) that lie over each of tableau piles 1-9.
      static const std::vector<int> kOver[9] = {{4, 5, 6}, {5, 6}, {6}, {5, 6}, {6}, {}, {4, 5, 6}, {5, 6}, {6}};
      if (!FromTableauRange(f, 1, 9)) return false;
      for (int over : kOver[f.from - 1]) {
        if (!TableauPile(over - 1).empty()) return false;
      }
      if (f.empty) return f.cardRank == 1;
      return IsUp(f) || AceOnKing(f);
    }
    case 118:
      if (pile > 0 && CountOf(FoundationPile(pile - 1)) != 13) return false;
      if (f.empty) return f.cardRank == q.firstBase;
      return IsUp(f) || AceOnKing(f);
    default:
      return CheckSpecialRule(q, f);
  }
}

}  // namespace

MoveFacts FactsOf(const MoveQuery& q) {
  MoveFacts f{};
  f.target = q.target > 0 ? q.target : -1;
  f.card = q.card;
  f.empty = f.target < 1;
  f.targetRank = RankOrNone(f.target);
  f.cardRank = RankOrNone(f.card);
  f.targetSuit = f.empty ? -1 : CardSuit(f.target);
  f.cardSuit = CardSuit(f.card);
  f.from = f.card > 0 ? GetCardLocation(f.card) : 0;
  return f;
}

bool CheckMoveAllowed(const MoveQuery& q) {
  const MoveFacts f = FactsOf(q);
  if (f.target == f.card) return false;
  const int stockFirst = Rule(rule::kStockFirst);
  const bool dealsFromWaste = stockFirst == 2 || stockFirst == 3;
  if ((dealsFromWaste || (stockFirst == 1 && q.toFoundation)) && !StockAndWasteEmpty() && IsTableauLocation(f.from)) {
    return false;
  }
  if (!q.toFoundation && dealsFromWaste && !WastePile().empty()) {
    if (f.from == kLocationWaste) return KindHooks().isNextDealTargetPile(stockFirst == 2, q.pile);
    return false;
  }
  const std::optional<bool> own = OwnRuleTest(q, f);
  return own.has_value() ? *own : Common(q, f);
}

MoveQuery FoundationMoveQuery(int foundation, int target, int card) {
  MoveQuery q;
  q.target = target;
  q.card = card;
  q.base = FoundationWord(rule::kFoundationBase, foundation);
  q.firstBase = q.base;
  q.direction = FoundationWord(rule::kFoundationDirection, foundation);
  q.rule = FoundationWord(rule::kFoundationMethod, foundation);
  q.toFoundation = true;
  q.noStopAtBase = true;
  q.pile = foundation;
  q.isDrop = true;
  return q;
}

MoveQuery TableauMoveQuery(int pile, int target, int card, bool isDrop) {
  MoveQuery q;
  q.target = target;
  q.card = card;
  q.base = TableauWord(rule::kTableauEmptyFiller, pile);
  q.firstBase = Rule(rule::kFoundationBase);
  q.direction = TableauWord(rule::kTableauDirection, pile);
  q.rule = TableauWord(rule::kTableauMethod, pile);
  q.toFoundation = false;
  q.noStopAtBase = TableauWrapWord(pile) > 0;
  q.pile = pile;
  q.isDrop = isDrop;
  return q;
}
