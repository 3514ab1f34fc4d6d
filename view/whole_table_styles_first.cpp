// The whole-table arrangements tested before style "103".
#include <algorithm>
#include <array>

#include "view/whole_table_styles_helpers.h"

namespace whole_table {
namespace {

class FirstSet : public Arrangement {
 public:
  using Arrangement::Arrangement;

  // 16 tableau piles in a 4 x 4 grid between the stock and the second waste.
  void Style051() {
    int x1 = Div(W - 4 * (CW + 10), 2.0);
    const int a = StockAllowanceLeftOf(x1, 10);
    const int y1 = std::max(T + Div(B - T - (4 * CH + 30), 2.0), m.row1);
    Grid(tab, 1, 4, 4, x1, y1, CW + 10, CH + 10);
    Stock() = {x1 - CW - a, Tk(5).Y + Div(CH + 10, 2.0)};
    Visible().X = kOffTable;
    Waste() = {Tk(4).X + CW + a, Stock().Y};
    FirstFourFoundationsOff();
  }

  // A cross of five tableau piles with a foundation in each corner.
  void Style052() {
    const int a = smallScreen ? 25 : 35;
    const int b = a;
    int left = Div(W - 3 * CW - 2 * a, 2.0);
    if (left - CW - 2 * a - 25 < 0) left = CW + 2 * a + 25;
    const int centre = left + CW + a;
    const int right = centre + CW + a;
    const int top = std::max(T + Div(B - T - (3 * CH + 2 * a), 2.0), m.row1);
    const int middle = top + CH + b;
    const int bottom = middle + CH + b;
    Tk(1) = {centre, top};
    Tk(2) = {left, middle};
    Tk(3) = {centre, middle};
    Tk(4) = {right, middle};
    Tk(5) = {centre, bottom};
    for (int k = 6; k <= 8; ++k) Tk(k).X = kOffTable;
    Stock() = {left - CW - 2 * a, top};
    Visible() = {Stock().X, middle};
    Fk(1) = {left + 7, top + 7};
    Fk(2) = {right - 7, top + 7};
    Fk(3) = {left + 7, bottom - 7};
    Fk(4) = {right - 7, bottom - 7};
  }

  // Seven piles stepping leftward and down from the middle, clear of the stock.
  void Style054() {
    const int spacing = in.sideBySideSpacing;
    Stock() = {Screen(15, 40), m.row1};
    Visible() = {Stock().X, m.row2 + 10};
    const int d = Div(CW, 2.0) + Div(spacing, 2.0);
    int x1 = Div(W - CW, 2.0);
    // T6 moves with T1, so the loop ends; the step count is worked out at once.
    const int clearOf = Stock().X + CW + 3;
    if (x1 - 5 * d <= clearOf) x1 += 3 * ((clearOf - (x1 - 5 * d)) / 3 + 1);
    Walk(tab, 1, 7, x1, m.row1, -d, 0);
    Waste() = {W - d - CW, m.row1};
    const int pastT6 = Tk(6).X + 6 * CW + 5 * spacing;
    if (Waste().X < pastT6) Waste().X = pastT6 + 3;
    // The y of T1-T8; T8 gets no x, so it stays off the table.
    const int e = Screen(8, -4);
    Tk(1).Y = m.row1;
    for (int k = 2; k <= 8; ++k) Tk(k).Y = Tk(k - 1).Y + Div(CH, 2.0) - e;
  }

  // A 4 x 4 grid; with a second waste, the waste right of it.
  void Style123() {
    const bool waste = in.wasteCount != 0;
    int g = waste ? 5 : 10;
    if (smallArea) g = 1;
    const int k = waste ? 6 : 4;
    const int n = waste ? 4 : 3;
    const int x1 = std::max(Div(W - k * CW - n * g - 10, 2.0), 25);
    const int y1 = T + Div(B - T - 4 * CH - 3 * g, 2.0);
    Grid(tab, 1, 4, 4, x1, y1, CW + g, CH + g);
    if (in.wasteCount == 1) Waste() = {Tk(4).X + 2 * CW + g, Tk(8).Y + Div(CH + g, 2.0)};
  }

  // No game uses it yet: a 3 x 3 grid of tableau piles with wide gaps, centred on the table.
  void Style124() {
    const int g = Area(10, 15);
    const int x1 = std::max(Div(W - 3 * CW - 2 * g, 2.0), 25);
    Grid(tab, 1, 3, 3, x1, T + Div(B - T - 3 * CH - 2 * g, 2.0), CW + g, CH + g);
  }

  // No game uses it yet: a 5 x 5 grid of tableau piles; a second waste stands beside the middle row.
  void Style125() {
    const bool waste = in.wasteCount != 0;
    const int g = smallArea ? 1 : 3;
    const int k = waste ? 7 : 5;
    const int n = waste ? 4 : 3;
    const int x1 = std::max(Div(W - k * CW - n * g, 2.0), 25);
    Grid(tab, 1, 5, 5, x1, T + Div(B - T - 5 * CH - 4 * g, 2.0), CW + g, CH + g);
    if (in.wasteCount == 1) Waste() = {Tk(5).X + 2 * CW + g, Tk(11).Y};
  }

  // Lines of 4, 5 and 4 piles.
  void Style126() {
    const int g = Area(3, 5);
    const int x5 = std::max(Div(W - 5 * CW - 4 * g, 2.0), 25);
    const int y1 = Centre(T, B - T - 3 * CH - 2 * g, m.row1);
    Line(tab, 1, 4, x5 + Div(CW + g, 2.0), y1, CW + g);
    Line(tab, 5, 9, x5, y1 + CH + g, CW + g);
    AtXOf(tab, 10, 13, tab, 1, Tk(5).Y + CH + g);
  }

  // Pairs: a column of four tableau piles, the second waste far right between the second and third.
  void Style127() {
    const int g = Area(2, 5);
    const int x1 = std::max(Div(W - 8 * CW - 6 * g, 2.0), 25);
    Column(tab, 1, 4, x1, Centre(T, B - T - 4 * CH - 3 * g, m.row1), CH + g);
    Waste() = {x1 + 7 * CW + g, Tk(2).Y + Div(CH + g, 2.0)};
  }

