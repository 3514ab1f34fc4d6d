#include "foundation/autoplay_settings.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "foundation/cfg_keys.h"
#include "foundation/cfg_record.h"
#include "tests/support/test_support.h"

namespace {

// Only "N" switches a game's autoplay off; a game past the text's end, or
// one it holds another letter for, keeps it on.
TEST(AutoplayTexts, AGameIsOnUnlessItsCharacterIsN) {
  const struct {
    const char* games;
    int game;
    bool on;
  } cases[] = {
      {"YNY", 1, false}, {"YNY", 0, true}, {"YNY", 2, true}, {"YNY", 3, true},
      {"", 0, true},     {"NNy", 2, true}, {"NNn", 2, true}, {"NNN", -1, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AutoplayChoiceInGamesText(c.games, c.game), c.on) << c.games << " game " << c.game;
}

// A choice written into the text reads back; a text too short for the game
// grows by ten past it with every new game on.
TEST(AutoplayTexts, SettingAChoiceGrowsTheTextWithGamesOn) {
  std::string games = "YY";
  SetAutoplayChoiceInGamesText(games, 4, false);
  EXPECT_EQ(games, "YYYYNYYYYYYYYY");
  SetAutoplayChoiceInGamesText(games, 4, true);
  SetAutoplayChoiceInGamesText(games, 0, false);
  EXPECT_EQ(games, "NYYYYYYYYYYYYY");
  SetAutoplayChoiceInGamesText(games, -1, false);
  EXPECT_EQ(games, "NYYYYYYYYYYYYY") << "no game, no change";
}

TEST(AutoplayTexts, ACustomisedGameIsFoundByItsNumberInTheRun) {
  std::string run;
  AppendAutoplayChoiceToCustomText(run, 8001, true);
  AppendAutoplayChoiceToCustomText(run, 8012, false);
  EXPECT_EQ(run, "8001Y8012N");
  const struct {
    const char* run;
    int game;
    std::optional<bool> on;
  } cases[] = {
      {"8001Y8012N", 8012, false}, {"8001Y8012N", 8001, true},   {"8001Y8012N", 8002, std::nullopt},
      {"8001y", 8001, true},       {"8001", 8001, std::nullopt},  // a cut group says nothing
      {"", 8001, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(AutoplayChoiceInCustomText(c.run, c.game), c.on) << c.run << " " << c.game;
}

// The settings file: a built-in game's choice in the "Games" text, a
// customised game's under its own key; both written as "Y"/"N".
TEST(AutoplaySettings, EachGameReadsBackWhatWasWrittenForIt) {
  InitCfgRecord(true);
  qbtest::ScopedDataFolder data;
  platform::IniFile cfg(cfg_key::kFile);
  EXPECT_TRUE(ReadAutoplayChoice(cfg, 3));
  EXPECT_TRUE(ReadAutoplayChoice(cfg, 8003));

  ASSERT_TRUE(WriteAutoplayChoice(cfg, 3, false));
  ASSERT_TRUE(WriteAutoplayChoice(cfg, 8003, false));
  EXPECT_FALSE(ReadAutoplayChoice(cfg, 3));
  EXPECT_FALSE(ReadAutoplayChoice(cfg, 8003));
  EXPECT_TRUE(ReadAutoplayChoice(cfg, 2));
  EXPECT_TRUE(ReadAutoplayChoice(cfg, 8002));
  EXPECT_EQ(cfg.ReadString("Autoplay", "Games", ""), "YYYNYYYYYYYYY");
  EXPECT_EQ(cfg.ReadString("Autoplay", "Cust_8003", ""), "N");

  ASSERT_TRUE(WriteAutoplayChoice(cfg, 8003, true));
  EXPECT_EQ(cfg.ReadString("Autoplay", "Cust_8003", ""), "Y");
  // A damaged customised key is read as on: only "N" is off.
  ASSERT_TRUE(cfg.WriteString("Autoplay", "Cust_8004", "x"));
  EXPECT_TRUE(ReadAutoplayChoice(cfg, 8004));
}

}  // namespace
