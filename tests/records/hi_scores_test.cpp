/*
 * Checks the lists of twenty hi-scores for games and series: their default entries, the ranking of
 * new results, and how the file is rewritten, cleared and announced. Results go in through
 * RecordHiScore, which gives back a zero-based place or -1, and the stored text is then read by
 * its keys, so both the answer and the file are tested. Tests that count places first store a file
 * marked as cleared, because default entries would otherwise take places of their own. Text
 * positions given to Copy start at 1, while list indexes start at 0.
 */
#include "records/hi_scores.h"

#include <gtest/gtest.h>

#include "foundation/sectioned_data_file.h"
#include "foundation/text_utils.h"
#include "platform/ini_file.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::Fixture;
using recordstest::RecordsTest;
using recordstest::kVersion;

// The mark keeps LoadHiScoreList from filling an empty list with defaults. Without it a result of
// 100 would be ranked among the default scores, and the expected places would no longer hold.
const std::string kCleared = kVersion + "\r\n[Clear scores]\r\nCleared=Y\r\n";

class HiScoresTest : public RecordsTest {
 protected:
  // Reads the file directly instead of through LoadHiScoreList, which may itself write defaults
  // and so change what is being checked.
  StringList Stored(const char* file, const char* section, const std::string& mode = "01") const {
    StringList values;
    ReadSectionValues(std::string("DATA\\") + file, section, HiScoreKeys(mode), values, StringList(20, "<none>"));
    return values;
  }
  // Takes the score before the seconds, while RecordHiScore expects the seconds first; keep the
  // swap when changing either call. Player and deal number come from the configuration fields, so
  // they must be set before.
  int Record(long long score, long long seconds, const QDate& date = QDate(2026, 3, 7), bool won = false) {
    return RecordHiScore(true, 12, GetCfgField(cfg_field::kPlayer), GetCfgField(cfg_field::kDealNumber), won, time_,
                         date, seconds, score, "01");
  }
  // Gives 14 characters per entry: six for the score, a slash, six for the seconds and a space.
  // The tests cut the first n entries out as n * 14 characters.
  static std::string Scores(const StringList& list) {
    std::string text;
    for (const std::string& entry : list) text += Copy(entry, 1, 6) + "/" + Copy(entry, 8, 6) + " ";
    return text;
  }
};

}  // namespace

