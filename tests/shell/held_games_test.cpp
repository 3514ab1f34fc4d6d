/*
 * Checks how unfinished games are held in numbered files and found again, working on real files in
 * the fixture's data folder. A hold takes the lowest free number from 01 to 99 and writes the game
 * there; a resume looks for the lowest number present and decodes that file. A file that fails to
 * decode is renamed out of the way with a message, so the search can go on to the next. The
 * functions name files as DATA\..., while the checks look for the same files directly in the
 * fixture's folder.
 */
#include "shell/held_games.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "tests/shell/saved_game_test_support.h"

namespace {

using qbtest::SavedGameFixture;

// GoogleTest builds a new fixture for each test, so numbering starts again from the files that the
// test itself writes.
class HeldGamesTest : public ::testing::Test {
 protected:
  bool Exists(const QString& name) const { return QFileInfo::exists(table_.data.Path() + "/" + name); }
  qbtest::SavedGameTable table_;
};

TEST_F(HeldGamesTest, TwoHoldsWriteTwoFilesThatResumeLowestFirst) {
  std::string name;
  ASSERT_TRUE(NextHeldGameFileName(name));
  EXPECT_EQ(name, "DATA\\Stat_e01.dat");
  EXPECT_FALSE(Exists("Stat_e01.dat"));  // asking takes no name
  EXPECT_FALSE(HeldGameFilesExist());
  EXPECT_FALSE(FirstHeldGameFile(name));

  const HoldOutcome first = HoldGame(qbtest::FixtureGame());
  // The first hold's file now occupies 01, so the same call moves on to 02.
  const HoldOutcome second = HoldGame(qbtest::FixtureGame());
  EXPECT_EQ(first.result, HoldResult::kHeld);
  EXPECT_EQ(first.fileName, "DATA\\Stat_e01.dat");
  EXPECT_EQ(second.fileName, "DATA\\Stat_e02.dat");
  EXPECT_EQ(qbtest::ReadAll(table_.data.Path() + "/Stat_e02.dat"), SavedGameFixture("0530"));
  EXPECT_TRUE(HeldGameFilesExist());
  ASSERT_TRUE(FirstHeldGameFile(name));
  EXPECT_EQ(name, "DATA\\Stat_e01.dat");
  EXPECT_TRUE(ReadSavedGameFile(name).ok());

  // A file numbered 00 is never written, but resumed first.
  table_.data.Write("Stat_e00.dat", SavedGameFixture("0530"));
  ASSERT_TRUE(FirstHeldGameFile(name));
  EXPECT_EQ(name, "DATA\\Stat_e00.dat");
}

TEST_F(HeldGamesTest, AllNamesTakenIsReportedAndNothingIsOverwritten) {
  // The number is padded to two digits, so 5 gives Stat_e05.dat and the loop fills 01 to 99.
  for (int n = 1; n <= 99; ++n) table_.data.Write(QStringLiteral("Stat_e%1.dat").arg(n, 2, 10, QLatin1Char('0')), "kept");
  std::string name;
  EXPECT_FALSE(NextHeldGameFileName(name));
  const HoldOutcome outcome = HoldGame(qbtest::FixtureGame());
  EXPECT_EQ(outcome.result, HoldResult::kAllNamesTaken);
  EXPECT_NE(outcome.message.find("99 held games"), std::string::npos) << outcome.message;
  EXPECT_EQ(qbtest::ReadAll(table_.data.Path() + "/Stat_e01.dat"), "kept");
  EXPECT_EQ(qbtest::ReadAll(table_.data.Path() + "/Stat_e99.dat"), "kept");
  // The count also rules out a leftover partial file or a hundredth name.
  EXPECT_EQ(qbtest::FilesIn(table_.data.Path()).size(), 99u);
}

TEST_F(HeldGamesTest, FailedHoldLeavesNoFileBehind) {
  // Declared outside the block so that the size limit has ended before the folder is examined.
  HoldOutcome outcome;
  {
    qbtest::ScopedFileSizeLimit limit(100);
    outcome = HoldGame(qbtest::FixtureGame());
  }
  EXPECT_EQ(outcome.result, HoldResult::kWriteFailed);
  EXPECT_NE(outcome.message.find("DATA\\Stat_e01.dat"), std::string::npos) << outcome.message;
  EXPECT_TRUE(qbtest::FilesIn(table_.data.Path()).empty());
  EXPECT_FALSE(HeldGameFilesExist());
}

TEST_F(HeldGamesTest, HeldFilesAreFoundWhateverTheCaseOfTheirNames) {
  table_.data.Write("STAT_E7x.DAT", "");
  // The existence check accepts 7x where the lookup below does not, so true here does not promise
  // a file to resume.
  EXPECT_TRUE(HeldGameFilesExist());
  std::string name;
  EXPECT_FALSE(FirstHeldGameFile(name));  // only other names match the pattern
  table_.data.Write("stat_e05.DAT", "");
  ASSERT_TRUE(FirstHeldGameFile(name));
  // Finding the phrase at position 0 means the error begins with it: the file was opened despite
  // its mixed case, and its empty content was refused.
  EXPECT_TRUE(ReadSavedGameFile(name).error.rfind("The file is not a saved game.", 0) == 0);
}

TEST_F(HeldGamesTest, UnloadableHeldGameIsSetAsideAndTold) {
  table_.data.Write("Stat_e01.dat", "[S-0530]garbage");
  // Occupies the plain set-aside name, which forces the -2 suffix and shows that an earlier file
  // is kept.
  table_.data.Write("Stat_e01.unloadable", "earlier");
  const SavedGameDecodeResult result = ReadSavedGameFile("DATA\\Stat_e01.dat");
  ASSERT_FALSE(result.ok());
  const std::string message = SetHeldGameAside("DATA\\Stat_e01.dat", result.error);
  EXPECT_FALSE(Exists("Stat_e01.dat"));
  EXPECT_FALSE(HeldGameFilesExist());
  EXPECT_EQ(qbtest::ReadAll(table_.data.Path() + "/Stat_e01-2.unloadable"), "[S-0530]garbage");
  EXPECT_EQ(qbtest::ReadAll(table_.data.Path() + "/Stat_e01.unloadable"), "earlier");
  EXPECT_NE(message.find("The held game could not be loaded:\rThe saved game is damaged"), std::string::npos)
      << message;
  EXPECT_NE(message.find("Stat_e01-2.unloadable"), std::string::npos) << message;
}

TEST_F(HeldGamesTest, ResumeSkipsDamagedFilesAndTellsOfEach) {
  HeldGameToResume none = FindHeldGameToResume();
  EXPECT_FALSE(none.game.has_value());
  EXPECT_TRUE(none.messages.empty());

  table_.data.Write("Stat_e01.dat", "");  // the empty file an interrupted hold used to leave
  table_.data.Write("Stat_e02.dat", "[S-0530]0000");
  // Damaged files still occupy their numbers, so with 01 and 02 present the hold gets 03.
  ASSERT_EQ(HoldGame(qbtest::FixtureGame()).fileName, "DATA\\Stat_e03.dat");
  const HeldGameToResume found = FindHeldGameToResume();
  ASSERT_TRUE(found.game.has_value());
  EXPECT_EQ(found.fileName, "DATA\\Stat_e03.dat");
  EXPECT_EQ(found.game->player, "Player 1");
  // One message for each file set aside, in number order: 01, then 02.
  ASSERT_EQ(found.messages.size(), 2u);
  EXPECT_NE(found.messages[0].find("The file is not a saved game.\rDATA\\Stat_e01.dat"), std::string::npos)
      << found.messages[0];
  EXPECT_NE(found.messages[1].find("its first line is not complete"), std::string::npos) << found.messages[1];
  EXPECT_TRUE(Exists("Stat_e01.unloadable"));
  EXPECT_TRUE(Exists("Stat_e02.unloadable"));
  EXPECT_TRUE(Exists("Stat_e03.dat"));  // deleted by the loader once the game is on the table
}

}  // namespace
