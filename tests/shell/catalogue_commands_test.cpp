// The main window's catalogue commands: the favourites menu, the random game
// and the recent lists every deal feeds.
#include <gtest/gtest.h>

#include <QMenu>

#include "catalogue/favorites_file.h"
#include "catalogue/recent_lists.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/shared_random.h"
#include "platform/ini_file.h"
#include "shell/catalogue_commands.h"
#include "tests/shell/program_fixture.h"

using namespace qbtest;

namespace {

class CatalogueCommandsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "ConfirmQuitGame", "N");
  }
  // The captions after the fixed items, sub-menus with their items.
  std::vector<std::string> MenuShape() const {
    std::vector<std::string> shape;
    for (QAction* a : form_->mnuListFavorites->actions()) {
      if (a == form_->mnuAddFavorites || a == form_->mnuOrganizeFavorite || a == form_->mnuSepFavorites) continue;
      shape.push_back(a->text().toStdString());
      if (a->menu())
        for (QAction* sub : a->menu()->actions()) shape.push_back("  " + sub->text().toStdString());
    }
    return shape;
  }
};

TEST_F(CatalogueCommandsTest, FavouritesMenuFollowsTheStoredList) {
  EXPECT_TRUE(MenuShape().empty());
  EXPECT_FALSE(form_->mnuSepFavorites->isVisible());
  // A level-02 entry with no folder before it stands in the menu itself.
  ASSERT_TRUE(WriteFavoriteEntries({{2, 3, "Yukon"}, {1, -10, "Evenings"}, {2, 1, "Freecell"},
                                    {1, 2, "Spider (one suit)"}, {1, 0, "Jack & Jill"}}));
  BuildFavoritesMenu();
  EXPECT_EQ(MenuShape(), (std::vector<std::string>{"Yukon", "Evenings", "  Freecell", "Spider (one suit)",
                                                   "Jack && Jill"}));
  EXPECT_TRUE(form_->mnuSepFavorites->isVisible());
  // A game item starts its game.
  for (QAction* a : form_->mnuListFavorites->actions())
    if (a->text() == "Spider (one suit)") a->trigger();
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "2");
  ASSERT_TRUE(WriteFavoriteEntries({}));
  BuildFavoritesMenu();
  EXPECT_TRUE(MenuShape().empty());
  EXPECT_FALSE(form_->mnuSepFavorites->isVisible());
}

TEST_F(CatalogueCommandsTest, EveryDealFeedsTheRecentLists) {
  // The fixture's first deal was Klondike.
  EXPECT_EQ(ReadRecentList(kLastPlayedGamesSection)[0], "0000");
  EXPECT_EQ(ReadRecentList(kRecentDealNumbersSection)[0], GetCfgField(cfg_field::kDealNumber));
  // Spider, the third listed game, comes up.
  ScopedRandomSource third([](int range) { return 2 % range; });
  PlayRandomGame(kRandomFromAllGames);
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "2");
  EXPECT_EQ(ReadRecentList(kLastPlayedGamesSection), (StringList{"0002", "0000", "", "", "", "", "", "", "", "", "",
                                                                 "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(ReadRecentList(kRecentDealNumbersSection)[0], GetCfgField(cfg_field::kDealNumber));
}

TEST_F(CatalogueCommandsTest, RandomFavouriteStartsOneOfTheFavourites) {
  ASSERT_TRUE(WriteFavoriteEntries({{1, -10, "Evenings"}, {2, 777, "Gone"}, {2, 3, "Yukon"}}));
  ScopedRandomSource first([](int) { return 0; });
  PlayRandomGame(kRandomFromFavorites);
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "3");
  EXPECT_EQ(MainGame().Word(state::kRandomGameType), kRandomFromFavorites);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
}

}  // namespace
