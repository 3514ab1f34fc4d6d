// The series manager and the series editor over a data folder: the tree and
// what it preselects, playing, deleting and the hi-score button, and the
// editor's lists and checks.
#include "records/widgets/series_manager_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "platform/ini_file.h"
#include "records/players.h"
#include "records/series_definitions.h"
#include "records/widgets/series_editor_form.h"
#include "tests/records/records_fixture.h"
#include "tests/support/screenshots.h"

namespace {

using Games = std::vector<std::pair<std::string, int>>;

// Stands in for the program's game list. The tests pick games by row: Canfield 0, Freecell 1,
// Klondike 2, Spider 3, Yukon 4. Rows and game numbers differ, so a mix-up of the two shows in the
// results. The list is static because a reference to it is returned.
const Games& GameList() {
  static const Games games{{"Canfield", 11}, {"Freecell", 1}, {"Klondike", 0}, {"Spider", 2}, {"Yukon", 32}};
  return games;
}

// Games missing from the short list come back as "?". The built-in series contain such games, and
// their texts are expected with the question marks.
std::string NameOf(int game) {
  for (const auto& [name, number] : GameList()) {
    if (number == game) return name;
  }
  return "?";
}

// Keeps row order and duplicates, both of which the editor's tests compare.
QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

// Replaces the selection instead of adding to it. The rows have to exist, since item() returns
// null outside the list.
void SelectRows(QListWidget* list, const std::vector<int>& rows) {
  list->clearSelection();
  for (const int row : rows) list->item(row)->setSelected(true);
}

// Drives the manager through its actions. Playing and hi-scores are only recorded, and the editor
// is handed to a script instead of the user. Series are saved through SaveSeries first, then a
// manager is built over them, and the tests compare the tree, the stored preferences and the
// recorded calls.
class SeriesManagerTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    SavePlayersList({"Anna", "Player 1", "Zeno"});
    actions_.gameNames = [] { return GameList(); };
    actions_.gameName = NameOf;
    // Records every request, including those answered with kDeclined. The outcome is read at the
    // time of the call, so a test can change it while the manager is open.
    actions_.playSeries = [this](int series, bool random, const std::string& player) {
      played_.push_back(IntToStr(series) + (random ? " random " : " ordered ") + player);
      return outcome_;
    };
    actions_.showHiScores = [this](int series) { hiScores_.push_back(series); };
    actions_.statisticsDisabled = [this] { return statisticsDisabled_; };
    actions_.runningSeries = [this] { return running_; };
    // Takes the place of running the editor as a dialog. A script fills in the fields and presses
    // OK itself; without a script the editor comes back untouched, which counts as cancelled.
    actions_.runEditor = [this](TfrmSeriesAdd& editor) {
      editorCaptions_.push_back(editor.windowTitle().toStdString());
      if (editorScript_) editorScript_(editor);
    };
  }
  static void SetPreference(const char* key, const std::string& value) {
    platform::IniFile(CfgFilePath()).WriteString("Preference", key, value);
  }
  static std::string Preference(const char* key) {
    return platform::IniFile(CfgFilePath()).ReadString("Preference", key, "<none>");
  }
  // Gives the node's text and its state together, such as "Evening 5000" or "Customized -20". The
  // state is the series number for a series and a negative number for a folder.
  static std::string Current(const TfrmSeriesManager& manager) {
    const QTreeWidgetItem* node = manager.SelectedNode();
    return node ? node->text(0).toStdString() + " " + IntToStr(TfrmSeriesManager::NodeState(node)) : "<none>";
  }
  static QStringList Children(const QTreeWidgetItem* folder) {
    QStringList texts;
    for (int k = 0; k < folder->childCount(); ++k) texts << folder->child(k)->text(0);
    return texts;
  }
  // Works by number, because the name alone does not tell where in the tree a series stands.
  static void Select(TfrmSeriesManager& manager, int state) {
    QTreeWidgetItem* node = manager.NodeWithState(state);
    ASSERT_NE(node, nullptr) << state;
    manager.trvSeries->setCurrentItem(node);
  }
  // Sends real mouse events to the tree, so the handling of a double-click is tested along with
  // its result. The folder of the node must be expanded beforehand.
  static void DoubleClick(TfrmSeriesManager& manager, int state) {
    QTreeWidgetItem* node = manager.NodeWithState(state);
    ASSERT_NE(node, nullptr) << state;
    // The rectangle is in viewport coordinates, so the node is scrolled into view and the events
    // processed before it is asked for.
    manager.trvSeries->scrollToItem(node);
    QCoreApplication::processEvents();
    const QRect rect = manager.trvSeries->visualItemRect(node);
    // A node inside a collapsed folder has no valid rectangle, and the clicks would then land
    // somewhere else.
    ASSERT_TRUE(rect.isValid()) << state;
    // A double-click is a press followed by the double-click event.
    QTest::mousePress(manager.trvSeries->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(manager.trvSeries->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseRelease(manager.trvSeries->viewport(), Qt::LeftButton, {}, rect.center());
  }
  // Starts from -1, meaning a new series, and returns the number SaveUserSeries fills in. In these
  // tests the first saved series gets 5000 and the next 5001. EXPECT is used because ASSERT cannot
  // stand in a function that returns a value.
  static int SaveSeries(const std::string& name, const std::vector<int>& games) {
    int series = -1;
    EXPECT_EQ(SaveUserSeries(series, name, games), SeriesSaveResult::kSaved);
    return series;
  }

  // Copied or not, the callbacks in here hold this, so changes to the members below reach a
  // manager that is already open.
  SeriesManagerActions actions_;
  SeriesPlayOutcome outcome_ = SeriesPlayOutcome::kStarted;
  bool statisticsDisabled_ = false;
  // -1 means that no series is being played.
  int running_ = -1;
  std::vector<std::string> played_, editorCaptions_;
  std::vector<int> hiScores_;
  std::function<void(TfrmSeriesAdd&)> editorScript_;
};

}  // namespace

