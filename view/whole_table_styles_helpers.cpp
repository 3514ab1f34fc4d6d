#include "view/whole_table_styles_helpers.h"

namespace whole_table {

Arrangement::Arrangement(const LayoutMetrics& metrics, TableLayout& layout)
    : m(metrics),
      in(*metrics.input),
      out(layout),
      W(metrics.W),
      H(metrics.H),
      B(metrics.B),
      T(metrics.T),
      CW(metrics.CW),
      CH(metrics.CH),
      L(metrics.L),
      smallScreen(metrics.smallScreen),
      smallArea(metrics.smallArea),
      tab(layout.tableau),
      fnd(layout.foundations),
      res(layout.reserves) {}

void Arrangement::Walk(Piles piles, int from, int to, int x, int y, int dx, int dy) {
  const int step = from <= to ? 1 : -1;
  for (int k = from;; k += step) {
    if (k >= 1 && k <= static_cast<int>(piles.size())) piles[static_cast<size_t>(k - 1)] = {x, y};
    if (k == to) break;
    x += dx;
    y += dy;
  }
}

void Arrangement::Grid(Piles piles, int first, int rows, int cols, int x, int y, int dx, int dy) {
  for (int i = 0; i < rows * cols; ++i) {
    const int k = first + i;
    if (k > static_cast<int>(piles.size())) break;
    piles[static_cast<size_t>(k - 1)] = {x + (i % cols) * dx, y + (i / cols) * dy};
  }
}

void Arrangement::AtXOf(Piles piles, int from, int to, Piles source, int srcFirst, int y) {
  for (int k = from; k <= to; ++k) {
    piles[static_cast<size_t>(k - 1)] = {source[static_cast<size_t>(srcFirst + k - from - 1)].X, y};
  }
}

void Arrangement::OnYOf(Piles piles, int from, int to, int x, Piles source, int srcFirst) {
  for (int k = from; k <= to; ++k) {
    piles[static_cast<size_t>(k - 1)] = {x, source[static_cast<size_t>(srcFirst + k - from - 1)].Y};
  }
}

void Arrangement::OnYs(Piles piles, int first, int x, std::initializer_list<int> ys) {
  int k = first;
  for (int y : ys) piles[static_cast<size_t>(k++ - 1)] = {x, y};
}

int Arrangement::StockAllowanceLeftOf(int& x, int extra) const {
  for (int allowance : {70, 35, 15}) {
    if (x - CW - allowance - extra >= 0) return allowance;
  }
  x = CW + L + 15;
  return 15;
}

void Arrangement::FirstFourFoundationsOff() {
  for (int k = 1; k <= 4; ++k) fnd[static_cast<size_t>(k - 1)].X = kOffTable;
}

StyleFunction FindStyleIn(std::span<const StyleEntry> table, std::string_view style) {
  for (const StyleEntry& entry : table) {
    if (entry.style == style) return entry.arrange;
  }
  return nullptr;
}

}  // namespace whole_table
