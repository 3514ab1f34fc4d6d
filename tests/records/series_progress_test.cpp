// The running series file: its layout at the start, the result lines the end
// of each game writes, the sums at the end and what a damaged file does.
#include "records/series_progress.h"

#include <QFile>
#include <optional>

#include "foundation/shared_random.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::RecordsTest;

class SeriesProgressTest : public RecordsTest {};

// Full scores of the listed games these tests use: game 5 has 208, others
// none (as a game outside the list).
std::optional<int> FullScoreOf(int game) {
  if (game == 5) return 208;
  if (game < 300) return 100;
  return std::nullopt;
}

StringList FiveGameSeries() {
  return NewSeriesProgressLines(2, "Player 1", {"201", "204", "202", "195", "205"});
}

TEST_F(SeriesProgressTest, StartWritesTheLayoutAndShuffleDrawsFromTheRemainingGames) {
  // Each draw takes the last of the games that remain: the order reverses.
  ScopedRandomSource lastOfRange([](int range) { return range - 1; });
  const StringList order = SeriesPlayingOrder({"001", "028", "030"}, true);
  EXPECT_EQ(order, (StringList{"030", "028", "001"}));
  EXPECT_EQ(SeriesPlayingOrder({"001", "028", "030"}, false), (StringList{"001", "028", "030"}));

  ASSERT_TRUE(SaveSeriesProgress(NewSeriesProgressLines(6, "Player 1   ", order)));
  EXPECT_EQ(Read("Series_e01.dat"),
            "[Series]\r\nNumber=6\r\nPlayer=Player 1\r\nNumGames=003\r\nPlayed=001\r\n\r\n"
            "[Games]\r\n001=030\r\n002=028\r\n003=001\r\n\r\n[Scores]\r\n001=\r\n002=\r\n003=\r\n");
  StringList lines;
  ASSERT_TRUE(LoadSeriesProgress(lines));
  EXPECT_EQ(ProgressSeriesNumber(lines), 6);
  EXPECT_EQ(ProgressGameCount(lines, 0), 3);
  EXPECT_EQ(ProgressPlayed(lines, 0), 1);
  EXPECT_EQ(ProgressGames(lines), order);
  EXPECT_EQ(ProgressGameAt(lines, 1), 30);
  EXPECT_EQ(ProgressGameAt(lines, 3), 1);
  EXPECT_EQ(ProgressGameAt(lines, 4), -1);  // the empty line after the games
  EXPECT_EQ(ProgressGameAt(lines, 0), -1);
}

TEST_F(SeriesProgressTest, ResultLinesHaveTheirFixedColumns) {
  struct Case {
    int position;
    long long seconds;
    bool won;
    std::string score;
    std::optional<bool> full;
    std::string line;
  };
  const Case cases[] = {
      {2, 312, true, "95", false, "002=000312 Won  01 95      N"},
      {1, 59, false, "   208", true, "001=000059 Lost 01 208     Y"},
      // A customised game has no full score: the line ends at column 26.
      {12, 3600, true, "-5", std::nullopt, "012=003600 Won  01 -5     "},
  };
  for (const Case& c : cases) {
    const std::string line = SeriesResultLine(c.position, c.seconds, c.won, "01", c.score, c.full);
    EXPECT_EQ(line, c.line) << c.position;
    EXPECT_EQ(line.size(), c.full ? 28u : 26u);
  }
}

TEST_F(SeriesProgressTest, EachRecordedResultMovesPlayedOnAndFillsItsPositionLine) {
  StringList lines = FiveGameSeries();
  EXPECT_EQ(RecordResultInProgress(lines, 201, false, 40, "01", "12", FullScoreOf), 2);
  EXPECT_EQ(RecordResultInProgress(lines, 5, true, 312, "01", "208", FullScoreOf), 3);
  EXPECT_EQ(ProgressPlayed(lines, 0), 3);
  const std::vector<SeriesGameResult> results = ProgressResults(lines);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].wonLost, "Lost");
  EXPECT_EQ(results[0].score, 12);
  EXPECT_FALSE(results[0].fullScore);
  EXPECT_EQ(results[1].wonLost, "Won ");
  EXPECT_EQ(results[1].seconds, 312);
  EXPECT_TRUE(results[1].fullScore);
  EXPECT_EQ(lines[15], "002=000312 Won  01 208     Y");
  EXPECT_EQ(lines[16], "003=");
}

TEST_F(SeriesProgressTest, GamesOutsideTheThreeDigitListGetNoFullScoreColumn) {
  StringList lines = NewSeriesProgressLines(5001, "Player 1", {"8001", "0005"});
  RecordResultInProgress(lines, 8001, true, 10, "01", "100", FullScoreOf);
  RecordResultInProgress(lines, 5, true, 10, "01", "208", FullScoreOf);
  EXPECT_EQ(lines.back(), "002=000010 Won  01 208     Y");
  EXPECT_EQ(lines[lines.size() - 2], "001=000010 Won  01 100    ");
  const SeriesTotals totals = SumSeriesResults(lines);
  EXPECT_TRUE(totals.allWon);
  EXPECT_FALSE(totals.allFull);  // the customised game never counts as full
  EXPECT_EQ(totals.score, 308);
  EXPECT_EQ(totals.seconds, 20);
  EXPECT_EQ(totals.results, 2);
}

