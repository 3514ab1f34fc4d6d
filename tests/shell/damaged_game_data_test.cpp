// The program on game data it cannot use: the file as a whole is refused when
// it is read, and a game whose rules cannot be dealt is refused by name; no
// table is dealt and no clock runs on what could not be read.
#include <gtest/gtest.h>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/scoped_roles.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "shell/game_flow.h"
#include "shell/player_message_boxes.h"
#include "tests/support/damaged_games_dat.h"
#include "tests/support/test_support.h"

namespace {

class DamagedGameDataTest : public ::testing::Test {
 protected:
  void Install(const qbtest::Damage& damage) {
    program_.Write("GAMES.DAT", damage.apply(qbtest::ReadAll(QStringLiteral(QB_BIN_DIR "/GAMES.DAT"))));
    InitEngineGlobals();
    BuildCardList(Engine().cardList);
    PreparePileLists();
    ResetGameState();
  }
  static bool TableIsEmpty() {
    for (const StringList* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves})
      for (const std::string& pile : *list)
        if (!pile.empty()) return false;
    return true;
  }

  qbtest::ScopedDataFolder data_;
  qbtest::ScopedProgramFolder program_;
  qbtest::MessageRecorder messages_;
  // As in the running program, what the engine tells the player is a message box.
  ScopedRole<PlayerMessages> playerMessages_{ProgramPlayerMessages()};
};

}  // namespace

TEST_F(DamagedGameDataTest, EachDamageIsRefusedWhereItIsFoundAndNothingIsDealt) {
  for (const qbtest::Damage& damage : qbtest::GameDataDamages()) {
    Install(damage);
    std::string problem;
    const bool listed = LoadGameList(&problem);
    EXPECT_EQ(listed, !damage.wholeFile) << damage.what;
    if (!listed) {
      EXPECT_NE(problem.find("GAMES.DAT is damaged: "), std::string::npos) << damage.what << ": " << problem;
      EXPECT_TRUE(MainGame().gameList.empty()) << damage.what;
      continue;
    }
    const size_t told = messages_.Requests().size();
    SetCfgField(cfg_field::kGameNumber, damage.game);
    EXPECT_FALSE(StartNewGame(true, false, DealMode::SettingsNumber, true)) << damage.what;
    EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress)) << damage.what;
    EXPECT_FALSE(GetGameFlag(game_flag::kNotPaused)) << damage.what;  // no clock running
    EXPECT_TRUE(TableIsEmpty()) << damage.what;
    // One message, naming the game.
    ASSERT_EQ(messages_.Requests().size(), told + 1) << damage.what;
    const std::string& text = messages_.Requests().back().text;
    const std::string number = IntToStrZero(StrToIntDef(damage.game, -1), 3);
    EXPECT_NE(text.find("game " + number + " \"" + MainGame().GetGameNameByNumber(StrToIntDef(damage.game, -1))),
              std::string::npos)
        << damage.what << ": " << text;
  }
}

TEST_F(DamagedGameDataTest, SoundDataStillDeals) {
  Install({"none", "1", false, [](const std::string& bytes) { return bytes; }});
  ASSERT_TRUE(LoadGameList());
  SetCfgField(cfg_field::kGameNumber, "1");
  EXPECT_TRUE(StartNewGame(true, false, DealMode::SettingsNumber, true));
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_FALSE(TableIsEmpty());
  EXPECT_TRUE(messages_.Requests().empty());
}
