// Drawing a dealt 104-card table (Spider, card size "S") in a 1280 x 1024
// window: a full redraw as the program does it after a resize or a dialog
// (layout, background, every pile into the back buffer, the window shown),
// the table alone, and the redraw of one column after a move. Target: a full
// redraw well under 4 ms.
#include <QFileInfo>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "platform/paths.h"
#include "view/back_buffer.h"
#include "view/board_scroll_bar.h"
#include "view/card_drawing.h"
#include "view/drawn_table_host.h"
#include "view/table_background.h"
#include "view/table_layout.h"
#include "view/table_pictures.h"
#include "view/table_window.h"

namespace {

constexpr int kSpider = 2;
constexpr int kWidth = 1280, kHeight = 1024;

class Screen : public NoMainWindow {
 public:
  int ScreenWidth() const override { return kWidth; }
  int ScreenHeight() const override { return kHeight; }
};

class Window : public DrawnTableHost<TableViewHost> {
 public:
  MainFormMetrics FormMetrics() const override { return MainFormOfSize(kWidth, kHeight); }
  long long DisplayColorCount() const override { return 1LL << 24; }
};

// Global because the engine keeps using them through the addresses DealSpider hands over, across
// all the benchmarks.
Screen screen;
Window window;

// Sets up the one table that every benchmark here shares, on the first call that needs it. The
// flag is set only at the very end, so after a failure the next benchmark tries the whole setup
// again, and after a success the call returns at once.
bool DealSpider() {
  static bool dealt = false;
  if (dealt) return true;
  InitEngineGlobals();
  BuildCardList(Engine().cardList);
  PreparePileLists();
  InitialiseGameState();
  if (!LoadGameList()) return false;
  // Static, so a repeated setup uses the handle of the first load and does not load the library
  // twice.
  static ResourceModuleHandle library = LoadResourceLibrary(platform::ResolvePath("QBY.RGF"));
  if (!library) return false;
  SetResourceModule(library);
  SetMainWindowUi(&screen);
  SetTableViewHost(&window);
  SetCfgField(cfg_field::kCardSize, "S");
  SetCfgField(cfg_field::kCardSet, "001");
  SetCfgField(cfg_field::kCardBack, "011");
  SetCfgField(cfg_field::kDefaultBackground, "Y");
  SetCfgField(cfg_field::kIrregularPiles, "N");
  MainGame().SetWord(state::kAppliedSpadePictures, 4);
  // The canvas and bitmaps get their sizes before anything is drawn; the bitmaps are 30 pixels
  // larger each way than the form.
  const MainFormMetrics form = window.FormMetrics();
  ResizeWindowCanvas(form.clientWidth, form.clientHeight);
  ResizeTableBitmaps(kWidth + 30, kHeight + 30);
  // A fixed deal number, so that every run draws the same cards.
  if (!PrepareTableAndDeal(kSpider, "1234567890123")) return false;
  SetGameFlag(game_flag::kGameInProgress, 1);
  dealt = true;
  return true;
}

void BM_FullRedraw(benchmark::State& state) {
  if (!DealSpider()) {
    state.SkipWithError("GAMES.DAT or QBY.RGF not found beside the program");
    return;
  }
  for (auto _ : state) {
    RedrawTable();
    benchmark::DoNotOptimize(WindowCanvas().constBits());
  }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_DrawTableOnly(benchmark::State& state) {
  if (!DealSpider()) {
    state.SkipWithError("GAMES.DAT or QBY.RGF not found beside the program");
    return;
  }
  for (auto _ : state) {
    // Draws into the back buffer alone. The window is not updated, so the difference from
    // BM_FullRedraw is roughly the layout and the showing.
    DrawTable(Pictures().backBuffer, false);
    benchmark::DoNotOptimize(Pictures().backBuffer.constBits());
  }
}
BENCHMARK(BM_DrawTableOnly)->Unit(benchmark::kMillisecond);

void BM_RedrawOneColumn(benchmark::State& state) {
  if (!DealSpider()) {
    state.SkipWithError("GAMES.DAT or QBY.RGF not found beside the program");
    return;
  }
  // Brings the back buffer and the window up to date with the full column, since the loop below
  // redraws only what changes from there.
  RedrawTable();
  // A reference into the live table, not a copy: assigning to it changes the pile that is drawn.
  std::string& column = Engine().tableau[3];
  const std::string full = column;
  // A card takes three characters in a pile string, so this is the column without its top card:
  // six cards in 18 characters become five in 15.
  const std::string shorter = full.substr(0, full.size() - 3);
  for (auto _ : state) {
    // The pile is changed before each redraw, which is given the new contents first and the old
    // ones second. One pass takes the card off and puts it back, so the time reported covers two
    // redraws, and the shared table ends as it began.
    column = shorter;
    RedrawPileAfterMove(shorter, full, 0, WindowCanvas(), {kKindTableau, 3});
    column = full;
    RedrawPileAfterMove(full, shorter, 0, WindowCanvas(), {kKindTableau, 3});
  }
}
BENCHMARK(BM_RedrawOneColumn)->Unit(benchmark::kMicrosecond);

void BM_ComputeTableLayout(benchmark::State& state) {
  DealSpider();
  for (auto _ : state) ComputeTableLayout();
}
BENCHMARK(BM_ComputeTableLayout)->Unit(benchmark::kMicrosecond);
void BM_DrawTableBackground(benchmark::State& state) {
  DealSpider();
  for (auto _ : state) DrawTableBackground(Pictures().backBuffer);
}
BENCHMARK(BM_DrawTableBackground)->Unit(benchmark::kMicrosecond);
void BM_ShowBackBuffer(benchmark::State& state) {
  DealSpider();
  // Nothing draws into the back buffer between passes, so after the first one the window already
  // holds what is shown. This times showing an unchanged picture, not one with new cards.
  for (auto _ : state) ShowBackBuffer();
}
BENCHMARK(BM_ShowBackBuffer)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Sets the program folder before any benchmark runs; DealSpider relies on that to find its
  // files, which is why the setup waits for the first benchmark.
  return RunBenchmarksBesideProgram(argc, argv);
}
