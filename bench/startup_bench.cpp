// The program's start on a fresh data folder, in-process on the offscreen
// platform: engine globals, resource library, settings, game list, the main
// form shown, the first game dealt and the table painted; then the close.
// Target: start-up to the first painted table well under 400 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/bench_support.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "platform/paths.h"
#include "shell/main_form.h"
#include "shell/main_startup.h"
#include "view/widgets/table_widget.h"

namespace {

// Notes the first paint of the table that shows a dealt game.
class FirstTablePaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && GetGameFlag(game_flag::kGameInProgress) && !painted) {
      painted = true;
      at = std::chrono::steady_clock::now();
    }
    return QObject::eventFilter(watched, event);
  }
  bool painted = false;
  std::chrono::steady_clock::time_point at;
};

class SilentPlayer : public SoundPlayer {
 public:
  void Play(const std::string&, const QByteArray&, int) override {}
  void Stop() override {}
};

void BM_StartToFirstPaintedTable(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir data;
    qputenv("QUILLBAY_DATA", data.path().toLocal8Bit());
    if (state.range(0) == 0) {
      QFile cfg(data.path() + QStringLiteral("/Cfg.dat"));
      cfg.open(QIODevice::WriteOnly);
      cfg.write("[Preference]\r\nAutoPlay=N\r\n");
    }
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    ProgramSession session;
    if (!StartProgram(session)) {
      state.SkipWithError("the program did not start");
      return;
    }
    session.form->setWindowState(Qt::WindowNoState);
    session.form->resize(1024, 768);
    FirstTablePaint paint;
    session.form->imgSfondo->installEventFilter(&paint);
    session.form->show();
    while (!paint.painted) QCoreApplication::processEvents();
    state.SetIterationTime(std::chrono::duration<double>(paint.at - start).count());
    state.PauseTiming();
    // Whatever follows the first paint (the pause before the first autoplay).
    while (!GetGameFlag(game_flag::kGameInProgress)) QCoreApplication::processEvents();
    session.form->imgSfondo->removeEventFilter(&paint);
    session.form->close();
    EndProgram(session);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstPaintedTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetSoundPlayer(std::make_unique<SilentPlayer>());
  return RunBenchmarksBesideProgram(argc, argv);
}
