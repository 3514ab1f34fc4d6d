#include "engine/move_legality.h"

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/grid_gates.h"
#include "engine/pile_access.h"
#include "engine/rule_checker.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"

namespace {

// Rank sum of every card on piles first..last (0-based) of one kind.
int PileRankSum(const std::string& (*pileAt)(int), int first, int last) {
  int sum = 0;
  for (int i = first; i <= last; ++i) {
    const std::string& pile = pileAt(i);
    for (int k = 0; k < PileCardCount(pile); ++k) sum += IntMax(0, RankOrNone(PileCardAt(pile, k)));
  }
  return sum;
}
int FoundationRankSum(int first, int last) { return PileRankSum(FoundationPile, first, last); }
int TableauRankSum(int first, int last) { return PileRankSum(TableauPile, first, last); }

// The four row values against the rows' rank sums; 48 when all match, else -52.
bool RowSumsMatch(int (*rankSum)(int, int), int& code) {
  code = -52;
  for (int row = 0; row < 4; ++row) {
    if (rankSum(row * 4, row * 4 + 3) != MainGame().Word(state::kGridRowSum + row)) return false;
  }
  code = 48;
  return true;
}

// A run moves through free cells and spaces one card at a time: every card
// but its bottom one waits on a cell or a space meanwhile. A space that
// refuses one of those cards (one that takes only Kings, say) is no help,
// so only the spaces that take each of them count; `targetSpace` is the
// empty pile the run goes to, which cannot also hold a waiting card.
int SpacesForRun(const std::vector<int>& run, int targetSpace) {
  int spaces = 0;
  for (int p = 0; p < TableauPilesInUse(); ++p) {
    if (p == targetSpace || !TableauPile(p).empty()) continue;
    bool takesEach = true;
    for (size_t k = 1; k < run.size() && takesEach; ++k) {
      MoveQuery query = TableauMoveQuery(p, PileTop(TableauPile(p)), run[k], true);
      query.singleCard = true;
      takesEach = CheckMoveAllowed(query);
    }
    if (takesEach) ++spaces;
  }
  return spaces;
}

// Where a run goes, for its limit: the index of the empty tableau pile it
// is dropped on, or one of these.
constexpr int kNoSpace = -1;       // not onto a space (or not known to be)
constexpr int kUnknownSpace = -2;  // onto a space not named: one of those counted

// `targetSpace`: the empty tableau pile the run is dropped on, or one of
// the marks above.
bool IsPickUpWithinLimit(const std::vector<int>& run, int targetSpace) {
  const int runLength = static_cast<int>(run.size());
  const int rule = Rule(rule::kPickUpRule);
  const int emptyPiles = EmptyTableauPileCount();
  const int emptyReserves = EmptyReserveCount();
  if (rule >= 0) return runLength <= rule;
  if (rule == pick_up_rule::kByFreeCellsAndSpaces) {
    int spaces = SpacesForRun(run, targetSpace);
    if (targetSpace == kUnknownSpace) spaces = IntMax(spaces - 1, 0);
    return runLength <= emptyReserves + spaces + 1;
  }
  if (rule == pick_up_rule::kByFreeCellsOrSpaces)
    return runLength <= (emptyPiles > 0 ? emptyReserves + emptyPiles : emptyReserves + 1);
  return runLength <= IntMax(emptyPiles, 1);
}

// Pick-up rule -16: in a gapped tableau pile, only "000" slots below the
// card or only "000" slots above it.
bool IsAtGapEdge(int card) {
  const PileRef from = PileOfCard(card);
  if (!IsTableau(from)) return true;
  const std::string& pile = TableauPile(from.index);
  int place = -1;
  for (int k = 0; k < PileCardCount(pile); ++k) {
    if (PileCardAt(pile, k) == card) place = k;
  }
  bool cardBelow = false, cardAbove = false;
  for (int k = 0; k < PileCardCount(pile); ++k) {
    if (k == place || PileCardAt(pile, k) <= 0) continue;
    (k < place ? cardBelow : cardAbove) = true;
  }
  return !cardBelow || !cardAbove;
}

}  // namespace

bool CanDropOnPile(int card, const PileRef& pile, bool singleCard) {
  switch (pile.kind) {
    case kKindFoundation: return CanDropOnFoundation(pile.index, card, singleCard);
    case kKindTableau: return CanDropOnTableau(pile.index, card, singleCard);
    case kKindReserve: return CanDropOnReserve(pile.index, card, singleCard);
    default: return false;
  }
}

