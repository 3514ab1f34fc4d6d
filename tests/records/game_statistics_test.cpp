/*
 * Checks how the result of each game changes a player's record in Stat.dat and how the record is
 * read back. UpdateGameStatistics adds a finished game to the record of its game and player,
 * creating file, section or line as needed, and then raises the counters of the run.
 * ReadGameStatistics and GetGameWonLostStatus read the same file, and a damaged record met on the
 * way is mended there, with a copy of the old file and one message. The tests set the
 * configuration fields before calling Finished, since the game they expect depends on them.
 */
#include "records/game_statistics.h"

#include <gtest/gtest.h>

#include "tests/records/records_fixture.h"

namespace {

using recordstest::Fixture;
using recordstest::RecordsTest;
using recordstest::kVersion;


class GameStatisticsTest : public RecordsTest {
 protected:
  // The line end in front makes the whole name match, so "Player 1" is not found inside a longer
  // name. A record is 67 characters long: six fields of 6, two of 12 and seven blanks. Only the
  // first match in the file is returned, and an absent player gives an empty text.
  std::string ReadRecord(const char* player) const {
    const std::string bytes = Read("Stat.dat");
    const std::string key = std::string("\r\n") + player + "=";
    const size_t at = bytes.find(key);
    return at == std::string::npos ? std::string() : bytes.substr(at + key.size(), 67);
  }
};

}  // namespace

