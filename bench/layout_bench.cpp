// A whole table layout of a 104-card game (Spider): PrepareTable reading its
// rules from GAMES.DAT beside the program, through the fan steps, to the
// last pile; and the pile layout engine alone for the same table.
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "bench/bench_support.h"
#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "platform/paths.h"
#include "view/pile_layout.h"
#include "view/table_layout.h"

namespace {

constexpr int kSpider = 2;

bool PrepareEngine() {
  InitEngineGlobals();
  BuildCardList(Engine().cardList);
  PreparePileLists();
  if (!LoadGameList() || MainGame().GetGameNameByNumber(kSpider).empty()) return false;
  SetCfgField(cfg_field::kGameNumber, "0002");
  SetCfgField(cfg_field::kCardSize, "B");
  SetCfgField(cfg_field::kCardSet, "001");
  MainGame().SetWord(state::kAppliedSpadePictures, 4);
  return true;
}

void BM_PrepareTableSpider(benchmark::State& state) {
  if (!PrepareEngine()) {
    state.SkipWithError("GAMES.DAT with Spider not found beside the program");
    return;
  }
  for (auto _ : state) {
    PrepareTable();
    benchmark::DoNotOptimize(GetTableauLeft(9));
  }
}
BENCHMARK(BM_PrepareTableSpider);

void BM_LayoutPilesSpider(benchmark::State& state) {
  PileLayoutInput in;
  in.stockCount = 1;
  in.stockShown = 1;
  in.foundationCount = 8;
  in.tableauCount = 10;
  in.areaWidth = 1008;
  in.areaHeight = 768;
  in.areaBottom = 721;
  in.areaTop = 34;
  for (auto _ : state) {
    TableLayout layout = LayoutPiles(in);
    benchmark::DoNotOptimize(layout);
  }
}
BENCHMARK(BM_LayoutPilesSpider);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksBesideProgram(argc, argv);
}
