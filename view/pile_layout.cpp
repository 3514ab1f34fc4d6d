#include "view/pile_layout.h"

#include <algorithm>
#include <vector>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/rule_words.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/rect_overlap.h"
#include "view/card_geometry.h"
#include "view/card_size.h"
#include "view/table_view_host.h"
#include "view/whole_table_styles.h"

namespace {

constexpr int kGenericGapMin = 4;
constexpr int kGenericGapMax = 20;
constexpr int kFanSlotsSideBySide = 9;   // tableau fan mode: a column's cards in slots side by side
constexpr int kMostSlotsInARow = 104;    // a larger dealt count is a special code, not a row of slots
constexpr int kNarrowestLeftMargin = 3;  // the left margin of the narrowest screens

bool IsOneOf(std::string_view style, std::initializer_list<std::string_view> styles) {
  return std::find(styles.begin(), styles.end(), style) != styles.end();
}

// Styles the generic steps know, by pile kind. A code outside them (data that
// counts on a whole-table arrangement not yet handled) is laid out as the
// default style of its kind rather than leaving the pile off the table.
std::string_view KnownOr(std::string_view style, std::initializer_list<std::string_view> known,
                         std::string_view fallback) {
  return IsOneOf(style, known) ? style : fallback;
}

// What stays the same when the layout is run again for crowded reserves.
LayoutMetrics FixedMetrics(const PileLayoutInput& in) {
  LayoutMetrics m;
  m.input = &in;
  m.CW = in.cardWidth;
  m.CH = in.cardHeight;
  m.S = in.stockAllowance;
  m.H = in.areaHeight;
  m.B = in.areaBottom;
  m.T = in.areaTop;
  m.smallScreen = in.screenHeight < 500;
  m.smallArea = in.areaHeight < 500;
  m.A = m.smallScreen && in.foundationCount > 4 && in.stockCount > 1 ? 5 : 15;
  m.W = in.areaWidth - (m.smallArea ? 10 : 0) - 2;
  return m;
}

// The rows, the centred row sets and the left margin.
void RowMetrics(LayoutMetrics& m) {
  const PileLayoutInput& in = *m.input;
  const std::string_view stockStyle = StyleOf(in.stockCode);
  const char stockRow = RowDigitOf(in.stockCode);
  m.G = m.smallArea ? 5 : 10;
  m.row1 = m.T + m.G + (stockRow == '1' ? 15 : 0);
  m.row2 = m.row1 + m.G + m.CH + (stockRow == '2' || stockStyle == "003" ? 15 : 0);
  m.row3 = m.row2 + m.G + m.CH;
  m.row4 = m.row3 + m.G + m.CH;
  m.bottomRow = m.H > 0.8 * in.screenHeight ? m.H - 50 - m.CH : in.screenHeight - 30 - m.CH;
  m.halfRow = m.row2 + Div(m.row3 - m.row2, 2.0);
  if (StyleOf(in.tableauCode) == "015") {
    m.row1 = m.T + 15;
    m.row2 = m.row1 + 5 + m.CH;
    m.row3 = m.row2 + 5 + m.CH;
  }
  m.c3[0] = std::max(m.T + Div(m.B - m.T - (3 * m.CH + 20), 2.0), m.T + 2);
  for (size_t k = 1; k < m.c3.size(); ++k) m.c3[k] = m.c3[k - 1] + m.CH + 10;
  m.c4[0] = std::max(m.T + Div(m.B - m.T - (4 * m.CH + 30), 2.0), m.T + 2);
  for (size_t k = 1; k < m.c4.size(); ++k) m.c4[k] = m.c4[k - 1] + m.CH + 10;
  m.L = m.W < 650 ? 3 : 5;
  if (in.stockCount > 0) {
    m.L += m.S;
    if (IsOneOf(stockStyle, {"003", "004", "005", "016", "019"}) || StyleOf(in.wasteCode) == "004") m.L += 15;
  }
}

// The height a tableau column may fill, and the fan column pitch.
void TableauRoom(const LayoutMetrics& m, TableLayout& out) {
  const PileLayoutInput& in = *m.input;
  out.tableauRoom = m.CH;
  out.fanColumnPitch = m.CW;
  if (in.tableauFanMode != fan_mode::kDown) return;
  std::string rowsInUse;
  rowsInUse += in.stockCount > 0 ? RowDigitOf(in.stockCode) : ' ';
  rowsInUse += in.foundationCount > 0 ? RowDigitOf(in.foundationCode) : ' ';
  rowsInUse += in.reserveCount > 0 ? RowDigitOf(in.reserveCode) : ' ';
  char tableauRow = RowDigitOf(in.tableauCode);
  if (tableauRow == '0') tableauRow = '1';
  if (tableauRow < '1' || tableauRow > '3') return;
  // The first row in use below the tableau's, else the area's height.
  int below = m.H;
  for (char row = static_cast<char>(tableauRow + 1); row <= '4'; ++row) {
    if (rowsInUse.find(row) != std::string::npos) {
      below = m.Row(row);
      break;
    }
  }
  out.tableauRoom = below - m.Row(tableauRow);
}

// One pass of the generic styles, pile kind by pile kind (crowded reserves
// may ask for a second).
class GenericLayout {
 public:
  GenericLayout(const LayoutMetrics& fixed, int redoOffset) : m_(fixed), in_(*fixed.input), redoOffset_(redoOffset) {
    stockStyle_ = KnownOr(StyleOf(in_.stockCode), {"003", "004", "005", "011", "013", "016", "019", "021"}, "004");
    foundationStyle_ = KnownOr(StyleOf(in_.foundationCode),
                               {"001", "002", "007", "008", "009", "013", "017", "022"}, "007");
    tableauStyle_ = KnownOr(StyleOf(in_.tableauCode),
                            {"001", "002", "003", "010", "011", "012", "013", "014", "015", "018", "020", "021"},
                            "001");
    reserveStyle_ = KnownOr(StyleOf(in_.reserveCode), {"004", "005", "006", "007", "011", "012", "023"}, "004");
    wasteStyle_ = KnownOr(StyleOf(in_.wasteCode), {"006", "007", "016"}, "006");
    n_ = std::clamp(in_.tableauCount, 0, 40);
    F_ = std::clamp(in_.foundationCount, 0, 16);
    R_ = std::clamp(in_.reserveCount, 0, 10);
  }

