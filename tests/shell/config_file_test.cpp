/*
 * Checks how the text of Cfg.dat becomes the program's settings: fields of a shared record, or
 * structures returned by the start-up and window loaders. A test writes the file if it needs one,
 * calls a loader on it, and compares the fields or the structure. Where the final values matter,
 * RepairPreferenceSettings runs after LoadPreferenceSettings, since the record is only then in its
 * finished form. The tests without the repair step look at what loading alone gives, including the
 * order of its reads.
 */
#include "shell/config_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "foundation/cfg_record.h"
#include "tests/support/test_support.h"

namespace {

class PreferenceTest : public ::testing::Test {
 protected:
  // The fields live in one record shared by the whole program, so each test sets it up before a
  // loader fills it.
  void SetUp() override { CreateCfgRecord(); }
  void WriteCfg(const std::string& text) { data_.Write("Cfg.dat", text); }
  // Names the same file WriteCfg writes. It is opened anew on each call, so a load after a second
  // WriteCfg reads the new text.
  platform::IniFile Cfg() const { return platform::IniFile("DATA\\Cfg.dat"); }
  qbtest::ScopedDataFolder data_;
};

}  // namespace

TEST_F(PreferenceTest, AMissingFileGivesEveryDefault) {
  LoadPreferenceSettings(Cfg());
  RepairPreferenceSettings();
  // Values are in the form the record holds: numbers with a fixed width are filled up with zeros,
  // such as "011" for the card back and "0001" for the game.
  const struct {
    CfgField field;
    std::string value;
  } expected[] = {
      {cfg_field::kShowToolTips, "Y"},
      {cfg_field::kCardBack, "011"},
      {cfg_field::kCardSet, "001"},
      {cfg_field::kCardSize, "B"},
      {cfg_field::kBackgroundPicture, "0"},
      {cfg_field::kFixedBackgroundColour, "32768"},
      {cfg_field::kBackgroundColour, "-2147483633"},
      {cfg_field::kDefaultBackground, "N"},
      {cfg_field::kFadeBackground, "Y"},
      {cfg_field::kCustomizedBackground, "N"},
      {cfg_field::kCustomizedCardBack, "N"},
      {cfg_field::kCustomizedCardSet, "N"},
      {cfg_field::kGameNumber, "0001"},
      {cfg_field::kGameName, "Freecell"},
      {cfg_field::kShowTime, "Y"},
      {cfg_field::kShowScore, "Y"},
      {cfg_field::kCardsAnimate, "Y"},
      {cfg_field::kCardsShadowed, "Y"},
      {cfg_field::kIrregularPiles, "N"},
      {cfg_field::kAutomaticFaceUp, "Y"},
      {cfg_field::kDealAnimation, "Y"},
      {cfg_field::kRedealAnimation, "Y"},
      {cfg_field::kLanguage, "20000"},
      {cfg_field::kCardMoveSpeed, "10"},
      {cfg_field::kStatusBar, "N"},
      {cfg_field::kPlayer, ""},
      {cfg_field::kUndoEnabled, "0"},
      {cfg_field::kConfirmQuitGame, "N"},
      {cfg_field::kConfirmHiScoreEntry, "Y"},
      {cfg_field::kSoundsEnabled, "Y"},
      {cfg_field::kSoundsRedealWithoutAnimation, "Y"},
      {cfg_field::kSoundsUndo, "Y"},
      {cfg_field::kRandomBackground, "N"},
      {cfg_field::kVertScrollBar, "Y"},
      {cfg_field::kShowPilesSize, "N"},
      {cfg_field::kShowMainPopupMenu, "Y"},
      {cfg_field::kShowPartialHiddenCard, "Y"},
      {cfg_field::kRightClickToFoundations, "Y"},
      {cfg_field::kRightClickToTableaus, "Y"},
      {cfg_field::kDoubleClickToFoundations, "Y"},
      {cfg_field::kDoubleClickToTableaus, "N"},
  };
  // The fields have no names at run time, so a failure is marked with the field's position and
  // length in the record.
  for (const auto& e : expected) EXPECT_EQ(GetCfgField(e.field), e.value) << e.field.pos << "/" << e.field.len;
  EXPECT_TRUE(qbtest::FilesIn(data_.Path()).empty());  // reading writes nothing
}

TEST_F(PreferenceTest, ShadowDefaultFollowsTheAnimationSetting) {
  // Only the animation is switched off. The shadow key is missing and takes the animation's value,
  // where the test above gets "Y" for both.
  WriteCfg("[Preference]\r\nCards_Animate=N\r\n");
  LoadPreferenceSettings(Cfg());
  EXPECT_EQ(GetCfgField(cfg_field::kCardsShadowed), "N");
  // A shadow key that is written wins over the animation setting, so the two can differ.
  WriteCfg("[Preference]\r\nCards_Animate=N\r\nCards_Shadowed=Y\r\n");
  LoadPreferenceSettings(Cfg());
  EXPECT_EQ(GetCfgField(cfg_field::kCardsShadowed), "Y");
}

