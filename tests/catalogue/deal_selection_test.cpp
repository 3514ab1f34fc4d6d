/*
 * Exercises the choice of a deal to play: checking a typed deal number, picking lost or recent
 * deals out of the game log, and reading that log from the data folder. Log lines are made with
 * BuildStatLogLine, the writer of finished games, and go back in through the parsing and selecting
 * functions, so writer and reader are held to one column layout. Most cases work on lines in
 * memory; the last one goes through a file.
 */
#include "catalogue/deal_selection.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

#include "records/stat_log.h"
#include "tests/engine/engine_test_support.h"

namespace {

// The texts are borrowed pointers, so they must outlive the LogLine call that reads them.
struct Played {
  const char* game;
  const char* player;
  const char* deal;
  bool won;
  int day;  // of March 2026, so later days are newer
};

std::string LogLine(const Played& p) {
  FinishedGame game;
  game.won = p.won;
  game.date = QDate(2026, 3, p.day);
  game.time = QTime(10, 0, 0);
  // Every line carries the same game number whatever its name, so a selection that tells Klondike
  // from Freecell must go by the name column.
  game.game = 12;
  game.gameName = p.game;
  game.player = p.player;
  game.dealNumber = p.deal;
  game.scoringMode = "01";
  return BuildStatLogLine(game);
}

StringList Log(std::initializer_list<Played> played) {
  StringList lines;
  for (const Played& p : played) lines.push_back(LogLine(p));
  return lines;
}

// Keeps the order of the entries, so comparing the result checks the sorting as well as the
// choice.
std::vector<std::string> DealsOf(const std::vector<LoggedDeal>& entries) {
  std::vector<std::string> deals;
  for (const LoggedDeal& e : entries) deals.push_back(e.deal);
  return deals;
}

}  // namespace

