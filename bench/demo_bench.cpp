// The demo player over Freecell deals 1 to 100: how many it wins, and how
// many it leaves with "End of Demo" while "Show a legal move" still finds a
// move to a table the demo has not been at (the goal: none). Run by hand:
//   build/bench/demo_bench
// The counters: won, ended (End of Demo), hinted (ended with a hint still
// found), moveLeft (ended with a hinted move to a table not yet seen),
// capped (stopped after kMaxMoves), moves (all deals).
#include <benchmark/benchmark.h>
#include <set>
#include <string>

#include "bench/bench_support.h"
#include "bench/bench_table.h"
#include "engine/play_watchers.h"
#include "engine/won_lost_tests.h"
#include "foundation/text_utils.h"
#include "platform/message_box.h"
#include "shell/player_message_boxes.h"
#include "shell/tutor.h"
#include "shell/tutor_moves.h"
#include "view/hit_testing.h"

namespace {

constexpr int kFreecell = 1;
constexpr int kFirstDeal = 1, kLastDeal = 100;
constexpr int kMaxMoves = 5000;

// The tutor's calls answered by the tutor; while `watching`, each move the
// hint search accepts is checked against the tables the demo went through.
class DemoBenchTutor : public NoTutor {
 public:
  bool ShowSuggestedMove(int card, const PileRef& target, const TableRect& place, const TableRect& source) override {
    const bool shown = ::ShowSuggestedMove(card, target, place, source);
    if (shown && watching && seen.count(TableKeyAfterMove(card, target)) == 0) newTableHinted = true;
    return shown;
  }
  void ShowStockHint(const PileRef& pile) override { ::ShowStockHint(pile); }
  void ShowTurnUpCardHint(int card, int x, int y) override { ::ShowTurnUpCardHint(card, x, y); }
  bool IsMoveNotRepeated(int card, const PileRef& target) override { return ::IsMoveNotRepeated(card, target); }
  void ClearTriedMoves(bool all) override { ::ClearTriedMoves(all); }

  bool watching = false;
  bool newTableHinted = false;
  std::set<std::string> seen;
};

// The demo's waits pass at once.
class InstantTutorHost : public TutorHost {
 public:
  void Wait(int) override {}
};

BenchScreen g_screen(1280, 1024);
BenchWindow g_window(1280, 1024);
ViewTableGeometry g_geometry;
DemoBenchTutor g_tutor;
InstantTutorHost g_host;

void BM_DemoOverFreecellDeals(benchmark::State& state) {
  if (!DealBenchTable(kFreecell, g_screen, g_window, g_geometry)) {
    state.SkipWithError("GAMES.DAT with Freecell not found beside the program");
    return;
  }
  SetTutorNotifications(&g_tutor);
  SetTutorHost(&g_host);
  SetCfgField(cfg_field::kCardsAnimate, "N");
  platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::kResultOk; });
  SetPlayerMessages(&ProgramPlayerMessages());
  int won = 0, ended = 0, hinted = 0, moveLeft = 0, capped = 0, moves = 0;
  for (auto _ : state) {
    won = ended = hinted = moveLeft = capped = moves = 0;
    for (int deal = kFirstDeal; deal <= kLastDeal; ++deal) {
      if (!PrepareTableAndDeal(kFreecell, IntToStrZero(deal, 13))) {
        state.SkipWithError("a deal failed");
        return;
      }
      SetGameFlag(game_flag::kGameInProgress, 1);
      ClearTriedMoves(true);
      g_tutor.seen.clear();
      g_tutor.watching = false;
      SetTutorMode(kTutorDemo);
      int made = 0;
      bool stopped = false;
      while (made < kMaxMoves) {
        g_tutor.seen.insert(TableKeyNow());
        if (!DemoStep(true)) {
          stopped = true;
          break;
        }
        ++made;
        if (IsGameWon()) break;
        SetTutorMode(kTutorDemo);
      }
      moves += made;
      g_tutor.seen.insert(TableKeyNow());
      SetTutorMode(kTutorOff);
      if (IsGameWon()) {
        ++won;
      } else if (!stopped) {
        ++capped;
      } else {
        ++ended;
        // "Show a legal move" on the table the demo left, round after round.
        g_tutor.watching = true;
        g_tutor.newTableHinted = false;
        ClearTriedMoves(true);
        bool any = false;
        for (int round = 0; round < 200 && DemoStep(false); ++round) any = true;
        g_tutor.watching = false;
        SetTutorMode(kTutorOff);
        hinted += any ? 1 : 0;
        moveLeft += g_tutor.newTableHinted ? 1 : 0;
      }
    }
  }
  state.counters["won"] = won;
  state.counters["ended"] = ended;
  state.counters["hinted"] = hinted;
  state.counters["moveLeft"] = moveLeft;
  state.counters["capped"] = capped;
  state.counters["moves"] = moves;
}
BENCHMARK(BM_DemoOverFreecellDeals)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksBesideProgram(argc, argv);
}