// The file keeps the last custom colour whatever background follows; the
// colour in force is the custom one only while no fixed colour was written.
TEST_F(PreferenceTest, AFixedColourWrittenAfterTheCustomOneIsTheColourInForce) {
  struct Case {
    const char* keys;
    const char* colour;
    const char* fixed;
  };
  // A fixed colour other than 0 puts the custom colour 255 out of force. A written 0 leaves 255 in
  // force, and so does a missing key, although the fixed field then reads as its default 32768.
  // The test is therefore on what the file holds, not on the field after loading.
  const Case cases[] = {
      {"Background_Col=255\r\nBackground_Fixed_Col=8388608\r\n", "-2147483633", "8388608"},
      {"Background_Col=255\r\nBackground_Fixed_Col=0\r\n", "255", "0"},
      {"Background_Col=255\r\n", "255", "32768"},  // from before fixed colours were kept
  };
  for (const Case& c : cases) {
    WriteCfg(std::string("[Preference]\r\n") + c.keys);
    LoadPreferenceSettings(Cfg());
    RepairPreferenceSettings();
    EXPECT_EQ(GetCfgField(cfg_field::kBackgroundColour), c.colour) << c.keys;
    EXPECT_EQ(GetCfgField(cfg_field::kFixedBackgroundColour), c.fixed) << c.keys;
  }
}

TEST_F(PreferenceTest, ValuesAreConvertedToTheirStoredForm) {
  // The section name is in lower case on purpose of the check: names match whatever their case.
  WriteCfg(
      "[preference]\r\nCustomized_Deck=N\r\nCustomized_Background=c:\\pics\\felt.jpg\r\nGame_Name=Spider\r\n"
      "Game=-1\r\nBack_Card=0\r\nBackground_Col=0\r\nSpeed_Move_Card=abc\r\nCard=4\r\n"
      "UserDefault=A player name much longer than thirty characters\r\n");
  LoadPreferenceSettings(Cfg());
  RepairPreferenceSettings();
  EXPECT_EQ(GetCfgField(cfg_field::kCustomizedCardBack), "Y");  // any text, even "N"
  EXPECT_EQ(GetCfgField(cfg_field::kCustomizedBackground), "Y");
  EXPECT_EQ(GetCfgField(cfg_field::kGameName), "Spider");  // "Game_Name" is the key "Game_name"
  // The sign takes one of the four places: -1 becomes "-001".
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "-001");
  // A written 0 is not treated like a missing key: it becomes back 1, while a missing key gives
  // "011".
  EXPECT_EQ(GetCfgField(cfg_field::kCardBack), "001");
  // A custom colour of 0 counts as none, so the field gets the same value as with no key at all.
  EXPECT_EQ(GetCfgField(cfg_field::kBackgroundColour), "-2147483633");
  EXPECT_EQ(GetCfgField(cfg_field::kCardMoveSpeed), "10");  // not a number: the default
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "004");
  // The field holds 30 characters, and "than" ends exactly at the thirtieth. The rest is cut in
  // the record only.
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "A player name much longer than");
  // The file keeps the long value.
  EXPECT_EQ(Cfg().ReadString("Preference", "UserDefault", ""), "A player name much longer than thirty characters");
}

TEST_F(PreferenceTest, LowColourScreensDefaultToCardSetThree) {
  PreferenceLoadHooks hooks;
  // The file has no Card key, so this shows the default alone: "003" with 256 colours, where the
  // first test gets "001" without the hook's value.
  hooks.screenColors = 256;
  LoadPreferenceSettings(Cfg(), hooks);
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "003");
}

// Each hook notes a field as it stands at that moment, which shows what has been read so far.
// Moving a read across a hook changes the recorded text.
TEST_F(PreferenceTest, HooksRunBetweenTheReadsInStartUpOrder) {
  WriteCfg("[Preference]\r\nToolBar_Large=Y\r\nToolBar_Flat=N\r\nCard_Size=M\r\nBackground_bmp=0262\r\n");
  std::vector<std::string> events;
  PreferenceLoadHooks hooks;
  hooks.applyToolbars = [&](bool large, bool flat) {
    events.push_back(std::string("toolbars ") + (large ? "large" : "small") + (flat ? " flat" : " raised"));
  };
  hooks.afterToolbars = [&] { events.push_back("advice, back=" + GetCfgField(cfg_field::kCardBack)); };
  hooks.afterCardSize = [&] {
    events.push_back("card size " + GetCfgField(cfg_field::kCardSize) +
                     ", bmp=" + GetCfgField(cfg_field::kBackgroundPicture));
  };
  LoadPreferenceSettings(Cfg(), hooks);
  // The card back is still blank after the toolbars. After the card size, the size is known but
  // the background picture is not; its "0262" appears only once loading has ended.
  EXPECT_EQ(events, (std::vector<std::string>{"toolbars large raised", "advice, back=", "card size M, bmp="}));
  EXPECT_EQ(GetCfgField(cfg_field::kBackgroundPicture), "0262");
}

TEST_F(PreferenceTest, StartupKeysOfOtherSectionsAndTheirDefaults) {
  // These settings come back in a structure, so the test compares its members and not the record's
  // fields.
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
  // The keys are spread over two sections, and both the section names and the keys differ in case
  // from the usual spelling.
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
  // The size is the screen less 150 each way: 1280 gives 1130 and 1024 gives 874. The position
  // starts at 50, 50.
  const MainWindowState defaults = LoadMainWindowState(Cfg(), 1280, 1024);
  EXPECT_EQ(defaults.left, 50);
  EXPECT_EQ(defaults.top, 50);
  EXPECT_EQ(defaults.width, 1130);
  EXPECT_EQ(defaults.height, 874);
  EXPECT_TRUE(defaults.maximized);
  WriteCfg("[Preference]\r\nMainWindowState_Left=-20\r\nMainWindowState_Width=700\r\n"
           "MainWindowState_Maximized=N\r\n");
  // Each key falls back on its own: the height is not in the file and is still 874 beside a stored
  // width of 700. A negative left edge is kept as it is.
  const MainWindowState read = LoadMainWindowState(Cfg(), 1280, 1024);
  EXPECT_EQ(read.left, -20);
  EXPECT_EQ(read.width, 700);
  EXPECT_EQ(read.height, 874);
  EXPECT_FALSE(read.maximized);
}