  // Double Memory and Pairs (8 x 5): a column of five tableau piles, the second waste far right of the middle one.
  void Style128() {
    const int g = Area(1, 3);
    const int x1 = std::max(Div(W - 10 * CW - 8 * g, 2.0), 25);
    Column(tab, 1, 5, x1, Centre(T, B - T - 5 * CH - 4 * g, T + 5), CH + g);
    Waste() = {x1 + 9 * CW + g, Tk(3).Y};
  }

  // Pairs (4 x 3): a column of three tableau piles, the second waste right of the middle one.
  void Style129() {
    const int g = Area(2, 5);
    const int x1 = std::max(Div(W - 6 * CW - 4 * g, 2.0), 25);
    Column(tab, 1, 3, x1, Centre(T, B - T - 3 * CH - 2 * g, T + 5), CH + g);
    Waste() = {Tk(2).X + 5 * CW + g, Tk(2).Y};
  }

  // No game uses it yet: ten foundations in a line over two lines of ten tableau piles.
  void Style130() {
    const int g = Area(2, 5);
    Line(fnd, 1, 10, std::max(Div(W - 10 * CW - 9 * g, 2.0), 10), Centre(T, B - T - 3 * CH - 90, T + 5), CW + g);
    AtXOf(tab, 1, 10, fnd, 1, Fk(1).Y + CH + 15);
    AtXOf(tab, 11, 20, tab, 1, Tk(1).Y + CH + 60);
  }

  // No game uses it yet: columns of four tableau piles and four foundations at fixed places, the stock group right.
  void Style055() {
    int r1 = 0, step = 0;
    if (smallScreen) {
      r1 = Centre(T, B - T - 4 * CH - 6, T + 3);
      step = CH + 2;
    } else {
      r1 = Centre(T, B - T - 4 * CH - 45, m.row1);
      step = CH + 10;
    }
    Stock() = {510, r1 + step - 5};
    Visible() = {510, r1 + 2 * step + 5};
    Column(tab, 1, 4, 65, r1, step);
    Column(fnd, 1, 4, 215, r1, step);
  }

  // Two lines of four tableau piles around a ring of twelve foundations.
  void Style061() {
    const int g = Area(2, 5);
    const int v = Area(0, 31);
    Line(tab, 1, 4, 10, T + 15, CW + g);
    Fk(1) = {Tk(4).X + 4 * CW - 10, Tk(1).Y};
    Fk(2) = {Fk(1).X + CW + g, Fk(1).Y + v};
    Fk(3) = {Fk(2).X + CW + g, Fk(2).Y + Div(CH, 2.0)};
    Fk(4) = {Fk(3).X + Div(CW, 2.0), Fk(3).Y + CH + g};
    Fk(5) = {Fk(3).X, Fk(4).Y + CH + g};
    Fk(6) = {Fk(2).X, Fk(5).Y + Div(CH, 2.0) + 10};
    Fk(7) = {Fk(6).X - CW - g, Fk(6).Y + v};
    Fk(8) = {Fk(7).X - CW - g, Fk(6).Y};
    Fk(9) = {Fk(8).X - CW - g, Fk(5).Y};
    Fk(10) = {Fk(9).X - Div(CW, 2.0), Fk(4).Y};
    Fk(11) = {Fk(9).X, Fk(3).Y};
    Fk(12) = {Fk(8).X, Fk(2).Y};
    Line(tab, 5, 8, Tk(1).X, Fk(5).Y, CW + g);
  }

  // Monte Carlo: a 5 x 5 grid of tableau piles with the stock and the second waste right of it.
  void Style066() {
    const int v = Screen(1, 3);
    const int x1 = std::max(Div(W - 6 * CW - 62, 2.0), 15);
    Grid(tab, 1, 5, 5, x1, Centre(T, B - T - 5 * CH - 4 * v, T + 2), CW + 3, CH + v);
    Stock() = {Tk(5).X + CW + 50, Tk(6).Y + Div(CH, 3.0)};
    Waste() = {Stock().X, Tk(16).Y - Div(CH, 3.0)};
  }

  // Fixed columns: tableau, foundations, tableau.
  void Style067() {
    const int x1 = smallScreen ? 5 : 15;
    const int y1 = T + (smallScreen ? 5 : 20);
    const int gap = smallScreen ? 3 : 15;
    const int fx = smallScreen ? 270 : 355;
    Column(tab, 1, 4, x1, y1, CH + gap);
    OnYOf(fnd, 1, 4, fx, tab, 1);
    OnYOf(tab, 5, 8, fx + CW + 30, tab, 1);
  }

  // The foundations in a line under the stock; rule::kTableauCount tableau piles below.
  void Style083() {
    int x1 = std::max(Div(W - 9 * CW - 80, 2.0), 10);
    const int stockY = T + 25;
    Line(fnd, 1, 8, x1 + Div(CW + 10, 2.0), stockY + CH + 10, CW + 10);
    Stock() = {Fk(2).X, stockY};
    Visible() = {Stock().X + CW + 30, stockY};
    Rk(1) = {Fk(5).X, stockY};
    const int y1 = Fk(1).Y + CH + 10;
    const int n = TableauCount();
    if (n == 8) x1 = Fk(1).X;
    if (n > 0) Line(tab, 1, n, x1, y1, CW + 10);
  }

