/*
 * Checks that clearing records by game and player removes what was selected and leaves the rest of
 * the record files as they were. Tests put files into the fixture's data folder or build them
 * through the update functions, call a clearing or trimming function, then read the files back or
 * reload their values. The main clearing test compares whole files with stored fixtures, while the
 * others look at single counts, scores and messages. The failure cases also require that the log
 * keeps its old content and that no temporary file stays behind.
 */
#include "records/clear_records.h"

#include <gtest/gtest.h>

#include "foundation/scramble.h"
#include "foundation/text_utils.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/single_game_values.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::Fixture;
using recordstest::RecordsTest;

// Only these three files have stored expected contents; Stat_uni.dat and STAT_GLO.DAT are checked
// by the tests that fill them.
const char* const kFiles[] = {"Stat.dat", "Stat_log.dat", "Stat_scr.dat"};

class ClearRecordsTest : public RecordsTest {
 protected:
  // The folder is "input" for the starting state, otherwise the name of a clearing case.
  std::string Golden(const std::string& folder, const char* file) const {
    return Fixture(("clearing/" + folder + "/" + file).c_str());
  }
  void PutInput() const {
    for (const char* file : kFiles) Put(file, Golden("input", file));
  }
  // Won and lost joined in one string, so a single win reads "1/0" and a cleared entry "0/0".
  std::string Counts(int game, const std::string& player) const {
    const SingleGameValues v = ReadSingleGameValues(game, player);
    return IntToStr(v.won) + "/" + IntToStr(v.lost);
  }
  // The padding gives lines for different games and players the same length, so they differ only
  // in those two columns.
  std::string LogLine(int game, const std::string& player) const {
    return "20260307 09:05:03 000245 " + IntToStrZero(game, 4) + " " + FixWidth("G", 50) + " " +
           FixWidth(player, 30) + " Won  01 120    " + FixWidth("1", 15) + " 0610";
  }
};

struct ClearCase {
  const char* golden;
  // Initialised as game, player, allGames, allPlayers; the cases pass -1 or an empty name for a
  // part that covers everything.
  RecordSelection selection;
};

}  // namespace

TEST_F(ClearRecordsTest, ClearingFollowsTheSelectionInEveryFile) {
  const ClearCase cases[] = {
      {"one_game_one_player", {12, "Player 1", false, false}},
      {"all_games_one_player", {-1, " Player 1 ", true, false}},
      {"one_game_all_players", {12, "", false, true}},
      {"all_games_all_players", {-1, "", true, true}},
  };
  for (const ClearCase& c : cases) {
    SCOPED_TRACE(c.golden);
    // Each case starts from the full input again, because the previous one has already cleared
    // these files.
    PutInput();
    ASSERT_TRUE(ClearStatistics(c.selection));
    ASSERT_TRUE(ClearHiScores(c.selection, "01", {12, 40}));
    for (const char* file : kFiles) {
      SCOPED_TRACE(file);
      // Only the case with all games and all players expects the log to be gone; the other two
      // files must still exist then and match their expected contents.
      const bool logGoes = std::string(file) == "Stat_log.dat" && c.selection.allGames && c.selection.allPlayers;
      if (logGoes) EXPECT_FALSE(Exists(file));
      else EXPECT_EQ(Read(file), Golden(c.golden, file));
    }
    EXPECT_TRUE(MessageTexts().empty());
  }
}

