// The tutor's search for one hint over a full two-deck table: Spider with
// every one of its 104 cards dealt into the columns, and a dealt Double
// Klondike with its stock. The goal is a hint within 5 ms.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "bench/bench_table.h"
#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/play_watchers.h"
#include "engine/table_script.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "platform/message_box.h"
#include "shell/player_message_boxes.h"
#include "shell/tutor.h"
#include "view/hit_testing.h"
#include "view/table_layout.h"
#include "view/table_view_host.h"

namespace {

constexpr int kSpider = 2;
constexpr int kDoubleKlondike = 404;

// The tutor's calls answered by the tutor.
class BenchTutor : public NoTutor {
 public:
  bool ShowSuggestedMove(int card, const PileRef& target, const TableRect& place, const TableRect& source) override {
    return ::ShowSuggestedMove(card, target, place, source);
  }
  void ShowStockHint(const PileRef& pile) override { ::ShowStockHint(pile); }
  void ShowTurnUpCardHint(int card, int x, int y) override { ::ShowTurnUpCardHint(card, x, y); }
  bool IsMoveNotRepeated(int card, const PileRef& target) override {
    return ::IsMoveNotRepeated(card, target);
  }
};

BenchScreen g_screen(1280, 1024);
BenchWindow g_window(1280, 1024);
ViewTableGeometry g_geometry;
BenchTutor g_tutor;

bool DealGame(int game) {
  if (!DealBenchTable(game, g_screen, g_window, g_geometry)) return false;
  SetTutorNotifications(&g_tutor);
  SetCfgField(cfg_field::kCardsAnimate, "N");
  // "No other moves." is answered at once.
  platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::kResultOk; });
  SetPlayerMessages(&ProgramPlayerMessages());
  return true;
}

// One hint after another, each from a fresh list so that every round does
// the same search.
void RunHints(benchmark::State& state) {
  int found = 0;
  for (auto _ : state) {
    ClearTriedMoves(true);
    SetTutorMode(kTutorOff);
    found += DemoStep(false) ? 1 : 0;
  }
  SetTutorMode(kTutorOff);
  if (found == 0) state.SkipWithError("no hint was found");
}

void BM_HintOnFullSpiderTable(benchmark::State& state) {
  if (!DealGame(kSpider)) {
    state.SkipWithError("GAMES.DAT with Spider not found beside the program");
    return;
  }
  DealStockIntoColumns(10);
  RunHints(state);
}
BENCHMARK(BM_HintOnFullSpiderTable)->Unit(benchmark::kMillisecond);

void BM_HintOnDealtDoubleKlondike(benchmark::State& state) {
  if (!DealGame(kDoubleKlondike)) {
    state.SkipWithError("GAMES.DAT with Double Klondike not found beside the program");
    return;
  }
  RunHints(state);
}
BENCHMARK(BM_HintOnDealtDoubleKlondike)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksBesideProgram(argc, argv);
}
