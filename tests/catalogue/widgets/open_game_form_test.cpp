/*
 * Drives the game chooser's form as a player would, by selecting, opening and clicking, and reads
 * back its tree, the description beside it, the stored settings and the messages asked. Tree nodes
 * carry an integer code, which for a game is the game's number, and the tests find nodes by it. A
 * test that needs its own data files writes them before the form is built. Some tests show the
 * form modeless and act on it directly; those that run the chooser modally act from a timer,
 * because the call does not return until the chooser closes.
 */
#include "catalogue/widgets/open_game_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <gtest/gtest.h>
#include <memory>

#include "catalogue/chooser_catalogue.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "platform/ini_file.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/test_scope.h"

namespace {

namespace codes = chooser_codes;

// Form() and Shown() work on the fixture's own form_. The tests that run the chooser modally go
// through ShowGameChooser() instead and leave form_ empty; TearDown frees the chooser they used.
class ChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = LoadResourceLibrary(QStringLiteral(QB_BIN_DIR "/QBY.RGF"));
    // A fatal failure in SetUp skips the test's body, so no test runs without the icons and
    // bitmaps of this library; TearDown still runs.
    ASSERT_NE(library_, nullptr);
    SetResourceModule(library_);
    SetCfgField(cfg_field::kPlayer, "Player 1");
    // Anna is the second player whom tests below pick by name in the players' box, while Player 1
    // stays the current one.
    table.data.Write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=Anna\r\n");
  }
  void TearDown() override {
    FreeGameChooser();
    FreeResourceLibrary(library_);
  }
  // Builds the form at the first call and not in SetUp, so that a test can first write the files
  // and fields the form is to start from. Later calls return the same form.
  TfrmOpenGame& Form() {
    if (!form_) form_ = std::unique_ptr<TfrmOpenGame>(new TfrmOpenGame);
    return *form_;
  }
  // Shown as a modeless window, so that the test keeps the control.
  TfrmOpenGame& Shown() {
    TfrmOpenGame& form = Form();
    form.show();
    // Handles the events that showing has queued, the first paint among them, so that the tests
    // see the form in its settled state. A test of the moments before that paint must use Form()
    // and show it itself.
    QApplication::processEvents();
    return form;
  }
  // Codes of the direct children only, in tree order, so an index into the result is also a child
  // index. The entries of a folder inside the folder are not included.
  static std::vector<int> ChildCodes(QTreeWidgetItem* folder) {
    std::vector<int> codes;
    for (int i = 0; i < folder->childCount(); ++i) codes.push_back(TfrmOpenGame::NodeCode(folder->child(i)));
    return codes;
  }
  // Looks at direct children only and returns null for a game that is not there. A folder has to
  // be opened first, since until then it holds just a placeholder.
  static QTreeWidgetItem* Child(QTreeWidgetItem* folder, int code) {
    for (int i = 0; i < folder->childCount(); ++i)
      if (TfrmOpenGame::NodeCode(folder->child(i)) == code) return folder->child(i);
    return nullptr;
  }
  // The name of the icon's resource is kept in the node's data beside the icon, so a test can
  // compare names without comparing pixels. A node without it gives an empty string.
  static std::string IconOf(QTreeWidgetItem* node) { return node->data(0, Qt::UserRole + 1).toString().toStdString(); }

  // Members are destroyed in reverse order of declaration: form_ goes first, while the engine
  // table declared here still exists. Keep the table above the form.
  qbtest::EngineTable table{qbtest::ProjectDefinitions()};
  ResourceModuleHandle library_ = nullptr;
  std::unique_ptr<TfrmOpenGame> form_;
};

