/*
 * Checks how ResolvePath turns backslashed names in any case into paths on disk, and where
 * DataFolder lies. Expected paths are built from the scoped folders' own Path(), so they hold
 * wherever those folders are. The last case works through environment variables, which the whole
 * process shares.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "tests/support/test_support.h"

using platform::ResolvePath;

TEST(PathResolver, DataPrefixInAnyCaseIsTheDataFolder) {
  qbtest::ScopedDataFolder data;
  qbtest::ScopedProgramFolder program;
  for (const char* path : {"DATA\\Cfg.dat", "Data\\Cfg.dat", "data/Cfg.dat", "dAtA\\Cfg.dat"}) {
    EXPECT_EQ(ResolvePath(path), data.Path() + "/Cfg.dat") << path;
  }
}

TEST(PathResolver, ExistingFileIsFoundWhateverTheCase) {
  qbtest::ScopedDataFolder data;
  qbtest::ScopedProgramFolder program;
  // Folder and file both differ in case from the request, so matching the last name alone would
  // not find it.
  data.Write("Sub/cfg.DAT", "x");
  EXPECT_EQ(ResolvePath("DATA\\SUB\\Cfg.dat"), data.Path() + "/Sub/cfg.DAT");
  // Two spellings of one folder are one folder.
  EXPECT_EQ(ResolvePath("Data\\sub\\X.dat"), ResolvePath("DATA\\SUB\\X.dat"));
}

TEST(PathResolver, ExactSpellingWinsOverAnotherCase) {
  qbtest::ScopedProgramFolder program;
  // Needs a file system that tells case apart: elsewhere the two names are one file.
  program.Write("games.dat", "a");
  program.Write("GAMES.DAT", "b");
  EXPECT_EQ(ResolvePath("GAMES.DAT"), program.Path() + "/GAMES.DAT");
  EXPECT_EQ(ResolvePath("games.dat"), program.Path() + "/games.dat");
}

TEST(PathResolver, MissingFileKeepsTheGivenSpelling) {
  qbtest::ScopedDataFolder data;
  // The folder is missing too: the prefix gives way to the data folder, the backslash becomes a
  // slash, and the capitals stay.
  EXPECT_EQ(ResolvePath("DATA\\New Folder\\Stat_e01.dat"), data.Path() + "/New Folder/Stat_e01.dat");
}

TEST(PathResolver, ProgramFolderPrefixAndRelativeNamesMeetInOnePlace) {
  qbtest::ScopedDataFolder data;
  qbtest::ScopedProgramFolder program;
  program.Write("QBY.RGF", "r");
  const std::string prefix = program.Path().toStdString() + "/";
  EXPECT_EQ(ResolvePath(prefix + "qby.rgf"), program.Path() + "/QBY.RGF");
  EXPECT_EQ(ResolvePath("qby.rgf"), program.Path() + "/QBY.RGF");
  // The program folder followed by "DATA\..." goes to the data folder too.
  EXPECT_EQ(ResolvePath(prefix + "DATA\\Stat.dat"), data.Path() + "/Stat.dat");
}

TEST(PathResolver, AbsolutePathsElsewhereStayPut) {
  qbtest::ScopedDataFolder data;
  EXPECT_EQ(ResolvePath("/nonexistent-root/x\\y.gam"), QStringLiteral("/nonexistent-root/x/y.gam"));
}

TEST(PathResolver, DataFolderFollowsTheEnvironment) {
  const QByteArray saved = qgetenv("QUILLBAY_DATA");
  const QByteArray savedXdg = qgetenv("XDG_DATA_HOME");
  // Cleared so that XDG_DATA_HOME decides the folder; with that gone as well, .local/share under
  // the home folder is expected.
  qunsetenv("QUILLBAY_DATA");
  qputenv("XDG_DATA_HOME", "/tmp/xdg-test");
  EXPECT_EQ(platform::DataFolder(), QStringLiteral("/tmp/xdg-test/quillbay/DATA"));
  qunsetenv("XDG_DATA_HOME");
  EXPECT_EQ(platform::DataFolder(), QDir::homePath() + "/.local/share/quillbay/DATA");
  qputenv("XDG_DATA_HOME", savedXdg);
  qputenv("QUILLBAY_DATA", saved);
}
