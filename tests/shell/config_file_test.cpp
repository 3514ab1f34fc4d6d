#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/cfg_record.h"
#include "shell/config_file.h"
#include "tests/support/test_support.h"

namespace {

class PreferenceTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateCfgRecord(); }
  void WriteCfg(const std::string& text) { data_.Write("Cfg.dat", text); }
  platform::IniFile Cfg() const { return platform::IniFile("DATA\\Cfg.dat"); }
  qbtest::ScopedDataFolder data_;
};

}  // namespace

TEST_F(PreferenceTest, AMissingFileGivesEveryDefault) {
  LoadPreferenceSettings(Cfg());
  RepairPreferenceSettings();
  const struct {
    int pos, width;
    std::string value;
  } expected[] = {
      {244, 1, "Y"},  {21, 3, "011"},       {24, 3, "001"},  {128, 1, "B"},         {43, 4, "0"},
      {47, 15, "32768"}, {28, 15, "-2147483633"}, {27, 1, "N"}, {135, 1, "Y"},     {246, 1, "N"},
      {256, 1, "N"},  {257, 1, "N"},        {62, 4, "0001"}, {189, 50, "Freecell"}, {66, 1, "Y"},
      {136, 1, "Y"},  {67, 1, "Y"},         {178, 1, "Y"},   {179, 1, "N"},         {239, 1, "Y"},
      {241, 1, "Y"},  {242, 1, "Y"},        {68, 6, "20000"}, {74, 2, "10"},        {76, 1, "N"},
      {77, 30, ""},   {137, 1, "0"},        {185, 1, "N"},   {186, 1, "Y"},         {141, 1, "Y"},
      {252, 1, "Y"},  {151, 1, "Y"},        {152, 1, "N"},   {243, 1, "Y"},         {245, 1, "N"},
      {253, 1, "Y"},  {255, 1, "Y"},        {247, 1, "Y"},   {248, 1, "Y"},         {249, 1, "Y"},
      {251, 1, "N"},
  };
  for (const auto& e : expected) EXPECT_EQ(GetCfgField(e.pos, e.width), e.value) << e.pos << "/" << e.width;
  EXPECT_TRUE(qbtest::FilesIn(data_.Path()).empty());  // reading writes nothing
}

TEST_F(PreferenceTest, ShadowDefaultFollowsTheAnimationSetting) {
  WriteCfg("[Preference]\r\nCards_Animate=N\r\n");
  LoadPreferenceSettings(Cfg());
  EXPECT_EQ(GetCfgField(178, 1), "N");
  WriteCfg("[Preference]\r\nCards_Animate=N\r\nCards_Shadowed=Y\r\n");
  LoadPreferenceSettings(Cfg());
  EXPECT_EQ(GetCfgField(178, 1), "Y");
}

TEST_F(PreferenceTest, ValuesAreConvertedToTheirStoredForm) {
  WriteCfg(
      "[preference]\r\nCustomized_Deck=N\r\nCustomized_Background=c:\\pics\\felt.jpg\r\nGame_Name=Spider\r\n"
      "Game=-1\r\nBack_Card=0\r\nBackground_Col=0\r\nSpeed_Move_Card=abc\r\nCard=4\r\n"
      "UserDefault=A player name much longer than thirty characters\r\n");
  LoadPreferenceSettings(Cfg());
  RepairPreferenceSettings();
  EXPECT_EQ(GetCfgField(256, 1), "Y");   // any text, even "N"
  EXPECT_EQ(GetCfgField(246, 1), "Y");
  EXPECT_EQ(GetCfgField(189, 50), "Spider");  // "Game_Name" is the key "Game_name"
  EXPECT_EQ(GetCfgField(62, 4), "-001");
  EXPECT_EQ(GetCfgField(21, 3), "001");
  EXPECT_EQ(GetCfgField(28, 15), "-2147483633");
  EXPECT_EQ(GetCfgField(74, 2), "10");  // not a number: the default
  EXPECT_EQ(GetCfgField(24, 3), "004");
  EXPECT_EQ(GetCfgField(77, 30), "A player name much longer than");
  // The file keeps the long value.
  EXPECT_EQ(Cfg().ReadString("Preference", "UserDefault", ""), "A player name much longer than thirty characters");
}

