// The end of a game through the main window: a Klondike table one card from
// won, the winning double click, the records it writes and the game-won
// dialog; a close during the winning animation; the plain end of a game.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "engine/card_model.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/row_grid_gap_rules.h"
#include "engine/rule_words.h"
#include "engine/rules_record.h"
#include "engine/state_words.h"
#include "engine/table_geometry.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/stat_log.h"
#include "records/widgets/game_won_form.h"
#include "records/widgets/hi_score_form.h"
#include "records/widgets/statistics_form.h"
#include "shell/game_end_hooks.h"
#include "shell/game_flow.h"
#include "shell/program_session.h"
#include "shell/widgets/main_form.h"
#include "shell/widgets/main_startup.h"
#include "shell/widgets/memory_end.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_scope.h"
#include "tests/support/test_support.h"
#include "view/back_buffer.h"
#include "view/table_pictures.h"
#include "view/widgets/table_widget.h"

namespace {

class RecordingPlayer : public SoundPlayer {
 public:
  void Play(const std::string& name, const QByteArray&, int) override { played.push_back(name); }
  void Stop() override {}
  std::vector<std::string> played;
};

constexpr int kSpades = 3;
constexpr int kKingOfSpades = kSpades * 13 + 13;

class GameEndTest : public qbtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (HasFatalFailure()) return;
    auto player = std::make_unique<RecordingPlayer>();
    player_ = player.get();
    silent_ = SetSoundPlayer(std::move(player));
    WinningAnimation("(None)", 0);
  }
  void TearDown() override {
    ResetGameEndHooks();
    if (form_ && !form_->Closed()) form_->close();
    if (silent_) SetSoundPlayer(std::move(silent_));
    ProgramTest::TearDown();
  }

  static void WinningAnimation(const char* name, int seconds) {
    platform::IniFile cfg("DATA\\Cfg.dat");
    cfg.WriteString("Preference", "Winning_Animations", name);
    cfg.WriteInteger("Preference", "Winning_Animations_Time", seconds);
  }

  // Every card on the foundations but the king of spades, alone on the
  // third tableau pile.
  static void StageNearWonTable() {
    EngineGlobals& e = Engine();
    for (StringList* list : {&e.stockGroup, &e.foundations, &e.tableau, &e.reserves})
      for (std::string& pile : *list) pile.clear();
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= (suit == kSpades ? 12 : 13); ++rank)
        AppendCardToPile(e.foundations, suit, suit * 13 + rank, '1');
    AppendCardToPile(e.tableau, 2, kKingOfSpades, '1');
    SetCfgField(cfg_field::kGameScore, "208");
    RedrawTable();
  }

  void DoubleClickTheKing() {
    int left = 0, top = 0, bottom = 0, right = 0;
    ASSERT_TRUE(GetTableGeometry().FindCardPosition(kKingOfSpades, left, top, bottom, right));
    const QPoint at(left + 10, top + 10);
    QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, at);
    QTest::mouseDClick(form_->imgSfondo, Qt::LeftButton, {}, at);
    QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, at);
  }

  // Answers the game-won dialog once it is up: what it shows is kept, then
  // `button` is clicked.
  void AnswerGameWon(const char* button) {
    QTimer::singleShot(0, qbtest::TestScope(), [this, button] { PollForDialog(button, 0); });
  }
  void PollForDialog(const char* button, int tries) {
    auto* dialog = qobject_cast<TfrmGameWon*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (tries < 500) QTimer::singleShot(10, qbtest::TestScope(), [this, button, tries] { PollForDialog(button, tries + 1); });
      return;
    }
    shown_ = {dialog->lblGraphTotWon->text(), dialog->lblGraphTotLost->text(), dialog->lblGraphTotTotal->text(),
              dialog->lblGraphTotPercWon->text(), dialog->lblGraphTotPercLost->text(), dialog->grbGame->title()};
    buttons_.clear();
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
      buttons_.push_back({b->objectName(), b->isEnabled(), b->toolTip()});
    dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
  struct ButtonState {
    QString name;
    bool enabled;
    QString toolTip;
  };
  std::vector<ButtonState> buttons_;

  std::string LastLogLine() const {
    const StringList lines = platform::SplitLines(qbtest::ReadAll(data_.Path() + "/Stat_log.dat"));
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (!it->empty()) return *it;
    return {};
  }

  RecordingPlayer* player_ = nullptr;
  std::unique_ptr<SoundPlayer> silent_;
  QStringList shown_;
};

}  // namespace

