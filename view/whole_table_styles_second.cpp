// The whole-table arrangements tested from style "103" on.
#include <algorithm>

#include "view/whole_table_styles_helpers.h"

namespace whole_table {
namespace {

class SecondSet : public Arrangement {
 public:
  using Arrangement::Arrangement;

  // No game uses it yet: eight foundations in a line, the stock group centred under them.
  void Style103() {
    const int y0 = Centre(T, B - T - 2 * CH - 105, T + 5);
    Line(fnd, 1, 8, std::max(Div(W - 8 * CW - 35, 2.0), 25), y0, CW + 5);
    Stock() = {Fk(4).X - 15, y0 + CH + 45};
    Visible() = {Fk(5).X + 15, Stock().Y};
  }

  // A ring of seven tableau piles round the foundation.
  void Style104() {
    const int v = smallScreen ? Div(CH, 3.0) : Div(CH, 2.5);
    const int y0 = Centre(T, B - T - 3 * CH - 2 * v - 20, T + 10);
    const int x0 = std::max(Div(W - 3 * CW - 2 * v, 2.0), 3 * v + CW + 25);
    Line(tab, 1, 3, x0, y0, CW + v);
    Tk(4) = {x0, y0 + CH + v};
    Tk(5) = {Tk(3).X, Tk(4).Y};
    Tk(6) = {x0, Tk(4).Y + CH + v};
    Tk(7) = {Tk(3).X, Tk(6).Y};
    Fk(1) = {Tk(2).X, Tk(6).Y - Div(CH + v, 2.0)};
    Stock() = {Div(x0 - CW, 2.0), y0 + CH - Div(CH, 2.0) + v - 20};
    Visible() = {Stock().X, y0 + CH + Div(CH, 2.0) + v + 20};
  }

  // No game uses it yet: the visible stock left of two lines of eight foundations, eight tableau piles below.
  void Style105() {
    const int y0 = T + 5;
    Visible() = {std::max(Div(W - 10 * CW - 55, 2.0), 25), y0 + CH + 5};
    Line(fnd, 1, 8, Visible().X + CW + 20, y0, CW + 5);
    AtXOf(fnd, 9, 16, fnd, 1, y0 + CH + 5);
    AtXOf(tab, 1, 8, fnd, 1, Fk(9).Y + CH + 5);
  }

  // No game uses it yet: four foundations in a diamond over two lines of four tableau piles, the stock group below.
  void Style106() {
    const int x1 = std::max(Div(W - 9 * CW - 60, 2.0), 25);
    const int y0 = Centre(T, B - T - 4 * CH - 55, T + 10);
    Fk(1) = {x1 + 4 * CW + 30, y0};
    Fk(2) = {Fk(1).X - CW - 10, y0 + Div(CH, 2.0)};
    Fk(3) = {Fk(1).X + CW + 10, Fk(2).Y};
    Fk(4) = {Fk(1).X, y0 + CH + 10};
    const int y1 = Fk(4).Y + CH + 10;
    Line(tab, 1, 4, x1, y1, CW + 5);
    Line(tab, 5, 8, Fk(1).X + CW + 15, y1, CW + 5);
    Rk(1) = {Fk(1).X, y1};
    Stock() = {Fk(1).X - Div(CW, 2.0) - 15, y1 + CH + 25};
    Visible() = {Fk(1).X + Div(CW, 2.0) + 15, Stock().Y};
  }

  // No game uses it yet: eight foundations over a 3 x 3 grid of tableau piles, the stock group left of the grid.
  void Style107() {
    const int y0 = Centre(T, B - T - 4 * CH - 70, T + 10);
    Line(fnd, 1, 8, std::max(Div(W - 8 * CW - 70, 2.0), 10), y0, CW + 10);
    Grid(tab, 1, 3, 3, Fk(3).X + Div(CW + 10, 2.0), y0 + CH + 30, CW + 10, CH + 10);
    Stock() = {Fk(1).X + Div(Tk(1).X - Fk(1).X - CW, 2.0), Tk(4).Y - Div(CH, 2.0) - 20};
    Visible() = {Stock().X, Tk(4).Y + Div(CH, 2.0) + 20};
  }

  // No game uses it yet: the stock group top left, lines of four and eight foundations, two lines of eight piles.
  void Style108() {
    const int g = Area(6, 10);
    const int y0 = Centre(T, B - T - 4 * CH - 7 * g - 35, T + 15);
    Stock() = {Div(CW, 2.0), y0};
    Visible() = {Stock().X + CW + 15, y0};
    Line(fnd, 1, 4, std::max(Div(W - 4 * CW - 30, 2.0), Visible().X + CW + 20), y0 + g, CW + 10);
    Line(fnd, 5, 12, Fk(1).X - 2 * CW - 20, Fk(1).Y + CH + g, CW + 10);
    Line(tab, 1, 8, Fk(5).X + 10, Fk(5).Y + CH + 4 * g, CW + 7);
    AtXOf(tab, 9, 16, tab, 1, Tk(1).Y + CH + 7);
  }

  // No game uses it yet: three lines of four tableau piles between two columns of four foundations, stock left.
  void Style109() {
    const int g = Screen(5, 10);
    const int stockX = std::max(Div(W - 7 * CW - 165, 2.0), 25);
    Column(fnd, 1, 4, stockX + CW + 80, Centre(T, B - T - 4 * CH - 3 * g, T + 5), CH + g);
    OnYOf(fnd, 5, 8, Fk(1).X + 5 * CW + 80, fnd, 1);
    Line(tab, 1, 4, Fk(1).X + CW + 25, Fk(2).Y, CW + 10);
    AtXOf(tab, 5, 8, tab, 1, Fk(3).Y);
    AtXOf(tab, 9, 12, tab, 1, Fk(4).Y);
    Stock() = {stockX, Fk(2).Y - 20};
    Visible() = {stockX, Fk(3).Y + 20};
    Rk(1) = {Tk(2).X + Div(CW + 10, 2.0), Fk(1).Y};
  }

  // No game uses it yet: four tableau piles at the corners round a square of four foundations, the stock left.
  void Style110() {
    const int y1 = Centre(T, B - T - 3 * CH - 10, T + 2);
    Stock() = {L, y1 + CH + 5};
    Visible() = {Stock().X + CW + 17, Stock().Y};
    int x1 = Div(W - 4 * CW - 50, 2.0);
    if (Visible().X + CW > x1) x1 = Visible().X + CW + 20;
    Tk(1) = {x1, y1};
    Tk(2) = {x1 + 3 * CW + 50, y1};
    Tk(3) = {Tk(2).X, y1 + 2 * CH + 10};
    Tk(4) = {x1, Tk(3).Y};
    Fk(1) = {x1 + CW + 20, y1 + Div(CH, 2.0)};
    Fk(2) = {Fk(1).X + CW + 10, Fk(1).Y};
    Fk(3) = {Fk(2).X, Fk(1).Y + CH + 10};
    Fk(4) = {Fk(1).X, Fk(3).Y};
  }

