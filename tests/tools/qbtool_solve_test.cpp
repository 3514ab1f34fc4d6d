#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/qbtool_run.h"
#include "tests/support/test_support.h"

namespace {

struct SolveCase {
  const char* game;
  const char* range;  // FIRST LAST
};

// A found script, written to a file, replayed by "qbtool play" to a won table.
void ExpectScriptWins(const QString& game, const QString& solveOutput) {
  QStringList lines = solveOutput.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  ASSERT_FALSE(lines.isEmpty());
  const QRegularExpressionMatch head = QRegularExpression("^won deal (\\d+) nodes (\\d+)$").match(lines[0]);
  ASSERT_TRUE(head.hasMatch()) << lines[0].toStdString();
  QTemporaryDir dir;
  const QString path = dir.filePath("win.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write((lines.mid(1).join('\n') + "\n").toUtf8());
  file.close();
  const qbtest::ToolRun play = qbtest::RunQbtool({"play", game, head.captured(1), path});
  ASSERT_EQ(play.exitCode, 0) << play.out.toStdString();
  EXPECT_TRUE(play.out.endsWith("won yes\n")) << game.toStdString() << "\n" << solveOutput.toStdString();
}

// One game of each way of moving: drags and stock clicks (Klondike, Freecell),
// presses to the waste (Golf), memory flips (Concentration), grid placements
// (Poker Squares), the clock's chain.
TEST(QbtoolSolve, TheFoundScriptWinsInQbtoolPlay) {
  qbtest::ScopedDataFolder data;
  const SolveCase cases[] = {{"0", "1 10"}, {"Freecell", "3 5"}, {"6", "20 30 --nodes 3000"},
                             {"201", "1 2"}, {"300", "1 1"},     {"301", "30 60"}};
  for (const SolveCase& c : cases) {
    QStringList args = {"solve", c.game};
    args += QString(c.range).split(' ');
    const qbtest::ToolRun run = qbtest::RunQbtool(args);
    ASSERT_EQ(run.exitCode, 0) << c.game << ": " << run.out.toStdString();
    ExpectScriptWins(c.game, run.out);
  }
}

TEST(QbtoolSolve, NoWinWithinTheBoundSaysSoWithExitCodeOne) {
  qbtest::ScopedDataFolder data;
  const qbtest::ToolRun run = qbtest::RunQbtool({"solve", "0", "3", "5", "--nodes", "2"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "no win in deals 3-5\n");
  const qbtest::ToolRun one = qbtest::RunQbtool({"solve", "0", "7", "--nodes", "2"});
  EXPECT_EQ(one.exitCode, 1);
  EXPECT_EQ(one.out, "no win in deal 7\n");
}

TEST(QbtoolSolve, BadArgumentsGiveExitCodeTwo) {
  qbtest::ScopedDataFolder data;
  const QStringList cases[] = {{"solve"},
                               {"solve", "0", "5", "4"},
                               {"solve", "0", "0"},
                               {"solve", "0", "x"},
                               {"solve", "0", "1", "2", "3"},
                               {"solve", "0", "--nodes"},
                               {"solve", "0", "--nodes", "0"},
                               {"solve", "0", "12345678901234"},  // 14 digits: no deal number
                               {"solve", "no such game"}};
  for (const QStringList& args : cases) {
    EXPECT_EQ(qbtest::RunQbtool(args).exitCode, 2) << args.join(' ').toStdString();
  }
}

// Deal numbers as the program deals and logs them, 13 digits, beyond what a
// 32-bit number holds.
TEST(QbtoolSolve, TakesTheProgramsThirteenDigitDealNumbers) {
  qbtest::ScopedDataFolder data;
  struct Case {
    QStringList range;
    const char* said;
  };
  const Case cases[] = {{{"4359229841250"}, "no win in deal 4359229841250\n"},
                        {{"0004359229841250"}, nullptr},  // 16 characters: refused
                        {{"9999999999998", "9999999999999"}, "no win in deals 9999999999998-9999999999999\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range.join(' ').toStdString());
    const qbtest::ToolRun run = qbtest::RunQbtool(QStringList{"solve", "0"} + c.range + QStringList{"--nodes", "2"});
    if (!c.said) {
      EXPECT_EQ(run.exitCode, 2);
      continue;
    }
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_EQ(run.out.toStdString(), c.said);
  }
}

TEST(QbtoolSolve, HelpListsIt) {
  EXPECT_TRUE(qbtest::RunQbtool({"help"}).out.contains("solve"));
  EXPECT_TRUE(qbtest::RunQbtool({"help", "solve"}).out.contains("--nodes N"));
}

// German Patience through the rank-pile search: its play, read back by the
// engine's own mouse road, wins; the search refuses a game of another shape
// rather than answer "no win" for it.
TEST(QbtoolSolve, TheRankPileSearchWinsGermanPatienceAndRefusesOtherGames) {
  qbtest::ScopedDataFolder data;
  const qbtest::ToolRun run = qbtest::RunQbtool({"solve", "687", "1", "5", "--rank-piles", "300"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
  ExpectScriptWins("687", run.out);
  for (const char* game : {"0", "6", "681"}) {
    const qbtest::ToolRun other = qbtest::RunQbtool({"solve", game, "1", "--rank-piles", "300"});
    EXPECT_EQ(other.exitCode, 2) << game;
    EXPECT_TRUE(other.out.isEmpty()) << game << ": " << other.out.toStdString();
    EXPECT_TRUE(other.err.contains("--rank-piles cannot search this game")) << game << ": " << other.err.toStdString();
  }
  EXPECT_EQ(qbtest::RunQbtool({"solve", "687", "1", "--rank-piles", "0"}).exitCode, 2);
}

}  // namespace
