// The log viewer on a log of 100,000 games: opening the window (the file
// read once, the lines chosen, the grid filled and painted) under 100 ms,
// and a change of the player's or game's list, which reads nothing, under
// 20 ms. The grid formats only the rows it paints. Sorting a column of the
// whole log is measured beside it.
//
// The goals hold on a real display: run it there as well, e.g.
//   QT_QPA_PLATFORM=xcb DISPLAY=:N bench/stat_log_view_bench --benchmark_filter=ToFirstPaint
// The ...ToFirstPaint cases time the dialog from its making (or the list's
// change) to the end of its grid's first paint on whatever platform runs,
// the window manager's round trips included.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <random>
#include <string>

#include "foundation/cfg_record.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/start_memory.h"
#include "records/record_context.h"
#include "records/stat_log.h"
#include "records/stat_log_view.h"
#include "records/widgets/stat_log_grid.h"
#include "records/widgets/statis_log_form.h"

namespace {

constexpr int kGamesLogged = 100000;
constexpr int kGameNames = 260;
const char* const kPlayers[] = {"Player 1", "Ann", "Anne", "Bob", "Carla", "Dmitri"};
constexpr int kPlayerCount = static_cast<int>(std::size(kPlayers));

std::string GameName(int game) { return "Game number " + std::to_string(game); }

// 100,000 games over 260 games and six players across ten years.
void WriteGeneratedLog() {
  std::mt19937 random(2001);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(kGamesLogged) * (kStatLogLineLength + 2));
  for (int i = 0; i < kGamesLogged; ++i) {
    const int game = static_cast<int>(random() % kGameNames);
    FinishedGame finished;
    finished.won = random() % 3 == 0;
    finished.seconds = static_cast<long long>(random() % 5000);
    finished.date = QDate(2016, 1, 1).addDays(i * 3650 / kGamesLogged);
    finished.time = QTime(0, 0).addSecs(static_cast<int>(random() % 86400));
    finished.game = game;
    finished.gameName = GameName(game);
    finished.player = kPlayers[random() % kPlayerCount];
    finished.dealNumber = std::to_string(1000000000000LL + static_cast<long long>(random()));
    finished.scoringMode = "01";
    finished.score = std::to_string(static_cast<int>(random() % 2000) - 500);
    bytes += BuildStatLogLine(finished) + "\r\n";
  }
  platform::WriteFileAtomically(platform::ResolvePath(RecordFileName(kStatLogFile)), bytes);
}

StatLogFilter FilterOfCase(int filterCase) {
  switch (filterCase) {
    case 0: return StatLogFilterOf(kAllPlayersEntry, kAllGamesEntry);
    case 1: return StatLogFilterOf(kAllPlayersEntry, GameName(12));
    case 2: return StatLogFilterOf("Ann", kAllGamesEntry);
    default: return StatLogFilterOf("Ann", GameName(12));
  }
}

StringList GeneratedGameNames() {
  StringList games;
  for (int game = 0; game < kGameNames; ++game) games.push_back(GameName(game));
  return games;
}

const char* const kCaseNames[] = {"every line", "one game", "one player", "one player, one game"};

void BM_OpenAndFilterLog(benchmark::State& state) {
  size_t shown = 0;
  for (auto _ : state) {
    const StatLogLines lines = StatLogLines::FromFile();
    shown = FilterStatLog(lines, FilterOfCase(static_cast<int>(state.range(0)))).size();
    benchmark::DoNotOptimize(shown);
  }
  state.SetLabel(std::string(kCaseNames[state.range(0)]) + ": " + std::to_string(shown) + " lines shown");
}

// The window's own filling: the file read, the lines chosen, the grid's
// model reset, its columns fitted and the first row selected.
void BM_FillLogViewer(benchmark::State& state) {
  TfrmStatisLog form{StatisLogActions{}};
  form.SetChoices(StringList(std::begin(kPlayers), std::end(kPlayers)), GeneratedGameNames());
  form.show();
  const int filterCase = static_cast<int>(state.range(0));
  if (filterCase == 1 || filterCase == 3) form.cboGames->setCurrentIndex(1 + 12);
  if (filterCase >= 2) form.cboPlayers->setCurrentIndex(1 + 1);
  for (auto _ : state) {
    form.FillLogGrid();
    QCoreApplication::processEvents();  // the grid painted
    benchmark::DoNotOptimize(form.stgLog->LogModel()->ShownCount());
  }
  state.SetLabel(std::string(kCaseNames[filterCase]) + ": " +
                 std::to_string(form.stgLog->LogModel()->ShownCount()) + " lines shown");
}

