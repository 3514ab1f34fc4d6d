// The statistics commands on the main window: each opens its window on the
// current game, or says that statistics are disabled and opens nothing; the
// chooser's Statistics button opens the dialog on its game.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>

#include "catalogue/widgets/open_game_form.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "records/statistics_values.h"
#include "records/widgets/statistics_form.h"
#include "tests/shell/program_fixture.h"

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
    QTimer::singleShot(0, [&] {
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

TEST_F(StatisticsCommandsTest, WhileDisabledEachCommandSaysSoAndOpensNothing) {
  MainGame().SetWord(state::kStatisticsDisabled, 1);
  for (QAction* command : {form_->mnuGameStatistics, form_->mnuAllGamesStatistics, form_->mnuPlayersStatistics}) {
    SCOPED_TRACE(command->objectName().toStdString());
    const size_t before = messages_.Requests().size();
    EXPECT_EQ(Opened([command] { command->trigger(); }).first, QString());
    ASSERT_EQ(messages_.Requests().size(), before + 1);
    EXPECT_EQ(messages_.Requests().back().text, kStatisticsDisabledMessage);
  }
}

TEST_F(StatisticsCommandsTest, TheChoosersButtonOpensTheStatisticsOfItsGameAndPlayer) {
  QString caption, player;
  bool chooserShown = false;
  qbtest::WhenChooserShows([&](TfrmOpenGame& chooser) {
    chooserShown = true;
    QTimer::singleShot(0, [&] {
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
