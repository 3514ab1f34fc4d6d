// A record write cut short at any byte (as by a full disk) leaves each file
// either as it was or as the whole new version, and no temporary file. A
// kill between the files of one change leaves the old change or the new one
// (one file) or is completed at the next start (a finished game).
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <map>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>

#include "foundation/shared_random.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "records/clear_records.h"
#include "records/finished_game_records.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/players.h"
#include "records/series_progress.h"
#include "records/single_game_values.h"
#include "records/stat_log.h"
#include "tests/records/records_fixture.h"
#include "tests/support/kill_points.h"

namespace {

using recordstest::Fixture;
using recordstest::Occurrences;
using recordstest::RecordsTest;

using Files = qbtest::FolderFiles;

using qbtest::Killed;
using qbtest::ScopedKill;

// The sizes at which the disk fills up: every `step` bytes from `first`.
struct DiskLimits {
  size_t first = 0;
  size_t step = 1;
};

class CrashConsistencyTest : public RecordsTest {
 protected:
  // A won game of a running series, dealt afresh, with the full score its result line compares against.
  FinishedGame WonSeriesGame() const {
    FinishedGame game = Finished(true);
    game.freshDeal = true;
    game.inSeries = true;
    game.fullScore = 208;
    return game;
  }
  Files Snapshot() const { return qbtest::SnapshotFolder(data_.Path()); }
  void Restore(const Files& files) const { qbtest::RestoreFolder(data_.Path(), files); }

  // Runs the keeper once whole to learn the new files, then again with the
  // disk full after every possible number of bytes (or those of `limits`).
  void ExpectOldOrNew(const Files& before, const std::function<void()>& keeper, DiskLimits limits = {}) {
    const ScopedRandomSource fillers([](int range) { return range / 2; });
    Restore(before);
    keeper();
    const Files after = Snapshot();
    ASSERT_NE(after, before);
    size_t largest = 0;
    for (const auto& [name, bytes] : after) largest = std::max(largest, bytes.size());
    int keptOld = 0;
    for (size_t limit = limits.first; limit <= largest; limit += limits.step) {
      Restore(before);
      const std::string run0 = GetCfgField(cfg_field::kGamesWonThisRun);
      {
        qbtest::ScopedFileSizeLimit fullDisk(limit);
        keeper();
      }
      const Files now = Snapshot();
      ASSERT_EQ(now.size(), after.size()) << "limit " << limit;  // no temporary file stays
      for (const auto& [name, bytes] : now) {
        const auto old = before.find(name);
        const bool isOld = old != before.end() ? bytes == old->second : false;
        ASSERT_TRUE(isOld || bytes == after.at(name)) << name.toStdString() << " broken at limit " << limit;
        keptOld += isOld ? 1 : 0;
      }
      SetCfgField(cfg_field::kGamesWonThisRun, run0);
    }
    EXPECT_GT(keptOld, 0);
  }

  // Kills the keeper before each of its renames in turn; then the program
  // starts again (what an interrupted rewrite left is cleared away) and
  // `check` judges the files.
  void KillAtEachRewrite(const Files& before, const std::function<void()>& keeper,
                         const std::function<void(const Files& now, int killedAt)>& check) {
    const ScopedRandomSource fillers([](int range) { return range / 2; });
    const std::string run0 = GetCfgField(cfg_field::kGamesWonThisRun);
    qbtest::KillAtEachRewrite(
        data_.Path(), before,
        [&] {
          SetCfgField(cfg_field::kGamesWonThisRun, run0);
          keeper();
        },
        [&](int at) {
          SetCfgField(cfg_field::kGamesWonThisRun, run0);
          check(Snapshot(), at);
        });
    SetCfgField(cfg_field::kGamesWonThisRun, run0);
  }
};

// The longest of these runs, shared out: each test fills the disk at every
// fourth of the sizes, the first few bytes included, so that together they
// try every size and each still sees a file kept whole in its old state.
class CrashConsistencyByLimitsTest : public CrashConsistencyTest, public ::testing::WithParamInterface<int> {
 public:
  static constexpr int kShares = 4;

 protected:
  DiskLimits Limits(size_t step) const { return {GetParam() * step, kShares * step}; }
};

INSTANTIATE_TEST_SUITE_P(EveryFourthSize, CrashConsistencyByLimitsTest,
                         ::testing::Range(0, CrashConsistencyByLimitsTest::kShares));

}  // namespace