TEST_F(SeriesManagerTest, WithoutUserSeriesTheAddEntryOpensANewSeries) {
  TfrmSeriesManager manager(actions_);
  manager.show();
  SaveScreenshotIfAsked(manager, QStringLiteral("frmSeriesManager"));
  ASSERT_EQ(manager.trvSeries->topLevelItemCount(), 2);
  QTreeWidgetItem* customized = manager.trvSeries->topLevelItem(0);
  QTreeWidgetItem* all = manager.trvSeries->topLevelItem(1);
  EXPECT_EQ(customized->text(0), "Customized");
  EXPECT_EQ(Children(customized), QStringList{"(Add a new Series)"});
  EXPECT_EQ(all->text(0), "All series (alphabetically)");
  EXPECT_TRUE(all->isExpanded());
  EXPECT_EQ(Children(all), (QStringList{"Adding games", "Ancient games", "Canfield variations", "For Children",
                                        "Freecell variations", "Klondike variations", "Memory games",
                                        "Napoleon's games", "World Tour"}));
  // Nothing played yet: the first node, and nothing to play.
  EXPECT_EQ(Current(manager), "Customized -20");
  EXPECT_FALSE(manager.btnPlay->isEnabled());
  EXPECT_FALSE(manager.btnStatistics->isEnabled());
  EXPECT_EQ(manager.cboPlayers->currentText(), "Player 1");
  EXPECT_EQ(manager.cboPlayers->count(), 3);

  // The editor names the series and picks Spider twice and Klondike.
  editorScript_ = [](TfrmSeriesAdd& editor) {
    editor.edtname->setText("Evening");
    // Row 3 is Spider. The second selection, rows 2 and 3, is added in list order, so the series
    // becomes Spider, Klondike, Spider, which is 2, 0, 2 in game numbers.
    SelectRows(editor.lbAll, {3});
    editor.btnAddClick();
    SelectRows(editor.lbAll, {2, 3});
    editor.btnAddClick();
    editor.btnOKClick();
  };
  // Without this the add entry has no visible row for the double-click.
  customized->setExpanded(true);
  DoubleClick(manager, series_node::kAddNewSeries);
  EXPECT_EQ(editorCaptions_, std::vector<std::string>{"New Series"});
  // A double-click on the add entry opens the editor and must not start a game as well.
  EXPECT_TRUE(played_.empty());
  EXPECT_EQ(GetSeriesName(5000), "Evening");
  EXPECT_EQ(SeriesGameNumbers(5000), (std::vector<int>{2, 0, 2}));
  // The add entry is there only as long as the folder has no series, so the first one saved takes
  // its place.
  EXPECT_EQ(Children(customized), QStringList{"Evening"});
  EXPECT_EQ(Current(manager), "Evening 5000");
  EXPECT_EQ(manager.memGames->toPlainText(), "Spider\nKlondike\nSpider");
  EXPECT_TRUE(manager.btnEdit->isEnabled());
  EXPECT_TRUE(manager.btnDelete->isEnabled());
}

