#include "view/table_piles.h"

#include <algorithm>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_text.h"
#include "foundation/text_utils.h"
#include "view/card_geometry.h"
#include "view/card_size.h"

namespace {

StringList* ListOf(int kind) {
  EngineGlobals& engine = Engine();
  switch (kind) {
    case kKindStock:
    case kKindWaste:
    case kKindSecondWaste: return &engine.stockGroup;
    case kKindFoundation: return &engine.foundations;
    case kKindTableau: return &engine.tableau;
    case kKindReserve: return &engine.reserves;
    default: return nullptr;
  }
}

bool Absent(int coordinate) { return coordinate < -9999; }

}  // namespace

std::string* MutablePileStringOf(const PileRef& pile) {
  StringList* list = ListOf(pile.kind);
  // A stock group pile is found by its kind, as the engine finds it (PileCards).
  const int index = IsStockGroup(pile) ? StockGroupPlace(pile) : pile.index;
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<size_t>(index)];
}

int CardCountOf(const PileRef& pile) { return PileCardCount(PileCards(pile)); }

int CardAt(const std::string& pileString, int place) { return std::max(0, PileCardAt(pileString, place)); }

bool PilePresent(const PileRef& pile) {
  const TMainGame& game = MainGame();
  const int i = pile.index;
  switch (pile.kind) {
    case kKindStock:
    case kKindWaste:
    case kKindSecondWaste:
      return !Absent(game.Word(state::kStockGroupLeft + i)) && !Absent(game.Word(state::kStockGroupTop + i));
    case kKindFoundation:
      return i >= 0 && i < 16 && !Absent(game.Word(state::kFoundationLeft + i)) &&
             !Absent(game.Word(state::kFoundationTop + i));
    case kKindReserve:
      return i >= 0 && i < 10 && i < Rule(rule::kReserveCount) && !Absent(game.Word(state::kReserveLeft + i)) &&
             !Absent(game.Word(state::kReserveTop + i));
    case kKindTableau:
      return i >= 0 && i < 40 && i < Rule(rule::kTableauCount) && !Absent(Engine().tableauX[static_cast<size_t>(i)]) &&
             !Absent(Engine().tableauY[static_cast<size_t>(i)]);
    default: return false;
  }
}

QPoint PileOrigin(const PileRef& pile) {
  const TMainGame& game = MainGame();
  switch (pile.kind) {
    case kKindStock:
    case kKindWaste:
    case kKindSecondWaste: return {game.GetStockPileLeft(pile.index), game.GetStockPileTop(pile.index)};
    case kKindFoundation: return {game.GetFoundationLeft(pile.index), game.GetFoundationTop(pile.index)};
    case kKindReserve: return {game.GetReserveLeft(pile.index), game.GetReserveTop(pile.index)};
    case kKindTableau: return {GetTableauLeft(pile.index), GetTableauTop(pile.index)};
    default: return {};
  }
}

QPoint EmptyPilePlace(const PileRef& pile) {
  TPoint place;
  if (GridRowFirstCardPlace(pile, place)) return {place.X, place.Y};
  return PileOrigin(pile);
}

int PileFanMode(const PileRef& pile) {
  switch (pile.kind) {
    case kKindTableau: return TableauFanMode(pile.index);
    case kKindFoundation:
      return Rule(rule::kFoundationFanMode);
    case kKindReserve:
      return Rule(rule::kReserveFanMode);
    default: return 0;
  }
}

QRect CardPlaceRect(const PileRef& pile, int place) {
  if (IsStockGroup(pile)) return QRect(PileOrigin(pile), QSize(CardWidth(), CardHeight()));
  const int skip = CardCountOf(pile) - 1 - place;
  return QRect(GetCardLeft(pile, skip, false), GetCardTop(pile, skip, false), CardWidth(), CardHeight());
}

std::vector<PileRef> PilesInDrawingOrder() {
  std::vector<PileRef> piles;
  for (int i = 0; i < 3; ++i) piles.push_back(StockGroupPile(i));
  for (int i = 0; i < 16; ++i) piles.push_back({kKindFoundation, i});
  for (int i = 0; i < std::min<int>(10, Rule(rule::kReserveCount)); ++i) piles.push_back({kKindReserve, i});
  for (int i = 0; i < std::min<int>(40, Rule(rule::kTableauCount)); ++i) piles.push_back({kKindTableau, i});
  return piles;
}