TEST_F(CrashConsistencyTest, Statistics) {
  ExpectOldOrNew({{"Stat.dat", Fixture("stat_two_games.dat")}}, [this] { UpdateGameStatistics(Finished(true)); });
}

TEST_P(CrashConsistencyByLimitsTest, HiScoresAndOverallScore) {
  Files before{{"Stat_scr.dat", Fixture("stat_scr_mixed.dat")}, {"Series_scr.dat", "[Version]\r\nVersion=0300\r\n"}};
  Restore(before);
  UpdateOverallScore(40, "Player 1", OverallUpdate::kAdd, 100, 300);
  before = Snapshot();
  ExpectOldOrNew(
      before, [this] { RecordHiScore(true, 12, "Player 1", "0000000012345", false, time_, date_, 60, 120, "01"); },
      Limits(1));
}

TEST_F(CrashConsistencyTest, GameLog) {
  const std::string line = BuildStatLogLine(Finished(false, 12));
  ExpectOldOrNew({{"Stat_log.dat", line}}, [this] { AppendStatLog(Finished(true, 245)); });
}

TEST_F(CrashConsistencyTest, SingleGameValues) {
  Restore({});
  CountSingleGameResult(12, "Player 1", true, true);
  ExpectOldOrNew(Snapshot(), [] { CountSingleGameResult(12, "Player 1", false, true); });
}

TEST_F(CrashConsistencyTest, RenamingAPlayer) {
  // Small files: every byte count of the largest is tried.
  Restore({{"Stat.dat", Fixture("stat_two_games.dat")}, {"Stat_log.dat", BuildStatLogLine(Finished(true, 245))}});
  UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 100, 300);
  CountSingleGameResult(12, "Player 1", true, true);
  ExpectOldOrNew(Snapshot(), [] { RenamePlayerInStatFiles("Player 1", "Zed"); });
}

// A rename of the current player killed at any of its rewrites (the journal,
// the five record files, the players list, "UserDefault"): after the next
// start every file holds the old name or every file the new one.
TEST_F(CrashConsistencyTest, RenamingAPlayerKilledAtAnyStepLeavesTheOldNameOrTheNewEverywhere) {
  Restore({{"Stat.dat", Fixture("stat_two_games.dat")},
           {"Stat_log.dat", BuildStatLogLine(Finished(true, 245)) + "\r\n"},
           {"Cfg.dat", "[Preference]\r\nUserDefault=Player 1\r\n[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\n"}});
  UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 100, 300);
  CountSingleGameResult(12, "Player 1", true, true);
  RecordHiScore(true, 12, "Player 1", "0000000012345", true, time_, date_, 60, 120, "01");
  const Files before = Snapshot();
  auto rename = [] { RenamePlayer("Player 1", "Zed", {"Player 2", "Zed"}, true); };
  rename();
  const Files after = Snapshot();
  for (const char* name : {"Stat.dat", "Stat_log.dat", "Stat_scr.dat", "STAT_GLO.DAT", "Stat_uni.dat", "Cfg.dat"})
    ASSERT_NE(before.at(name), after.at(name)) << name << " kept the old name";
  int kills = 0;
  KillAtEachRewrite(before, rename, [&](const Files&, int at) {
    ++kills;
    // The next start: the current player as the settings file names it.
    SetCfgField(cfg_field::kPlayer, platform::IniFile("DATA\\Cfg.dat").ReadString("Preference", "UserDefault", ""));
    CompleteInterruptedPlayerChange();
    const Files now = Snapshot();
    EXPECT_TRUE(now == before || now == after) << "killed at rewrite " << at;
    EXPECT_EQ(GetCfgField(cfg_field::kPlayer), now == after ? "Zed" : "Player 1") << "killed at rewrite " << at;
  });
  // The journal, five record files, the list and the current player.
  EXPECT_GE(kills, 8);
}