TEST(DealNumberCheck, TypedNumbersArePaddedOrRefused) {
  struct Case {
    const char* typed;
    DealNumberCheck check;
    const char* deal;
  };
  // A refused number comes with an empty deal. Blanks are not trimmed: " " is NotDigits, not
  // Empty. Zero is refused at any width, while 991234567890123 loses its leading 99.
  const Case cases[] = {
      {"42", DealNumberCheck::Playable, "0000000000042"},
      {"1234567890123", DealNumberCheck::Playable, "1234567890123"},
      {"0000000000007", DealNumberCheck::Playable, "0000000000007"},
      // More than 13 digits keep the last 13.
      {"991234567890123", DealNumberCheck::Playable, "1234567890123"},
      {"", DealNumberCheck::Empty, ""},
      {"0", DealNumberCheck::Zero, ""},
      {"0000000000000", DealNumberCheck::Zero, ""},
      {"42 ", DealNumberCheck::NotDigits, ""},
      {" 42", DealNumberCheck::NotDigits, ""},
      {"4a2", DealNumberCheck::NotDigits, ""},
      {"-42", DealNumberCheck::NotDigits, ""},
      {" ", DealNumberCheck::NotDigits, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    const DealNumberChoice choice = CheckDealNumber(c.typed);
    EXPECT_EQ(choice.check, c.check);
    EXPECT_EQ(choice.deal, c.deal);
  }
}

TEST(LoggedDeals, ColumnsOfALogLineAreRead) {
  const LoggedDeal entry = ParseLoggedDeal(LogLine({"Klondike", "Anna Maria", "0000000004711", true, 9}));
  EXPECT_EQ(entry.game, "Klondike");
  EXPECT_EQ(entry.player, "Anna Maria");
  EXPECT_EQ(entry.deal, "0000000004711");
  EXPECT_EQ(entry.date, "20260309");
  EXPECT_TRUE(entry.won);
  EXPECT_FALSE(ParseLoggedDeal(LogLine({"Klondike", "Anna", "0000000004711", false, 9})).won);
  // A short, damaged line gives empty fields rather than a crash.
  const LoggedDeal damaged = ParseLoggedDeal("2026");
  // Four characters reach no further than the date column, which comes back as it stands; the
  // columns after it are empty.
  EXPECT_EQ(damaged.date, "2026");
  EXPECT_TRUE(damaged.deal.empty());
  EXPECT_TRUE(damaged.game.empty());
}

TEST(LoggedDeals, LostDealsAreTheDealsNobodyWon) {
  const StringList log = Log({
      {"Klondike", "Anna", "0000000000001", false, 1},
      {"Klondike", "Anna", "0000000000001", false, 2},
      {"Klondike", "Bert", "0000000000001", false, 3},  // lost three times: listed once
      {"Klondike", "Anna", "0000000000002", false, 4},
      {"Klondike", "Bert", "0000000000002", true, 5},  // lost by one, won by another
      {"Klondike", "Bert", "0000000000003", true, 6},
      {"Klondike", "Anna", "0000000000003", false, 7},  // a loss after a win still counts as won
      {"Freecell", "Anna", "0000000000004", false, 8},  // another game
      {"Klondike", "Anna", "0000000000005", false, 9},
  });
  // The trailing blanks must not keep the name from matching. Deals 2 and 3 each have one win and
  // drop out, which leaves 5 and 1.
  const std::vector<LoggedDeal> lost = LostDeals(log, "Klondike   ");
  EXPECT_EQ(DealsOf(lost), (std::vector<std::string>{"0000000000005", "0000000000001"}));
  ASSERT_EQ(lost.size(), 2u);
  // The one entry of deal 1 is the loss first by player, then by date.
  EXPECT_EQ(lost[1].player, "Anna");
  // Deal 1 has losses by Anna on days 1 and 2 and by Bert on day 3: Anna sorts before Bert, and
  // day 1 before day 2.
  EXPECT_EQ(lost[1].date, "20260301");
  EXPECT_FALSE(lost[1].won);

  EXPECT_EQ(DealsOf(LostDeals(log, "Freecell")), std::vector<std::string>{"0000000000004"});
  EXPECT_TRUE(LostDeals(log, "Yukon").empty());
  EXPECT_TRUE(LostDeals({}, "Klondike").empty());
}

TEST(LoggedDeals, PreviousGamesAreTheNewestFirst) {
  StringList log;
  // The days wrap at 28, so game 105 falls on day 22 and game 83 on day 28: the order comes from
  // the place in the log, not from the date. With 105 lines and the last 100 shown, deal 6 is the
  // oldest left. The padded number is a temporary that lasts until push_back is done, long enough
  // for LogLine.
  for (int k = 1; k <= 105; ++k)
    log.push_back(LogLine({"Klondike", "Anna", IntToStrZero(k, 13).c_str(), k % 2 == 0, 1 + k % 28}));
  const std::vector<LoggedDeal> shown = PreviousGames(log);
  ASSERT_EQ(shown.size(), static_cast<size_t>(kPreviousGamesShown));
  EXPECT_EQ(shown.front().deal, IntToStrZero(105, 13));
  EXPECT_EQ(shown.back().deal, IntToStrZero(6, 13));
  EXPECT_EQ(DealsOf(PreviousGames(Log({{"Yukon", "Anna", "0000000000001", true, 1},
                                        {"Yukon", "Anna", "0000000000002", false, 2}}))),
            (std::vector<std::string>{"0000000000002", "0000000000001"}));
  EXPECT_TRUE(PreviousGames({}).empty());
}

TEST(LoggedDeals, TheLogIsReadFromTheDataFolder) {
  qbtest::EngineTable table;
  EXPECT_TRUE(ReadGameLogLines().empty());  // no log yet
  const std::string first = LogLine({"Klondike", "Anna", "0000000000001", false, 1});
  const std::string second = LogLine({"Yukon", "Bert", "0000000000002", true, 2});
  // The line end after the second entry must not give a third, empty line.
  table.data.Write("Stat_log.dat", first + "\r\n" + second + "\r\n");
  EXPECT_EQ(ReadGameLogLines(), (StringList{first, second}));
}
