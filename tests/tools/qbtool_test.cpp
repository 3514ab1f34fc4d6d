#include <gtest/gtest.h>

#include <QProcess>

#include "tests/support/test_support.h"

namespace {

struct ToolRun {
  int exitCode;
  QString out;
};

ToolRun RunQbtool(const QStringList& args) {
  QProcess process;
  process.start(QStringLiteral(QB_BIN_DIR "/qbtool"), args);
  process.waitForFinished(30000);
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput())};
}

}  // namespace

TEST(Qbtool, HelpListsItsCommands) {
  const ToolRun run = RunQbtool({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.contains("usage: qbtool"));
  EXPECT_TRUE(run.out.contains("path"));
  EXPECT_TRUE(run.out.contains("help"));
}

TEST(Qbtool, UnknownCommandFails) { EXPECT_EQ(RunQbtool({"no-such-command"}).exitCode, 2); }

TEST(Qbtool, PathResolvesIntoTheDataFolder) {
  qbtest::ScopedDataFolder data;
  const ToolRun run = RunQbtool({"path", "DATA\\Cfg.dat"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.contains(data.Path() + "/Cfg.dat")) << run.out.toStdString();
}
