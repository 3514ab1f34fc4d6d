/*
 * Checks how the log is read back for display: the bytes are split into lines, lines are chosen by
 * player and game, and single columns are turned into cell texts. Most tests build their lines
 * with BuildStatLogLine, so writer and reader are held to the same columns. A filter yields line
 * indices, newest first, which are then used to look the lines up. Damaged or shortened lines must
 * still show whatever can be read from them.
 */
#include "records/stat_log_view.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "foundation/text_utils.h"
#include "records/stat_log.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::RecordsTest;
namespace column = stat_log_column;

class StatLogViewTest : public RecordsTest {
 protected:
  // A line as the end of a game writes it.
  std::string Line(const std::string& game, const std::string& player, bool won = true,
                   const std::string& deal = "0000000012345", long long seconds = 245) const {
    // Finished supplies what is not replaced here, such as the date, the start time and the score.
    // Padding and cutting to the field widths is left to BuildStatLogLine.
    FinishedGame finished = Finished(won, seconds);
    finished.gameName = game;
    finished.player = player;
    finished.dealNumber = deal;
    return BuildStatLogLine(finished);
  }
  // The hour is given as it should appear, without a leading zero in playing times: 59 seconds are
  // 0, 00, 59.
  static std::string Hms(const char* h, const char* m, const char* s) {
    const char sep = LocaleTimeSeparator();
    return std::string(h) + sep + m + sep + s;
  }
  // The game names of the shown lines, in their order.
  static std::vector<std::string> ShownGames(const StatLogLines& lines, const std::vector<int>& shown) {
    std::vector<std::string> games;
    for (int i : shown) games.push_back(StatLogGameName(lines[i]));
    return games;
  }
  // The fixed locale keeps the date cell at 3/7/26 whatever the machine's settings. The time
  // separator does not come from it, so expected times ask LocaleTimeSeparator as well.
  const StatLogCellFormatter cells_{QLocale(QLocale::English, QLocale::UnitedStates)};
};

}  // namespace

TEST_F(StatLogViewTest, EveryColumnOfAWrittenLineIsShown) {
  // 3723 seconds are 1 hour, 2 minutes and 3 seconds. The start cell is a time of day and leaves
  // out the seconds that the line holds.
  const std::string won = Line("Freecell", "Player 1", true, "0000000012345", 3723);
  const std::string lost = Line("Klondike by Threes", "Ann", false, "9876543210987", 59);
  const struct {
    const std::string* line;
    int column;
    std::string text;
  } cases[] = {
      {&won, column::kDate, "3/7/26"},
      {&won, column::kStart, std::string("09") + LocaleTimeSeparator() + "05"},
      {&won, column::kTime, Hms("1", "02", "03")},
      {&won, column::kGame, "Freecell"},
      {&won, column::kResult, "Won"},
      {&won, column::kScore, "120"},
      {&won, column::kPlayer, "Player 1"},
      {&won, column::kDealNumber, "0000000012345"},
      {&lost, column::kTime, Hms("0", "00", "59")},
      {&lost, column::kGame, "Klondike by Threes"},
      {&lost, column::kResult, "Lost"},
      {&lost, column::kPlayer, "Ann"},
      {&lost, column::kDealNumber, "9876543210987"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(cells_.Cell(*c.line, c.column), c.text);
  }
}

TEST_F(StatLogViewTest, DamagedFieldsGiveEmptyCellsAndTheRestIsStillShown) {
  const std::string good = Line("Freecell", "Player 1");
  // The position is a column counted from 1. Exactly as many characters are replaced as the text
  // has, so the columns behind it do not move.
  const auto damaged = [&](int at, const std::string& text) {
    std::string line = good;
    line.replace(static_cast<size_t>(at - 1), text.size(), text);
    return line;
  };
  // The result is never empty: whatever is not exactly Won, be it a changed word or a field that
  // was cut off, shows as Lost. In the time, leading blanks are accepted but a letter is not. The
  // cut at 100 characters falls into the player's field, columns 82 to 111, behind the end of the
  // name.
  const struct {
    std::string line;
    int column;
    std::string text;
  } cases[] = {
      {damaged(1, "2026x307"), column::kDate, ""},
      {damaged(1, "20260230"), column::kDate, ""},  // no 30th of February
      {damaged(1, "2026x307"), column::kGame, "Freecell"},
      {damaged(19, "00a245"), column::kTime, ""},
      {damaged(19, "00a245"), column::kScore, "120"},
      {damaged(19, "   245"), column::kTime, Hms("0", "04", "05")},
      {damaged(113, "Won!"), column::kResult, "Lost"},
      // A line cut short loses its last columns, nothing else.
      {good.substr(0, 100), column::kGame, "Freecell"},
      {good.substr(0, 100), column::kPlayer, "Player 1"},
      {good.substr(0, 100), column::kDealNumber, ""},
      {good.substr(0, 100), column::kResult, "Lost"},
      {"", column::kDate, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 30) + " column " + std::to_string(c.column));
    EXPECT_EQ(cells_.Cell(c.line, c.column), c.text);
  }
}