TEST_F(ChooserTest, FoldersAreFilledOnceWhenFirstOpened) {
  TfrmOpenGame& form = Shown();
  QTreeWidgetItem* selected = form.FindNodeByCode(codes::kSelectedGames);
  ASSERT_NE(selected, nullptr);
  // The placeholder gives the unopened folder a child, without which the tree would by default
  // draw nothing to expand.
  EXPECT_EQ(ChildCodes(selected), std::vector<int>{codes::kPlaceholder});
  // Building the form may have read the file already, so the count is compared with this starting
  // value and not with zero.
  const int reads = ChooserGamesDatReads();
  selected->setExpanded(true);
  EXPECT_EQ(ChooserGamesDatReads(), reads + 1);
  const std::vector<int> filled = ChildCodes(selected);
  EXPECT_FALSE(filled.empty());
  EXPECT_EQ(std::count(filled.begin(), filled.end(), codes::kPlaceholder), 0);
  // Closing and opening again reads nothing and keeps the nodes.
  selected->setExpanded(false);
  selected->setExpanded(true);
  // The folder is also filled by a direct call, and that must leave a filled folder alone just as
  // reopening it does.
  form.ExpandGameFolder(selected, -1);
  EXPECT_EQ(ChooserGamesDatReads(), reads + 1);
  EXPECT_EQ(ChildCodes(selected), filled);
}

TEST_F(ChooserTest, SelectingAFolderFillsItAndShowsTheFolderSide) {
  TfrmOpenGame& form = Shown();
  QTreeWidgetItem* spider = form.FindNodeByCode(-202050);
  ASSERT_NE(spider, nullptr);
  form.trvGames->setCurrentItem(spider);
  // The folder holds the family's games by name; find the one-suit Spider.
  const std::vector<int> children = ChildCodes(spider);
  const auto at = std::find(children.begin(), children.end(), 2);
  ASSERT_NE(at, children.end());
  // The codes were collected in child order, so the offset of code 2 in the vector is the index of
  // its node.
  QTreeWidgetItem* oneSuit = spider->child(static_cast<int>(at - children.begin()));
  EXPECT_EQ(oneSuit->text(0), "Spider (one suit)");
  for (int code : children) EXPECT_EQ(MainGame().GetGameFamilyByNumber(code), 8) << code;
  EXPECT_FALSE(form.pnlDescGame->isVisible());
  EXPECT_TRUE(form.pnlDesc1->isVisible());
  EXPECT_FALSE(form.btnOK->isEnabled());
  EXPECT_FALSE(form.btnRules->isEnabled());

  form.trvGames->setCurrentItem(oneSuit);
  EXPECT_TRUE(form.pnlDescGame->isVisible());
  EXPECT_EQ(form.lblGameName->text(), "Spider (one suit)");
  EXPECT_EQ(form.lblDecks->text(), "2");
  EXPECT_EQ(form.lblGameTime->text(), "Long");
  EXPECT_TRUE(form.btnOK->isEnabled());
  EXPECT_FALSE(form.imgGame->pixmap().isNull());
}

TEST_F(ChooserTest, FirstShowOpensTheSavedFolderAtTheCurrentGame) {
  table.data.Write("Cfg.dat", "[Preference]\r\nGame_TreeNum=-202120\r\n");
  SetCfgField(cfg_field::kGameNumber, "3");
  TfrmOpenGame& form = Shown();
  EXPECT_EQ(form.SelectedCode(), 3);
  // Yukon stands under several folders, the one with all games among them, so the parent is
  // checked too: only the copy in the saved folder counts.
  EXPECT_EQ(TfrmOpenGame::NodeCode(form.trvGames->currentItem()->parent()), -202120);
  EXPECT_EQ(form.lblGameName->text(), "Yukon");
}

TEST_F(ChooserTest, OkOnAFolderAsksForAGameAndChoosesNothing) {
  TfrmOpenGame& form = Shown();
  form.trvGames->setCurrentItem(form.FindNodeByCode(codes::kAllGames));
  // The handler is called directly because the button is off while a folder is selected, and
  // click() on a disabled button does nothing.
  form.btnOKClick();
  ASSERT_EQ(table.messages.Requests().size(), 1u);
  EXPECT_EQ(table.messages.Requests()[0].text, "Open a game");
  EXPECT_FALSE(form.chosen);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(platform::IniFile("DATA\\Cfg.dat").ValueExists("Preference", "Game"));
}