  TableLayout Run() {
    RowMetrics(m_);
    TableauRoom(m_, out_);
    PlaceTableau();
    PlaceStockGroup();
    PlaceFoundations();
    if (tableauStyle_ == "020") PlaceTableauUnderFoundations();
    PlaceReserves();
    PlaceSecondWaste();
    return out_;
  }

  const LayoutMetrics& Metrics() const { return m_; }
  std::string_view TableauStyle() const { return tableauStyle_; }
  std::string_view ReserveStyle() const { return reserveStyle_; }

 private:
  // x of tableau column k (from 0); outside the columns in use, the line
  // continues at the regular pitch.
  int ColumnX(int k) const {
    const int pitch = m_.CW + g_;
    if (n_ == 0) return firstX_ + k * pitch;
    const int nearest = std::clamp(k, 0, n_ - 1);
    return out_.tableau.data()[nearest].X + (k - nearest) * pitch;
  }

  void PlaceLine(int firstX, int y, const std::vector<int>& gaps) {
    int x = firstX;
    for (int i = 0; i < n_; ++i) {
      out_.tableau[static_cast<size_t>(i)] = {x, y};
      x += m_.CW + (i < static_cast<int>(gaps.size()) ? gaps[static_cast<size_t>(i)] : g_);
    }
  }

  // A line of columns that would run past the area's right edge (more
  // columns than the screen was made for) closes its gaps, down to columns
  // that touch, rather than leave columns where no one can reach them.
  void SqueezeLineIntoArea(std::vector<int>& gaps) {
    if (n_ < 2) return;
    int right = firstX_ + n_ * m_.CW;
    for (int i = 0; i < n_ - 1; ++i) right += i < static_cast<int>(gaps.size()) ? gaps[static_cast<size_t>(i)] : g_;
    if (right <= m_.W) return;
    const int excess = right - m_.W;
    g_ = std::max(g_ - (excess + n_ - 2) / (n_ - 1), 0);
    gaps.clear();
  }

