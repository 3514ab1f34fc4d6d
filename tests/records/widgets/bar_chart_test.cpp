// The bar chart's picture: each bar in its own colour, standing up from the
// zero line for a positive value and hanging below it for a negative one,
// taller for a larger value.
#include "records/widgets/bar_chart.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The top and bottom rows holding a colour in the picture; {-1, -1} when absent.
std::pair<int, int> RowsOf(const QImage& image, QColor colour) {
  int top = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (QColor(image.pixel(x, y)) == colour) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return {top, bottom};
}

QImage Picture(TBarChart& chart) {
  chart.resize(300, 220);
  return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(BarChartTest, BarsStandOnTheZeroLineInTheirColours) {
  const QColor lime(0, 255, 0), red(255, 0, 0), blue(0, 0, 255);
  TBarChart chart;
  chart.AddBar(6, QStringLiteral("Won"), lime);
  chart.AddBar(3, QStringLiteral("Lost"), red);
  chart.AddBar(-2, QStringLiteral("Minus"), blue);
  const QImage picture = Picture(chart);
  const auto [limeTop, limeBottom] = RowsOf(picture, lime);
  const auto [redTop, redBottom] = RowsOf(picture, red);
  const auto [blueTop, blueBottom] = RowsOf(picture, blue);
  ASSERT_GE(limeTop, 0);
  ASSERT_GE(redTop, 0);
  ASSERT_GE(blueTop, 0);
  // Both positive bars end on the zero line, where the negative one begins.
  EXPECT_NEAR(limeBottom, redBottom, 1);
  EXPECT_NEAR(blueTop, limeBottom, 2);
  EXPECT_GT(blueBottom, limeBottom + 10);
  // Twice the value, about twice the height.
  const double ratio = static_cast<double>(limeBottom - limeTop) / (redBottom - redTop);
  EXPECT_NEAR(ratio, 2.0, 0.2);

  chart.Clear();
  EXPECT_TRUE(chart.Bars().empty());
  EXPECT_EQ(RowsOf(Picture(chart), lime).first, -1);
}