TEST_F(StatLogViewTest, TheDealNumberIsReadWhereItStands) {
  // The field is 15 wide from column 128: its last character counts too.
  const std::string wide = Line("Freecell", "Player 1", true, "123456789012345");
  // Offset 127 is column 128, so these are columns 128 to 142. A reader that stopped one short
  // would lose the final 5.
  EXPECT_EQ(wide.substr(127, 15), "123456789012345");
  EXPECT_EQ(StatLogDealNumber(wide), "123456789012345");
  // The usual 13 digits leave two blanks in the field, which must not come back as part of the
  // number.
  EXPECT_EQ(StatLogDealNumber(Line("Freecell", "Player 1", true, "0000000000042")), "0000000000042");
  EXPECT_EQ(StatLogDealNumber(Line("Freecell", "Player 1", true, "")), "");

  // Playable means exactly 13 characters, all of them digits. 42 is not padded to fit, 15 digits
  // are not cut, and a blank or a letter inside rules the number out.
  const struct {
    const char* deal;
    bool playable;
  } deals[] = {{"0000000000042", true}, {"9999999999999", true}, {"", false},
               {"42", false}, {"123456789012345", false}, {"00000000000 2", false}, {"000000000004x", false}};
  for (const auto& d : deals) EXPECT_EQ(IsPlayableDealNumber(d.deal), d.playable) << d.deal;
}

TEST_F(StatLogViewTest, FiltersCompareWholeNamesNewestFirst) {
  const std::string bytes = Line("Klondike", "Ann") + "\r\n" + Line("Klondike by Threes", "Anne") + "\r\n" +
                            Line("Klondike", "Anne") + "\r\n" + Line("Spider", "Ann") + "\r\n";
  const StatLogLines lines(bytes);
  ASSERT_EQ(lines.size(), 4);
  using Games = std::vector<std::string>;
  // Names must match as a whole, so Ann does not find Anne and Klondike does not find Klondike by
  // Threes. The expected games run from the last line of the file to the first.
  const struct {
    const char* player;
    const char* game;
    Games shown;
  } cases[] = {
      {kAllPlayersEntry, kAllGamesEntry, {"Spider", "Klondike", "Klondike by Threes", "Klondike"}},
      {kAllPlayersEntry, "Klondike", {"Klondike", "Klondike"}},
      {kAllPlayersEntry, "Klondike by Threes", {"Klondike by Threes"}},
      {kAllPlayersEntry, "Klondike   ", {"Klondike", "Klondike"}},  // trailing blanks do not count
      {kAllPlayersEntry, "klondike", {}},                           // case counts
      {kAllPlayersEntry, "Klon", {}},
      {"Ann", kAllGamesEntry, {"Spider", "Klondike"}},
      {"Anne", kAllGamesEntry, {"Klondike", "Klondike by Threes"}},
      {"Anne", "Klondike", {"Klondike"}},
      {"Bob", kAllGamesEntry, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " / " + c.game);
    EXPECT_EQ(ShownGames(lines, FilterStatLog(lines, StatLogFilterOf(c.player, c.game))), c.shown);
  }
  // "Anne" playing "Klondike" is the third line of the file.
  EXPECT_EQ(FilterStatLog(lines, StatLogFilterOf("Anne", "Klondike")), std::vector<int>{2});
}