  // Standard row k (from 1), continuing below row 4 at the same pitch.
  int StandardRow(int k) const {
    if (k <= 4) return m_.Row(static_cast<char>('0' + std::max(k, 1)));
    return m_.row4 + (k - 4) * (m_.G + m_.CH);
  }
  int CentredFourRow(int k) const {  // k from 0
    if (k < 4) return m_.c4[static_cast<size_t>(std::max(k, 0))];
    return m_.c4[3] + (k - 3) * (m_.CH + 10);
  }
  // Row k (from 0) of a centred set of `rows` rows at the four-row set's
  // pitch. Lines that run past the four-row set's last row centre the set on
  // all of them, so that the last line stays on the table.
  int CentredSetRow(int k, int rows) const {
    if (rows <= 4) return CentredFourRow(k);
    const int first = std::max(m_.T + Div(m_.B - m_.T - (rows * m_.CH + (rows - 1) * 10), 2.0), m_.T + 2);
    return first + std::max(k, 0) * (m_.CH + 10);
  }

  void PlaceTableau() {
    const int n = n_;
    const int CW = m_.CW;
    const int W = m_.W;
    const int y = m_.Row(RowDigitOf(in_.tableauCode));
    const std::string_view style = tableauStyle_;
    // The wider gaps make room for the edge of a stock or waste above the
    // first columns; a game without those piles has no edge to make room for.
    const bool stockOrWaste004 = (in_.stockCount > 0 && StyleOf(in_.stockCode) == "004") ||
                                 (in_.wasteCount > 0 && StyleOf(in_.wasteCode) == "004");
    std::vector<int> gaps;
    if (IsOneOf(style, {"001", "014", "015"})) {
      g_ = std::clamp(Div(W - n * CW, n + 1), kGenericGapMin, kGenericGapMax);
      if (style == "001" && stockOrWaste004) g_ = std::max(g_, 15);
      firstX_ = Div(W - (n * CW + (n - 1) * g_), 2.0);
      if (firstX_ < m_.L) {
        if (style == "001") {
          firstX_ = m_.L;
        } else {
          if (n > 1) g_ = std::clamp(g_ - static_cast<int>((m_.L - firstX_) / double(n - 1) + 0.99), 4, 20);
          const bool narrowScreen = in_.screenWidth < 650 && (F_ == 8 || n == 10);
          firstX_ = narrowScreen ? m_.L - 2 : m_.L;
        }
      }
      if (style != "001" && stockOrWaste004 && g_ < 15) gaps.assign(static_cast<size_t>(std::max(in_.stockCount, 0)), 15);
      SqueezeLineIntoArea(gaps);
      PlaceLine(firstX_, y, gaps);
    } else if (style == "002") {
      g_ = W < 650 ? 5 : 10;
      firstX_ = redoOffset_ > 0 ? redoOffset_ : Div(W - n * CW - (n - 1) * g_, 2.0);
      firstX_ = std::max(firstX_, m_.L);
      SqueezeLineIntoArea(gaps);
      PlaceLine(firstX_, y, gaps);
    } else if (IsOneOf(style, {"003", "012", "011", "021"})) {
      const bool oneSideSlot = style == "003" || style == "012";
      const int a = oneSideSlot ? 1 : 2;
      const int b = oneSideSlot ? 2 : 1;
      if (oneSideSlot && m_.smallScreen && m_.A > 10) {
        m_.A = 10;
        m_.L = 15;
      }
      const int A = m_.A;
      g_ = Div(W - (a + n) * CW - b * A - 15 * a, n + 4);
      if (g_ < 4) g_ = 4;
      if (g_ > 20) g_ = 15;
      if (style == "021") g_ = 4;
      firstX_ = Div(W - 15 * a - b * A - (a + n) * CW - n * g_, 2.0);
      if (F_ < 8 || (F_ == 8 && a == 1)) {
        firstX_ = std::max(firstX_, m_.L);
      } else {
        firstX_ = std::max(firstX_, m_.smallScreen ? -4 : 1);
      }
      firstX_ += a * CW + 15 * a + b * A;
      if (style == "011" || style == "012") firstX_ += A;
      PlaceLine(firstX_, y, gaps);
    } else if (style == "010" || style == "018") {
      PlaceLines(style == "018");
    } else if (style == "013") {
      const int s = m_.smallScreen ? -11 : (m_.S < 1 ? 9 : m_.S);
      g_ = 4;
      firstX_ = 2 * s + 30;
      PlaceLine(firstX_, y, gaps);
    } else if (style == "020") {
      // x follows the foundations (PlaceTableauUnderFoundations); the row now.
      g_ = 10;
      for (int i = 0; i < n; ++i) out_.tableau[static_cast<size_t>(i)].Y = y;
    }
  }

