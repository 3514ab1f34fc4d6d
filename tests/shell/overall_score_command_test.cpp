// The overall-score windows on the running program: two players' wins ranked,
// a player's games, the publishing code, playing a game from the details, and
// a damaged total.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/scramble.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/ini_file.h"
#include "records/overall_score.h"
#include "records/widgets/game_won_form.h"
#include "records/widgets/statis_overall_form.h"
#include "shell/game_flow.h"
#include "shell/widgets/main_form.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/project_games.h"

namespace {

using qbtest::kFreecell;
using qbtest::kKlondike;
constexpr int kStatisticsOff = 1;  // state::kStatisticsDisabled

// The tests win real games through the end of the game, then open the score windows from their
// menu items. Those windows are modal and block the caller, so timers running inside their event
// loops read and close them.
class OverallScoreCommandTest : public qbtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // A failed ASSERT in the base set-up returns from that function alone, so the failure has to
    // be checked before going on.
    if (HasFatalFailure()) return;
    platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "Winning_Animations", "(None)");
  }

  // A game won with this score through the end of the game; the game-won
  // dialog that follows is closed.
  void Win(const std::string& score) {
    // FinishGame does not return while the game-won dialog is open, so the timer must be running
    // before the call. It closes no other kind of window, and it stops when this local object goes
    // out of scope.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (auto* won = qobject_cast<TfrmGameWon*>(QApplication::activeModalWidget())) won->close();
    });
    closer.start();
    // The score and the won flag must be in place before FinishGame, which takes the result of the
    // game from them.
    SetCfgField(cfg_field::kGameScore, score);
    SetGameFlag(game_flag::kWonByLastMove, 1);
    ASSERT_TRUE(FinishGame());
  }
  // Deals the game for the given player, making both current. The name from the game list is
  // padded with blanks, so it is trimmed first. An ASSERT in this helper ends the helper, not the
  // test that called it.
  void Play(int game, const std::string& player) {
    ASSERT_TRUE(SelectCurrentGame(game, TrimRightBlanks(MainGame().GetGameNameByNumber(game)), player,
                                  DealMode::SettingsNumber, true));
    ASSERT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  }

  // Runs the menu item; `answer` is called on each modal window that comes
  // up, until it returns false. Nested windows are opened by the answer
  // through a zero timer, so that this loop stays free to answer them.
  void RunWithAnswers(QAction* item, std::function<bool(QWidget*)> answer) {
    // The timer fires many times while one window is up; remembering the last window gives each
    // appearance one answer. A window that comes back after another was answered differs from
    // last, so it is answered again.
    QWidget* last = nullptr;
    bool answering = true;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!answering || !modal || modal == last) return;
      last = modal;
      answering = answer(modal);
    });
    timer.start();
    // Blocks until the windows opened by the item are closed. If none opens, it returns without a
    // call to answer. After answer has returned false nothing more is answered, so windows still
    // open must be closed by something already set going.
    item->trigger();
    timer.stop();
  }
  static std::vector<std::string> Row(const TSortGrid* grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid->ColCount(); ++col) cells.push_back(grid->Cell(col, row));
    return cells;
  }
  // Row 0 holds the column titles, so the search starts at 1. Gives -1 when no first cell matches.
  static int RowOf(const TSortGrid* grid, const std::string& first) {
    for (int row = 1; row < grid->RowCount(); ++row)
      if (grid->Cell(0, row) == first) return row;
    return -1;
  }
  // Finds the player's section, then the first such key after it, and takes the text up to the
  // carriage return: "T01=abc" gives "abc". Both the section and the key must be in the file.
  static std::string StoredValue(const std::string& file, const std::string& player, const std::string& key) {
    const size_t section = file.find("[" + player + "]");
    const size_t at = file.find(key + "=", section) + key.size() + 1;
    return file.substr(at, file.find('\r', at) - at);
  }
  int OverallMessages() const {
    int count = 0;
    for (const auto& request : messages_.Requests())
      if (request.text.find("Overall Score Values") != std::string::npos) ++count;
    return count;
  }
  // Klondike, dealt for Player 1 at the start, won; then one for Player 2.
  void WinTwoGamesForTwoPlayers() {
    // The first win counts for Player 1 because no other player has been chosen yet. The lower
    // second score fixes the ranking: 208 before 150.
    Win("208");
    Play(kKlondike, "Player 2");
    Win("150");
  }
};

}  // namespace