TEST_F(ClearRecordsTest, ClearingStatisticsResetsTheSelectedSingleGameValuesOnly) {
  PutInput();
  // "Player 10" begins with "Player 1", so matching names by prefix would wrongly reset its count
  // for game 12.
  for (const auto& [game, player] : std::vector<std::pair<int, std::string>>{
           {12, "Player 1"}, {40, "Player 1"}, {12, "Player 10"}, {40, "Player 2"}}) {
    ASSERT_TRUE(CountSingleGameResult(game, player, true, true));
  }
  ASSERT_TRUE(ClearStatistics({12, "Player 1", false, false}));
  EXPECT_EQ(Counts(12, "Player 1"), "0/0");
  EXPECT_EQ(Counts(40, "Player 1"), "1/0");
  EXPECT_EQ(Counts(12, "Player 10"), "1/0");
  ASSERT_TRUE(ClearStatistics({40, "", false, true}));
  EXPECT_EQ(Counts(40, "Player 1"), "0/0");
  EXPECT_EQ(Counts(40, "Player 2"), "0/0");
  EXPECT_EQ(Counts(12, "Player 10"), "1/0");
  // Resetting entries must not leave a section with an empty name in the file.
  EXPECT_EQ(Read("Stat_uni.dat").find("[]"), std::string::npos);
  ASSERT_TRUE(ClearStatistics({-1, "", true, true}));
  EXPECT_FALSE(Exists("Stat_uni.dat"));
  EXPECT_TRUE(MessageTexts().empty());
}

// Nothing to clear counts as success, and clearing must neither create a file nor show a message.
TEST_F(ClearRecordsTest, MissingFilesAreSkipped) {
  EXPECT_TRUE(ClearStatistics({12, "Player 1", false, false}));
  EXPECT_TRUE(ClearHiScores({12, "", false, true}, "01", {12}));
  EXPECT_TRUE(ClearHiScores({-1, "Player 1", true, false}, "01", {12}));
  EXPECT_TRUE(qbtest::FilesIn(data_.Path()).empty());
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ClearRecordsTest, ClearingEverythingAlsoReachesSingleGameValuesLeftWithoutStatistics) {
  // Only a single game result is recorded, so the clearing cannot depend on finding Stat.dat
  // first.
  ASSERT_TRUE(CountSingleGameResult(12, "Player 1", true, true));
  ASSERT_TRUE(ClearStatistics({-1, "", true, true}));
  EXPECT_FALSE(Exists("Stat_uni.dat"));
  EXPECT_FALSE(Exists("Stat.dat"));
}

TEST_F(ClearRecordsTest, ClearingAllHiScoresAlsoClearsAnOverallScoreLeftWithoutThem) {
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 300, 500));
  ASSERT_TRUE(Exists("STAT_GLO.DAT"));
  ASSERT_FALSE(Exists("Stat_scr.dat"));
  EXPECT_TRUE(ClearHiScores({-1, "", true, true}, "01", {12}));
  EXPECT_FALSE(Exists("STAT_GLO.DAT"));
  StringList list;
  LoadHiScoreList(true, 12, "01", list);
  EXPECT_TRUE(IsEmptyHiScoreEntry(list[0]));  // no default list after clearing
}

TEST_F(ClearRecordsTest, RemovedEntriesTakeOnlyTheirOwnPlayersOverallScore) {
  // "Ann" and "ann" are two players; only the exact name loses its share.
  ASSERT_TRUE(UpdateOverallScore(12, "Ann", OverallUpdate::kAdd, 300, 500));
  ASSERT_TRUE(UpdateOverallScore(40, "Ann", OverallUpdate::kAdd, 100, 200));
  ASSERT_TRUE(UpdateOverallScore(12, "ann", OverallUpdate::kAdd, 200, 400));
  // These entries carry the same scores as the overall updates for game 12: 500 for "Ann" and 400
  // for "ann".
  StringList list = {BuildHiScoreEntry(500, 300, date_, time_, "Ann", "1", true),
                     BuildHiScoreEntry(400, 200, date_, time_, "ann", "2", true)};
  std::string file = "[Version]\r\nVersion=0300\r\n\r\n[0012]\r\n";
  const StringList keys = HiScoreKeys("01");
  // Keys beyond the two entries get the empty entry, so the section holds a full list.
  for (size_t i = 0; i < keys.size(); ++i) file += keys[i] + "=" + (i < list.size() ? list[i] : EmptyHiScoreEntry()) + "\r\n";
  Put("Stat_scr.dat", file);
  state_ = RecordGameState{};  // cleared before the first deal of the run
  // The leading blank does not prevent the match with "Ann".
  ASSERT_TRUE(RemoveHiScoreEntries(12, " Ann", "01", false));

  std::vector<OverallScoreRow> rows;
  ReadOverallScores(rows);
  ASSERT_EQ(rows.size(), 2u);
  // "Ann" had 500 + 200 = 700 and loses the 500 of game 12, which leaves 200 and puts her below
  // the untouched 400 of "ann".
  EXPECT_EQ(rows[0].player + " " + IntToStr(rows[0].score), "ann 400");
  EXPECT_EQ(rows[1].player + " " + IntToStr(rows[1].score), "Ann 200");
  StringList after;
  LoadHiScoreList(true, 12, "01", after);
  // The player's name takes 30 characters from offset 32. The entry of "ann" has moved up from
  // second place to first.
  EXPECT_EQ(TrimRightBlanks(after[0].substr(32, 30)), "ann");
  EXPECT_TRUE(IsEmptyHiScoreEntry(after[1]));
}

