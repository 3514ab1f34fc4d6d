/*
 * Runs the real qbtool binary on small "play" scripts and checks its exit code, its printed table
 * and its error text. Play writes the script to a temporary file, waits for the process and hands
 * back the output as lines, which the tests pick out by index.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/qbtool_run.h"
#include "tests/support/test_support.h"

namespace {

struct PlayRun {
  int exitCode;
  QStringList lines;
  QString errors;
};

PlayRun Play(const QString& game, const QString& deal, const QString& script) {
  QTemporaryDir dir;
  const QString path = dir.filePath("script.txt");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(script.toUtf8());
  // Closing flushes the buffered script, so the tool started below reads all of it.
  file.close();
  QProcess process;
  process.start(QStringLiteral(QB_BIN_DIR "/qbtool"), {"play", game, deal, path});
  process.waitForFinished(30000);
  QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n');
  // Output ending in a newline splits into a last empty string; dropping it makes the line count
  // exact and leaves silent output as an empty list.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return {process.exitCode(), lines, QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(QbtoolPlay, AnEmptyScriptPrintsTheDealtTable) {
  qbtest::ScopedDataFolder data;
  const PlayRun run = Play("0", "4242", "# nothing to do\n\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // 69 lines of table, then the score and the won line.
  ASSERT_EQ(run.lines.size(), 71);
  QStringList dealt = qbtest::RunQbtool({"deal", "0", "4242"}).out.split('\n');
  dealt.removeLast();
  EXPECT_EQ(run.lines.mid(0, 69), dealt);
  // Nothing played yet: the deal's score as the program shows it, the price
  // of Klondike's 52 cards.
  EXPECT_EQ(run.lines[69], "score -52");
  EXPECT_EQ(run.lines[70], "won no");
}

TEST(QbtoolPlay, StockClicksUndoAndRedo) {
  qbtest::ScopedDataFolder data;
  const PlayRun run = Play("Klondike (draw one)", "4242", "click Mazzo\nclick Mazzo\nclick Mazzo\nundo\nundo\nredo\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // Three clicks less two undos plus one redo leave two cards turned. At four characters a card,
  // the first line holds 22 * 4 = 88 and the second 2 * 4 = 8.
  EXPECT_EQ(run.lines[0].size(), (24 - 2) * 4) << "two cards turned";
  EXPECT_EQ(run.lines[1].size(), 2 * 4);
}

TEST(QbtoolPlay, ABadLineStopsTheScriptWithItsNumber) {
  qbtest::ScopedDataFolder data;
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"click Mazzo\nclick Fila8\n", "script line 2: no pile \"Fila8\" on this table"},
      {"fly Fila1\n", "script line 1: unknown action \"fly\""},
      {"drag Fila1 -> \n", "script line 1: drag is: drag PILE [N] -> TARGET"},
      {"drag Fila2 3 -> Fila1\n", "script line 1: Fila2 holds 2 cards, not 3"},
  };
  for (const Case& c : cases) {
    const PlayRun run = Play("0", "4242", c.script);
    EXPECT_EQ(run.exitCode, 2) << c.script;
    EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
    // This covers the first case too, where a good click comes before the bad line: nothing of the
    // table may be printed.
    EXPECT_TRUE(run.lines.isEmpty());
  }
}

TEST(QbtoolPlay, HelpDescribesTheScriptLanguage) {
  const qbtest::ToolRun run = qbtest::RunQbtool({"help", "play"});
  EXPECT_TRUE(run.out.contains("drag PILE [N] -> TARGET")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("undo, redo"));
}

}  // namespace
