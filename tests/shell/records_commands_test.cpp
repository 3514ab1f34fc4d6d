// The players command and the single-game values on the running program.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "catalogue/widgets/fast_search_form.h"
#include "catalogue/widgets/open_game_form.h"
#include "customisation/widgets/options_advanced_form.h"
#include "engine/main_game.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "records/game_statistics.h"
#include "records/players.h"
#include "records/single_game_values.h"
#include "records/widgets/players_form.h"
#include "records/widgets/single_game_publish_form.h"
#include "shell/widgets/main_form.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_scope.h"

using qbtest::ProgramTest;

TEST_F(ProgramTest, OnlyGamesOfAFreshDealCountInTheSingleGameValues) {
  const int game = CfgNumber(cfg_field::kGameNumber, -1);
  form_->mnuNew->trigger();
  const long long lost = ReadSingleGameValues(game, "Player 1").lost;
  form_->mnuRestartGame->trigger();  // leaves the freshly dealt game
  EXPECT_EQ(ReadSingleGameValues(game, "Player 1").lost, lost + 1);
  form_->mnuNew->trigger();  // leaves the restarted one
  EXPECT_EQ(ReadSingleGameValues(game, "Player 1").lost, lost + 1);
  EXPECT_EQ(ReadGameStatistics(-1, game, "Player 1").lost, lost + 2);  // the statistics count both
}

TEST_F(ProgramTest, ThePlayersCommandSwitchesPlayerAfterRecordingTheGameLeft) {
  ASSERT_TRUE(form_->mnuPlayers->isEnabled());
  const int game = CfgNumber(cfg_field::kGameNumber, -1);
  const long long lost = ReadGameStatistics(-1, game, "Player 1").lost;
  // Answers the players dialog, then closes the chooser that follows a change of player.
  bool shown = false;
  bool chooserOpened = false;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* dialog = qobject_cast<TfrmPlayers*>(modal)) {
      if (shown) return;
      shown = true;
      const auto items = dialog->lboOperatori->findItems(QStringLiteral("Player 2"), Qt::MatchExactly);
      if (!items.isEmpty()) dialog->lboOperatori->setCurrentItem(items[0]);
      // Clicked apart from this timer, which stays free to close the chooser.
      QTimer::singleShot(0, dialog, [dialog] { dialog->btnOKClick(); });
    } else {
      chooserOpened = true;
      modal->close();
    }
  });
  answer.start();
  form_->mnuPlayers->trigger();
  answer.stop();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(chooserOpened);
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Player 2");
  EXPECT_EQ(ReadGameStatistics(-1, game, "Player 1").lost, lost + 1);
  EXPECT_TRUE(form_->windowTitle().contains(QStringLiteral("[Player 2]")));
}

TEST_F(ProgramTest, TheAdvancedOptionsOpenTheClearValuesDialog) {
  TfrmOptionsAdvanced options(form_);
  ASSERT_TRUE(options.btnClearValues->isEnabled());
  QString shown;
  QTimer::singleShot(0, qbtest::TestScope(), [&shown] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    shown = dialog->objectName();
    dialog->close();
  });
  options.btnClearValues->click();
  EXPECT_EQ(shown, QStringLiteral("frmClearValues"));
}

// "Play this game" of the single-game values: the fast-search window steps
// aside while the game is switched, and stays hidden once it is.
TEST_F(ProgramTest, PlayingFromTheSingleGameValuesPutsTheFastSearchAside) {
  CountSingleGameResult(1, "Player 1", false, true);  // a row for Freecell
  form_->mnuGamesFastSearch->trigger();
  ASSERT_NE(frmFastSearch(), nullptr);
  ASSERT_TRUE(frmFastSearch()->isVisible());
  QTimer::singleShot(0, qbtest::TestScope(), [&] {
    auto* dialog = qobject_cast<TfrmStatInternetSingleGame*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const auto rows = dialog->stgGames->findItems(QStringLiteral("Freecell"), Qt::MatchExactly);
    ASSERT_FALSE(rows.isEmpty());
    dialog->stgGames->setCurrentCell(rows[0]->row(), 0);
    dialog->btnPlay->click();
    if (QApplication::activeModalWidget() == dialog) dialog->close();
  });
  form_->mnuSingleGame->trigger();
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "1");
  EXPECT_FALSE(frmFastSearch()->isVisible());
}