TEST_F(GameEndTest, AResultEnteringTheHiScoresIsAnnouncedBeforeTheGameWonDialog) {
  SetCfgField(cfg_field::kConfirmHiScoreEntry, "Y");
  StageNearWonTable();
  struct Seen {
    bool shown = false;
    QString caption;
    bool newEntryPicture = false, dontShowOffered = false;
    int row = -1;
  } seen;
  std::function<void(int)> poll = [&](int tries) {
    auto* dialog = qobject_cast<TfrmHiScore*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (tries < 500) QTimer::singleShot(10, qbtest::TestScope(), [&poll, tries] { poll(tries + 1); });
      return;
    }
    seen = {true, dialog->windowTitle(), !dialog->imgNewScore->isHidden(), dialog->mnuDontShow->isVisible(),
            dialog->slScores->Row()};
    dialog->btnOK->click();
  };
  QTimer::singleShot(0, qbtest::TestScope(), [&poll] { poll(0); });
  AnswerGameWon("btnAnnulla");
  DoubleClickTheKing();

  ASSERT_TRUE(seen.shown) << "the new hi-score was not announced";
  EXPECT_EQ(seen.caption,
            QStringLiteral("Congratulations! Your score has made the \"Klondike (draw one)\" Hi-Scores list!"));
  EXPECT_TRUE(seen.newEntryPicture);
  EXPECT_TRUE(seen.dontShowOffered);
  EXPECT_EQ(seen.row, 1);  // first place of the default list
  EXPECT_EQ(shown_.size(), 6u) << "the game-won dialog did not follow";
}

// A termination signal while the hi-score announcement waits, in the middle
// of the winning move: the announcement goes, no further question (the
// game-won dialog) opens, and the program ends.
TEST_F(GameEndTest, ATerminationSignalDuringTheHiScoreAnnouncementEndsTheProgramWithoutAskingMore) {
  SetCfgField(cfg_field::kConfirmHiScoreEntry, "Y");
  CloseOnTerminationSignals(session_);
  StageNearWonTable();
  int announcements = 0;
  QStringList laterQuestions;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (qobject_cast<TfrmHiScore*>(modal) && announcements == 0) {
      ++announcements;
      ::raise(SIGTERM);
    } else if (!qobject_cast<TfrmHiScore*>(modal)) {
      // Answered, so that the test ends either way.
      laterQuestions.push_back(modal->objectName());
      modal->close();
    }
  });
  watch.start();
  DoubleClickTheKing();
  const bool closed = QTest::qWaitFor([this] { return form_->Closed(); }, 5000);
  watch.stop();
  EXPECT_EQ(announcements, 1);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(laterQuestions.isEmpty()) << laterQuestions.join(QStringLiteral(", ")).toStdString();
  // The game was recorded once, as won.
  const std::string log = qbtest::ReadAll(data_.Path() + "/Stat_log.dat");
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(LastLogLine().find("Won  "), std::string::npos);
}

TEST_F(GameEndTest, WinningMoveRecordsTheGameAndShowsTheGameWonDialog) {
  const std::string deal = GetCfgField(cfg_field::kDealNumber);
  StageNearWonTable();
  AnswerGameWon("btnAnnulla");
  DoubleClickTheKing();

  ASSERT_EQ(shown_.size(), 6) << "the game-won dialog was not shown";
  EXPECT_EQ(shown_[0], QStringLiteral("1"));
  EXPECT_EQ(shown_[1], QStringLiteral("0"));
  EXPECT_EQ(shown_[2], QStringLiteral("1"));
  EXPECT_EQ(shown_[3], QStringLiteral("(100%)"));
  EXPECT_EQ(shown_[4], QStringLiteral("(0%)"));
  EXPECT_EQ(shown_[5], QStringLiteral("Total [Klondike (draw one)]"));
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_FALSE(GetGameFlag(game_flag::kWonByLastMove));

  // The log line of the won game.
  const std::string line = LastLogLine();
  ASSERT_EQ(static_cast<int>(line.size()), kStatLogLineLength) << line;
  EXPECT_NE(line.find("Klondike (draw one)"), std::string::npos);
  EXPECT_NE(line.find("Won  "), std::string::npos);
  EXPECT_NE(line.find(deal), std::string::npos);
  EXPECT_EQ(line.substr(25, 4), "0000");  // the game's number
  EXPECT_EQ(TrimRightBlanks(line.substr(81, 30)), "Player 1");
  EXPECT_EQ(line.substr(117, 9), "01 208   ");  // scoring mode and score
  // The statistics.
  const GameStatistics stats = ReadGameStatistics(kOpenByName, 0, "Player 1");
  EXPECT_EQ(stats.won, 1);
  EXPECT_EQ(stats.lost, 0);
  EXPECT_EQ(stats.currentWinning, 1);
  EXPECT_EQ(stats.totalScore, 208);
  // The hi-score: first place of the default list.
  StringList list;
  LoadHiScoreList(true, 0, GetCfgField(cfg_field::kScoringMode), list);
  ASSERT_EQ(list.size(), 20u);
  EXPECT_EQ(list[0].substr(0, 6), "000208");
  EXPECT_EQ(TrimRightBlanks(list[0].substr(32, 30)), "Player 1");
  EXPECT_EQ(list[0].substr(79, 4), "Won ");
  // The sound of a win.
  EXPECT_NE(std::find(player_->played.begin(), player_->played.end(), "Won"), player_->played.end());
}