TEST_F(OverallScoreCommandTest, TwoPlayersWinsAreRankedDetailedAndPublished) {
  WinTwoGamesForTwoPlayers();
  ASSERT_TRUE(form_->mnuOverallScore->isEnabled());
  std::vector<std::vector<std::string>> ranking, details;
  QString code, title;
  // The ranking comes up three times: first, back from the details, back
  // from the publishing window.
  int rankingShown = 0;
  // The path is ranking, details, ranking, publishing window, ranking. What the windows show is
  // copied out here and compared after the menu item has returned.
  RunWithAnswers(form_->mnuOverallScore, [&](QWidget* modal) {
    if (auto* overall = qobject_cast<TfrmStatisOverall*>(modal)) {
      switch (rankingShown++) {
        case 0:
          // Four rows are taken: the titles, the two players, and one more that must be blank
          // because nobody else has won.
          for (int row = 0; row <= 3; ++row) ranking.push_back(Row(overall->slScores, row));
          EXPECT_TRUE(overall->btnDetails->isEnabled());
          QTimer::singleShot(0, overall->btnDetails, &QPushButton::click);
          return true;
        case 1:
          QTimer::singleShot(0, overall->btnInternet, &QPushButton::click);
          return true;
        default:
          overall->close();
          return false;
      }
    }
    if (auto* detailsForm = qobject_cast<TfrmStatisOverallDetails*>(modal)) {
      title = detailsForm->windowTitle();
      details.push_back(Row(detailsForm->slDetails, RowOf(detailsForm->slDetails, "Klondike (draw one)")));
      details.push_back(Row(detailsForm->slDetails, RowOf(detailsForm->slDetails, "Freecell")));
      // The details list every game, won or not, with one more row for the titles.
      EXPECT_EQ(detailsForm->slDetails->RowCount() - 1, static_cast<int>(MainGame().gameList.size()));
      detailsForm->close();
      return true;
    }
    if (modal->objectName() == QStringLiteral("frmStatisOverallInternet1")) {
      code = modal->findChild<QLineEdit*>(QStringLiteral("edtScore"))->text();
      modal->close();
      return true;
    }
    // An unknown window is closed as well as reported; left open, it would keep the menu item from
    // returning.
    ADD_FAILURE() << "unexpected window " << modal->objectName().toStdString();
    modal->close();
    return false;
  });
  EXPECT_EQ(rankingShown, 3);
  ASSERT_EQ(ranking.size(), 4u);
  EXPECT_EQ(ranking[0], (std::vector<std::string>{"N.", "Player", "Score", "Time"}));
  // The time column depends on how long the run took, so the comparison stops after the first
  // three cells.
  EXPECT_EQ(std::vector<std::string>(ranking[1].begin(), ranking[1].begin() + 3), (std::vector<std::string>{"1", "Player 1", "208"}));
  EXPECT_EQ(std::vector<std::string>(ranking[2].begin(), ranking[2].begin() + 3), (std::vector<std::string>{"2", "Player 2", "150"}));
  EXPECT_EQ(ranking[3][1], "");
  EXPECT_EQ(title, "Overall score details [Player 1]");
  ASSERT_EQ(details.size(), 2u);
  EXPECT_EQ(details[0][1], "208");
  EXPECT_EQ(details[0][2], "Yes");  // four points a card of the deck
  EXPECT_EQ(details[1][1], "");
  const std::string file = qbtest::ReadAll(data_.Path() + "/STAT_GLO.DAT");
  // The publishing code is the three stored totals of the first-ranked player joined in order, 68
  // characters together.
  EXPECT_EQ(code.toStdString(), StoredValue(file, "Player 1", "T01") + StoredValue(file, "Player 1", "T02") +
                                    StoredValue(file, "Player 1", "T03"));
  EXPECT_EQ(code.size(), 68);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OverallScoreCommandTest, PlayThisGameSwitchesTheGameAndClosesTheWindows) {
  WinTwoGamesForTwoPlayers();
  // Player 2 was the last to play. Going back to Player 1 with a running Klondike makes the change
  // to Freecell visible and gives the program a game to leave.
  Play(kKlondike, "Player 1");
  bool detailsShown = false;
  RunWithAnswers(form_->mnuPublishOvrScore, [&](QWidget* modal) {
    if (auto* overall = qobject_cast<TfrmStatisOverall*>(modal)) {
      QTimer::singleShot(0, overall->btnDetails, &QPushButton::click);
      return true;
    }
    if (auto* details = qobject_cast<TfrmStatisOverallDetails*>(modal)) {
      detailsShown = true;
      // The row must be selected before the click, since btnPlay acts on the selected game.
      details->slDetails->SelectRow(RowOf(details->slDetails, "Freecell"));
      // Leaving the running Klondike is confirmed when asked.
      messages_.Answer(platform::kResultOk);
      QTimer::singleShot(0, details->btnPlay, &QPushButton::click);
      // No window is answered from here on, so the details and the ranking have to close through
      // the play button itself; otherwise the menu item would not return.
      return false;
    }
    modal->close();
    return false;
  });
  EXPECT_TRUE(detailsShown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the details and the ranking closed
  EXPECT_EQ(CfgNumber(cfg_field::kGameNumber, -1), kFreecell);
  EXPECT_EQ(TrimRightBlanks(GetCfgField(cfg_field::kPlayer)), "Player 1");
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
}

TEST_F(OverallScoreCommandTest, ADamagedTotalIsToldOnceAndTheOtherPlayerKeepsTheirRow) {
  WinTwoGamesForTwoPlayers();
  const QString path = data_.Path() + "/STAT_GLO.DAT";
  std::string file = qbtest::ReadAll(path);
  // The search begins at Player 2's section, so Player 1's total stays intact. Four of the six
  // characters skip "T03=", and the other two lead to the third character of the value.
  const size_t at = file.find("T03=", file.find("[Player 2]")) + 6;
  file[at] = static_cast<char>(file[at] + 1);
  qbtest::WriteAll(path, file);

  std::vector<std::vector<std::string>> ranking;
  // The windows are opened twice to show that the second opening, after the total was summed
  // again, brings no second message.
  for (int opening = 0; opening < 2; ++opening) {
    RunWithAnswers(form_->mnuOverallScore, [&](QWidget* modal) {
      if (auto* overall = qobject_cast<TfrmStatisOverall*>(modal)) {
        ranking = {Row(overall->slScores, 1), Row(overall->slScores, 2)};
        QTimer::singleShot(0, overall->btnDetails, &QPushButton::click);
        return true;
      }
      modal->close();  // the details of the first player, then the ranking
      if (auto* parent = qobject_cast<TfrmStatisOverall*>(modal->parentWidget()))
        QTimer::singleShot(0, parent, &QWidget::close);
      // Answering stops at the details, so the ranking behind them is closed by the zero timer set
      // on their parent.
      return false;
    });
    ASSERT_EQ(ranking.size(), 2u);
    EXPECT_EQ(ranking[0][1], "Player 1");
    EXPECT_EQ(ranking[0][2], "208");
    // The damaged total is summed again from the player's intact games.
    EXPECT_EQ(ranking[1][1], "Player 2");
    EXPECT_EQ(ranking[1][2], "150");
  }
  EXPECT_EQ(OverallMessages(), 1);
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OverallScoreCommandTest, TheRankingIsRefusedWhileStatisticsAreOffButPublishingIsNot) {
  MainGame().SetWord(state::kStatisticsDisabled, kStatisticsOff);
  QString shown;
  // No window is expected here. If one did open, its name would be kept for the check and it would
  // be closed so that the test can go on.
  RunWithAnswers(form_->mnuOverallScore, [&](QWidget* modal) {
    shown = modal->objectName();
    modal->close();
    return false;
  });
  EXPECT_TRUE(shown.isEmpty());
  // This has to hold before back() is called, which is undefined on an empty list.
  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_NE(messages_.Requests().back().text.find("The Statistics are disabled"), std::string::npos);
  RunWithAnswers(form_->mnuPublishOvrScore, [&](QWidget* modal) {
    shown = modal->objectName();
    modal->close();
    return false;
  });
  EXPECT_EQ(shown, QStringLiteral("frmStatisOverall"));
  MainGame().SetWord(state::kStatisticsDisabled, 0);
}