  // No game uses it yet: the stock, four tableau piles and the second waste in one line.
  void Style111() {
    Stock() = {std::max(Div(W - 6 * CW - 130, 2.0), 25), T + Div(CH, 2.0)};
    Line(tab, 1, 4, Stock().X + CW + 40, Stock().Y, CW + 10);
    Waste() = {Tk(4).X + CW + 40, Stock().Y};
  }

  // A top under T + 18 is taken up to T + 17.
  int TopAtLeast17(int y) const { return y < T + 18 ? T + 17 : y; }

  // No game uses it yet: the stock left of four tableau piles, four foundations and four more piles under them.
  void Style112() {
    Stock() = {std::max(Div(W - 4 * CW - 30, 2.0) - CW - 50, L + 10), TopAtLeast17(T + Div(B - T - 3 * CH - 50, 2.0))};
    Line(tab, 1, 4, Stock().X + CW + 50, Stock().Y, CW + 10);
    AtXOf(fnd, 1, 4, tab, 1, Tk(1).Y + CH + 25);
    AtXOf(tab, 5, 8, tab, 1, Fk(1).Y + CH + 25);
  }

  // No game uses it yet: twelve tableau piles round three sides of four reserves and two lines of foundations.
  void Style113() {
    const int g = Area(8, 10);
    const int x4 = std::max(Div(W - 6 * CW - 10 * g, 2.0), L + 10);
    Line(tab, 4, 9, x4, TopAtLeast17(T + Div(B - T - Times(CH, 4.5) - 3 * g, 2.0)), CW + 2 * g);
    Column(tab, 3, 1, Tk(4).X, Tk(4).Y + CH + 2 * g, CH + 2 * g);
    Column(tab, 10, 12, Tk(9).X, Tk(9).Y + CH + 2 * g, CH + 2 * g);
    Line(res, 1, 4, Tk(3).X + Div(Tk(10).X - Tk(3).X - 3 * CW - 3 * g, 2.0), Tk(3).Y, CW + g);
    AtXOf(fnd, 1, 4, res, 1, Rk(1).Y + CH + 5 * g);
    AtXOf(fnd, 5, 8, res, 1, Fk(1).Y + CH + g);
  }

  // No game uses it yet: thirteen tableau piles round three sides of four reserves, eight foundations below.
  void Style114() {
    Line(tab, 3, 11, std::max(Div(W - 9 * CW - 24, 2.0), L + 10), T + 5, CW + 3);
    Column(tab, 2, 1, Tk(3).X, Tk(3).Y + CH + 6, CH + 6);
    Column(tab, 12, 13, Tk(11).X, Tk(11).Y + CH + 6, CH + 6);
    Line(res, 1, 4, Tk(2).X + Div(Tk(12).X - Tk(2).X - 3 * CW - 9, 2.0), Tk(2).Y, CW + 3);
    Line(fnd, 1, 8, std::max(Div(W - 8 * CW - 21, 2.0), L + 10), Tk(1).Y + Times(CH, 2.08), CW + 3);
  }

  // No game uses it yet: a 3 x 4 tableau grid, a 4 x 2 foundation grid and a 4 x 4 tableau grid side by side.
  void Style115() {
    const int g = Area(3, 4);
    const int e = Area(6, 15);
    Grid(tab, 1, 3, 4, std::max(Div(W - 10 * CW - 7 * g - 2 * e, 2.0), 10), Centre(T, B - 4 * CH - 3 * g - T, T + 10),
         CW + g, CH + g);
    Stock() = {Tk(2).X - 11, Tk(9).Y + CH + g + 15};
    Visible() = {Tk(2).X + CW + 11, Stock().Y};
    Grid(fnd, 1, 4, 2, Tk(4).X + CW + e, Tk(1).Y, CW + g, CH + g);
    Grid(tab, 13, 4, 4, Fk(2).X + CW + e, Tk(1).Y, CW + g, CH + g);
  }

  // A square spiral of sixteen tableau piles round sixteen foundations.
  void Style116() {
    const int g = Area(3, 10);
    const int h = Area(3, 5);
    const int stockX = std::max(Div(W - 8 * CW - 11 * g - 15, 2.0), 10);
    const int visibleX = stockX + CW + 15;
    // Centred in the area's height, not between its top and bottom.
    const int y0 = std::max(Div(H - 5 * CH - 3 * g, 2.0) - 15, T + 25);
    Line(tab, 1, 4, visibleX + 2 * CW + 6 * g, y0 - 15, CW + g);
    Column(tab, 5, 8, Tk(4).X + CW + g, Tk(4).Y + Div(2 * CH, 5.0), CH + g);
    Walk(tab, 9, 12, Tk(4).X, Tk(8).Y + Div(2 * CH, 5.0), -(CW + g), 0);
    Column(tab, 13, 16, Tk(12).X - CW - g, Tk(8).Y, -(CH + g));
    Stock() = {stockX, Tk(5).Y};
    Visible() = {visibleX, Tk(5).Y};
    Line(fnd, 1, 4, Tk(1).X + Div(3 * g - 3 * h, 2.0), Tk(6).Y - Div(CH, 4.0), CW + h);
    AtXOf(fnd, 5, 8, fnd, 1, Fk(1).Y + 18);
    AtXOf(fnd, 9, 12, fnd, 1, Tk(7).Y + Div(CH, 4.0) - 18);
    AtXOf(fnd, 13, 16, fnd, 1, Fk(9).Y + 18);
  }

  // No game uses it yet: sixteen tableau piles round three sides of two lines of four foundations and the stock.
  void Style117() {
    const int g = Area(2, 4);
    Line(tab, 5, 12, std::max(Div(W - 8 * CW - 7 * g, 2.0), 10), T + 5, CW + g);
    Column(tab, 4, 1, Tk(5).X, Tk(5).Y + CH + g, CH + g);
    Column(tab, 13, 16, Tk(12).X, Tk(12).Y + CH + g, CH + g);
    Line(fnd, 1, 4, Tk(7).X - Div(3 * g, 2.0), Tk(3).Y + Div(CH + g, 1.5), CW + 2 * g);
    AtXOf(fnd, 5, 8, fnd, 1, Fk(1).Y + CH + 2 * g);
    Stock() = {Tk(8).X + Div(CW + g, 2.0), Tk(4).Y + Div(Fk(1).Y - Tk(4).Y - CH, 2.0)};
  }

