/*
 * Checks the command line basics of qbtool: its help text, the exit code for an unknown command
 * and how "path" maps a name.
 */
#include <gtest/gtest.h>

#include "tests/support/qbtool_run.h"
#include "tests/support/test_support.h"

using qbtest::RunQbtool;
using qbtest::ToolRun;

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