  // rule::kTableauCount tableau piles in rule::kTableauLines lines.
  void Style053() {
    std::array<int, 4> r{};
    r[0] = T + Div(B - T - 4 * CH - 45, 2.0);
    r[1] = r[0] + CH + 10;
    r[2] = r[1] + CH + 10;
    r[3] = r[2] + CH + 25;
    const int n = TableauCount();
    // No lines at all is read as one line.
    const int lines = std::max(in.tableauLines, 1);
    const int p = std::max(Div(n, lines), 1);
    int g = Div(W - p * CW - 2, p + 1);
    int x1 = 0, y1 = 0;
    if (smallScreen) {
      g = Times(CW, 0.85);
      x1 = 15;
      y1 = m.c3[0];
    } else {
      g = std::max(g, Times(CW, 1.5));
      x1 = L + 10;
      y1 = r[0];
    }
    // Line k (from 0) of the tableau; lines past the own rows go on at the pitch of the set.
    auto lineY = [&](int k) {
      if (smallScreen) return k < 3 ? m.c3[static_cast<size_t>(k)] : m.c3[2] + (k - 2) * (CH + 10);
      return k < 4 ? r[static_cast<size_t>(k)] : r[3] + (k - 3) * (CH + 25);
    };
    if (n > 0) Tk(1) = {x1, y1};
    if (lines == 1) {
      if (n > 0) Line(tab, 1, n, x1, y1, CW + g);
    } else {
      int k = 0;
      for (int i = 1; i < n; ++i) {
        int x = Tk(i).X + CW + g;
        if (i % p == 0) {
          ++k;
          x = x1;
        }
        Tk(i + 1) = {x, lineY(k)};
      }
    }
    if (smallScreen) {
      Waste() = {(n > 0 ? Tk(n).X : x1 - CW - g) + CW + g, m.c3[2]};
    } else {
      Waste() = {x1, r[3]};
    }
  }

  // Foundations over two lines of six tableau piles; the stock left of them.
  void Style056() {
    const int r1 = T + Screen(25, 45);
    const int r2 = r1 + CH + Screen(35, 65);
    const int r3 = r2 + CH + Screen(20, 40);
    const int margin = L + Screen(3, 8);
    const int F = FoundationCount();
    const int g = std::clamp(Div(W - F * CW - margin, F + 1), 4, 20);
    int f1x = std::max(Div(W - margin - 8 * CW - 7 * g, 2.0), margin);
    if (F == 4) f1x += 4 * CW + 3 * g;
    if (F > 0) Line(fnd, 1, F, f1x, r1, CW + g);
    const int v = in.reserveCount == 2 ? Div(g, 1.5) : g;
    Walk(tab, 6, 1, F > 0 ? Fk(F).X : f1x, r2, -(CW + v), 0);
    AtXOf(tab, 7, 12, tab, 1, r3);
    Stock() = {(in.foundationCount == 8 ? Fk(3).X : Tk(1).X) - 2 * CW - 2 * g, r2};
    const bool twoStockPiles = in.stockCount == 2;
    if (twoStockPiles) Visible() = {Stock().X, r3};
    Stock().X += Div(CW + g, 2.0);
    if (twoStockPiles) Visible().X += Div(CW + g, 2.0);
    if (in.stockCount == 1 && in.stockShown == 0 && in.visibleStockShown == 1) {
      Visible() = Stock();
      Stock() = {kOffTable, kOffTable};
    }
    if (in.reserveCount == 2) {
      Rk(1) = {Fk(1).X, Tk(12).Y};
      Rk(2) = {Fk(2).X, Tk(12).Y};
    }
  }

  // No game uses it yet: two lines of six tableau piles under the stock group, a foundation at each corner.
  void Style057() {
    const int g = Screen(3, 10);
    const int v = Screen(20, 45);
    Stock() = {Div(W - 2 * CW - 15, 2.0), m.row1 + v};
    Visible() = {Stock().X + CW + 15, m.row1 + v};
    int x1 = Div(W - 6 * CW - 5 * g, 2.0);
    if (x1 - CW - 5 * g - 25 < 0) x1 = CW + 5 * g + 25;
    Line(tab, 1, 6, x1, m.row2 + v, CW + g);
    AtXOf(tab, 7, 12, tab, 1, m.row3 + v);
    const int u = Screen(15, 50);
    Fk(1) = {Tk(1).X - CW - u, m.row1};
    Fk(2) = {Tk(6).X + CW + u, m.row1};
    const int lowY = smallScreen ? m.row3 + 50 : m.row4;
    Fk(3) = {Fk(1).X, lowY};
    Fk(4) = {Fk(2).X, lowY};
  }

  // No game uses it yet: four lines of five tableau piles right of the stock group, two foundations on each side.
  void Style058() {
    const int a = Area(10, 30);
    const int b = Area(30, 50);
    Stock() = {L, m.c4[0] - a};
    Visible() = {Stock().X + CW + 15, m.c4[0] - a};
    const int x1 = Visible().X + CW + b;
    for (int k = 0; k < 4; ++k) Line(tab, 1 + 5 * k, 5 + 5 * k, x1, m.c4[static_cast<size_t>(k)], CW + 10);
    Fk(1) = {Tk(1).X - CW - 30, m.c4[1]};
    Fk(2) = {Tk(5).X + CW + 30, m.c4[1]};
    Fk(3) = {Fk(1).X, m.c4[2]};
    Fk(4) = {Fk(2).X, m.c4[2]};
  }

  // No game uses it yet: the stock group, then columns of tableau piles 1-4, foundations 1-4 and 5-8, piles 5-8.
  void Style059() {
    const int g = Area(5, 12);
    Stock() = {30, T + 30};
    Visible() = {Stock().X + CW + 15, Stock().Y};
    Column(tab, 1, 4, Visible().X + CW + 55, Stock().Y, CH + g);
    Fk(1) = {Tk(1).X + CW + 40, Stock().Y};
    OnYOf(fnd, 2, 4, Fk(1).X, tab, 2);
    Fk(5) = {Fk(1).X + CW + 12, Stock().Y};
    OnYOf(fnd, 6, 8, Fk(5).X, tab, 2);
    Tk(5) = {Fk(6).X + CW + 40, Stock().Y};
    OnYOf(tab, 6, 8, Tk(5).X, tab, 2);
  }

  // No game uses it yet: a column of four foundations, then eight reserves with eight tableau piles under them.
  void Style060() {
    const int g = Area(7, 10);
    Column(fnd, 1, 4, L + 4, T + 15, CH + g);
    Line(res, 1, 8, Fk(1).X + CW + 30, Fk(1).Y, CW + g);
    AtXOf(tab, 1, 8, res, 1, Fk(2).Y);
  }

