/*
 * Checks the game search window: which games each filter lists, what a double click starts, and
 * which settings survive when the window is replaced. The fixture installs hooks for the default
 * position and for starting a game, and Shown sets the filter word, creates the window and shows
 * it. Data files have to be written before Shown, because the window reads them as it comes up.
 * The filter word, the hooks and the resource module are shared by the whole program, so TearDown
 * puts back the hooks and the module and frees the window.
 */
#include "catalogue/widgets/fast_search_form.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "catalogue/fast_search_lists.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "foundation/resource_module.h"
#include "platform/ini_file.h"
#include "platform/widgets/whole_title.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/screenshots.h"
#include "tests/support/window_place.h"

namespace {

// The state word that selects the list; Shown writes it before the window is created.
constexpr int kFilterWord = state::kFastSearchType;

class FastSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = LoadResourceLibrary(QStringLiteral(QB_BIN_DIR "/QBY.RGF"));
    // A failed ASSERT in SetUp keeps the test body from running, so no test has to check the
    // library again.
    ASSERT_NE(library_, nullptr);
    SetResourceModule(library_);
    // Results count per player: the Lost list is worked out for this name from the statistics the
    // test copies in.
    SetCfgField(cfg_field::kPlayer, "Player 1");
    owner_ = std::make_unique<QWidget>();
    owner_->setGeometry(100, 100, 600, 400);
    FastSearchHooks hooks;
    // Differs from every position the tests save, so a window found here must have fallen back to
    // its default.
    hooks.defaultPosition = [] { return QPoint(40, 60); };
    hooks.startGame = [this](int game, const std::string& name) {
      started.emplace_back(game, name);
      // Read at the moment of the call, so a test can change the answer between two double clicks.
      return startAnswer;
    };
    SetFastSearchHooks(hooks);
  }
  // The window goes first, while its hooks and the resource library are still there. The module is
  // then unset before the library behind it is freed.
  void TearDown() override {
    FreeFastSearch();
    SetFastSearchHooks({});
    SetResourceModule(nullptr);
    FreeResourceLibrary(library_);
  }
  // Creates the window under the given filter and returns it shown. The reference is good only
  // until the window is freed or replaced by a refresh.
  TfrmFastSearch& Shown(int filter) {
    MainGame().SetWord(kFilterWord, filter);
    TfrmFastSearch* form = CreateFastSearch(owner_.get());
    // Has to be attached after the window is created but before it is shown, in order to catch the
    // place it has when it is made.
    made_ = std::make_unique<qbtest::PlaceWhenMade>(form);
    form->show();
    QApplication::processEvents();
    return *form;
  }
  // Top level only: a game inside a favourites folder is not among these names.
  static std::vector<std::string> TopNames(const TfrmFastSearch& form) {
    std::vector<std::string> names;
    for (int i = 0; i < form.trvFastSearch->topLevelItemCount(); ++i)
      names.push_back(form.trvFastSearch->topLevelItem(i)->text(0).toStdString());
    return names;
  }
  static bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // Searches inside folders as well. Gives null when nothing matches and the first node when
  // several do.
  QTreeWidgetItem* Node(TfrmFastSearch& form, const QString& text) {
    const auto found = form.trvFastSearch->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }

  // Declared first and so destroyed last, after the owner widget and the place watcher.
  qbtest::EngineTable table{qbtest::ProjectDefinitions()};
  ResourceModuleHandle library_ = nullptr;
  std::unique_ptr<QWidget> owner_;
  // Where the last window shown stood when it was made.
  std::unique_ptr<qbtest::PlaceWhenMade> made_;
  std::vector<std::pair<int, std::string>> started;
  bool startAnswer = true;
};