// Opening the viewer as the player does: the window made, its lists filled,
// shown and painted, then closed.
void BM_OpenLogViewer(benchmark::State& state) {
  const StringList players(std::begin(kPlayers), std::end(kPlayers));
  const StringList games = GeneratedGameNames();
  int shown = 0;
  for (auto _ : state) {
    TfrmStatisLog form{StatisLogActions{}};
    form.SetChoices(players, games);
    form.show();
    QCoreApplication::processEvents();  // the window painted
    shown = form.stgLog->LogModel()->ShownCount();
    form.close();
  }
  state.SetLabel(std::to_string(shown) + " lines shown");
}

// A change of filter as the player makes it in the open window: the game's
// list and then the player's list changed in turn, the grid painted after
// each.
void BM_LogViewerFilterChange(benchmark::State& state) {
  TfrmStatisLog form{StatisLogActions{}};
  form.SetChoices(StringList(std::begin(kPlayers), std::end(kPlayers)), GeneratedGameNames());
  form.show();
  QCoreApplication::processEvents();
  // [All games], a game, [All players] and a player again, round and round.
  const std::pair<QComboBox*, int> changes[] = {
      {form.cboGames, 1 + 12}, {form.cboPlayers, 1 + 1}, {form.cboGames, 0}, {form.cboPlayers, 0}};
  size_t next = 0;
  for (auto _ : state) {
    const auto& [box, index] = changes[next++ % std::size(changes)];
    box->setCurrentIndex(index);
    QCoreApplication::processEvents();  // the grid painted
    benchmark::DoNotOptimize(form.stgLog->LogModel()->ShownCount());
  }
}

// Each pass turns the direction, so every iteration really moves the rows.
void BM_SortWholeLog(benchmark::State& state) {
  TfrmStatisLog form{StatisLogActions{}};
  form.show();
  const int column = static_cast<int>(state.range(0));
  for (auto _ : state) form.stgLog->HeaderClicked(column, false);
  state.SetLabel(std::to_string(form.stgLog->LogModel()->ShownCount()) + " lines by column " +
                 std::to_string(column));
}

// For comparison: the same lines written into the program's string grid, an
// item per cell, as the other record windows fill theirs.
void BM_FillStringGridForComparison(benchmark::State& state) {
  const StatLogLines lines = StatLogLines::FromFile();
  const std::vector<int> shown = FilterStatLog(lines, FilterOfCase(0));
  const StatLogCellFormatter cells;
  for (auto _ : state) {
    TSortGrid grid;
    grid.SetColCount(stat_log_column::kCount);
    grid.SetRowCount(static_cast<int>(shown.size()) + 1);
    for (size_t row = 0; row < shown.size(); ++row)
      for (int column = 0; column < stat_log_column::kCount; ++column)
        grid.SetCell(column, static_cast<int>(row) + 1, cells.Cell(lines[shown[row]], column));
    benchmark::DoNotOptimize(grid.RowCount());
  }
  state.SetLabel(std::to_string(shown.size()) + " lines");
}

// Notes the end of each paint of a widget's area: the first after it is
// armed, and the last.
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget* watched, const QElapsedTimer& clock) : watched_(watched), clock_(clock) {
    watched_->installEventFilter(this);
  }
  ~PaintWatch() override { watched_->removeEventFilter(this); }
  void Arm() {
    painted_ = false;
    lastPaintEnd_ = 0;
  }
  bool Painted() const { return painted_; }
  // When the last paint ended, on the clock given.
  qint64 LastPaintEnd() const { return lastPaintEnd_; }
  // Runs events until the paint, at most five seconds; false on timeout.
  bool Wait() {
    if (painted_) return true;
    QEventLoop loop;
    waiting_ = &loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    waiting_ = nullptr;
    return painted_;
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object != watched_ || event->type() != QEvent::Paint || inPaint_) return false;
    // The paint itself belongs to the time measured.
    inPaint_ = true;
    QCoreApplication::sendEvent(watched_, event);
    inPaint_ = false;
    lastPaintEnd_ = clock_.nsecsElapsed();
    painted_ = true;
    if (waiting_) waiting_->quit();
    return true;
  }

 private:
  QWidget* watched_;
  const QElapsedTimer& clock_;
  bool painted_ = false;
  bool inPaint_ = false;
  qint64 lastPaintEnd_ = 0;
  QEventLoop* waiting_ = nullptr;
};

// What lies under the dialog in the program: a window the size of the main
// window, painted from a back buffer as the table is.
class MainWindowStandIn : public QWidget {
 public:
  MainWindowStandIn() : buffer_(1024, 768) {
    buffer_.fill(QColor(0, 128, 0));
    resize(buffer_.size());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawPixmap(event->rect(), buffer_, event->rect());
  }

 private:
  QPixmap buffer_;
};

// Runs events as they come for a while: whatever the display server still
// sends (exposures, the window manager's answers) is handled at once.
void WaitForEventsToSettle() {
  QEventLoop loop;
  QTimer::singleShot(150, &loop, &QEventLoop::quit);
  loop.exec();
}