  // Twelve foundations as a clock face right of the stock.
  void Style062() {
    const int u = Div(CW, 0.8);
    const int v = Div(CH, 1.3);
    Stock() = {L + 20, m.row1};
    Visible() = {Stock().X + CW + 15, m.row1};
    Fk(1) = {Visible().X + Times(CW, 1.5) + 2 * u, m.row1};
    Fk(2) = {Fk(1).X + CW + u, Fk(1).Y + CH + v};
    Fk(3) = {Fk(1).X, Fk(2).Y + CH + v};
    Fk(4) = {Fk(1).X - CW - u, Fk(2).Y};
    // The sum of the two y, as the table has always been laid out.
    Fk(5) = {Fk(4).X + Div(Fk(1).X - Fk(4).X, 2.0) - Div(CW, 2.0), Fk(1).Y + Div(Fk(1).Y + Fk(4).Y, 2.0) - CH};
    Fk(6) = {Fk(1).X + Div(Fk(2).X - Fk(1).X, 2.0) + Div(CW, 2.0), Fk(5).Y};
    Fk(7) = {Fk(6).X, Fk(2).Y + Div(Fk(3).Y - Fk(2).Y, 2.0) + Div(CH, 2.0)};
    Fk(8) = {Fk(5).X, Fk(7).Y};
    Fk(9) = {Fk(1).X, Fk(2).Y - Div(CH, 2.0) - 5};
    Fk(10) = {Fk(1).X + Div(CW, 2.0) + 5, Fk(2).Y};
    Fk(11) = {Fk(1).X, Fk(2).Y + Div(CH, 2.0) + 5};
    Fk(12) = {Fk(1).X - Div(CW, 2.0) - 5, Fk(2).Y};
  }

  // Thirteens: two lines of five tableau piles, the second waste over the middle pile and the stock under it.
  void Style063() {
    const int wasteY = T + 15;
    const int a = Area(15, 30);
    const int g = Area(2, 10);
    Line(tab, 1, 5, std::max(Div(W - 5 * CW - 40, 2.0), 10), wasteY + CH + 3 * g, CW + 10);
    AtXOf(tab, 6, 10, tab, 1, Tk(1).Y + CH + g);
    Waste() = {Tk(3).X, wasteY};
    Stock() = {Tk(3).X, Tk(10).Y + CH + a};
  }

  // No game uses it yet: the stock group over four reserves at the left, four foundations over four tableau piles.
  void Style064() {
    Stock() = {L, m.row1};
    Visible() = {Stock().X + CW + 40, m.row1};
    Line(fnd, 1, 4, Visible().X + CW + 70, m.row1, CW + 10);
    Rk(1) = {Stock().X, m.row2};
    Rk(2) = {Visible().X, m.row2};
    Rk(3) = {Stock().X, m.row3};
    Rk(4) = {Visible().X, m.row3};
    AtXOf(tab, 1, 4, fnd, 1, m.row2);
  }

  // R8 takes the x of T8, which stays unset: R8 is off the table.
  void Style065() {
    const int a = Screen(30, 50);
    const int v = Screen(20, 30);
    Line(tab, 1, 7, 15, T + 10, CW + 15);
    Column(fnd, 1, 4, Tk(7).X + CW + a, Tk(1).Y, CH + v);
    AtXOf(res, 1, 8, tab, 1, Fk(4).Y);
  }

  // Poker Squares: a 5 x 5 grid of tableau piles with the visible stock left of its second row.
  void Style068() {
    const int v = Screen(1, 3);
    const int x1 = std::max(Div(W - 6 * CW - 62, 2.0) + CW + 50, 15);
    Grid(tab, 1, 5, 5, x1, Centre(T, B - T - 5 * CH - 4 * v, T + 2), CW + 3, CH + 3);
    Visible() = {x1 - CW - 50, Tk(6).Y};
  }

  // No game uses it yet: the visible stock and eight foundations; a reserve and five piles walking leftward below.
  void Style069() {
    const int a = Screen(20, 35);
    Visible() = {25, m.row1};
    Line(fnd, 1, 8, Visible().X + CW + a, m.row1, CW + 5);
    Rk(1) = {Fk(1).X, m.row2};
    Walk(tab, 5, 1, Fk(8).X, m.row2, -(CW + 20), 0);
  }

  // A cross of eight tableau piles with five foundations in it.
  void Style070() {
    const int y1 = Centre(T, B - T - 5 * CH - 8, T + 2);
    Stock() = {L + 10, y1 + 25};
    Visible() = {Stock().X + CW + 30, Stock().Y};
    int x1 = Div(W - CW, 2.0);
    if (Visible().X + CW > x1 - 2 * CW - 46) x1 = Visible().X + 3 * CW + 46;
    Tk(1) = {x1, y1};
    Tk(2) = {x1, y1 + CH + 2};
    Tk(3) = {x1 - 2 * CW - 46, Tk(2).Y + CH + 2};
    Tk(4) = {Tk(3).X + CW + 23, Tk(3).Y};
    Tk(5) = {x1 + CW + 23, Tk(3).Y};
    Tk(6) = {Tk(5).X + CW + 23, Tk(3).Y};
    Tk(7) = {x1, Tk(3).Y + CH + 2};
    Tk(8) = {x1, Tk(7).Y + CH + 2};
    Fk(1) = {Tk(4).X - 10, Tk(2).Y - 31};
    Fk(2) = {Tk(5).X + 10, Tk(2).Y - 31};
    Fk(3) = {x1, Tk(3).Y};
    Fk(4) = {Tk(4).X - 10, Tk(7).Y + 31};
    Fk(5) = {Tk(5).X + 10, Tk(7).Y + 31};
  }

  // No game uses it yet: seventeen tableau piles framing the second waste: four on top, pairs beside, five below.
  void Style071() {
    const int hStep = in.faceUpHorizontalStep;
    const int p = CW + 50;
    const int g = Screen(10, 20);
    const int r1 = Centre(T, B - T - 4 * CH - 3 * g, T + 2);
    const int r2 = r1 + CH + g;
    const int r3 = r2 + CH + g;
    const int r4 = r3 + CH + g;
    const int x13 = std::max(Div(W - 5 * CW - 200 - 2 * hStep, 2.0), 55);
    Line(tab, 13, 17, x13, r4, p);
    Line(tab, 1, 4, x13 + Div(p, 2.0), r1, p);
    Tk(5) = {x13 - 50, r2};
    Tk(6) = {Tk(5).X + p, r2};
    Tk(7) = {Tk(16).X + 50, r2};
    Tk(8) = {Tk(7).X + p, r2};
    AtXOf(tab, 9, 12, tab, 5, r3);
    Waste() = {Tk(15).X + hStep, r2 + Div(CH + g, 2.0)};
  }