// Deleting a player killed at any of its rewrites (the journal, the
// statistics, the single-game values, the log, the players list): after the
// next start the player is whole everywhere or gone from everywhere.
TEST_F(CrashConsistencyTest, DeletingAPlayerKilledAtAnyStepLeavesThePlayerWholeOrGone) {
  SetCfgField(cfg_field::kPlayer, "Player 1");
  SetCfgField(cfg_field::kGameNumber, "40");
  Restore({{"Stat.dat", Fixture("stat_two_games.dat")},
           {"Stat_log.dat", BuildStatLogLine(Finished(true, 245)) + "\r\n"},
           {"Cfg.dat", "[Preference]\r\nUserDefault=Player 1\r\n[Users]\r\nUser001=Player 1\r\nUser002=Anna\r\n"}});
  SetCfgField(cfg_field::kPlayer, "Anna");
  UpdateGameStatistics(Finished(false, 30));
  CountSingleGameResult(40, "Anna", true, true);
  AppendStatLog(Finished(false, 30));
  SetCfgField(cfg_field::kPlayer, "Player 1");
  const Files before = Snapshot();
  auto remove = [] { DeletePlayer("Anna", {"Player 1"}); };
  // The fillers of the single-game values as the kills below draw them.
  const ScopedRandomSource fillers([](int range) { return range / 2; });
  remove();
  const Files after = Snapshot();
  for (const char* name : {"Stat.dat", "Stat_log.dat", "Stat_uni.dat", "Cfg.dat"})
    ASSERT_NE(before.at(name), after.at(name)) << name << " kept the player";
  EXPECT_FALSE(after.count("Player_rename.dat"));
  int kills = 0;
  KillAtEachRewrite(before, remove, [&](const Files&, int at) {
    ++kills;
    CompleteInterruptedPlayerChange();
    const Files now = Snapshot();
    EXPECT_TRUE(now == before || now == after) << "killed at rewrite " << at;
  });
  // The journal, three record files and the list.
  EXPECT_GE(kills, 5);
}

TEST_F(CrashConsistencyTest, ClearingAndTrimming) {
  Files before;
  for (const char* name : {"Stat.dat", "Stat_log.dat"})
    before[name] = Fixture((std::string("clearing/input/") + name).c_str());
  ExpectOldOrNew(before, [] { ClearStatistics({12, "Player 1", false, false}); });
  ExpectOldOrNew(before, [] { TrimStatLog(1); });
}

TEST_F(CrashConsistencyTest, EachKeeperReportsItsOwnFailureAndTheOthersGoOn) {
  // The hi-score file cannot be replaced (a folder stands in its place).
  ASSERT_TRUE(QDir(data_.Path()).mkdir("Stat_scr.dat"));
  EXPECT_TRUE(AppendStatLog(Finished(true, 245)));
  EXPECT_TRUE(UpdateGameStatistics(Finished(true)));
  EXPECT_EQ(RecordHiScore(true, 12, "Player 1", "0000000012345", false, time_, date_, 245, 120, "01"), -1);
  ASSERT_FALSE(MessageTexts().empty());
  for (const std::string& text : MessageTexts()) {
    EXPECT_EQ(text.rfind("Write error on file ", 0), 0u);
    EXPECT_NE(text.find("Stat_scr.dat"), std::string::npos) << text;
  }
  EXPECT_TRUE(Exists("Stat_log.dat"));
  EXPECT_TRUE(Exists("Stat.dat"));
  EXPECT_TRUE(Exists("STAT_GLO.DAT"));
}

TEST_F(CrashConsistencyTest, AWriteErrorNamesTheRealFileInTheDataFolder) {
  // A folder stands where each file should be written.
  const struct {
    const char* file;
    std::function<void()> write;
  } cases[] = {
      {"Game_end.dat", [this] { RecordFinishedGame(Finished(true)); }},
      {"Stat.dat", [this] { UpdateGameStatistics(Finished(true)); }},
      {"Stat_log.dat", [this] { AppendStatLog(Finished(true)); }},
      {"STAT_GLO.DAT", [] { UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 100, 300); }},
  };
  for (const auto& c : cases) {
    Restore({});
    ASSERT_TRUE(QDir(data_.Path()).mkdir(c.file)) << c.file;
    const size_t toldBefore = MessageTexts().size();
    c.write();
    const std::vector<std::string> texts = MessageTexts();
    bool named = false;
    for (size_t i = toldBefore; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].find('\\'), std::string::npos) << texts[i];
      const std::string lead = "Write error on file ";
      if (texts[i].rfind(lead, 0) != 0) continue;
      const std::string path = texts[i].substr(lead.size(), texts[i].find('\n') - lead.size());
      EXPECT_EQ(path, (data_.Path() + "/" + c.file).toStdString()) << texts[i];
      named = true;
    }
    EXPECT_TRUE(named) << c.file;
    QDir(data_.Path() + "/" + c.file).removeRecursively();
  }
}

