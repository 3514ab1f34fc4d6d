/*
 * Both setters read a pile's saved position, subtract the depth through one shared helper and
 * write the result to its live position.
 */
#include "view/pile_edges.h"

#include "engine/main_game.h"
#include "view/pile_layout.h"

namespace {

// Backup x and y (table coordinates) of a pile, moved by the depth unless absent.
void PlaceOnEdge(int backupXWord, int backupYWord, int depth, int& x, int& y) {
  const TMainGame& game = MainGame();
  x = game.Word(backupXWord);
  y = game.Word(backupYWord);
  // If either coordinate is absent, both pass through unchanged, so subtracting cannot turn the
  // absent mark into a seemingly real place.
  if (IsPresent(x) && IsPresent(y)) {
    x -= depth;
    y -= depth;
  }
}

}  // namespace

void PlaceStockPileOnEdge(int i, int depth) {
  if (i < 0 || i > 2) return;
  int x = 0, y = 0;
  PlaceOnEdge(state::kStockGroupSavedLeft + i, state::kStockGroupSavedTop + i, depth, x, y);
  MainGame().SetStockPileLeft(i, x);
  MainGame().SetStockPileTop(i, y);
}

void PlaceFoundationOnEdge(int i, int depth) {
  if (i < 0 || i > 15) return;
  int x = 0, y = 0;
  PlaceOnEdge(state::kFoundationSavedLeft + i, state::kFoundationSavedTop + i, depth, x, y);
  MainGame().SetFoundationLeft(i, x);
  MainGame().SetFoundationTop(i, y);
}
