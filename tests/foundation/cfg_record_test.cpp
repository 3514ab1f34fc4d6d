/*
 * Exercises the configuration store through raw positions and lengths: what creation puts in it,
 * how writes are trimmed, padded and cut, and how its third text grows. The store is shared by the
 * whole program, so the fixture creates it afresh before each test. Positions 1, 251 and 501 begin
 * the three texts.
 */
#include "foundation/cfg_record.h"

#include <gtest/gtest.h>

#include "platform/ansi_text.h"
#include "platform/paths.h"
#include "tests/support/test_support.h"

class CfgRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateCfgRecord(); }
};

TEST_F(CfgRecordTest, CreationSetsTheFileNameAndProgramFolder) {
  EXPECT_EQ(GetCfgField(1, 20), "DATA\\Cfg.dat");
  EXPECT_EQ(GetCfgField(501, 200), platform::ToAnsi(platform::ProgramFolder()) + "/");
  for (int field = 1; field <= 3; ++field) EXPECT_EQ(CfgFieldLength(field), 250);
  // The configuration file opens through the resolver from these two fields.
  qbtest::ScopedDataFolder data;
  // The stored backslash path under the program folder resolves to Cfg.dat in the data folder.
  EXPECT_EQ(platform::ResolvePath(GetCfgField(501, 200) + GetCfgField(1, 20)), data.Path() + "/Cfg.dat");
}

TEST_F(CfgRecordTest, UnwrittenFieldsReadEmpty) {
  EXPECT_EQ(GetCfgField(21, 3), "");
  EXPECT_EQ(GetCfgField(701, 200), "");
  // Position 250 belongs to no text and 1000 lies past the last one; both read as empty.
  EXPECT_EQ(GetCfgField(250, 1), "");
  EXPECT_EQ(GetCfgField(1000, 5), "");
}

TEST_F(CfgRecordTest, WritesPadCutAndTrim) {
  // The leading blanks go before the cut to one character, or the field would hold a blank instead
  // of "Y".
  SetCfgField(141, 1, "  Y");
  EXPECT_EQ(GetCfgField(141, 1), "Y");
  SetCfgField(189, 50, "Spider");
  EXPECT_EQ(GetCfgField(189, 50), "Spider");
  EXPECT_EQ(GetCfgField(189, 60), "Spider");  // padded to 50, so nothing bleeds into 239
  SetCfgField(28, 15, "12345678901234567890");
  EXPECT_EQ(GetCfgField(28, 15), "123456789012345");
  EXPECT_EQ(GetCfgField(43, 4), "");  // the neighbour is untouched
  SetCfgField(189, 50, "Forty  Thieves  ");
  EXPECT_EQ(GetCfgField(189, 50), "Forty  Thieves");
}

TEST_F(CfgRecordTest, FieldsOfTheSecondAndThirdTextAreSeparate) {
  // 249 and 251 sit on either side of the gap, and 499 is the last position of the second text.
  SetCfgField(249, 1, "A");
  SetCfgField(251, 1, "B");
  SetCfgField(499, 1, "C");
  EXPECT_EQ(GetCfgField(249, 1), "A");
  EXPECT_EQ(GetCfgField(251, 1), "B");
  EXPECT_EQ(GetCfgField(499, 1), "C");
  EXPECT_EQ(CfgFieldLength(1), 250);
  EXPECT_EQ(CfgFieldLength(2), 250);
}

TEST_F(CfgRecordTest, ThirdFieldGrowsTo400AndKeepsTheProgramFolder) {
  const std::string folder = GetCfgField(501, 200);
  // Position 701 is offset 200 in the third text, so a field of 200 needs 400 characters where
  // creation made 250.
  SetCfgField(701, 200, "/home/player/Documents/bookmark.gam");
  EXPECT_EQ(CfgFieldLength(3), 400);
  EXPECT_EQ(GetCfgField(701, 200), "/home/player/Documents/bookmark.gam");
  EXPECT_EQ(GetCfgField(501, 200), folder);
}

TEST_F(CfgRecordTest, AWriteBeyondTheEndLandsAtItsOwnPosition) {
  SetCfgField(901, 10, "far");
  EXPECT_EQ(GetCfgField(901, 10), "far");
  // The stretch between the old end and the new field reads as blank.
  EXPECT_EQ(GetCfgField(751, 10), "");
}

TEST_F(CfgRecordTest, CountersReset) {
  SetCfgField(112, 4, "0012");
  SetCfgField(116, 4, "0003");
  ResetCfgCounters();
  EXPECT_EQ(GetCfgField(112, 4), "0000");
  EXPECT_EQ(GetCfgField(116, 4), "0000");
}

// The folder has 215 characters and its field 200. A cut path would point to a wrong place, so the
// field stays empty and paths are resolved as relative ones.
TEST(CfgRecordProgramFolder, ALongProgramFolderIsNeverCut) {
  qbtest::ScopedDataFolder data;
  const QString longFolder = "/tmp/" + QString(210, 'p');
  platform::SetProgramFolder(longFolder);
  CreateCfgRecord();
  EXPECT_EQ(GetCfgField(501, 200), "");
  // Files still open in the right places: the path stays relative.
  EXPECT_EQ(platform::ResolvePath(GetCfgField(501, 200) + "GAMES.DAT"), longFolder + "/GAMES.DAT");
  EXPECT_EQ(platform::ResolvePath(GetCfgField(501, 200) + GetCfgField(1, 20)), data.Path() + "/Cfg.dat");
  // The program folder and the store outlive this test, so the long folder is taken out of both.
  platform::SetProgramFolder(QString());
  CreateCfgRecord();
}
