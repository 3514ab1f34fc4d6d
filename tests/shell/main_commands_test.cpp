// The main window's commands: the chooser at the first activation and
// behind Open, every menu item and toolbar button either doing its work or
// disabled with its reason, the keyboard shortcuts, the pile-count tip and a
// drag that loses the mouse.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "catalogue/fast_search_lists.h"
#include "catalogue/favorites_file.h"
#include "catalogue/recent_lists.h"
#include "catalogue/widgets/fast_search_form.h"
#include "catalogue/widgets/favorite_dialogs.h"
#include "catalogue/widgets/select_game_number_form.h"
#include "engine/drag_drop.h"
#include "engine/game_kind_hooks.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "engine/table_geometry.h"
#include "foundation/game_state.h"
#include "foundation/shared_random.h"
#include "foundation/widgets/help_window.h"
#include "platform/ini_file.h"
#include "platform/shell_open.h"
#include "shell/bookmark_file.h"
#include "shell/game_file_commands.h"
#include "shell/game_file_dialogs.h"
#include "shell/tutor.h"
#include "shell/widgets/card_counter_form.h"
#include "shell/widgets/demo_form.h"
#include "shell/widgets/tips_form.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_scope.h"
#include "view/widgets/table_widget.h"

using namespace qbtest;

namespace {

// The tests drive a started program through its own actions, buttons and keys, then judge the
// result by configuration fields, game flags, engine piles and the names of the windows that open.
// A modal window keeps the triggering call from returning, so its answer is prepared beforehand: a
// zero timer, a queued message answer or a chooser helper. Web pages go to a recording opener
// instead of a browser. The long menu test runs its checks one after another on the same program,
// so a check must leave a state in which the next can work.
class CommandsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    previousOpener_ = platform::SetExternalOpener([this](const QUrl& url) {
      opened_.push_back(url.toString().toStdString());
      return true;
    });
  }
  void TearDown() override {
    // The recording opener holds a pointer to this fixture, so the former one goes back before the
    // fixture is taken down.
    platform::SetExternalOpener(previousOpener_);
    ProgramTest::TearDown();
  }
  QAction* Action(const char* name) { return form_->findChild<QAction*>(QString::fromLatin1(name)); }
  // The number is text padded to thirteen digits, so deal 42 reads 0000000000042. Comparing two
  // results tells whether a new deal was made.
  std::string Deal() const { return GetCfgField(cfg_field::kDealNumber); }

  std::vector<std::string> opened_;
  std::function<bool(const QUrl&)> previousOpener_;
};

}  // namespace

// The customise dialog opens on the item's page; closed by its title bar.
static void ExpectCustomizePage(QAction* item, int page) {
  // The value -1 is no page of a notebook, so a missing dialog or a missing notebook fails the
  // comparison below instead of passing as page 0.
  int shownPage = -1;
  QString shown;
  // The timer is queued before the trigger because the dialog runs its own event loop inside that
  // call. Queued afterwards, nothing would close the dialog and the test would hang.
  QTimer::singleShot(0, qbtest::TestScope(), [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    shown = dialog->objectName();
    if (auto* notebook = dialog->findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1")))
      shownPage = notebook->currentIndex();
    dialog->close();
  });
  item->trigger();
  EXPECT_EQ(shown, QStringLiteral("frmCustomize"));
  EXPECT_EQ(shownPage, page);
}

TEST_F(CommandsTest, OpenStartsTheGameAndPlayerChosenInTheChooser) {
  platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "ConfirmQuitGame", "N");
  // The choice is prepared first, since the trigger below returns only when the chooser has
  // finished.
  ChooseInChooser(1, "Player 2");
  form_->mnuOpen->trigger();
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "1");
  EXPECT_EQ(GetCfgField(cfg_field::kGameName), "Freecell");
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Player 2");
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  size_t cards = 0;
  // A pile is a string with three characters for each card, so a pile of 21 characters holds 7
  // cards. The foundations are added because cards sent there have left the tableau.
  for (const std::string& pile : Engine().tableau) cards += pile.size() / 3;
  for (const std::string& pile : Engine().foundations) cards += pile.size() / 3;
  EXPECT_EQ(cards, 52u);  // all dealt to the eight piles; autoplay may have sent aces on
  // This game has no stock; both an empty group and a group whose first pile is empty count as
  // that.
  EXPECT_TRUE(Engine().stockGroup.empty() || Engine().stockGroup[0].empty());
  // The chooser's own tree place is kept, not the plain one of a switch.
  platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadInteger("Preference", "Game", -1), 1);
  EXPECT_EQ(cfg.ReadInteger("Preference", "Game_TreeNum", 0), chooser_codes::kAllGames);
  EXPECT_EQ(cfg.ReadString("Preference", "UserDefault", ""), "Player 2");
}