  // "010" and "018": the columns in rule::kTableauLines lines.
  void PlaceLines(bool centredSet) {
    const int lines = std::max(in_.tableauLines, 1);
    const int perLine = std::max(Div(n_, lines), 1);
    const int CW = m_.CW;
    int y0 = 0;
    if (centredSet) {
      g_ = std::max(Div(m_.W - perLine * CW - 2, perLine + 1), static_cast<int>(CW * 1.5));
      firstX_ = m_.smallScreen ? 15 : m_.L + 10;
    } else {
      g_ = static_cast<int>(CW * 0.85);
      firstX_ = 15;
    }
    const char rowDigit = RowDigitOf(in_.tableauCode);
    const int d = rowDigit >= '1' && rowDigit <= '4' ? rowDigit - '0' : 1;
    for (int i = 0; i < n_; ++i) {
      const int line = i / perLine;
      if (centredSet) {
        y0 = CentredSetRow(d - 1 + line, d - 1 + lines);
      } else {
        // One line: the first row of the centred three-row set. Several lines:
        // line k (from 0) at standard row k + 1, the first line included;
        // a stock in the first row pushes the lines one row down.
        const int below = in_.stockCount > 0 && RowDigitOf(in_.stockCode) == '1' ? 1 : 0;
        y0 = lines == 1 ? m_.c3[0] : StandardRow(line + 1 + below);
      }
      out_.tableau[static_cast<size_t>(i)] = {firstX_ + (i % perLine) * (CW + g_), y0};
    }
  }

  void PlaceStockGroup() {
    if (in_.stockCount <= 0) return;
    const int CW = m_.CW;
    const int A = m_.A;
    const int y = m_.Row(RowDigitOf(in_.stockCode));
    const int X0 = ColumnX(0);
    const bool stockShown = in_.stockShown == 1;
    const bool visibleShown = in_.visibleStockShown == 1;
    TPoint& stock = out_.stock[0];
    TPoint& visible = out_.stock[1];
    stock.Y = y;
    const std::string_view style = stockStyle_;
    if (style == "004") {
      if (stockShown && visibleShown) {
        stock.X = X0;
        visible = {ColumnX(1), y};
      } else if (visibleShown) {
        visible = {X0, y};
      } else if (stockShown) {
        stock.X = X0;
      }
    } else if (style == "005") {
      for (int i = 0; i < std::min(in_.stockCount, 2); ++i) {
        out_.stock[static_cast<size_t>(i)] = {m_.L + i * (m_.L + CW), y};
      }
    } else if (style == "003") {
      stock.X = X0 - CW - 2 * A;
      if (visibleShown) visible = {stock.X, m_.row2};
    } else if (style == "011") {
      visible.X = X0 - CW - 3 * A;
      stock.X = visible.X - CW - A;
    } else if (style == "013") {
      int s = m_.S > 1 ? Div(m_.S, 2.0) : m_.S;
      if (m_.smallScreen && F_ == 8 && in_.stockCount > 1) s = -3;
      stock.X = s + 15;
      if (in_.stockCount == 2) visible.X = stock.X + CW + 15;
    } else if (style == "016" || style == "019") {
      (stockShown ? stock : visible).X = X0 - CW - (style == "016" ? 2 : 4) * A;
    } else if (style == "021") {
      visible.X = X0 - CW - A;
      const int d = m_.smallScreen && F_ > 4 ? 0 : 5;
      stock.X = visible.X - CW - 15 - d;
    }
  }

