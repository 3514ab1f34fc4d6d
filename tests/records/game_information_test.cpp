// What "Game information" gathers: the player's and everyone's totals, the
// first hi-score of the player and of anyone, and the chance of winning.
#include "records/game_information.h"

#include <gtest/gtest.h>

#include "records/hi_scores.h"
#include "tests/records/records_fixture.h"

namespace {

// For game 12 the two players add up to 3 + 1 = 4 wins and 1 + 2 = 3 losses. The nine wins in game
// 13 would show up at once if the totals ran over all games.
const std::string kStats =
    "[Version]\r\nVersion=0300\r\n"
    "[0012]\r\n"
    "Player 1=000003 000001 000003 000001 000000 000001 000000000360 000000000000\r\n"
    "Player 2=000001 000002 000001 000002 000000 000002 000000000090 000000000000\r\n"
    "[0013]\r\n"
    "Player 1=000009 000000 000009 000000 000009 000000 000000000900 000000000000\r\n";

// The date is given as eight digits, as in "20260301"; text of another form would give an invalid
// QDate.
std::string Entry(long long score, long long seconds, const char* date, const char* player) {
  return BuildHiScoreEntry(score, seconds, QDate::fromString(QString::fromLatin1(date), QStringLiteral("yyyyMMdd")),
                           QTime(10, 0, 0), player, "0000000000042", true);
}

class GameInformationTest : public recordstest::RecordsTest {
 protected:
  // Fills the list from the first place down and stores empty entries in the places left over.
  // Entries beyond the number of keys are dropped.
  void PutHiScores(const StringList& entries) {
    std::string file = "[Version]\r\nVersion=0300\r\n[0012]\r\n";
    const StringList keys = HiScoreKeys("01");
    for (size_t k = 0; k < keys.size(); ++k)
      file += keys[k] + "=" + (k < entries.size() ? entries[k] : EmptyHiScoreEntry()) + "\r\n";
    Put("Stat_scr.dat", file);
  }
};

}  // namespace

TEST_F(GameInformationTest, TotalsOfThePlayerAndOfEveryoneWithTheBestScores) {
  Put("Stat.dat", kStats);
  PutHiScores({Entry(420, 3725, "20260301", "Player 2"), Entry(380, 59, "20260215", "Player 10"),
               Entry(150, 600, "20260110", "Player 1")});
  const GameInformation info =
      GatherGameInformation(12, "Player 1", {"Player 1", "Player 2", "Player 3"}, "01", 1, 3);

  EXPECT_EQ(info.player.won, 3);
  EXPECT_EQ(info.player.total, 4);
  // 3 wins in 4 games give 75 percent; for everyone 4 in 7 is 57.1, shown as 57.
  EXPECT_EQ(info.player.wonPercentText, "(75%)");
  EXPECT_EQ(info.player.lostPercentText, "(25%)");
  // Everyone: only game 12, a player without a record adds nothing.
  EXPECT_EQ(info.everyone.won, 4);
  EXPECT_EQ(info.everyone.lost, 3);
  EXPECT_EQ(info.everyone.wonPercentText, "(57%)");

  // The player's own best is the first entry in their exact name, not
  // "Player 10".
  ASSERT_TRUE(info.playerBest.found);
  EXPECT_EQ(info.playerBest.score, "150");
  EXPECT_EQ(info.playerBest.player, "Player 1");
  // The separator comes from the system's locale, so the expected times are built with it. 600
  // seconds become 0, 10 and 00, and 3725 become 1, 02 and 05: the hour is not padded.
  const char sep = LocaleTimeSeparator();
  EXPECT_EQ(info.playerBest.time, std::string("0") + sep + "10" + sep + "00");
  ASSERT_TRUE(info.best.found);
  EXPECT_EQ(info.best.score, "420");
  EXPECT_EQ(info.best.player, "Player 2");
  EXPECT_EQ(info.best.time, std::string("1") + sep + "02" + sep + "05");
  EXPECT_FALSE(info.best.date.empty());
  EXPECT_EQ(info.chanceOfWinning, "about 1 in 3");
}

TEST_F(GameInformationTest, NothingPlayedNoGameOrNoChanceLeavesFieldsEmpty) {
  PutHiScores({});
  const GameInformation fresh = GatherGameInformation(12, "Player 1", {"Player 1"}, "01", 0, 5);
  EXPECT_EQ(fresh.player.total, 0);
  // With no games there is nothing to divide by, so the text is empty and not "(0%)".
  EXPECT_EQ(fresh.player.wonPercentText, "");
  EXPECT_FALSE(fresh.playerBest.found);  // an empty list takes the default entries, none of them theirs
  EXPECT_EQ(fresh.chanceOfWinning, "");  // either value 0

  // Read after the first call, so that a file created by that call is not taken for a change made
  // by the second.
  const std::string before = Read("Stat.dat");
  // The chance is given as 1 in 3, yet it stays empty because there is no game for it to belong
  // to.
  const GameInformation none = GatherGameInformation(-1, "Player 1", {"Player 1"}, "01", 1, 3);
  EXPECT_EQ(none.everyone.total, 0);
  EXPECT_EQ(none.chanceOfWinning, "");
  EXPECT_EQ(Read("Stat.dat"), before);  // no section "[-001]" or the like
}

TEST(HiScoreHighlightTest, ScoreZeroShowsEmptyAndEmptyEntriesAreSkipped) {
  // The empty entry comes first, so the search has to go past it to reach Ann. Her score of 0 is
  // shown as no text, and only the found flag tells this from having no entry.
  const StringList list = {EmptyHiScoreEntry(), Entry(0, 5, "20260101", "Ann")};
  const HiScoreHighlight h = FindHiScoreHighlight(list, "Ann");
  ASSERT_TRUE(h.found);
  EXPECT_EQ(h.score, "");
  EXPECT_FALSE(FindHiScoreHighlight(list, "Bob").found);
}