TEST_F(CrashConsistencyTest, ThePlayersListIsWrittenInOneStep) {
  // Each name longer than the one before it: every partial list is a file
  // of its own size.
  const std::string users = "[Users]\r\nUser001=A\r\nUser002=B\r\nUser003=\r\n";
  const Files before{{"Cfg.dat", users}};
  ExpectOldOrNew(before, [] { SavePlayersList({"Bea", "Al", "Cyd"}); });

  Restore(before);
  SavePlayersList({"Bea", "Al", "Cyd"});
  const Files after = Snapshot();
  KillAtEachRewrite(before, [] { SavePlayersList({"Bea", "Al", "Cyd"}); }, [&](const Files& now, int at) {
    EXPECT_TRUE(now == before || now == after) << "killed at rewrite " << at << ": " << now.at("Cfg.dat");
  });
}

namespace {

// The series' result line of the game, as the end of a game writes it.
void WriteSeriesResult(const FinishedGame& game) {
  StringList lines;
  ASSERT_TRUE(LoadSeriesProgress(lines));
  RecordResultInProgress(lines, game.game, game.won, game.seconds, game.scoringMode, game.score,
                         [&](int) { return game.fullScore; });
  ASSERT_TRUE(SaveSeriesProgress(lines));
}

// A game of a running series ends: the records, then (after the celebration)
// the series' result line.
void EndSeriesGame(const FinishedGame& game) {
  const FinishedGameRecords records = RecordFinishedGame(game);
  WriteSeriesResult(game);
  FinishedGameSeriesResultWritten(records);
}

}  // namespace

TEST_F(CrashConsistencyTest, AGameKilledAtAnyStepOfItsRecordsIsCompletedOnceAtTheNextStart) {
  // Every file a game end writes already holds earlier games.
  Restore({{"Stat.dat", Fixture("stat_two_games.dat")},
            {"Stat_scr.dat", Fixture("stat_scr_mixed.dat")},
            {"Series_scr.dat", "[Version]\r\nVersion=0300\r\n"},
            {"Stat_log.dat", BuildStatLogLine(Finished(false, 12)) + "\r\n"}});
  UpdateOverallScore(40, "Player 1", OverallUpdate::kAdd, 100, 300);
  CountSingleGameResult(12, "Player 1", true, true);
  ASSERT_TRUE(SaveSeriesProgress(NewSeriesProgressLines(6, "Player 1", {"012", "028", "030"})));
  const Files before = Snapshot();

  const FinishedGame game = WonSeriesGame();
  const ScopedRandomSource fillers([](int range) { return range / 2; });
  const std::string run0 = GetCfgField(cfg_field::kGamesWonThisRun);
  EndSeriesGame(game);
  const Files after = Snapshot();
  for (const auto& [name, bytes] : before)
    if (name != "Series_scr.dat") { ASSERT_NE(bytes, after.at(name)) << name.toStdString() << " kept its bytes"; }
  EXPECT_FALSE(after.count("Game_end.dat"));
  SetCfgField(cfg_field::kGamesWonThisRun, run0);

  int kills = 0;
  KillAtEachRewrite(before, [&] { EndSeriesGame(game); }, [&](const Files& killed, int at) {
    ++kills;
    EXPECT_NE(killed, after) << "killed at rewrite " << at;
    // Killed before its journal was in place, the game is recorded nowhere;
    // after, everywhere.
    const Files& whole = killed.count("Game_end.dat") ? after : before;
    EXPECT_TRUE(CompleteInterruptedFinishedGame()) << at;
    const Files now = Snapshot();
    for (const auto& [name, bytes] : whole)
      EXPECT_EQ(now.count(name) ? now.at(name) : "<missing>", bytes) << name.toStdString() << " killed at " << at;
    EXPECT_EQ(now.size(), whole.size()) << "killed at " << at;
    // The start's own run counters stay its own.
    EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), run0);
  });
  // At least the journal, Stat.dat, Stat_uni.dat, Stat_scr.dat, STAT_GLO.DAT and the series.
  EXPECT_GE(kills, 6);

  // Killed after the series' result line, before the journal went: nothing
  // is counted twice.
  Restore(before);
  RecordFinishedGame(game);
  WriteSeriesResult(game);
  ASSERT_TRUE(Exists("Game_end.dat"));
  SetCfgField(cfg_field::kGamesWonThisRun, run0);
  EXPECT_TRUE(CompleteInterruptedFinishedGame());
  EXPECT_EQ(Snapshot(), after);
}

