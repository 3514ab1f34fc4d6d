// One frame of a card flying across a dealt Spider table (card size "S") in
// a 1280 x 1024 window: the drag image moved one stride, repairing what it
// uncovered from the back buffer. Target: under 2 ms a frame, so flights
// hold 60 frames a second with room to spare. The whole flight from corner
// to corner is measured too, per frame.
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
#include "view/card_animation.h"
#include "view/card_size.h"
#include "view/drag_image.h"
#include "view/drawn_table_host.h"
#include "view/table_layout.h"
#include "view/table_window.h"

namespace {

// Both the reported screen and the main window take this size, so the results do not depend on the
// display of the machine that runs them.
constexpr int kWidth = 1280, kHeight = 1024;

class FlightScreen : public NoMainWindow {
 public:
  int ScreenWidth() const override { return kWidth; }
  int ScreenHeight() const override { return kHeight; }
};

class FlightWindow : public DrawnTableHost<TableViewHost> {
 public:
  MainFormMetrics FormMetrics() const override { return MainFormOfSize(kWidth, kHeight); }
  // 1 << 24 is 16,777,216 colours, a fixed answer that needs no real display.
  long long DisplayColorCount() const override { return 1LL << 24; }
};

// A Spider deal drawn and shown, ready for cards to fly over it.
bool TableReady() {
  // The engine is given the addresses of these two, so they are static and outlive this call.
  static FlightScreen screen;
  static FlightWindow window;
  static const bool ready = [] {
    InitEngineGlobals();
    BuildCardList(Engine().cardList);
    PreparePileLists();
    InitialiseGameState();
    static ResourceModuleHandle library = LoadResourceLibrary(platform::ResolvePath("QBY.RGF"));
    if (!LoadGameList() || !library) return false;
    SetResourceModule(library);
    SetMainWindowUi(&screen);
    SetTableViewHost(&window);
    // Only the first entry names std::pair; the others take their type from it.
    for (auto [field, value] : {std::pair{cfg_field::kCardSize, "S"},
                                {cfg_field::kCardSet, "001"},
                                {cfg_field::kCardBack, "011"},
                                {cfg_field::kDefaultBackground, "Y"},
                                {cfg_field::kIrregularPiles, "N"},
                                {cfg_field::kCardsShadowed, "N"},
                                {cfg_field::kCardMoveSpeed, "00"}})
      SetCfgField(field, value);
    MainGame().SetWord(state::kAppliedSpadePictures, 4);
    const MainFormMetrics form = window.FormMetrics();
    // The canvas has the size of the client area, while the table bitmaps are 30 pixels larger
    // each way than the form: 1310 x 1054.
    ResizeWindowCanvas(form.clientWidth, form.clientHeight);
    ResizeTableBitmaps(kWidth + 30, kHeight + 30);
    // The fixed deal number puts the same cards under the flight in every run.
    if (!PrepareTableAndDeal(2, "1234567890123")) return false;
    SetGameFlag(game_flag::kGameInProgress, 1);
    RedrawTable();
    return true;
  }();
  return ready;
}

void BM_CardMoveFrame(benchmark::State& state) {
  if (!TableReady()) {
    state.SkipWithError("GAMES.DAT or QBY.RGF not found beside the program");
    return;
  }
  const QImage& window = WindowCanvas();
  // The furthest top left corner at which the card still lies wholly inside the window.
  const int spanX = window.width() - CardWidth(), spanY = window.height() - CardHeight();
  const int stride = CardMoveStep(spanX, false, false);
  Drag().dragHeight = CardHeight();
  SetDragRects(0, 0, CardWidth(), CardHeight());
  BuildCardDragImage(27);
  int x = 0;
  for (auto _ : state) {
    // Past the right edge the card starts again at 0. With a span of 1200 and a stride of 50, x =
    // 1200 is still drawn and the next frame is at 0, so that one frame is a long jump instead of
    // a stride.
    x = x + stride > spanX ? 0 : x + stride;
    // Multiplying before dividing keeps the path on the diagonal: x = 600 with spans of 1200 and
    // 900 gives y = 450, where x / spanX first would give 0.
    MoveDragImage(x, x * spanY / spanX, false, false);
    benchmark::DoNotOptimize(WindowCanvas().constBits());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CardMoveFrame)->Unit(benchmark::kMicrosecond);

void BM_WholeFlightPerFrame(benchmark::State& state) {
  if (!TableReady()) {
    state.SkipWithError("GAMES.DAT or QBY.RGF not found beside the program");
    return;
  }
  const QImage& window = WindowCanvas();
  const int toX = window.width() - CardWidth(), toY = window.height() - CardHeight();
  int frames = 0;
  for (auto _ : state) {
    AnimateCardMove(27, 0, 0, toX, toY, false, false, false, true);
    // The frames are worked out from the stride, not counted during the flight: 1200 pixels at 50
    // a step give 25. A change to how AnimateCardMove steps must be followed here, or the time per
    // frame is wrong.
    frames += toX / CardMoveStep(toX, false, false) + 1;
    // Shows the table again before the next flight; this lies inside the timed loop, so its cost
    // is part of the result.
    ShowBackBuffer();
  }
  // Seconds a frame ("u" for microseconds).
  state.counters["frame_time"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeFlightPerFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform name when the application is constructed, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RunBenchmarksBesideProgram(argc, argv);
}
