// Series > Series Manager on the running program: the manager over the real
// game list and the running series.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_fields.h"
#include "foundation/shared_random.h"
#include "platform/ini_file.h"
#include "records/series_definitions.h"
#include "records/series_progress.h"
#include "records/widgets/series_hi_score_form.h"
#include "records/widgets/series_manager_form.h"
#include "shell/running_series.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_scope.h"

namespace {

// Drives the manager through its menu action in the running program. The dialog is modal, so
// whatever a test does with it has to be queued before it opens.
class SeriesManagerCommandTest : public qbtest::ProgramTest {
 protected:
  // Opens the manager from the menu and hands it to `use` once it shows; the
  // manager is closed afterwards unless `use` closed it.
  void WithManager(const std::function<void(TfrmSeriesManager&)>& use) {
    bool used = false;
    // Triggering the menu action does not return until the dialog closes. The zero timer is queued
    // first and fires in the dialog's own event loop, when the manager is the active modal widget.
    QTimer::singleShot(0, qbtest::TestScope(), [&] {
      auto* manager = qobject_cast<TfrmSeriesManager*>(QApplication::activeModalWidget());
      if (!manager) return;
      used = true;
      use(*manager);
      // Without this the dialog would stay open and the trigger below would never return. A test
      // that pressed Play has already closed it.
      if (manager->isVisible()) manager->reject();
    });
    form_->mnuSeriesManager->trigger();
    // Fails when the timer found no manager, in which case none of the checks in `use` have run.
    EXPECT_TRUE(used);
  }
  static void Select(TfrmSeriesManager& manager, int series) {
    // A failed ASSERT leaves only this function, not the caller, which then goes on with the
    // selection as it was.
    QTreeWidgetItem* node = manager.NodeWithState(series);
    ASSERT_NE(node, nullptr) << series;
    manager.trvSeries->setCurrentItem(node);
  }
};

}  // namespace

TEST_F(SeriesManagerCommandTest, TheManagerNamesTheGamesAndKeepsTheRunningSeries) {
  // The series just saved is the one addressed as 5000 from here on.
  int series = -1;
  ASSERT_EQ(SaveUserSeries(series, "Mine", {0, 1}), SeriesSaveResult::kSaved);
  // Saved progress makes 5000 the running series, which is why the manager refuses to delete it
  // further down.
  ASSERT_TRUE(SaveSeriesProgress(NewSeriesProgressLines(5000, "Player 1", {"000", "001"})));
  ASSERT_TRUE(form_->mnuSeriesManager->isEnabled());
  WithManager([&](TfrmSeriesManager& manager) {
    Select(manager, 6);
    const QStringList names = manager.memGames->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], "Freecell");
    for (const QString& name : names) EXPECT_FALSE(name.trimmed().isEmpty());
    Select(manager, 5000);
    EXPECT_EQ(manager.memGames->toPlainText(), "Klondike (draw one)\nFreecell");
    manager.btnDelete->click();
  });
  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_EQ(messages_.Requests().back().text, "This Series is being played. Quit the Series before you delete it.");
  EXPECT_EQ(GetSeriesName(5000), "Mine");
}

TEST_F(SeriesManagerCommandTest, PlayingFromTheManagerStartsTheSeriesForTheChosenPlayer) {
  // Written before the manager opens, so that its player list offers a second name.
  platform::IniFile(CfgFilePath()).WriteString("Users", "User002", "Player 2");
  WithManager([&](TfrmSeriesManager& manager) {
    Select(manager, 6);
    manager.chkRandom->setChecked(false);
    const int second = manager.cboPlayers->findText(QStringLiteral("Player 2"));
    ASSERT_GE(second, 0);
    manager.cboPlayers->setCurrentIndex(second);
    manager.btnPlay->click();
    EXPECT_FALSE(manager.isVisible());
  });
  // "Freecell variations" starts with its first game, Freecell (1), for Player 2.
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "1");
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Player 2");
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(MainGame().Word(state::kSeriesRunning), 1);
  EXPECT_EQ(CurrentSeriesNumber(), 6);
  EXPECT_TRUE(form_->mnuSeriesNextGame->isEnabled());
  const platform::IniFile cfg(CfgFilePath());
  EXPECT_EQ(cfg.ReadString("Preference", "Series_Num", ""), "6");
  EXPECT_EQ(cfg.ReadString("Preference", "Series_Name", ""), "Freecell variations");
  EXPECT_EQ(cfg.ReadString("Preference", "Series_TreeNum", ""), "-10");
  EXPECT_EQ(cfg.ReadString("Preference", "Series_Random", ""), "N");

  // Opened again, the manager shows the series just started.
  WithManager([&](TfrmSeriesManager& manager) {
    // ASSERT, because the next line reads the state of the selected node.
    ASSERT_NE(manager.SelectedNode(), nullptr);
    EXPECT_EQ(TfrmSeriesManager::NodeState(manager.SelectedNode()), 6);
    // Its hi-scores open over the manager.
    QString shown;
    // The hi-score dialog is modal as well, so its timer is queued before the click that opens it.
    // The click returns only after the dialog is closed, and `shown` is filled by then.
    QTimer::singleShot(0, qbtest::TestScope(), [&shown] {
      if (auto* dialog = qobject_cast<TfrmSeriesHiScore*>(QApplication::activeModalWidget())) {
        // With no current item the text stays empty and the comparison below fails, instead of a
        // null item being read.
        shown = dialog->lsbSeries->currentItem() ? dialog->lsbSeries->currentItem()->text() : QString();
        dialog->close();
      }
    });
    manager.btnStatistics->click();
    EXPECT_EQ(shown, QStringLiteral("Freecell variations"));
  });
}

TEST_F(SeriesManagerCommandTest, ARandomSequenceStartsWithTheFirstGameDrawn) {
  // Each draw takes the last game that remains: the order is reversed.
  ScopedRandomSource last([](int range) { return range - 1; });
  // The series holds 001, 028 and 030. Three games give index 2 and draw 030, two give index 1 and
  // draw 028, and 001 is left.
  WithManager([&](TfrmSeriesManager& manager) {
    Select(manager, 6);
    manager.chkRandom->setChecked(true);
    manager.btnPlay->click();
  });
  StringList lines;
  ASSERT_TRUE(LoadSeriesProgress(lines));
  EXPECT_EQ(ProgressGames(lines), (StringList{"030", "028", "001"}));
  // The progress lines keep three digits, but the setting holds the plain number: 030 there is 30
  // here.
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "30");
  EXPECT_EQ(GetCfgField(cfg_field::kGameName), MainGame().GetGameNameByNumber(30));
  EXPECT_EQ(platform::IniFile(CfgFilePath()).ReadString("Preference", "Series_Random", ""), "Y");
}