bool CanDropOnFoundation(int foundation, int card, bool singleCard) {
  if (foundation < 0 || foundation >= FoundationsInUse()) return false;
  if (KindHooks().legality.wasteTakenInGroupsOf20 && IsTableau(PileOfCard(card)) &&
      !KindHooks().legality.isStockGroupBoundary())
    return false;
  if (!singleCard) return false;
  const std::string& pile = FoundationPile(foundation);
  const int rule = Rule(rule::kFoundationMethod + foundation);
  if (rule == build_rule::kEmptyTakesQueen) return pile.empty() && RankOrNone(card) == 12;
  if (rule == build_rule::kBelowATableauTop) {
    if (RankOrNone(card) == 1) return false;
    for (int i = 0; i < TableauPilesInUse(); ++i) {
      const int top = PileTop(TableauPile(i));
      if (top < 1 || CardSuit(top) != CardSuit(card)) continue;
      if (RankOrNone(top) > RankOrNone(card) || RankOrNone(top) == 1) return true;
    }
    return false;
  }
  if (PileCardCount(pile) >= Rule(rule::kFoundationCapacity) && rule != build_rule::kUpAnySuitAceOnKing &&
      rule != build_rule::kUpThenDownInSuit)
    return false;
  if (!CheckMoveAllowed(FoundationMoveQuery(foundation, PileTop(pile), card))) return false;
  return rule != build_rule::kUpAnySuitAceOnKing || pile.size() < 156;
}

bool CanFoundationTakeCompletedRun(int foundation, int topCard) {
  if (foundation < 0 || foundation >= FoundationsInUse() || !FoundationPile(foundation).empty()) return false;
  switch (Rule(rule::kFoundationBase + foundation)) {
    case start_code::kCompletedRunsFromKing:
    case start_code::kCompletedRunsInSuit:
    case start_code::kCompletedRunsToAce: return RankOrNone(topCard) == 1;
    case start_code::kCompletedRunsFromAce: return RankOrNone(topCard) == 13;
    default: return false;
  }
}

bool CanDropOnTableau(int pile, int card, bool singleCard) {
  if (pile < 0 || pile >= TableauPilesInUse()) return false;
  const std::string& cards = TableauPile(pile);
  const int top = PileTop(cards);
  if (!cards.empty()) {
    if (IsCardFaceDown(top) && !KindHooks().legality.dropsOnFaceDownTops) return false;
    if (Rule(rule::kTableauCapacity) != kNoLimit && PileCardCount(cards) >= Rule(rule::kTableauCapacity)) return false;
  }
  MoveQuery query = TableauMoveQuery(pile, top, card, true);
  query.singleCard = singleCard;
  bool ok = CheckMoveAllowed(query);
  if (Rule(rule::kTableauMethod + pile) == build_rule::kDownAnySuitSingleCards && !singleCard && !cards.empty())
    ok = false;
  if (ok && Rule(rule::kRunRule) != run_rule::kAnyRun && !singleCard) ok = IsRunValid(card, pile);
  if (ok && Rule(rule::kPickUpRule) == pick_up_rule::kByFreeCellsAndSpaces && !singleCard && cards.empty())
    ok = IsPickUpWithinLimit(RunFromCard(card), pile);
  // Dropping a run back on its own pile is no move. The pile is found from
  // the card itself: the run top that the last pick-up remembered may be
  // stale, and would then refuse any card on the pile it left.
  if (PileOfCard(card) == PileRef{kKindTableau, pile}) return false;
  return ok;
}

bool CanDropOnReserve(int reserve, int card, bool singleCard) {
  if (reserve < 0 || reserve >= ReservesInUse()) return false;
  const std::string& pile = ReservePile(reserve);
  const int rank = RankOrNone(card);
  switch (Rule(rule::kReserveRule + reserve)) {
    case reserve_rule::kTakesNothing: return false;
    case reserve_rule::kKingsToThree: return singleCard && rank == 13 && PileCardCount(ReservePile(0)) < 3;
    case reserve_rule::kTakesAnything: return true;
    case reserve_rule::kFromWaste: return IsWaste(PileOfCard(card));
    case reserve_rule::kSinglesToFive: return singleCard && PileCardCount(ReservePile(0)) < 5;
    case reserve_rule::kJackOnEmpty: return pile.empty() && singleCard && rank == 11;
    case reserve_rule::kQueenOnEmpty: return pile.empty() && singleCard && rank == 12;
    case reserve_rule::kKingOnEmpty: return pile.empty() && singleCard && rank == 13;
    case reserve_rule::kFreeGridCardOnEmpty: return pile.empty() && IsGridCardFree(card);
    case reserve_rule::kAcesAlternating:
      if (rank != 1) return false;
      return pile.empty() || IsRedCard(card) != IsRedCard(PileTop(pile));
    case reserve_rule::kPictureOnEmpty: return pile.empty() && singleCard && IsFaceCard(card);
    case reserve_rule::kNeighbourInSuit: {
      MoveQuery query;
      query.target = -1;
      query.card = card;
      query.rule = build_rule::kReserveNeighbourInSuit;
      query.direction = -1;
      query.toFoundation = true;
      query.noStopAtBase = true;
      query.pile = reserve;
      return pile.empty() && singleCard && CheckMoveAllowed(query);
    }
    default: return pile.empty() && singleCard;
  }
}

