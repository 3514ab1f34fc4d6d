// qbtool on game data it cannot use: every command that deals or lays out a
// game says what is wrong on standard error and exits non-zero; none reports
// a deal, a layout or a win.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/damaged_games_dat.h"
#include "tests/support/qbtool_run.h"
#include "tests/support/test_support.h"

using qbtest::RunQbtool;
using qbtest::RunQbtoolAt;
using qbtest::ToolRun;

using qbtest::Damage;
using qbtest::GameDataDamages;

TEST(QbtoolOnDamagedGameData, NoCommandDealsLaysOutOrWinsOnDataItCannotUse) {
  const std::string good = qbtest::ReadAll(QStringLiteral(QB_BIN_DIR "/GAMES.DAT"));
  ASSERT_FALSE(good.empty());
  for (const Damage& damage : GameDataDamages()) {
    QTemporaryDir program;
    const QString tool = program.path() + "/qbtool";
    ASSERT_TRUE(QFile::copy(QStringLiteral(QB_BIN_DIR "/qbtool"), tool));
    qbtest::WriteAll(program.path() + "/GAMES.DAT", damage.apply(good));
    const QString script = program.path() + "/empty.script";
    qbtest::WriteAll(script, "");
    const QStringList commands[] = {
        {"deal", damage.game, "1"},
        {"solve", damage.game, "1"},
        {"play", damage.game, "1", script},
        {"layout", damage.game},
        {"rules", damage.game},
    };
    for (const QStringList& args : commands) {
      const ToolRun run = RunQbtoolAt(tool, args);
      const std::string label = std::string(damage.what) + ": qbtool " + args.join(' ').toStdString();
      EXPECT_NE(run.exitCode, 0) << label << "\n" << run.out.toStdString();
      // What is wrong, and where: the damaged file is named.
      EXPECT_TRUE(run.err.contains("GAMES.DAT")) << label << "\n" << run.err.toStdString();
      EXPECT_FALSE(run.out.contains("won")) << label << "\n" << run.out.toStdString();
    }
  }
}

TEST(QbtoolFailures, EveryFailureSaysWhatWentWrongAndExitsNonZero) {
  QTemporaryDir folder;
  const QString script = folder.path() + "/empty.script";
  qbtest::WriteAll(script, "");
  const QStringList cases[] = {
      {"deal", "99999", "1"},
      {"play", "99999", "1", script},
      {"solve", "No Such Game", "1"},
      {"layout", "99999"},
      {"rules", "99999"},
      {"resources", "--only", "(unclosed"},
      {"resources", "--zoom", "big"},
  };
  for (const QStringList& args : cases) {
    const ToolRun run = RunQbtool(args);
    EXPECT_NE(run.exitCode, 0) << args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("qbtool")) << args.join(' ').toStdString() << "\n" << run.err.toStdString();
  }
}
