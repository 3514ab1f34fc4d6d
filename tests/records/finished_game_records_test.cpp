/*
 * Checks that a finished game reaches all its record files, or is kept so that it can be completed
 * later. RecordFinishedGame writes the game to the journal Game_end.dat before it touches the
 * records and removes the journal once all of them are written. A journal that is still there is
 * completed by CompleteInterruptedFinishedGame at the next start, or by the next
 * RecordFinishedGame of the same run. When the journal is damaged, or its game still cannot be
 * written at start, it is set aside as a copy and the user is told.
 */
#include "records/finished_game_records.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

#include "records/finished_game_journal.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/single_game_values.h"
#include "records/stat_log.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::RecordsTest;

class FinishedGameRecordsTest : public RecordsTest {};

}  // namespace

TEST_F(FinishedGameRecordsTest, AWonGameIsRecordedEverywhere) {
  // The score is set before the game is built, so that it counts 50 points and not the 120 of the
  // other tests. That puts it between two default hi-scores, at the zero-based position 1.
  SetCfgField(cfg_field::kGameScore, "50");
  FinishedGame game = Finished(true);
  game.freshDeal = true;
  const FinishedGameRecords records = RecordFinishedGame(game);
  EXPECT_TRUE(records.logWritten);
  EXPECT_TRUE(records.statisticsWritten);
  EXPECT_TRUE(records.allWritten);
  EXPECT_EQ(ReadSingleGameValues(12, "Player 1").won, 1);
  EXPECT_FALSE(Exists("Game_end.dat"));  // the game is whole
  EXPECT_EQ(records.hiScorePosition, 1);  // after the default 52, before 49

  EXPECT_EQ(Read("Stat_log.dat"), BuildStatLogLine(Finished(true, 245)) + "\r\n");
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 12, "Player 1").won, 1);
  StringList list;
  LoadHiScoreList(true, 12, "01", list);
  // Columns count from 1: the score and the time in seconds fill 1 to 13, and the result stands at
  // 80. The 245 seconds are the same as in the log line above.
  EXPECT_EQ(Copy(list[1], 1, 13), "000050 000245");
  EXPECT_EQ(Copy(list[1], 80, 4), "Won ");
  std::vector<OverallScoreRow> rows;
  ASSERT_TRUE(ReadOverallScores(rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].score, 50);
}

TEST_F(FinishedGameRecordsTest, NothingIsRecordedWhileTheStatisticsAreDisabled) {
  // The results are still true, since they mean that no write failed, not that something was
  // written. Position -1 stands for no place in the list, and the empty folder shows that not even
  // a journal was made.
  state_.statisticsDisabled = true;
  const FinishedGameRecords records = RecordFinishedGame(Finished(false));
  EXPECT_TRUE(records.logWritten);
  EXPECT_TRUE(records.statisticsWritten);
  EXPECT_EQ(records.hiScorePosition, -1);
  EXPECT_TRUE(qbtest::FilesIn(data_.Path()).empty());
}

TEST_F(FinishedGameRecordsTest, WithoutItsJournalTheGameIsRecordedNowhere) {
  // A folder with the journal's name keeps a file of that name from being opened for writing, on
  // any disk and with any rights.
  ASSERT_TRUE(QDir(data_.Path()).mkdir("Game_end.dat"));  // the journal cannot be written
  const FinishedGameRecords records = RecordFinishedGame(Finished(true));
  EXPECT_FALSE(records.allWritten);
  // Without a journal a crash halfway could not be completed, so a game that cannot be journalled
  // must not reach any of the records.
  for (const char* file : {"Stat_log.dat", "Stat.dat", "Stat_uni.dat", "STAT_GLO.DAT"}) EXPECT_FALSE(Exists(file)) << file;
  EXPECT_EQ(Read("Stat_scr.dat").find("Player 1"), std::string::npos);  // at most an empty list was made
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0].rfind("Write error on file ", 0), 0u) << MessageTexts()[0];
}