// Opening as the player does, over the main window: the dialog made, its
// lists filled and shown, to the end of its grid's first paint.
void BM_OpenLogViewerToFirstPaint(benchmark::State& state) {
  const StringList players(std::begin(kPlayers), std::end(kPlayers));
  const StringList games = GeneratedGameNames();
  MainWindowStandIn mainWindow;
  mainWindow.show();
  if (!QTest::qWaitForWindowExposed(&mainWindow)) {
    state.SkipWithError("no window could be shown");
    return;
  }
  int shown = 0;
  for (auto _ : state) {
    QElapsedTimer elapsed;
    elapsed.start();
    TfrmStatisLog form{StatisLogActions{}, &mainWindow};
    form.SetChoices(players, games);
    PaintWatch paint(form.stgLog->viewport(), elapsed);
    form.show();
    if (!paint.Wait()) {
      state.SkipWithError("the grid was not painted");
      return;
    }
    state.SetIterationTime(static_cast<double>(paint.LastPaintEnd()) * 1e-9);
    shown = form.stgLog->LogModel()->ShownCount();
    form.close();
    WaitForEventsToSettle();
  }
  state.SetLabel(std::to_string(shown) + " lines shown");
}

// A change of filter through the game's drop-down list over the main
// window: the list opened, an entry taken with the keyboard, to the end of
// the last paint it caused: the grid's, the dialog's or the main window's
// where the closed list uncovered them. Argument 1 times the change to one
// game (364 lines), 0 the change back to "[All games]"; the other change
// comes before it, untimed.
void BM_LogViewerFilterChangeToFirstPaint(benchmark::State& state) {
  MainWindowStandIn mainWindow;
  mainWindow.show();
  TfrmStatisLog form{StatisLogActions{}, &mainWindow};
  form.SetChoices(StringList(std::begin(kPlayers), std::end(kPlayers)), GeneratedGameNames());
  form.show();
  if (!QTest::qWaitForWindowExposed(&mainWindow) || !QTest::qWaitForWindowExposed(&form)) {
    state.SkipWithError("no window could be shown");
    return;
  }
  WaitForEventsToSettle();
  QElapsedTimer elapsed;
  PaintWatch paint(form.stgLog->viewport(), elapsed);
  PaintWatch dialogPaint(&form, elapsed);
  PaintWatch mainPaint(&mainWindow, elapsed);
  const int oneGame = 1 + 12;
  const int timedEntry = state.range(0) == 1 ? oneGame : 0;
  // Takes an entry as the player does; true once the grid was painted.
  const auto choose = [&](int entry) {
    form.cboGames->showPopup();
    QWidget* list = form.cboGames->view();
    if (!QTest::qWaitForWindowExposed(list->window())) return false;
    WaitForEventsToSettle();
    form.cboGames->view()->setCurrentIndex(form.cboGames->model()->index(entry, 0));
    elapsed.start();
    for (PaintWatch* watch : {&paint, &dialogPaint, &mainPaint}) watch->Arm();
    QTest::keyClick(list, Qt::Key_Return);
    if (!paint.Wait()) return false;
    // The paints of what the closed list uncovers come in as the display
    // server sends them.
    WaitForEventsToSettle();
    return true;
  };
  for (auto _ : state) {
    const int other = timedEntry == 0 ? oneGame : 0;
    if ((form.cboGames->currentIndex() != other && !choose(other)) || !choose(timedEntry)) {
      state.SkipWithError("the game's list did not open, or the grid was not painted");
      return;
    }
    const qint64 settled = std::max({paint.LastPaintEnd(), dialogPaint.LastPaintEnd(), mainPaint.LastPaintEnd()});
    state.SetIterationTime(static_cast<double>(settled) * 1e-9);
  }
  const QSize list = form.cboGames->view()->window()->size();
  state.SetLabel(std::to_string(form.stgLog->LogModel()->ShownCount()) + " lines shown, game list " +
                 std::to_string(list.width()) + "x" + std::to_string(list.height()));
}

}  // namespace

BENCHMARK(BM_OpenLogViewerToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);
BENCHMARK(BM_LogViewerFilterChangeToFirstPaint)
    ->ArgName("one_game")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15);
BENCHMARK(BM_FillStringGridForComparison)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndFilterLog)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillLogViewer)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLogViewer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogViewerFilterChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortWholeLog)
    ->Arg(stat_log_column::kDate)
    ->Arg(stat_log_column::kScore)
    ->Arg(stat_log_column::kGame)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The heap as the program has it (shell/main.cpp): its tuning decides
  // whether the 15 MB the viewer reads comes from memory already paged in.
  platform::PrepareHeapForTheStart();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir data;
  qputenv("QUILLBAY_DATA", data.path().toLocal8Bit());
  QApplication app(argc, argv);
  CreateCfgRecord();
  platform::EnsureDataFolder();
  WriteGeneratedLog();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