  // The stock (or the second waste) lies where the seventh slot of a
  // side-by-side first column would.
  void Style118() {
    Column(tab, 1, 4, 5, Centre(T, B - 5 * CH - 45 - T, T + 10), CH + 10);
    const TPoint slot = {Tk(1).X + 6 * CW + 12, Tk(4).Y + CH + 16};
    (in.wasteCount == 0 ? Stock() : Waste()) = slot;
  }

  // No game uses it yet: a column of stock, visible stock and second waste left of four lines of seven piles.
  void Style119() {
    const int g = Area(8, 12);
    const int y0 = T + Div(B - 4 * CH - 3 * g - T, 2.0);
    // Measured in card heights, as the table has always been laid out.
    const int x0 = std::max(Div(W - 8 * CH - 11 * g, 2.0), 25);
    Stock() = {x0, y0};
    Visible() = {x0, y0 + CH + g + 15};
    Waste() = {x0, y0 + 3 * CH + 3 * g};
    const int wide = CW + Times(g, 1.7);
    Tk(1) = {x0 + CW + 4 * g, y0};
    Tk(2) = {Tk(1).X + wide, y0};
    Line(tab, 2, 6, Tk(2).X, y0, CW + g);
    Tk(7) = {Tk(6).X + wide, y0};
    for (int line = 1; line < 4; ++line) AtXOf(tab, 1 + 7 * line, 7 + 7 * line, tab, 1, y0 + line * (CH + g));
  }

  // No game uses it yet: the stock over the visible stock, left of five foundations over five tableau piles.
  void Style120() {
    Stock() = {std::max(Div(W - 6 * CW - 99, 2.0), 25), T + 30};
    Visible() = {Stock().X, Stock().Y + CH + 27};
    Line(fnd, 1, 5, Stock().X + CW + 51, Stock().Y, CW + 12);
    AtXOf(tab, 1, 5, fnd, 1, Fk(1).Y + CH + 24);
  }

  // No game uses it yet: piles 1-10 framing a 3 x 5 block of piles, four reserves right, stock and waste left.
  void Style121() {
    const int g = Area(3, 5);
    const int v = Area(10, 20);
    const int x0 = std::max(Div(W - 9 * CW - 4 * g - 4 * v, 2.0), 18);
    const int y0 = T + Div(B - 4 * CH - 2 * g - v - T, 2.0);
    Waste() = {x0, y0 + 3 * CH + 2 * g + v};
    Column(tab, 1, 3, Waste().X + CW + v, Waste().Y, -(CH + v));
    Stock() = {x0, Tk(2).Y - Div(CH + v, 2.0)};
    Line(tab, 11, 15, Tk(1).X + CW + v, Tk(1).Y - 2 * (CH + g), CW + g);
    AtXOf(tab, 16, 20, tab, 11, Tk(11).Y + CH + g);
    AtXOf(tab, 21, 25, tab, 11, Tk(1).Y);
    const int d = Div(Tk(15).X - Tk(11).X - 3 * CW - 3 * v, 2.0);
    Line(tab, 4, 7, Tk(11).X + d, y0, CW + v);
    Tk(8) = {Tk(15).X + CW + v, Tk(3).Y};
    Tk(9) = {Tk(8).X, Tk(2).Y};
    Tk(10) = {Tk(8).X, Tk(1).Y};
    Rk(1) = {Tk(8).X + CW + v, y0};
    const int s = Div(Tk(1).Y - y0 - 3 * CH, 3.0);
    Column(res, 1, 3, Rk(1).X, y0, CH + s);
    Rk(4) = {Rk(1).X, Tk(1).Y};
  }

  // No game uses it yet: a 3 x 3 tableau grid between the stock group and the second waste, foundations 1-4 off.
  void Style122() {
    int x1 = Div(W - 3 * (CW + 10), 2.0);
    const int a = StockAllowanceLeftOf(x1, 10);
    Grid(tab, 1, 3, 3, x1, Centre(T, B - T - 3 * CH - 30, m.row1), CW + 10, CH + 10);
    Waste() = {Tk(3).X + CW + a, Tk(5).Y};
    Stock() = {x1 - CW - a, Tk(5).Y - Div(CH, 2.0) - 15};
    Visible() = {Stock().X, Stock().Y + CH + 15};
    FirstFourFoundationsOff();
  }

  // Clock: three rows of four widely spaced tableau piles, the thirteenth right of the last row.
  void Style131() {
    const int a = Screen(50, 60);
    const int v = Screen(20, 40);
    Grid(tab, 1, 3, 4, std::max(Div(W - 5 * CW - 5 * a, 2.0), 10), Centre(T, B - T - 3 * CH - 2 * v, T + 22), CW + a,
         CH + v);
    Tk(13) = {Tk(4).X + CW + 2 * a, Tk(12).Y};
  }

  // Word 367 foundations in a line right of the stock.
  void Style132() {
    const int e = Screen(15, 30);
    const int a = Screen(10, 15);
    const int v = Screen(8, 15);
    const int y0 = Centre(T, B - T - 4 * CH - 2 * v - e, T + 10);
    const int x0 = std::max(Div(W - 4 * CW - 3 * a, 2.0) - CW - 2 * a, 10);
    Stock() = {x0, y0};
    const int F = FoundationCount();
    if (F > 0) Line(fnd, 1, F, x0 + CW + 2 * a, y0, CW + a);
    // The tableau lies under the first four places of the foundation line,
    // whether or not there are four foundations to fill them.
    Line(tab, 1, 4, x0 + CW + 2 * a, y0 + CH + e, CW + a);
    AtXOf(tab, 5, 8, tab, 1, Tk(1).Y + CH + v);
    AtXOf(tab, 9, 12, tab, 1, Tk(5).Y + CH + v);
  }

  // F1 is left off; the steps of the fan mode 8 grid space the rest.
  void Style133() {
    const int a = smallScreen ? Div(in.fanMode8StepX, 3.0) : Div(in.fanMode8StepX, 2.0);
    const int b = in.fanMode8StepY;
    Stock() = {25, T + 25};
    Waste() = {CW + 40 + a, T + 25};
    Tk(1) = {25, T + 25 + CH + b};
    Line(fnd, 2, 4, Tk(1).X + 7 * CW + 4 * a, T + 25, CW + a);
    for (int group = 1; group < 4; ++group) {
      AtXOf(fnd, 2 + 3 * group, 4 + 3 * group, fnd, 2, Fk(3 * group - 1).Y + CH + b);
    }
  }