  void PlaceFoundations() {
    fg_ = std::max(Div(g_, 3.0), 4);
    if (F_ <= 0) return;
    const int CW = m_.CW;
    const int y = m_.Row(RowDigitOf(in_.foundationCode));
    auto& f = out_.foundations;
    auto place = [&](int i, int x, int yy) { f[static_cast<size_t>(i)] = {x, yy}; };
    auto alignedWithLast = [&] {
      for (int i = 0; i < F_; ++i) place(i, ColumnX(n_ - F_ + i), y);
    };
    auto leftwardFromLastColumn = [&](int gap) {
      int x = ColumnX(n_ - 1);
      for (int i = F_ - 1; i >= 0; --i, x -= gap + CW) place(i, x, y);
    };
    const std::string_view style = foundationStyle_;
    if (style == "007") {
      alignedWithLast();
    } else if (style == "022") {
      for (int i = 0; i < F_; ++i) place(i, ColumnX(i), y);
    } else if (style == "009") {
      leftwardFromLastColumn(fg_);
    } else if (style == "013") {
      if (m_.smallScreen) {
        leftwardFromLastColumn(2);
      } else {
        alignedWithLast();
      }
    } else if (style == "001") {
      s_ = std::max(Div(m_.W - F_ * CW - 2, F_ + 1), 1);
      for (int i = 0; i < F_; ++i) place(i, s_ + i * (CW + s_), y);
    } else if (style == "002") {
      s_ = std::max(Div(g_, 2.0), 4);
      const int first = Div(m_.W - F_ * CW - (F_ - 1) * s_, 2.0);
      for (int i = 0; i < F_; ++i) place(i, first + i * (CW + s_), y);
    } else if (style == "008") {
      int x = m_.W - CW - m_.L - 5;
      for (int i = F_ - 1; i >= 0; --i, x -= m_.L + CW) place(i, x, y);
    } else if (style == "017") {
      int a = 17, gap = 4;
      if (m_.smallScreen) {
        a = F_ == 8 && in_.stockCount > 1 ? 4 : 7;
        gap = 3;
      }
      const int from = in_.visibleStockShown == 1 ? out_.stock[1].X : out_.stock[0].X;
      for (int i = 0; i < F_; ++i) place(i, from + CW + a + i * (CW + gap), out_.stock[0].Y);
    }
  }

  // "020": the columns centred under the span of the foundations.
  void PlaceTableauUnderFoundations() {
    const int CW = m_.CW;
    const int first = out_.foundations[0].X;
    const int last = out_.foundations[static_cast<size_t>(std::max(F_ - 1, 0))].X;
    firstX_ = first + Div(last + CW - first - CW * n_ - (n_ - 1) * 10, 2.0);
    for (int i = 0; i < n_; ++i) out_.tableau[static_cast<size_t>(i)].X = firstX_ + i * (CW + 10);
  }

  void PlaceReserves() {
    if (R_ <= 0) return;
    const int CW = m_.CW;
    const int A = m_.A;
    const int y = m_.Row(RowDigitOf(in_.reserveCode));
    auto& r = out_.reserves;
    auto place = [&](int i, int x) { r[static_cast<size_t>(i)] = {x, y}; };
    const std::string_view style = reserveStyle_;
    if (style == "006") {
      const bool spread = foundationStyle_ == "001" || foundationStyle_ == "002";
      const int pitch = CW + (spread ? s_ : fg_);
      for (int i = 0; i < R_; ++i) place(i, ColumnX(0) + i * pitch);
    } else if (style == "004") {
      for (int i = 0; i < R_; ++i) place(i, ColumnX(i));
    } else if (style == "005") {
      for (int i = 0; i < R_; ++i) place(i, m_.L + i * (m_.L + CW));
    } else if (style == "007") {
      for (int i = 0; i < R_; ++i) place(i, ColumnX(n_ - R_ + i));
    } else if (style == "011") {
      place(0, out_.stock[1].X);
    } else if (style == "012") {
      place(0, ColumnX(0) - CW - (n_ < 8 ? 3 * A : static_cast<int>(1.5 * A)));
    } else if (style == "023") {
      place(0, out_.stock[0].X);
    }
  }

  void PlaceSecondWaste() {
    if (in_.wasteCount <= 0) return;
    char rowDigit = RowDigitOf(in_.wasteCode);
    if (rowDigit < '1' || rowDigit > '4') rowDigit = '1';
    TPoint& waste = out_.stock[2];
    if (wasteStyle_ == "016") {
      const int rowAbove = rowDigit == '1' ? m_.T : m_.Row(static_cast<char>(rowDigit - 1));
      waste = {out_.stock[0].X, rowAbove + m_.CH + 20};
    } else if (wasteStyle_ == "006") {
      waste = {ColumnX(1), m_.Row(rowDigit)};
    } else if (wasteStyle_ == "007") {
      waste = {ColumnX(n_ - 1), m_.Row(rowDigit)};
    }
  }