TEST_F(SeriesManagerTest, TheLastPlayedSeriesIsPreselected) {
  // Saved out of name order on purpose: Zeta becomes 5000 and alpha 5001, while the tree lists
  // alpha first.
  SaveSeries("Zeta", {1});
  SaveSeries("alpha", {32, 11});
  struct Case {
    const char* number;
    const char* folder;
    std::string selected;
    std::string games;
  };
  // The number and the folder must agree. In the folder names stored here, "-10" is the list of
  // all series and "-20" the customized ones, so 5001 is found under "-20" and not under "-10".
  // The number 0 selects the first node, as if nothing had been played.
  const Case cases[] = {
      {"7", "-10", "Canfield variations 7", "Canfield\n?\nYukon\n?"},
      {"5001", "-20", "alpha 5001", "Yukon\nCanfield"},
      {"0", "-10", "Customized -20", ""},
      // A series no longer in the folder named: nothing is selected.
      {"5001", "-10", "<none>", ""},
      {"5007", "-20", "<none>", ""},
  };
  for (const Case& c : cases) {
    SetPreference("Series_Num", c.number);
    SetPreference("Series_TreeNum", c.folder);
    TfrmSeriesManager manager(actions_);
    EXPECT_EQ(Current(manager), c.selected) << c.number << "/" << c.folder;
    EXPECT_EQ(manager.memGames->toPlainText().toStdString(), c.games) << c.number;
    // Play is available just when the selected node has games to show. A folder, or no selection
    // at all, leaves the text empty and the button disabled.
    EXPECT_EQ(manager.btnPlay->isEnabled(), !c.games.empty()) << c.number;
  }
  // User series are listed by name, ignoring case.
  TfrmSeriesManager manager(actions_);
  EXPECT_EQ(Children(manager.trvSeries->topLevelItem(0)), (QStringList{"alpha", "Zeta"}));
}

TEST_F(SeriesManagerTest, PlayingStartsTheSeriesAndRemembersIt) {
  SaveSeries("Mine", {1, 2});
  // Stored before the manager is built, so the check box has to start out checked.
  SetPreference("Series_Random", "Y");
  {
    TfrmSeriesManager manager(actions_);
    manager.show();
    EXPECT_TRUE(manager.chkRandom->isChecked());
    Select(manager, 4);
    // Index 2 is Zeno, the last of the three stored players, and not the one preselected.
    manager.cboPlayers->setCurrentIndex(2);
    // The player keeps the game in progress: the manager stays, nothing is stored.
    outcome_ = SeriesPlayOutcome::kDeclined;
    manager.btnPlay->click();
    EXPECT_TRUE(manager.isVisible());
    EXPECT_EQ(Preference("Series_Num"), "<none>");
    outcome_ = SeriesPlayOutcome::kStarted;
    manager.chkRandom->setChecked(false);
    manager.btnPlay->click();
    EXPECT_FALSE(manager.isVisible());
    EXPECT_EQ(manager.result(), QDialog::Accepted);
  }
  // The declined attempt was still asked for, with the box checked. The second one carries the box
  // as it was at that click.
  EXPECT_EQ(played_, (std::vector<std::string>{"4 random Zeno", "4 ordered Zeno"}));
  EXPECT_EQ(Preference("Series_Num"), "4");
  EXPECT_EQ(Preference("Series_Name"), "Napoleon's games");
  EXPECT_EQ(Preference("Series_TreeNum"), "-10");
  EXPECT_EQ(Preference("Series_Random"), "N");

  // A user series is remembered under its folder; folders do not play.
  TfrmSeriesManager again(actions_);
  again.show();
  Select(again, series_node::kAllSeriesFolder);
  // Called directly, so the refusal to play a folder is tested whatever state the button is in.
  again.PlaySelectedSeries();
  EXPECT_EQ(played_.size(), 2u);
  Select(again, 5000);
  again.chkRandom->setChecked(true);
  again.btnPlay->click();
  // The choice of Zeno was not carried over: the new manager begins with Player 1 again.
  EXPECT_EQ(played_.back(), "5000 random Player 1");
  EXPECT_EQ(Preference("Series_Num"), "5000");
  EXPECT_EQ(Preference("Series_TreeNum"), "-20");
  EXPECT_EQ(Preference("Series_Random"), "Y");
  // Reads back what playing stored, which closes the circle from the preferences to the selected
  // node.
  TfrmSeriesManager reopened(actions_);
  EXPECT_EQ(Current(reopened), "Mine 5000");
}