TEST_F(SeriesProgressTest, SumsCountOnlyFinishedGamesAndAnUnplayedOneSpoilsTheFlags) {
  struct Case {
    const char* what;
    int recorded;  // results recorded, each won at full score
    SeriesTotals expected;
  };
  const Case cases[] = {
      {"quit before any result", 0, {0, 0, false, false, 0}},
      {"two of five", 2, {200, 20, false, false, 2}},
      {"all five", 5, {500, 50, true, true, 5}},
  };
  for (const Case& c : cases) {
    StringList lines = FiveGameSeries();
    for (int k = 0; k < c.recorded; ++k) RecordResultInProgress(lines, 201, true, 10, "01", "100", FullScoreOf);
    const SeriesTotals totals = SumSeriesResults(lines);
    EXPECT_EQ(totals.score, c.expected.score) << c.what;
    EXPECT_EQ(totals.seconds, c.expected.seconds) << c.what;
    EXPECT_EQ(totals.allWon, c.expected.allWon) << c.what;
    EXPECT_EQ(totals.allFull, c.expected.allFull) << c.what;
    EXPECT_EQ(totals.results, c.expected.results) << c.what;
  }
  const SeriesTotals none = SumSeriesResults({"[Series]", "NumGames=002", "Played=002"});
  EXPECT_FALSE(none.allWon);
  EXPECT_FALSE(none.allFull);
}

TEST_F(SeriesProgressTest, DamagedFilesAreReadWithinTheirLines) {
  // "[Scores]" shorter than the position: Played moves on, no line is
  // written past the end and nothing else changes.
  StringList shortScores{"[Series]", "Number=2", "NumGames=005", "Played=004", "", "[Games]", "001=201", "",
                         "[Scores]", "001=000010 Won  01 100     Y"};
  const StringList before = shortScores;
  EXPECT_EQ(RecordResultInProgress(shortScores, 201, true, 10, "01", "100", FullScoreOf), 5);
  EXPECT_EQ(shortScores[3], "Played=005");
  shortScores[3] = before[3];
  EXPECT_EQ(shortScores, before);
  // A sum over NumGames positions stops at the end of the file.
  EXPECT_EQ(SumSeriesResults(before).score, 100);
  EXPECT_FALSE(SumSeriesResults(before).allWon);

  // No "[Scores]": only Played changes. No "Played=": nothing at all.
  StringList noScores{"[Series]", "Number=2", "NumGames=001", "Played=001"};
  EXPECT_EQ(RecordResultInProgress(noScores, 201, true, 10, "01", "100", FullScoreOf), 2);
  EXPECT_EQ(noScores.back(), "Played=002");
  StringList noPlayed{"[Series]", "Number=2", "[Scores]", "001="};
  const StringList noPlayedBefore = noPlayed;
  EXPECT_EQ(RecordResultInProgress(noPlayed, 201, true, 10, "01", "100", FullScoreOf), 0);
  EXPECT_EQ(noPlayed, noPlayedBefore);

  // Results with garbage in their number columns count as 0.
  const std::vector<SeriesGameResult> garbled =
      ProgressResults({"[Scores]", "001=00x312 Won  01 9z5    N", "002="});
  ASSERT_EQ(garbled.size(), 1u);
  EXPECT_EQ(garbled[0].score, 0);
  EXPECT_EQ(garbled[0].seconds, 0);
  EXPECT_EQ(ProgressSeriesNumber({"[Series]"}), -1);
}

