// The statistics commands on the main window: each opens its window on the
// current game, or says that statistics are disabled and opens nothing; the
// chooser's Statistics button opens the dialog on its game.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "catalogue/widgets/open_game_form.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "records/statistics_values.h"
#include "records/widgets/statistics_form.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_scope.h"

namespace {

class StatisticsCommandsTest : public qbtest::ProgramTest {
 protected:
  void TearDown() override {
    MainGame().SetWord(state::kStatisticsDisabled, 0);
    ProgramTest::TearDown();
  }
  // Runs `open`; the name and caption of the modal window it showed, closed.
  static std::pair<QString, QString> Opened(const std::function<void()>& open) {
    std::pair<QString, QString> shown;
    QTimer::singleShot(0, qbtest::TestScope(), [&] {
      if (QWidget* window = QApplication::activeModalWidget()) {
        shown = {window->objectName(), window->windowTitle()};
        window->close();
      }
    });
    open();
    return shown;
  }
};

}  // namespace

TEST_F(StatisticsCommandsTest, CommandsOpenTheirWindowsOnTheCurrentGame) {
  const std::pair<QString, QString> statistics = Opened([this] { form_->tbStat->click(); });
  EXPECT_EQ(statistics.first, QStringLiteral("frmStatistics"));
  EXPECT_EQ(statistics.second, QStringLiteral("Statistics [Klondike (draw one)]"));
  EXPECT_EQ(Opened([this] { form_->mnuAllGamesStatistics->trigger(); }).second,
            QStringLiteral("All games statistics"));
  EXPECT_EQ(Opened([this] { form_->mnuPlayersStatistics->trigger(); }).second,
            QStringLiteral("Players' statistics"));
  EXPECT_TRUE(messages_.Requests().empty());
}

// Every command of the records, from the menus, the table's pop-up and the
// toolbars; one whose window this build lacks is disabled and says so.
TEST_F(StatisticsCommandsTest, WhileDisabledEachCommandSaysSoAndOpensNothing) {
  MainGame().SetWord(state::kStatisticsDisabled, 1);
  const char* const commands[] = {"mnuGameStatistics", "tbStat", "tbStat1", "mnuHiScores", "mnuPlayersStatistics",
                                  "mnuAllGamesStatistics", "mnuLogStatistics", "mnuGameInformation",
                                  "mnuPopGameInformation", "mnuOverallScore", "mnuSeriesStatistics"};
  int refused = 0;
  for (const char* name : commands) {
    SCOPED_TRACE(name);
    QAction* action = form_->findChild<QAction*>(QString::fromLatin1(name));
    QToolButton* button = form_->findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(action || button);
    QObject* command = action ? static_cast<QObject*>(action) : button;
    if (!TfrmMain::NotAvailableReason(command).isEmpty()) continue;
    const size_t before = messages_.Requests().size();
    EXPECT_EQ(Opened([&] { action ? action->trigger() : button->click(); }).first, QString());
    ASSERT_EQ(messages_.Requests().size(), before + 1);
    EXPECT_EQ(messages_.Requests().back().text, kStatisticsDisabledMessage);
    ++refused;
  }
  EXPECT_GE(refused, 10);
}

TEST_F(StatisticsCommandsTest, TheChoosersButtonOpensTheStatisticsOfItsGameAndPlayer) {
  QString caption, player;
  bool chooserShown = false;
  qbtest::WhenChooserShows([&](TfrmOpenGame& chooser) {
    chooserShown = true;
    QTimer::singleShot(0, qbtest::TestScope(), [&] {
      if (auto* statistics = qobject_cast<TfrmStatistics*>(QApplication::activeModalWidget())) {
        caption = statistics->windowTitle();
        player = statistics->cboPlayers->currentText();
        statistics->close();
      }
    });
    chooser.btnStatisticsClick();
    chooser.reject();
  });
  form_->mnuOpen->trigger();
  ASSERT_TRUE(chooserShown);
  EXPECT_EQ(caption, QStringLiteral("Statistics [Klondike (draw one)]"));
  EXPECT_EQ(player, QStringLiteral("Player 1"));
}
