// Deleting a customised game removes every stored trace of it, and of no
// other game: a data folder holding three customised games and a standard
// one in every store, the middle customised game deleted.
#include "catalogue/game_deletion.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "catalogue/favorites_file.h"
#include "catalogue/recent_lists.h"
#include "foundation/cfg_record.h"
#include "platform/ini_file.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/stat_log.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/kill_points.h"

namespace {

using qbtest::CustomGameEntry;
using qbtest::CustomGamesFile;
using qbtest::EngineTable;

constexpr int kDeleted = 8001;
// The game to be deleted stands in the middle, so its neighbours on both sides can be seen to keep
// their numbers and settings. kAfter copies from kBefore and must stay below it, since these are
// initialised in order.
const std::vector<CustomGameEntry> kBefore = {
    {8000, "Evening Spider", 2, "      1"}, {8001, "Morning Klondike", 0, "      1"}, {8002, "Night Yukon", 3, ""}};
const std::vector<CustomGameEntry> kAfter = {kBefore[0], kBefore[2]};

// The win count runs on from player to player, so two players of one section get different
// records: one win for the first, two for the second. The closing blank line belongs to the
// section and has to go with it.
std::string StatisticsSection(int game, const std::vector<std::string>& players) {
  std::string text = "[" + IntToStrZero(game, 4) + "]\r\n";
  GameStatistics stats;
  for (const std::string& player : players) {
    ++stats.won;
    text += player + "=" + FormatGameStatisticsRecord(stats) + "\r\n";
  }
  return text + "\r\n";
}

std::string HiScoreSection(int game, const std::vector<std::string>& modes) {
  std::string text = "[" + IntToStrZero(game, 4) + "]\r\n";
  for (const std::string& mode : modes) {
    // The score depends on the game, 501 for 8001, 502 for 8002 and 503 for game 3, so an entry
    // left under the wrong section would show.
    const std::string entry = BuildHiScoreEntry(500 + game % 10, 90, QDate(2026, 5, 1), QTime(10, 0), "Player 1",
                                                "0000000000042", true);
    text += "01-" + mode + "=" + entry + "\r\n";
  }
  return text + "\r\n";
}

// Includes the line end, so a whole log file is the plain concatenation of these lines and can be
// compared byte for byte.
std::string LogLine(int game, const std::string& player) {
  FinishedGame finished;
  finished.game = game;
  finished.gameName = "Game " + std::to_string(game);
  finished.player = player;
  finished.dealNumber = "0000000000042";
  finished.scoringMode = "01";
  finished.score = "100";
  finished.date = QDate(2026, 5, 1);
  finished.time = QTime(10, 0);
  return BuildStatLogLine(finished) + "\r\n";
}

// Numbers the keys from Game0000 without gaps, in the order of the entries.
std::string FavoritesSection(const std::vector<FavoriteEntry>& entries) {
  std::string text = "[Favorite Games]\r\n";
  for (size_t k = 0; k < entries.size(); ++k)
    text += FavoriteKey(static_cast<int>(k)) + "=" + FavoriteEntryValue(entries[k]) + "\r\n";
  return text;
}

// Each test gets a fresh fixture. table_ is constructed before SetUp runs, so the data folder is
// there to be filled, and the tests compare the stored files with text built by the same helpers.
class GameDeletion : public ::testing::Test {
 protected:
  void SetUp() override {
    data().Write("GAM_CUST.DAT", CustomGamesFile(kBefore));
    // The deleted game is a favourite twice, once at top level and once inside a folder under
    // another name, and stands twice in the last-played list, so stopping at the first match would
    // leave a trace.
    data().Write("Cfg.dat",
                 FavoritesSection({{1, 3, "Yukon"},
                                   {1, kDeleted, "Morning Klondike"},
                                   {1, kStoredFavoriteFolderCode, "Mornings"},
                                   {2, kDeleted, "Klondike before renaming"},
                                   {2, 8002, "Night Yukon"},
                                   {1, 0, "Klondike"}}) +
                     "[Autoplay]\r\nCust_8000=N\r\nCust_8001=N\r\nCust_8002=Y\r\n"
                     "[Last Played Games]\r\nGame001=8001\r\nGame002=0003\r\nGame003=8001\r\nGame004=8002\r\n");
    data().Write("Stat.dat", "[Version]\r\nVersion=0300\r\n\r\n" + StatisticsSection(3, {"Player 1"}) +
                                 StatisticsSection(kDeleted, {"Player 1", "Player 2"}) +
                                 StatisticsSection(8002, {"Player 2"}) +
                                 // A damaged file may hold a game twice.
                                 StatisticsSection(kDeleted, {"Player 3"}));
    // Here the deleted game comes first, while in the statistics it stands in the middle and at
    // the end, so its removal is tried at each position in a file.
    data().Write("Stat_scr.dat", "[Version]\r\nVersion=0300\r\n\r\n" + HiScoreSection(kDeleted, {"01", "02"}) +
                                     HiScoreSection(3, {"01"}) + HiScoreSection(8002, {"01", "02"}));
    data().Write("Stat_log.dat", LogLine(3, "Player 1") + LogLine(kDeleted, "Player 1") + LogLine(8002, "Player 2") +
                                     LogLine(kDeleted, "Player 2"));
    // Customised games have no share in these two; they must come through untouched.
    data().Write("STAT_GLO.DAT", "[Player 1]\r\nT01=scrambled\r\nGS-0003=scrambled\r\n");
    data().Write("Stat_uni.dat", "[Player 1]\r\nGW-0003=scrambled\r\n");
    // Both counters start above zero so that a reset can be told from a value left alone.
    SetCfgField(cfg_field::kGamesWonThisRun, "0003");
    SetCfgField(cfg_field::kGamesLostThisRun, "0002");
  }
  const qbtest::ScopedDataFolder& data() const { return table_.data; }
  std::string Stored(const QString& name) const { return qbtest::ReadAll(data().Path() + "/" + name); }
  // The default "(none)" tells an absent key from one stored with an empty value.
  std::string Cfg(const char* section, const std::string& key) const {
    return platform::IniFile("DATA\\Cfg.dat").ReadString(section, key, "(none)");
  }