// After the win the table keeps its last position, not the winning
// animation's cards nor the bare background, until the next deal; and the
// commands of a game in progress wait for that deal.
TEST_F(GameEndTest, CancelledGameWonLeavesTheLastPositionAndNoGameCommands) {
  WinningAnimation("Open order", 1);
  StageNearWonTable();
  const PileRef spades{kKindFoundation, kSpades};
  const QRect king(GetTableGeometry().CardLeft(spades, 0, false) + 1, GetTableGeometry().CardTop(spades, 0, false) + 1,
                   GetTableGeometry().CardWidth() - 2, GetTableGeometry().CardHeight() - 2);
  const QRect empty(5, form_->imgSfondo->height() - 40, 30, 30);
  AnswerGameWon("btnAnnulla");
  DoubleClickTheKing();
  ASSERT_EQ(shown_.size(), 6) << "the game-won dialog was not shown";
  ASSERT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  QCoreApplication::processEvents();

  // The last position as the table draws it from the piles of a game on it.
  const QImage painted = form_->imgSfondo->grab().toImage().convertToFormat(QImage::Format_RGB32);
  SetGameFlag(game_flag::kGameInProgress, 1);
  RedrawTable();
  SetGameFlag(game_flag::kGameInProgress, 0);
  const QImage last = form_->imgSfondo->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_NE(last.copy(king), Pictures().background.copy(king).convertToFormat(QImage::Format_RGB32))
      << "the king lies on its foundation";
  EXPECT_EQ(painted.copy(king), last.copy(king));
  EXPECT_EQ(painted.copy(empty), last.copy(empty)) << "no card of the winning animation is left";

  const std::pair<const char*, const QObject*> commands[] = {
      {"mnuUndo", form_->mnuUndo}, {"mnuRedo", form_->mnuRedo},     {"tbUndo", form_->tbUndo},
      {"tbUndo1", form_->tbUndo1}, {"mnuSave", form_->mnuSave},     {"tbSave1", form_->tbSave1},
      {"mnuHoldAndExit", form_->mnuHoldAndExit}};
  const auto enabled = [](const QObject* command) {
    if (const auto* action = qobject_cast<const QAction*>(command)) return action->isEnabled();
    return qobject_cast<const QWidget*>(command)->isEnabled();
  };
  for (const auto& [name, command] : commands) EXPECT_FALSE(enabled(command)) << name << " after the win";
  form_->mnuNew->trigger();
  ASSERT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  for (const auto& [name, command] : commands) EXPECT_TRUE(enabled(command)) << name << " in the new deal";
}

// No dead buttons: each either opens what its caption says or is disabled
// and says why.
TEST_F(GameEndTest, EveryGameWonButtonWorksOrSaysWhyNot) {
  StageNearWonTable();
  AnswerGameWon("btnAnnulla");
  DoubleClickTheKing();
  ASSERT_GE(buttons_.size(), 8u);
  for (const ButtonState& b : buttons_) {
    if (b.name.isEmpty()) continue;
    EXPECT_TRUE(b.enabled || !b.toolTip.isEmpty()) << b.name.toStdString();
    if (!b.enabled) continue;
    const std::optional<GameCommand> command =
        b.name == QStringLiteral("btnSelPartita")    ? std::optional(GameCommand::SelectGameNumber)
        : b.name == QStringLiteral("btnStatistiche") ? std::optional(GameCommand::GameStatistics)
                                                      : std::nullopt;
    if (command) { EXPECT_TRUE(TfrmMain::NotAvailableReason(form_->Command(*command)).isEmpty()); }
  }
}