TEST_F(CommandsTest, CancellingTheChooserKeepsGameAndPlayer) {
  const std::string deal = Deal();
  WhenChooserShows([](TfrmOpenGame& form) {
    // The player is changed before the rejection, so the test also shows that a choice in the box
    // has no effect until the chooser is accepted.
    form.cboPlayers->setCurrentText(QStringLiteral("Player 3"));
    form.reject();
  });
  form_->tbOpen1->click();
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Player 1");
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "0");
  EXPECT_EQ(Deal(), deal);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
}

TEST_F(CommandsTest, QuitGameEndsTheGameAndOpensTheChooser) {
  // Quitting opens the chooser at once, so its cancellation has to be waiting before the trigger.
  CancelChooser();
  form_->mnuQuitGame->trigger();
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_FALSE(form_->mnuQuitGame->isEnabled());
  // With no game the chooser is the way on: a new deal of Spider from it.
  ChooseInChooser(2);
  form_->mnuOpen->trigger();
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "2");
  // The first pile of this game holds 6 cards, which is 18 characters. It confirms that the table
  // was laid anew and not just the game number changed.
  EXPECT_EQ(Engine().tableau[0].size() / 3, 6u);
}

// Every item of every menu: an enabled one does something that can be seen,
// a disabled one says why (or is off for a reason of the moment, listed here).
// A pop-up menu is a window of its own: its owner is found along its parents.
bool OwnedBy(const QObject* owner, const QObject* object) {
  // The walk starts at the object itself, so a window counts as owned by itself. A null owner or
  // object ends the loop at once and gives false.
  for (; owner && object; object = object->parent())
    if (object == owner) return true;
  return false;
}