  // Free Fan: two groups of four foundations, lines of nine, nine and eight tableau piles, eight reserves below.
  void Style072() {
    const int mode6 = in.fanMode6Step;
    const int b = Screen(15, 22);
    const int g = Screen(1, 3);
    const int f1y = Centre(T, B - T - 5 * CH - 4 * g, T + 4);
    Line(fnd, 1, 4, std::max(Div(W - 8 * CW - 96, 2.0), 15), f1y, CW + 8);
    Line(fnd, 5, 8, Fk(4).X + CW + 48, f1y, CW + 8);
    Line(tab, 1, 9, std::max(Div(W - 9 * CW - 8 * b - 3 * mode6 - 5, 2.0), 1), f1y + CH + g, CW + b);
    AtXOf(tab, 10, 18, tab, 1, Tk(1).Y + CH + g);
    Line(tab, 19, 26, std::max(Div(W - 8 * CW - 7 * b - 3 * mode6 - 5, 2.0), 1), Tk(10).Y + CH + g, CW + b);
    Line(res, 1, 8, std::max(Div(W - 8 * CW - 98, 2.0), 15), Tk(19).Y + CH + g, CW + 14);
  }

  // "073" and "097": two columns of four piles of one kind with a 3 x 3
  // block of the other kind between them, the stock piles to the left.
  void ColumnsRoundABlock(Piles outer, Piles inner) {
    const int g = Screen(5, 10);
    const int stockX = std::max(Div(W - 6 * CW - 185, 2.0), 25);
    Column(outer, 1, 4, stockX + CW + 80, Centre(T, B - T - 4 * CH - 3 * g, T + 5), CH + g);
    OnYOf(outer, 5, 8, outer[0].X + 4 * CW + 100, outer, 1);
    Column(inner, 1, 3, outer[0].X + CW + 40, outer[0].Y + Div(CH + g, 2.0), CH + g);
    OnYOf(inner, 4, 6, inner[0].X + CW + 10, inner, 1);
    OnYOf(inner, 7, 9, inner[3].X + CW + 10, inner, 1);
    Stock() = {stockX, inner[0].Y + Div(CH, 3.0)};
    Visible() = {stockX, inner[2].Y - Div(CH, 3.0)};
  }
  // No game uses it yet: two columns of four tableau piles round a 3 x 3 block of foundations, the stock left.
  void Style073() { ColumnsRoundABlock(tab, fnd); }
  // Patriarchs: two columns of four foundations round a 3 x 3 block of tableau piles, the stock group left.
  void Style097() { ColumnsRoundABlock(fnd, tab); }

  // No game uses it yet: the stock and one foundation over a line of four tableau piles.
  void Style074() {
    Stock() = {std::max(Div(W - 6 * CW - 70, 2.0), 20), T + 25};
    Line(tab, 1, 4, Stock().X + CW + 30, Stock().Y + CH + 15, CW + 10);
    Fk(1) = {Tk(2).X + Div(CW + 10, 2.0), Stock().Y};
  }

  // No game uses it yet: two lines of eight foundations with the stock group centred under them.
  void Style075() {
    Line(fnd, 1, 8, std::max(Div(W - 8 * CW - 85, 2.0), 5), Centre(T, B - T - 3 * CH - 70, T + 5), CW + 10);
    AtXOf(fnd, 9, 16, fnd, 1, Fk(1).Y + CH + 10);
    Stock() = {Fk(4).X - 15, Fk(9).Y + CH + 60};
    Visible() = {Fk(5).X + 15, Stock().Y};
  }

  // Mount Olympus: two lines of eight foundations over nine tableau piles, the stock at the left.
  void Style076() {
    Line(fnd, 1, 8, CW + 50, T + 5, CW + 3);
    AtXOf(fnd, 9, 16, fnd, 1, Fk(1).Y + CH + 3);
    Line(tab, 1, 9, std::max(Div(W - 9 * CW - 85, 2.0), 5), Fk(9).Y + CH + 5, CW + 10);
    Stock() = {20, Fk(9).Y};
  }

  // No game uses it yet: eight tableau piles, four more under piles 3-6, the second waste under pile 1.
  void Style077() {
    const int g = Screen(3, 10);
    Line(tab, 1, 8, std::max(Div(W - 8 * CW - 8 * g - 5, 2.0), 16), m.c4[0], CW + g);
    AtXOf(tab, 9, 12, tab, 3, m.c4[2]);
    Waste() = {Tk(1).X, m.c4[3]};
  }

  // Up to 18 tableau piles (rule::kTableauCount) under the stock and foundations.
  void Style078() {
    const int d = Times(CW, 2.2);
    const int g = Screen(1, 3);
    const int e = Screen(2, 5);
    int y0 = Centre(T, B - T - 5 * CH - 4 * g, T + 5);
    if (in.deckSize == 104) y0 = std::max(y0, T + 12);
    if (in.stockCount > 0) Stock() = {10, y0};
    Line(fnd, 1, 4, 10 + d, y0, d);
    Tk(1) = {10, y0 + CH + g};
    AtXOf(tab, 2, 5, fnd, 1, Tk(1).Y);
    AtXOf(tab, 6, 10, tab, 1, Tk(1).Y + CH + g);
    AtXOf(tab, 11, 15, tab, 1, Tk(6).Y + CH + g);
    for (int k = 16; k <= std::min(TableauCount(), 18); ++k) Tk(k) = {Tk(k - 5).X, Tk(11).Y + CH + g};
    if (in.stockCount == 2) Visible() = {Stock().X + CW + 15, Stock().Y};
    if (in.foundationCount == 8) {
      // Eight foundations follow "Mazzo_Vis"; without it they would follow a
      // pile that is not on the table and be lost with it, so they follow
      // "Mazzo" then, or start where "Mazzo" would lie.
      const TPoint* after = IsPresent(Visible()) ? &Visible() : IsPresent(Stock()) ? &Stock() : nullptr;
      const TPoint first = after ? TPoint{after->X + CW + Div(CW, 6.0), after->Y} : TPoint{10, y0};
      Line(fnd, 1, 8, first.X, first.Y, CW + e);
    }
  }