  LayoutMetrics m_;
  const PileLayoutInput& in_;
  int redoOffset_;
  std::string_view stockStyle_, foundationStyle_, tableauStyle_, reserveStyle_, wasteStyle_;
  int n_ = 0, F_ = 0, R_ = 0;
  int g_ = kGenericGapMin;  // gap between tableau columns
  int firstX_ = 0;
  int fg_ = 4;  // foundation gap
  int s_ = 0;   // foundation spacing of "001" and "002"
  TableLayout out_;
};

// Does the last reserve come within 85 pixels of a tableau column?
bool LastReserveCrowdsTableau(const TableLayout& layout, int reserveCount, const LayoutMetrics& m) {
  if (reserveCount <= 0) return false;
  const TPoint r = layout.reserves[static_cast<size_t>(std::min(reserveCount, 10) - 1)];
  if (!IsPresent(r)) return false;
  for (const TPoint& column : layout.tableau) {
    if (!IsPresent(column)) continue;
    if (RectsOverlap(r.X, r.Y, r.X + m.CW, r.Y + m.CH, column.X - 85, column.Y, column.X + m.CW + 85,
                     column.Y + m.CH)) {
      return true;
    }
  }
  return false;
}

// For the generic styles: piles whose y no style gave take the y of
// the first pile of their kind.
void CompleteRows(TableLayout& layout) {
  auto complete = [](auto& piles, size_t first, size_t last) {
    for (size_t i = first; i <= last; ++i) {
      if (piles[i].Y == -10000) piles[i].Y = piles[0].Y;
    }
  };
  complete(layout.stock, 1, 1);
  complete(layout.foundations, 1, 3);
  complete(layout.tableau, 1, 6);
}

void SetFanColumnPitch(const PileLayoutInput& in, TableLayout& layout) {
  if (in.tableauFanMode != fan_mode::kRight) return;
  const TPoint t1 = layout.tableau[0], t2 = layout.tableau[1];
  layout.fanColumnPitch = t1.Y == t2.Y ? t2.X - t1.X : layout.foundations[0].X - t1.X;
}

// Calls `visit` with the place of every pile on the table.
template <typename Layout, typename Visit>
void ForEachPresentPile(Layout& layout, Visit visit) {
  const auto each = [&visit](auto& piles) {
    for (auto& p : piles)
      if (IsPresent(p)) visit(p);
  };
  each(layout.stock);
  each(layout.foundations);
  each(layout.tableau);
  each(layout.reserves);
}

// The left edge of the leftmost pile on the table (`none` without piles).
int LeftmostX(const TableLayout& layout, int none) {
  int left = none;
  ForEachPresentPile(layout, [&left](const TPoint& p) { left = std::min(left, p.X); });
  return left;
}

// Every pile on the table moved `dx` pixels to the right (left when negative).
void ShiftPiles(TableLayout& layout, int dx) {
  ForEachPresentPile(layout, [dx](TPoint& p) { p.X += dx; });
}

// The styles place a row of slots (fan mode 9) as if it were one card: only
// its deal tells how long it is. A table of such rows that runs past the
// area's right edge while its left margin has room to spare moves left until
// it is centred, or as far as the narrowest margin; a row still too long
// closes up its slots, down to cards that touch, rather than leave cards
// where no one can reach them.
void FitSlotRowsInsideRightEdge(TableLayout& layout, const PileLayoutInput& in) {
  const int longest = *std::max_element(in.slotRowLengths.begin(), in.slotRowLengths.end());
  if (longest < 2 || longest > kMostSlotsInARow) return;
  const int W = UsableWidth(in);
  const int right = TableRightEdge(layout, in);
  if (right <= W) return;
  const int left = LeftmostX(layout, W);
  const int centredLeft = std::max(kNarrowestLeftMargin, Div(W - (right - left), 2.0));
  const int shift = std::max(left - centredLeft, 0);
  ShiftPiles(layout, -shift);
  const int excess = right - shift - W;
  if (excess > 0) layout.slotGap = std::max(layout.slotGap - (excess + longest - 2) / (longest - 1), 0);
}

// The whole-table arrangement of fixed pitch drawn from the left margin
// (the rows of five fans of Fan and Shamrocks) that fills no more than half
// of a wide area stands in the middle of the area instead of leaving the
// right half of the window empty.
void CentreSparseWholeTable(TableLayout& layout, const PileLayoutInput& in) {
  if (!IsOneOf(StyleOf(in.tableauCode), {"078"})) return;
  const int W = UsableWidth(in);
  const int right = TableRightEdge(layout, in);
  if (right <= 0 || right * 2 > W) return;
  const int left = LeftmostX(layout, W);
  const int shift = Div(W - (right - left), 2.0) - left;
  if (shift > 0) ShiftPiles(layout, shift);
}

}  // namespace