TEST_F(ClearRecordsTest, ClearedSeriesScoresProduceNoDefaultList) {
  Put("Series_scr.dat", "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\n01-01=x\r\n");
  // The refusal answers the call that asks for confirmation; the call with false clears without
  // asking, so only one question is recorded at the end.
  messages_.Answer(platform::kResultNo);
  EXPECT_FALSE(ClearSeriesStatistics(true));
  EXPECT_NE(Read("Series_scr.dat").find("[0001]"), std::string::npos);
  EXPECT_TRUE(ClearSeriesStatistics(false));
  EXPECT_EQ(Read("Series_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Are you sure you want to clear all the Series statistics?"});
}

TEST_F(ClearRecordsTest, TrimmingKeepsTheLastLinesInOrder) {
  std::string log;
  for (int i = 1; i <= 5; ++i) log += LogLine(i, "P") + "\r\n";
  log += "short line without its end";
  struct Case {
    long long keep;
    std::string expected;
  };
  const std::string last = "short line without its end\r\n";
  for (const Case& c : {Case{1, last}, Case{2, LogLine(5, "P") + "\r\n" + last}, Case{6, log}, Case{9, log}}) {
    SCOPED_TRACE(c.keep);
    Put("Stat_log.dat", log);
    EXPECT_EQ(CountStatLogRecords(), 6);  // real lines, whatever their lengths
    ASSERT_TRUE(TrimStatLog(c.keep));
    EXPECT_EQ(Read("Stat_log.dat"), c.expected);
    EXPECT_FALSE(Exists("_STAT_LOG.TMP"));
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ClearRecordsTest, AFailedTrimLeavesTheLogAsItWas) {
  const std::string log = LogLine(1, "A") + "\r\n" + LogLine(2, "B") + "\r\n" + LogLine(3, "C") + "\r\n";
  Put("Stat_log.dat", log);
  std::string movedFrom;
  // The callback takes the place of the rename and reports failure, after checking that the
  // temporary file already holds the one kept line.
  ASSERT_FALSE(TrimStatLog(1, [&](const std::string& from, const std::string&) {
    movedFrom = from;
    EXPECT_EQ(Read("_STAT_LOG.TMP"), LogLine(3, "C") + "\r\n");  // written whole before the rename
    return false;
  }));
  EXPECT_NE(movedFrom.find("_STAT_LOG.TMP"), std::string::npos);
  EXPECT_EQ(Read("Stat_log.dat"), log);
  EXPECT_FALSE(Exists("_STAT_LOG.TMP"));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0].rfind("Error in renaming the file: ", 0), 0u);

  {
    // Ten bytes are fewer than one log line, so here the writing itself fails. The inner block
    // lifts the limit before the files are checked.
    qbtest::ScopedFileSizeLimit fullDisk(10);
    EXPECT_FALSE(TrimStatLog(1));
  }
  EXPECT_EQ(Read("Stat_log.dat"), log);
  EXPECT_FALSE(Exists("_STAT_LOG.TMP"));
  EXPECT_EQ(MessageTexts().size(), 2u);
}
