// The log viewer on the running program: a logged deal played again from the
// menu and from the deal-number selector, and the viewer refused while the
// statistics are off.
#include "shell/log_statistics_command.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "catalogue/widgets/open_game_form.h"
#include "catalogue/widgets/select_game_number_form.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "records/record_context.h"
#include "records/stat_log.h"
#include "records/widgets/stat_log_grid.h"
#include "records/widgets/statis_log_form.h"
#include "records/widgets/statistics_form.h"
#include "shell/game_flow.h"
#include "shell/widgets/main_form.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_scope.h"

namespace {

// The tests put one finished deal into the statistics log, open the log viewer by different routes
// and press Play on that line. The viewer is modal, so the code that presses Play is queued on a
// zero timer first and runs inside the viewer's own event loop. Success is read from the
// configuration fields, which must then hold the logged game and deal, and from the absence of a
// modal window. The deal number is compared as text, so its leading zeros count.
constexpr const char* kLoggedDeal = "0000000004242";

class LogStatisticsTest : public qbtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The game dealt by the fixture is still in progress when Play is pressed, and no answer to a
    // question about leaving it is prepared here.
    platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "ConfirmQuitGame", "N");
    // A game of Freecell (1) played before this run, the newest line of the log.
    FinishedGame logged;
    // The game code 1 and the deal number are what the tests look for afterwards. The fixture's
    // own game is 0, so a Play that did nothing cannot pass for a success.
    logged.seconds = 95;
    logged.date = QDate(2026, 3, 1);
    logged.time = QTime(20, 15, 2);
    logged.game = 1;
    logged.gameName = "Freecell";
    logged.player = "Player 1";
    logged.dealNumber = kLoggedDeal;
    logged.scoringMode = "01";
    logged.score = "0";
    qbtest::WriteAll(platform::ResolvePath(RecordFileName(kStatLogFile)), BuildStatLogLine(logged) + "\r\n");
  }
  // Presses Play on the newest line when the viewer shows; its name.
  static void PlayNewestLineWhenShown(QString* shown) {
    QTimer::singleShot(0, qbtest::TestScope(), [shown] {
      auto* viewer = qobject_cast<TfrmStatisLog*>(QApplication::activeModalWidget());
      // Without a viewer the name stays empty, and the caller's comparison reports it instead of a
      // crash here.
      if (!viewer) return;
      *shown = viewer->objectName();
      viewer->stgLog->SelectRow(0);
      viewer->btnPlay->click();
    });
  }
};

}  // namespace

TEST_F(LogStatisticsTest, PlayFromTheMenuDealsTheLoggedDeal) {
  ASSERT_TRUE(form_->mnuLogStatistics->isEnabled());
  // From a game in progress, then with no current game at all.
  for (const bool gameInProgress : {true, false}) {
    SCOPED_TRACE(gameInProgress);
    if (!gameInProgress) {
      // The first round left the logged number in the field. Unless it is emptied, the second
      // round would pass even if Play dealt nothing.
      ClearCurrentGame();
      SetCfgField(cfg_field::kDealNumber, "");
    }
    QString shown;
    PlayNewestLineWhenShown(&shown);
    form_->mnuLogStatistics->trigger();
    EXPECT_EQ(shown, QStringLiteral("frmStatisLog"));
    EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "1");
    EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), kLoggedDeal);
    EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(LogStatisticsTest, PlayFromTheSelectorsLogClosesTheSelectorToo) {
  QString shown;
  bool selectorShown = false;
  QTimer::singleShot(0, qbtest::TestScope(), [&] {
    auto* selector = dynamic_cast<TfrmSelectGameNumber*>(QApplication::activeModalWidget());
    if (!selector) return;
    selectorShown = true;
    // This must be queued before the click, which does not return until the viewer has closed.
    PlayNewestLineWhenShown(&shown);
    selector->btnViewLog->click();
  });
  form_->mnuSelect->trigger();
  EXPECT_TRUE(selectorShown);
  EXPECT_EQ(shown, QStringLiteral("frmStatisLog"));
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "1");
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), kLoggedDeal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(LogStatisticsTest, PlayOverTheChooserClosesTheChooser) {
  QString shown;
  bool chooserGoneAfterPlay = false;
  qbtest::WhenChooserShows([&](TfrmOpenGame& chooser) {
    PlayNewestLineWhenShown(&shown);
    ShowLogStatisticsWindow(nullptr, form_);
    // The chooser is checked here, while the Open command is still running. After the trigger
    // returns it would be gone in any case, which would prove nothing about Play.
    chooserGoneAfterPlay = GetCfgField(cfg_field::kDealNumber) == kLoggedDeal && !chooser.isVisible();
  });
  form_->mnuOpen->trigger();  // returns once the chooser's run has ended
  EXPECT_EQ(shown, QStringLiteral("frmStatisLog"));
  EXPECT_TRUE(chooserGoneAfterPlay);
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "1");
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), kLoggedDeal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(LogStatisticsTest, PlayFromTheStatisticsDialogClosesItToo) {
  QStringList dialogGames, viewerGames;
  QString shown;
  QTimer::singleShot(0, qbtest::TestScope(), [&] {
    auto* statistics = qobject_cast<TfrmStatistics*>(QApplication::activeModalWidget());
    if (!statistics) return;
    for (int i = 0; i < statistics->cboGames->count(); ++i) dialogGames << statistics->cboGames->itemText(i);
    // The viewer's list is read by a timer queued ahead of the one that presses Play, because Play
    // closes the viewer and its list could no longer be read.
    QTimer::singleShot(0, qbtest::TestScope(), [&] {
      if (auto* viewer = qobject_cast<TfrmStatisLog*>(QApplication::activeModalWidget()))
        for (int i = 0; i < viewer->cboGames->count(); ++i) viewerGames << viewer->cboGames->itemText(i);
    });
    PlayNewestLineWhenShown(&shown);
    statistics->btnLog->click();
  });
  form_->mnuGameStatistics->trigger();
  EXPECT_EQ(shown, QStringLiteral("frmStatisLog"));
  ASSERT_FALSE(dialogGames.isEmpty());
  // The comparison covers order and repeats too: the viewer offers the dialog's games unchanged,
  // after one extra entry at the top.
  EXPECT_EQ(viewerGames, QStringList{QStringLiteral("[All games]")} + dialogGames);
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "1");
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), kLoggedDeal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(LogStatisticsTest, WithStatisticsOffTheViewerDoesNotOpen) {
  MainGame().SetWord(state::kStatisticsDisabled, 1);
  QString shown;
  PlayNewestLineWhenShown(&shown);
  form_->mnuLogStatistics->trigger();
  EXPECT_TRUE(shown.isEmpty());
  ASSERT_FALSE(messages_.Requests().empty());
  // Searching backwards from position 0 can match only at the start, so this tests a prefix and
  // leaves the rest of the message free.
  EXPECT_EQ(messages_.Requests().back().text.rfind("The Statistics are disabled.", 0), 0u);
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "0");
  // The word is put back so that the fixture ends the program with statistics on again.
  MainGame().SetWord(state::kStatisticsDisabled, 0);
}