int UsableWidth(const PileLayoutInput& input) { return FixedMetrics(input).W; }

int TableRightEdge(const TableLayout& layout, const PileLayoutInput& in) {
  int right = 0;
  auto reach = [&right, &in](const auto& piles) {
    for (const TPoint& p : piles) {
      if (IsPresent(p)) right = std::max(right, p.X + in.cardWidth);
    }
  };
  reach(layout.stock);
  reach(layout.foundations);
  reach(layout.reserves);
  for (size_t i = 0; i < layout.tableau.size(); ++i) {
    const TPoint& p = layout.tableau[i];
    if (!IsPresent(p)) continue;
    int inRow = in.slotRowLengths[i];
    if (inRow < 1 || inRow > kMostSlotsInARow) inRow = 1;
    right = std::max(right, p.X + inRow * in.cardWidth + (inRow - 1) * layout.slotGap);
  }
  return right;
}

TableLayout LayoutPiles(const PileLayoutInput& input) {
  const LayoutMetrics fixed = FixedMetrics(input);

  LayoutMetrics shared = fixed;
  RowMetrics(shared);
  TableLayout whole;
  TableauRoom(shared, whole);
  if (LayoutWholeTableStyle(StyleOf(input.tableauCode), shared, whole)) {
    whole.wholeTableStyle = true;
    FitSlotRowsInsideRightEdge(whole, input);
    CentreSparseWholeTable(whole, input);
    SetFanColumnPitch(input, whole);
    return whole;
  }

  GenericLayout pass(fixed, 0);
  TableLayout layout = pass.Run();
  // A reserve line from the left margin may crowd a "002" tableau: the
  // tableau then starts right of the last reserve. That is tried once; the
  // offset moves no other tableau style, so no further pass could help.
  if (pass.ReserveStyle() == "005" && pass.TableauStyle() == "002" &&
      LastReserveCrowdsTableau(layout, input.reserveCount, pass.Metrics())) {
    const TPoint last = layout.reserves[static_cast<size_t>(std::min(input.reserveCount, 10) - 1)];
    int offset = last.X + input.cardWidth + 86;
    if (offset <= 0) offset = pass.Metrics().L;
    layout = GenericLayout(fixed, offset).Run();
  }
  CompleteRows(layout);
  FitSlotRowsInsideRightEdge(layout, input);
  SetFanColumnPitch(input, layout);
  return layout;
}

void CommitTableLayout(const TableLayout& layout) {
  TMainGame& game = MainGame();
  for (int i = 0; i < 3; ++i) {
    game.SetStockPileLeft(i, layout.stock[static_cast<size_t>(i)].X);
    game.SetStockPileTop(i, layout.stock[static_cast<size_t>(i)].Y);
  }
  for (int i = 0; i < 16; ++i) {
    game.SetFoundationLeft(i, layout.foundations[static_cast<size_t>(i)].X);
    game.SetFoundationTop(i, layout.foundations[static_cast<size_t>(i)].Y);
  }
  for (int i = 0; i < 10; ++i) {
    game.SetReserveLeft(i, layout.reserves[static_cast<size_t>(i)].X);
    game.SetReserveTop(i, layout.reserves[static_cast<size_t>(i)].Y);
  }
  for (int i = 0; i < 40; ++i) {
    SetTableauLeft(i, layout.tableau[static_cast<size_t>(i)].X);
    SetTableauTop(i, layout.tableau[static_cast<size_t>(i)].Y);
  }
  game.SetWord(state::kTableauRoom, layout.tableauRoom);
  game.SetWord(state::kFanColumnPitch, layout.fanColumnPitch);
  SetCardSlotGap(layout.slotGap);
  // The backups of the stock group and the foundations: where the layout put
  // them, before any drawn pile edge moves them.
  const int position = GetTableViewHost().ScrollBar().Position();
  for (int i = 0; i < 3; ++i) {
    const TPoint p = layout.stock[static_cast<size_t>(i)];
    game.SetWord(state::kStockGroupSavedLeft + i, p.X);
    game.SetWord(state::kStockGroupScrolledTop + i, p.Y - position);
    game.SetWord(state::kStockGroupSavedTop + i, p.Y);
  }
  for (int i = 0; i < 16; ++i) {
    const TPoint p = layout.foundations[static_cast<size_t>(i)];
    game.SetWord(state::kFoundationSavedLeft + i, p.X);
    game.SetWord(state::kFoundationScrolledTop + i, p.Y - position);
    game.SetWord(state::kFoundationSavedTop + i, p.Y);
  }
  game.SetWord(state::kScrollOffset, position);
}