// The filter passes over lines by a key of their names; whatever it passes
// over, a line-by-line comparison of the names would not have shown either.
TEST_F(StatLogViewTest, FiltersShowWhatTheNamesChooseOnDamagedAndFullWidthLines) {
  const std::string fullWidthGame(stat_log_field::kGameNameWidth, 'G');
  const std::string fullWidthPlayer(stat_log_field::kPlayerWidth, 'P');
  const std::string klondike = Line("Klondike", "Ann");
  // The expected indices at the end of the test refer to this order, so a new line belongs at the
  // end. Column constants count from 1: taking 1 off gives the length in front of the field, and
  // the number added is how much of the field remains.
  const std::vector<std::string> written = {
      klondike,
      klondike.substr(0, stat_log_field::kGameNameColumn - 1 + 8),   // ends right after the game's name
      klondike.substr(0, stat_log_field::kGameNameColumn - 1 + 4),   // ends inside it: "Klon"
      klondike.substr(0, stat_log_field::kPlayerColumn - 1 + 3),     // ends right after the player
      klondike.substr(0, stat_log_field::kPlayerColumn - 1 + 1),     // ends inside it: "A"
      klondike.substr(0, stat_log_field::kGameNameColumn - 2),       // ends before the game's name
      Line(fullWidthGame, fullWidthPlayer),
      Line(fullWidthGame + "longer", "Ann"),  // cut to the field's width when written
      Line("Klondike by Threes", "Anne"),
      Line("Spider", ""),
  };
  std::string bytes;
  for (const std::string& line : written) bytes += line + "\r\n";
  const StatLogLines lines(bytes);
  ASSERT_EQ(lines.size(), static_cast<int>(written.size()));

  // Beside the names that occur there are beginnings of them, names longer than the field and
  // empty ones, since these are where a shortcut by key and a full comparison could part.
  const std::vector<std::string> players = {kAllPlayersEntry, "Ann", "A", "Anne", fullWidthPlayer,
                                            fullWidthPlayer + "P", "", "An"};
  const std::vector<std::string> games = {kAllGamesEntry, "Klondike", "Klon", "Klondike   ", fullWidthGame,
                                          fullWidthGame + "longer", "Spider", "", "Klondike by Threes"};
  for (const std::string& player : players) {
    for (const std::string& game : games) {
      SCOPED_TRACE(player + " / " + game);
      const StatLogFilter filter = StatLogFilterOf(player, game);
      std::vector<int> compared;
      // The reference result: each line is compared by its names, from the last to the first,
      // which is the order FilterStatLog has to give.
      for (int i = lines.size() - 1; i >= 0; --i)
        if (StatLogLineShown(lines[i], filter)) compared.push_back(i);
      EXPECT_EQ(FilterStatLog(lines, filter), compared);
    }
  }
  // Where the line ends inside a field, the field holds what is left of it.
  EXPECT_EQ(FilterStatLog(lines, StatLogFilterOf(kAllPlayersEntry, "Klondike")), (std::vector<int>{4, 3, 1, 0}));
  EXPECT_EQ(FilterStatLog(lines, StatLogFilterOf(kAllPlayersEntry, "Klon")), std::vector<int>{2});
  EXPECT_EQ(FilterStatLog(lines, StatLogFilterOf("A", kAllGamesEntry)), std::vector<int>{4});
  EXPECT_EQ(FilterStatLog(lines, StatLogFilterOf(kAllPlayersEntry, fullWidthGame)), (std::vector<int>{7, 6}));
  // For the same reason the longer name finds nothing, not even the line that was written from it:
  // the filter text is not cut to the field's width.
  EXPECT_TRUE(FilterStatLog(lines, StatLogFilterOf(kAllPlayersEntry, fullWidthGame + "longer")).empty());
}

// Many names: each is found whole, and only it, though keys may coincide.
TEST_F(StatLogViewTest, EachOfManyGamesShowsExactlyItsLines) {
  // 400 games in 3 rounds make 1200 lines. Many names begin like others, such as Game 1, Game 10
  // and Game 100, so a match on the beginning would show too much.
  constexpr int kGames = 400;
  std::string bytes;
  std::vector<std::vector<int>> linesOf(kGames);
  int index = 0;
  for (int round = 0; round < 3; ++round) {
    for (int game = 0; game < kGames; ++game) {
      bytes += Line("Game " + std::to_string(game), "Player " + std::to_string(game % 7)) + "\r\n";
      // Each index goes in front of the earlier ones, which gives the newest-first order of the
      // filter: game 0 ends up with 800, 400, 0.
      linesOf[static_cast<size_t>(game)].insert(linesOf[static_cast<size_t>(game)].begin(), index++);
    }
  }
  const StatLogLines lines(bytes);
  for (int game = 0; game < kGames; ++game)
    EXPECT_EQ(FilterStatLog(lines, StatLogFilterOf(kAllPlayersEntry, "Game " + std::to_string(game))),
              linesOf[static_cast<size_t>(game)])
        << game;
}

TEST_F(StatLogViewTest, LinesAreReadWhateverTheirEndings) {
  const std::string a = Line("Freecell", "Ann"), b = Line("Spider", "Bob");
  // CR and LF each end a line, in whatever order and number they come, and the empty stretches
  // between them are skipped. The last line counts even without an end.
  const struct {
    std::string bytes;
    int count;
  } cases[] = {
      {a + "\r\n" + b + "\r\n", 2}, {a + "\n" + b, 2}, {a + "\r" + b + "\r", 2},
      {"\r\n" + a + "\r\n\r\n" + b + "\r\n\r\n", 2},  // empty lines are no games
      {a + "\r" + b + "\n", 2}, {a + "\n\r" + b, 2}, {"\n\r" + a + "\n\n\r\r" + b, 2},
      {"", 0},
  };
  for (const auto& c : cases) {
    const StatLogLines lines(c.bytes);
    ASSERT_EQ(lines.size(), c.count);
    if (c.count == 2) {
      EXPECT_EQ(lines[0], a);
      EXPECT_EQ(lines[1], b);
    }
  }
  // A log that does not exist reads as one without lines, so a caller needs no check of its own
  // beforehand.
  EXPECT_EQ(StatLogLines::FromFile().size(), 0);  // no log yet
  Put("Stat_log.dat", a + "\r\n" + b + "\r\n");
  const StatLogLines fromFile = StatLogLines::FromFile();
  ASSERT_EQ(fromFile.size(), 2);
  EXPECT_EQ(fromFile[1], b);
}
