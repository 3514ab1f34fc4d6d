// The mouse road's speed: hit testing (CardAtPoint) over a full Spider table
// of 104 cards, and a whole press-drag-release move through the engine's
// entry points (with its undo, so that every round starts from one table).
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "bench/bench_table.h"
#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/drag_drop.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/table_press.h"
#include "engine/table_script.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "platform/paths.h"
#include "view/hit_testing.h"
#include "view/table_layout.h"
#include "view/table_view_host.h"

namespace {

constexpr int kSpider = 2;
constexpr int kFreecell = 1;

BenchScreen g_screen(1024, 768);
BenchWindow g_window(1024, 768);
ViewTableGeometry g_geometry;

bool DealGame(int game) { return DealBenchTable(game, g_screen, g_window, g_geometry); }

void BM_CardAtPointFullSpiderTable(benchmark::State& state) {
  if (!DealGame(kSpider)) {
    state.SkipWithError("GAMES.DAT with Spider not found beside the program");
    return;
  }
  // The stock dealt out too: every one of the 104 cards lies in a column.
  DealStockIntoColumns(10);
  int x = 0, y = 0;
  for (auto _ : state) {
    const TableHit hit = CardAtPoint(x, y);
    benchmark::DoNotOptimize(hit.card);
    x = (x + 37) % 1000;
    y = (y + 53) % 720;
  }
}
BENCHMARK(BM_CardAtPointFullSpiderTable);

void BM_PressDragReleaseMoveAndUndo(benchmark::State& state) {
  if (!DealGame(kFreecell)) {
    state.SkipWithError("GAMES.DAT with Freecell not found beside the program");
    return;
  }
  // A free cell always takes a card: the top card of the first column.
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  std::string error;
  ScriptCardPoint(PileRef{kKindTableau, 0}, 0, fromX, fromY, error);
  ScriptCardPoint(PileRef{kKindReserve, 0}, 0, toX, toY, error);
  for (auto _ : state) {
    TableMouseDown(kLeftButton, 0, fromX, fromY);
    DragCardsOnMouseMove(fromX + 1, fromY + 1);
    DragCardsOnMouseMove(toX, toY);
    TableMouseUp();
    UndoRedo(true);
  }
  if (!ReservePile(0).empty()) state.SkipWithError("the undo did not bring the card back");
}
BENCHMARK(BM_PressDragReleaseMoveAndUndo);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksBesideProgram(argc, argv);
}