TEST_F(ChooserTest, ChoosingAGameStoresTheChoiceForTheOpenCommand) {
  CreateGameChooser(nullptr);
  SetCfgField(cfg_field::kGameNumber, "-1");
  // Queued before ShowGameChooser() blocks, so it runs inside the chooser's event loop. The form
  // has to be closed on every path through it, or the call below would never return.
  QTimer::singleShot(0, qbtest::TestScope(), [] {
    TfrmOpenGame* form = frmOpenGame();
    QTreeWidgetItem* all = form->FindNodeByCode(codes::kAllGames);
    form->ExpandGameFolder(all, -1);
    QTreeWidgetItem* freecell = Child(all, 1);
    if (!freecell) {
      // ADD_FAILURE records the failure and carries on, hence the reject() and return after it:
      // without them the null node would be used and the chooser left open.
      ADD_FAILURE() << "no Freecell node";
      form->reject();
      return;
    }
    form->trvGames->setCurrentItem(freecell);
    form->cboPlayers->setCurrentText("Anna");
    form->btnOK->click();
  });
  const GameChoice choice = ShowGameChooser();
  EXPECT_TRUE(choice.chosen);
  EXPECT_EQ(choice.game, 1);
  EXPECT_EQ(choice.name, "Freecell");
  EXPECT_EQ(choice.player, "Anna");
  EXPECT_FALSE(frmOpenGame()->chosen);  // cleared for the next show
  EXPECT_FALSE(frmOpenGame()->isVisible());
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Player 1");  // the caller starts the game for the chosen player
  const platform::IniFile cfg("DATA\\Cfg.dat");
  // The default differs from the expected value, so a key that was never written fails the check.
  // The same holds for the defaults of the reads below.
  EXPECT_EQ(cfg.ReadInteger("Preference", "Game", -5), 1);
  EXPECT_EQ(cfg.ReadString("Preference", "Game_Name", ""), "Freecell");
  EXPECT_EQ(cfg.ReadInteger("Preference", "Game_TreeNum", 0), codes::kAllGames);
  EXPECT_GT(cfg.ReadInteger("Preference", "Game_TreePos", -1), 0);
  EXPECT_EQ(cfg.ReadString("Preference", "Open_Preview_Game", ""), "Y");
  EXPECT_EQ(cfg.ReadString("Preference", "Open_Show_Won_Lost", ""), "N");

  // Cancel chooses nothing.
  QTimer::singleShot(0, qbtest::TestScope(), [] { frmOpenGame()->btnCancel->click(); });
  // The run before this one chose Freecell, so this also shows that an earlier choice is not
  // handed out again.
  EXPECT_FALSE(ShowGameChooser().chosen);
}