TEST_F(PreferenceTest, LowColourScreensDefaultToCardSetThree) {
  PreferenceLoadHooks hooks;
  hooks.screenColors = 256;
  LoadPreferenceSettings(Cfg(), hooks);
  EXPECT_EQ(GetCfgField(24, 3), "003");
}

TEST_F(PreferenceTest, HooksRunBetweenTheReadsInStartUpOrder) {
  WriteCfg("[Preference]\r\nToolBar_Large=Y\r\nToolBar_Flat=N\r\nCard_Size=M\r\nBackground_bmp=0262\r\n");
  std::vector<std::string> events;
  PreferenceLoadHooks hooks;
  hooks.applyToolbars = [&](bool large, bool flat) {
    events.push_back(std::string("toolbars ") + (large ? "large" : "small") + (flat ? " flat" : " raised"));
  };
  hooks.afterToolbars = [&] { events.push_back("advice, back=" + GetCfgField(21, 3)); };
  hooks.afterCardSize = [&] { events.push_back("card size " + GetCfgField(128, 1) + ", bmp=" + GetCfgField(43, 4)); };
  LoadPreferenceSettings(Cfg(), hooks);
  EXPECT_EQ(events, (std::vector<std::string>{"toolbars large raised", "advice, back=", "card size M, bmp="}));
  EXPECT_EQ(GetCfgField(43, 4), "0262");
}

TEST_F(PreferenceTest, StartupKeysOfOtherSectionsAndTheirDefaults) {
  const StartupSettings defaults = LoadStartupSettings(Cfg());
  EXPECT_EQ(defaults.fastSearchType, 0);
  EXPECT_FALSE(defaults.disableStatistics);
  EXPECT_EQ(defaults.cursor, 10);
  EXPECT_EQ(defaults.highlightMark, 0);
  EXPECT_EQ(defaults.randomGameType, 2);
  EXPECT_EQ(defaults.autoplayAllGames, 1);
  EXPECT_TRUE(defaults.autoplay);

  // Keys match whatever their case; a number that is not one gives its default.
  WriteCfg("[settings]\r\ngames_fast_search_type=4\r\nRandom_Game_Type=one\r\n"
           "[PREFERENCE]\r\nDISABLE_STATISTICS=Y\r\ncursor=12\r\nHighLights_Foundations_Mark=3\r\n"
           "autoplay_all_games=2\r\nAutoPlay=N\r\n");
  const StartupSettings read = LoadStartupSettings(Cfg());
  EXPECT_EQ(read.fastSearchType, 4);
  EXPECT_TRUE(read.disableStatistics);
  EXPECT_EQ(read.cursor, 12);
  EXPECT_EQ(read.highlightMark, 3);
  EXPECT_EQ(read.randomGameType, 2);
  EXPECT_EQ(read.autoplayAllGames, 2);
  EXPECT_FALSE(read.autoplay);
}

TEST_F(PreferenceTest, MainWindowStateDefaultsToTheScreenLess150AndMaximised) {
  const MainWindowState defaults = LoadMainWindowState(Cfg(), 1280, 1024);
  EXPECT_EQ(defaults.left, 50);
  EXPECT_EQ(defaults.top, 50);
  EXPECT_EQ(defaults.width, 1130);
  EXPECT_EQ(defaults.height, 874);
  EXPECT_TRUE(defaults.maximized);
  WriteCfg("[Preference]\r\nMainWindowState_Left=-20\r\nMainWindowState_Width=700\r\n"
           "MainWindowState_Maximized=N\r\n");
  const MainWindowState read = LoadMainWindowState(Cfg(), 1280, 1024);
  EXPECT_EQ(read.left, -20);
  EXPECT_EQ(read.width, 700);
  EXPECT_EQ(read.height, 874);
  EXPECT_FALSE(read.maximized);
}