// A rename of the current player through the chooser's "Players...": the
// renamed player stays current when the chooser goes without a choice, and
// the next game opened through the chooser is played and recorded under the
// new name, not under the old one no player bears any more.
TEST_F(ProgramTest, APlayerRenamedFromTheChooserStaysCurrentAndIsTheOneWhoseGamesAreRecorded) {
  enum Step { kOpenPlayers, kEdit, kName, kCloseDialog, kCancelChooser, kDone };
  Step step = kOpenPlayers;
  QString selectedAfterRename, chooserPlayer;
  const QString renamed = QStringLiteral("Renamed One");
  QTimer answer;
  answer.setInterval(10);
  // Each button is clicked apart from this timer, which stays free for the
  // next window.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* chooser = qobject_cast<TfrmOpenGame*>(modal);
    auto* players = qobject_cast<TfrmPlayers*>(modal);
    auto* name = qobject_cast<TfrmPlayers2*>(modal);
    if (step == kOpenPlayers && chooser) {
      step = kEdit;
      QTimer::singleShot(0, chooser, [chooser] { chooser->mnuRightClickPlayers->trigger(); });
    } else if (step == kEdit && players) {
      step = kName;
      const auto items = players->lboOperatori->findItems(QStringLiteral("Player 1"), Qt::MatchExactly);
      if (!items.isEmpty()) players->lboOperatori->setCurrentItem(items[0]);
      QTimer::singleShot(0, players, [players] { players->btnModifica->click(); });
    } else if (step == kName && name) {
      step = kCloseDialog;
      name->edtOperatore->setText(renamed);
      QTimer::singleShot(0, name, [name] { name->btnOK->click(); });
    } else if (step == kCloseDialog && players && !players->lboOperatori->findItems(renamed, Qt::MatchExactly).isEmpty()) {
      step = kCancelChooser;
      const QListWidgetItem* item = players->lboOperatori->currentItem();
      selectedAfterRename = item && item->isSelected() ? item->text() : QString();
      QTimer::singleShot(0, players, [players] { players->btnAnnulla->click(); });
    } else if (step == kCancelChooser && chooser && chooser->cboPlayers->findText(renamed) >= 0) {
      step = kDone;
      chooserPlayer = chooser->cboPlayers->currentText();
      QTimer::singleShot(0, chooser, [chooser] { chooser->reject(); });
    }
  });
  answer.start();
  form_->mnuOpen->trigger();
  answer.stop();
  ASSERT_EQ(step, kDone);
  EXPECT_EQ(selectedAfterRename, QStringLiteral("Renamed One"));
  EXPECT_EQ(chooserPlayer, QStringLiteral("Renamed One"));
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Renamed One");
  EXPECT_TRUE(form_->windowTitle().contains(QStringLiteral("[Renamed One]"))) << form_->windowTitle().toStdString();

  // Open (Ctrl+O), another game, OK: it is played by the renamed player.
  const int freecell = MainGame().GetGameNumberByName("Freecell");
  ASSERT_GE(freecell, 0);
  qbtest::ChooseInChooser(freecell);
  form_->mnuOpen->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return GetCfgField(cfg_field::kGameNumber) == IntToStr(freecell); }, 5000))
      << GetCfgField(cfg_field::kGameNumber) << " " << freecell << " modal "
      << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName().toStdString() : "-");
  EXPECT_TRUE(form_->windowTitle().contains(QStringLiteral("[Renamed One]"))) << form_->windowTitle().toStdString();
  const long long lost = ReadGameStatistics(-1, freecell, "Renamed One").lost;
  form_->mnuNew->trigger();
  EXPECT_EQ(ReadGameStatistics(-1, freecell, "Renamed One").lost, lost + 1);
  EXPECT_EQ(ReadGameStatistics(-1, freecell, "Player 1").lost, 0);
  EXPECT_EQ(LoadPlayers(), (StringList{"Player 2", "Player 3", "Renamed One"}));
}