  // No game uses it yet: the stock group at the left between two lines of four widely spaced tableau piles.
  void Style134() {
    const int a = Screen(30, 40);
    const int y0 = Centre(T, B - T - 2 * CH - 80, T + 20);
    const int x0 = std::max(Div(W - 6 * CW - 5 * a - 25, 2.0), 25);
    Stock() = {x0, y0 + Div(CH + 80, 2.0)};
    Visible() = {x0 + CW + 25, Stock().Y};
    Line(tab, 1, 4, Visible().X + CW + 2 * a, y0, CW + a);
    AtXOf(tab, 5, 8, tab, 1, y0 + CH + 80);
  }

  // No game uses it yet: two lines of four foundations over four tableau piles, the stock left, two reserves right.
  void Style135() {
    const int a = Screen(10, 20);
    const int v = Screen(7, 10);
    const int x0 = std::max(Div(W - 7 * CW - 8 * a - 10, 2.0), 25);
    Line(fnd, 1, 4, x0 + CW + 2 * a, T + 10, CW + a);
    AtXOf(fnd, 5, 8, fnd, 1, Fk(1).Y + CH + v);
    AtXOf(tab, 1, 4, fnd, 1, Fk(5).Y + CH + Times(v, 1.5));
    Stock() = {x0, Tk(1).Y};
    Rk(1) = {Tk(4).X + CW + 2 * a, Fk(1).Y};
    Rk(2) = {Rk(1).X + CW + a, Fk(1).Y};
  }

  // No game uses it yet: a line of six tableau piles over a line of seven, set half a card apart.
  void Style136() {
    const int g = Screen(15, 20);
    const int y0 = Centre(T, B - T - 2 * CH - g, T + 20);
    const int x0 = std::max(Div(W - 7 * CW - 6 * g - 10, 2.0), 20);
    Line(tab, 7, 13, x0, y0 + CH + g, CW + g);
    Line(tab, 1, 6, x0 + Div(CW + g, 2.0), y0, CW + g);
  }

  // No game uses it yet: eight tableau piles over eight foundations, the stock group centred below.
  void Style137() {
    const int g = Screen(8, 10);
    Line(tab, 1, 8, std::max(Div(W - 8 * CW - 8 * g - 5, 2.0), 5), Centre(T, B - T - 3 * CH - 70, T + 5), CW + g);
    AtXOf(fnd, 1, 8, tab, 1, Tk(1).Y + CH + 10);
    Stock() = {Fk(4).X - 15, Fk(1).Y + CH + 60};
    Visible() = {Fk(5).X + 15, Stock().Y};
  }

  // No game uses it yet: the stock left of three lines of eight: reserves, foundations and tableau piles.
  void Style138() {
    const int v = Screen(5, 7);
    const int y0 = T + v;
    Stock() = {std::max(Div(W - 10 * CW - 55, 2.0), 25), y0 + CH + v};
    Line(res, 1, 8, Stock().X + CW + 4 * v, y0, CW + 5);
    AtXOf(fnd, 1, 8, res, 1, y0 + CH + v);
    AtXOf(tab, 1, 8, res, 1, Fk(1).Y + CH + v);
  }

  // A frame of 24 tableau piles with the reserves and foundations inside.
  void Style139() {
    const int v = Screen(3, 4);
    const int g = Screen(4, 6);
    Line(tab, 1, 10, std::max(Div(W - 10 * CW - 8 * g - 20, 2.0), 15), Centre(T, B - T - 5 * CH - 3 * v - 15, T + 5),
         CW + g);
    Column(tab, 11, 13, Tk(10).X, Tk(10).Y + CH + v, CH + v);
    Line(tab, 14, 21, Tk(10).X, Tk(13).Y + CH + 15, -(CW + 2));
    Tk(22) = {Tk(1).X, Tk(13).Y};
    Tk(23) = {Tk(1).X, Tk(12).Y};
    Tk(24) = {Tk(1).X, Tk(11).Y};
    Line(res, 1, 8, Tk(2).X + 7, Tk(12).Y, CW + g - 2);
    AtXOf(fnd, 1, 4, tab, 4, Tk(11).Y);
    AtXOf(fnd, 5, 8, tab, 4, Tk(13).Y);
    Stock() = {Tk(1).X, Tk(14).Y};
    Visible() = {Tk(1).X + CW + 15, Tk(14).Y};
  }

  // No game uses it yet: foundations in lines of seven and six, the stock group centred below them.
  void Style140() {
    const int a = Screen(10, 20);
    const int y0 = Centre(T, B - T - 3 * CH - 3 * a - 15, T + 30);
    const int x0 = std::max(Div(W - 7 * CW - 6 * a - 10, 2.0), 20);
    Line(fnd, 1, 7, x0, y0, CW + a);
    Line(fnd, 8, 13, x0 + Div(CW + a, 2.0), y0 + CH + a, CW + a);
    Stock() = {Fk(10).X - 15, Fk(8).Y + CH + 2 * a + 15};
    Visible() = {Fk(11).X + 15, Stock().Y};
  }

  // Thirteen columns under the second waste; untidy piles need wider gaps.
  void Style141() {
    const int s = in.untidyPiles ? 4 : 2;
    Line(tab, 1, 13, std::max(Div(W - 13 * CW - 12 * s, 2.0), 3), T + 20 + CH + 10, CW + s);
    Waste() = {Tk(13).X, T + 20};
  }

  // The Square games, Fifteens and Suit Partners: a 4 x 4 grid of piles, the stock and the second waste right.
  void Style142() {
    Grid(tab, 1, 4, 4, std::max(Div(W - 5 * CW - 74, 2.0), 15), Centre(T, B - T - 4 * CH - 9, T + 15), CW + 3, CH + 3);
    Stock() = {Tk(4).X + CW + 65, Tk(5).Y - 15};
    Waste() = {Stock().X, Tk(9).Y + 15};
  }

  // No game uses it yet: eight foundations over eight tableau piles, the visible stock and three reserves right.
  void Style143() {
    Line(fnd, 1, 8, std::max(Div(W - 9 * CW - 80, 2.0), 20), T + 25, CW + 5);
    Visible() = {Fk(8).X + CW + 45, Fk(1).Y};
    AtXOf(tab, 1, 8, fnd, 1, Fk(1).Y + CH + 10);
    Column(res, 1, 3, Visible().X, Tk(1).Y, CH + 10);
  }

