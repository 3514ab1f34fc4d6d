#include "engine/game_rules.h"

#include <gtest/gtest.h>

#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/rules_description.h"
#include "engine/scoped_roles.h"
#include "foundation/cfg_record.h"
#include "foundation/scramble.h"
#include "tests/engine/engine_test_support.h"

namespace {

using qbtest::CustomGamesFile;
using qbtest::EngineTable;

bool LoadGame(int number) {
  SetCfgField(cfg_field::kGameNumber, IntToStrZero(number, 4));
  return LoadCurrentGameRules();
}

TEST(RulesRecord, BuiltInGameRoundTripsThroughTheFile) {
  EngineTable table;
  ASSERT_TRUE(LoadGame(5));
  const GameRulesRecord& rules = GameRules();
  EXPECT_EQ(rules[rule::kCardsPerStockClick], 3);    // its own word
  EXPECT_EQ(rules[rule::kRedealLimit], 3);
  EXPECT_EQ(rules[rule::kTableauCount], 8);
  EXPECT_EQ(rules[rule::kTableauDealt + 1], 2);   // from the game it is based on
  EXPECT_EQ(rules[rule::kTableauEmptyFiller], 13);  // from the base
  EXPECT_EQ(rules[rule::kTutorAvailable], 0);
  ASSERT_TRUE(LoadGame(0));
  EXPECT_EQ(rules[rule::kRedealLimit], -1);  // "-1" and blanks in the cell
  EXPECT_EQ(rules[rule::kCardsPerStockClick], 1);
  EXPECT_EQ(rules[rule::kTableauCount], 7);
}

TEST(RulesRecord, CustomisedGameTakesItsBaseColumnAndTheOverrides) {
  EngineTable table;
  // Cards 2, redeals 004, any card to spaces, tableau down ("01") in any suit
  // but its own ("004"), foundations up ("00") in colour ("003").
  table.data.Write("GAM_CUST.DAT", CustomGamesFile({{8000, "Custom", 0, "002004201004" "00003"}}));
  ASSERT_TRUE(LoadGame(8000));
  const GameRulesRecord& rules = GameRules();
  EXPECT_EQ(rules[rule::kCardsPerStockClick], 2);
  EXPECT_EQ(rules[rule::kRedealLimit], 4);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(rules[rule::kTableauEmptyFiller + i], -1) << i;
    EXPECT_EQ(rules[rule::kTableauDirection + i], 0) << i;
    EXPECT_EQ(rules[rule::kTableauMethod + i], 21) << i;
  }
  EXPECT_EQ(rules[rule::kTableauEmptyFiller + 7], 13);  // beyond the tableau piles in use: untouched
  EXPECT_EQ(rules[rule::kTableauMethod + 7], 3);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rules[rule::kFoundationDirection + i], 1) << i;
    EXPECT_EQ(rules[rule::kFoundationMethod + i], 1) << i;
  }
  EXPECT_EQ(rules[rule::kFoundationMethod + 4], 0);
  EXPECT_EQ(rules[rule::kTableauDealt], 1);  // the base game's deal
}

TEST(RulesRecord, OverrideFieldsTranslateOrStopTheirGroup) {
  struct Case {
    const char* text;
    int word22, word15, word132, word172, word212, word68, word84;
  } cases[] = {
      // The base values are 1, -1, 13, 0, 3, 1, 0.
      {"003-01" "1" "00" "001" "01" "003", 3, -1, 91, 1, 3, 0, 1},
      {"003xx1" "3" "02" "002" "-1" "-01", 3, -1, 0, 2, 2, 1, 0},       // a bad redeal field stops group 1 only
      {"0020010" "-1" "-01" "xx" "001", 2, 1, 13, 0, 3, 1, 0},           // "-1": unchanged; bad field: group stops
      {"0020012" "zz" "004" "00" "004", 2, 1, -1, 0, 3, 1, 21},          // spaces set, then the group stops
      {"", 1, -1, 13, 0, 3, 1, 0},                                       // empty: nothing
      {"00", 0, -1, 13, 0, 3, 1, 0},                                     // a short field is still a number
      {"004", 4, -1, 13, 0, 3, 1, 0},
  };
  EngineTable table;
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadGame(0));
    ApplyRuleOverride(c.text);
    const GameRulesRecord& r = GameRules();
    EXPECT_EQ(r[rule::kCardsPerStockClick], c.word22) << c.text;
    EXPECT_EQ(r[rule::kRedealLimit], c.word15) << c.text;
    EXPECT_EQ(r[rule::kTableauEmptyFiller], c.word132) << c.text;
    EXPECT_EQ(r[rule::kTableauDirection], c.word172) << c.text;
    EXPECT_EQ(r[rule::kTableauMethod], c.word212) << c.text;
    EXPECT_EQ(r[rule::kFoundationDirection], c.word68) << c.text;
    EXPECT_EQ(r[rule::kFoundationMethod], c.word84) << c.text;
  }
}