  // No game uses it yet: a 3 x 3 grid of tableau piles between the stock group and the second waste.
  void Style079() {
    const int stockX = std::max(Div(W - 5 * CW - 130, 2.0), 25);
    Grid(tab, 1, 3, 3, stockX + CW + 60, Centre(T, B - T - 3 * CH - 60, T + 10), CW + 20, CH + 10);
    Waste() = {Tk(3).X + CW + 60, Tk(4).Y};
    Stock() = {stockX, Tk(4).Y - Div(CH + 10, 2.0) - 15};
    Visible() = {stockX, Stock().Y + CH + 20};
  }

  // Betsy Ross: the stock over the visible stock, right of them foundations 5-8 over foundations 1-4.
  void Style080() {
    Stock() = {std::max(Div(W - 5 * CW - 70, 2.0), 25), T + 35};
    Visible() = {Stock().X, Stock().Y + CH + 30};
    Line(fnd, 5, 8, Stock().X + CW + 40, Stock().Y, CW + 10);
    AtXOf(fnd, 1, 4, fnd, 5, Visible().Y);
  }

  // No game uses it yet: four rows of five tableau piles, one stock pile left, two columns of foundations right.
  void Style081() {
    TPoint& pile = in.stockShown == 1 ? Stock() : Visible();
    const int pileX = std::max(Div(W - 8 * CW - 105, 2.0), 25);
    Grid(tab, 1, 4, 5, pileX + CW + 40, Centre(T, B - T - 4 * CH - 30, T + 5), CW + 5, CH + 10);
    pile = {pileX, Tk(6).Y + Div(CH + 10, 2.0)};
    OnYs(fnd, 1, Tk(20).X + CW + 45, {Tk(1).Y, Tk(6).Y, Tk(11).Y, Tk(16).Y});
    OnYOf(fnd, 5, 8, Fk(1).X + CW + 5, fnd, 1);
  }

  // A line of tableau piles with the foundations in a column right of it and
  // a second line hanging from the middle of that column.
  void Style082() {
    const int n = in.tableauCount;
    const int F = in.foundationCount;
    const int stockCount = in.stockCount;
    int a = 15, b = 60, mm = 1;
    const int k = n == 13 ? 6 : 5;
    if (F == 8 && stockCount > 0) {
      mm = 3;
      a = 7;
      b = 30;
      if (n == 13) {
        a = smallArea ? 4 : 5;
        b = smallArea ? 5 : 15;
      }
    } else if (F == 8 || stockCount > 0) {
      mm = 2;
      if (F == 8 && n == 13) {
        a = 7;
        b = 30;
      }
    }
    int x1 = std::max(Div(W - (k + mm + 1) * CW - 6 * a - b - (mm - 1) * a, 2.0), 10);
    if (stockCount > 0) {
      Stock() = {x1 - Div(a, 2.0), m.row1};
      if (Stock().X < 15) {
        x1 += 15 - Stock().X;
        Stock().X = 15;
      }
      if (stockCount == 2) Visible() = {Stock().X, Stock().Y + CH + 2 * mm + 15};
      x1 += CW + Div(b, 2.0);
    }
    Line(tab, 1, k + 1, x1, m.row1, CW + a);
    Fk(1) = {Tk(k + 1).X + CW + b, m.row1};
    if (stockCount == 1) Fk(1).X += -Div(b, 2.0) + Div(a, 2.0);
    const int h = std::max(Div(B - Fk(1).Y - 4 * CH - m.row1 + T, 3.0), 4);
    Column(fnd, 1, 4, Fk(1).X, Fk(1).Y, CH + h);
    if (F == 8) OnYOf(fnd, 5, 8, Fk(1).X + CW + a, fnd, 1);
    const int j = n == 13 ? 7 : 6;
    AtXOf(tab, j + 1, j + 6, tab, 1, Fk(3).Y + Div(CH, 2.0));
  }

  // No game uses it yet: twelve tableau piles round two lines of four foundations, the stock top left.
  void Style084() {
    const int g = Area(4, 10);
    const int e = Times(g, 2.5);
    Stock() = {std::max(Div(W - 6 * CW - 7 * g, 2.0), 10), std::max(T + Div(B - T - 4 * CH - 5 * g, 2.0) - 5, T + 5)};
    Line(tab, 1, 4, Stock().X + CW + e, Stock().Y, CW + g);
    Tk(5) = {Tk(4).X + CW + e, Tk(1).Y + CH + e};
    Tk(6) = {Tk(5).X, Tk(5).Y + CH + g};
    for (int k = 7; k <= 10; ++k) Tk(k) = {Tk(11 - k).X, Tk(6).Y + CH + e};
    Tk(11) = {Tk(1).X - e - CW, Tk(6).Y};
    Tk(12) = {Tk(11).X, Tk(5).Y};
    AtXOf(fnd, 1, 4, tab, 1, Tk(5).Y);
    AtXOf(fnd, 5, 8, fnd, 1, Tk(6).Y);
  }

  // No game uses it yet: four foundations spread wide, two lines of four tableau piles, the stock and reserves below.
  void Style085() {
    const int g = Area(7, 15);
    const int s = std::max(Div(W - 4 * CW - 25, 4.0) - 10, Times(CW, 1.5));
    Line(fnd, 1, 4, 25, Centre(T, B - 4 * CH - 3 * g - T - 30, T + 5), CW + s);
    AtXOf(tab, 1, 4, fnd, 1, Fk(1).Y + CH + g + 15);
    AtXOf(tab, 5, 8, fnd, 1, Tk(1).Y + CH + g);
    Stock() = {Fk(1).X, Tk(5).Y + CH + g + 15};
    AtXOf(res, 1, 3, fnd, 2, Stock().Y);
  }