TEST_F(FastSearchTest, EachFilterFillsItsListFromTheStores) {
  qbtest::WriteAll(table.data.Path() + "/Stat.dat", qbtest::ReadAll(QB_FIXTURES_DIR "/catalogue/stat_won_lost.dat"));
  // The names sort the opposite way to the numbers, so a list in number order would fail the
  // checks below.
  table.data.Write("GAM_CUST.DAT", qbtest::CustomGamesFile({{8000, "My Yukon", 3, ""}, {8001, "Aaa Cells", 1, ""}}));
  // A favourite is two digits of level, four characters of game number and a name padded to 50.
  // "020003" is game 3 at level 2, inside the folder "Evenings" before it, whose number is
  // negative. In the last played list, 0999 is in no catalogue and is skipped, and the empty
  // Game004 ends the list, so game 2 after it does not appear.
  table.data.Write("Cfg.dat", "[Favorite Games]\r\nGame0000=01-010" + FixWidth("Evenings", 50) +
                                  "\r\nGame0001=020003" + FixWidth("Yukon", 50) + "\r\nGame0002=010001" +
                                  FixWidth("Freecell", 50) + "\r\n[Last Played Games]\r\nGame001=0003\r\n"
                                  "Game002=0999\r\nGame003=0001\r\nGame004=\r\nGame005=0002\r\n");
  // Counts the built-in games only, which is why the two customised ones are added in the checks
  // below.
  const size_t listed = MainGame().ListedGameNumbers().size();

  struct Case {
    int filter;
    const char* caption;
  };
  for (const Case& c : {Case{0, "FastSearch [All games]"}, Case{1, "FastSearch [Favorite games]"},
                        Case{2, "FastSearch [Selected games]"}, Case{3, "FastSearch [Customized games]"},
                        Case{4, "FastSearch [Lost games]"}, Case{5, "FastSearch [Last played games]"}}) {
    SCOPED_TRACE(c.caption);
    TfrmFastSearch& form = Shown(c.filter);
    EXPECT_EQ(form.windowTitle().toStdString(), c.caption);
    const std::vector<std::string> names = TopNames(form);
    switch (c.filter) {
      case 0:
        EXPECT_EQ(names.size(), listed + 2);  // the customised games too, in name order
        EXPECT_EQ(names.front(), "Aaa Cells");
        EXPECT_TRUE(Has(names, "My Yukon") && Has(names, "Freecell"));
        break;
      case 1:
        // Yukon is missing here because it sits under its folder, as the next checks confirm.
        ASSERT_EQ(names, (std::vector<std::string>{"Evenings", "Freecell"}));
        ASSERT_EQ(form.trvFastSearch->topLevelItem(0)->childCount(), 1);
        EXPECT_EQ(form.trvFastSearch->topLevelItem(0)->child(0)->text(0), "Yukon");
        // The expand marks appear only where folders can occur; the flat lists go without them.
        EXPECT_TRUE(form.trvFastSearch->rootIsDecorated());
        break;
      case 2:
        EXPECT_TRUE(Has(names, "Freecell"));
        EXPECT_LT(names.size(), listed);
        EXPECT_FALSE(form.trvFastSearch->rootIsDecorated());
        break;
      case 3:
        EXPECT_EQ(names, (std::vector<std::string>{"Aaa Cells", "My Yukon"}));
        break;
      case 4:
        // Freecell was won by Player 1; Yukon only lost; the rest never played.
        EXPECT_FALSE(Has(names, "Freecell"));
        EXPECT_TRUE(Has(names, "Yukon") && Has(names, "Golf"));
        // All listed games plus the two customised ones, less Freecell, the only one won.
        EXPECT_EQ(names.size(), listed + 2 - 1);
        break;
      case 5:
        // The names the game list knows, up to the first gap, in name order.
        EXPECT_EQ(names, (std::vector<std::string>{"Freecell", "Yukon"}));
        break;
    }
    // Every game node carries its number.
    for (int i = 0; i < form.trvFastSearch->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* node = form.trvFastSearch->topLevelItem(i);
      const int code = node->data(0, Qt::UserRole).toInt();
      // A folder carries a negative code and is passed over. A node with no number at all would
      // read as 0 and be compared with the name of game 0, so it would not slip through unless it
      // bore that name.
      if (code >= 0) { EXPECT_EQ(MainGame().GetGameNameByNumber(code), node->text(0).toStdString()); }
    }
    // Each filter gets a new window, so nothing from one list can linger in the next.
    FreeFastSearch();
  }
}