TEST(RulesRecord, DamagedColumnIsReportedAndNothingChanges) {
  EngineTable table;
  ASSERT_TRUE(LoadGame(5));
  // Spoil game 000's cell of rule 300, past the rules that differ between the games.
  std::vector<std::string> lines = table.lines;
  size_t rule300 = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].rfind("0300 ", 0) == 0) rule300 = k;
  }
  ASSERT_GT(rule300, 0u);
  lines[rule300].replace(gamesdat::CellPos(0) - 1, 10, ShiftChars("12x       "));
  table.WriteGamesDat(lines);
  EXPECT_FALSE(LoadGame(0));
  EXPECT_EQ(Rule(rule::kCardsPerStockClick), 3);  // still game 005's rules, no mix
  EXPECT_EQ(Rule(rule::kTableauCount), 8);
  ASSERT_EQ(table.player.Shown().size(), 1u);
  EXPECT_EQ(table.player.Shown()[0].kind, PlayerMessageKind::kError);
  EXPECT_EQ(table.player.Shown()[0].caption, "Error");
  EXPECT_NE(table.player.Shown()[0].text.find("GAMES.DAT is damaged"), std::string::npos);
  EXPECT_TRUE(LoadGame(5));  // the other column is sound
}

// Rules read again are the file's column as it is now, whole: a word changed
// in the record since is set back, and a rewritten cell is seen.
TEST(RulesRecord, ReadingAgainGivesTheFilesColumnAsItIsNow) {
  EngineTable table;
  ASSERT_TRUE(LoadGame(0));
  ASSERT_EQ(Rule(rule::kRedealLimit), -1);
  GameRules().Set(rule::kRedealLimit, 7);
  ASSERT_TRUE(LoadGame(0));
  EXPECT_EQ(Rule(rule::kRedealLimit), -1);
  std::vector<std::string> lines = table.lines;
  const std::string header = IntToStrZero(rule::kRedealLimit, 4) + " ";
  size_t at = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].rfind(header, 0) == 0) at = k;
  }
  ASSERT_GT(at, 0u);
  // The same length: only the text itself tells the change.
  lines[at].replace(gamesdat::CellPos(0) - 1, 10, ShiftChars("2         "));
  table.WriteGamesDat(lines);
  ASSERT_TRUE(LoadGame(0));
  EXPECT_EQ(Rule(rule::kRedealLimit), 2);
  ASSERT_TRUE(LoadGame(5));
  ASSERT_TRUE(LoadGame(0));
  EXPECT_EQ(Rule(rule::kRedealLimit), 2);
}

TEST(RulesRecord, MissingGamesLeaveTheRecordAlone) {
  EngineTable table;
  ASSERT_TRUE(LoadGame(5));
  EXPECT_FALSE(LoadGame(-1));  // no current game: quietly nothing
  EXPECT_TRUE(table.player.Shown().empty());
  EXPECT_FALSE(LoadGame(7));
  EXPECT_FALSE(LoadGame(8044));  // no customised-games record
  EXPECT_EQ(table.player.Shown().size(), 2u);
  EXPECT_EQ(Rule(rule::kCardsPerStockClick), 3);
}