// The statistics open over the dialog on the game just won; the dialog
// stays for the next step.
TEST_F(GameEndTest, StatisticsFromTheDialogShowTheGameJustWon) {
  StageNearWonTable();
  QString statisticsTitle, wonTotal;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* statistics = qobject_cast<TfrmStatistics*>(modal)) {
      statisticsTitle = statistics->windowTitle();
      wonTotal = statistics->lblGraphTotWon->text();
      statistics->close();
    } else if (auto* won = qobject_cast<TfrmGameWon*>(modal); won && !statisticsTitle.isEmpty()) {
      won->btnAnnulla->click();
    }
  });
  poll.start(10);
  AnswerGameWon("btnStatistiche");
  DoubleClickTheKing();
  EXPECT_EQ(statisticsTitle, QStringLiteral("Statistics [Klondike (draw one)]"));
  EXPECT_EQ(wonTotal, QStringLiteral("1"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(GameEndTest, NewGameFromTheDialogDealsTheSameGameAgain) {
  StageNearWonTable();
  AnswerGameWon("btnNuova");
  DoubleClickTheKing();
  ASSERT_FALSE(shown_.isEmpty());
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "0");
  EXPECT_FALSE(form_->isHidden());
}

TEST_F(GameEndTest, CloseDuringTheWinningAnimationOpensNoDialogAndClosesAfterIt) {
  WinningAnimation("Lines", 3);
  StageNearWonTable();
  bool dialogSeen = false;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (qobject_cast<TfrmGameWon*>(QApplication::activeModalWidget())) {
      dialogSeen = true;
      QApplication::activeModalWidget()->close();
    }
  });
  watcher.start(20);
  // The close comes as soon as the animation runs, however long a loaded
  // machine takes to get there: the records of the won game are synced to
  // disk first, which took over 4 seconds on a busy CI machine. Only after
  // 30 seconds without an animation does the test give up, and fail.
  bool animationWasRunning = false;
  QElapsedTimer waiting;
  waiting.start();
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    animationWasRunning = GetGameFlag(game_flag::kWinningAnimationOn);
    if (!animationWasRunning && waiting.elapsed() < 30000) return;
    closer.stop();
    form_->close();
  });
  closer.start(20);
  DoubleClickTheKing();
  EXPECT_TRUE(animationWasRunning);
  EXPECT_TRUE(QTest::qWaitFor([this] { return form_->Closed(); }, 30000));
  EXPECT_FALSE(dialogSeen);
  EXPECT_EQ(frmGameWon(), nullptr);
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress)) << "no new game started";
  // The won game is recorded all the same.
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 0, "Player 1").won, 1);
}

// The game-won dialog and the recent lists are the program's answers to the
// end and the start of a game: whatever the hooks name is what runs.
TEST_F(GameEndTest, AWonGameAndEveryDealAreToldThroughTheirHooks) {
  int wins = 0, deals = 0;
  GameEndHooks hooks = GetGameEndHooks();
  ASSERT_TRUE(hooks.gameWon) << "the main window shows the game-won dialog";
  hooks.gameWon = [&wins] { ++wins; };
  SetGameEndHooks(hooks);
  SetGameDealtNotice([&deals] { ++deals; });
  StageNearWonTable();
  DoubleClickTheKing();
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(frmGameWon(), nullptr);
  EXPECT_EQ(deals, 0);
  StartNewGame(true, false, DealMode::NewNumber, false);
  StartNewGame(true, false, DealMode::NewNumber, false);
  EXPECT_EQ(deals, 2);
  SetGameDealtNotice({});
  StartNewGame(true, false, DealMode::NewNumber, false);
  EXPECT_EQ(deals, 2);
}

