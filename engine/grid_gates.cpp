#include "engine/grid_gates.h"

#include <cstdlib>
#include <string>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/row_grid_gap_rules.h"
#include "foundation/text_utils.h"

namespace {

// Gate of a row of ten in a pile list: left half free towards the left end,
// right half towards the right end.
bool IsFreeInRowOfTen(const StringList& list, int index) {
  const int first = index / 10 * 10, place = index % 10;
  const int from = place < 5 ? first : index + 1;
  const int to = place < 5 ? index - 1 : first + 9;
  for (int i = from; i <= to; ++i) {
    if (!PileLine(list, i).empty()) return false;
  }
  return true;
}

int GridRow(int p, int columns) { return p / columns + 1; }
int GridColumn(int p, int columns) {
  const int c = (p + 1) % columns;
  return c == 0 ? columns : c;
}

}  // namespace

bool IsGridCardFree(int card) {
  const PileRef from = PileOfCard(card);
  if (IsTableau(from)) return IsFreeInRowOfTen(Engine().tableau, from.index);
  if (IsReserve(from)) return IsFreeInRowOfTen(Engine().reserves, from.index);
  return true;
}

bool CheckEmptyPileRows() {
  const int piles = TableauPilesInUse();
  if (!StockPile().empty() || !WastePile().empty()) return !HasEmptyTableauPile();
  for (int i = 0; i < 24 && i < piles; ++i) {
    if (!TableauPile(i).empty()) continue;
    const int below = (i / 8 + 1) * 8;
    if (!TableauPilesEmpty(below, below + 7)) return false;
  }
  return true;
}

bool ColumnBelowEmpty(const PileRef& pile) {
  const int rows = Rule(rule::kGridRows), columns = Rule(rule::kGridColumns);
  if (rows <= 0 || columns <= 0) return true;
  const int number = pile.kind == kKindTableau ? pile.index + 1 : 0;
  if (number < 1) return true;
  for (int i = number - 1 + columns; i < rows * columns; i += columns) {
    if (!TableauPile(i).empty()) return false;
  }
  return true;
}

bool InSameRowOrColumn(int a, int b, int columns) {
  if (columns <= 0 || a == b) return false;
  return GridRow(a, columns) == GridRow(b, columns) || GridColumn(a, columns) == GridColumn(b, columns);
}

bool AreAdjacent(int a, int b, int columns) {
  if (columns <= 0 || a == b) return false;
  if (GridColumn(a, columns) == GridColumn(b, columns) && (b == a + columns || b == a - columns)) return true;
  return GridRow(a, columns) == GridRow(b, columns) && (b == a + 1 || b == a - 1);
}

bool AreNeighboursInGrid5(int a, int b) {
  if (a == b) return false;
  return std::abs(GridColumn(a, 5) - GridColumn(b, 5)) <= 1 && std::abs(GridRow(a, 5) - GridRow(b, 5)) <= 1;
}