TEST_F(ChooserTest, WonAndLostIconsFollowTheStatistics) {
  qbtest::WriteAll(table.data.Path() + "/Stat.dat", qbtest::ReadAll(QB_FIXTURES_DIR "/catalogue/stat_won_lost.dat"));
  TfrmOpenGame& form = Shown();
  QTreeWidgetItem* all = form.FindNodeByCode(codes::kAllGames);
  all->setExpanded(true);
  QTreeWidgetItem* freecell = Child(all, 1);  // won 3, lost 1 by Player 1
  QTreeWidgetItem* yukon = Child(all, 3);     // lost only by Player 1, won by Anna
  QTreeWidgetItem* golf = Child(all, 6);      // never played
  ASSERT_TRUE(freecell && yukon && golf);
  EXPECT_EQ(IconOf(freecell), "TREE5_FREECELL_TYPE");
  EXPECT_EQ(IconOf(yukon), "TREE5_YUKON_TYPE");

  int followed = 0;
  OpenGameHooks hooks;
  hooks.wonLostIconsChanged = [&] { ++followed; };
  form.SetHooks(hooks);
  form.chkWonLost->click();
  EXPECT_EQ(followed, 1);
  EXPECT_EQ(IconOf(freecell), "TREE5_FREECELL_TYPE_WIN");
  EXPECT_EQ(IconOf(yukon), "TREE5_YUKON_TYPE_NOWIN");
  EXPECT_EQ(IconOf(golf), "TREE5_SIMPLEGAMES_TYPE");

  // Another player: the icons follow that player's results.
  form.cboPlayers->setCurrentText("Anna");
  // Setting the text from code does not emit activated(), which Qt sends only for the user's own
  // choice, so the test emits it.
  emit form.cboPlayers->activated(form.cboPlayers->currentIndex());
  // Anna has won Yukon, so NOWIN turns into WIN. She has no Freecell result, so that icon falls
  // back to the plain one although Player 1 has won the game.
  EXPECT_EQ(IconOf(yukon), "TREE5_YUKON_TYPE_WIN");
  EXPECT_EQ(IconOf(freecell), "TREE5_FREECELL_TYPE");

  form.chkWonLost->click();
  EXPECT_EQ(IconOf(yukon), "TREE5_YUKON_TYPE");
}

// The resource bitmap as the tree shows it: its mask colour see-through.
QImage TreeBitmap(const char* name) {
  QImage bitmap;
  // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void. If
  // loading fails, the image stays empty and the loops below do nothing.
  EXPECT_TRUE(LoadResourceBitmap(bitmap, name)) << name;
  // QImage compares the format as well as the pixels, so this and PaintedIcon must convert to the
  // same one. A pixel of 0 is fully transparent in it.
  QImage masked = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < masked.height(); ++y)
    for (int x = 0; x < masked.width(); ++x)
      if (masked.pixel(x, y) == qRgb(128, 0, 0)) masked.setPixel(x, y, 0);
  return masked;
}

