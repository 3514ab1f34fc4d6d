/*
 * Checks the statistics log, a text file with one fixed-width line for each finished game.
 * AppendStatLog writes the line that BuildStatLogLine makes and ends it with CR LF, and
 * CountStatLogLines tells how many the file holds. An append that has nothing to log still reports
 * success, while a failed write gives false and a message.
 */
#include "records/stat_log.h"

#include <gtest/gtest.h>

#include "foundation/text_utils.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::RecordsTest;

class StatLogTest : public RecordsTest {
 protected:
  std::string Sep() const { return std::string(1, LocaleTimeSeparator()); }
  // Each field is padded to its width: the game name to 50 (8 + 42), the player to 30 (8 + 22),
  // the deal number to 15 (13 + 2).
  std::string WonLine() const {
    return "20260307 09" + Sep() + "05" + Sep() + "03 000245 0012 Freecell" + std::string(42, ' ') + " Player 1" +
           std::string(22, ' ') + " Won  01 120    0000000012345   0610";
  }
};

}  // namespace

TEST_F(StatLogTest, LinesAreAppendedByteForByte) {
  const std::string won = WonLine();
  ASSERT_EQ(won.size(), 147u);
  EXPECT_EQ(won.substr(112, 5), "Won  ");  // columns 113-117
  EXPECT_EQ(won.substr(117, 2), "01");     // columns 118-119
  EXPECT_EQ(BuildStatLogLine(Finished(true, 245)), won);

  ASSERT_TRUE(AppendStatLog(Finished(true, 245)));
  // These values try the edges of the fields: 55 letters are cut to 50, 30 fill the player's field
  // exactly, and an empty deal number becomes 15 blanks so that the last column keeps its place.
  SetCfgField(cfg_field::kGameNumber, "8001");
  SetCfgField(cfg_field::kGameName, std::string(55, 'G'));
  SetCfgField(cfg_field::kPlayer, std::string(30, 'P'));
  SetCfgField(cfg_field::kGameScore, "-35");
  SetCfgField(cfg_field::kDealNumber, "");
  FinishedGame lost = Finished(false, 3723);
  lost.date = QDate(2025, 12, 31);
  lost.time = QTime(23, 59, 59);
  ASSERT_TRUE(AppendStatLog(lost));
  const std::string lostLine = "20251231 23" + Sep() + "59" + Sep() + "59 003723 8001 " + std::string(50, 'G') + " " +
                           std::string(30, 'P') + " Lost 01 -35    " + std::string(15, ' ') + " 0610";
  EXPECT_EQ(Read("Stat_log.dat"), won + "\r\n" + lostLine + "\r\n");
  EXPECT_EQ(CountStatLogLines(), 2);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(StatLogTest, NothingIsLoggedWhileDisabledOrBeforeTheFirstDeal) {
  state_.statisticsDisabled = true;
  EXPECT_TRUE(AppendStatLog(Finished(true, 10)));
  state_ = RecordGameState{};
  EXPECT_TRUE(AppendStatLog(Finished(true, 10)));
  EXPECT_FALSE(Exists("Stat_log.dat"));
}

TEST_F(StatLogTest, ALastLineWithoutItsLineEndStaysALine) {
  const std::string first = BuildStatLogLine(Finished(false, 12));
  Put("Stat_log.dat", first);
  // The missing line end has to be written first, or the two games would run together into one
  // line.
  ASSERT_TRUE(AppendStatLog(Finished(true, 245)));
  EXPECT_EQ(Read("Stat_log.dat"), first + "\r\n" + WonLine() + "\r\n");
  EXPECT_EQ(CountStatLogLines(), 2);
}

TEST_F(StatLogTest, LinesAreCountedByTheFirstLinesLength) {
  EXPECT_EQ(CountStatLogLines(), 0);
  Put("Stat_log.dat", "");
  EXPECT_EQ(CountStatLogLines(), 0);
  const std::string line = BuildStatLogLine(Finished(true, 1)) + "\r\n";
  Put("Stat_log.dat", line + line + line);
  EXPECT_EQ(CountStatLogLines(), 3);
}

TEST_F(StatLogTest, AFailedAppendTakesBackWhatItWrote) {
  const std::string line = BuildStatLogLine(Finished(true, 1)) + "\r\n";
  Put("Stat_log.dat", line);
  {
    // A line with its end takes 149 bytes, so the limit of 189 lets only 40 bytes of the second
    // one through. The file must then be cut back to its old length, or half a line would stay.
    qbtest::ScopedFileSizeLimit fullDisk(line.size() + 40);
    EXPECT_FALSE(AppendStatLog(Finished(true, 245)));
  }
  EXPECT_EQ(Read("Stat_log.dat"), line);
  ASSERT_EQ(messages_.Requests().size(), 1u);
  EXPECT_EQ(MessageTexts()[0].rfind("Write error on file ", 0), 0u);
}