// Scores fall in even steps, later in smaller ones on some scales, and end at 1 at the lowest. For
// {104, 60} the start is 60 / 2 = 30 and the step 3, down to 3; the next value would be 0, so 1
// fills the rest.
TEST_F(HiScoresTest, DefaultScoresFollowTheGamesRules) {
  struct Case {
    int deck;
    int row49;
    std::vector<long long> scores;
  };
  const Case cases[] = {
      {52, -1, {52, 49, 46, 43, 40, 37, 34, 31, 28, 25, 22, 19, 16, 14, 12, 10, 8, 6, 4, 2}},
      {104, -1, {104, 98, 92, 86, 80, 74, 68, 62, 56, 50, 44, 38, 32, 27, 22, 17, 12, 7, 2, 1}},
      // Row 49 set: a 52-card scale, with half of row 49 as its factor when small.
      {104, 60, {30, 27, 24, 21, 18, 15, 12, 9, 6, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {52, 50, {25, 23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1, 1, 1, 1, 1, 1, 1, 1}},
      {52, 100, {52, 49, 46, 43, 40, 37, 34, 31, 28, 25, 22, 19, 16, 14, 12, 10, 8, 6, 4, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultGameHiScores(c.deck, c.row49), c.scores) << c.deck << "/" << c.row49;
  // Five games of 52 cards start at 5 * 52 = 260. Twelve steps of 20 lead to 20, then steps of 5
  // to 5, and the last four places hold 1.
  EXPECT_EQ(DefaultSeriesHiScores(5), (std::vector<long long>{260, 240, 220, 200, 180, 160, 140, 120, 100, 80, 60, 40,
                                                               20, 15, 10, 5, 1, 1, 1, 1}));
  EXPECT_NE(DefaultHiScorePlayers(true), DefaultHiScorePlayers(false));
  EXPECT_EQ(DefaultHiScorePlayers(true).size(), 20u);
}

TEST_F(HiScoresTest, AnEmptyListGetsTheDefaultsFullWidthAndStoresThemOnce) {
  StringList list;
  LoadHiScoreList(true, 12, "01", list);
  ASSERT_EQ(list.size(), 20u);
  // Each default entry is checked column by column. The seconds are five times the score, so the
  // first entry has 52 and 260. Columns 15 to 32, with date and time, are not compared.
  for (size_t k = 0; k < list.size(); ++k) {
    const std::string& entry = list[k];
    ASSERT_EQ(entry.size(), 85u);
    EXPECT_EQ(Copy(entry, 1, 6), IntToStrZero(DefaultGameHiScores(52, -1)[k], 6));
    EXPECT_EQ(Copy(entry, 8, 6), IntToStrZero(DefaultGameHiScores(52, -1)[k] * 5, 6));
    EXPECT_EQ(Copy(entry, 33, 30), FixWidth(DefaultHiScorePlayers(true)[k], 30));
    // From column 63 on: a space, fifteen zeros for the deal number, a space, the result in four
    // characters, and the closing " x" that brings the entry to 85.
    EXPECT_EQ(Copy(entry, 63, 23), " 000000000000000 Won  x");
  }
  EXPECT_EQ(Stored("Stat_scr.dat", "0012"), list);
  // Loading a game's list must leave the series file as it was.
  EXPECT_EQ(Read("Series_scr.dat"), kVersion);

  const std::string stored = Read("Stat_scr.dat");
  StringList again;
  // The second load has to find the stored entries. The comparison of the whole file below shows
  // that it changes nothing.
  LoadHiScoreList(true, 12, "01", again);
  EXPECT_EQ(again, list);
  EXPECT_EQ(Read("Stat_scr.dat"), stored);
}

// Both cases give twenty empty entries, but they differ on disk: while statistics are disabled the
// file stays untouched, whereas a cleared list is written out.
TEST_F(HiScoresTest, NoDefaultsWhileDisabledOrAfterClearing) {
  state_.statisticsDisabled = true;
  StringList list;
  LoadHiScoreList(true, 12, "01", list);
  EXPECT_EQ(list, StringList(20, EmptyHiScoreEntry()));
  EXPECT_EQ(Read("Stat_scr.dat"), kVersion);

  state_.statisticsDisabled = false;
  Put("Stat_scr.dat", kCleared);
  // The list still holds the twenty entries of the load before, so the exact comparison also shows
  // that loading replaces the contents and does not append.
  LoadHiScoreList(true, 12, "01", list);
  EXPECT_EQ(list, StringList(20, EmptyHiScoreEntry()));
  EXPECT_EQ(Stored("Stat_scr.dat", "0012"), list);  // stored full width, never as empty values
}

// A higher score ranks first, then a shorter time, then the older result. After six results the
// order is 120, 100 in 250 seconds twice, 100 in 300 seconds, 0 and -5; zero and negative scores
// still rank above empty places.
TEST_F(HiScoresTest, ResultsEnterInRankOrder) {
  Put("Stat_scr.dat", kCleared);
  EXPECT_EQ(Record(100, 300), 0);
  EXPECT_EQ(Record(100, 250), 0);  // the same score in a shorter time ranks first
  EXPECT_EQ(Record(100, 250, QDate(2026, 3, 8)), 1);  // a tie goes after the older result
  EXPECT_EQ(Record(120, 900), 0);
  EXPECT_EQ(Record(0, 10), 4);
  EXPECT_EQ(Record(-5, 10), 5);
  const StringList list = Stored("Stat_scr.dat", "0012");
  EXPECT_EQ(Scores(list).substr(0, 6 * 14),
            "000120/000900 000100/000250 000100/000250 000100/000300 000000/000010 -00005/000010 ");
  // The two equal results differ only in their dates, which proves that the newer one stands
  // behind the older.
  EXPECT_EQ(Copy(list[1], 15, 8), "20260307");
  EXPECT_EQ(Copy(list[2], 15, 8), "20260308");
  EXPECT_EQ(Copy(list[0], 33, 30), FixWidth("Player 1", 30));
  EXPECT_EQ(Copy(list[0], 64, 15), "0000000012345  ");
  EXPECT_EQ(list[6], EmptyHiScoreEntry());

  // Four results are better than 50, so the first of these enters at place 4, and each further tie
  // goes behind the one before. With the six already there, 6 + 14 = 20 fills the list.
  for (int k = 0; k < 14; ++k) ASSERT_EQ(Record(50, 100), 4 + k);
  const std::string full = Read("Stat_scr.dat");
  EXPECT_EQ(Record(-6, 1), -1);  // no place among twenty
  EXPECT_EQ(Read("Stat_scr.dat"), full);
  EXPECT_EQ(Record(200, 1), 0);  // the twentieth falls off
  // The -5 stood last and has dropped out, so the score of 0 has moved from index 18 to 19.
  EXPECT_EQ(Copy(Stored("Stat_scr.dat", "0012")[19], 1, 6), "000000");
}

// A lost game is not kept below a won one: its 150 points take first place over the won game's
// 100.
TEST_F(HiScoresTest, WonAndLostGamesBothEnter) {
  Put("Stat_scr.dat", kCleared);
  EXPECT_EQ(Record(100, 300, date_, true), 0);
  EXPECT_EQ(Record(150, 300, date_, false), 0);
  const StringList list = Stored("Stat_scr.dat", "0012");
  EXPECT_EQ(Copy(list[0], 80, 6), "Lost x");
  EXPECT_EQ(Copy(list[1], 80, 6), "Won  x");
}

TEST_F(HiScoresTest, AListIsRewrittenByItsKeysWithFullWidthEntries) {
  // Damaged by the old writer: keys out of order, an empty value, a short
  // entry, the other scoring mode first.
  const std::string before = Fixture("stat_scr_mixed.dat");
  Put("Stat_scr.dat", before);
  // The new result takes first place and moves the rest down by one. The empty value of the old
  // first place is now at index 1, and Anna's short entry is at index 2, padded to full width.
  ASSERT_EQ(Record(120, 60), 0);

  const StringList list = Stored("Stat_scr.dat", "0012");
  EXPECT_EQ(Copy(list[0], 1, 13), "000120 000060");
  EXPECT_EQ(list[1], EmptyHiScoreEntry());
  EXPECT_EQ(list[2], FullWidthHiScoreEntry("000090 000100 20250101 10:00:00 Anna"));
  for (int k = 3; k < 20; ++k) EXPECT_EQ(list[k], EmptyHiScoreEntry()) << k;
  // The other mode's list and the other game keep every byte.
  const std::string after = Read("Stat_scr.dat");
  // In a key the place comes first and the scoring mode second: "01-02" is the first place of mode
  // 02, and "02-01" the second place of mode 01.
  EXPECT_NE(after.find("\r\n01-02=" + FullWidthHiScoreEntry("000500 000200 20250101 10:00:00 Bert") + "\r\n"),
            std::string::npos);
  // Compares everything from the next game's header to the end of the file, so line ends and
  // damage there must survive too.
  EXPECT_EQ(after.substr(after.find("[0013]")), before.substr(before.find("[0013]")));
  EXPECT_EQ(Stored("Stat_scr.dat", "0012", "02")[0],
            FullWidthHiScoreEntry("000500 000200 20250101 10:00:00 Bert"));
}

TEST_F(HiScoresTest, AnEntryIsAnnouncedUnlessSwitchedOff) {
  std::vector<std::string> announced;
  // The present hooks are copied and one is replaced, so the others that the fixture has set stay
  // in force.
  RecordHooks hooks = GetRecordHooks();
  // The lambda holds a reference to the local vector, so this hook must not be called once the
  // test body has ended.
  hooks.announceHiScore = [&](int game, int position, const std::string& message) {
    announced.push_back(IntToStr(game) + ":" + IntToStr(position) + ":" + message);
  };
  SetRecordHooks(hooks);
  Put("Stat_scr.dat", kCleared);
  SetCfgField(cfg_field::kConfirmHiScoreEntry, "Y");
  EXPECT_EQ(Record(100, 300), 0);
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0], "12:0:Congratulations! Your score has made the \"Freecell\" Hi-Scores list!");

  // The switch silences only the message. The result still enters, at index 1 behind the 100.
  SetCfgField(cfg_field::kConfirmHiScoreEntry, "N");
  EXPECT_EQ(Record(90, 300), 1);
  EXPECT_EQ(announced.size(), 1u);
  EXPECT_EQ(Copy(Stored("Stat_scr.dat", "0012")[1], 1, 6), "000090");
}

// Both refusals come before any file is touched: -1 is returned, and neither the list nor the
// overall score file is created.
TEST_F(HiScoresTest, NothingIsRecordedWhileDisabledOrBeforeTheFirstDeal) {
  state_.statisticsDisabled = true;
  EXPECT_EQ(Record(100, 300), -1);
  state_ = RecordGameState{};
  EXPECT_EQ(Record(100, 300), -1);
  EXPECT_FALSE(Exists("Stat_scr.dat"));
  EXPECT_FALSE(Exists("STAT_GLO.DAT"));
}

TEST_F(HiScoresTest, SeriesResultsEnterTheSeriesList) {
  std::vector<std::string> announced;
  RecordHooks hooks = GetRecordHooks();
  // The number of games sets the scale of the default scores, so a count of 5 for series 5001
  // gives the list that starts at 260.
  hooks.seriesGameCount = [](int series) { return series == 5001 ? 5 : 0; };
  hooks.seriesName = [](int) { return std::string("Weekend  "); };
  hooks.announceSeriesHiScore = [&](int, int, const std::string& message) { announced.push_back(message); };
  SetRecordHooks(hooks);
  // No cleared mark is set here, so the defaults are in the list. 230 points rank behind 260 and
  // 240 but before 220, which is index 2.
  EXPECT_EQ(RecordHiScore(false, 5001, "Anna", "Y", false, time_, date_, 900, 230, "01"), 2);
  const StringList list = Stored("Series_scr.dat", "5001");
  EXPECT_EQ(Scores(list).substr(0, 14 * 4), "000260/001300 000240/001200 000230/000900 000220/001100 ");
  // The text given in place of the deal number is padded to 15 characters, here "Y" and 14 spaces,
  // so that the result still starts at column 80.
  EXPECT_EQ(Copy(list[2], 33, 53), FixWidth("Anna", 30) + " Y" + std::string(14, ' ') + " Lost x");
  EXPECT_EQ(Copy(list[0], 33, 30), FixWidth(DefaultHiScorePlayers(false)[0], 30));
  EXPECT_EQ(announced, std::vector<std::string>{"Your score has made the \"Weekend\" Series Hi-Scores list!"});
  EXPECT_FALSE(Exists("STAT_GLO.DAT"));  // series do not feed the overall score
}

// Only the keys of mode 02 are rewritten. Anna's short entry in mode 01 keeps its damaged width,
// unlike after a new result in that mode.
TEST_F(HiScoresTest, ClearingEmptiesOneList) {
  const std::string before = Fixture("stat_scr_mixed.dat");
  Put("Stat_scr.dat", before);
  EXPECT_TRUE(ClearGameHiScores(12, "02"));
  EXPECT_EQ(Stored("Stat_scr.dat", "0012", "02"), StringList(20, EmptyHiScoreEntry()));
  const std::string after = Read("Stat_scr.dat");
  EXPECT_EQ(after.substr(after.find("[0013]")), before.substr(before.find("[0013]")));
  EXPECT_NE(after.find("\r\n02-01=000090 000100 20250101 10:00:00 Anna\r\n"), std::string::npos);
}

// Cancel must leave the setting alone. OK has to change both the field in memory and the file, or
// the two would disagree at the next start.
TEST_F(HiScoresTest, TheAnnouncementIsSwitchedOffOnOk) {
  Put("Cfg.dat", "[Preference]\r\nConfirmEnterHiScores=Y\r\n");
  SetCfgField(cfg_field::kConfirmHiScoreEntry, "Y");
  // The answer is set before the call, because the question is asked and answered inside it.
  messages_.Answer(platform::kResultCancel);
  EXPECT_FALSE(SetConfirmEnterHiScoresOff());
  EXPECT_EQ(GetCfgField(cfg_field::kConfirmHiScoreEntry), "Y");
  messages_.Answer(platform::kResultOk);
  EXPECT_TRUE(SetConfirmEnterHiScoresOff());
  EXPECT_EQ(GetCfgField(cfg_field::kConfirmHiScoreEntry), "N");
  EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadString("Preference", "ConfirmEnterHiScores", ""), "N");
  ASSERT_EQ(messages_.Requests().size(), 2u);
  EXPECT_EQ(messages_.Requests()[0].buttons, platform::MsgButtons::OkCancel);
}