// What the tree paints for a node's icon in one mode: normal, or selected.
QImage PaintedIcon(const QTreeWidgetItem* node, QIcon::Mode mode) {
  const QIcon icon = node->icon(0);
  // Taking a size the icon really holds avoids scaling, which would change pixels. The 16 by 16 is
  // used only when the icon reports none.
  const QList<QSize> sizes = icon.availableSizes(mode);
  const QSize size = sizes.isEmpty() ? QSize(16, 16) : sizes.first();
  return icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A folder shows its closed picture, and its open one while it is the
// selected node; the memory games' folder stays closed.
TEST_F(ChooserTest, FoldersOpenWhenSelected) {
  table.data.Write("Cfg.dat", "[Favorite Games]\r\nGame0000=01-010" + FixWidth("My folder", 50) +
                                  "\r\nGame0001=020003" + FixWidth("Yukon", 50) + "\r\n");
  TfrmOpenGame& form = Shown();
  struct Folder {
    int code;
    const char* closed;
    const char* open;
  };
  const Folder folders[] = {
      {codes::kFavorites, "S_TREE1", "S_TREE2"},
      {codes::kFoldersList, "D_TREE1", "D_TREE2"},
      {codes::kSelectedGames, "F_TREE1", "F_TREE2"},
      {codes::kCustomized, "C_TREE1", "C_TREE2"},
      {codes::kGameType, "D_TREE1", "D_TREE2"},
      {-202050, "TREE1", "TREE2"},  // "Spider type"
      {-202090, "TREE1", "TREE1"},  // "Memory games type"
      {codes::kByGameTime, "TREE1", "TREE2"},
      {-1, "I_TREE1", "I_TREE2"},  // "Game Groups"
      {codes::kOtherGroups, "T_TREE1", "T_TREE2"},
      {codes::kOriginalGames, "TREE1", "TREE2"},
      {codes::kChildrenGames, "TREE1", "TREE2"},
      {codes::kNewGames, "C_TREE1", "C_TREE2"},
      {codes::kAllGames, "TREE1", "TREE2"},
  };
  for (const Folder& f : folders) {
    QTreeWidgetItem* node = nullptr;
    // Takes the first node that has both the code and children, so a childless row with the same
    // code is passed over. An unopened folder still counts because of its placeholder.
    for (QTreeWidgetItemIterator it(form.trvGames); *it && !node; ++it)
      if (TfrmOpenGame::NodeCode(*it) == f.code && (*it)->childCount() > 0) node = *it;
    ASSERT_NE(node, nullptr) << f.code;
    EXPECT_EQ(PaintedIcon(node, QIcon::Normal), TreeBitmap(f.closed)) << node->text(0).toStdString();
    EXPECT_EQ(PaintedIcon(node, QIcon::Selected), TreeBitmap(f.open)) << node->text(0).toStdString();
  }
  // A folder of the player's favourites opens as its parent does.
  QTreeWidgetItem* favorites = form.FindNodeByCode(codes::kFavorites);
  // The player's own folders become nodes only when the favourites are filled, so the search below
  // depends on this expansion.
  favorites->setExpanded(true);
  QTreeWidgetItem* own = form.FindNodeByCode(codes::kFavoritesFolder);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(PaintedIcon(own, QIcon::Selected), TreeBitmap("S_TREE2"));
  // A game's node is the same picture either way.
  QTreeWidgetItem* all = form.FindNodeByCode(codes::kAllGames);
  all->setExpanded(true);
  QTreeWidgetItem* freecell = Child(all, 1);
  ASSERT_NE(freecell, nullptr);
  EXPECT_EQ(PaintedIcon(freecell, QIcon::Normal), TreeBitmap("TREE5_FREECELL_TYPE"));
}

// Opened again in the run (after "Quit game", say), the chooser stands where
// the player put it, not placed anew over the main window.
TEST_F(ChooserTest, OpenedAgainItStandsWhereThePlayerPutIt) {
  const QPoint place(120, 70);
  std::vector<QPoint> shownAt;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* chooser = qobject_cast<TfrmOpenGame*>(QApplication::activeModalWidget());
    if (!chooser || !chooser->isVisible()) return;
    // In the first opening the form is moved, and nothing is recorded until a later tick finds it
    // in place. In the second and third the list is no longer empty, so wherever the form stands
    // is recorded at once.
    if (shownAt.empty() && chooser->pos() != place) {
      chooser->windowHandle()->setFramePosition(place);  // as a drag of its caption does
      return;
    }
    shownAt.push_back(chooser->pos());
    chooser->reject();
  });
  poll.start(5);
  for (int opening = 0; opening < 3; ++opening) EXPECT_FALSE(ShowGameChooser().chosen);
  poll.stop();
  // Three entries also mean one record for each opening; a chooser that was placed anew would put
  // another point in the second or third.
  EXPECT_EQ(shownAt, (std::vector<QPoint>{place, place, place}));
}

