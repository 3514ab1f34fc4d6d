// The program's start, in-process on the offscreen platform: engine globals,
// resource library, settings, game list, the main form shown, up to the first
// window the player can use painted; then the close.
//   Arg 0: the first start on a fresh data folder, to the game chooser painted
//   Arg 1: a warm start on a folder holding a game, to its table painted
//
// These figures are NOT the program's start as a player meets it: ten starts
// run inside one warm process on the offscreen platform, which leaves out
// exec, loading the libraries, the font database and the X server (about
// four fifths of a real start). Trust bench/startup_compare, which times the
// real program from exec to its first paint under Xvfb; use this one only to
// compare changes to the program's own start-up code.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>

#include "bench/bench_support.h"
#include "bench/startup_probe/start_steps.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "shell/program_session.h"
#include "shell/widgets/main_form.h"
#include "view/widgets/table_widget.h"

namespace {

constexpr int kFirstStart = 0;
constexpr int kWarmStart = 1;

using Clock = std::chrono::steady_clock;

// Notes the first paint of the chooser or of a table showing a dealt game;
// the chooser is then dismissed (or, when preparing a warm folder, a game is
// dealt and held in its place).
class FirstUsablePaint : public QObject {
 public:
  explicit FirstUsablePaint(bool holdFirstGame) : holdFirstGame_(holdFirstGame) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || painted) return QObject::eventFilter(watched, event);
    QDialog* chooser = startup_steps::GameChooserOf(watched);
    const bool table = frmMain() && watched == frmMain()->imgSfondo && GetGameFlag(game_flag::kGameInProgress);
    if (!chooser && !table) return QObject::eventFilter(watched, event);
    painted = true;
    // Taken once this paint is done: a table painted by repaint() may be
    // followed by the pause before autoplay, when no events run.
    QCoreApplication::sendEvent(watched, event);
    at = Clock::now();
    if (chooser) {
      const bool hold = holdFirstGame_;
      QTimer::singleShot(0, chooser, [chooser, hold] {
        if (hold) startup_steps::HoldFirstGame(chooser);
        else chooser->reject();
      });
    }
    return true;
  }
  bool painted = false;
  Clock::time_point at;

 private:
  bool holdFirstGame_;
};

class SilentPlayer : public SoundPlayer {
 public:
  void Play(const std::string&, const QByteArray&, int) override {}
  void Stop() override {}
};

// Runs one start in the data folder; the time from the start to the first
// usable paint, or nothing when the program did not start.
std::optional<double> StartOnce(const QString& dataFolder, bool holdFirstGame = false) {
  qputenv("QUILLBAY_DATA", dataFolder.toLocal8Bit());
  FirstUsablePaint paint(holdFirstGame);
  qApp->installEventFilter(&paint);
  const auto start = Clock::now();
  ProgramSession session;
  if (!StartProgram(session)) {
    qApp->removeEventFilter(&paint);
    return std::nullopt;
  }
  session.form->setWindowState(Qt::WindowNoState);
  session.form->resize(1024, 768);
  session.form->show();
  while (!paint.painted) QCoreApplication::processEvents();
  const double seconds = std::chrono::duration<double>(paint.at - start).count();
  // A game being dealt and held closes the window itself.
  if (holdFirstGame) {
    while (session.form->isVisible()) QCoreApplication::processEvents();
  } else {
    session.form->close();
  }
  qApp->removeEventFilter(&paint);
  EndProgram(session);
  return seconds;
}

void CopyFolder(const QString& from, const QString& to) {
  for (const QString& name : QDir(from).entryList(QDir::Files)) QFile::copy(from + '/' + name, to + '/' + name);
}

void BM_StartToFirstUsablePaint(benchmark::State& state) {
  QTemporaryDir warm;
  if (state.range(0) == kWarmStart && !StartOnce(warm.path(), true)) {
    state.SkipWithError("could not prepare a warm data folder");
    return;
  }
  for (auto _ : state) {
    QTemporaryDir data;
    if (state.range(0) == kWarmStart) CopyFolder(warm.path(), data.path());
    const std::optional<double> seconds = StartOnce(data.path());
    if (!seconds) {
      state.SkipWithError("the program did not start");
      return;
    }
    state.SetIterationTime(*seconds);
  }
}
BENCHMARK(BM_StartToFirstUsablePaint)
    ->Arg(kFirstStart)
    ->Arg(kWarmStart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetSoundPlayer(std::make_unique<SilentPlayer>());
  benchmark::AddCustomContext(
      "note", "in-process starts leave out exec, library loading, fonts and the X server: "
              "bench/startup_compare times the real start; trust it, not these figures");
  return RunBenchmarksBesideProgram(argc, argv);
}