  // Memory 56: six tableau piles in one column at the left, each laid out as a row of cards.
  void Style144() { Column(tab, 1, 6, std::max(Div(W - (9 * CW + 16), 2.0), 10), T + 5, CH + 3); }

  // No game uses it yet: three rows of seven tableau piles, the stock and the second waste centred under them.
  void Style145() {
    Grid(tab, 1, 3, 7, std::max(Div(W - 7 * CW - 60, 2.0), 10), Centre(T, B - T - 4 * CH - 45, T + 15), CW + 10,
         CH + 10);
    Stock() = {Tk(4).X - Div(CW, 2.0) - 15, Tk(15).Y + CH + 25};
    Waste() = {Tk(4).X + Div(CW, 2.0) + 15, Stock().Y};
  }

  // Also the arrangement of "173".
  void Style146() {
    const int a = Screen(5, 10);
    const int v = Screen(2, 3);
    const int e = Screen(20, 30);
    Stock() = {std::max(Div(W - 9 * CW - 7 * a - e, 2.0), 25), T + CH + v + 10};
    Line(fnd, 1, 8, Stock().X + CW + e, T + 10, CW + a);
    AtXOf(tab, 1, 6, fnd, 2, Fk(1).Y + CH + v);
    Column(res, 1, 4, Fk(1).X, Tk(1).Y, CH + v);
    OnYOf(res, 5, 8, Fk(8).X, res, 1);
  }

  // The Canfield games: the stock group over three reserves, four foundations over their tableau piles.
  void Style147() {
    Stock() = {std::max(Div(W - 7 * CW - 80, 2.0), 25), T + 25};
    Visible() = {Stock().X + CW + 25, Stock().Y};
    Line(res, 1, 3, Stock().X, Stock().Y + CH + 10, CW + 10);
    Line(fnd, 1, 4, Rk(3).X + CW + 30, Stock().Y, CW + 10);
    AtXOf(tab, 1, 4, fnd, 1, Rk(1).Y);
  }

  // Colorado: the stock group over two lines of ten tableau piles, foundations 1-4 above and 5-8 below them.
  void Style148() {
    const int g = Area(5, 6);
    const int v = Area(10, 12);
    Stock() = {std::max(Div(W - 10 * CW - 9 * g, 2.0), 20), Centre(T, B - 4 * CH - 6 * v - T, T + 20)};
    Visible() = {Stock().X + CW + g + 15, Stock().Y};
    Line(tab, 1, 10, Stock().X - (smallArea ? 15 : 0), Stock().Y + CH + v, CW + g);
    AtXOf(tab, 11, 20, tab, 1, Tk(1).Y + CH + 2 * v + 2);
    AtXOf(fnd, 1, 4, tab, 4, Stock().Y);
    AtXOf(fnd, 5, 8, tab, 4, Tk(11).Y + CH + 3 * v);
  }

  // No game uses it yet: three rows of eight tableau piles over eight reserves, the stock and pile 25 left.
  void Style149() {
    const int v = Area(18, 22);
    const int stockX = std::max(Div(W - 9 * CW - 70, 2.0), 15);
    Grid(tab, 1, 3, 8, stockX + CW + 20, Centre(T, B - 4 * CH - 4 * v - T, T + 10), CW + 5, CH + v);
    AtXOf(res, 1, 8, tab, 1, Tk(17).Y + CH + 2 * v);
    Stock() = {stockX, Tk(9).Y - 15};
    Tk(25) = {stockX, Tk(17).Y};
  }

  // No game uses it yet: two columns of five reserves round foundations and tableau piles, the stock group left.
  void Style150() {
    const int v = Screen(2, 3);
    const int stockX = std::max(Div(W - 7 * CW - 113, 2.0), 25);
    Column(res, 1, 5, stockX + CW + 48, Centre(T, B - T - 5 * CH - 3 * v, T + 5), CH + v);
    OnYOf(res, 6, 10, Rk(1).X + 5 * CW + 60, res, 1);
    Line(fnd, 1, 4, Rk(1).X + CW + 12, Rk(1).Y + 2 * v, CW + 12);
    AtXOf(tab, 1, 4, fnd, 1, Rk(2).Y + 12);
    AtXOf(tab, 5, 8, fnd, 1, Rk(4).Y + 72);
    Stock() = {stockX, Rk(2).Y + Div(CH, 3.0)};
    Visible() = {stockX, Rk(4).Y - Div(CH, 3.0)};
  }

  // No game uses it yet: two lines of eleven tableau piles, foundations over and between them, four reserves.
  void Style151() {
    const int g = Area(5, 6);
    const int v = Area(10, 12);
    const int x0 = std::max(Div(W - 11 * CW - 10 * g, 2.0), 20);
    Visible().Y = Centre(T, B - 4 * CH - 6 * v - T, T + 20);
    Line(tab, 1, 11, x0 - (smallArea ? 15 : 0), Visible().Y + CH + 2 * v, CW + g);
    AtXOf(tab, 12, 22, tab, 1, Tk(1).Y + CH + 2 * v + 2);
    AtXOf(fnd, 1, 4, tab, 8, Visible().Y);
    AtXOf(fnd, 5, 8, tab, 8, Tk(12).Y + CH + 2 * v);
    AtXOf(res, 1, 4, tab, 1, Fk(5).Y);
    Visible().X = x0 + CW + g;
  }

  // No game uses it yet: four foundations over seven tableau piles, one reserve right of them.
  void Style152() {
    const int g = Area(10, 15);
    Line(fnd, 1, 4, std::max(Div(W - 8 * CW - 9 * g, 2.0), 15), T + 20, CW + g);
    Line(tab, 1, 7, Fk(1).X, Fk(1).Y + CH + g, CW + g);
    Rk(1) = {Tk(7).X + CW + 3 * g, Tk(1).Y};
  }

  // No game uses it yet: the stock left of two lines of eight foundations, eight tableau piles below.
  void Style153() {
    const int g = Area(6, 10);
    Stock() = {std::max(Div(W - 9 * CW - 10 * g, 2.0), 25), T + 25};
    Line(fnd, 1, 8, Stock().X + CW + 3 * g, T + 25, CW + g);
    AtXOf(fnd, 9, 16, fnd, 1, Fk(1).Y + CH + 26);
    AtXOf(tab, 1, 8, fnd, 1, Fk(9).Y + CH + 26);
  }

