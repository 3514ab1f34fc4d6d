/*
 * Checks how the statistics files are first created and how an old high-score file is brought to
 * the current form, using a scratch data folder. Creation writes a version section only when the
 * file is missing. The upgrade also changes the configuration file, returns true only when it did
 * its work, and leaves the old scores untouched if it can't finish.
 */
#include "foundation/stat_files.h"

#include <gtest/gtest.h>
#include <string>

#include "foundation/cfg_record.h"
#include "platform/ini_file.h"
#include "tests/support/test_support.h"

namespace {

// The whole content of a newly created file; the tests also use it as the start of files that
// already hold data.
const std::string kVersionOnly = "[Version]\r\nVersion=0300\r\n";

std::string Fixture(const char* name) { return qbtest::ReadAll(QStringLiteral(QB_FIXTURES_DIR "/sectioned/") + name); }

class StatFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateCfgRecord(); }
  QString InData(const char* name) const { return data_.Path() + "/" + name; }

  qbtest::ScopedDataFolder data_;
  qbtest::MessageRecorder messages_;
};

}  // namespace

TEST_F(StatFilesTest, StatisticsFilesAreCreatedOnceWithTheirVersion) {
  EXPECT_TRUE(CreateStatFileWithVersion());
  EXPECT_EQ(qbtest::ReadAll(InData("Stat.dat")), kVersionOnly);
  // A section is added so that a second creation would be noticed: it would wipe out the Won line.
  qbtest::WriteAll(InData("Stat.dat"), kVersionOnly + "\r\n[1]\r\nWon=0001\r\n");
  EXPECT_FALSE(CreateStatFileWithVersion());
  EXPECT_EQ(qbtest::ReadAll(InData("Stat.dat")), kVersionOnly + "\r\n[1]\r\nWon=0001\r\n");

  // Only one of the two score files exists beforehand, so the call must make the other and pass
  // over this one.
  qbtest::WriteAll(InData("Series_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[S]\r\n");
  CreateStatScoreFiles();
  EXPECT_EQ(qbtest::ReadAll(InData("Stat_scr.dat")), kVersionOnly);
  EXPECT_EQ(qbtest::ReadAll(InData("Series_scr.dat")), "[Version]\r\nVersion=0300\r\n\r\n[S]\r\n");

  EXPECT_TRUE(CreateFileIfMissing("DATA\\Log.dat"));
  EXPECT_EQ(qbtest::ReadAll(InData("Log.dat")), "");
  EXPECT_FALSE(CreateFileIfMissing("DATA\\Log.dat"));
  EXPECT_TRUE(messages_.Requests().empty());
}

TEST_F(StatFilesTest, OldHiScoreFileIsUpgraded) {
  // The capital spelling differs from the "Stat_scr.dat" of a new file. The upgrade must find it
  // all the same and keep that name, as the folder listing at the end shows.
  qbtest::WriteAll(InData("STAT_SCR.DAT"), Fixture("stat_scr_0000.dat"));
  // "S" is to become "Y", while "N" is to stay as it is.
  qbtest::WriteAll(InData("Cfg.dat"), "[Preference]\r\nCards_Animate=S\r\nConfirmQuit=N\r\n");
  EXPECT_TRUE(UpgradeStatScoreFile());
  EXPECT_EQ(qbtest::ReadAll(InData("STAT_SCR.DAT")), Fixture("stat_scr_0300_expected.dat"));
  const platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadString("Preference", "Cards_Animate", ""), "Y");
  EXPECT_EQ(cfg.ReadString("Preference", "ConfirmQuit", ""), "N");

  // Once upgraded, the file stays as it is.
  EXPECT_FALSE(UpgradeStatScoreFile());
  EXPECT_EQ(qbtest::ReadAll(InData("STAT_SCR.DAT")), Fixture("stat_scr_0300_expected.dat"));
  EXPECT_EQ(qbtest::FilesIn(data_.Path()), (std::vector<QString>{"Cfg.dat", "STAT_SCR.DAT"}));
}

TEST_F(StatFilesTest, UpgradeWithoutTheFileDoesNothing) {
  qbtest::WriteAll(InData("Cfg.dat"), "[Preference]\r\nConfirmQuit=S\r\n");
  EXPECT_FALSE(UpgradeStatScoreFile());
  // The "S" stays because the configuration is converted only together with a score file.
  EXPECT_EQ(qbtest::ReadAll(InData("Cfg.dat")), "[Preference]\r\nConfirmQuit=S\r\n");
  EXPECT_EQ(qbtest::FilesIn(data_.Path()), std::vector<QString>{"Cfg.dat"});
}

TEST_F(StatFilesTest, FailedUpgradeKeepsTheOldFile) {
  const std::string old = Fixture("stat_scr_0000.dat");
  qbtest::WriteAll(InData("STAT_SCR.DAT"), old);
  {
    // A file as large as the old one would still fit, so it is the growth during the upgrade that
    // makes the write fail.
    qbtest::ScopedFileSizeLimit fullDisk(old.size());
    EXPECT_FALSE(UpgradeStatScoreFile());
  }
  EXPECT_EQ(qbtest::ReadAll(InData("STAT_SCR.DAT")), old);
  // Nothing half-written may be left in the folder.
  EXPECT_EQ(qbtest::FilesIn(data_.Path()), std::vector<QString>{"STAT_SCR.DAT"});
  ASSERT_EQ(messages_.Requests().size(), 1u);
}
