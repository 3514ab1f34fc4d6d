// Taking a customised game's record out of "DATA\GAM_CUST.DAT", and the
// number the next new customised game takes.
#include "catalogue/custom_games_file_edits.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "engine/custom_games.h"
#include "records/finished_game.h"
#include "records/stat_log.h"
#include "tests/support/test_support.h"
#include "tests/engine/engine_test_support.h"

namespace {

using qbtest::CustomGameEntry;
using qbtest::CustomGamesFile;
using qbtest::EngineTable;

std::vector<CustomGameEntry> CustomGames(std::initializer_list<int> numbers) {
  std::vector<CustomGameEntry> games;
  for (int number : numbers) games.push_back({number, "Custom " + std::to_string(number), 3, "      1"});
  return games;
}

std::string StoredFile(const EngineTable& table) {
  return qbtest::ReadAll(table.data.Path() + "/GAM_CUST.DAT");
}

TEST(NextFreeCustomGameNumber, LowestNumberNoRecordUses) {
  struct Case {
    const char* what;
    std::vector<int> numbers;
    int expected;
  };
  const Case cases[] = {
      {"no record", {}, 8000},
      {"8000 to 8004 taken", {8000, 8001, 8002, 8003, 8004}, 8005},
      {"a gap is used again", {8000, 8002, 8003}, 8001},
      {"out of order", {8003, 8001, 8000}, 8002},
      {"only higher numbers", {8100, 9999}, 8000},
  };
  for (const Case& c : cases) {
    EngineTable table;
    std::vector<CustomGameEntry> games;
    for (int number : c.numbers) games.push_back({number, "Game " + std::to_string(number), 0, ""});
    table.data.Write("GAM_CUST.DAT", CustomGamesFile(games));
    EXPECT_EQ(NextFreeCustomGameNumber(), std::optional<int>(c.expected)) << c.what;
  }
}

TEST(NextFreeCustomGameNumber, MissingFileGives8000AndAFullFileNone) {
  EngineTable table;
  EXPECT_EQ(NextFreeCustomGameNumber(), std::optional<int>(8000));

  std::vector<CustomGameEntry> all;
  for (int number = 8000; number <= 9999; ++number) all.push_back({number, "G", 0, ""});
  table.data.Write("GAM_CUST.DAT", CustomGamesFile(all));
  EXPECT_EQ(NextFreeCustomGameNumber(), std::nullopt);
  // A record line that is no number blocks no number.
  all.back().number = 0;
  table.data.Write("GAM_CUST.DAT", CustomGamesFile(all) );
  std::string bytes = StoredFile(table);
  table.data.Write("GAM_CUST.DAT", bytes.replace(bytes.rfind("0000G"), 4, "ab c"));
  EXPECT_EQ(NextFreeCustomGameNumber(), std::optional<int>(9999));
}

TEST(RemoveCustomGameRecord, DeletedNumberIsFreeAgainAndTheOthersStayAsTheyWere) {
  EngineTable table;
  table.data.Write("GAM_CUST.DAT", CustomGamesFile(CustomGames({8000, 8001, 8002})));
  std::string error;
  ASSERT_TRUE(RemoveCustomGameRecord(8001, &error)) << error;
  EXPECT_EQ(StoredFile(table), CustomGamesFile(CustomGames({8000, 8002})));
  // The file was sound: nothing is kept aside as damaged.
  EXPECT_FALSE(QFileInfo::exists(table.data.Path() + "/GAM_CUST.DAT.bad"));
  EXPECT_EQ(GetCustomGameName(8001), "");
  EXPECT_EQ(GetCustomGameName(8002), "Custom 8002");
  EXPECT_EQ(NextFreeCustomGameNumber(), std::optional<int>(8001));
}

TEST(RemoveCustomGameRecord, EveryCopyOfTheNumberGoesAndAnUnknownNumberChangesNothing) {
  EngineTable table;
  // A damaged file: 8001 twice, the second copy cut short at the end.
  std::string twice = CustomGamesFile(CustomGames({8001, 8000, 8001}));
  twice.resize(twice.size() - 10 * 2);  // ten empty lines of the last record gone
  table.data.Write("GAM_CUST.DAT", twice);
  ASSERT_TRUE(RemoveCustomGameRecord(8001));
  EXPECT_EQ(StoredFile(table), CustomGamesFile(CustomGames({8000})));

  const QString path = table.data.Path() + "/GAM_CUST.DAT";
  const QDateTime before = QFileInfo(path).lastModified();
  ASSERT_TRUE(RemoveCustomGameRecord(8005));
  EXPECT_EQ(StoredFile(table), CustomGamesFile(CustomGames({8000})));
  EXPECT_EQ(QFileInfo(path).lastModified(), before);
}

TEST(RemoveCustomGameRecord, MissingFileIsNoErrorAndAnUnreadableOneIsReported) {
  EngineTable table;
  EXPECT_TRUE(RemoveCustomGameRecord(8000));
  EXPECT_FALSE(QFileInfo::exists(table.data.Path() + "/GAM_CUST.DAT"));

  // A folder where the file should be cannot be read.
  ASSERT_TRUE(QDir(table.data.Path()).mkdir("GAM_CUST.DAT"));
  std::string error;
  EXPECT_FALSE(RemoveCustomGameRecord(8000, &error));
  EXPECT_NE(error.find("GAM_CUST.DAT"), std::string::npos) << error;
  EXPECT_EQ(NextFreeCustomGameNumber(), std::nullopt);
}

}  // namespace