TEST_F(FastSearchTest, DoubleClickStartsTheGameAndAFolderIsNoGame) {
  // "010777" is a favourite with number 777, which the catalogue does not have.
  table.data.Write("Cfg.dat", "[Favorite Games]\r\nGame0000=01-010" + FixWidth("Evenings", 50) +
                                  "\r\nGame0001=020003" + FixWidth("Yukon", 50) + "\r\nGame0002=010777" +
                                  FixWidth("Gone Game", 50) + "\r\n");
  TfrmFastSearch& form = Shown(kFastSearchFavorites);
  // A folder, and a favourite whose game left the catalogue: "Open a game".
  for (const char* text : {"Evenings", "Gone Game"}) {
    QTreeWidgetItem* node = Node(form, text);
    ASSERT_NE(node, nullptr) << text;
    form.trvFastSearch->setCurrentItem(node);
    // Emitting the signal spares the test from working out where on the screen the row lies.
    emit form.trvFastSearch->itemDoubleClicked(node, 0);
    EXPECT_TRUE(form.isVisible());
  }
  // One message for each of the two nodes, and neither of them reached the start hook.
  ASSERT_EQ(table.messages.Requests().size(), 2u);
  EXPECT_EQ(table.messages.Requests()[1].text, "Open a game");
  EXPECT_TRUE(started.empty());

  // A game: the unpinned window hides and the game starts.
  QTreeWidgetItem* yukon = Node(form, "Yukon");
  form.trvFastSearch->setCurrentItem(yukon);
  emit form.trvFastSearch->itemDoubleClicked(yukon, 0);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], std::make_pair(3, std::string("Yukon")));
  EXPECT_FALSE(form.isVisible());

  // Declined (the running game kept): the window comes back.
  startAnswer = false;
  // The accepted start hid the window, so it is shown again before the next double click.
  form.show();
  emit form.trvFastSearch->itemDoubleClicked(yukon, 0);
  EXPECT_TRUE(form.isVisible());
  // Pinned, it stays whatever happens.
  startAnswer = true;
  form.mnuStayOnTop->setChecked(true);
  emit form.trvFastSearch->itemDoubleClicked(yukon, 0);
  EXPECT_TRUE(form.isVisible());
  // Accepted, declined and pinned: the hook was asked each time, whatever became of the window.
  EXPECT_EQ(started.size(), 3u);
}

// Esc in the list closes the window, pinned or not, as it closes a dialog.
TEST_F(FastSearchTest, EscClosesTheWindow) {
  for (const bool pinned : {false, true}) {
    TfrmFastSearch& form = Shown(kFastSearchAllGames);
    // The pin keeps the window open when a game starts, but it must not hold it open against Esc.
    form.mnuStayOnTop->setChecked(pinned);
    form.trvFastSearch->setFocus();
    SaveScreenshotIfAsked(form, QStringLiteral("frmFastSearch"));
    QTest::keyClick(form.trvFastSearch, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible()) << "pinned " << pinned;
  }
}

// The filter, the pin and the bounds outlive the new window a refresh makes.
// A stored size wide enough for the title comes back as stored; a narrower
// one widens to the whole title and no further.
TEST_F(FastSearchTest, FilterPinAndBoundsOutliveARefresh) {
  const QString lostTitle = QStringLiteral("FastSearch [Lost games]");
  const int titleWidth = platform::WidthForWholeTitle(lostTitle);
  constexpr int kWide = 480, kNarrow = 90;
  // The width of a title depends on the font in use, so the two sizes are first checked to lie on
  // either side of it.
  ASSERT_GT(kWide, titleWidth);
  ASSERT_LT(kNarrow, platform::WidthForWholeTitle(QStringLiteral("FastSearch [All games]")));
  struct Case {
    int stored;
    int shown;
  };
  for (const Case& c : {Case{kWide, kWide}, Case{kNarrow, titleWidth}}) {
    SCOPED_TRACE(c.stored);
    TfrmFastSearch& first = Shown(kFastSearchAllGames);
    first.mnuStayOnTop->setChecked(true);
    first.setGeometry(200, 150, c.stored, 300);
    // Read back instead of using c.stored: the narrow case has already been widened to fit the
    // "All games" title, and that width is the one saved. It is taken before the refresh replaces
    // this window.
    const int firstWidth = first.width();
    first.mnuLostGames->trigger();  // a new window under the new filter
    TfrmFastSearch* second = frmFastSearch();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->mnuLostGames->isChecked());
    EXPECT_TRUE(second->Pinned());
    EXPECT_EQ(second->windowTitle(), lostTitle);
    // The new window must fit its own, different title: 480 stays 480, while the narrow case ends
    // at exactly the width the "Lost games" title needs. The height of 300 is kept in both.
    EXPECT_EQ(second->geometry().size(), QSize(c.shown, 300));
    // The old window wrote them as it hid.
    platform::IniFile cfg("DATA\\Cfg.dat");
    // The defaults differ from the expected values, so a key that was never written fails the
    // check.
    EXPECT_EQ(cfg.ReadInteger("Settings", "Games_Fast_Search_Type", -1), kFastSearchLost);
    EXPECT_EQ(cfg.ReadInteger("Settings", "Games_Fast_Search_Width", -1), firstWidth);
    EXPECT_TRUE(cfg.ReadBool("Settings", "Games_Fast_Search_Stay_On_Top", false));
    made_.reset();
    FreeFastSearch();
    QApplication::processEvents();  // the refreshed-away window goes
  }
}