  // No game uses it yet: the stock group left of eight foundations over four lines of eight tableau piles.
  void Style154() {
    const int stockX = std::max(Div(W - 9 * CW - 76, 2.0), 25);
    Line(fnd, 1, 8, stockX + CW + 48, T + 6, CW + 4);
    for (int line = 0; line < 4; ++line) {
      AtXOf(tab, 1 + 8 * line, 8 + 8 * line, fnd, 1, Fk(1).Y + (line + 1) * (CH + 4));
    }
    Stock() = {stockX, Tk(1).Y + Div(CH, 2.0) - 15};
    Visible() = {stockX, Tk(17).Y - Div(CH, 2.0) + 15};
  }

  // No game uses it yet: four lines of ten tableau piles split by a column of foundations, ten reserves below.
  void Style155() {
    const int g = Area(5, 7);
    const int y1 = Centre(T, B - 5 * CH - 5 * g - T, T + 5);
    Line(tab, 1, 5, std::max(Div(W - 11 * CW - 14 * g, 2.0), 5), y1, CW + g);
    Line(tab, 6, 10, Tk(5).X + 2 * CW + 6 * g, y1, CW + g);
    for (int line = 1; line < 4; ++line) {
      AtXOf(tab, 1 + 10 * line, 10 + 10 * line, tab, 1, Tk(10 * line - 9).Y + CH + g);
    }
    AtXOf(res, 1, 10, tab, 1, Tk(40).Y + CH + 3 * g);
    OnYs(fnd, 1, Tk(5).X + CW + 3 * g, {Tk(1).Y, Tk(11).Y, Tk(21).Y, Tk(31).Y});
  }

  // No game uses it yet: the stock over the visible stock, eight foundations and five spread tableau piles.
  void Style156() {
    const int g = Screen(4, 8);
    Stock() = {std::max(Div(W - 9 * CW - 10 * g - 15, 2.0), 5), m.row1};
    Visible() = {Stock().X, m.row1 + CH + 25};
    Line(fnd, 1, 8, Stock().X + CW + 3 * g, m.row1, CW + g);
    const int s = Div(Fk(8).X - Fk(1).X - 4 * CW, 12.0);
    Line(tab, 1, 5, Fk(1).X + 4 * s, Visible().Y, CW + s);
  }

  // A ring of twelve tableau piles round a ring of twelve foundations.
  void Style157() {
    const int v = Screen(4, 14);
    const int a = Times(CW, 1.4);
    Tk(1) = {30 + 3 * CW + a + Div(a, 3.0) + Div(a, 2.0) + 15, Centre(T, B - 5 * CH - 4 * v - T, T + 5)};
    Tk(2) = {Tk(1).X + CW + a, Tk(1).Y};
    Tk(3) = {Tk(2).X + CW + a, Tk(1).Y + CH + v};
    Column(tab, 4, 5, Tk(3).X, Tk(3).Y + CH + v, CH + v);
    Tk(6) = {Tk(2).X, Tk(5).Y + CH + v};
    Tk(7) = {Tk(1).X, Tk(6).Y};
    Tk(8) = {Tk(1).X - CW - Div(a, 3.0), Tk(6).Y};
    Tk(9) = {Tk(8).X - CW - Div(a, 2.0), Tk(5).Y};
    Tk(10) = {Tk(9).X, Tk(4).Y};
    Tk(11) = {Tk(9).X, Tk(3).Y};
    Tk(12) = {Tk(8).X, Tk(1).Y};
    const int s = Div(Tk(3).X - Tk(11).X - 6 * CW, 8.0);
    const int halfV = Div(v, 2.0);
    Fk(1) = {Tk(11).X + 3 * CW + 4 * s, Tk(11).Y};
    Fk(2) = {Fk(1).X + CW + s, Fk(1).Y};
    Fk(3) = {Fk(2).X + CW + s, Fk(2).Y + halfV};
    Fk(4) = {Fk(3).X, Fk(3).Y + CH + halfV};
    Fk(5) = {Fk(3).X, Fk(4).Y + CH + halfV};
    Fk(6) = {Fk(2).X, Tk(9).Y};
    Fk(7) = {Fk(1).X, Fk(6).Y};
    Fk(8) = {Fk(1).X - CW - s, Fk(6).Y};
    Fk(9) = {Fk(8).X - CW - s, Fk(5).Y};
    Fk(10) = {Fk(9).X, Fk(4).Y};
    Fk(11) = {Fk(9).X, Fk(3).Y};
    Fk(12) = {Fk(1).X - CW - s, Fk(1).Y};
    Stock() = {30, Tk(10).Y - Div(CH, 2.0) - 15};
    Visible() = {30, Tk(10).Y + Div(CH, 2.0) + 15};
  }

  // No game uses it yet: sixteen foundations in a diamond round a reserve, a 4 x 2 tableau grid right, stock left.
  void Style158() {
    const int a = smallScreen ? Div(CW, 3.0) : Div(CW, 2.0);
    const int g = Screen(4, 5);
    const int f1y = Centre(T, B - 5 * CH - 4 * g - T, T + 4);
    Line(fnd, 1, 2, 30 + 3 * CW + a + 2 * g, f1y, CW + g);
    Line(fnd, 3, 6, Fk(1).X - CW - g, f1y + CH + g, CW + g);
    Fk(7) = {Fk(3).X - CW - g, Fk(3).Y + CH + g};
    Fk(8) = {Fk(7).X + CW + g, Fk(7).Y};
    Fk(9) = {Fk(6).X, Fk(7).Y};
    Fk(10) = {Fk(9).X + CW + g, Fk(7).Y};
    AtXOf(fnd, 11, 14, fnd, 3, Fk(7).Y + CH + g);
    AtXOf(fnd, 15, 16, fnd, 1, Fk(12).Y + CH + g);
    Rk(1) = {Fk(4).X + Div(CW + g, 2.0), Fk(7).Y};
    Grid(tab, 1, 4, 2, Fk(10).X + CW + a, Fk(1).Y + Div(CH + g, 2.0) - Div(3 * g, 2.0), CW + 2 * g, CH + 2 * g);
    Stock() = {30, Tk(2).Y - 15};
    Visible() = {30, Tk(3).Y + 15};
  }