TEST_F(SeriesManagerTest, DeletingAsksKeepsTheRunningSeriesAndClearsHiScores) {
  SaveSeries("First", {1});
  SaveSeries("Second", {2});
  // Gives series 5000 a section of its own in the score file, so its removal can be seen below.
  Put("Series_scr.dat", "[Version]\r\nVersion=0300\r\n\r\n[5000]\r\n01-01=scores\r\n");
  TfrmSeriesManager manager(actions_);
  manager.show();
  Select(manager, 5000);

  // With No, the series keeps its name and the question remains the one message so far.
  messages_.Answer(platform::kResultNo);
  manager.btnDelete->click();
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts().back(), "Are you sure you want to delete this Series:\nFirst");
  EXPECT_EQ(GetSeriesName(5000), "First");

  // The series being played is not deleted, and not asked about.
  running_ = 5000;
  manager.btnDelete->click();
  ASSERT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(MessageTexts().back(), "This Series is being played. Quit the Series before you delete it.");
  EXPECT_EQ(GetSeriesName(5000), "First");

  // Another series being played does not stand in the way of deleting 5000.
  running_ = 5001;
  messages_.Answer(platform::kResultYes);
  manager.btnDelete->click();
  // Must be reset, since 5001 is deleted further down and would otherwise be refused as the
  // running series.
  running_ = -1;
  EXPECT_EQ(GetSeriesName(5000), "");
  // The section of the deleted series is gone, and the version section before it is kept byte for
  // byte.
  EXPECT_EQ(Read("Series_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n");
  EXPECT_EQ(Children(manager.trvSeries->topLevelItem(0)), QStringList{"Second"});
  // The selected node no longer exists, so the selection falls back to the first folder, which
  // cannot be deleted.
  EXPECT_EQ(Current(manager), "Customized -20");
  EXPECT_FALSE(manager.btnDelete->isEnabled());

  Select(manager, 5001);
  messages_.Answer(platform::kResultYes);
  manager.btnDelete->click();
  // With the last user series gone, the add entry returns.
  EXPECT_EQ(Children(manager.trvSeries->topLevelItem(0)), QStringList{"(Add a new Series)"});
}

TEST_F(SeriesManagerTest, HiScoresOpenForTheSelectedSeriesUnlessStatisticsAreOff) {
  TfrmSeriesManager manager(actions_);
  manager.show();
  Select(manager, 3);
  manager.btnStatistics->click();
  EXPECT_EQ(hiScores_, std::vector<int>{3});
  // Changed while the manager is open: the setting is asked for at each click. The second click
  // gives the message and does not open the list again.
  statisticsDisabled_ = true;
  manager.btnStatistics->click();
  EXPECT_EQ(hiScores_.size(), 1u);
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0],
            "The Statistics are disabled. To enable the Statistics, change the value in the \"Customize\" dialog box.");
}