TEST_F(ChooserTest, DeleteIsOnlyForCustomisedGames) {
  // Custom game 8001 is based on game 2, Spider (one suit), which is where the two decks expected
  // at the end come from.
  table.data.Write("GAM_CUST.DAT", qbtest::CustomGamesFile({{8001, "My Spider", 2, "      1          "}}));
  std::vector<int> deleted;
  TfrmOpenGame& form = Shown();
  OpenGameHooks hooks;
  // The hook only notes the number and removes nothing, so the node is still there for the checks
  // that follow.
  hooks.deleteCustomGame = [&](int game, const std::string&) { deleted.push_back(game); };
  form.SetHooks(hooks);

  QTreeWidgetItem* klondike = form.FindNodeByCode(-202030);
  klondike->setExpanded(true);
  form.trvGames->setCurrentItem(klondike->child(0));
  form.UpdatePopupMenu();
  EXPECT_FALSE(form.mnuRightClickDeleteCustomGame->isEnabled());
  // sendEvent() delivers at once and does not take the event over, so this one object on the stack
  // can be sent a second time further down.
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(form.trvGames, &del);
  form.trvGames->setCurrentItem(klondike);
  form.UpdatePopupMenu();
  EXPECT_FALSE(form.mnuRightClickDeleteCustomGame->isEnabled());
  EXPECT_TRUE(deleted.empty());

  QTreeWidgetItem* custom = form.FindNodeByCode(codes::kCustomized);
  custom->setExpanded(true);
  QTreeWidgetItem* mine = Child(custom, 8001);
  ASSERT_NE(mine, nullptr);
  form.trvGames->setCurrentItem(mine);
  form.UpdatePopupMenu();
  EXPECT_TRUE(form.mnuRightClickDeleteCustomGame->isEnabled());
  QApplication::sendEvent(form.trvGames, &del);
  EXPECT_EQ(deleted, std::vector<int>{8001});
  // The description shows its base game, marked as customised; nothing of
  // the game selected before (a Klondike) stays on it.
  EXPECT_EQ(form.lblGameTime->text(), "Customized game");
  EXPECT_EQ(form.lblSkill->text(), "Customized game");
  EXPECT_EQ(form.lblDecks->text(), "2");
  EXPECT_EQ(form.lblRedeal->text(), "0");
}

TEST_F(ChooserTest, EmptyCustomisedFolderExplainsHowToCustomise) {
  TfrmOpenGame& form = Shown();
  QTreeWidgetItem* custom = form.FindNodeByCode(codes::kCustomized);
  custom->setExpanded(true);
  EXPECT_EQ(ChildCodes(custom), std::vector<int>{codes::kCustomizedPlaceholder});
  EXPECT_EQ(custom->child(0)->text(0), "(How to customize a game)");
  // The signal stands for a double click on the explaining row, which opens no game but brings up
  // the instructions as a message.
  emit form.trvGames->itemDoubleClicked(custom->child(0), 0);
  ASSERT_EQ(table.messages.Requests().size(), 1u);
  // rfind() with position 0 can match only at the start, so a result of 0 means that the text
  // begins with these words.
  EXPECT_EQ(table.messages.Requests()[0].text.rfind("To customize a game:", 0), 0u);
}

TEST_F(ChooserTest, FavouritesFolderHoldsTheSavedEntries) {
  // Each value is a two-digit level, a four-character code and the name padded to 50. "01-010" is
  // a folder at the top, "020003" is game 3 inside it, and "010001" is game 1 back at the top
  // level, which gives the nested shape checked below.
  table.data.Write("Cfg.dat", "[Favorite Games]\r\nGame0000=01-010" + FixWidth("Evening", 50) +
                                  "\r\nGame0001=020003" + FixWidth("Yukon", 50) + "\r\nGame0002=010001" +
                                  FixWidth("Freecell", 50) + "\r\n");
  TfrmOpenGame& form = Shown();
  QTreeWidgetItem* favourites = form.FindNodeByCode(codes::kFavorites);
  favourites->setExpanded(true);
  ASSERT_EQ(ChildCodes(favourites), (std::vector<int>{codes::kFavoritesFolder, 1}));
  EXPECT_EQ(favourites->child(0)->text(0), "Evening");
  EXPECT_EQ(ChildCodes(favourites->child(0)), std::vector<int>{3});
}

}  // namespace