TEST_F(FinishedGameRecordsTest, AJournalLeftBehindIsCompletedQuietlyAtStartInTheRunOfItsGame) {
  // The game's journal was written; the program died before any record.
  SetCfgField(cfg_field::kGamesWonThisRun, "0004");
  FinishedGame game = Finished(true);
  game.freshDeal = true;
  // The two texts are counters of the run in which the game ended. They differ from the "0000"
  // that the next start sets below, so a mix-up of the two runs would show.
  FinishedGameJournal journal{game, "0004", "0001", {}};
  // The stamps are taken before any record is written, so they describe the files as they were
  // without this game.
  for (const char* file : {kStatLogFile, kStatisticsFile, kSingleGameValuesFile, kGameHiScoreFile, kOverallScoreFile})
    journal.stamps[file] = RecordFileStamp(file);
  ASSERT_TRUE(WriteFinishedGameJournal(journal));

  // The next start: nothing dealt yet, its own run counters at 0.
  state_.gameStarted = 0;
  SetCfgField(cfg_field::kGamesWonThisRun, "0000");
  int announced = 0;
  // The other hooks are copied along and stay in force; only the announcement is replaced by a
  // counter, which must stay at 0 because the hi-score belongs to a game of an earlier run.
  RecordHooks hooks = GetRecordHooks();
  hooks.announceHiScore = [&](int, int, const std::string&) { ++announced; };
  SetRecordHooks(hooks);
  ASSERT_TRUE(CompleteInterruptedFinishedGame());

  EXPECT_EQ(Read("Stat_log.dat"), BuildStatLogLine(game) + "\r\n");
  RecordFile file(RecordFileName(kStatisticsFile));
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.ValueOr("0012", "Player 1", ""), "000001 000000 000001 000000 000001 000000 000000000120 000000000000");
  EXPECT_EQ(ReadSingleGameValues(12, "Player 1").won, 1);
  StringList list;
  LoadHiScoreList(true, 12, "01", list);
  EXPECT_EQ(TrimRightBlanks(Copy(list[0], 33, 30)), "Player 1");
  std::vector<OverallScoreRow> rows;
  ASSERT_TRUE(ReadOverallScores(rows));
  EXPECT_EQ(rows[0].score, 120);
  EXPECT_EQ(announced, 0);
  // The completed game counts in the player's lasting statistics but not in the counters of the
  // run that has just begun.
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0000");
  EXPECT_FALSE(Exists("Game_end.dat"));
  EXPECT_TRUE(MessageTexts().empty());

  // Completed once: a second start finds nothing to do.
  const std::string log = Read("Stat_log.dat");
  // With no journal to complete the call still succeeds, and the unchanged log shows that the game
  // was not added twice.
  ASSERT_TRUE(CompleteInterruptedFinishedGame());
  EXPECT_EQ(Read("Stat_log.dat"), log);
}

namespace {

// Statistics of many games: a file too large to be written again once the
// disk holds no more than half of it, where a journal and a log line fit.
std::string LargeStatistics() {
  std::string bytes = "[Version]\r\nVersion=0300\r\n";
  // Each of the 100 sections takes 88 bytes, and the version lines take 25, so the file has 8825
  // bytes and half of it is 4412. The added zero makes the headers four digits wide, from [0100]
  // to [0199], so game 12 is not among them.
  for (int game = 100; game < 200; ++game)
    bytes += "\r\n[0" + std::to_string(game) +
             "]\r\nPlayer 2=000001 000000 000001 000000 000001 000000 000000000120 000000000000\r\n";
  return bytes;
}

}  // namespace

TEST_F(FinishedGameRecordsTest, AGameLeftIncompleteByAFullDiskIsCompletedBeforeTheNextGameIsJournalled) {
  const std::string statistics = LargeStatistics();
  Put("Stat.dat", statistics);
  {
    // The journal and the log line fit under the limit, but the statistics would have to be
    // written again in full, so the game stops partway and its journal has to stay.
    qbtest::ScopedFileSizeLimit fullDisk(statistics.size() / 2);
    EXPECT_FALSE(RecordFinishedGame(Finished(true)).allWritten);
  }
  ASSERT_TRUE(Exists("Game_end.dat"));
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 12, "Player 1").won, 0);
  // Room again: the next game of the run ends.
  const FinishedGameRecords second = RecordFinishedGame(Finished(false));
  // This call has two games to write: the one in the journal comes first, and only then may the
  // journal be used for the new game, or the first would be lost.
  EXPECT_TRUE(second.allWritten);
  EXPECT_FALSE(Exists("Game_end.dat"));
  const GameStatistics stats = ReadGameStatistics(kOpenByName, 12, "Player 1");
  EXPECT_EQ(stats.won, 1);
  EXPECT_EQ(stats.lost, 1);
  // Both games count in the run, in the order they ended.
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0001");
  EXPECT_EQ(GetCfgField(cfg_field::kGamesLostThisRun), "0001");
  // Comparing the whole log shows that the first game's line stands there once, although that game
  // was taken up twice.
  EXPECT_EQ(Read("Stat_log.dat"), BuildStatLogLine(Finished(true)) + "\r\n" + BuildStatLogLine(Finished(false)) + "\r\n");
}