  // No game uses it yet: the stock and eight foundations over eight tableau piles, six reserves on the bottom row.
  void Style086() {
    const int g = Area(8, 10);
    Stock() = {std::max(Div(W - 9 * CW - 9 * g - 15, 2.0) - 10, 25), T + 20};
    Line(fnd, 1, 8, Stock().X + CW + 2 * g, Stock().Y, CW + g);
    const int x1 = Stock().X + Div(Fk(8).X - 7 * CW - Stock().X - 7 * g, 2.0);
    Line(tab, 1, 8, x1, Stock().Y + CH + 10, CW + g);
    AtXOf(res, 1, 6, tab, 2, m.bottomRow);
  }

  // No game uses it yet: eight foundations, five tableau piles under the last five, the stock group and a reserve
  // left.
  void Style087() {
    Line(fnd, 1, 8, std::max(Div(W - 8 * CW - 70, 2.0), 10), m.row1, CW + 10);
    AtXOf(tab, 1, 5, fnd, 4, m.row1 + CH + 25);
    Rk(1) = {Fk(3).X - 20, Tk(1).Y};
    Stock() = {Fk(1).X + Div(CW + 10, 2.0), Tk(1).Y};
    Visible() = {Stock().X, Tk(1).Y + CH + 25};
  }

  // Black Hole: lines of five, five, five and three tableau piles two cards apart, the second waste ending the last.
  void Style088() {
    Line(tab, 1, 5, std::max(Div(W - 10 * CW - 40, 2.0), 10), Centre(T, B - 4 * CH - 60 - T, T + 10), 2 * CW + 10);
    AtXOf(tab, 6, 10, tab, 1, Tk(1).Y + CH + 20);
    AtXOf(tab, 11, 15, tab, 1, Tk(6).Y + CH + 20);
    AtXOf(tab, 16, 18, tab, 1, Tk(11).Y + CH + 20);
    Waste() = {Tk(5).X, Tk(18).Y + 15};
  }

  // No game uses it yet: a widely spaced 4 x 4 grid of tableau piles, the stock group left, foundations right.
  void Style089() {
    const int a = Area(48, 65);
    const int v = Area(10, 20);
    const int stockX = std::max(Div(W - 6 * CW - 5 * a, 2.0), 20);
    Grid(tab, 1, 4, 4, stockX + CW + Div(a, 2.0), Centre(T, B - 4 * CH - 3 * v - T, T + 10), CW + a, CH + v);
    Stock() = {stockX, Tk(1).Y + CH + v - 15};
    Visible() = {stockX, Stock().Y + CH + v + 15};
    OnYs(fnd, 1, Tk(4).X + CW + Div(5 * a, 3.0), {Tk(1).Y, Tk(5).Y, Tk(9).Y, Tk(13).Y});
  }

  // No game uses it yet: columns of four tableau piles, foundations 1-4, foundations 5-8 and piles 5-8.
  void Style090() {
    const int g = smallScreen ? 5 : 15;
    const int f = smallScreen ? 240 : 312;
    Column(tab, 1, 4, smallScreen ? 5 : 10, T + (smallScreen ? 10 : 20), CH + g);
    OnYOf(fnd, 1, 4, f, tab, 1);
    OnYOf(fnd, 5, 8, f + CW + 10, tab, 1);
    OnYOf(tab, 5, 8, Fk(5).X + CW + 30, tab, 1);
  }

  // No game uses it yet: a 3 x 3 grid of tableau piles, four lines of four foundations right, the stock group below.
  void Style091() {
    const int g = Screen(5, 20);
    const std::array<int, 4> rows = {m.row1, m.row2, m.row3, m.row4};
    Line(tab, 1, 3, std::max(Div(W - 7 * CW - 9 * g, 2.0), 20), m.row1, CW + g);
    AtXOf(tab, 4, 6, tab, 1, m.row2);
    AtXOf(tab, 7, 9, tab, 1, m.row3);
    Line(fnd, 1, 4, Tk(3).X + CW + 3 * g, m.row1, CW + g);
    for (int k = 1; k < 4; ++k) AtXOf(fnd, 1 + 4 * k, 4 + 4 * k, fnd, 1, rows[static_cast<size_t>(k)]);
    Stock() = {Tk(1).X, m.row4 + 15};
    Visible() = {Stock().X + CW + 20, Stock().Y};
  }

  // No game uses it yet: four rows of five tableau piles between the stock group and two columns of foundations.
  void Style092() {
    const int g = Area(8, 12);
    const int v = Area(15, 25);
    const int stockX = std::max(Div(W - 8 * CW - 13 * g, 2.0), 20);
    Grid(tab, 1, 4, 5, stockX + CW + 4 * g, Centre(T, B - 4 * CH - 3 * v - T, T + 10), CW + g, CH + v);
    Stock() = {stockX, Tk(1).Y + CH + v - 15};
    Visible() = {stockX, Stock().Y + CH + v + 15};
    OnYs(fnd, 1, Tk(5).X + CW + 4 * g, {Tk(1).Y, Tk(6).Y, Tk(11).Y, Tk(16).Y});
    OnYOf(fnd, 5, 8, Fk(1).X + CW + g, fnd, 1);
  }

  // Tens, the Rows games and Hidden Pairs: lines of five, five and three piles between the stock and the second
  // waste; no visible stock, foundations 1-4 off the table.
  void Style093() {
    const int g = Area(6, 10);
    int x1 = Div(W - 5 * CW - 5 * g, 2.0);
    const int a = StockAllowanceLeftOf(x1, g);
    Line(tab, 1, 5, x1, Centre(T, B - T - 3 * CH - 3 * g, m.row1), CW + g);
    AtXOf(tab, 6, 10, tab, 1, Tk(1).Y + CH + g);
    AtXOf(tab, 11, 13, tab, 2, Tk(6).Y + CH + g);
    Stock() = {Tk(6).X - CW - a, Tk(6).Y};
    Waste() = {Tk(5).X + CW + a, Tk(6).Y};
    Visible().X = kOffTable;
    FirstFourFoundationsOff();
  }