namespace {

TEST_F(ChooserTest, CommandsThatNeedAGameOrAWindowAnswerForThemselves) {
  TfrmOpenGame& form = Shown();
  // Rules on a folder.
  form.trvGames->setCurrentItem(form.FindNodeByCode(codes::kAllGames));
  // Called directly, since the Rules button is off for a folder and a click would not reach the
  // handler.
  form.btnRulesClick();
  // Statistics while they are switched off.
  MainGame().SetWord(state::kStatisticsDisabled, 1);
  form.btnStatisticsClick();
  ASSERT_EQ(table.messages.Requests().size(), 2u);
  EXPECT_EQ(table.messages.Requests()[0].text, "Select a game");
  EXPECT_EQ(table.messages.Requests()[1].text.rfind("The Statistics are disabled.", 0), 0u);

  // Without the main window's hooks the buttons are off; with them they act.
  EXPECT_FALSE(form.btnOpen->isEnabled());
  EXPECT_FALSE(form.mnuRightClickPlayers->isEnabled());
  int opened = 0;
  OpenGameHooks hooks;
  // Stands in for loading a saved game: the first call leaves the game-in-progress flag at 0, as
  // after a cancelled load, and the second sets it. That flag decides whether the chooser stays
  // open.
  hooks.openSavedGame = [&] {
    ++opened;
    SetGameFlag(game_flag::kGameInProgress, opened == 2);  // the second time a game was loaded
  };
  form.SetHooks(hooks);
  ASSERT_TRUE(form.btnOpen->isEnabled());
  form.btnOpen->click();
  EXPECT_TRUE(form.isVisible());  // nothing loaded: the chooser stays
  form.btnOpen->click();
  EXPECT_FALSE(form.isVisible());  // a game is on the table now
  EXPECT_FALSE(form.chosen);
  // The flag is set through a free function and not through the form, so it is put back by hand at
  // the end.
  SetGameFlag(game_flag::kGameInProgress, 0);
}

// A tree icon sees through where its picture has the mask colour (RGB 128,
// 0, 0) and shows the picture's own pixels everywhere else: folders of the
// skeleton and the game nodes of a filled folder alike.
TEST_F(ChooserTest, TreeIconsSeeThroughTheMaskColourOnly) {
  TfrmOpenGame& form = Shown();
  QTreeWidgetItem* all = form.FindNodeByCode(codes::kAllGames);
  ASSERT_NE(all, nullptr);
  all->setExpanded(true);
  ASSERT_GT(all->childCount(), 0);
  int seeThrough = 0;
  // Two folders of the skeleton, then a filled folder and its first game, so that icons given at
  // both stages are covered.
  for (QTreeWidgetItem* node : {form.FindNodeByCode(codes::kFavorites), form.FindNodeByCode(codes::kCustomized), all,
                                all->child(0)}) {
    ASSERT_NE(node, nullptr);
    QImage picture;
    ASSERT_TRUE(LoadResourceBitmap(picture, IconOf(node))) << IconOf(node);
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage icon = node->icon(0).pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), picture.size()) << IconOf(node);
    // Pixels are counted and checked once per icon, so a bad icon gives one failure with its total
    // instead of one for each pixel.
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb source = picture.pixel(x, y);
        const bool maskColour = source == qRgb(128, 0, 0);
        seeThrough += maskColour ? 1 : 0;
        // Where the source has the mask colour only the alpha matters and must be 0; elsewhere the
        // whole value, alpha included, must equal the source.
        if (maskColour ? qAlpha(icon.pixel(x, y)) != 0 : icon.pixel(x, y) != source) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << IconOf(node);
  }
  // Without a single mask-coloured pixel in the four pictures the transparent case would pass
  // untested.
  EXPECT_GT(seeThrough, 0);
}

TEST_F(ChooserTest, PreviewFollowsItsCheckBox) {
  TfrmOpenGame& form = Shown();
  QTreeWidgetItem* all = form.FindNodeByCode(codes::kAllGames);
  all->setExpanded(true);
  form.trvGames->setCurrentItem(Child(all, 1));
  const QImage withPicture = form.imgGame->pixmap().toImage();
  form.chkPreview->click();
  const QImage background = form.imgGame->pixmap().toImage();
  EXPECT_NE(withPicture, background);
  // The frame keeps its full size without a picture. Below, column 150 is its middle, and rows 0
  // and 184 are the first and last of the 185.
  EXPECT_EQ(background.size(), QSize(300, 185));
  // Only the gradient: green at the top, black at the bottom.
  EXPECT_GT(qGreen(background.pixel(150, 0)), 100);
  EXPECT_LT(qGreen(background.pixel(150, 184)), 5);
  form.chkPreview->click();
  EXPECT_EQ(form.imgGame->pixmap().toImage(), withPicture);
}