PileLayoutInput CurrentPileLayoutInput(const std::string& stockCode, int stockCount,
                                       const std::string& foundationCode, int foundationCount,
                                       const std::string& tableauCode, int tableauCount,
                                       const std::string& reserveCode, int reserveCount,
                                       const std::string& wasteCode, int wasteCount, int areaWidth, int areaHeight,
                                       int areaBottom, int areaLeft, int areaTop) {
  PileLayoutInput in;
  in.stockCode = stockCode;
  in.foundationCode = foundationCode;
  in.tableauCode = tableauCode;
  in.reserveCode = reserveCode;
  in.wasteCode = wasteCode;
  in.stockCount = stockCount;
  in.foundationCount = foundationCount;
  in.tableauCount = tableauCount;
  in.reserveCount = reserveCount;
  in.wasteCount = wasteCount;
  in.areaWidth = areaWidth;
  in.areaHeight = areaHeight;
  in.areaBottom = areaBottom;
  in.areaLeft = areaLeft;
  in.areaTop = areaTop;
  in.cardWidth = CardWidth();
  in.cardHeight = CardHeight();
  in.stockAllowance = StockAllowance();
  // A window smaller than its screen is laid out as a screen of its size.
  const MainFormMetrics form = GetTableViewHost().FormMetrics();
  in.screenWidth = form.width > 0 ? std::min(GetMainWindowUi().ScreenWidth(), form.width)
                                  : GetMainWindowUi().ScreenWidth();
  in.screenHeight = form.height > 0 ? std::min(GetMainWindowUi().ScreenHeight(), form.height)
                                    : GetMainWindowUi().ScreenHeight();
  in.tableauFanMode = Rule(rule::kTableauFanMode);
  in.stockShown = Rule(rule::kStockShown);
  in.visibleStockShown = Rule(rule::kVisibleStockShown);
  in.tableauLines = Rule(rule::kTableauLines);
  in.deckSize = Rule(rule::kDeckSize);
  in.faceUpHorizontalStep = MainGame().Word(state::kFaceUpStepX);
  in.sideBySideSpacing = MainGame().Word(state::kFanMode4Gap);
  in.fanMode6Step = MainGame().Word(state::kFanMode6StepX);
  in.fanMode8StepX = MainGame().Word(state::kFanMode8StepX);
  in.fanMode8StepY = MainGame().Word(state::kFanMode8StepY);
  in.untidyPiles = CfgFlag(cfg_field::kIrregularPiles);
  if (in.tableauFanMode == kFanSlotsSideBySide) {
    for (int i = 0; i < std::clamp(tableauCount, 0, 40); ++i) {
      in.slotRowLengths[static_cast<size_t>(i)] = Rule(rule::kTableauDealt + i);
    }
  }
  return in;
}

void ComputePileLayout(const std::string& stockCode, int stockCount, const std::string& foundationCode,
                       int foundationCount, const std::string& tableauCode, int tableauCount,
                       const std::string& reserveCode, int reserveCount, const std::string& wasteCode,
                       int wasteCount, int areaWidth, int areaHeight, int areaBottom, int areaLeft, int areaTop) {
  const PileLayoutInput in =
      CurrentPileLayoutInput(stockCode, stockCount, foundationCode, foundationCount, tableauCode, tableauCount,
                             reserveCode, reserveCount, wasteCode, wasteCount, areaWidth, areaHeight, areaBottom,
                             areaLeft, areaTop);
  // Every y getter reads the stored y while the layout runs.
  MainGame().SetWord(state::kScrollOffset, 0);
  CommitTableLayout(LayoutPiles(in));
}