  EngineTable table_;
};

TEST_F(GameDeletion, EveryTraceOfTheGameGoesAndOtherGamesKeepTheirs) {
  const GameTraceRemoval removal = RemoveCustomGameTraces(kDeleted);
  ASSERT_TRUE(removal.gameRemoved) << removal.error;
  EXPECT_TRUE(removal.uncleaned.empty());

  EXPECT_EQ(Stored("GAM_CUST.DAT"), CustomGamesFile(kAfter));
  // Both favourites of the number go, whatever name they were stored with;
  // the others close up from Game0000 without gaps.
  EXPECT_EQ(ReadFavoriteEntries(), (std::vector<FavoriteEntry>{{1, 3, "Yukon"},
                                                                {1, kStoredFavoriteFolderCode, "Mornings"},
                                                                {2, 8002, "Night Yukon"},
                                                                {1, 0, "Klondike"}}));
  // Six entries less two leave Game0000 to Game0003, so the last one, Klondike, moves up from
  // Game0005.
  EXPECT_EQ(Cfg(kFavoritesSection, "Game0003"), FavoriteEntryValue({1, 0, "Klondike"}));
  EXPECT_EQ(Cfg(kFavoritesSection, "Game0004"), "(none)");
  EXPECT_EQ(Cfg("Autoplay", "Cust_8001"), "(none)");
  EXPECT_EQ(Cfg("Autoplay", "Cust_8000"), "N");
  EXPECT_EQ(Cfg("Autoplay", "Cust_8002"), "Y");
  const StringList lastPlayed = ReadRecentList(kLastPlayedGamesSection);
  // 8001, 0003, 8001, 8002 closes up to 0003, 8002, and the freed places at the end read as empty.
  EXPECT_EQ(StringList(lastPlayed.begin(), lastPlayed.begin() + 4), (StringList{"0003", "8002", "", ""}));

  // Both sections of the deleted game are gone, Player 3's second one included, and the version
  // section stays on top as it was.
  EXPECT_EQ(Stored("Stat.dat"), "[Version]\r\nVersion=0300\r\n\r\n" + StatisticsSection(3, {"Player 1"}) +
                                    StatisticsSection(8002, {"Player 2"}));
  EXPECT_EQ(Stored("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n" + HiScoreSection(3, {"01"}) +
                                        HiScoreSection(8002, {"01", "02"}));
  EXPECT_EQ(Stored("Stat_log.dat"), LogLine(3, "Player 1") + LogLine(8002, "Player 2"));
  EXPECT_EQ(Stored("STAT_GLO.DAT"), "[Player 1]\r\nT01=scrambled\r\nGS-0003=scrambled\r\n");
  EXPECT_EQ(Stored("Stat_uni.dat"), "[Player 1]\r\nGW-0003=scrambled\r\n");
  // The counts of games won and lost in this run are cleared together with the stored traces.
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0000");
  EXPECT_EQ(GetCfgField(cfg_field::kGamesLostThisRun), "0000");

}

TEST_F(GameDeletion, MissingFilesAreSkippedAndNoneIsMade) {
  for (const char* name : {"GAM_CUST.DAT", "Stat.dat", "Stat_scr.dat", "Stat_log.dat"})
    ASSERT_TRUE(QFile::remove(data().Path() + "/" + name)) << name;
  // An absent file counts neither as a failure nor as something left uncleaned: there is no trace
  // in it to remove.
  const GameTraceRemoval removal = RemoveCustomGameTraces(kDeleted);
  EXPECT_TRUE(removal.gameRemoved) << removal.error;
  EXPECT_TRUE(removal.uncleaned.empty());
  for (const char* name : {"GAM_CUST.DAT", "Stat.dat", "Stat_scr.dat", "Stat_log.dat"})
    EXPECT_FALSE(QFile::exists(data().Path() + "/" + name)) << name;
  // The traces in the settings go all the same.
  EXPECT_EQ(ReadFavoriteEntries().size(), 4u);
  EXPECT_EQ(Cfg("Autoplay", "Cust_8001"), "(none)");
  EXPECT_EQ(ReadRecentList(kLastPlayedGamesSection)[0], "0003");
}

TEST_F(GameDeletion, ARecordThatCannotBeReadLeavesEverythingElseAlone) {
  // Taken before the attempt, to show afterwards that not a byte of these files has changed.
  const std::string cfg = Stored("Cfg.dat"), stat = Stored("Stat.dat"), log = Stored("Stat_log.dat");
  // A folder stands where the file should be.
  ASSERT_TRUE(QFile::remove(data().Path() + "/GAM_CUST.DAT"));
  // Unlike an absent file, which is passed over, a folder of that name exists but cannot be read
  // as a file, and this brings about the error.
  ASSERT_TRUE(QDir(data().Path()).mkdir("GAM_CUST.DAT"));
  const GameTraceRemoval removal = RemoveCustomGameTraces(kDeleted);
  EXPECT_FALSE(removal.gameRemoved);
  EXPECT_NE(removal.error.find("GAM_CUST.DAT"), std::string::npos) << removal.error;
  EXPECT_EQ(Stored("Cfg.dat"), cfg);
  EXPECT_EQ(Stored("Stat.dat"), stat);
  EXPECT_EQ(Stored("Stat_log.dat"), log);
  // The failure also comes before the counters in memory are cleared.
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0003");
}

TEST_F(GameDeletion, AKillAtAnyStepIsCompletedAtTheNextStartAndNothingStaysUnderTheNumber) {
  const QString folder = data().Path();
  const qbtest::FolderFiles before = qbtest::SnapshotFolder(folder);
  // A complete run, to learn how the folder looks once the deletion is finished.
  ASSERT_TRUE(RemoveCustomGameTraces(kDeleted).gameRemoved);
  const qbtest::FolderFiles after = qbtest::SnapshotFolder(folder);
  ASSERT_NE(after, before);
  // The journal must be gone after a finished deletion, or the next start would take it for an
  // interrupted one.
  ASSERT_FALSE(after.count("Game_del.dat"));
  int completed = 0;
  const int kills = qbtest::KillAtEachRewrite(folder, before, [] { RemoveCustomGameTraces(kDeleted); }, [&](int at) {
    // Killed before its journal was in place, the game is whole; after, the
    // start completes the deletion.
    const bool journalled = QFile::exists(folder + "/Game_del.dat");
    // Succeeds in both cases: with no journal there is nothing to complete, and that counts as
    // success too.
    EXPECT_TRUE(CompleteInterruptedGameDeletion()) << "killed at rewrite " << at;
    completed += journalled ? 1 : 0;
    const qbtest::FolderFiles now = qbtest::SnapshotFolder(folder);
    // Which state is right hangs on the journal alone: with it every file must match the finished
    // deletion, without it the untouched folder. A file that is not there compares as "<missing>"
    // and so fails with a readable message.
    for (const auto& [name, bytes] : journalled ? after : before)
      EXPECT_EQ(now.count(name) ? now.at(name) : "<missing>", bytes) << name.toStdString() << " killed at " << at;
    // The loop looks just at the expected names, so the count is what catches an extra file, such
    // as a journal left behind.
    EXPECT_EQ(now.size(), (journalled ? after : before).size()) << "killed at " << at;
  });
  // The journal, the record, the favourites, the autoplay choice, the
  // statistics, the hi-scores, the log and the last-played list.
  EXPECT_GE(kills, 8);
  // One kill alone, the one at the writing of the journal, leaves the game whole; every later one
  // is completed at the start. Eight kills would give seven completions.
  EXPECT_EQ(completed, kills - 1);
}

TEST_F(GameDeletion, ADamagedDeletionJournalIsSetAsideAndTold) {
  // Must be in place before the call, so that the message is recorded.
  const qbtest::MessageRecorder messages;
  const std::string cfg = Stored("Cfg.dat");
  // The literal is split after \x01 because a hex escape takes in every hex digit that follows and
  // would swallow the 1. The control byte makes the game number unreadable.
  data().Write("Game_del.dat", "[Deleting]\r\nGame=80\x01""1\r\n");
  EXPECT_FALSE(CompleteInterruptedGameDeletion());
  EXPECT_FALSE(QFile::exists(data().Path() + "/Game_del.dat"));
  // The journal is kept under another name with its bytes unchanged, while the record of games and
  // the settings stay as they were: no deletion is carried out on a number that cannot be read.
  EXPECT_EQ(Stored("Game_del.dat.bad"), "[Deleting]\r\nGame=80\x01""1\r\n");
  EXPECT_EQ(Stored("GAM_CUST.DAT"), CustomGamesFile(kBefore));
  EXPECT_EQ(Stored("Cfg.dat"), cfg);
  ASSERT_EQ(messages.Requests().size(), 1u);
  EXPECT_NE(messages.Requests()[0].text.find((data().Path() + "/Game_del.dat").toStdString()), std::string::npos)
      << messages.Requests()[0].text;
  // Nothing left to do at the start after.
  EXPECT_TRUE(CompleteInterruptedGameDeletion());
  // The copy set aside is not taken for a journal, so the second call succeeds and adds no message
  // to the first.
  EXPECT_EQ(messages.Requests().size(), 1u);
}

}  // namespace
