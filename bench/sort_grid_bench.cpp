// A record grid of 10,000 rows must sort in well under 100 ms, so that a
// header click on the longest game log feels immediate.
#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <random>
#include <string>

#include "foundation/widgets/sort_grid.h"

namespace {

// Each benchmark fills a five-column grid with made-up log rows, then times repeated sorts of one
// column. Filling happens before the timed loop, so the figure covers the sort, the direction
// change and one cell read.
constexpr int kRows = 10000;

// Columns as the game log shows them: game name, score, date, time, player.
void FillLog(TSortGrid& grid) {
  // The fixed seed gives each call the same number sequence, so the four benchmarks sort equal
  // rows.
  std::mt19937 random(2001);
  const char* games[] = {"Klondike", "FreeCell", "Spider", "Yukon", "Golf", "Pyramid", "Canfield", "Scorpion"};
  grid.SetColCount(5);
  // Row 0 holds the headings, so the data fills rows 1 to 10,000.
  grid.SetRowCount(kRows + 1);
  grid.SetCell(0, 0, "Game");
  grid.SetCell(1, 0, "Score");
  grid.SetCell(2, 0, "Date");
  grid.SetCell(3, 0, "Time");
  grid.SetCell(4, 0, "Player");
  const QLocale locale;
  for (int r = 1; r <= kRows; ++r) {
    grid.SetCell(0, r, std::string(games[random() % 8]) + " " + std::to_string(random() % 100));
    // About one score in ten is empty; the rest run from -500 to 1499. The cast comes before the
    // subtraction because the generator's values are unsigned and 0 - 500 would wrap.
    grid.SetCell(1, r, random() % 10 == 0 ? std::string() : std::to_string(static_cast<int>(random() % 2000) - 500));
    const QDate date = QDate(1998, 1, 1).addDays(static_cast<int>(random() % 4000));
    grid.SetCell(2, r, locale.toString(date, QLocale::ShortFormat).toStdString());
    grid.SetCell(3, r, QTime(0, 0).addSecs(static_cast<int>(random() % 86400)).toString("hh:mm:ss").toStdString());
    grid.SetCell(4, r, "Player " + std::to_string(random() % 6 + 1));
  }
}

// Each pass turns the direction, so every iteration really moves the rows.
void SortColumn(benchmark::State& state, int col, const char* secondary) {
  TSortGrid grid;
  FillLog(grid);
  grid.SecondaryIndex = secondary;
  bool descending = false;
  for (auto _ : state) {
    grid.SortOptions().SortDirection = descending ? sdDescending : sdAscending;
    grid.SortByColumn(col);
    descending = !descending;
    benchmark::DoNotOptimize(grid.Cell(col, 1));
  }
  state.SetLabel(std::to_string(kRows) + " rows");
}

// 10,000 rows share at most 2,000 scores and the empty one, so ties are plentiful for the
// secondary column.
void BM_SortGridByNumberThenText(benchmark::State& state) { SortColumn(state, 1, "0"); }
void BM_SortGridByText(benchmark::State& state) { SortColumn(state, 0, ""); }
void BM_SortGridByDate(benchmark::State& state) { SortColumn(state, 2, ""); }
void BM_SortGridByTime(benchmark::State& state) { SortColumn(state, 3, ""); }

}  // namespace

BENCHMARK(BM_SortGridByNumberThenText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortGridByText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortGridByDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortGridByTime)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Must precede QApplication, which picks its platform when constructed; a value already set is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