TEST_F(ChooserTest, EachGameShowsItsOwnTable) {
  TfrmOpenGame& form = Shown();
  QTreeWidgetItem* all = form.FindNodeByCode(codes::kAllGames);
  all->setExpanded(true);
  // Grabs the label as it is painted and not just its pixmap, so the result is what the player
  // sees for that game.
  auto preview = [&](int game) {
    form.trvGames->setCurrentItem(Child(all, game));
    return form.imgGame->grab().toImage();
  };
  const QImage klondike = preview(0);
  const QImage freecell = preview(1);
  // The loops below use the bounds of the first image for both, so the sizes must agree before any
  // pixel is read.
  ASSERT_EQ(klondike.size(), freecell.size());
  // Not one picture under two names: a good share of the frame differs.
  int differing = 0;
  for (int y = 0; y < klondike.height(); ++y)
    for (int x = 0; x < klondike.width(); ++x) differing += klondike.pixel(x, y) != freecell.pixel(x, y);
  // The two frames share their gradient, so they cannot differ everywhere; more than a tenth of
  // the pixels is asked for.
  EXPECT_GT(differing, klondike.width() * klondike.height() / 10);
  // The table colour is transparent: the frame's gradient shows in the corner.
  EXPECT_EQ(klondike.pixel(0, 0), freecell.pixel(0, 0));
}

// The first paint of a showing comes first: the preview's frame shows its
// gradient, and the game's picture follows right after that paint. The
// folder side's backdrop is made when that side first shows, and is there.
TEST_F(ChooserTest, ThePreviewPictureFollowsTheFirstPaintAndTheFolderSideGetsItsBackdrop) {
  // Form() and not Shown(), because Shown() would process the first paint before the test could
  // look at the frame.
  TfrmOpenGame& form = Form();
  QTreeWidgetItem* all = form.FindNodeByCode(codes::kAllGames);
  all->setExpanded(true);
  form.trvGames->setCurrentItem(Child(all, 1));
  ASSERT_TRUE(form.chkPreview->isChecked());
  form.show();
  const QImage atShow = form.imgGame->pixmap().toImage();
  ASSERT_EQ(atShow.size(), QSize(300, 185));
  EXPECT_GT(qGreen(atShow.pixel(150, 0)), 100);  // only the gradient
  EXPECT_LT(qGreen(atShow.pixel(150, 184)), 5);
  // A game is selected, so the folder side has not been shown yet and its palette holds no
  // backdrop texture.
  EXPECT_TRUE(form.pnlDesc2->palette().window().texture().isNull());
  // Runs the event loop until the condition holds or a time limit passes, which lets the first
  // paint and the drawing after it happen.
  QTRY_VERIFY(form.imgGame->pixmap().toImage() != atShow);
  const QImage drawn = form.imgGame->pixmap().toImage();
  // The same picture a selection draws at once.
  form.trvGames->setCurrentItem(Child(all, 0));
  // Selecting the current node again would change nothing, so the test goes to another game and
  // back to have the picture drawn anew.
  form.trvGames->setCurrentItem(Child(all, 1));
  EXPECT_EQ(form.imgGame->pixmap().toImage(), drawn);

  form.trvGames->setCurrentItem(all);
  EXPECT_TRUE(form.pnlDesc1->isVisible());
  EXPECT_FALSE(form.pnlDesc2->palette().window().texture().isNull());
  EXPECT_TRUE(form.pnlDesc2->text().contains(QStringLiteral("in this folder")));
}

}  // namespace