TEST_F(GameEndTest, ShutdownWithAWonTargetScoreRecordsOnlyWithoutCelebrating) {
  StageNearWonTable();
  SetGameFlag(game_flag::kWonByLastMove, 1);  // won, but not yet ended
  form_->close();
  EXPECT_TRUE(form_->Closed());
  EXPECT_EQ(frmGameWon(), nullptr);
  EXPECT_EQ(std::find(player_->played.begin(), player_->played.end(), "Won"), player_->played.end());
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 0, "Player 1").won, 1);
}

TEST_F(GameEndTest, LeavingAGameRecordsALossAndClearCurrentGameEmptiesTheChoice) {
  ClearCurrentGame();
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "-1");
  EXPECT_EQ(TrimRightBlanks(GetCfgField(cfg_field::kGameName)), "");
  EXPECT_FALSE(form_->mnuNew->isEnabled());
  EXPECT_FALSE(form_->mnuRestartGame->isEnabled());
  EXPECT_FALSE(form_->windowTitle().contains(QStringLiteral("Klondike"))) << form_->windowTitle().toStdString();
  EXPECT_NE(LastLogLine().find("Lost "), std::string::npos);
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 0, "Player 1").lost, 1);
  EXPECT_FALSE(FinishGame()) << "no game in progress: nothing more is recorded";
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 0, "Player 1").lost, 1);
}

TEST_F(GameEndTest, AFailingKeeperDoesNotStopTheOthers) {
  // The statistics file is a folder: it cannot be written, the others can.
  for (const QString& name : QDir(data_.Path()).entryList({QStringLiteral("stat.dat")}, QDir::Files))
    QFile::remove(data_.Path() + "/" + name);
  ASSERT_TRUE(QDir(data_.Path()).mkdir(QStringLiteral("Stat.dat")));
  SetCfgField(cfg_field::kGameScore, "500");  // a lost game high enough for the list
  ASSERT_TRUE(ConfirmAbandonGame());
  EXPECT_FALSE(FinishGame());
  EXPECT_NE(LastLogLine().find("Lost "), std::string::npos);
  EXPECT_FALSE(messages_.Requests().empty()) << "the statistics keeper reports its failure";
  StringList list;
  LoadHiScoreList(true, 0, GetCfgField(cfg_field::kScoringMode), list);
  bool entered = false;
  for (const std::string& entry : list) entered = entered || TrimRightBlanks(entry.substr(32, 30)) == "Player 1";
  EXPECT_TRUE(entered);
}

TEST_F(GameEndTest, SeriesQuestionDecidesWhetherTheGameMayBeLeft) {
  MainGame().SetWord(state::kSeriesRunning, 1);
  SeriesLeaveAnswer answer = SeriesLeaveAnswer::Cancel;
  std::string caption;
  int nextGames = 0, ends = 0;
  GameEndHooks hooks;
  hooks.seriesName = [] { return std::string("Classic   "); };
  hooks.askLeaveSeriesGame = [&](const std::string& text) {
    caption = text;
    return answer;
  };
  hooks.seriesNextGame = [&](bool) { ++nextGames; };
  hooks.endSeries = [&] { ++ends; };
  SetGameEndHooks(hooks);
  EXPECT_FALSE(ConfirmAbandonGame());
  EXPECT_EQ(caption, "Series in progress: Classic");
  answer = SeriesLeaveAnswer::NextGame;
  EXPECT_FALSE(ConfirmAbandonGame());
  EXPECT_EQ(nextGames, 1);
  answer = SeriesLeaveAnswer::EndSeries;
  EXPECT_TRUE(ConfirmAbandonGame());
  EXPECT_EQ(ends, 1);
  MainGame().SetWord(state::kSeriesRunning, 0);
}

TEST_F(GameEndTest, WonGameInASeriesGoesToTheSeriesWithoutTheDialog) {
  MainGame().SetWord(state::kSeriesRunning, 1);
  std::vector<std::string> calls;
  GameEndHooks hooks;
  hooks.recordSeriesResult = [&](int game, bool won, long long) {
    calls.push_back("result " + IntToStr(game) + (won ? " won" : " lost"));
  };
  hooks.seriesNextGame = [&](bool afterLeave) { calls.push_back(afterLeave ? "next leave" : "next win"); };
  SetGameEndHooks(hooks);
  StageNearWonTable();
  DoubleClickTheKing();
  MainGame().SetWord(state::kSeriesRunning, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"result 0 won", "next win"}));
  EXPECT_EQ(frmGameWon(), nullptr);
}

