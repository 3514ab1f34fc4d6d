// The log viewer on a log of 100,000 games: opening the window (the file
// read once, the lines chosen, the grid filled and painted) under 100 ms,
// and a change of the player's or game's list, which reads nothing, under
// 20 ms. The grid formats only the rows it paints. Sorting a column of the
// whole log is measured beside it.
//
// The goals hold on a real display: run it there as well, e.g.
//   QT_QPA_PLATFORM=xcb DISPLAY=:N bench/stat_log_view_bench --benchmark_filter=ToFirstPaint
// The benchmark starts as the program does (shell/main.cpp: the heap
// prepared, the fonts, the whole start and the main window shown), and the
// log is written without leaving a block of its size behind, so the viewer
// meets the heap the program gives it. The ...ToFirstPaint cases time the
// menu command (or the list's change) to the end of the grid's first paint
// on whatever platform runs, the window manager's round trips included;
// bench/log_view_outside times the same from outside the real program.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <random>
#include <string>

#include "bench/bench_program.h"
#include "engine/main_game.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/paths.h"
#include "records/record_context.h"
#include "records/stat_log.h"
#include "records/stat_log_view.h"
#include "records/widgets/stat_log_grid.h"
#include "records/widgets/statis_log_form.h"
#include "shell/program_session.h"
#include "shell/widgets/main_form.h"

namespace {

constexpr int kGamesLogged = 100000;
// Lines written at a time: the log never stands whole in memory, as the
// viewer would otherwise find a block of its size ready in the heap.
constexpr int kLinesPerWrite = 1000;
const char* const kPlayers[] = {"Player 1", "Ann", "Anne", "Bob", "Carla", "Dmitri"};
constexpr int kPlayerCount = static_cast<int>(std::size(kPlayers));
// The game's list as the program fills it: "[All games]", then the games.
constexpr int kOneGameEntry = 1;

ProgramSession* g_session = nullptr;
StringList g_games;  // the program's games, sorted by name, as the viewer lists them

QWidget* MainWindow() { return g_session->form.get(); }
const std::string& OneGame() { return g_games[static_cast<size_t>(kOneGameEntry - 1)]; }

// 100,000 games over the program's games (about 364 lines each) and six
// players across ten years.
bool WriteGeneratedLog() {
  QFile file(platform::ResolvePath(RecordFileName(kStatLogFile)));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  std::mt19937 random(2001);
  std::string lines;
  for (int i = 0; i < kGamesLogged; ++i) {
    const std::string& game = g_games[random() % g_games.size()];
    FinishedGame finished;
    finished.won = random() % 3 == 0;
    finished.seconds = static_cast<long long>(random() % 5000);
    finished.date = QDate(2016, 1, 1).addDays(i * 3650 / kGamesLogged);
    finished.time = QTime(0, 0).addSecs(static_cast<int>(random() % 86400));
    finished.game = MainGame().GetGameNumberByName(game);
    finished.gameName = game;
    finished.player = kPlayers[random() % kPlayerCount];
    finished.dealNumber = std::to_string(1000000000000LL + static_cast<long long>(random()));
    finished.scoringMode = "01";
    finished.score = std::to_string(static_cast<int>(random() % 2000) - 500);
    lines += BuildStatLogLine(finished) + "\r\n";
    if ((i + 1) % kLinesPerWrite == 0 || i + 1 == kGamesLogged) {
      if (file.write(lines.data(), static_cast<qint64>(lines.size())) != static_cast<qint64>(lines.size()))
        return false;
      lines.clear();
    }
  }
  return true;
}

StatLogFilter FilterOfCase(int filterCase) {
  switch (filterCase) {
    case 0: return StatLogFilterOf(kAllPlayersEntry, kAllGamesEntry);
    case 1: return StatLogFilterOf(kAllPlayersEntry, OneGame());
    case 2: return StatLogFilterOf("Ann", kAllGamesEntry);
    default: return StatLogFilterOf("Ann", OneGame());
  }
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
  form.SetChoices(StringList(std::begin(kPlayers), std::end(kPlayers)), g_games);
  form.show();
  const int filterCase = static_cast<int>(state.range(0));
  if (filterCase == 1 || filterCase == 3) form.cboGames->setCurrentIndex(kOneGameEntry);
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
  const StringList games = g_games;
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
  form.SetChoices(StringList(std::begin(kPlayers), std::end(kPlayers)), g_games);
  form.show();
  QCoreApplication::processEvents();
  // [All games], a game, [All players] and a player again, round and round.
  const std::pair<QComboBox*, int> changes[] = {
      {form.cboGames, kOneGameEntry}, {form.cboPlayers, 1 + 1}, {form.cboGames, 0}, {form.cboPlayers, 0}};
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
// armed, and the last. A watch of a whole window takes the paints of every
// widget in it (the lists, the labels, the grid).
enum class Watched { kWidget, kWholeWindow };

class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget* watched, const QElapsedTimer& clock, Watched extent = Watched::kWidget)
      : watched_(watched), clock_(clock), extent_(extent) {
    qApp->installEventFilter(this);
  }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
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
    if (event->type() != QEvent::Paint || inPaint_ || !Covers(object)) return false;
    // The paint itself belongs to the time measured.
    inPaint_ = true;
    QCoreApplication::sendEvent(object, event);
    inPaint_ = false;
    lastPaintEnd_ = clock_.nsecsElapsed();
    painted_ = true;
    if (waiting_) waiting_->quit();
    return true;
  }

 private:
  bool Covers(QObject* object) const {
    if (object == watched_) return true;
    return extent_ == Watched::kWholeWindow && object->isWidgetType() &&
           static_cast<QWidget*>(object)->window() == watched_;
  }

  QWidget* watched_;
  const QElapsedTimer& clock_;
  Watched extent_;
  bool painted_ = false;
  bool inPaint_ = false;
  qint64 lastPaintEnd_ = 0;
  QEventLoop* waiting_ = nullptr;
};