TEST_F(GameStatisticsTest, FirstWinCreatesTheFileWithTheRecord) {
  EXPECT_TRUE(UpdateGameStatistics(Finished(true)));
  EXPECT_EQ(Read("Stat.dat"), kVersion + "\r\n[0012]\r\nPlayer 1=000001 000000 000001 000000 000001 000000 "
                                         "000000000120 000000000000\r\n");
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0001");
  EXPECT_EQ(GetCfgField(cfg_field::kGamesLostThisRun), "0000");
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(GameStatisticsTest, StreaksFollowEveryResult) {
  struct Step {
    bool won;
    const char* score;
    const char* record;
  };
  // The fields are won, lost, longest winning and losing streak, current winning and losing
  // streak, and total score. A result raises its own current streak and sets the other to 0; a
  // longest streak changes only when the current one passes it. In the last step 145 - 200 gives
  // -55, where the sign takes one of the twelve places.
  const Step steps[] = {
      {true, "100", "000001 000000 000001 000000 000001 000000 000000000100 000000000000"},
      {true, "50", "000002 000000 000002 000000 000002 000000 000000000150 000000000000"},
      {true, "0", "000003 000000 000003 000000 000003 000000 000000000150 000000000000"},
      // The first loss after three wins keeps the longest winning streak.
      {false, "-20", "000003 000001 000003 000001 000000 000001 000000000130 000000000000"},
      {false, "10", "000003 000002 000003 000002 000000 000002 000000000140 000000000000"},
      {true, "5", "000004 000002 000003 000002 000001 000000 000000000145 000000000000"},
      {false, "-200", "000004 000003 000003 000002 000000 000001 -00000000055 000000000000"},
  };
  for (const Step& step : steps) {
    SetCfgField(cfg_field::kGameScore, step.score);
    ASSERT_TRUE(UpdateGameStatistics(Finished(step.won)));
    EXPECT_EQ(ReadRecord("Player 1"), step.record) << "after score " << step.score;
  }
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0004");
  EXPECT_EQ(GetCfgField(cfg_field::kGamesLostThisRun), "0003");

  // The blanks around the name are ignored when reading, so this finds the same record.
  const GameStatistics stats = ReadGameStatistics(kOpenByName, 12, "  Player 1 ");
  EXPECT_EQ(stats.won, 4);
  EXPECT_EQ(stats.lost, 3);
  EXPECT_EQ(stats.longestWinning, 3);
  EXPECT_EQ(stats.longestLosing, 2);
  EXPECT_EQ(stats.currentLosing, 1);
  EXPECT_EQ(stats.totalScore, -55);
  EXPECT_EQ(stats.runWon, 4);
  EXPECT_EQ(stats.runLost, 3);
}

TEST_F(GameStatisticsTest, NothingIsCountedWhileDisabledOrBeforeTheFirstDeal) {
  // Doing nothing is a success here, so both calls return true. The fresh state below clears the
  // disabled flag and has no deal yet, so the second call tests that condition alone.
  state_.statisticsDisabled = true;
  EXPECT_TRUE(UpdateGameStatistics(Finished(true)));
  state_ = RecordGameState{};
  EXPECT_TRUE(UpdateGameStatistics(Finished(false)));
  EXPECT_FALSE(Exists("Stat.dat"));
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0000");
  EXPECT_EQ(GetCfgField(cfg_field::kGamesLostThisRun), "0000");
}

TEST_F(GameStatisticsTest, OnlyThePlayersRecordChanges) {
  const std::string before = Fixture("stat_two_games.dat");
  Put("Stat.dat", before);
  SetCfgField(cfg_field::kGameNumber, "8003");
  SetCfgField(cfg_field::kGameScore, "7");
  ASSERT_TRUE(UpdateGameStatistics(Finished(true)));
  std::string expected = before;
  const std::string old = "Player 1=000002 000005 000001 000003 000000 000002 000000000040 000000000000";
  const std::string now = "Player 1=000003 000005 000001 000003 000001 000000 000000000047 000000000000";
  // The search starts at the header [8003], so that only the record of this game is replaced. The
  // win ends a losing streak of 2, leaves the longest winning streak at 1 and raises the total
  // from 40 to 47.
  expected.replace(expected.find(old, expected.find("[8003]")), old.size(), now);
  EXPECT_EQ(Read("Stat.dat"), expected);

  // A new player joins the game's section; a last line without its line end
  // does not swallow the new line.
  SetCfgField(cfg_field::kPlayer, "Anna");
  // The game number and the score of 7 are still set, so Anna's first record holds one loss and 7
  // points.
  ASSERT_TRUE(UpdateGameStatistics(Finished(false)));
  EXPECT_EQ(Read("Stat.dat"),
            expected + "\r\nAnna=000000 000001 000000 000001 000000 000001 000000000007 000000000000\r\n");
}

TEST_F(GameStatisticsTest, DamagedRecordCountsOnFromItsReadableFieldsAndIsKeptAside) {
  RecordHooks hooks = GetRecordHooks();
  // The name comes with trailing blanks, which must not appear in the message.
  hooks.gameName = [](int game) { return game == 12 ? std::string("Freecell  ") : std::string(); };
  SetRecordHooks(hooks);
  const std::string damaged = kVersion + "\r\n[0012]\r\nPlayer 1=000004 000002 0000x3 000002 000001 000000 "
                                         "000000000145 000000000000\r\n";
  Put("Stat.dat", damaged);
  ASSERT_TRUE(UpdateGameStatistics(Finished(true)));
  // Only the longest winning streak was lost; the current streak of two
  // becomes the longest.
  EXPECT_EQ(ReadRecord("Player 1"), "000005 000002 000002 000002 000002 000000 000000000265 000000000000");
  EXPECT_EQ(Read("Stat.dat.bad"), damaged);
  // The user is told once, with the real files.
  ASSERT_EQ(MessageTexts().size(), 1u);
  const std::string told = MessageTexts()[0];
  EXPECT_NE(told.find("The statistics of Freecell for Player 1 in " + (data_.Path() + "/Stat.dat").toStdString() +
                      " were damaged.\nThe values that could be read are kept; the damaged ones were reset to zero."),
            std::string::npos)
      << told;
  EXPECT_EQ(KeptAs(told), (data_.Path() + "/Stat.dat.bad").toStdString());
  // The second win takes the current streak to 3 and the longest with it. The record is sound now,
  // so no further copy or message follows.
  ASSERT_TRUE(UpdateGameStatistics(Finished(true)));
  EXPECT_EQ(ReadRecord("Player 1"), "000006 000002 000003 000002 000003 000000 000000000385 000000000000");
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_FALSE(Exists("Stat.dat.bad2"));
}

TEST_F(GameStatisticsTest, AReaderMeetingADamagedRecordKeepsEveryFieldThatReadsAndTellsOnce) {
  // Each damaged field costs only itself, whichever field it is.
  struct Case {
    const char* record;
    GameStatistics expected;
  };
  // The expected values stand in the order won, lost, longest winning, longest losing, current
  // winning, current losing, total. The damage falls on the first field, a middle one and the
  // total, and each time that field alone becomes 0.
  const Case cases[] = {
      {"0000X1 000003 000002 000003 000000 000001 000000000500 000000000000", {0, 3, 2, 3, 0, 1, 500}},
      {"000004 000003 000002 00?003 000000 000001 000000000500 000000000000", {4, 3, 2, 0, 0, 1, 500}},
      {"000004 000003 000002 000003 000000 000001 0000000005#0 000000000000", {4, 3, 2, 3, 0, 1, 0}},
      // Cut short inside the total: the whole fields before it stand.
      {"000004 000003 000002 000003 000000 000001 00000", {4, 3, 2, 3, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    const std::string damaged = kVersion + "\r\n[0012]\r\nAnna=000007 000001 000004 000001 000000 000001 "
                                           "000000000900 000000000000\r\nPlayer 1=" + c.record + "\r\n";
    Put("Stat.dat", damaged);
    const size_t toldBefore = MessageTexts().size();
    // The statistics dialog's read, before any game is finished.
    const GameStatistics read = ReadGameStatistics(kOpenByName, 12, "Player 1");
    EXPECT_EQ(read.won, c.expected.won) << c.record;
    EXPECT_EQ(read.lost, c.expected.lost) << c.record;
    EXPECT_EQ(read.longestWinning, c.expected.longestWinning) << c.record;
    EXPECT_EQ(read.longestLosing, c.expected.longestLosing) << c.record;
    EXPECT_EQ(read.currentWinning, c.expected.currentWinning) << c.record;
    EXPECT_EQ(read.currentLosing, c.expected.currentLosing) << c.record;
    EXPECT_EQ(read.totalScore, c.expected.totalScore) << c.record;
    ASSERT_EQ(MessageTexts().size(), toldBefore + 1) << c.record;
    const std::string told = MessageTexts().back();
    EXPECT_NE(told.find("The statistics of game 12 for Player 1 in " + (data_.Path() + "/Stat.dat").toStdString() +
                        " were damaged."),
              std::string::npos)
        << told;
    EXPECT_EQ(LastKeptCopy(), damaged) << c.record;
    // The file holds the mended record; the other player's is untouched.
    EXPECT_EQ(ReadRecord("Player 1"), FormatGameStatisticsRecord(c.expected)) << c.record;
    EXPECT_EQ(ReadRecord("Anna"), "000007 000001 000004 000001 000000 000001 000000000900 000000000000");
    // Read again (the chooser's markers, the dialog opened again): not a word.
    EXPECT_EQ(ReadGameStatistics(kOpenByName, 12, "Player 1").lost, c.expected.lost) << c.record;
    // In the first case the number of wins was lost and reads 0, but a longest winning streak of 2
    // still proves a win, so the status is 1.
    EXPECT_EQ(GetGameWonLostStatus(12), c.expected.won + c.expected.longestWinning > 0 ? 1 : 2) << c.record;
    EXPECT_EQ(MessageTexts().size(), toldBefore + 1) << c.record;
  }
}

TEST_F(GameStatisticsTest, RunCountersAndStatusBelongToTheCurrentPlayerAndGame) {
  Put("Stat.dat", Fixture("stat_two_games.dat"));
  // The counters hold 2 and 1 for the current player and game only; another player or another game
  // must read 0, although their records are in the same file.
  SetCfgField(cfg_field::kGamesWonThisRun, "0002");
  SetCfgField(cfg_field::kGamesLostThisRun, "0001");

  GameStatistics other = ReadGameStatistics(kOpenByName, 12, "Anna");
  EXPECT_EQ(other.won, 7);
  EXPECT_EQ(other.runWon, 0);
  GameStatistics own = ReadGameStatistics(kOpenByName, 12, "Player 1");
  EXPECT_EQ(own.runWon, 2);
  EXPECT_EQ(own.runLost, 1);
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 8003, "Player 1").runWon, 0);
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 12, "player 1").won, 0);  // names are case-sensitive

  // Set back to 0 so that the status below rests on the records in the file alone.
  SetCfgField(cfg_field::kGamesWonThisRun, "0000");
  SetCfgField(cfg_field::kGamesLostThisRun, "0000");
  EXPECT_EQ(GetGameWonLostStatus(12), 1);
  EXPECT_EQ(GetGameWonLostStatus(8003), 1);
  EXPECT_EQ(GetGameWonLostStatus(40), 2);  // only losses
  EXPECT_EQ(GetGameWonLostStatus(41), 0);  // never played
}

TEST_F(GameStatisticsTest, ReadingCreatesAMissingFile) {
  const GameStatistics stats = ReadGameStatistics(kOpenByName, 12, "Anna");
  EXPECT_EQ(stats.won + stats.lost + stats.totalScore, 0);
  // The new file holds just the version lines: asking for a player does not add a section or an
  // empty record.
  EXPECT_EQ(Read("Stat.dat"), kVersion);
}

TEST_F(GameStatisticsTest, AFailedWriteCountsNothing) {
  const std::string before = Fixture("stat_two_games.dat");
  Put("Stat.dat", before);
  {
    // The limit is below the size of the present file, so the larger new one cannot be written in
    // full.
    qbtest::ScopedFileSizeLimit fullDisk(before.size() / 2);
    EXPECT_FALSE(UpdateGameStatistics(Finished(true)));
  }
  EXPECT_EQ(Read("Stat.dat"), before);
  // The run counters may rise only after the file is written, or they would count a game that the
  // statistics do not have.
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0000");
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0].rfind("Write error on file ", 0), 0u);
}
