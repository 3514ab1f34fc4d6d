/*
 * Paints a series of values as blocks with a front, a top and a side face. Clear and AddBar change
 * the list of bars and ask for a repaint; paintEvent then works everything out afresh from that
 * list, the widget's size and the public settings. It first finds a rounded value range that
 * includes zero, next the pixel geometry, and finally draws the grid and axes with the bars over
 * them.
 */
#include "records/widgets/bar_chart.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kAxisLabelWidth = 44;
constexpr int kMargin = 8;
constexpr int kTicks = 5;

// A round step that divides the span into about kTicks parts: 1, 2 or 5 times
// a power of ten.
long long NiceStep(long long span) {
  // A span of 230 gives a rough step of 46 and a power of 10; 10 and 20 are too small, so the step
  // is 50. A span of 0 is raised to a rough step of 1, which keeps the logarithm defined and the
  // step above zero.
  const double rough = std::max(1.0, static_cast<double>(span) / kTicks);
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (factor * power >= rough) return std::max(1LL, static_cast<long long>(factor * power));
  return static_cast<long long>(10 * power);
}

}  // namespace

// With auto-fill on, Qt paints the white Window colour before paintEvent, which therefore doesn't
// erase anything itself.
TBarChart::TBarChart(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void TBarChart::Clear() {
  bars_.clear();
  update();
}

void TBarChart::AddBar(long long value, const QString& label, const QColor& colour) {
  bars_.push_back({value, label, colour});
  update();
}

void TBarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QFontMetrics metrics(font());
  const int lineHeight = metrics.height();

  long long low = 0, high = 0;
  for (const Bar& bar : bars_) {
    low = std::min(low, bar.value);
    high = std::max(high, bar.value);
  }
  // Both ends move outward to multiples of the step. Values from -30 to 200 give step 50 and an
  // axis from -50 to 200. `high` is at least one step, so with no bars or only zeros the range is
  // 0 to 1 and yOf doesn't divide by zero.
  const long long step = NiceStep(high - low);
  low = low < 0 ? -((-low + step - 1) / step) * step : 0;
  high = std::max(step, ((high + step - 1) / step) * step);

  const int slotCount = std::max<int>(1, static_cast<int>(bars_.size()));
  const int plotLeft = kAxisLabelWidth;
  const int plotRight = width() - kMargin;
  const int slotWidth = std::max(1, (plotRight - plotLeft) / slotCount);
  // Multiplying before dividing keeps the integer maths precise enough: a slot of 60 at the
  // default percentages gives a bar of 45 and a depth of 11.
  const int barWidth = std::max(2, slotWidth * barWidthPercent / 100 * 3 / 4);
  const int depth = barWidth * depthPercent / 100 / 3;
  // The top margin holds the slanted top face and, if shown, the mark above the tallest bar.
  const int plotTop = kMargin + depth + (marksVisible ? lineHeight + 6 : 0);
  const int plotBottom = height() - kMargin - lineHeight - 4;
  const auto yOf = [&](long long value) {
    return plotBottom - static_cast<int>(static_cast<double>(value - low) * (plotBottom - plotTop) /
                                         static_cast<double>(high - low));
  };

  // The walls: the back grid lines and the value axis.
  painter.setPen(QColor(192, 192, 192));
  // `low` is a multiple of the step, so the lines fall exactly on zero and on `high`. Each line
  // runs along the back wall, shifted by the depth, and a slanted piece joins it to the axis.
  for (long long v = low; v <= high; v += step) {
    const int y = yOf(v);
    painter.drawLine(plotLeft + depth, y - depth, plotRight, y - depth);
    painter.drawLine(plotLeft, y, plotLeft + depth, y - depth);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, y - lineHeight / 2, plotLeft - 4, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(v));
    painter.setPen(QColor(192, 192, 192));
  }
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawLine(plotLeft, yOf(high), plotLeft, plotBottom);
  painter.drawLine(plotLeft, yOf(0), plotRight - depth, yOf(0));

  for (int i = 0; i < static_cast<int>(bars_.size()); ++i) {
    const Bar& bar = bars_[static_cast<std::size_t>(i)];
    const int left = plotLeft + i * slotWidth + (slotWidth - barWidth) / 2;
    // Screen y grows downward, so min and max give the right edges for negative bars too, which
    // hang from the zero line. A zero value still gets a front one pixel high.
    const int top = std::min(yOf(bar.value), yOf(0));
    const int bottom = std::max(yOf(bar.value), yOf(0));
    const QRect front(left, top, barWidth, std::max(1, bottom - top));
    painter.setPen(Qt::black);
    painter.setBrush(bar.colour.lighter(120));
    painter.drawPolygon(QPolygon({QPoint(left, top), QPoint(left + depth, top - depth),
                                  QPoint(left + barWidth + depth, top - depth), QPoint(left + barWidth, top)}));
    painter.setBrush(bar.colour.darker(140));
    painter.drawPolygon(QPolygon({QPoint(left + barWidth, top), QPoint(left + barWidth + depth, top - depth),
                                  QPoint(left + barWidth + depth, bottom - depth), QPoint(left + barWidth, bottom)}));
    painter.setBrush(bar.colour);
    painter.drawRect(front);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(left - slotWidth / 4, plotBottom + 2, barWidth + slotWidth / 2, lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop, bar.label);
    if (marksVisible) {
      const QString mark = QString::number(bar.value);
      const int markWidth = metrics.horizontalAdvance(mark) + 8;
      // The mark of a negative bar goes below it; others sit above the slanted top face, clear of
      // it by the depth.
      const int markTop = (bar.value < 0 ? bottom + 2 : top - depth - lineHeight - 4);
      const QRect box(left + (barWidth + depth - markWidth) / 2, markTop, markWidth, lineHeight + 2);
      painter.setBrush(QColor(255, 255, 225));
      painter.setPen(Qt::black);
      painter.drawRect(box);
      painter.drawText(box, Qt::AlignCenter, mark);
    }
  }
}