std::vector<int> RunFromCard(int card) {
  const EngineGlobals& engine = Engine();
  const StringList* lists[] = {&engine.tableau, &engine.reserves};
  const int counts[] = {TableauPilesInUse(), ReservesInUse()};
  for (int l = 0; l < 2; ++l) {
    for (int i = 0; i < counts[l]; ++i) {
      const std::string& pile = PileLine(*lists[l], i);
      for (int k = 0; k < PileCardCount(pile); ++k) {
        if (PileCardAt(pile, k) != card) continue;
        std::vector<int> run;
        for (int j = k; j < PileCardCount(pile); ++j) run.push_back(PileCardAt(pile, j));
        return run;
      }
    }
  }
  return {card};
}

bool CanPickUpCard(int card, bool toEmptyPile) {
  const std::vector<int> run = RunFromCard(card);
  MainGame().SetWord(state::kExaminedRunTop, run.back());
  const int length = static_cast<int>(run.size());
  switch (Rule(rule::kPickUpRule)) {
    case pick_up_rule::kAnyRun: return true;
    case pick_up_rule::kSingleOrKingRun: return length == 1 || RankOrNone(run.front()) == 13;
    case pick_up_rule::kSingleOrWholePile: {
      const PileRef from = PileOfCard(card);
      if (!IsTableau(from)) return true;
      return length == 1 || length == PileCardCount(TableauPile(from.index));
    }
    case pick_up_rule::kFreeGridCard: return IsGridCardFree(card);
    case pick_up_rule::kAtGapEdge: return IsAtGapEdge(card);
    default: return IsPickUpWithinLimit(run, toEmptyPile ? kUnknownSpace : kNoSpace);
  }
}

bool IsRunValid(int card, int pile) {
  const int mode = Rule(rule::kRunRule);
  if (mode != run_rule::kFollowsBuilding && mode != run_rule::kFollowsBuildingInSuit) return true;
  const std::vector<int> run = RunFromCard(card);
  for (size_t k = 0; k + 1 < run.size(); ++k) {
    MoveQuery query = TableauMoveQuery(pile, run[k], run[k + 1], false);
    if (mode == run_rule::kFollowsBuildingInSuit) query.rule = build_rule::kInSuit;
    if (!CheckMoveAllowed(query)) return false;
  }
  return true;
}

bool CanPlayOnWasteTop(int card, bool allowEndWrap) {
  const PileRef from = PileOfCard(card);
  if (!IsTableau(from) && !IsReserve(from)) return false;
  const std::string& own = PileCards(from);
  if (PileTop(own) != card) return false;
  const int wasteTop = PileTop(SecondWastePile());
  const bool taken = CheckMoveAllowed(FoundationMoveQuery(0, wasteTop, card)) ||
                     (wasteTop > 0 && CheckMoveAllowed(FoundationMoveQuery(0, card, wasteTop)));
  if (!taken) return false;
  const int top = RankOrNone(wasteTop), rank = RankOrNone(card);
  return allowEndWrap || !((top == 13 && rank == 1) || (top == 1 && rank == 13));
}

bool AreTableauCardsFaceUp() {
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const std::string& pile = TableauPile(i);
    for (int k = 0; k < PileCardCount(pile); ++k) {
      const int code = PileCardAt(pile, k);
      if (code > 0 && IsCardFaceDown(code)) return false;
    }
  }
  return true;
}

void AppendDistinctDigit(int digit, std::string& digits) {
  char c = static_cast<char>('0' + ((digit % 10) + 10) % 10);
  // Ten different digits at most: a full string takes the digit as it is.
  for (int tries = 0; tries < 10 && digits.find(c) != std::string::npos; ++tries) c = c == '9' ? '0' : static_cast<char>(c + 1);
  digits += c;
}

std::string BuildSumDigits() {
  const std::string deal = GetCfgField(cfg_field::kDealNumber);
  std::string digits;
  for (int position : {3, 5, 8, 10, 12}) AppendDistinctDigit(StrToIntDef(Copy(deal, position, 1), 0) % 10, digits);
  return digits;
}

int GetTargetCardSum() {
  int sum = 0;
  for (char c : BuildSumDigits()) sum += c == '0' ? 10 : c - '0';
  return sum;
}

bool FiveFoundationSumMatches(int& code) {
  code = -52;
  for (int i = 0; i < 5; ++i) {
    if (FoundationPile(i).empty()) return false;
  }
  if (FoundationRankSum(0, 4) != GetTargetCardSum()) return false;
  code = 23;
  return true;
}

bool FoundationRowSumsMatch(int& code) { return RowSumsMatch(FoundationRankSum, code); }

bool GridRowSumsMatch(int& code) { return RowSumsMatch(TableauRankSum, code); }