// A damaged file on disk: what still reads soundly stays, the rest is set
// right or set aside, the file as it was is kept beside it, and the user is
// told once.
TEST_F(SeriesProgressTest, ADamagedFileIsCheckedAsItIsRead) {
  const std::string head = "[Series]\r\nNumber=2\r\nPlayer=Anna\r\n";
  const std::string games = "[Games]\r\n001=201\r\n002=204\r\n003=202\r\n004=195\r\n\r\n";
  const std::string won = "000312 Won  01 95      N";
  struct Case {
    const char* what;
    std::string damaged;
    std::string mended;  // empty: the series cannot go on and the file is gone
  };
  const Case cases[] = {
      {"Played past the games (999/4)",
       head + "NumGames=004\r\nPlayed=999\r\n\r\n" + games + "[Scores]\r\n001=" + won + "\r\n002=\r\n003=\r\n004=\r\n",
       head + "NumGames=004\r\nPlayed=002\r\n\r\n" + games + "[Scores]\r\n001=" + won + "\r\n002=\r\n003=\r\n004=\r\n"},
      {"Played below the first game (-5/4)",
       head + "NumGames=004\r\nPlayed=-5\r\n\r\n" + games + "[Scores]\r\n001=\r\n002=\r\n003=\r\n004=\r\n",
       head + "NumGames=004\r\nPlayed=001\r\n\r\n" + games + "[Scores]\r\n001=\r\n002=\r\n003=\r\n004=\r\n"},
      {"NumGames not the count of the games, positions misnumbered, scores short",
       head + "NumGames=007\r\nPlayed=002\r\n\r\n[Games]\r\n001=201\r\n002=204\r\n007=202\r\n004=195\r\n\r\n"
              "[Scores]\r\n001=" + won + "\r\n",
       head + "NumGames=004\r\nPlayed=002\r\n\r\n" + games + "[Scores]\r\n001=" + won + "\r\n002=\r\n003=\r\n004=\r\n"},
      {"a result that cannot be read is set aside",
       head + "NumGames=004\r\nPlayed=003\r\n\r\n" + games + "[Scores]\r\n001=" + won +
           "\r\n002=00x312 Won  01 9z5    N\r\n003=\r\n004=\r\n",
       head + "NumGames=004\r\nPlayed=003\r\n\r\n" + games + "[Scores]\r\n001=" + won + "\r\n002=\r\n003=\r\n004=\r\n"},
      {"no scores section", head + "NumGames=004\r\nPlayed=001\r\n\r\n" + games,
       head + "NumGames=004\r\nPlayed=001\r\n\r\n" + games + "[Scores]\r\n001=\r\n002=\r\n003=\r\n004=\r\n"},
      {"no games (2/1 with blank names)", head + "NumGames=001\r\nPlayed=002\r\n\r\n[Scores]\r\n001=\r\n", ""},
      {"a game that is no number", head + "NumGames=001\r\nPlayed=001\r\n\r\n[Games]\r\n001=2x1\r\n\r\n", ""},
      {"no series number", "[Series]\r\nNumber=x\r\nNumGames=004\r\nPlayed=001\r\n\r\n" + games, ""},
      {"a series number no series can have", "[Series]\r\nNumber=12\r\nNumGames=004\r\nPlayed=001\r\n\r\n" + games,
       ""},
  };
  for (const Case& c : cases) {
    QFile::remove(InData("Series_e01.dat.bad"));
    const size_t told = MessageTexts().size();
    Put("Series_e01.dat", c.damaged);
    StringList lines;
    EXPECT_EQ(LoadSeriesProgress(lines), !c.mended.empty()) << c.what;
    if (c.mended.empty()) {
      EXPECT_TRUE(lines.empty()) << c.what;
      EXPECT_FALSE(Exists("Series_e01.dat")) << c.what;
    } else {
      EXPECT_EQ(Read("Series_e01.dat"), c.mended) << c.what;
      const int played = ProgressPlayed(lines, -1);
      EXPECT_GE(played, 1) << c.what;
      EXPECT_LE(played, ProgressGameCount(lines, -1) + 1) << c.what;
      EXPECT_EQ(ProgressGameCount(lines, -1), static_cast<int>(ProgressGames(lines).size())) << c.what;
    }
    EXPECT_EQ(Read("Series_e01.dat.bad"), c.damaged) << c.what;
    ASSERT_EQ(MessageTexts().size(), told + 1) << c.what;
    EXPECT_NE(MessageTexts().back().find(data_.Path().toStdString() + "/Series_e01.dat"), std::string::npos)
        << MessageTexts().back();
    // Told once: the next read finds nothing more to mend.
    LoadSeriesProgress(lines);
    EXPECT_EQ(MessageTexts().size(), told + 1) << c.what;
  }
}

TEST_F(SeriesProgressTest, SoundFilesAreReadAsTheyAre) {
  StringList lines = FiveGameSeries();
  RecordResultInProgress(lines, 201, false, 40, "01", "", FullScoreOf);  // a game never scored
  RecordResultInProgress(lines, 5, true, 312, "01", "-208", FullScoreOf);
  RecordResultInProgress(lines, 8001, true, 312, "01", "12", FullScoreOf);
  for (int k = 0; k < 2; ++k) RecordResultInProgress(lines, 201, false, 1, "01", "1", FullScoreOf);
  for (const StringList& sound : {FiveGameSeries(), lines}) {
    ASSERT_TRUE(SaveSeriesProgress(sound));
    const std::string bytes = Read("Series_e01.dat");
    StringList read;
    ASSERT_TRUE(LoadSeriesProgress(read));
    EXPECT_EQ(read, sound);
    EXPECT_EQ(Read("Series_e01.dat"), bytes);
  }
  EXPECT_EQ(ProgressPlayed(lines, 0), 6);  // the last game lost: the series waits to be quit
  EXPECT_FALSE(Exists("Series_e01.dat.bad"));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SeriesProgressTest, TheFileIsMissingUntilWrittenAndGoneWhenDeleted) {
  StringList lines{"stale"};
  EXPECT_FALSE(LoadSeriesProgress(lines));
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(SeriesProgressExists());
  ASSERT_TRUE(SaveSeriesProgress(FiveGameSeries()));
  EXPECT_TRUE(SeriesProgressExists());
  ASSERT_TRUE(LoadSeriesProgress(lines));
  EXPECT_EQ(lines, FiveGameSeries());
  DeleteSeriesProgress();
  EXPECT_FALSE(Exists("Series_e01.dat"));
}

}  // namespace
