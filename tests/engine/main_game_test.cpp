/*
 * Checks how the game list is loaded and searched, how custom game records join it, and how the
 * main game object answers for layout, piles and screen size. Tests that touch the engine build an
 * EngineTable first, because Engine(), MainGame() and GameRules() hand out state shared by the
 * whole run. The test that changes the built-in list writes the file and restarts the table,
 * whereas a newly written GAM_CUST.DAT is picked up by the next lookup.
 */
#include "engine/main_game.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

#include "engine/custom_games.h"
#include "engine/game_rules.h"
#include "engine/main_window_ui.h"
#include "engine/scoped_roles.h"
#include "foundation/cfg_record.h"
#include "foundation/scramble.h"
#include "tests/engine/engine_test_support.h"

namespace {

using qbtest::CustomGamesFile;
using qbtest::EngineTable;

TEST(GameList, LoadsTheDecodedLinesOfTheFirstSection) {
  EngineTable table;
  ASSERT_EQ(MainGame().gameList.size(), 2u);
  // The family comes first and the three-digit game number from the fifth character on, so "3
  // 0050" in the next line is family 3, number 005. The name is padded to 50 characters.
  EXPECT_EQ(MainGame().gameList[0], "5   0000" "00" + FixWidth("Alpha", 50));
  EXPECT_EQ(MainGame().gameList[1], "3   0050" "10" + FixWidth("Beta Game", 50));
}

TEST(GameList, LeavesOutLinesMarkedNine) {
  EngineTable table;
  std::vector<std::string> lines = table.lines;
  // The file holds shifted text, so the added line must go through ShiftChars like the others. It
  // goes in at index 2 to fall within the section that is read.
  lines.insert(lines.begin() + 2, ShiftChars("9   0479" "00" + FixWidth("Hidden", 50)));
  table.WriteGamesDat(lines);
  table.Restart();
  ASSERT_EQ(MainGame().gameList.size(), 2u);
  EXPECT_EQ(MainGame().GetGameIndexByNumber(47), -1);
}

TEST(GameList, LooksGamesUpByNumberWithoutLeavingTheList) {
  EngineTable table;
  const TMainGame& game = MainGame();
  const struct {
    // Number 5 sits at index 1, so a number can't serve as an index. Numbers 1 and 2 probe the
    // opposite mistake: 1 is a valid index but no game's number, and 2 equals the size of the
    // list.
    int number, index;
  } cases[] = {{0, 0}, {5, 1} /* found by search */, {1, -1}, {-1, -1}, {2, -1}, {999, -1}, {8000, -1}};
  for (const auto& c : cases) EXPECT_EQ(game.GetGameIndexByNumber(c.number), c.index) << c.number;
  EXPECT_EQ(game.GetGameNameByNumber(5), "Beta Game");
  EXPECT_EQ(game.GetGameNameByNumber(-1), "");
  EXPECT_EQ(game.GetGameFamilyByNumber(5), 3);
  EXPECT_EQ(game.GetGameFamilyByNumber(-3), -1);
  EXPECT_EQ(game.GetGameFamilyByNumber(4), -1);
  // Numbers from the custom range get family 800 without a record being looked up, while an
  // unknown built-in number gives -1.
  EXPECT_EQ(game.GetGameFamilyByNumber(8012), 800);  // whether or not 8012 exists
}

TEST(GameList, FindsNamesInAnyCaseAndWithTrailingBlanks) {
  EngineTable table;
  // Blanks at the end don't count, since stored names are padded, but a leading blank makes it a
  // different name.
  EXPECT_EQ(MainGame().GetGameNumberByName("beta GAME  "), 5);
  EXPECT_EQ(MainGame().GetGameNumberByName(" Beta Game"), -1);
  EXPECT_EQ(MainGame().GetGameNumberByName("Nobody"), -1);
}

TEST(CustomGames, AreReadFromTheDataFolder) {
  EngineTable table;
  EXPECT_EQ(GetCustomGameName(8001), "");  // no file: not an error
  EXPECT_EQ(MainGame().GetGameNumberByName("Mine"), -1);
  StringList names, numbers, bases, extras;
  EXPECT_FALSE(LoadCustomGames(names, numbers, bases, extras));

  // The records are out of number order, and two names differ only in case, so the checks below
  // cover both sorting and duplicate names.
  table.data.Write("GAM_CUST.DAT", CustomGamesFile({{8003, "Zulu", 0, "003004201000"},
                                                    {8001, "Mine", 5, "001-01"},
                                                    {8002, "mine", 0, "1"}}));
  EXPECT_EQ(GetCustomGameName(8003), "Zulu");
  EXPECT_EQ(MainGame().GetGameNameByNumber(8001), "Mine");
  EXPECT_EQ(MainGame().GetGameNumberByName("MINE"), 8002);  // the later record wins
  int base = 0;
  std::string overrideText;
  EXPECT_TRUE(GetCustomGameBase(8001, base, overrideText));
  EXPECT_EQ(base, 5);
  EXPECT_EQ(overrideText, "001-01");
  // True does not mean that the number was found: 8009 has no record, and only the base of -1
  // tells the caller so.
  EXPECT_TRUE(GetCustomGameBase(8009, base, overrideText));
  EXPECT_EQ(base, -1);

  ASSERT_TRUE(LoadCustomGames(names, numbers, bases, extras));
  ASSERT_EQ(names.size(), 3u);
  // The four lists run in parallel and come sorted by name, not in file order, so index 2 is Zulu
  // in each of them.
  EXPECT_EQ(TrimRightBlanks(names[0]), "Mine");
  EXPECT_EQ(numbers[0], "8001");
  EXPECT_EQ(TrimRightBlanks(names[2]), "Zulu");
  EXPECT_EQ(bases[2], "0000");
  EXPECT_EQ(extras[2], "0030042");

  StringList sorted;
  MainGame().GetSortedGameNames(sorted);
  EXPECT_EQ(sorted, (StringList{"Alpha", "Beta Game", "Mine", "mine", "Zulu"}));
  // The result is the position in the sorted list, where built-in and custom names are mixed, and
  // not the index in gameList.
  EXPECT_EQ(MainGame().SortedGameNamesSelecting(8003, sorted), 4);
  EXPECT_EQ(MainGame().SortedGameNamesSelecting(5, sorted), 1);
  EXPECT_EQ(MainGame().SortedGameNamesSelecting(-1, sorted), -1);
}

TEST(MainGameObject, TopGettersSubtractTheScrollOffset) {
  EngineTable table;
  TMainGame& game = MainGame();
  game.SetStockPileTop(0, 300);
  game.SetWord(state::kScrollOffset, 120);
  // 300 - 120 = 180. Setters store the unscrolled position and only the top getters subtract, so a
  // left edge comes back unchanged.
  EXPECT_EQ(game.GetStockPileTop(0), 180);
  game.SetFoundationLeft(15, 44);
  game.SetFoundationTop(15, 130);
  game.SetReserveTop(9, 125);
  SetTableauTop(39, 200);
  EXPECT_EQ(game.GetFoundationLeft(15), 44);
  EXPECT_EQ(game.GetFoundationTop(15), 10);
  EXPECT_EQ(game.GetReserveTop(9), 5);
  EXPECT_EQ(GetTableauTop(39), 80);
  game.SetFoundationLeft(16, 9);  // no such foundation: the next word stays
  EXPECT_EQ(game.Word(state::kFoundationLeft + 16), 0);
}

TEST(MainGameObject, TopCardsOfNamedPiles) {
  EngineTable table;
  EngineGlobals& e = Engine();
  // A pile is a string of three-digit codes with the top card last: "001002" has card 2 on top.
  e.stockGroup = {"001002", "003", ""};
  e.foundations[0] = "040";
  e.tableau[6] = "010011";
  e.reserves[9] = "052";
  GameRules().Set(rule::kTableauCount, 7);
  const struct {
    const char* name;
    int top;
  } cases[] = {{"Mazzo", 2}, {"Mazzo_Vis", 3}, {"Dest01", 40}, {"Dest1", 40},     {"Fila07", 11},
               {"Appogg10", 52}, {"Fila08", 0}, {"Mazzo_Waste", 0}, {"Other", 0}};
  for (const auto& c : cases) EXPECT_EQ(MainGame().GetTopCardOfPile(c.name), c.top) << c.name;
  EXPECT_TRUE(MainGame().IsTopOfTableauPile(11));
  EXPECT_FALSE(MainGame().IsTopOfTableauPile(10));
}

// Reports a screen 640 wide and leaves the rest to NoMainWindow.
class NarrowScreen : public NoMainWindow {
 public:
  int ScreenWidth() const override { return 640; }
};

TEST(MainGameObject, NarrowScreensRefuseGamesThatNeedMore) {
  EngineTable table;
  NarrowScreen ui;
  // Held in an optional so that the role can be ended in mid-test, which brings back the window
  // used before.
  std::optional<ScopedRole<MainWindowUi>> narrow(std::in_place, ui);
  EXPECT_TRUE(MainGame().CanPlayOnThisScreen(0));
  EXPECT_FALSE(MainGame().CanPlayOnThisScreen(5));
  ASSERT_EQ(table.player.Shown().size(), 1u);
  EXPECT_NE(table.player.Shown()[0].text.find("You can't play: Beta Game"), std::string::npos);
  table.data.Write("GAM_CUST.DAT", CustomGamesFile({{8000, "Wide", 5, "001"}}));
  EXPECT_FALSE(MainGame().CanPlayOnThisScreen(8000));  // its base game needs the screen
  narrow.reset();
  EXPECT_TRUE(MainGame().CanPlayOnThisScreen(5));
}

TEST(MainGameObject, FamilyFoldersHaveTheirResourceNames) {
  EXPECT_EQ(GetGameTypeNodeName(2), "TREE5_CANFIELD_TYPE");
  EXPECT_EQ(GetGameTypeNodeName(12), "TREE5_BAKERSDOZEN_TYPE");
  EXPECT_EQ(GetGameTypeNodeName(23), "TREE5_STRIPPEDDECK_TYPE");
  EXPECT_EQ(GetGameTypeNodeName(800), "TREE5_CUSTOMIZED_GAMES");
}

TEST(EngineGlobalsLifetime, CreateFreshListsAndTheSettingsStore) {
  EngineTable table;
  Engine().tableau[3] = "001";
  MainGame().SetWord(state::kStockPassCount, 3);
  MainGame().gameList = {"a game line"};
  InitEngineGlobals();
  EXPECT_TRUE(Engine().tableau.empty());
  EXPECT_TRUE(MainGame().gameList.empty());
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 0);
  EXPECT_EQ(GetCfgField(cfg_field::kConfigFileName), "DATA\\Cfg.dat");
  MainGame().gameList = {"a game line"};
  FreeEngineGlobals();
  EXPECT_FALSE(Engine().created);
  EXPECT_TRUE(MainGame().gameList.empty());
}

TEST(EngineGlobalsLifetime, ListenersHearEachCreationAndFreeing) {
  EngineTable table;
  // The listener stays for the rest of the run: it keeps its record alive
  // and stops recording when the test is over.
  struct Record {
    std::vector<bool> heard;
    bool listening = true;
  };
  auto record = std::make_shared<Record>();
  // The lambda owns a share of the record, so a later call after this test still finds valid
  // memory.
  AddEngineGlobalsListener([record](bool created) {
    if (record->listening) record->heard.push_back(created);
  });
  InitEngineGlobals();
  FreeEngineGlobals();
  InitEngineGlobals();
  record->listening = false;
  EXPECT_EQ(record->heard, (std::vector<bool>{true, false, true}));
}

}  // namespace