TEST_F(SeriesManagerTest, EditingShowsTheSeriesAndKeepsItsNumber) {
  SaveSeries("One", {0});
  SaveSeries("Two", {11, 1});
  // The file before the edit, kept to show that saving 5001 leaves the bytes in front of it alone.
  const std::string before = Read("Series.dat");
  TfrmSeriesManager manager(actions_);
  manager.show();
  Select(manager, 5001);
  QStringList shownName;
  QStringList shownGames;
  // Runs inside the click on the edit button below. The local lists it captures by reference are
  // therefore still alive when it fills them.
  editorScript_ = [&](TfrmSeriesAdd& editor) {
    shownName << editor.edtname->text();
    shownGames = Texts(editor.lbSelected);
    // Unchanged name: stored again under the same number.
    SelectRows(editor.lbAll, {4});
    editor.btnAddClick();
    editor.btnOKClick();
  };
  manager.btnEdit->click();
  EXPECT_EQ(editorCaptions_, std::vector<std::string>{"Edit Series"});
  EXPECT_EQ(shownName, QStringList{"Two"});
  EXPECT_EQ(shownGames, (QStringList{"Canfield", "Freecell"}));
  EXPECT_EQ(SeriesGameNumbers(5001), (std::vector<int>{11, 1, 32}));
  // "One" stays first and untouched; "Two" keeps its place.
  const size_t second = before.find("5001Two");
  // The 4 takes in the digits "5001", so the comparison covers the whole first record and the
  // number of the second.
  EXPECT_EQ(Read("Series.dat").substr(0, second + 4), before.substr(0, second + 4));
  EXPECT_EQ(Current(manager), "Two 5001");
  EXPECT_EQ(manager.memGames->toPlainText(), "Canfield\nFreecell\nYukon");

  // A cancelled editor changes nothing and the series stays selected.
  editorScript_ = nullptr;
  manager.btnEdit->click();
  EXPECT_EQ(SeriesGameNumbers(5001), (std::vector<int>{11, 1, 32}));
  EXPECT_EQ(Current(manager), "Two 5001");
}

TEST_F(SeriesManagerTest, TheEditorsListsNeverDuplicateAndRemoveInPlace) {
  TfrmSeriesAdd editor(GameList());
  EXPECT_EQ(editor.windowTitle(), "New Series");
  EXPECT_EQ(Texts(editor.lbAll), (QStringList{"Canfield", "Freecell", "Klondike", "Spider", "Yukon"}));
  // Rows 0 and 4 are Canfield and Yukon. Canfield is then added once more: the chosen games may
  // repeat, and it is the list of all games that keeps one entry for each.
  SelectRows(editor.lbAll, {0, 4});
  editor.btnAddClick();
  SelectRows(editor.lbAll, {0});
  editor.btnAddClick();
  EXPECT_EQ(Texts(editor.lbSelected), (QStringList{"Canfield", "Yukon", "Canfield"}));
  // Two rows that are not neighbours are removed at once. Yukon, between them, must stay even
  // though the rows shift as items go.
  SelectRows(editor.lbSelected, {0, 2});
  editor.btnRemoveClick();
  EXPECT_EQ(Texts(editor.lbSelected), QStringList{"Yukon"});
  // The games list keeps one entry per game.
  EXPECT_EQ(Texts(editor.lbAll), (QStringList{"Canfield", "Freecell", "Klondike", "Spider", "Yukon"}));
  SelectRows(editor.lbAll, {1, 2});
  editor.btnAddClick();
  editor.btnRemoveAllClick();
  EXPECT_TRUE(Texts(editor.lbSelected).isEmpty());
  EXPECT_EQ(editor.lbAll->count(), 5);

  // A game gone from the game list still shows, and is kept, by its number.
  editor.EditSeries(5003, "Old", {8001, 1});
  EXPECT_EQ(Texts(editor.lbSelected), (QStringList{"Game 8001", "Freecell"}));
  EXPECT_EQ(editor.SelectedGames(), (std::vector<int>{8001, 1}));
}

// Shared by the three cases below that use a forbidden character: line breaks, brackets and an
// equals sign.
constexpr const char* kForbiddenNameMessage =
    "A Series name cannot hold the characters [ ] =, control characters or characters outside the Western European "
    "alphabet.";