TEST_F(CommandsTest, EveryMenuItemActsOrSaysWhyNot) {
  // Kept for the end of the test, where the deal must differ: proof that the commands reached the
  // game.
  const std::string startDeal = Deal();
  // Triggers the item and closes the modal window it opens: that window's name.
  const auto closedModal = [](QAction* a) {
    // The name stays empty when no modal window appears, so a check that compares it with a
    // window's name also fails if the command does nothing.
    QString shown;
    QTimer::singleShot(0, qbtest::TestScope(), [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      shown = dialog->objectName();
      dialog->close();
    });
    a->trigger();
    return shown;
  };
  // The key is the action's object name and the value performs the action and checks its effect.
  // The functions refer to locals of this test, so they may run only while it does. They run in
  // the order of the menus and not in the order written here.
  std::map<std::string, std::function<void(QAction*)>> checks = {
      {"mnuSave",
       [&](QAction* a) {
         int asked = 0;
         // An empty file name stands for a cancelled dialog, so nothing is saved. Only requests to
         // save are counted; an open dialog would leave the count at 0 and fail.
         auto previous = SetFileDialogHandler([&](const FileDialogRequest& r) {
           asked += r.save ? 1 : 0;
           return QString();
         });
         a->trigger();
         // The former handler returns before the expectation, because this one refers to a local
         // counter that ends with the check.
         SetFileDialogHandler(std::move(previous));
         EXPECT_EQ(asked, 1);
       }},
      {"mnuSnapshotPosition",
       [&](QAction* a) {
         messages_.Answer(platform::kResultOk);
         a->trigger();
         EXPECT_FALSE(BookmarkFileName().empty());
         EXPECT_TRUE(form_->mnuUndoToSnapshot->isEnabled());
       }},
      {"mnuUndoToSnapshot",
       [&](QAction* a) {
         // The count is taken first and must grow by exactly one. Without it, the text below could
         // belong to a message left by an earlier check.
         const size_t asked = messages_.Requests().size();
         messages_.Answer(platform::kResultCancel);
         a->trigger();
         ASSERT_EQ(messages_.Requests().size(), asked + 1);
         EXPECT_EQ(messages_.Requests().back().text, "Go to bookmark?");
       }},
      {"mnuHoldAndExit",
       [&](QAction* a) {
         // The close is asked first; Cancel keeps the window and forgets the hold.
         platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "ConfirmQuit", "Y");
         messages_.Answer(platform::kResultCancel);
         a->trigger();
         // The question is switched off again so that a later closing of the window does not stop
         // to ask.
         platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "ConfirmQuit", "N");
         EXPECT_FALSE(form_->Closed());
         EXPECT_FALSE(GetGameFlag(game_flag::kMainWindowActive));
         EXPECT_EQ(messages_.Requests().back().text, "Exit Quillbay 2001?");
       }},
      {"mnuNewsletter", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmNews")); }},
      {"mnuSelect",
       [&](QAction* a) {
         // "42" typed on the first page deals that deal of the chosen game.
         QTimer::singleShot(0, qbtest::TestScope(), [] {
           // The fatal assertion leaves only this timer function, but it does so before the null
           // pointer would be used. The deal check after the trigger still runs.
           auto* dialog = dynamic_cast<TfrmSelectGameNumber*>(QApplication::activeModalWidget());
           ASSERT_NE(dialog, nullptr);
           dialog->cboNumbers->setEditText(QStringLiteral("42"));
           dialog->btnOk->click();
         });
         a->trigger();
         EXPECT_EQ(Deal(), "0000000000042");
       }},
      {"mnuPlayers", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmPlayers")); }},
      {"mnuHiScores", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmHiScore")); }},
      {"mnuLogStatistics", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmStatisLog")); }},
      {"mnuSeriesManager", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmSeriesManager")); }},
      {"mnuSeriesStatistics", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmSeriesHiScore")); }},
      {"mnuGameStatistics", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmStatistics")); }},
      {"mnuAllGamesStatistics", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmStatisGiochi")); }},
      {"mnuPlayersStatistics", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmStatisOperat")); }},
      {"mnuSingleGame",
       [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmStatInternetSingleGame")); }},
      {"mnuPublishingSingleGame",
       [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmStatInternetSingleGame")); }},
      {"mnuCustomize", [&](QAction* a) { ExpectCustomizePage(a, 0); }},
      {"mnuCustomizeRules", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmCustomizeRules")); }},
      {"mnuPopChangeCardSet", [&](QAction* a) { ExpectCustomizePage(a, 1); }},
      {"mnuPopChangeDeck", [&](QAction* a) { ExpectCustomizePage(a, 2); }},
      {"mnuPopChangebackground", [&](QAction* a) { ExpectCustomizePage(a, 3); }},
      {"mnuNew", [&](QAction* a) { const auto d = Deal(); a->trigger(); EXPECT_NE(Deal(), d); }},
      {"mnuGamesFastSearch",
       [&](QAction* a) {
         a->trigger();
         ASSERT_NE(frmFastSearch(), nullptr);
         EXPECT_TRUE(frmFastSearch()->isVisible());
         // The window is not modal and would stay open over the checks that follow.
         frmFastSearch()->hide();
       }},
      {"mnuRandomFavorites",
       [&](QAction* a) {
         // No favourites yet: the offer to pick some, declined.
         messages_.Answer(platform::kResultNo);
         a->trigger();
         EXPECT_EQ(messages_.Requests().back().text.rfind("You haven't selected any favorite game.", 0), 0u);
       }},
      {"mnuRandomAll",
       [&](QAction* a) {
         platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "ConfirmQuitGame", "N");
         // Freecell, the second listed game: the checks after this one know its table.
         ScopedRandomSource second([](int range) { return 1 % range; });
         const auto d = Deal();
         a->trigger();
         EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "1");
         EXPECT_NE(Deal(), d);
         EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
         EXPECT_EQ(MainGame().Word(state::kRandomGameType), kRandomFromAllGames);
       }},
      {"mnuAddFavorites",
       [&](QAction* a) {
         QTimer::singleShot(0, qbtest::TestScope(), [] {
           // The dialog is accepted and not merely closed, because the check needs an entry
           // written to the favourites file.
           if (auto* dialog = qobject_cast<TfrmFavoriteAdd*>(QApplication::activeModalWidget())) dialog->btnOK->click();
         });
         a->trigger();
         ASSERT_FALSE(ReadFavoriteEntries().empty());
         // The new entry is expected last, and its number is compared with the current game's text
         // turned into a number.
         EXPECT_EQ(ReadFavoriteEntries().back().code, std::stoi(GetCfgField(cfg_field::kGameNumber)));
       }},
  };
  // Two menu items lead to the same dialog, so each gets its own entry with the same check; the
  // loop avoids two copies that could drift apart.
  for (const char* organiser : {"mnuOrganizeFavorite", "mnuPopFavoriteGames"})
    checks[organiser] = [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmFavorite")); };
  // Inserting leaves an existing key untouched, while the assignments by index replace it. A name
  // repeated in this list would silently keep its earlier check.
  checks.insert({
      {"mnuRestartGame",
       [&](QAction* a) {
         const auto d = Deal();
         // With the switch off, cards move only when the next line asks for it. That gives the
         // restart a table that may differ from the fresh deal, while the deal number must stay
         // the same.
         form_->mnuAutoPlay->setChecked(false);
         KindHooks().moves.autoPlayToFoundations();
         a->trigger();
         EXPECT_EQ(Deal(), d);
         EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
       }},
      {"mnuOpen",
       [&](QAction* a) {
         bool shown = false;
         WhenChooserShows([&](TfrmOpenGame& form) { shown = true; form.reject(); });
         a->trigger();
         EXPECT_TRUE(shown);
       }},
      {"mnuUndo", [&](QAction* a) { a->trigger(); EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress)); }},
      {"mnuRedo", [&](QAction* a) { a->trigger(); EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress)); }},
      {"mnuPause",
       [&](QAction* a) {
         bool paused = false;
         // Pausing keeps the trigger from returning, so the second trigger has to come from a
         // timer. It first notes that the item is ticked, which can be seen only during the pause,
         // and then ends the pause.
         QTimer::singleShot(30, qbtest::TestScope(), [&] { paused = form_->mnuPause->isChecked(); form_->mnuPause->trigger(); });
         a->trigger();
         EXPECT_TRUE(paused);
         EXPECT_FALSE(form_->mnuPause->isChecked());
       }},
      {"mnuPopPause",
       [&](QAction* a) {
         bool paused = false;
         // Here a key pressed on the main window ends the pause, so the two pause checks cover two
         // different ways out.
         QTimer::singleShot(30, qbtest::TestScope(), [&] { paused = form_->mnuPause->isChecked(); QTest::keyClick(form_, Qt::Key_A); });
         a->trigger();
         EXPECT_TRUE(paused);
         EXPECT_FALSE(form_->mnuPause->isChecked());
       }},
      {"mnuAutoPlay",
       [&](QAction* a) {
         const bool was = form_->mnuAutoPlay->isChecked();
         a->trigger();
         EXPECT_NE(form_->mnuAutoPlay->isChecked(), was);
         // The toolbar button must follow the menu item, so both are compared with the state
         // before the trigger.
         EXPECT_EQ(form_->tbAutoPlay1->isChecked(), !was);
       }},
      {"mnuQuitGame",
       [&](QAction* a) {
         // Quitting goes on to the chooser, and a game must be dealt from it, or the checks that
         // follow would find their commands disabled.
         ChooseInChooser(0);
         a->trigger();
         EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));  // left, then dealt again from the chooser
       }},
      {"mnuPopQuitGame",
       [&](QAction* a) {
         CancelChooser();
         a->trigger();
         EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
         // The cancelled chooser leaves no game, so one is opened again here for the checks still
         // to come.
         ChooseInChooser(0);
         form_->mnuOpen->trigger();
       }},
      {"mnuRules",
       [&](QAction* a) {
         a->trigger();
         THelpWindow* help = FindHelpWindow("rules");
         ASSERT_NE(help, nullptr);
         // A game's rules page is 3000 plus its number: game 0 has page 3000 and game 1 has 3001.
         EXPECT_EQ(help->CurrentContext(), 3000 + std::stoi(GetCfgField(cfg_field::kGameNumber)));
         help->close();
       }},
      {"mnuContents",
       [&](QAction* a) {
         a->trigger();
         ASSERT_NE(FindHelpWindow("rules"), nullptr);
         EXPECT_EQ(FindHelpWindow("rules")->CurrentContext(), kHelpContentsContext);
         FindHelpWindow("rules")->close();
       }},
      {"Largeicons1", [&](QAction* a) { a->trigger(); EXPECT_TRUE(form_->pnlTB->isVisible()); }},
      {"Smallicons1", [&](QAction* a) { a->trigger(); EXPECT_TRUE(form_->pnlTB1->isVisible()); }},
      {"Buttonflat1", [&](QAction* a) { a->trigger(); EXPECT_TRUE(form_->tbNew->autoRaise()); }},
      {"Buttonnoflat1", [&](QAction* a) { a->trigger(); EXPECT_FALSE(form_->tbNew->autoRaise()); }},
      {"mnuHideTime", [&](QAction* a) { a->trigger(); EXPECT_TRUE(form_->mnuShowTime->isEnabled()); }},
      {"mnuShowTime", [&](QAction* a) { a->trigger(); EXPECT_TRUE(form_->pnlTempo->isVisible()); }},
      {"mnuHideScore", [&](QAction* a) { a->trigger(); EXPECT_TRUE(form_->mnuShowScore->isEnabled()); }},
      {"mnuShowScore", [&](QAction* a) { a->trigger(); EXPECT_TRUE(form_->pnlScore->isVisible()); }},
      {"mnuTutorSuggestMove",
       [&](QAction* a) {
         a->trigger();
         EXPECT_EQ(TutorMode(), kTutorHint);
         // The hint is stopped here so that the tutor does not stay active during the next
         // command.
         StopTutor(true);
       }},
      {"mnuTutorDemo",
       [&](QAction* a) {
         // The demo plays until its Stop button ends it.
         QTimer::singleShot(50, qbtest::TestScope(), [] { frmDemo()->btnClose->click(); });
         a->trigger();
         EXPECT_FALSE(frmDemo()->isVisible());
         EXPECT_EQ(TutorMode(), kTutorOff);
       }},
      {"mnuEsci", [&](QAction*) {}},  // closes the window: its own test
  });
  for (const char* information : {"mnuGameInformation", "mnuPopGameInformation"}) {
    checks[information] = [&](QAction* a) {
      QString shown, caption;
      QTimer::singleShot(0, qbtest::TestScope(), [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        shown = dialog->objectName();
        caption = dialog->windowTitle();
        dialog->close();
      });
      a->trigger();
      EXPECT_EQ(shown, QStringLiteral("frmAboutGame"));
      // The stored game name may carry blanks at its end, and the window's title does not, so they
      // are trimmed before the comparison.
      EXPECT_EQ(caption, QString::fromStdString(TrimRightBlanks(GetCfgField(cfg_field::kGameName))));
    };
  }
  for (const char* page : {"mnuProductNews", "mnuUpdate", "mnuSeeChampions", "mnuCheckOutSingleGame",
                           "mnuQuillbayHomePage"}) {
    checks[page] = [&](QAction* a) {
      // The list grows over the whole test. Comparing with the earlier size proves that this item
      // opened exactly one page.
      const size_t before = opened_.size();
      a->trigger();
      ASSERT_EQ(opened_.size(), before + 1);
      // Only the reserved example domain: no item may send a player to a
      // site nobody here controls.
      const QUrl url(QString::fromStdString(opened_.back()));
      EXPECT_EQ(url.scheme(), QStringLiteral("https"));
      EXPECT_TRUE(url.host().endsWith(QStringLiteral(".quillbay.example"))) << opened_.back();
    };
  }
  // The companion windows: the counter shows and hides, its options switch,
  // the dialogs open modally.
  for (const char* toggle : {"mnuCardCounter", "mnuPopCardCounter"}) {
    checks[toggle] = [&](QAction* a) {
      // The check works from either state, which it must: two items switch the same counter, and
      // the second finds it as the first left it.
      const bool was = frmCardCounter()->isVisible();
      a->trigger();
      EXPECT_NE(frmCardCounter()->isVisible(), was);
      EXPECT_EQ(form_->mnuCardCounter->isChecked(), !was);
    };
  }
  for (const char* option : {"mnuTableau", "mnuStock", "mnuInverted"}) {
    checks[option] = [&](QAction* a) {
      const bool was = a->isChecked();
      a->trigger();
      EXPECT_NE(a->isChecked(), was);
    };
  }
  for (const auto& [item, window] : {std::pair{"mnuComments", "frmComments"}, std::pair{"mnuTips", "frmTips"},
                                      std::pair{"mnuAbout", "frmAbout"}, std::pair{"mnuOverallScore", "frmStatisOverall"},
                                      std::pair{"mnuPublishOvrScore", "frmStatisOverall"}}) {
    // The window name is copied into the function because the check runs long after the loop
    // variable has gone. Only the pointer is copied; it points to a string literal, which lasts.
    checks[item] = [&, window = window](QAction* a) { EXPECT_EQ(closedModal(a), QString::fromLatin1(window)); };
  }
  // The chooser's pop-up, on the game it shows selected.
  checks.insert({
      {"mnuRightClickRules",
       [&](QAction* a) {
         a->trigger();
         THelpWindow* help = FindHelpWindow("rules");
         ASSERT_NE(help, nullptr);
         // The expected page comes from the chooser's selected game and not from the game being
         // played, as these items belong to the chooser's menu.
         EXPECT_EQ(help->CurrentContext(), 3000 + frmOpenGame()->SelectedCode());
         help->close();
       }},
      {"mnuRightClickStatistics", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmStatistics")); }},
      {"mnuRightClickFavorites", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmFavorite")); }},
      {"mnuRightClickPlayers", [&](QAction* a) { EXPECT_EQ(closedModal(a), QStringLiteral("frmPlayers")); }},
  });
  // The fast-search window's pop-up: each list rebuilds the window under its
  // caption; "Stay on top" switches.
  const std::pair<const char*, int> filters[] = {
      {"mnuAllGames", kFastSearchAllGames},       {"mnuFavoritesGames", kFastSearchFavorites},
      {"mnuSelectedgames", kFastSearchSelected},  {"mnuCustomizedGames", kFastSearchCustomized},
      {"mnuLostGames", kFastSearchLost},          {"mnuLastPlayedGames", kFastSearchLastPlayed}};
  for (const auto& [item, filter] : filters)
    checks[item] = [&, filter = filter](QAction* a) {
      // The trigger replaces the window, so it is asked for again afterwards. A pointer taken
      // before this line would refer to the old one.
      a->trigger();
      EXPECT_EQ(MainGame().Word(state::kFastSearchType), filter);
      ASSERT_NE(frmFastSearch(), nullptr);
      EXPECT_EQ(frmFastSearch()->windowTitle().toStdString(), FastSearchCaption(filter));
    };
  checks["mnuStayOnTop"] = [&](QAction* a) {
    const bool was = frmFastSearch()->Pinned();
    a->trigger();
    EXPECT_NE(frmFastSearch()->Pinned(), was);
  };
  // Off for the moment, not for good: the bookmark needs one set first, the
  // panels' "show" items while they show, the running series' commands a
  // series, deleting from the chooser a customised game.
  const std::set<std::string> offForNow = {"mnuUndoToSnapshot",  "mnuShowTime",        "mnuShowScore",
                                           "mnuSeriesNextGame",  "mnuSeriesDisplay",   "mnuSeriesSituation",
                                           "mnuSeriesEnd",       "mnuRightClickDeleteCustomGame"};

  // The main window's menus first, then the pop-ups of the chooser (shown,
  // with its game selected) and of the fast-search window. A list of the
  // fast-search window rebuilds that window, and with it its menu: its items
  // are found again by name.
  // The order matters where one item's check depends on another's: hide
  // before show.
  struct Item {
    QPointer<QAction> action;
    QString name;
    int phase;
  };
  // The order of these values is the order of the run, since the items are sorted by them.
  enum { kMainWindow, kChooser, kFastSearch };
  std::vector<Item> items;
  // The chooser and the fast-search window are the main window's children.
  ASSERT_TRUE(OwnedBy(form_, frmOpenGame()));
  // If a window were not a child of the main window, its menus would not be found below and its
  // items would go untested.
  ASSERT_TRUE(OwnedBy(form_, frmFastSearch()));
  // The search goes through all levels, so a submenu is visited as a menu of its own. That is why
  // the action that opens it can be skipped, along with separators and actions without a name.
  for (QMenu* menu : form_->findChildren<QMenu*>()) {
    const int phase = OwnedBy(frmOpenGame(), menu)     ? kChooser
                      : OwnedBy(frmFastSearch(), menu) ? kFastSearch
                                                        : kMainWindow;
    for (QAction* a : menu->actions())
      if (!a->isSeparator() && !a->menu() && !a->objectName().isEmpty()) items.push_back({a, a->objectName(), phase});
  }
  // Items whose name begins with mnuShow move behind all others, and the rest keep their order.
  // The time panel's hide item thus comes before its show item, which is disabled while the panel
  // is visible.
  std::stable_partition(items.begin(), items.end(),
                        [](const Item& i) { return !i.name.startsWith(QStringLiteral("mnuShow")); });
  // The sort must be stable: it groups the items by window and keeps the hide-before-show order
  // inside each group. Sorting first and partitioning afterwards would mix the windows again.
  std::stable_sort(items.begin(), items.end(), [](const Item& x, const Item& y) { return x.phase < y.phase; });
  // A lower bound guards against a search that finds few or no menus, with which the loop below
  // would pass without testing much.
  ASSERT_GT(items.size(), 60u);
  for (int reached : {kChooser, kFastSearch})
    ASSERT_TRUE(std::any_of(items.begin(), items.end(), [reached](const Item& i) { return i.phase == reached; }));
  int acted = 0;
  int phase = kMainWindow;
  for (Item& item : items) {
    // The items are sorted, so each change of phase happens once, and the window for the new phase
    // is prepared just before its first item.
    if (item.phase != phase) {
      phase = item.phase;
      if (phase == kChooser) {
        TfrmOpenGame* chooser = frmOpenGame();
        chooser->show();
        QTreeWidgetItem* all = chooser->FindNodeByCode(chooser_codes::kAllGames);
        ASSERT_NE(all, nullptr);
        // The folder is expanded before its children are counted, as the loop below can select
        // only games that are in the tree.
        chooser->ExpandGameFolder(all, -1);
        const int game = std::stoi(GetCfgField(cfg_field::kGameNumber));
        for (int i = 0; i < all->childCount(); ++i)
          if (TfrmOpenGame::NodeCode(all->child(i)) == game) chooser->trvGames->setCurrentItem(all->child(i));
        // If the current game were not found, the selection would be another one and the pop-up
        // checks would test the wrong game.
        ASSERT_EQ(chooser->SelectedCode(), game);
        // The menu is brought up to date for the new selection, because the loop reads whether
        // each item is enabled without opening the menu.
        chooser->UpdatePopupMenu();
      } else {
        frmOpenGame()->hide();
      }
    }
    // Each fast-search item is looked up anew, since the item before it may have replaced the
    // window and destroyed the stored action.
    if (item.phase == kFastSearch) item.action = frmFastSearch()->findChild<QAction*>(item.name);
    ASSERT_FALSE(item.action.isNull()) << item.name.toStdString();
    QAction* a = item.action;
    const std::string name = a->objectName().toStdString();
    SCOPED_TRACE(name);
    const QString reason = TfrmMain::NotAvailableReason(a);
    if (!reason.isEmpty()) {
      // An item with a reason must be disabled and show that reason in both its tool tip and its
      // status text. It is not triggered and needs no entry among the checks.
      EXPECT_FALSE(a->isEnabled());
      EXPECT_TRUE(a->toolTip().contains(reason));
      EXPECT_TRUE(a->statusTip().contains(reason));
      continue;
    }
    if (!a->isEnabled()) {
      EXPECT_TRUE(offForNow.count(name)) << "disabled without a reason";
      continue;
    }
    const auto check = checks.find(name);
    // A new menu item that is enabled therefore fails here until a check is added for it.
    ASSERT_NE(check, checks.end()) << "an enabled item with no known effect";
    check->second(a);
    ++acted;
  }
  frmOpenGame()->hide();
  if (frmFastSearch()) frmFastSearch()->hide();
  // Without this bound the test could pass with nearly every item disabled.
  EXPECT_GT(acted, 20);
  EXPECT_NE(Deal(), startDeal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CommandsTest, ToolbarButtonsRunTheirItemsOrSayWhyNot) {
  for (QToolButton* b : form_->findChildren<QToolButton*>()) {
    // Tool buttons with other names are passed over, as the rule about reasons is applied only to
    // the toolbar's own.
    if (!b->objectName().startsWith(QStringLiteral("tb"))) continue;
    SCOPED_TRACE(b->objectName().toStdString());
    const QString reason = TfrmMain::NotAvailableReason(b);
    // This works both ways: a button with a reason must be off, and one without a reason must be
    // on.
    EXPECT_EQ(b->isEnabled(), reason.isEmpty());
    if (!reason.isEmpty()) {
      EXPECT_TRUE(b->statusTip().contains(reason));
    }
  }
  // Rules from the toolbar opens the current game's page.
  form_->tbRules1->click();
  ASSERT_NE(FindHelpWindow("rules"), nullptr);
  // The current game is number 0, so its rules page is 3000 itself.
  EXPECT_EQ(FindHelpWindow("rules")->CurrentContext(), 3000);
  const std::string deal = Deal();
  form_->tbNew1->click();
  EXPECT_NE(Deal(), deal);
}

TEST_F(CommandsTest, ShortcutsReachTheirCommands) {
  // The offscreen platform leaves the closed chooser the active window.
  form_->activateWindow();
  // Shortcuts belong to the active window. Without this the key would not reach the command, and
  // the assertion below names that cause at once.
  QApplication::setActiveWindow(form_);
  ASSERT_EQ(QApplication::activeWindow(), form_);
  const std::string deal = Deal();
  QTest::keyClick(form_, Qt::Key_F2);
  EXPECT_NE(Deal(), deal);
  // The other keys are only compared and not pressed, so the game goes on undisturbed.
  EXPECT_EQ(form_->mnuNew->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(form_->mnuUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(form_->mnuRedo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
  EXPECT_EQ(form_->mnuRestartGame->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F2));
  EXPECT_EQ(form_->mnuPause->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(form_->mnuQuitGame->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// Every key a tip of the day names is the shortcut of the command the tip
// describes, in the order the tip names them.
TEST_F(CommandsTest, TheKeysTheTipsNameDoWhatTheTipsSay) {
  // The numbers count tips from 0, while the trace below counts from 1. The commands are in the
  // order of the text: tip 3 names redo before undo, and the reverse order would fail.
  const std::map<int, std::vector<const char*>> commandsByTip = {
      {1, {"mnuRestartGame"}},     {2, {"mnuUndo"}},     {3, {"mnuRedo", "mnuUndo"}},  // "next and previous"
      {4, {"mnuGameStatistics"}},  {5, {"mnuHiScores"}}, {6, {"mnuCardCounter"}},
      {8, {"mnuCustomize"}},       {12, {"mnuSelect"}},  {20, {"mnuSave"}},
      {21, {"mnuPause"}},          {22, {"mnuQuitGame"}}, {24, {"mnuCustomizeRules"}}};
  // A key: F and a number, or a letter, after Ctrl or Shift+Ctrl ("Ctrl+Right
  // click" is a mouse action).
  const QRegularExpression key(QStringLiteral("\\b(?:(?:Shift\\+)?Ctrl\\+)?(?:F\\d{1,2}|(?<=\\+)[A-Z])\\b"));
  for (int tip = 0; tip < kTipCount; ++tip) {
    SCOPED_TRACE("tip " + std::to_string(tip + 1) + ": " + kTipTexts[static_cast<size_t>(tip)]);
    std::vector<std::string> named;
    // A lone letter counts only after a plus sign, and it must end the word. Ctrl+Z is a match,
    // but in Ctrl+Right the letter R is followed by another letter and is passed over.
    for (const QRegularExpressionMatch& m : key.globalMatch(QString::fromLatin1(kTipTexts[static_cast<size_t>(tip)]))) {
      const QKeySequence sequence(m.captured());
      QAction* command = nullptr;
      // The loop does not stop at the first hit, so if two actions had the same key, the later one
      // would be taken.
      for (QAction* a : form_->actions())
        if (a->shortcut() == sequence) command = a;
      ASSERT_NE(command, nullptr) << m.captured().toStdString() << " is no command's key";
      named.push_back(command->objectName().toStdString());
    }
    const auto expected = commandsByTip.find(tip);
    // A tip missing from the table must name no key at all, so a key added to a tip's text fails
    // until its command is listed.
    EXPECT_EQ(named, expected == commandsByTip.end() ? std::vector<std::string>{}
                                                     : std::vector<std::string>(expected->second.begin(),
                                                                                expected->second.end()));
  }
  // And the keys new to the menus reach their windows from the main window.
  // (The offscreen platform leaves a closed window's owner inactive.)
  const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    form_->activateWindow();
    QApplication::setActiveWindow(form_);
    // A failure here leaves only this function and sends no key; the calling test goes on and its
    // own expectation fails too.
    ASSERT_EQ(QApplication::activeWindow(), form_);
    QTest::keyClick(form_, key, modifiers);
  };
  const auto modalOfKey = [&](Qt::Key key) {
    QString shown;
    // Queued before the key press, because the dialog opens inside it and holds it until closed.
    QTimer::singleShot(0, qbtest::TestScope(), [&] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        shown = dialog->objectName();
        dialog->close();
      }
    });
    press(key);
    return shown;
  };
  EXPECT_EQ(modalOfKey(Qt::Key_F3), QStringLiteral("frmSelectGameNumber"));
  EXPECT_EQ(modalOfKey(Qt::Key_F4), QStringLiteral("frmStatistics"));
  EXPECT_EQ(modalOfKey(Qt::Key_F9), QStringLiteral("frmHiScore"));
  // The counter may be showing or hidden at this point, so the key is judged by the change and not
  // by a fixed state.
  const bool counterShown = frmCardCounter()->isVisible();
  press(Qt::Key_F8);
  EXPECT_NE(frmCardCounter()->isVisible(), counterShown);
  press(Qt::Key_F3, Qt::ShiftModifier);
  ASSERT_NE(frmFastSearch(), nullptr);
  EXPECT_TRUE(frmFastSearch()->isVisible());
  frmFastSearch()->hide();
}

TEST_F(CommandsTest, FirstActivationCancelledLeavesNoGameAndOpenStillWorks) {
  // A second program on a data folder whose game is stored; the chooser
  // is cancelled at start.
  form_->close();
  EndProgram(session_);
  // The first activation opens the chooser by itself, so the cancellation must be prepared before
  // the new window is shown.
  CancelChooser();
  ASSERT_TRUE(StartProgram(session_));
  // The session now has a new main window, and the fixture's pointer must follow it before any
  // command is used.
  form_ = session_.form.get();
  form_->show();
  // Both conditions are needed: the activation must have begun its work, and the chooser it opened
  // must be gone. The wait gives up after 5000 milliseconds.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !GetGameFlag(game_flag::kBeforeFirstActivation) && !QApplication::activeModalWidget(); }, 5000));
  // The start has run to its end; what it queued for later runs now.
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_FALSE(form_->mnuNew->isEnabled());
  EXPECT_TRUE(form_->mnuOpen->isEnabled());
  ChooseInChooser(-1);
  form_->mnuOpen->trigger();
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "0");
}

TEST_F(CommandsTest, PileCountTipShowsAfterTheMouseRests) {
  // The test moves the time itself, so the rest of the mouse is exact and does not depend on the
  // speed of the machine.
  qbtest::ManualClock clock(100000);
  SetCfgField(cfg_field::kShowPilesSize, "Y");
  int left = 0, top = 0, bottom = 0, right = 0;
  const std::string& pile = Engine().tableau[6];
  // The last three characters of a pile are its last card. For a pile ending in 045 this gives
  // card 45.
  const int card = std::stoi(pile.substr(pile.size() - 3));
  ASSERT_TRUE(GetTableGeometry().FindCardPosition(card, left, top, bottom, right));
  QTest::mouseMove(form_->imgSfondo, QPoint(left + 5, top + 5));
  // The timer is run by hand. No time has passed since the mouse moved, so the tip must still be
  // hidden.
  form_->Timer1Timer();
  EXPECT_TRUE(form_->pnlPilesSize->isHidden());
  clock.Advance(600);
  form_->Timer1Timer();
  ASSERT_TRUE(form_->pnlPilesSize->isVisible());
  // The number is the pile's length divided by three: 21 characters give 7 cards.
  EXPECT_EQ(form_->pnlPilesSize->text().toStdString(), IntToStr(static_cast<long long>(pile.size() / 3)) + " cards");
  // Once per rest: hidden by a key, it stays hidden until the mouse moves.
  QTest::keyClick(form_->imgSfondo, Qt::Key_A);
  EXPECT_TRUE(form_->pnlPilesSize->isHidden());
  // The same wait that brought the tip up before must not do so now, since the mouse has not moved
  // in between.
  clock.Advance(600);
  form_->Timer1Timer();
  EXPECT_TRUE(form_->pnlPilesSize->isHidden());
}

TEST_F(CommandsTest, ADragThatLosesTheMouseReturnsItsCards) {
  // The switch is triggered before the known table is laid, while the fixture's own game is still
  // on it.
  form_->mnuAutoPlay->trigger();
  DealKnownGame();
  int left = 0, top = 0, bottom = 0, right = 0;
  ASSERT_TRUE(GetTableGeometry().FindCardPosition(kFourOfHearts, left, top, bottom, right));
  const QPoint from(left + 10, top + 10);
  QTest::mousePress(form_->imgSfondo, Qt::LeftButton, {}, from);
  QTest::mouseMove(form_->imgSfondo, from + QPoint(60, 40));
  // The drag must really have begun, or the check after the event would pass without testing
  // anything.
  ASSERT_TRUE(IsDragging());
  QEvent deactivate(QEvent::WindowDeactivate);
  // The event is delivered at once and remains owned by this function, so a local object is enough
  // and the result can be checked on the next line.
  QApplication::sendEvent(form_->imgSfondo, &deactivate);
  EXPECT_FALSE(IsDragging());
  // The end of the drag alone is not enough: the card must again be the last of its pile. Its
  // number is padded to three digits to match the pile's text.
  EXPECT_EQ(Engine().tableau[1].substr(Engine().tableau[1].size() - 3), IntToStrZero(kFourOfHearts, 3));
}