  // "094" (n = 3) and "095" (n = 4): a 3 x n grid between stock and waste.
  void ThreeRowGrid(int n) {
    int x1 = Div(W - n * (CW + 10), 2.0);
    const int a = StockAllowanceLeftOf(x1, 10);
    Grid(tab, 1, 3, n, x1, Centre(T, B - T - 3 * CH - 30, m.row1), CW + 10, CH + 10);
    Stock() = {x1 - CW - a, Tk(n + 1).Y};
    Waste() = {Tk(n).X + CW + a, Stock().Y};
    Visible().X = kOffTable;
    FirstFourFoundationsOff();
  }
  // Elevens, Nines and Simple Pairs: three rows of three piles between the stock and the second waste.
  void Style094() { ThreeRowGrid(3); }
  // Eighteens and Thirteen Together: three rows of four piles between the stock and the second waste.
  void Style095() { ThreeRowGrid(4); }

  // Decade and Royal Marriage: the stock over a single tableau pile, the second waste (if any) right of the stock.
  void Style096() {
    Stock() = {25, m.row1};
    Tk(1) = {Stock().X, m.row2};
    if (in.wasteCount == 1) Waste() = {Stock().X + CW + 25, m.row1};
  }

  // No game uses it yet: the stock and the second waste over two lines of six tableau piles.
  void Style098() {
    const int x1 = std::max(Div(W - 6 * CW - 50, 2.0), 10);
    Stock() = {x1, Centre(T, B - T - 3 * CH - 130, T + 15)};
    Waste() = {Stock().X + CW + 25, Stock().Y};
    Line(tab, 1, 6, x1, Stock().Y + CH + 40, CW + 10);
    AtXOf(tab, 7, 12, tab, 1, Tk(1).Y + CH + 30);
  }

  // No game uses it yet: two lines of six tableau piles, the second waste beside them, a line of eight at the bottom.
  void Style099() {
    const int x13 = std::max(Div(W - 8 * CW - 70, 2.0), 10);
    Line(tab, 1, 6, x13 + CW + 10, Centre(T, B - T - 3 * CH - 125, T + 5), CW + 10);
    Waste() = {Tk(6).X + CW + Div(CW, 2.0), Tk(1).Y};
    AtXOf(tab, 7, 12, tab, 1, Tk(1).Y + CH + 50);
    Line(tab, 13, 20, x13, Tk(7).Y + CH + 75, CW + 10);
  }

  // No game uses it yet: the second waste left of seven tableau piles, two lines of five under piles 2-6.
  void Style100() {
    const int g = Screen(3, 6);
    Waste() = {25, m.row1 + 15};
    Line(tab, 1, 7, std::max(Div(W - 7 * CW - 6 * g, 2.0), Waste().X + CW + 30), m.row1 + 15, CW + g);
    AtXOf(tab, 8, 12, tab, 2, m.row3 + 15);
    AtXOf(tab, 13, 17, tab, 2, m.row4 + 15);
  }

  // No game uses it yet: one foundation centred over the stock and the visible stock.
  void Style101() {
    const int x0 = std::max(Div(W - 2 * CW - 50, 2.0), 25);
    const int f1y = Centre(T, B - T - 2 * CH - 110, T + 25);
    Stock() = {x0, f1y + CH + 30};
    Visible() = {x0 + CW + 50, Stock().Y};
    Fk(1) = {x0 + Div(CW + 50, 2.0), f1y};
  }
};

using Set = FirstSet;
const StyleEntry kFirstSet[] = {
    {"051", Run<Set, &Set::Style051>}, {"052", Run<Set, &Set::Style052>}, {"053", Run<Set, &Set::Style053>},
    {"054", Run<Set, &Set::Style054>}, {"055", Run<Set, &Set::Style055>}, {"056", Run<Set, &Set::Style056>},
    {"057", Run<Set, &Set::Style057>}, {"058", Run<Set, &Set::Style058>}, {"059", Run<Set, &Set::Style059>},
    {"060", Run<Set, &Set::Style060>}, {"061", Run<Set, &Set::Style061>}, {"062", Run<Set, &Set::Style062>},
    {"063", Run<Set, &Set::Style063>}, {"064", Run<Set, &Set::Style064>}, {"065", Run<Set, &Set::Style065>},
    {"066", Run<Set, &Set::Style066>}, {"067", Run<Set, &Set::Style067>}, {"068", Run<Set, &Set::Style068>},
    {"069", Run<Set, &Set::Style069>}, {"070", Run<Set, &Set::Style070>}, {"071", Run<Set, &Set::Style071>},
    {"072", Run<Set, &Set::Style072>}, {"073", Run<Set, &Set::Style073>}, {"074", Run<Set, &Set::Style074>},
    {"075", Run<Set, &Set::Style075>}, {"076", Run<Set, &Set::Style076>}, {"077", Run<Set, &Set::Style077>},
    {"078", Run<Set, &Set::Style078>}, {"079", Run<Set, &Set::Style079>}, {"080", Run<Set, &Set::Style080>},
    {"081", Run<Set, &Set::Style081>}, {"082", Run<Set, &Set::Style082>}, {"083", Run<Set, &Set::Style083>},
    {"084", Run<Set, &Set::Style084>}, {"085", Run<Set, &Set::Style085>}, {"086", Run<Set, &Set::Style086>},
    {"087", Run<Set, &Set::Style087>}, {"088", Run<Set, &Set::Style088>}, {"089", Run<Set, &Set::Style089>},
    {"090", Run<Set, &Set::Style090>}, {"091", Run<Set, &Set::Style091>}, {"092", Run<Set, &Set::Style092>},
    {"093", Run<Set, &Set::Style093>}, {"094", Run<Set, &Set::Style094>}, {"095", Run<Set, &Set::Style095>},
    {"096", Run<Set, &Set::Style096>}, {"097", Run<Set, &Set::Style097>}, {"098", Run<Set, &Set::Style098>},
    {"099", Run<Set, &Set::Style099>}, {"100", Run<Set, &Set::Style100>}, {"101", Run<Set, &Set::Style101>},
    {"123", Run<Set, &Set::Style123>}, {"124", Run<Set, &Set::Style124>}, {"125", Run<Set, &Set::Style125>},
    {"126", Run<Set, &Set::Style126>}, {"127", Run<Set, &Set::Style127>}, {"128", Run<Set, &Set::Style128>},
    {"129", Run<Set, &Set::Style129>}, {"130", Run<Set, &Set::Style130>},
};

}  // namespace

StyleFunction FindFirstSetStyle(std::string_view style) { return FindStyleIn(kFirstSet, style); }

}  // namespace whole_table
