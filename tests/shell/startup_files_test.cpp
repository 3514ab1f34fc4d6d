#include <gtest/gtest.h>

#include <QFileInfo>

#include "foundation/cfg_record.h"
#include "shell/startup_files.h"
#include "tests/support/test_support.h"

namespace {

class StartupFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateCfgRecord(); }
  bool Exists(const QString& name) const { return QFileInfo::exists(program_.Path() + "/" + name); }
  qbtest::ScopedDataFolder data_;
  qbtest::ScopedProgramFolder program_;
};

}  // namespace

TEST_F(StartupFilesTest, FirstRunCreatesThreePlayersOnce) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_TRUE(CreateFirstRunPlayers(cfg));
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Player 1");
  EXPECT_EQ(cfg.ReadString("Preference", "UserDefault", ""), "Player 1");
  EXPECT_EQ(cfg.ReadSectionValues("Users"),
            (std::vector<std::string>{"User001=Player 1", "User002=Player 2", "User003=Player 3"}));
  EXPECT_FALSE(CreateFirstRunPlayers(cfg));
}

TEST_F(StartupFilesTest, StartCounterStopsAt51) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  const struct {
    const char* before;
    int after;
  } cases[] = {{nullptr, 1}, {"50", 51}, {"51", 51}, {"70", 70}, {"junk", 1}};
  for (const auto& c : cases) {
    cfg.EraseSection("Parameters");
    if (c.before) cfg.WriteString("Parameters", "Run_Exe", c.before);
    CountProgramStart(cfg);
    EXPECT_EQ(cfg.ReadInteger("Parameters", "Run_Exe", -1), c.after) << (c.before ? c.before : "(none)");
  }
}

TEST_F(StartupFilesTest, VersionMarkerIsWrittenOnceAndLeftAlone) {
  WriteVersionMarker();
  const QString marker = program_.Path() + "/QBYV0610.DAT";
  EXPECT_EQ(qbtest::ReadAll(marker), "Quillbay version: 06.10\r\n");
  qbtest::WriteAll(marker, "kept");
  WriteVersionMarker();
  EXPECT_EQ(qbtest::ReadAll(marker), "kept");
}

TEST_F(StartupFilesTest, OldSeriesGoOnlyWhenTheirFirstFileExists) {
  for (const char* name : {"IMAGES/GAME0000.BMP", "IMAGES/GAME0042.BMP", "IMAGES/WM007.BMP", "IMAGES/CB002C.BMP",
                           "IMAGES/CL003S.BMP", "QUILLBAY.DLL", "IMAGES/keep.txt"}) {
    program_.Write(name, "x");
  }
  DeleteOldInstallationFiles();
  EXPECT_FALSE(Exists("IMAGES/GAME0000.BMP"));
  EXPECT_FALSE(Exists("IMAGES/GAME0042.BMP"));
  EXPECT_FALSE(Exists("QUILLBAY.DLL"));
  // No "WB001" and no "CB001C": those series stay.
  EXPECT_TRUE(Exists("IMAGES/WM007.BMP"));
  EXPECT_TRUE(Exists("IMAGES/CB002C.BMP"));
  EXPECT_TRUE(Exists("IMAGES/CL003S.BMP"));
  EXPECT_TRUE(Exists("IMAGES/keep.txt"));

  program_.Write("IMAGES/WB001.BMP", "x");
  program_.Write("IMAGES/CB001C.BMP", "x");
  DeleteOldInstallationFiles();
  EXPECT_FALSE(Exists("IMAGES/WM007.BMP"));
  EXPECT_FALSE(Exists("IMAGES/WB001.BMP"));
  EXPECT_FALSE(Exists("IMAGES/CB002C.BMP"));
  EXPECT_FALSE(Exists("IMAGES/CL003S.BMP"));
  EXPECT_TRUE(Exists("IMAGES/keep.txt"));
}