TEST_P(CrashConsistencyByLimitsTest, AGameCutShortByAFullDiskIsCompletedAtTheNextStart) {
  // Hi-score lists that hold the game's list already: a list made afresh
  // would bear the time of its making.
  Restore({{"Stat.dat", Fixture("stat_two_games.dat")},
            {"Stat_scr.dat", Fixture("stat_scr_mixed.dat")},
            {"Series_scr.dat", "[Version]\r\nVersion=0300\r\n"},
            {"Stat_log.dat", BuildStatLogLine(Finished(false, 12)) + "\r\n"}});
  UpdateOverallScore(40, "Player 1", OverallUpdate::kAdd, 100, 300);
  const Files before = Snapshot();
  FinishedGame game = Finished(true);
  game.freshDeal = true;
  const ScopedRandomSource fillers([](int range) { return range / 2; });
  const std::string run0 = GetCfgField(cfg_field::kGamesWonThisRun);
  RecordFinishedGame(game);
  const Files after = Snapshot();
  size_t largest = 0;
  for (const auto& [name, bytes] : after) largest = std::max(largest, bytes.size());
  const DiskLimits limits = Limits(7);
  for (size_t limit = limits.first; limit <= largest; limit += limits.step) {
    Restore(before);
    SetCfgField(cfg_field::kGamesWonThisRun, run0);
    {
      qbtest::ScopedFileSizeLimit fullDisk(limit);
      RecordFinishedGame(game);
    }
    SetCfgField(cfg_field::kGamesWonThisRun, run0);
    const Files cut = Snapshot();
    if (!cut.count("Game_end.dat")) {
      // Without a journal left the game was recorded everywhere or nowhere
      // (empty hi-score lists may have been made).
      if (cut == after) continue;
      for (const auto& [name, bytes] : before) EXPECT_EQ(cut.at(name), bytes) << name.toStdString() << " limit " << limit;
      continue;
    }
    // The rest is recorded at the next start.
    EXPECT_TRUE(CompleteInterruptedFinishedGame()) << "limit " << limit;
    EXPECT_EQ(Snapshot(), after) << "limit " << limit;
  }
}

namespace {

// What the records hold of game 12 by "Player 1", read through the keepers
// (whose reading repairs what is damaged).
struct GameCounted {
  long long statisticsWon = 0;
  long long singleGameWon = 0;
  long long bestScore = 0;
  StringList hiScores;
  std::string log;
  StringList series;
};

GameCounted ReadGameCounted(const QString& dataPath) {
  GameCounted counted;
  counted.statisticsWon = ReadGameStatistics(kOpenByName, 12, "Player 1").won;
  counted.singleGameWon = ReadSingleGameValues(12, "Player 1").won;
  for (const OverallGameValue& value : ReadOverallGameValues("Player 1"))
    if (value.game == 12) counted.bestScore = value.score;
  LoadHiScoreList(true, 12, "01", counted.hiScores);
  counted.log = qbtest::ReadAll(dataPath + "/Stat_log.dat");
  LoadSeriesProgress(counted.series);
  return counted;
}

std::string Damaged(std::string bytes, const std::string& sound, const std::string& damaged) {
  const size_t at = bytes.find(sound);
  EXPECT_NE(at, std::string::npos) << sound;
  if (at != std::string::npos) bytes.replace(at, sound.size(), damaged);
  return bytes;
}

// The value of `key` in a file of "key=value" lines with one character of it
// changed: its checksum no longer holds.
std::string WithValueGarbled(std::string bytes, const std::string& key) {
  const size_t at = bytes.find(key + "=");
  EXPECT_NE(at, std::string::npos) << key;
  if (at == std::string::npos) return bytes;
  char& c = bytes[at + key.size() + 3];
  c = c == '7' ? '8' : '7';
  return bytes;
}

}  // namespace

