// Memory over a long session: the program started in-process on the
// offscreen platform, its main window shown, then 500 deals of ten kinds of
// game through the same road as the player's (SelectCurrentGame, the
// running game ended and logged, the new one dealt and its table painted).
// After every 50 deals the resident set (RSS) and the heap in use
// (mallinfo2) are noted; past the first 50 both must stay flat: whatever
// still grows there is a leak or a cache without a bound.
//
//   bench/session_memory_bench                        as the program starts
//   bench/session_memory_bench --no-heap-preparation  without the start's
//                                                     large-page heap region
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/bench_support.h"
#include "bench/startup_probe/start_steps.h"
#include "engine/main_game.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "platform/start_memory.h"
#include "shell/game_flow.h"
#include "shell/program_session.h"
#include "shell/widgets/main_form.h"
#include "view/widgets/table_widget.h"

namespace {

constexpr int kDeals = 500;
constexpr int kDealsPerReport = 50;
constexpr int kKindsOfGame = 10;
constexpr double kMegabyte = 1024.0 * 1024.0;
bool heapPrepared = true;

class SilentPlayer : public SoundPlayer {
 public:
  void Play(const std::string&, const QByteArray&, int) override {}
  void Stop() override {}
};

struct MemoryFigures {
  double rss = 0;        // resident set, MB
  double heapInUse = 0;  // allocated blocks of the heap and of the mappings, MB
  double heapHeld = 0;   // the heap's arena and mappings taken from the system, MB
};

MemoryFigures MeasureMemory() {
  MemoryFigures figures;
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  figures.rss = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
  const struct mallinfo2 heap = mallinfo2();
  figures.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
  figures.heapHeld = static_cast<double>(heap.arena + heap.hblkhd) / kMegabyte;
  return figures;
}

// Ten games spread over the list, so that families, layouts and card counts
// differ from deal to deal.
std::vector<int> GamesOfSeveralKinds() {
  const std::vector<int> listed = MainGame().ListedGameNumbers();
  std::vector<int> games;
  for (int i = 0; i < kKindsOfGame && !listed.empty(); ++i)
    games.push_back(listed[listed.size() * static_cast<size_t>(i) / kKindsOfGame]);
  return games;
}

// Answers every modal window as soon as it runs: the first activation's
// chooser (the deals below choose their games) and the advice some games
// give when dealt. Counts the windows answered.
std::shared_ptr<int> DismissEveryModalWindow() {
  auto dismissed = std::make_shared<int>(0);
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [dismissed] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialog->reject();
      ++*dismissed;
    }
  });
  timer->start();
  return dismissed;
}

// Deals one game and waits for its table to be painted.
bool DealAndPaint(TfrmMain& form, int game, int deal) {
  char number[16];
  std::snprintf(number, sizeof number, "%013d", 1000 + deal);
  SetCfgField(cfg_field::kDealNumber, number);
  if (!SelectCurrentGame(game, MainGame().GetGameNameByNumber(game), GetCfgField(cfg_field::kPlayer),
                         DealMode::SettingsNumber, false))
    return false;
  form.imgSfondo->repaint();
  QCoreApplication::processEvents();
  return GetGameFlag(game_flag::kGameInProgress) != 0;
}

void BM_LongSessionMemory(benchmark::State& state) {
  QTemporaryDir data;
  qputenv("QUILLBAY_DATA", data.path().toLocal8Bit());
  for (auto _ : state) {
    ProgramSession session;
    const std::shared_ptr<int> dismissed = DismissEveryModalWindow();
    if (!StartProgram(session)) {
      state.SkipWithError("the program did not start");
      return;
    }
    // Animations would only slow the deals down: their pictures are the
    // table's own, drawn anyway.
    SetCfgField(cfg_field::kCardsAnimate, "N");
    SetCfgField(cfg_field::kDealAnimation, "N");
    SetCfgField(cfg_field::kRedealAnimation, "N");
    SetCfgField(cfg_field::kConfirmQuitGame, "N");
    SetCfgField(cfg_field::kConfirmHiScoreEntry, "N");
    TfrmMain& form = *session.form;
    form.setWindowState(Qt::WindowNoState);
    form.resize(1024, 768);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
      state.SkipWithError("the main window was not shown");
      return;
    }
    while (*dismissed == 0) QCoreApplication::processEvents();  // the chooser
    const std::vector<int> games = GamesOfSeveralKinds();
    const MemoryFigures started = MeasureMemory();
    std::printf("%6s %10s %12s %12s\n", "deals", "RSS MB", "heap used MB", "heap held MB");
    std::printf("%6d %10.1f %12.1f %12.1f\n", 0, started.rss, started.heapInUse, started.heapHeld);
    MemoryFigures afterFirst;
    MemoryFigures last;
    for (int deal = 1; deal <= kDeals; ++deal) {
      if (!DealAndPaint(form, games[static_cast<size_t>(deal) % games.size()], deal)) {
        state.SkipWithError(("deal " + std::to_string(deal) + " failed").c_str());
        break;
      }
      if (deal % kDealsPerReport != 0) continue;
      last = MeasureMemory();
      if (deal == kDealsPerReport) afterFirst = last;
      std::printf("%6d %10.1f %12.1f %12.1f\n", deal, last.rss, last.heapInUse, last.heapHeld);
      std::fflush(stdout);
    }
    state.counters["rss_start_MB"] = started.rss;
    state.counters["rss_at_50_MB"] = afterFirst.rss;
    state.counters["rss_growth_50_to_500_MB"] = last.rss - afterFirst.rss;
    state.counters["heap_growth_50_to_500_MB"] = last.heapInUse - afterFirst.heapInUse;
    form.close();
    EndProgram(session);
  }
  state.SetLabel(heapPrepared ? "start heap prepared" : "no start heap preparation");
}
BENCHMARK(BM_LongSessionMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-heap-preparation") != 0) continue;
    heapPrepared = false;
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    break;
  }
  // As the program's main does, before anything is allocated.
  if (heapPrepared) platform::PrepareHeapForTheStart();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetSoundPlayer(std::make_unique<SilentPlayer>());
  return RunBenchmarksBesideProgram(argc, argv);
}
