#include "catalogue/chooser_catalogue.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

#include "catalogue/favorites_file.h"
#include "engine/games_dat.h"
#include "engine/rule_words.h"
#include "foundation/cfg_record.h"
#include "foundation/scramble.h"
#include "tests/engine/engine_test_support.h"

namespace {

using qbtest::EngineTable;

// The stored GAMES.DAT lines with the section's lines replaced.
std::vector<std::string> WithSection(std::vector<std::string> lines, std::string_view header,
                                     const std::vector<std::string>& plainLines) {
  auto at = std::find(lines.begin(), lines.end(), std::string(header));
  EXPECT_NE(at, lines.end());
  auto end = std::find_if(at + 1, lines.end(), [](const std::string& l) { return !l.empty() && l[0] == '['; });
  at = lines.erase(at + 1, end);
  for (const std::string& plain : plainLines) at = lines.insert(at, ShiftChars(plain)) + 1;
  return lines;
}

std::vector<std::string> Names(const std::vector<ChooserEntry>& entries) {
  std::vector<std::string> names;
  for (const ChooserEntry& e : entries) names.push_back(e.name);
  return names;
}

TEST(ChooserSectionList, BadLinesAreSkippedAndTheRestSortedByName) {
  EngineTable table(qbtest::ProjectDefinitions());
  // A blank line, a word, a number of no game and a padded number among good ones.
  table.WriteGamesDat(WithSection(table.lines, gamesdat::kSelectedSection,
                                  {"003", "", "abc", "999", "001  ", "-5", "000"}));
  const std::vector<ChooserEntry> entries = ReadSectionListGames(gamesdat::kSelectedSection);
  EXPECT_EQ(entries, (std::vector<ChooserEntry>{{"Freecell", 1}, {"Klondike (draw one)", 0}, {"Yukon", 3}}));
  EXPECT_TRUE(table.messages.Requests().empty());
  EXPECT_TRUE(table.player.Shown().empty());
}

TEST(ChooserSectionList, EachFillReadsTheFileOnce) {
  EngineTable table(qbtest::ProjectDefinitions());
  const int before = ChooserGamesDatReads();
  ReadSectionListGames(gamesdat::kChildrenSection);
  ReadAttributeGroupGames(-204010, BuildChooserGameRows());
  EXPECT_EQ(ChooserGamesDatReads(), before + 2);
}

TEST(ChooserFolders, AttributeFamilyAndNewGameFolders) {
  EngineTable table(qbtest::ProjectDefinitions());
  const std::vector<ChooserGameRow> rows = BuildChooserGameRows();
  // Sorted by name without regard to case.
  ASSERT_FALSE(rows.empty());
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(LowerCase(rows[i - 1].name), LowerCase(rows[i].name));
  // Difficulty "Easy" (rule 484 = 0): both Klondikes' base and Spider.
  const std::vector<std::string> easy = Names(ReadAttributeGroupGames(-204010, rows));
  EXPECT_NE(std::find(easy.begin(), easy.end(), "Klondike (draw one)"), easy.end());
  EXPECT_NE(std::find(easy.begin(), easy.end(), "Spider (one suit)"), easy.end());
  EXPECT_EQ(std::find(easy.begin(), easy.end(), "Freecell"), easy.end());
  // Chance "Very low" (486 = 4) holds Forty Thieves and not Klondike (the
  // catalogue adds games of its own to every folder).
  const std::vector<std::string> veryLow = Names(ReadAttributeGroupGames(-206010, rows));
  EXPECT_NE(std::find(veryLow.begin(), veryLow.end(), "Forty Thieves"), veryLow.end());
  EXPECT_EQ(std::find(veryLow.begin(), veryLow.end(), "Klondike (draw one)"), veryLow.end());
  // Klondike family folder: both Klondikes, in name order, and no Freecell.
  const GameFamilyRow* klondike = FindFamilyRowByFolder(-202030);
  ASSERT_NE(klondike, nullptr);
  const std::vector<std::string> family = Names(FamilyGames(klondike->family, rows));
  const auto drawOne = std::find(family.begin(), family.end(), "Klondike (draw one)");
  const auto drawThree = std::find(family.begin(), family.end(), "Klondike (draw three)");
  ASSERT_NE(drawOne, family.end());
  ASSERT_NE(drawThree, family.end());
  EXPECT_LT(drawOne, drawThree);
  EXPECT_EQ(std::find(family.begin(), family.end(), "Freecell"), family.end());
  EXPECT_EQ(AllGames(rows, false).size(), rows.size());
}

// Names equal but for case keep the order of the game list, whatever the
// sort does with the keys: the tree shows them as the list has them.
TEST(ChooserFolders, NamesEqualButForCaseKeepTheGameListsOrder) {
  EngineTable table(qbtest::ProjectDefinitions());
  MainGame().gameList = {"005 001  0beta",  "005 002  0Alpha", "005 003  0alpha",
                         "005 004  0BETA",  "005 005  0Gamma", "005 006  0ALPHA"};
  std::vector<int> numbers;
  for (const ChooserGameRow& row : BuildChooserGameRows()) numbers.push_back(row.number);
  EXPECT_EQ(numbers, (std::vector<int>{2, 3, 6, 1, 4, 5}));
}

TEST(ChooserFolders, AttributeCellOutsideTheTableIsInNoFolder) {
  EngineTable table(qbtest::ProjectDefinitions());
  std::vector<std::string> lines = table.lines;
  // Give every game the value 7 for rule 483 (game time).
  auto matrix = std::find(lines.begin(), lines.end(), std::string(gamesdat::kRulesSection));
  ASSERT_NE(matrix, lines.end());
  std::string& line = *(matrix + 483);
  const int games = static_cast<int>(MainGame().gameList.size());
  line = gamesdat::EncodeRuleLine(483, std::vector<int>(static_cast<size_t>(games), 7));
  table.WriteGamesDat(lines);
  const std::vector<ChooserGameRow> rows = BuildChooserGameRows();
  for (int folder : {-203010, -203020, -203030}) EXPECT_TRUE(ReadAttributeGroupGames(folder, rows).empty());
}

// Every game of the project's GAMES.DAT (as the builder defined it) stands in
// the folder of its family, and in exactly one folder of each attribute.
TEST(ChooserFolders, EveryGameOfTheCatalogueIsInItsFamilyAndAttributeFolders) {
  EngineTable table(qbtest::ProjectDefinitions());
  ASSERT_FALSE(table.lines.empty());
  const gamesdat::BuildResult built = gamesdat::BuildGamesDatFromFolder(qbtest::ProjectDefinitions());
  ASSERT_TRUE(built.ok());
  const std::vector<ChooserGameRow> rows = BuildChooserGameRows();
  EXPECT_EQ(rows.size(), built.games.size());
  std::map<int, std::vector<ChooserEntry>> families;
  std::map<int, std::vector<ChooserEntry>> attributeFolders;
  for (const AttributeFolder& folder : AttributeFolders()) {
    attributeFolders[folder.folderCode] = ReadAttributeGroupGames(folder.folderCode, rows);
  }
  for (const gamesdat::GameDefinition& game : built.games) {
    const ChooserEntry entry{game.name, game.number};
    const GameFamilyRow* family = FindFamilyRowByFamily(game.family);
    ASSERT_NE(family, nullptr) << game.file << ": family " << game.family << " has no folder";
    EXPECT_NE(family->folderCode, 0) << game.file;
    if (!families.count(game.family)) families[game.family] = FamilyGames(game.family, rows);
    const std::vector<ChooserEntry>& shown = families[game.family];
    EXPECT_NE(std::find(shown.begin(), shown.end(), entry), shown.end())
        << game.file << " is not in the folder \"" << family->caption << "\"";
    for (int attribute : {rule::kGameTime, rule::kDifficulty, rule::kSkill, rule::kChanceOfWinning}) {
      int folders = 0;
      for (const AttributeFolder& folder : AttributeFolders()) {
        if (folder.rule != attribute) continue;
        const std::vector<ChooserEntry>& games = attributeFolders[folder.folderCode];
        folders += static_cast<int>(std::count(games.begin(), games.end(), entry));
      }
      EXPECT_EQ(folders, 1) << game.file << ": in " << folders << " folders of rule " << attribute;
    }
  }
}

TEST(ChooserDescription, RedealWordsAndChance) {
  EXPECT_EQ(RedealText(-1), "Unlimited");
  EXPECT_EQ(RedealText(0), "0");
  EXPECT_EQ(RedealText(1), "0");
  EXPECT_EQ(RedealText(3), "2");

  EngineTable table(qbtest::ProjectDefinitions());
  const GameDescription spider = DescribeGame(2, {});
  EXPECT_EQ(spider.decks, "2");
  EXPECT_EQ(spider.gameTime, "Long");
  EXPECT_EQ(spider.difficulty, "Easy");
  EXPECT_EQ(spider.skill, "Mostly skill");
  EXPECT_EQ(spider.chance, "High");
  EXPECT_EQ(spider.skillIcon, "PROG_SKILL_MOSTLYSKILL");
  EXPECT_EQ(spider.pictureName, "GAME0002");
  EXPECT_EQ(DescribeGame(0, {}).redeals, "Unlimited");
}

TEST(ChooserDescription, CustomisedGameShowsItsBaseAndNoAttributeOfIt) {
  EngineTable table(qbtest::ProjectDefinitions());
  const std::vector<ChooserCustomRow> custom = {{"My Spider", 8001, 2, "  3"}};
  const GameDescription d = DescribeGame(8001, custom);
  EXPECT_TRUE(d.customised);
  EXPECT_EQ(d.shownGame, 2);
  EXPECT_EQ(d.pictureName, "GAME0002");
  EXPECT_EQ(d.decks, "2");
  EXPECT_EQ(d.redeals, "2");
  // Changed rules may change each of them: none is the base game's.
  for (const std::string& word : {d.gameTime, d.difficulty, d.chance, d.skill}) EXPECT_EQ(word, "Customized game");
  for (const std::string& icon : {d.timeIcon, d.difficultyIcon, d.chanceIcon, d.skillIcon})
    EXPECT_EQ(icon, "PROG_DISABLED");
}

TEST(ChooserIcons, FamilyIconFollowsWonAndLost) {
  struct Case {
    int family;
    bool show;
    int status;
    std::string icon;
  };
  const Case cases[] = {
      {5, false, 1, "TREE5_KLONDIKE_TYPE"},      {5, true, 0, "TREE5_KLONDIKE_TYPE"},
      {5, true, 1, "TREE5_KLONDIKE_TYPE_WIN"},   {5, true, 2, "TREE5_KLONDIKE_TYPE_NOWIN"},
      {800, true, 1, "TREE5_CUSTOMIZED_GAMES_WIN"}, {5, true, 3, ""},
      {99, false, 0, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(GameIconName(c.family, c.show, c.status), c.icon) << c.family << " " << c.status;
}

TEST(ChooserSettingsFile, DefaultsAndTheChoiceWritten) {
  qbtest::ScopedDataFolder data;
  InitCfgRecord(true);
  ChooserSettings s = ReadChooserSettings();
  EXPECT_EQ(s.treeNum, -30);
  EXPECT_EQ(s.treePos, -1);
  EXPECT_TRUE(s.preview);
  EXPECT_FALSE(s.showWonLost);
  WriteChooserChoice(3, "Yukon", -202120, 57, false, true);
  s = ReadChooserSettings();
  EXPECT_EQ(s.treeNum, -202120);
  EXPECT_EQ(s.treePos, 57);
  EXPECT_FALSE(s.preview);
  EXPECT_TRUE(s.showWonLost);
  const std::string cfg = qbtest::ReadAll(data.Path() + "/Cfg.dat");
  EXPECT_LT(cfg.find("Game=3"), cfg.find("Game_Name=Yukon"));
  EXPECT_LT(cfg.find("Game_Name=Yukon"), cfg.find("Game_TreeNum=-202120"));
}

TEST(ChooserPlayersAndFavourites, ReadFromTheConfigurationFile) {
  qbtest::ScopedDataFolder data;
  data.Write("Cfg.dat",
             "[Users]\r\nUser001=Zoe\r\nUser002=\r\nUser003=anna\r\nUser020=Bob\r\n"
             "[Favorite Games]\r\nGame0000=01-010" + FixWidth("Evening", 50) + "\r\nGame0001=020003" +
                 FixWidth("Yukon", 50) + "\r\nGame0002=010001" + FixWidth("Freecell", 50) +
                 "\r\nGame0004=010000Lost after a gap\r\n");
  EXPECT_EQ(LoadPlayerNames(), (StringList{"anna", "Bob", "Zoe"}));
  EXPECT_EQ(ReadFavoriteEntries(),
            (std::vector<FavoriteEntry>{{1, -10, "Evening"}, {2, 3, "Yukon"}, {1, 1, "Freecell"}}));
}

}  // namespace