TEST_F(CrashConsistencyTest, AGameKilledWhileItsDamagedFilesAreRepairedIsCountedOnceAtTheNextStart) {
  // Every file the game goes into holds earlier games and is damaged where
  // its keeper repairs it as it loads it.
  Restore({{"Stat.dat", Damaged(Fixture("stat_two_games.dat"), "[0040]", "[0040")},
            {"Stat_scr.dat", Damaged(Fixture("stat_scr_mixed.dat"), "01-02=000500", "01-02=0x0500")},
            {"Series_scr.dat", "[Version]\r\nVersion=0300\r\n"},
            {"Stat_log.dat", BuildStatLogLine(Finished(false, 12)) + "\r\n"}});
  UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 100, 30);
  UpdateOverallScore(40, "Player 1", OverallUpdate::kAdd, 100, 300);
  CountSingleGameResult(12, "Player 1", true, true);
  CountSingleGameResult(13, "Player 1", true, true);
  ASSERT_TRUE(SaveSeriesProgress(NewSeriesProgressLines(6, "Player 1", {"012", "028", "030"})));
  Put("STAT_GLO.DAT", WithValueGarbled(Read("STAT_GLO.DAT"), "GS-0040"));
  Put("Stat_uni.dat", WithValueGarbled(Read("Stat_uni.dat"), "GW-0013"));
  const Files before = Snapshot();

  const FinishedGame game = WonSeriesGame();
  const ScopedRandomSource fillers([](int range) { return range / 2; });
  const std::string run0 = GetCfgField(cfg_field::kGamesWonThisRun);
  const GameCounted notCounted = ReadGameCounted(data_.Path());
  Restore(before);
  EndSeriesGame(game);
  SetCfgField(cfg_field::kGamesWonThisRun, run0);
  const GameCounted countedOnce = ReadGameCounted(data_.Path());
  ASSERT_NE(countedOnce.statisticsWon, notCounted.statisticsWon);
  ASSERT_NE(countedOnce.singleGameWon, notCounted.singleGameWon);
  ASSERT_NE(countedOnce.bestScore, notCounted.bestScore);
  ASSERT_NE(countedOnce.hiScores, notCounted.hiScores);
  ASSERT_NE(countedOnce.series, notCounted.series);

  int kills = 0;
  KillAtEachRewrite(before, [&] { EndSeriesGame(game); }, [&](const Files& killed, int at) {
    ++kills;
    const bool journalled = killed.count("Game_end.dat") > 0;
    EXPECT_TRUE(CompleteInterruptedFinishedGame()) << at;
    SetCfgField(cfg_field::kGamesWonThisRun, run0);
    const GameCounted& expected = journalled ? countedOnce : notCounted;
    const GameCounted now = ReadGameCounted(data_.Path());
    const std::string where = "killed at rewrite " + std::to_string(at) + (journalled ? " (journal written)" : "");
    EXPECT_EQ(now.statisticsWon, expected.statisticsWon) << where;
    EXPECT_EQ(now.singleGameWon, expected.singleGameWon) << where;
    EXPECT_EQ(now.bestScore, expected.bestScore) << where;
    EXPECT_EQ(now.hiScores, expected.hiScores) << where;
    EXPECT_EQ(now.log, expected.log) << where;
    EXPECT_EQ(now.series, expected.series) << where;
  });
  // The four repairs, the journal and the five files the game goes into.
  EXPECT_GE(kills, 10);
}