TEST_F(SeriesManagerTest, TheEditorRefusesWhatItCannotStore) {
  SaveSeries("Alpha", {1});
  SaveSeries("Bravo", {2});
  // One refusal per case. The edited value is -1 for a new series or the number of an existing
  // one, rows are the games to add, and focus is the object name of the field that should get the
  // focus.
  struct Case {
    const char* what;
    int edited;
    QString name;
    std::vector<int> rows;
    std::string message;
    const char* focus;
  };
  // Names are compared without regard to case, so "ALPHA" is taken by Alpha, series 5000. Renaming
  // 5001 to "alpha" meets the same refusal.
  const Case cases[] = {
      {"no name", -1, "", {1}, "Please enter at least 1 character.", "edtname"},
      {"blanks", -1, "   ", {1}, "Please enter at least 1 character.", "edtname"},
      {"no games", -1, "Charlie", {}, "You haven't selected any game.", "lbAll"},
      {"another's name", -1, "ALPHA", {1}, "This Series name already exists.", "edtname"},
      {"renamed onto another", 5001, "alpha", {1}, "This Series name already exists.", "edtname"},
      // A pasted line break would end the record's name line and lose its games.
      {"line breaks", -1, "cr\rlf\nx", {1}, kForbiddenNameMessage, "edtname"},
      {"a settings line's brackets", 5001, "[Bravo]", {1}, kForbiddenNameMessage, "edtname"},
      {"an equals sign", -1, "a=b", {1}, kForbiddenNameMessage, "edtname"},
  };
  for (const Case& c : cases) {
    TfrmSeriesAdd editor(GameList());
    // EditSeries is called for 5001 only; at -1 the editor stays as constructed, for a new series.
    if (c.edited > 0) editor.EditSeries(c.edited, "Bravo", {});
    editor.show();
    editor.edtname->setText(c.name);
    // Leaves the chosen games to the rows of the case alone, so an empty list of rows really means
    // no game.
    editor.lbSelected->clear();
    SelectRows(editor.lbAll, c.rows);
    editor.btnAddClick();
    const size_t shown = MessageTexts().size();
    editor.btnOKClick();
    ASSERT_EQ(MessageTexts().size(), shown + 1) << c.what;
    EXPECT_EQ(MessageTexts().back(), c.message) << c.what;
    EXPECT_TRUE(editor.isVisible()) << c.what;
    // Checked for null first because the next line reads the object name through it.
    ASSERT_NE(editor.focusWidget(), nullptr) << c.what;
    EXPECT_EQ(editor.focusWidget()->objectName().toStdString(), c.focus) << c.what;
    // A refusal must not hand out a number: a new series is still -1 and an edited one keeps its
    // own.
    EXPECT_EQ(editor.SeriesNumber(), c.edited) << c.what;
  }
  EXPECT_EQ(GetSeriesName(5001), "Bravo");
  // 5000 and 5001 are taken by Alpha and Bravo. If a refused series had been stored, the next free
  // number would be higher.
  EXPECT_EQ(NextFreeSeriesNumber(), 5002);
}

TEST_F(SeriesManagerTest, TheEditorSaysSoWhenNoNumberIsFree) {
  std::string bytes = "[R-0530]\r\n";
  // Writes 5000 records, one for each number from 5000 to 9999, so that none is left for a new
  // series.
  for (int number = 5000; number <= 9999; ++number) {
    // Each record has the four-digit number, the name padded to 50 characters and a single game.
    bytes += IntToStr(number) + FixWidth("S" + IntToStr(number), 50) + "\r\n\r\n0001\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  }
  Put("Series.dat", bytes);
  TfrmSeriesAdd editor(GameList());
  editor.show();
  // The name and the game are both acceptable, so the missing number is the one reason left to
  // refuse.
  editor.edtname->setText("One too many");
  SelectRows(editor.lbAll, {0});
  editor.btnAddClick();
  editor.btnOKClick();
  ASSERT_EQ(MessageTexts().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests how the message
  // begins.
  EXPECT_EQ(MessageTexts()[0].rfind("There is no free number for a new Series", 0), 0u);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.SeriesNumber(), -1);
  // The full file comes out unchanged to the last byte, so the refusal happens without rewriting
  // it.
  EXPECT_EQ(Read("Series.dat"), bytes);
}
