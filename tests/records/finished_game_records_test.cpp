#include <gtest/gtest.h>

#include "records/finished_game_records.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/stat_log.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::RecordsTest;

class FinishedGameRecordsTest : public RecordsTest {};

}  // namespace

TEST_F(FinishedGameRecordsTest, AWonGameIsRecordedEverywhere) {
  SetCfgField(cfg_field::kGameScore, "50");
  std::vector<std::string> order;
  const FinishedGameRecords records = RecordFinishedGame(Finished(true), [&] {
    order.push_back(Exists("Stat_log.dat") && Exists("Stat.dat") && !Exists("Stat_scr.dat") ? "after stats" : "early");
  });
  EXPECT_EQ(order, std::vector<std::string>{"after stats"});
  EXPECT_TRUE(records.logWritten);
  EXPECT_TRUE(records.statisticsWritten);
  EXPECT_EQ(records.hiScorePosition, 1);  // after the default 52, before 49

  EXPECT_EQ(Read("Stat_log.dat"), BuildStatLogLine(Finished(true, 245)) + "\r\n");
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 12, "Player 1").won, 1);
  StringList list;
  LoadHiScoreList(true, 12, "01", list);
  EXPECT_EQ(Copy(list[1], 1, 13), "000050 000245");
  EXPECT_EQ(Copy(list[1], 80, 4), "Won ");
  std::vector<OverallScoreRow> rows;
  ASSERT_TRUE(ReadOverallScores(rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].score, 50);
}

TEST_F(FinishedGameRecordsTest, NothingIsRecordedWhileTheStatisticsAreDisabled) {
  state_.statisticsDisabled = true;
  const FinishedGameRecords records = RecordFinishedGame(Finished(false));
  EXPECT_TRUE(records.logWritten);
  EXPECT_TRUE(records.statisticsWritten);
  EXPECT_EQ(records.hiScorePosition, -1);
  EXPECT_TRUE(qbtest::FilesIn(data_.Path()).empty());
}
