// The main window's catalogue commands: the favourites menu, the random game
// and the recent lists every deal feeds.
#include "shell/catalogue_commands.h"

#include <QCheckBox>
#include <QMenu>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "catalogue/chooser_catalogue.h"
#include "catalogue/favorites_file.h"
#include "catalogue/recent_lists.h"
#include "catalogue/widgets/open_game_form.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/shared_random.h"
#include "platform/ini_file.h"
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

// A player changed together with the game (a series, the statistics' "Play")
// brings that player's won and lost marks: in the chooser, when it shows
// them, and in the favourites menu.
TEST_F(CatalogueCommandsTest, WonAndLostMarksFollowThePlayerOfTheNewGame) {
  ASSERT_TRUE(WriteFavoriteEntries({{1, 0, "Klondike (draw one)"}}));
  BuildFavoritesMenu();
  TfrmOpenGame* chooser = frmOpenGame();
  ASSERT_NE(chooser, nullptr);
  QTreeWidgetItem* all = chooser->FindNodeByCode(chooser_codes::kAllGames);
  all->setExpanded(true);
  QTreeWidgetItem* klondike = nullptr;
  for (int i = 0; i < all->childCount() && !klondike; ++i)
    if (TfrmOpenGame::NodeCode(all->child(i)) == 0) klondike = all->child(i);
  ASSERT_NE(klondike, nullptr);
  auto iconName = [&] { return klondike->data(0, Qt::UserRole + 1).toString().toStdString(); };
  auto menuGlyph = [&] {
    for (QAction* a : form_->mnuListFavorites->actions())
      if (a->text() == "Klondike (draw one)") return a->icon().pixmap(16, 16).toImage();
    return QImage();
  };
  const QImage plainGlyph = menuGlyph();

  // Player 1 leaves the dealt game: a loss.
  form_->mnuNewClick();
  chooser->chkWonLost->click();
  ASSERT_EQ(iconName(), "TREE5_KLONDIKE_TYPE_NOWIN");
  const QImage lostGlyph = menuGlyph();
  ASSERT_NE(lostGlyph, plainGlyph);

  ASSERT_TRUE(SelectCurrentGame(0, "Klondike (draw one)", "Player 2", DealMode::NewNumber, false));
  ASSERT_EQ(GetCfgField(cfg_field::kPlayer), "Player 2");
  EXPECT_EQ(iconName(), "TREE5_KLONDIKE_TYPE") << "never played by Player 2";
  EXPECT_EQ(menuGlyph(), plainGlyph);
  // And back: Player 1's loss shows again.
  ASSERT_TRUE(SelectCurrentGame(0, "Klondike (draw one)", "Player 1", DealMode::NewNumber, false));
  EXPECT_EQ(iconName(), "TREE5_KLONDIKE_TYPE_NOWIN");
  EXPECT_EQ(menuGlyph(), lostGlyph);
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