TEST_F(FastSearchTest, AWindowSavedOffTheScreenComesBackToItsDefaultPlace) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  struct Case {
    QPoint saved;
    bool kept;
  };
  // Two of the refused points are still on the screen, 5 and 9 pixels from its edge: on a screen
  // whose right() is 799, the saved left is 794. A corner on the screen is not enough when so
  // little of the window would show. The negative points lie past the opposite edges.
  for (const Case& c : {Case{QPoint(120, 90), true}, Case{QPoint(screen.right() - 5, 90), false},
                        Case{QPoint(120, screen.bottom() - 9), false}, Case{QPoint(-400, 90), false},
                        Case{QPoint(120, -300), false}}) {
    SCOPED_TRACE(std::to_string(c.saved.x()) + "," + std::to_string(c.saved.y()));
    platform::IniFile cfg("DATA\\Cfg.dat");
    cfg.WriteBool("Settings", "Games_Fast_Search_Stay_On_Top", true);
    // Written before Shown, since the saved place is read when the window is created.
    cfg.WriteInteger("Settings", "Games_Fast_Search_Left", c.saved.x());
    cfg.WriteInteger("Settings", "Games_Fast_Search_Top", c.saved.y());
    TfrmFastSearch& form = Shown(kFastSearchAllGames);
    EXPECT_EQ(form.pos(), c.kept ? c.saved : QPoint(40, 60));
    ASSERT_TRUE(made_->place.has_value());
    // A window moved only after it was made would end up in the right spot and still fail here.
    EXPECT_EQ(*made_->place, form.pos());  // placed before it was made
    made_.reset();
    FreeFastSearch();
  }
}

TEST_F(FastSearchTest, LastPlayedListMergesAndAWonGameLeavesTheLostList) {
  TfrmFastSearch& last = Shown(kFastSearchLastPlayed);
  EXPECT_TRUE(TopNames(last).empty());
  // The empty string ends the list, just as the first gap does in the stored one.
  StringList list = {"0003", "0001", ""};
  last.FillLastPlayedTree(&list);
  EXPECT_EQ(TopNames(last), (std::vector<std::string>{"Freecell", "Yukon"}));
  // One game in front, one gone from the list.
  list = {"0002", "0003", ""};
  last.FillLastPlayedTree(&list);
  // The second call brings the tree in line with the new list instead of adding to it: Freecell
  // goes, Spider comes in, and Yukon stays without being doubled.
  EXPECT_EQ(TopNames(last), (std::vector<std::string>{"Spider (one suit)", "Yukon"}));
  FreeFastSearch();

  TfrmFastSearch& lost = Shown(kFastSearchLost);
  // Makes sure Yukon was there to begin with, or its absence afterwards would prove nothing.
  ASSERT_TRUE(Has(TopNames(lost), "Yukon"));
  lost.RemoveNodeNamed("Yukon");
  EXPECT_FALSE(Has(TopNames(lost), "Yukon"));
}

// The narrow search window shows its whole title, whichever list it shows
// ("FastS…mes]" was all the window manager could show).
TEST(FastSearchTitle, TheWindowIsWideEnoughForEveryTitle) {
  // This test uses no fixture, so it sets up its own engine table and runs without hooks or a
  // resource library.
  qbtest::EngineTable table{qbtest::ProjectDefinitions()};
  TfrmFastSearch form(nullptr);
  form.show();
  // One window goes through every filter, so its least width has to follow each new title and not
  // stay at the first one's.
  for (int filter = 0; filter < kFastSearchFilterCount; ++filter) {
    SCOPED_TRACE(filter);
    MainGame().SetWord(state::kFastSearchType, filter);
    form.FillFastSearchTree();
    EXPECT_EQ(form.windowTitle().toStdString(), FastSearchCaption(filter));
    EXPECT_GE(form.width(), platform::WidthForWholeTitle(form.windowTitle()));
    // The user cannot narrow it below that either.
    form.resize(60, form.height());
    // Qt holds a resize to the widget's minimum size, so asking for 60 shows whether that minimum
    // covers the title.
    EXPECT_GE(form.width(), platform::WidthForWholeTitle(form.windowTitle()));
  }
}

}  // namespace
