#include "shell/hint_arrow.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kShadowOffset = 4;
constexpr double kBarbLength = 35.0;
constexpr int kBarbSpreadDegrees = 15;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

int RoundHalfEven(double value) {
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<int>(whole);
}

ArrowPoint RectCentre(const TableRect& rect) {
  return {RoundHalfEven(rect.left + (rect.right - rect.left) / 2.0),
          RoundHalfEven(rect.top + (rect.bottom - rect.top) / 2.0)};
}

int ArrowHeadAngle(ArrowPoint from, ArrowPoint to) {
  // The offset from the tip back to the start: the barbs point that way.
  const int dx = from.x - to.x, dy = from.y - to.y;
  if (dx != 0) {
    const int angle = RoundHalfEven(std::atan(static_cast<double>(dy) / dx) * 180.0 / std::numbers::pi);
    return from.x < to.x ? angle + 180 : angle;
  }
  if (dy != 0) return from.y < to.y ? 270 : 90;
  return 0;
}

ArrowStroke ArrowLineStroke(bool main, ArrowPoint from, ArrowPoint to) {
  const int angle = ArrowHeadAngle(from, to);
  auto barb = [&](int degrees) {
    return ArrowPoint{RoundHalfEven(to.x + kBarbLength * std::cos(Radians(degrees))),
                      RoundHalfEven(to.y + kBarbLength * std::sin(Radians(degrees)))};
  };
  return {main, from, to, barb(angle - kBarbSpreadDegrees), barb(angle + kBarbSpreadDegrees)};
}

std::vector<ArrowStroke> HintArrowStrokes(ArrowPoint from, ArrowPoint to) {
  const ArrowPoint shadowFrom{from.x + kShadowOffset, from.y + kShadowOffset};
  const ArrowPoint shadowTo{to.x + kShadowOffset, to.y + kShadowOffset};
  return {ArrowLineStroke(false, shadowFrom, shadowTo), ArrowLineStroke(true, from, to)};
}

ArrowEnds TurnUpArrow(int x, int y, int cardWidth, int cardHeight) {
  const int centre = x + RoundHalfEven(cardWidth / 2.0);
  const int start = y + 2 * cardHeight;
  return {{centre, start}, {centre, start - RoundHalfEven(1.5 * cardHeight)}};
}

ArrowEnds StockArrow(int left, int top, int cardWidth, int cardHeight) {
  const int y = top + RoundHalfEven(cardHeight / 2.0);
  const int start = left - 2 * cardWidth;
  return {{start, y}, {start + RoundHalfEven(2.5 * cardWidth), y}};
}
