// A record write cut short at any byte (as by a full disk) leaves each file
// either as it was or as the whole new version, and no temporary file.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "foundation/shared_random.h"
#include "records/clear_records.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/players.h"
#include "records/single_game_values.h"
#include "records/stat_log.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::Fixture;
using recordstest::RecordsTest;

using Files = std::map<QString, std::string>;

class CrashConsistencyTest : public RecordsTest {
 protected:
  Files Snapshot() const {
    Files files;
    for (const QString& name : qbtest::FilesIn(data_.Path())) files[name] = qbtest::ReadAll(data_.Path() + "/" + name);
    return files;
  }
  void Restore(const Files& files) const {
    for (const QString& name : qbtest::FilesIn(data_.Path())) QFile::remove(data_.Path() + "/" + name);
    for (const auto& [name, bytes] : files) qbtest::WriteAll(data_.Path() + "/" + name, bytes);
  }

  // Runs the keeper once whole to learn the new files, then again with the
  // disk full after every possible number of bytes.
  void ExpectOldOrNew(const Files& before, const std::function<void()>& keeper) {
    const ScopedRandomSource fillers([](int range) { return range / 2; });
    Restore(before);
    keeper();
    const Files after = Snapshot();
    ASSERT_NE(after, before);
    size_t largest = 0;
    for (const auto& [name, bytes] : after) largest = std::max(largest, bytes.size());
    int keptOld = 0;
    for (size_t limit = 0; limit <= largest; ++limit) {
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
};

}  // namespace

TEST_F(CrashConsistencyTest, Statistics) {
  ExpectOldOrNew({{"Stat.dat", Fixture("stat_two_games.dat")}}, [this] { UpdateGameStatistics(Finished(true)); });
}

TEST_F(CrashConsistencyTest, HiScoresAndOverallScore) {
  Files before{{"Stat_scr.dat", Fixture("stat_scr_mixed.dat")}, {"Series_scr.dat", "[Version]\r\nVersion=0300\r\n"}};
  Restore(before);
  UpdateOverallScore(40, "Player 1", kOverallAdd, 100, 300);
  before = Snapshot();
  ExpectOldOrNew(before,
                 [this] { RecordHiScore(true, 12, "Player 1", "0000000012345", false, time_, date_, 60, 120, "01"); });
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
  UpdateOverallScore(12, "Player 1", kOverallAdd, 100, 300);
  CountSingleGameResult(12, "Player 1", true, true);
  ExpectOldOrNew(Snapshot(), [] { RenamePlayerInStatFiles("Player 1", "Zed"); });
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
