// Deleting a customised game from the chooser and the rule customiser: the
// question asked, the table left without a game when it was on it, the held
// games and notes of the game, and the windows that list games.
#include "shell/delete_game.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <gtest/gtest.h>

#include "catalogue/chooser_catalogue.h"
#include "catalogue/fast_search_lists.h"
#include "catalogue/favorites_file.h"
#include "catalogue/widgets/fast_search_form.h"
#include "catalogue/widgets/open_game_form.h"
#include "engine/custom_games.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_values.h"
#include "platform/ini_file.h"
#include "shell/bookmark_file.h"
#include "shell/catalogue_commands.h"
#include "shell/comment_files.h"
#include "shell/held_games.h"
#include "shell/saved_game_state.h"
#include "tests/engine/engine_test_support.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/screenshots.h"

using namespace qbtest;

namespace {

constexpr int kMorning = 8001;
const std::vector<CustomGameEntry> kCustomGames = {{8000, "Evening Klondike", 0, ""},
                                                   {kMorning, "Morning Klondike", 0, ""}};

class DeleteGameTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "ConfirmQuitGame", "N");
    data_.Write("GAM_CUST.DAT", CustomGamesFile(kCustomGames));
    ASSERT_TRUE(WriteFavoriteEntries({{1, kMorning, "Morning Klondike"}, {1, 3, "Yukon"}}));
    BuildFavoritesMenu();
  }
  void Play(int game, const std::string& name) {
    SelectCurrentGame(game, name, TrimRightBlanks(GetCfgField(cfg_field::kPlayer)), DealMode::NewNumber, true);
    ASSERT_EQ(CurrentGame(), game);
  }
  static int CurrentGame() { return CfgNumber(cfg_field::kGameNumber, -1); }
  // A held game of the game on the table, under held number `slot`, as another game.
  static void HoldAs(int slot, int game) {
    SavedGame held = CaptureSavedGame(0);
    held.game = game;
    std::string error;
    ASSERT_TRUE(WriteSavedGameFile(HeldGameFileName(slot), held, &error)) << error;
  }
  static bool Exists(const std::string& programPath) { return QFile::exists(platform::ResolvePath(programPath)); }
  std::vector<std::string> FavoritesMenu() const {
    std::vector<std::string> captions;
    for (QAction* a : form_->mnuListFavorites->actions())
      if (a != form_->mnuAddFavorites && a != form_->mnuOrganizeFavorite && a != form_->mnuSepFavorites)
        captions.push_back(a->text().toStdString());
    return captions;
  }
  static std::vector<std::string> FastSearchNames() {
    std::vector<std::string> names;
    const QTreeWidget* tree = frmFastSearch()->trvFastSearch;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) names.push_back(tree->topLevelItem(i)->text(0).toStdString());
    return names;
  }
  const std::string& LastQuestion() const { return messages_.Requests().back().text; }
};

TEST_F(DeleteGameTest, DeletingTheGameOnTheTableFromTheChooserLeavesTheTableEmpty) {
  Play(kMorning, "Morning Klondike");
  HoldAs(1, kMorning);
  HoldAs(2, 0);
  ASSERT_TRUE(WriteBookmark(CaptureSavedGame(0)));
  const QString bookmark = platform::ResolvePath(BookmarkFileName());
  ASSERT_TRUE(QFile::exists(bookmark));
  RtfDocument notes;
  notes.paragraphs.push_back({RtfRun{QStringLiteral("Deal 42 came out")}});
  ASSERT_TRUE(SaveComments("Morning Klondike", notes));
  ASSERT_TRUE(SaveComments("Klondike", notes));

  TfrmOpenGame* chooser = frmOpenGame();
  ASSERT_NE(chooser, nullptr);
  chooser->show();
  QTreeWidgetItem* custom = chooser->FindNodeByCode(chooser_codes::kCustomized);
  custom->setExpanded(true);
  chooser->trvGames->setCurrentItem(chooser->FindNodeByCode(kMorning));
  chooser->UpdatePopupMenu();
  EXPECT_TRUE(chooser->mnuRightClickDeleteCustomGame->isEnabled());
  messages_.Answer(platform::kResultYes);
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(chooser->trvGames, &del);

  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_EQ(LastQuestion(),
            "You are now playing Morning Klondike.\rAre you sure you want to delete this game?\r"
            "Note: the statistics for this game will also be deleted.");
  EXPECT_EQ(messages_.Requests().back().icon, platform::MsgIcon::Warning);
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "-1");
  EXPECT_EQ(TrimRightBlanks(GetCfgField(cfg_field::kGameName)), "");
  // Neither the game nor its deal stays in the caption.
  EXPECT_EQ(form_->windowTitle().toStdString(), "Quillbay 2001 []  [Player 1]");
  EXPECT_EQ(GetCustomGameName(kMorning), "");
  EXPECT_EQ(GetCustomGameName(8000), "Evening Klondike");
  // The game the table ended is forgotten with the rest of its records.
  EXPECT_EQ(ReadAll(data_.Path() + "/Stat.dat").find("[8001]"), std::string::npos);
  // Its held game and notes go; another game's stay.
  EXPECT_FALSE(Exists(HeldGameFileName(1)));
  EXPECT_FALSE(QFile::exists(bookmark));
  EXPECT_EQ(BookmarkFileName(), "");
  EXPECT_TRUE(Exists(HeldGameFileName(2)));
  EXPECT_FALSE(CommentsExist("Morning Klondike"));
  EXPECT_TRUE(CommentsExist("Klondike"));
  // The chooser and the favourites menu no longer offer it.
  EXPECT_EQ(chooser->FindNodeByCode(kMorning), nullptr);
  EXPECT_NE(chooser->FindNodeByCode(8000), nullptr);
  EXPECT_EQ(FavoritesMenu(), std::vector<std::string>{"Yukon"});
  // Its description left with it: the side shows what is selected now.
  const bool describesAGame = chooser->pnlDescGame->isVisible();
  EXPECT_EQ(describesAGame, chooser->SelectedCode() >= 0);
  if (describesAGame) { EXPECT_EQ(chooser->lblGameName->text(), chooser->trvGames->currentItem()->text(0)); }
  SaveScreenshotIfAsked(*chooser, "chooser-after-delete");
  chooser->hide();
  // Closed now, the program leaves no game for the next start to look for.
  form_->close();
  const platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadString("Preference", "Game", "?"), "-1");
  EXPECT_EQ(cfg.ReadString("Preference", "Game_Name", "?"), "");
}