// The program ends a memory game with its summary: the main window wires
// the dialog into the end of a game, which shows the page of the game's
// kind before the records are written.
TEST_F(GameEndTest, AMemoryGameEndsWithItsSummaryPage) {
  ASSERT_TRUE(GetGameEndHooks().memoryGameEnd) << "the main window did not wire the memory games' end";
  MainGame().SetWord(state::kCardSetAdviceShown, 1);  // the advice of a small screen given
  ASSERT_TRUE(SelectCurrentGame(201, "Concentration", "Player 1", DealMode::NewNumber, true));
  ASSERT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  QString caption;
  int page = -1;
  std::function<void(int)> poll = [&](int tries) {
    auto* dialog = dynamic_cast<TfrmMemoryEnd*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (tries < 500) QTimer::singleShot(10, qbtest::TestScope(), [&, tries] { poll(tries + 1); });
      return;
    }
    caption = dialog->windowTitle();
    page = dialog->findChild<QStackedWidget*>(QStringLiteral("Notebook1"))->currentIndex();
    dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  };
  QTimer::singleShot(0, qbtest::TestScope(), [&] { poll(0); });
  FinishGame();  // the player leaves the game: a lost one
  EXPECT_EQ(caption, QStringLiteral("Game Lost"));
  EXPECT_EQ(page, 3) << "Concentration's page";
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 201, "Player 1").lost, 1);
}

// A memory game ends by itself only once its grid is played out; played out
// or left (F2), its result is its total against the score to win, even when
// that score is 0. Pairs are found by clicking the cards on the table.
TEST_F(GameEndTest, AMemoryGamesResultIsItsTotalAgainstTheScoreToWin) {
  constexpr int kConcentration = 201, kPairs = 204;
  struct Case {
    int game;
    const char* name;
    int pairs;   // found before the end; all of them plays the grid out
    int misses;  // counted before the first pair
    const char* caption;
  };
  const Case cases[] = {
      {kConcentration, "Concentration", 8, 0, "Game Won"},   // -52 + 8 x 7 = 4, to win 0, left
      {kConcentration, "Concentration", 7, 0, "Game Lost"},  // -3, left
      {kPairs, "Pairs", 10, 0, "Game Won"},                  // -52 + 10 x 10 = 48, to win 40, two pairs left
      {kPairs, "Pairs", 10, 5, "Game Lost"},                 // 38, left
      {kPairs, "Pairs", 12, 0, "Game Won"},                  // played out at 68
      {kPairs, "Pairs", 12, 15, "Game Lost"},                // played out at 38
  };
  MainGame().SetWord(state::kCardSetAdviceShown, 1);  // Concentration's advice of a small screen given
  SetCfgField(cfg_field::kCardsAnimate, "N");
  std::vector<QString> captions;
  QTimer answer;  // the end page, then the game-won dialog of a win
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* page = dynamic_cast<TfrmMemoryEnd*>(modal)) {
      captions.push_back(page->windowTitle());
      page->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    } else if (auto* won = qobject_cast<TfrmGameWon*>(modal)) {
      won->findChild<QPushButton*>(QStringLiteral("btnAnnulla"))->click();
    }
  });
  answer.start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + IntToStr(c.pairs) + " pairs, " + IntToStr(c.misses) + " misses");
    // Another game's fresh deal, left here, ends with its own page.
    if (!GetGameFlag(game_flag::kGameInProgress) || StrToIntDef(GetCfgField(cfg_field::kGameNumber), -1) != c.game)
      SelectCurrentGame(c.game, c.name, "Player 1", DealMode::NewNumber, true);
    ASSERT_TRUE(GetGameFlag(game_flag::kGameInProgress));
    ASSERT_EQ(StrToIntDef(GetCfgField(cfg_field::kGameNumber), -1), c.game);
    const GameStatistics before = ReadGameStatistics(kOpenByName, c.game, "Player 1");
    MainGame().SetWord(state::kMemoryMisses, c.misses);
    captions.clear();
    for (int found = 0; found < c.pairs; ++found) {
      std::vector<int> grid;
      for (int i = 0; i < TableauPilesInUse(); ++i)
        for (int k = 0; k < PileCardCount(TableauPile(i)); ++k)
          if (const int card = PileCardAt(TableauPile(i), k); card > 0) grid.push_back(card);
      ASSERT_FALSE(grid.empty());
      const auto twin = std::find_if(grid.begin() + 1, grid.end(), [&](int card) {
        return IsMemoryPair(grid.front(), card, Rule(rule::kSpecialGameCode));
      });
      ASSERT_NE(twin, grid.end());
      const int second = *twin;
      QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, CardPoint(grid.front()));
      QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, CardPoint(second));
      if (found + 1 < c.pairs) {
        ASSERT_TRUE(GetGameFlag(game_flag::kGameInProgress)) << "ended with pairs left";
      }
    }
    // The game ended by itself exactly when the grid was played out;
    // otherwise it is left (F2).
    bool playedOut = true;
    for (int i = 0; i < TableauPilesInUse(); ++i)
      for (int k = 0; k < PileCardCount(TableauPile(i)); ++k) playedOut = playedOut && PileCardAt(TableauPile(i), k) <= 0;
    EXPECT_EQ(GetGameFlag(game_flag::kGameInProgress), !playedOut) << (playedOut ? "played out" : "pairs left");
    if (GetGameFlag(game_flag::kGameInProgress)) form_->mnuNew->trigger();
    EXPECT_EQ(captions, std::vector<QString>{QString::fromLatin1(c.caption)});
    const GameStatistics after = ReadGameStatistics(kOpenByName, c.game, "Player 1");
    const bool won = std::string(c.caption) == "Game Won";
    EXPECT_EQ(after.won - before.won, won ? 1 : 0);
    EXPECT_EQ(after.lost - before.lost, won ? 0 : 1);
  }
}

