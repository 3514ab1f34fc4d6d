// "qbtool render": the dealt table drawn as the window shows it, to a PNG.
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/qbtool_run.h"
#include "tests/support/test_support.h"

namespace {

using qbtest::RunQbtool;

TEST(QbtoolRender, WritesTheWindowOfADealtTable) {
  qbtest::ScopedDataFolder data;
  QTemporaryDir out;
  const QString png = out.path() + "/klondike.png";
  const qbtest::ToolRun run =
      RunQbtool({"render", "Klondike (draw one)", "1234567890123", "--size", "M", "--window", "800x600", "-o", png});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("cards M 59x80")) << run.out.toStdString();
  const QImage image(png);
  ASSERT_FALSE(image.isNull());
  // The client area of a maximised window on an 800 x 600 screen.
  EXPECT_LT(image.width(), 800);
  EXPECT_GT(image.width(), 700);
  // Default green table with white cards on it.
  EXPECT_EQ(image.pixelColor(image.width() - 5, image.height() - 5), QColor(0, 0x60, 0));
  int white = 0;
  for (int x = 0; x < image.width(); x += 2) white += image.pixelColor(x, 200) == QColor(Qt::white);
  EXPECT_GT(white, 20);
}

TEST(QbtoolRender, RefusesBadArguments) {
  qbtest::ScopedDataFolder data;
  EXPECT_EQ(RunQbtool({"render", "0", "12ab", "-o", "/tmp/x.png"}).exitCode, 2);
  EXPECT_EQ(RunQbtool({"render", "0", "1", "--size", "X", "-o", "/tmp/x.png"}).exitCode, 2);
  EXPECT_EQ(RunQbtool({"render", "0", "1", "--set", "4", "-o", "/tmp/x.png"}).exitCode, 2);
  EXPECT_EQ(RunQbtool({"render", "0", "1"}).exitCode, 2);
  EXPECT_EQ(RunQbtool({"render", "No such game", "1", "-o", "/tmp/x.png"}).exitCode, 1);
}

}  // namespace