TEST_F(DeleteGameTest, DecliningKeepsTheGameAndTheTable) {
  Play(kMorning, "Morning Klondike");
  const std::string before = ReadAll(data_.Path() + "/GAM_CUST.DAT");
  messages_.Answer(platform::kResultNo);
  EXPECT_FALSE(DeleteGame(kMorning, kDeleteFromChooser, "Morning Klondike"));
  EXPECT_EQ(CurrentGame(), kMorning);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(ReadAll(data_.Path() + "/GAM_CUST.DAT"), before);
  EXPECT_EQ(ReadFavoriteEntries().size(), 2u);
  EXPECT_EQ(FavoritesMenu(), (std::vector<std::string>{"Morning Klondike", "Yukon"}));
}

TEST_F(DeleteGameTest, AGameOffTheTableIsAskedAboutByNameWhateverTheSource) {
  const std::string customisedQuestion =
      "Are you sure you want to delete this customized game\rMorning Klondike?\r"
      "Note: the statistics for this game will also be deleted.";
  struct Case {
    const char* what;
    int onTable;
    int source;
  };
  // The customiser asks its own question even about the game on the table.
  const Case cases[] = {{"chooser, other game on the table", 0, kDeleteFromChooser},
                        {"customiser, other game on the table", 0, kDeleteFromCustomiser},
                        {"customiser, the game on the table", kMorning, kDeleteFromCustomiser}};
  for (const Case& c : cases) {
    Play(c.onTable, c.onTable == kMorning ? "Morning Klondike" : "Klondike (draw one)");
    messages_.Answer(platform::kResultNo);
    EXPECT_FALSE(DeleteGame(kMorning, c.source, "Morning Klondike")) << c.what;
    EXPECT_EQ(LastQuestion(), customisedQuestion) << c.what;
    EXPECT_EQ(CurrentGame(), c.onTable) << c.what;
  }
  // Deleting a game that is not on the table leaves the table's game
  // playing; the fast search, showing the customised games, loses it.
  Play(0, "Klondike (draw one)");
  MainGame().SetWord(state::kFastSearchType, kFastSearchCustomized);
  RefreshFastSearch();
  ASSERT_EQ(FastSearchNames(), (std::vector<std::string>{"Evening Klondike", "Morning Klondike"}));
  messages_.Answer(platform::kResultYes);
  EXPECT_TRUE(DeleteGame(kMorning, kDeleteFromCustomiser, "Morning Klondike"));
  EXPECT_EQ(CurrentGame(), 0);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(GetCustomGameName(kMorning), "");
  EXPECT_EQ(FastSearchNames(), std::vector<std::string>{"Evening Klondike"});
}

// Also when it is the game on the table: the table keeps it, still playing.
TEST_F(DeleteGameTest, ARecordThatCannotBeRemovedIsReportedAndTheGameStays) {
  Play(kMorning, "Morning Klondike");
  const std::string deal = GetCfgField(cfg_field::kDealNumber);
  ASSERT_TRUE(QFile::remove(data_.Path() + "/GAM_CUST.DAT"));
  ASSERT_TRUE(QDir(data_.Path()).mkdir("GAM_CUST.DAT"));
  messages_.Answer(platform::kResultYes);
  EXPECT_FALSE(DeleteGame(kMorning, kDeleteFromChooser, "Morning Klondike"));
  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_NE(LastQuestion().find("was not deleted"), std::string::npos) << LastQuestion();
  EXPECT_EQ(ReadFavoriteEntries().size(), 2u);
  EXPECT_EQ(CurrentGame(), kMorning);
  EXPECT_EQ(TrimRightBlanks(GetCfgField(cfg_field::kGameName)), "Morning Klondike");
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), deal);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
}

}  // namespace