// A number whose records remain (the game's record went from the file, its
// results did not) is never handed to a new game: it would start with the
// old game's results.
TEST(NextFreeCustomGameNumber, ANumberRecordsStillHoldIsNotHandedOut) {
  FinishedGame logged;
  logged.game = 8000;
  logged.gameName = "My Klondike";
  logged.player = "Player 1";
  logged.date = QDate(2026, 3, 7);
  logged.time = QTime(9, 5, 3);
  logged.scoringMode = "01";
  const std::string record = "Player 1=000005 000002 000003 000001 000000 000001 000000000300 000000000000\r\n";
  const struct {
    const char* what;
    const char* file;
    std::string bytes;
  } cases[] = {
      {"statistics", "Stat.dat", "[Version]\r\nVersion=0300\r\n[8000]\r\n" + record},
      {"hi-scores", "Stat_scr.dat", "[Version]\r\nVersion=0300\r\n[8000]\r\n01-01=" + std::string(84, ' ') + "x\r\n"},
      {"log", "Stat_log.dat", BuildStatLogLine(logged) + "\r\n"},
  };
  for (const auto& c : cases) {
    EngineTable table;
    table.data.Write("GAM_CUST.DAT", CustomGamesFile(CustomGames({8002})));
    table.data.Write(c.file, c.bytes);
    EXPECT_EQ(NextFreeCustomGameNumber(), std::optional<int>(8001)) << c.what;
  }
}

// One bad byte in a record's first line: the game is no longer read, which
// the start tells once, keeping the file as it was; the next new game does
// not take the number its records still hold.
TEST(RepairDamagedCustomGamesFile, ARecordThatNoLongerReadsIsToldOnceAndItsNumberStaysTaken) {
  EngineTable table;
  const qbtest::MessageRecorder messages;
  std::string bytes = CustomGamesFile({{8000, "My Klondike", 3, "      1"}, {8001, "Other", 3, "      1"}});
  bytes.replace(bytes.find("8000My Klondike"), 4, "8j00");
  table.data.Write("GAM_CUST.DAT", bytes);
  table.data.Write("Stat.dat", "[Version]\r\nVersion=0300\r\n[8000]\r\nPlayer 1=000005 000002 000003 000001 000000 "
                               "000001 000000000300 000000000000\r\n");
  EXPECT_TRUE(RepairDamagedCustomGamesFile());
  ASSERT_EQ(messages.Requests().size(), 1u);
  const std::string told = messages.Requests()[0].text;
  const QString path = table.data.Path() + "/GAM_CUST.DAT";
  EXPECT_EQ(told.rfind("The customized games file " + path.toStdString() + " was damaged:", 0), 0u) << told;
  EXPECT_NE(told.find("\n\"8j00My Klondike"), std::string::npos) << told;
  EXPECT_NE(told.find("kept as " + path.toStdString() + ".bad."), std::string::npos) << told;
  EXPECT_EQ(qbtest::ReadAll(path + ".bad"), bytes);
  EXPECT_EQ(StoredFile(table), CustomGamesFile({{8001, "Other", 3, "      1"}}));
  EXPECT_EQ(GetCustomGameName(8000), "");

  EXPECT_TRUE(RepairDamagedCustomGamesFile());
  EXPECT_EQ(messages.Requests().size(), 1u) << messages.Requests().back().text;
  EXPECT_EQ(NextFreeCustomGameNumber(), std::optional<int>(8002));
}