// Runs events as they come for a while: whatever the display server still
// sends (exposures, the window manager's answers) is handled at once.
void WaitForEventsToSettle() {
  QEventLoop loop;
  QTimer::singleShot(150, &loop, &QEventLoop::quit);
  loop.exec();
}

// Ends the watch at the end of the first paint of the log viewer's grid,
// then closes the viewer.
class FirstGridPaint : public QObject {
 public:
  explicit FirstGridPaint(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
  ~FirstGridPaint() override { qApp->removeEventFilter(this); }
  bool Painted() const { return paintEnd_ > 0; }
  qint64 PaintEnd() const { return paintEnd_; }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint || inPaint_ || Painted()) return false;
    auto* grid = dynamic_cast<TStatLogGrid*>(object->parent());
    if (!grid || object != grid->viewport()) return false;
    // The paint itself belongs to the time measured.
    inPaint_ = true;
    QCoreApplication::sendEvent(object, event);
    inPaint_ = false;
    paintEnd_ = clock_.nsecsElapsed();
    auto* dialog = qobject_cast<QDialog*>(grid->window());
    QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    return true;
  }

 private:
  const QElapsedTimer& clock_;
  bool inPaint_ = false;
  qint64 paintEnd_ = 0;
};

// Opening as the player does: the main window's menu command (the players
// and games listed, the dialog made and shown, the log read) to the end of
// the grid's first paint.
void BM_OpenLogViewerToFirstPaint(benchmark::State& state) {
  auto* const command = g_session->form->mnuLogStatistics;
  for (auto _ : state) {
    QElapsedTimer elapsed;
    FirstGridPaint paint(elapsed);
    // A viewer that never paints its grid is closed rather than waited for.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    giveUp.start(5000);
    elapsed.start();
    command->trigger();  // returns once the viewer is closed
    if (!paint.Painted()) {
      state.SkipWithError("the grid was not painted");
      return;
    }
    state.SetIterationTime(static_cast<double>(paint.PaintEnd()) * 1e-9);
    WaitForEventsToSettle();
  }
}

// A change of filter through the game's drop-down list over the main
// window: the list opened, an entry taken with the keyboard, to the end of
// the last paint it caused: the grid's, any other of the dialog's (the
// list's own box, the count) or the main window's where the closed list
// uncovered them. Argument 1 times the change to one
// game (364 lines), 0 the change back to "[All games]"; the other change
// comes before it, untimed.
void BM_LogViewerFilterChangeToFirstPaint(benchmark::State& state) {
  TfrmStatisLog form{StatisLogActions{}, MainWindow()};
  form.SetChoices(StringList(std::begin(kPlayers), std::end(kPlayers)), g_games);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) {
    state.SkipWithError("no window could be shown");
    return;
  }
  WaitForEventsToSettle();
  QElapsedTimer elapsed;
  PaintWatch paint(form.stgLog->viewport(), elapsed);
  PaintWatch dialogPaint(&form, elapsed, Watched::kWholeWindow);
  PaintWatch mainPaint(MainWindow(), elapsed);
  const int oneGame = kOneGameEntry;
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
  const bench_program::HeapAndDataFolder start;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ProgramSession session;
  if (!bench_program::StartTheProgram(session, argv[0])) return 1;
  g_session = &session;
  WaitForEventsToSettle();
  MainGame().GetSortedGameNames(g_games);
  if (g_games.empty() || !WriteGeneratedLog()) return 1;
  return bench_program::RunThenEnd(session, argc, argv);
}