TEST(RulesRecord, BackupArraysRestoreTheStartWords) {
  EngineTable table;
  ASSERT_TRUE(LoadGame(0));
  GameRules().Set(rule::kTableauEmptyFiller, 6);
  GameRules().Set(rule::kFoundationBase, 7);
  BackupRuleArrays(true);
  EXPECT_EQ(Rule(rule::kTableauEmptyFiller), 13);
  EXPECT_EQ(Rule(rule::kFoundationBase), 0);
  GameRules().Set(rule::kTableauEmptyFiller + 39, 2);
  BackupRuleArrays(false);
  GameRules().Set(rule::kTableauEmptyFiller + 39, 9);
  BackupRuleArrays(true);
  EXPECT_EQ(Rule(rule::kTableauEmptyFiller + 39), 2);
}

TEST(RulesRecord, ReadersOfOtherGames) {
  EngineTable table;
  const int wanted[9] = {rule::kCardsPerStockClick, rule::kTableauCount, -1, -1, -1, -1, -1, -1, -1};
  int out[9];
  ReadGameRules(5, wanted, out);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[1], 8);
  for (int k = 2; k < 9; ++k) EXPECT_EQ(out[k], -99);
  StringList pairs;
  ReadRulePairForAllGames(rule::kRedealLimit, rule::kCardsPerStockClick, pairs);
  EXPECT_EQ(pairs, (StringList{"-0000000010000000001", "00000000030000000003"}));
}

class RecordingUi : public NoMainWindow {
 public:
  void ShowHelpContext(const std::string& file, const std::string& window, int context) override {
    helpFile = file;
    helpWindow = window;
    helpContext = context;
  }
  void ShowCustomGameHelp(const CustomGameHelp& shown) override { help = shown; }
  void EnableGameMenus(bool enabled, bool tutor) override {
    menus = enabled;
    tutorMenus = tutor;
  }
  std::string helpFile, helpWindow;
  int helpContext = 0;
  CustomGameHelp help;
  bool menus = false, tutorMenus = false;
};

TEST(RulesRecord, RulesDescriptionShowsHelpOrTheComparison) {
  EngineTable table;
  RecordingUi ui;
  ScopedRole<MainWindowUi> window(ui);
  ShowRulesDescription(5);
  EXPECT_EQ(ui.helpContext, 3005);
  EXPECT_EQ(ui.helpWindow, "rules");
  EXPECT_NE(ui.helpFile.find("quillbay.hlp"), std::string::npos);

  // Base game 005 has 3 deals (2 redeals); the customised one unlimited and 3 cards.
  table.data.Write("GAM_CUST.DAT", CustomGamesFile({{8000, "Mine", 5, "003-012"}}));
  SetCfgField(cfg_field::kGameNumber, "8000");
  SetCfgField(cfg_field::kGameName, "Mine");
  ShowRulesDescription(-1);
  EXPECT_EQ(ui.help.caption, "Help [Mine]");
  EXPECT_EQ(ui.help.baseName, "Beta Game");
  EXPECT_EQ(ui.help.baseRulesTitle, "Beta Game rules");
  EXPECT_EQ(ui.help.redeals[0], "Unlimited");
  EXPECT_EQ(ui.help.redeals[1], "2");
  EXPECT_EQ(ui.help.cardsDealt[0], "3");
  EXPECT_EQ(ui.help.cardsDealt[1], "3");
  EXPECT_EQ(ui.help.tableauSpaces[0], "Any card");
  EXPECT_EQ(ui.help.tableauSpaces[1], "King only");
  // Spaces the customised game leaves as they were read as the base game's.
  table.data.Write("GAM_CUST.DAT", CustomGamesFile({{8001, "Same Spaces", 5, "0030030-1-01-1-01"}}));
  ShowRulesDescription(8001, "Same Spaces");
  EXPECT_EQ(ui.help.caption, "Help [Same Spaces]");
  EXPECT_EQ(ui.help.tableauSpaces[0], "King only");
  EXPECT_EQ(ui.help.redeals[0], "2");

  ASSERT_TRUE(LoadGame(0));
  EnableGameMenus(true);
  EXPECT_TRUE(ui.menus);
  EXPECT_TRUE(ui.tutorMenus);
  ASSERT_TRUE(LoadGame(5));
  EnableGameMenus(true);
  EXPECT_FALSE(ui.tutorMenus);
}

}  // namespace