  // Eight reserves over five rows of eight piles, the stock and four
  // foundations left. A game of eight foundations gets the other four in a
  // column on the right, the whole centred again, rather than losing them.
  void Style159() {
    const bool eight = FoundationCount() >= 8;
    const int r1x = eight ? std::max(Div(W - 10 * CW - 92, 2.0), 15) + CW + 32
                          : std::max(Div(W - 9 * CW - 60, 2.0), 15) + CW + 32;
    Line(res, 1, 8, r1x, T + 15, CW + 4);
    Grid(tab, 1, 5, 8, r1x, Rk(1).Y + CH + 4, CW + 4, CH + 4);
    Stock() = {r1x - CW - 32, Rk(1).Y};
    OnYs(fnd, 1, Stock().X, {Tk(1).Y, Tk(9).Y, Tk(17).Y, Tk(25).Y});
    if (eight) OnYs(fnd, 5, Tk(8).X + CW + 32, {Tk(1).Y, Tk(9).Y, Tk(17).Y, Tk(25).Y});
  }

  // Eight foundations in a ring with the stock in the middle.
  void Style160() {
    const int g = Screen(4, 8);
    const int x0 = std::max(Div(W - 6 * CW - 18 * g - 15, 2.0), g);
    const int y0 = Centre(T, B - 3 * CH - 16 * g - T, T + g);
    Line(fnd, 1, 2, x0 + 9 * g + 2 * CW, y0, CW + g);
    Line(fnd, 3, 4, Fk(2).X + CW + 8 * g, y0 + CH + 8 * g, CW + g);
    Fk(5) = {Fk(2).X, Fk(4).Y + CH + 8 * g};
    Fk(6) = {Fk(1).X, Fk(5).Y};
    Line(fnd, 7, 8, x0, Fk(3).Y, CW + g);
    Stock() = {Fk(1).X - Div(15 - g, 2.0) - 1, Fk(3).Y};
    Visible() = {Fk(2).X + Div(15 - g, 2.0) + 1, Fk(3).Y};
    Tk(1) = {Fk(8).X + 4 * g, y0 + 4 * g};
    Tk(2) = {Fk(2).X + CW + 4 * g, Tk(1).Y};
    Tk(3) = {Tk(2).X, Fk(5).Y - 4 * g};
    Tk(4) = {Tk(1).X, Tk(3).Y};
  }

  // No game uses it yet: three rows of eight tableau piles over two lines of four foundations.
  void Style161() {
    const int g = Screen(4, 6);
    const int v = Screen(3, 6);
    const int w = Screen(4, 6);
    Grid(tab, 1, 3, 8, std::max(Div(W - 8 * CW - 7 * g, 2.0), g), Centre(T, B - 5 * CH - 4 * v - T, T + v), CW + g,
         CH + v);
    AtXOf(fnd, 1, 4, tab, 3, Tk(17).Y + CH + w);
    AtXOf(fnd, 5, 8, tab, 3, Fk(1).Y + CH + w);
  }

  // Four lines of seven; more than 28 piles (rule::kTableauCount) go on a fifth line.
  void Style162() {
    const int d = in.screenHeight < 700 ? Times(CW, 1.9) : 2 * CW;
    Line(fnd, 1, 8, std::max(Div(W - 8 * CW - 42, 2.0), 6), T + 6, CW + 6);
    Line(tab, 1, 7, 5, Fk(1).Y + CH + 3, d);
    for (int line = 1; line < 4; ++line) AtXOf(tab, 1 + 7 * line, 7 + 7 * line, tab, 1, Tk(7 * line - 6).Y + CH + 3);
    for (int k = 29; k <= TableauCount(); ++k) Tk(k) = {Tk(k - 7).X, Tk(22).Y + CH + 3};
  }

  // No game uses it yet: the stock centred over four tableau piles.
  void Style163() {
    const int v = Times(CH, 0.5);
    Stock().Y = Centre(T, B - 3 * CH - v - T, T + 30);
    Line(tab, 1, 4, std::max(Div(W - 4 * CW - 45, 2.0), 15), Stock().Y + CH + v, CW + 15);
    Stock().X = Tk(2).X + Div(CW + 15, 2.0);
  }

  // No game uses it yet: eight foundations over two lines of six tableau piles, the stock left and a reserve right.
  void Style164() {
    const int g = Screen(5, 8);
    const int v = Screen(25, 30);
    int f1x = Div(W - 8 * CW - 7 * g, 2.0);
    if (f1x < 2 * g) f1x = 3 * g;
    Line(fnd, 1, 8, f1x, T + g + 10, CW + g);
    AtXOf(tab, 1, 6, fnd, 2, Fk(1).Y + CH + v);
    AtXOf(tab, 7, 12, fnd, 2, Tk(1).Y + CH + v);
    Stock() = {Fk(1).X - 2 * g, Tk(1).Y};
    Rk(1) = {Fk(8).X + 2 * g, Tk(1).Y};
  }

  // No game uses it yet: the stock left of two lines of four foundations, six tableau piles below.
  void Style165() {
    const int g = Area(6, 10);
    Stock() = {std::max(Div(W - 6 * CW - 7 * g, 2.0), 25), T + 25};
    Line(fnd, 1, 4, Stock().X + CW + 3 * g, T + 25, CW + g);
    AtXOf(fnd, 5, 8, fnd, 1, Fk(1).Y + CH + 26);
    Line(tab, 1, 6, Fk(1).X - CW - g, Fk(5).Y + CH + 13, CW + g);
  }

  // No game uses it yet: a widely spaced 4 x 4 grid of tableau piles.
  void Style166() {
    const int g = Area(18, 20);
    Grid(tab, 1, 4, 4, std::max(Div(W - 4 * CW - 3 * g - 10, 2.0), 25), Centre(T, B - T - 4 * CH - 3 * g, T + 10),
         CW + g, CH + g);
  }

  // No game uses it yet: five foundations over two lines of five tableau piles.
  void Style167() {
    const int v = Div(CH, 4.0);
    const int y0 = Centre(T, B - T - 3 * CH - Times(v, 1.5) - 10, T + 40);
    Line(tab, 1, 5, std::max(Div(W - 5 * CW - 20, 2.0), 10), y0 + CH + v, CW + 5);
    AtXOf(tab, 6, 10, tab, 1, Tk(1).Y + CH + Div(v, 2.0));
    Line(fnd, 1, 5, Tk(1).X, Tk(1).Y - CH - v, CW + 5);
  }

  // No game uses it yet: the stock and eight foundations over a line of ten tableau piles.
  void Style168() {
    const int g = Area(4, 5);
    Line(tab, 1, 10, std::max(Div(W - 10 * CW - 9 * g, 2.0), 10), T + CH + g + 18, CW + g);
    Stock() = {Tk(1).X, Tk(1).Y - CH - g};
    Line(fnd, 1, 8, Tk(1).X + 2 * CW + 2 * g, Stock().Y, CW + g);
  }