namespace {

// A folder that takes no new file, or a file that cannot be replaced, while
// this lives ("chattr +i": the folder's files stay writable in place). It
// stops root as well, where permissions do not. Not taken where the file
// system has no such flag or the test may not set it.
class ScopedImmutable {
 public:
  explicit ScopedImmutable(const QString& path)
      : descriptor_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK)) {
    int flags = 0;
    if (descriptor_ < 0 || ::ioctl(descriptor_, FS_IOC_GETFLAGS, &flags) != 0) return;
    flags |= FS_IMMUTABLE_FL;
    taken_ = ::ioctl(descriptor_, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ~ScopedImmutable() {
    int flags = 0;
    if (taken_ && ::ioctl(descriptor_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(descriptor_, FS_IOC_SETFLAGS, &flags);
    }
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  ScopedImmutable(const ScopedImmutable&) = delete;
  ScopedImmutable& operator=(const ScopedImmutable&) = delete;
  bool Taken() const { return taken_; }

 private:
  int descriptor_;
  bool taken_ = false;
};

// Every record file a game goes into holds earlier games.
Files EarlierGames(const std::string& logLine) {
  return {{"Stat.dat", Fixture("stat_two_games.dat")},
          {"Stat_scr.dat", Fixture("stat_scr_mixed.dat")},
          {"Series_scr.dat", "[Version]\r\nVersion=0300\r\n"},
          {"Stat_log.dat", logLine + "\r\n"}};
}

}  // namespace

// A data folder that takes no new file (its files stay writable in place):
// the journal cannot be written, so the game is recorded nowhere, not even
// in the log that could still be appended to, and one message says so
// plainly, which the next start leaves true.
TEST_F(CrashConsistencyTest, AGameEndingInAFolderThatTakesNoNewFileIsToldPlainlyThatItWasNotRecorded) {
  Restore(EarlierGames(BuildStatLogLine(Finished(false, 12))));
  UpdateOverallScore(40, "Player 1", OverallUpdate::kAdd, 100, 300);
  CountSingleGameResult(12, "Player 1", true, true);
  const Files before = Snapshot();
  {
    const ScopedImmutable folder(data_.Path());
    if (!folder.Taken()) GTEST_SKIP() << "the data folder cannot be made immutable here";
    RecordFinishedGame(Finished(true));
  }
  EXPECT_EQ(Snapshot(), before);
  ASSERT_EQ(MessageTexts().size(), 1u);
  const std::string told = MessageTexts()[0];
  EXPECT_EQ(told.rfind("Write error on file " + (data_.Path() + "/Game_end.dat").toStdString() + "\n", 0), 0u) << told;
  EXPECT_NE(told.find("\nThe won game of Freecell by Player 1 (ended 20260307 09:05:03) was not recorded: it is not "
                      "counted in the statistics, the hi-scores or the log."),
            std::string::npos)
      << told;
  // Nothing is left to complete: what was told stays true.
  EXPECT_TRUE(CompleteInterruptedFinishedGame());
  EXPECT_EQ(Snapshot(), before);
}

// Game A's files refuse it (its journal stays), then the folder refuses new
// files for game B: A is never told uncounted, since the next start counts
// it, and B is told plainly that it was not recorded.
TEST_F(CrashConsistencyTest, AnEarlierGameWaitingForTheNextStartIsNotToldUncountedAndTheNextGameIsToldUnrecorded) {
  Restore(EarlierGames(BuildStatLogLine(Finished(false, 12))));
  UpdateOverallScore(40, "Player 1", OverallUpdate::kAdd, 100, 300);
  CountSingleGameResult(12, "Player 1", true, true);
  const Files before = Snapshot();
  const GameStatistics statsBefore = ReadGameStatistics(kOpenByName, 12, "Player 1");
  const FinishedGame a = Finished(false, 100);
  const FinishedGame b = Finished(true, 200);
  const std::string run0 = GetCfgField(cfg_field::kGamesLostThisRun);
  {
    std::vector<std::unique_ptr<ScopedImmutable>> files;
    for (const auto& [name, bytes] : before) {
      files.push_back(std::make_unique<ScopedImmutable>(data_.Path() + "/" + name));
      if (!files.back()->Taken()) GTEST_SKIP() << "the record files cannot be made immutable here";
    }
    RecordFinishedGame(a);
  }
  ASSERT_TRUE(Exists("Game_end.dat"));
  {
    const ScopedImmutable folder(data_.Path());
    ASSERT_TRUE(folder.Taken());
    RecordFinishedGame(b);
  }
  bool toldUnrecorded = false;
  for (const std::string& text : MessageTexts()) {
    if (text.rfind("The lost game", 0) == 0) { EXPECT_EQ(text.find("not counted"), std::string::npos) << text; }
    if (text.rfind("The won game", 0) == 0)
      toldUnrecorded = toldUnrecorded || text.find(" was not recorded: it is not counted.") != std::string::npos;
  }
  EXPECT_TRUE(toldUnrecorded);

  // The next start: A is counted once, B nowhere, as told.
  SetCfgField(cfg_field::kGamesLostThisRun, run0);
  EXPECT_TRUE(CompleteInterruptedFinishedGame());
  EXPECT_FALSE(Exists("Game_end.dat"));
  const GameStatistics stats = ReadGameStatistics(kOpenByName, 12, "Player 1");
  EXPECT_EQ(stats.lost, statsBefore.lost + 1);
  EXPECT_EQ(stats.won, statsBefore.won);
  const std::string log = Read("Stat_log.dat");
  EXPECT_EQ(Occurrences(log, BuildStatLogLine(a)), 1) << log;
  EXPECT_EQ(Occurrences(log, BuildStatLogLine(b)), 0) << log;
}
