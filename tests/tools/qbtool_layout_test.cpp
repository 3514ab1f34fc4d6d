/*
 * These tests run the built qbtool's layout command as a separate process and compare its printed
 * text and exit code with fixed values. A ScopedDataFolder stands in each test before the first
 * run, because the child process inherits the environment it sets. Exit code 0 goes with a printed
 * layout, 2 with arguments that are refused and 1 with a game that is not found.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "tests/support/qbtool_run.h"
#include "tests/support/test_support.h"

namespace {

qbtest::ToolRun RunLayout(const QStringList& args) { return qbtest::RunQbtool(QStringList{"layout"} + args); }

// The expected rectangle follows from the 59x80 card: right is 598 + 59 = 657, bottom is 149 + 6 *
// 4 + 80 = 253.
TEST(QbtoolLayout, PrintsThePlayAreaAndEveryPileInUse) {
  qbtest::ScopedDataFolder data;
  const qbtest::ToolRun run = RunLayout({"Klondike (draw one)", "--size", "M", "--window", "800x600"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("cards M 59x80")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("play area left 0 top 34 width 784 height 600 bottom 553"));
  // The seventh column of seven cards, fanned: 6 face down (4) and the top card.
  EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("Fila07 +598 +149  598 149 657 253  \\(7 cards\\)"))))
      << run.out.toStdString();
  // In these patterns " +" means one or more spaces, not a plus sign; the closing space stops 59
  // from matching 590.
  EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("Mazzo +124 +59 "))));
  EXPECT_FALSE(run.out.contains("Fila08"));
}

TEST(QbtoolLayout, SaysWhenTheScreenForcesASmallerSize) {
  qbtest::ScopedDataFolder data;
  const qbtest::ToolRun run = RunLayout({"7", "--size", "B", "--window", "800x600"});
  ASSERT_EQ(run.exitCode, 0);
  // Falling back to a smaller card is no failure: the exit code stays 0 and the line names both
  // sizes.
  EXPECT_TRUE(run.out.contains("cards M 59x80 (asked B; Msg_Cards_Medium_800x600)")) << run.out.toStdString();
}

TEST(QbtoolLayout, RefusesBadArguments) {
  qbtest::ScopedDataFolder data;
  EXPECT_EQ(RunLayout({"0", "--size", "X"}).exitCode, 2);
  EXPECT_EQ(RunLayout({"0", "--window", "800by600"}).exitCode, 2);
  EXPECT_EQ(RunLayout({}).exitCode, 2);
  EXPECT_EQ(RunLayout({"no such game"}).exitCode, 1);
}

TEST(QbtoolLayout, LaysOutAWholeTableStyleWithItsOwnPiles) {
  qbtest::ScopedDataFolder data;
  const qbtest::ToolRun run = RunLayout({"--style", "116"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("style 116 with its own pile counts"));
  EXPECT_TRUE(run.out.contains("tableau 1116")) << run.out.toStdString();
  EXPECT_EQ(RunLayout({"--style", "050"}).exitCode, 2);  // no whole-table style
}

}  // namespace
