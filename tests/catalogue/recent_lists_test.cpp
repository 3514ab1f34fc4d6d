#include "catalogue/recent_lists.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

#include "foundation/shared_random.h"
#include "platform/ini_file.h"
#include "tests/engine/engine_test_support.h"

namespace {

using qbtest::EngineTable;

// A list of `values` at positions 1.. and the rest empty.
StringList ListOf(std::initializer_list<std::string> values) {
  StringList list(values);
  list.resize(kRecentListLength);
  return list;
}

void StoreList(const std::string& section, const StringList& list) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  for (size_t k = 0; k < list.size(); ++k)
    cfg.WriteString(section, "Game" + IntToStrZero(static_cast<long long>(k) + 1, 3), list[k]);
}

StringList NumberedDeals(int count) {
  StringList list;
  for (int k = 1; k <= count; ++k) list.push_back(IntToStrZero(k, 13));
  return list;
}

TEST(RecentDealNumbers, NewRepeatedFullAndEmpty) {
  EngineTable table;
  AddGameNumberToHistory("0000000000007");
  AddGameNumberToHistory("0000000000008");
  EXPECT_EQ(ReadRecentList(kRecentDealNumbersSection), ListOf({"0000000000008", "0000000000007"}));

  // Position 5 moves to the front, positions 1-4 shift down one.
  StoreList(kRecentDealNumbersSection, ListOf({"A1", "A2", "A3", "A4", "A5", "A6"}));
  AddGameNumberToHistory("A5");
  EXPECT_EQ(ReadRecentList(kRecentDealNumbersSection), ListOf({"A5", "A1", "A2", "A3", "A4", "A6"}));

  // Compared as text: other padding is another number.
  AddGameNumberToHistory("0A5");
  EXPECT_EQ(ReadRecentList(kRecentDealNumbersSection)[0], "0A5");
  EXPECT_EQ(ReadRecentList(kRecentDealNumbersSection)[1], "A5");

  // Twenty numbers and a new one: the oldest drops out.
  StoreList(kRecentDealNumbersSection, NumberedDeals(20));
  AddGameNumberToHistory("9999999999999");
  StringList expected = NumberedDeals(19);
  expected.insert(expected.begin(), "9999999999999");
  EXPECT_EQ(ReadRecentList(kRecentDealNumbersSection), expected);

  // An empty value (a blank field) is no deal number and changes nothing.
  AddGameNumberToHistory("");
  AddGameNumberToHistory("   ");
  EXPECT_EQ(ReadRecentList(kRecentDealNumbersSection), expected);
}

TEST(LastPlayedGames, NewGamesGoFirstAndKnownOnesKeepTheirPlace) {
  EngineTable table;
  StringList list;
  EXPECT_TRUE(AddLastPlayedGame(5, &list));
  EXPECT_TRUE(AddLastPlayedGame(0, &list));
  EXPECT_EQ(list, ListOf({"0000", "0005"}));
  // The same game twice in a row, or a game further down: nothing moves.
  EXPECT_FALSE(AddLastPlayedGame(0));
  StoreList(kLastPlayedGamesSection, ListOf({"0001", "0002", "0003", "0004", "0006", "0007", "0005", "0008"}));
  EXPECT_FALSE(AddLastPlayedGame(5, &list));
  EXPECT_EQ(ReadRecentList(kLastPlayedGamesSection)[6], "0005");
  EXPECT_EQ(list, ReadRecentList(kLastPlayedGamesSection));

  RemoveLastPlayedGame(3);
  EXPECT_EQ(ReadRecentList(kLastPlayedGamesSection), ListOf({"0001", "0002", "0004", "0006", "0007", "0005", "0008"}));
  // Only the games the list knows, in list order, up to the first gap.
  EXPECT_EQ(LastPlayedGames(ListOf({"0005", "0999", "0000", "", "0005"})), (std::vector<int>{5, 0}));
}

// A removed game leaves no entry behind, however often a hand-edited list
// names it; the others close up in their order.
TEST(LastPlayedGames, ARemovedGameLeavesTheListWherever) {
  EngineTable table;
  struct Case {
    const char* what;
    std::initializer_list<std::string> stored;
    std::initializer_list<std::string> left;
  };
  const Case cases[] = {
      {"listed twice", {"0001", "0003", "0002", "0004", "0003", "0006"}, {"0001", "0002", "0004", "0006"}},
      {"listed first and last", {"0003", "0001", "0002", "0003"}, {"0001", "0002"}},
      {"not listed", {"0001", "0002", "0004"}, {"0001", "0002", "0004"}},
      {"the only entry", {"0003"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreList(kLastPlayedGamesSection, ListOf(c.stored));
    RemoveLastPlayedGame(3);
    EXPECT_EQ(ReadRecentList(kLastPlayedGamesSection), ListOf(c.left));
  }
}

TEST(RandomGame, EveryListedGameCanComeUp) {
  EngineTable table(qbtest::ProjectDefinitions());
  const std::vector<int> listed = MainGame().ListedGameNumbers();
  ASSERT_GT(listed.size(), 100u);
  std::set<int> seen;
  for (unsigned seed = 0; seed < 40; ++seed) {
    std::mt19937 generator(seed);
    ScopedRandomSource source([&](int range) { return std::uniform_int_distribution<int>(0, range - 1)(generator); });
    for (size_t draw = 0; draw < listed.size() * 2; ++draw) {
      const int game = PickRandomGame();
      ASSERT_FALSE(MainGame().GetGameNameByNumber(game).empty()) << game;
      seen.insert(game);
    }
  }
  EXPECT_EQ(seen, std::set<int>(listed.begin(), listed.end()));
  // The highest-numbered game comes up when the source draws the last index.
  ScopedRandomSource last([](int range) { return range - 1; });
  EXPECT_EQ(PickRandomGame(), listed.back());
}

TEST(RandomGame, ListOfOneGameAndEmptyList) {
  EngineTable table;
  MainGame().gameList.resize(1);
  EXPECT_EQ(PickRandomGame(), MainGame().ListedGameNumbers().front());
  MainGame().gameList.clear();
  EXPECT_EQ(PickRandomGame(), -1);
}

}  // namespace