  // No game uses it yet: four lines of six tableau piles between columns of reserves, foundations leftward on top.
  void Style169() {
    const int v = Area(3, 4);
    Stock() = {std::max(Div(W - 8 * CW - 117, 2.0), 10), Centre(T, B - T - 5 * CH - 4 * v, T + 6)};
    Column(res, 1, 4, Stock().X, Stock().Y + CH + v, CH + v);
    Line(tab, 1, 6, Rk(1).X + CW + 36, Rk(1).Y, CW + 9);
    for (int line = 1; line < 4; ++line) AtXOf(tab, 1 + 6 * line, 6 + 6 * line, tab, 1, Rk(line + 1).Y);
    OnYOf(res, 5, 8, Tk(6).X + CW + 36, res, 1);
    Line(fnd, 8, 1, Rk(5).X, Stock().Y, -(CW + 4));
  }

  // No game uses it yet: the stock and eight foundations over eight piles between two columns of four reserves.
  void Style170() {
    const int g = Screen(3, 5);
    const int v = Screen(1, 2);
    Stock() = {std::max(Div(W - 10 * CW - 9 * g, 2.0), 15), T + 16};
    Line(fnd, 1, 8, Stock().X + CW + g, T + 16, CW + g);
    Rk(1) = {Stock().X - (smallScreen ? 10 : 0), Stock().Y + CH + 2 * v};
    Line(tab, 1, 8, Rk(1).X + CW + g, Rk(1).Y, CW + g);
    Column(res, 1, 4, Rk(1).X, Rk(1).Y, CH + v);
    OnYOf(res, 5, 8, Tk(8).X + CW + g, res, 1);
  }

  // No game uses it yet: eight foundations over lines of thirteen and nine tableau piles, the stock group between.
  void Style171() {
    const int g = Screen(3, 2);
    const int v = Screen(4, 5);
    Line(fnd, 1, 8, std::max(Div(W - 8 * CW - 28, 2.0), 5), T + 10, CW + 4);
    Line(tab, 1, 13, std::max(Div(W - 13 * CW - 12 * g, 2.0), 5), Fk(1).Y + CH + v, CW + g);
    Line(tab, 14, 22, Tk(3).X, Tk(1).Y + CH + v, CW + g);
    Stock() = {Tk(1).X + Div(CW + g, 2.0), Tk(14).Y + Div(CH + v, 2.0)};
    Visible() = {Stock().X, Stock().Y + CH + 20};
  }

  // No game uses it yet: a 3 x 3 grid of tableau piles between the stock and one foundation.
  void Style172() {
    const int x1 = std::max(Div(W - 5 * CW - 95, 2.0), 20) + CW + 30;
    Grid(tab, 1, 3, 3, x1, Centre(T, B - T - 3 * CH - 20, T + 10), CW + 10, CH + 10);
    Stock() = {x1 - CW - 30, Tk(4).Y};
    Fk(1) = {Tk(3).X + CW + 30, Tk(4).Y};
  }
};

using Set = SecondSet;
const StyleEntry kSecondSet[] = {
    {"103", Run<Set, &Set::Style103>}, {"104", Run<Set, &Set::Style104>}, {"105", Run<Set, &Set::Style105>},
    {"106", Run<Set, &Set::Style106>}, {"107", Run<Set, &Set::Style107>}, {"108", Run<Set, &Set::Style108>},
    {"109", Run<Set, &Set::Style109>}, {"110", Run<Set, &Set::Style110>}, {"111", Run<Set, &Set::Style111>},
    {"112", Run<Set, &Set::Style112>}, {"113", Run<Set, &Set::Style113>}, {"114", Run<Set, &Set::Style114>},
    {"115", Run<Set, &Set::Style115>}, {"116", Run<Set, &Set::Style116>}, {"117", Run<Set, &Set::Style117>},
    {"118", Run<Set, &Set::Style118>}, {"119", Run<Set, &Set::Style119>}, {"120", Run<Set, &Set::Style120>},
    {"121", Run<Set, &Set::Style121>}, {"122", Run<Set, &Set::Style122>}, {"131", Run<Set, &Set::Style131>},
    {"132", Run<Set, &Set::Style132>}, {"133", Run<Set, &Set::Style133>}, {"134", Run<Set, &Set::Style134>},
    {"135", Run<Set, &Set::Style135>}, {"136", Run<Set, &Set::Style136>}, {"137", Run<Set, &Set::Style137>},
    {"138", Run<Set, &Set::Style138>}, {"139", Run<Set, &Set::Style139>}, {"140", Run<Set, &Set::Style140>},
    {"141", Run<Set, &Set::Style141>}, {"142", Run<Set, &Set::Style142>}, {"143", Run<Set, &Set::Style143>},
    {"144", Run<Set, &Set::Style144>}, {"145", Run<Set, &Set::Style145>}, {"146", Run<Set, &Set::Style146>},
    {"147", Run<Set, &Set::Style147>}, {"148", Run<Set, &Set::Style148>}, {"149", Run<Set, &Set::Style149>},
    {"150", Run<Set, &Set::Style150>}, {"151", Run<Set, &Set::Style151>}, {"152", Run<Set, &Set::Style152>},
    {"153", Run<Set, &Set::Style153>}, {"154", Run<Set, &Set::Style154>}, {"155", Run<Set, &Set::Style155>},
    {"156", Run<Set, &Set::Style156>}, {"157", Run<Set, &Set::Style157>}, {"158", Run<Set, &Set::Style158>},
    {"159", Run<Set, &Set::Style159>}, {"160", Run<Set, &Set::Style160>}, {"161", Run<Set, &Set::Style161>},
    {"162", Run<Set, &Set::Style162>}, {"163", Run<Set, &Set::Style163>}, {"164", Run<Set, &Set::Style164>},
    {"165", Run<Set, &Set::Style165>}, {"166", Run<Set, &Set::Style166>}, {"167", Run<Set, &Set::Style167>},
    {"168", Run<Set, &Set::Style168>}, {"169", Run<Set, &Set::Style169>}, {"170", Run<Set, &Set::Style170>},
    {"171", Run<Set, &Set::Style171>}, {"172", Run<Set, &Set::Style172>}, {"173", Run<Set, &Set::Style146>},
};

}  // namespace

StyleFunction FindSecondSetStyle(std::string_view style) { return FindStyleIn(kSecondSet, style); }

}  // namespace whole_table
