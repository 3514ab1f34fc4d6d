#include "engine/pile_access.h"

#include "engine/card_model.h"
#include "engine/rule_words.h"
#include "foundation/text_utils.h"

namespace {

int InUse(int word, const StringList& list) { return IntMax(0, IntMin(Rule(word), static_cast<int>(list.size()))); }

int CountEmpty(const StringList& list, int count) {
  int empty = 0;
  for (int i = 0; i < count; ++i) empty += PileLine(list, i).empty() ? 1 : 0;
  return empty;
}

}  // namespace

const std::string& PileLine(const StringList& list, int i) {
  static const std::string kNone;
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : kNone;
}

const std::string& PileCards(const PileRef& pile) {
  const EngineGlobals& engine = Engine();
  switch (pile.kind) {
    case kKindStock:
    case kKindWaste:
    case kKindSecondWaste: return PileLine(engine.stockGroup, StockGroupPlace(pile));
    case kKindFoundation: return PileLine(engine.foundations, pile.index);
    case kKindTableau: return PileLine(engine.tableau, pile.index);
    case kKindReserve: return PileLine(engine.reserves, pile.index);
    default: return PileLine(engine.tableau, -1);
  }
}

int PileRulesWord(int first, int count, int pile) { return pile >= 0 && pile < count ? Rule(first + pile) : 0; }

int FoundationsInUse() { return InUse(rule::kFoundationCount, Engine().foundations); }
int TableauPilesInUse() { return InUse(rule::kTableauCount, Engine().tableau); }
int ReservesInUse() { return InUse(rule::kReserveCount, Engine().reserves); }
int TableauIndexOf(int card) {
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    if (PileHoldsCard(TableauPile(i), card)) return i;
  }
  return -1;
}

int EmptyTableauPileCount() { return CountEmpty(Engine().tableau, TableauPilesInUse()); }
int EmptyReserveCount() { return CountEmpty(Engine().reserves, ReservesInUse()); }

bool TableauPilesEmpty(int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (!TableauPile(i).empty()) return false;
  }
  return true;
}

bool AnyTableauPileEmpty(int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (TableauPile(i).empty()) return true;
  }
  return false;
}

bool AreRanksNeighbours(int a, int b) {
  if (a < 1 || a > 13 || b < 1 || b > 13) return false;
  return a - b == 1 || b - a == 1 || (a == 13 && b == 1) || (a == 1 && b == 13);
}

int PileIndexInUse(const PileRef& pile) {
  int count = 0;
  switch (pile.kind) {
    case kKindFoundation: count = FoundationsInUse(); break;
    case kKindTableau: count = TableauPilesInUse(); break;
    case kKindReserve: count = ReservesInUse(); break;
    default: return -1;
  }
  return pile.index >= 0 && pile.index < count ? pile.index : -1;
}