// A game ended from inside a road that holds presses off (a pair leaving
// the table, an animation) must not open its dialogs while the hold lasts:
// every dialog of the win answers a real key. Each road wins its game, and
// each dialog that opens is sent Escape as the player would.
TEST_F(GameEndTest, EveryRoadToAWinLeavesItsDialogsAnsweringKeys) {
  constexpr int kClubs = 1, kHearts = 2;
  struct Road {
    const char* name;
    std::function<void()> stage;
    std::function<void()> play;
  };
  const auto clickCard = [this](int card) {
    const QPoint at = CardPoint(card);
    QTest::mousePress(form_->imgSfondo, Qt::LeftButton, {}, at);
    QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, at);
  };
  const Road roads[] = {
      {"a double click on the last card", [] { StageNearWonTable(); }, [this] { DoubleClickTheKing(); }},
      {"a pair of cards leaving the table",
       [] {
         ASSERT_TRUE(SelectCurrentGame(127, "Fourteen Out", "Player 1", DealMode::NewNumber, true));
         EngineGlobals& e = Engine();
         for (StringList* list : {&e.stockGroup, &e.foundations, &e.tableau, &e.reserves})
           for (std::string& pile : *list) pile.clear();
         // Every card gone but a queen of clubs and a two of hearts: fourteen.
         for (int code = 1; code <= 52; ++code)
           if (code != kClubs * 13 + 12 && code != kHearts * 13 + 2) AppendCardToPile(e.stockGroup, 2, code, '1');
         AppendCardToPile(e.tableau, 0, kClubs * 13 + 12, '1');
         AppendCardToPile(e.tableau, 1, kHearts * 13 + 2, '1');
         RedrawTable();
       },
       [&clickCard] {
         clickCard(kClubs * 13 + 12);
         clickCard(kHearts * 13 + 2);
       }},
  };
  SetCfgField(cfg_field::kConfirmHiScoreEntry, "Y");
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    QStringList answered, stuck;
    bool gameWonSeen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      gameWonSeen = gameWonSeen || qobject_cast<TfrmGameWon*>(modal);
      QTest::keyClick(modal, Qt::Key_Escape);
      if (modal->isVisible()) {
        stuck << modal->windowTitle();
        modal->close();  // the player's window-manager way out
      } else {
        answered << modal->windowTitle();
      }
    });
    poll.start(10);
    // Choosing the game may give advice in a box of its own: answered alike.
    road.stage();
    ASSERT_TRUE(GetGameFlag(game_flag::kGameInProgress));
    answered.clear();
    road.play();
    poll.stop();
    EXPECT_TRUE(gameWonSeen) << "no game-won dialog";
    EXPECT_TRUE(stuck.isEmpty()) << "deaf to keys: " << stuck.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(answered.isEmpty());
    EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  }
}