TEST_F(FinishedGameRecordsTest, AJournalWhoseGameStillCannotBeWrittenIsSetAsideAndToldOnce) {
  const std::string statistics = LargeStatistics();
  Put("Stat.dat", statistics);
  {
    qbtest::ScopedFileSizeLimit fullDisk(statistics.size() / 2);
    RecordFinishedGame(Finished(true));
    ASSERT_TRUE(Exists("Game_end.dat"));
    const std::string journal = Read("Game_end.dat");
    // Counted after the first failure, which may already have left messages of its own.
    const size_t before = MessageTexts().size();
    // The next start, on a disk still full: the write error, then what was
    // not recorded.
    EXPECT_TRUE(CompleteInterruptedFinishedGame());
    ASSERT_GT(MessageTexts().size(), before);
    const std::string told = MessageTexts().back();
    for (const char* part : {"The won game of Freecell by Player 1", "could not be recorded in", "Stat.dat"})
      EXPECT_NE(told.find(part), std::string::npos) << part << " in: " << told;
    EXPECT_FALSE(Exists("Game_end.dat"));
    // The journal was read before the call because the call removes it; the copy must hold the
    // same bytes, as it is now the only trace of the missing records.
    EXPECT_EQ(LastKeptCopy(), journal);
    // The start after it meets nothing more.
    const size_t messages = MessageTexts().size();
    EXPECT_TRUE(CompleteInterruptedFinishedGame());
    EXPECT_EQ(MessageTexts().size(), messages);
  }
  // The failed writes left the old statistics whole, not cut off at the limit.
  EXPECT_EQ(Read("Stat.dat"), statistics);
}

TEST_F(FinishedGameRecordsTest, ADamagedJournalIsSetAsideAndToldNeverReplayed) {
  FinishedGame game = Finished(true);
  game.freshDeal = true;
  auto journalOf = [](const FinishedGame& g) {
    FinishedGameJournal journal{g, "0000", "0000", {}};
    for (const char* file : {kStatisticsFile, kSingleGameValuesFile, kGameHiScoreFile, kOverallScoreFile})
      journal.stamps[file] = RecordFileStamp(file);
    return journal;
  };
  // These three journals are written by the regular writer and so are complete in form. Only a
  // check of the values themselves can turn them down.
  FinishedGame noGame = game;
  noGame.game = 99999;
  FinishedGame noPlayer = game;
  noPlayer.player = "";
  FinishedGame longTime = game;
  longTime.seconds = 12345678;
  const struct {
    const char* what;
    // The functions return nothing because ASSERT_TRUE needs that. A failure inside one leaves
    // only that function, and the loop goes on with the checks.
    std::function<void()> write;
  } cases[] = {
      {"cut short", [&] {
         ASSERT_TRUE(WriteFinishedGameJournal(journalOf(game)));
         Put("Game_end.dat", Read("Game_end.dat").substr(0, 90));
       }},
      {"a value edited", [&] {
         ASSERT_TRUE(WriteFinishedGameJournal(journalOf(game)));
         std::string bytes = Read("Game_end.dat");
         const size_t at = bytes.find("Score=120");
         ASSERT_NE(at, std::string::npos);
         // The line keeps the form of a name and a number, three characters longer than before, so
         // the change cannot be noticed just by reading the fields.
         bytes.replace(at, 9, "Score=-99999");
         Put("Game_end.dat", bytes);
       }},
      {"a game number no game has", [&] { ASSERT_TRUE(WriteFinishedGameJournal(journalOf(noGame))); }},
      {"no player", [&] { ASSERT_TRUE(WriteFinishedGameJournal(journalOf(noPlayer))); }},
      {"a playing time the log cannot hold", [&] { ASSERT_TRUE(WriteFinishedGameJournal(journalOf(longTime))); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the copies of the earlier case too, so that LastKeptCopy can only find the one made
    // now.
    for (const QString& name : qbtest::FilesIn(data_.Path())) QFile::remove(InData(name.toStdString().c_str()));
    c.write();
    const std::string journal = Read("Game_end.dat");
    const size_t before = MessageTexts().size();
    // A damaged journal also counts as dealt with, so the result is true and the start goes on.
    EXPECT_TRUE(CompleteInterruptedFinishedGame());
    ASSERT_EQ(MessageTexts().size(), before + 1);
    EXPECT_NE(MessageTexts().back().find("was damaged and was not used"), std::string::npos) << MessageTexts().back();
    EXPECT_EQ(LastKeptCopy(), journal);
    EXPECT_FALSE(Exists("Game_end.dat"));
    // Replaying even a part of the journal would create at least one of these files.
    for (const char* file : {"Stat_log.dat", "Stat.dat", "Stat_uni.dat", "STAT_GLO.DAT", "Stat_scr.dat"})
      EXPECT_FALSE(Exists(file)) << file;
  }
}
