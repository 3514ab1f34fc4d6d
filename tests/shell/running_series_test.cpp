// A series played through the program: started, a game won (the next one
// starts by itself), a game lost, the next game chosen, the series quit. Its
// file, the series position word, the display, the menus and the series
// hi-score list follow each step. Also the refusals: a series whose game is
// gone, a series started over a running one, a series quit before any result.
#include "shell/running_series.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/shared_random.h"
#include "foundation/text_utils.h"
#include "platform/ini_file.h"
#include "records/hi_scores.h"
#include "records/series_definitions.h"
#include "records/series_progress.h"
#include "records/widgets/game_won_form.h"
#include "records/widgets/series_display_form.h"
#include "records/widgets/series_end_form.h"
#include "shell/game_file_commands.h"
#include "shell/game_flow.h"
#include "shell/series_commands.h"
#include "shell/series_manager_command.h"
#include "shell/widgets/main_form.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_scope.h"

namespace {

// Built-in series 6, "Freecell variations": games 1, 28 and 30.
constexpr int kFreecellSeries = 6;

class RunningSeriesTest : public qbtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (HasFatalFailure()) return;
    platform::IniFile cfg("DATA\\Cfg.dat");
    cfg.WriteString("Preference", "Winning_Animations", "(None)");
    cfg.WriteInteger("Preference", "Winning_Animations_Time", 0);
    // A series deals game after game: each laid at once, its cards flying
    // without a pause between steps.
    SetCfgFlag(cfg_field::kDealAnimation, false);
    SetCfgField(cfg_field::kCardMoveSpeed, "00");
    SetCfgField(cfg_field::kConfirmHiScoreEntry, "N");
    SetSeriesManagerOpener([this] { ++managers_; });
  }
  void TearDown() override {
    SetSeriesManagerOpener(ShowSeriesManager);
    ProgramTest::TearDown();
  }

  static int Position() { return MainGame().Word(state::kSeriesRunning); }
  static int CurrentGame() { return CfgNumber(cfg_field::kGameNumber, -1); }
  static StringList Progress() {
    StringList lines;
    LoadSeriesProgress(lines);
    return lines;
  }
  // Ends the game in progress with this score, won or lost.
  static void EndGame(bool won, const char* score) {
    SetCfgField(cfg_field::kGameScore, score);
    SetGameFlag(game_flag::kWonByLastMove, won ? 1 : 0);
    FinishGame();
  }
  TfrmSeriesDisplay* Display() const { return SeriesDisplay(); }
  std::string Count() const { return Display()->lblCount->text().toStdString(); }

  int managers_ = 0;
};

TEST_F(RunningSeriesTest, AWonALostANextAndAQuitGameMakeASeriesAndItsHiScore) {
  ASSERT_TRUE(PlaySeries(kFreecellSeries, false, "Player 1"));
  EXPECT_EQ(Position(), 1);
  EXPECT_EQ(CurrentGame(), 1);
  EXPECT_TRUE(Display()->isVisible());
  EXPECT_EQ(Display()->windowTitle(), "Series: Freecell variations");
  EXPECT_EQ(Count(), "1/3  ");
  EXPECT_EQ(Display()->lblCurrentGame->text().toStdString(), TrimRightBlanks(MainGame().GetGameNameByNumber(1)));
  EXPECT_EQ(Display()->lblNextGame->text().toStdString(), TrimRightBlanks(MainGame().GetGameNameByNumber(28)));
  EXPECT_TRUE(form_->mnuSeriesNextGame->isEnabled());
  EXPECT_TRUE(form_->mnuSeriesEnd->isEnabled());
  EXPECT_TRUE(form_->mnuSeriesDisplay->isChecked());
  EXPECT_FALSE(form_->mnuRestartGame->isEnabled());  // no restart inside a series
  // Series Display hides and shows the window, its tick following.
  for (bool shown : {false, true}) {
    form_->mnuSeriesDisplay->trigger();
    EXPECT_EQ(Display()->isVisible(), shown);
    EXPECT_EQ(form_->mnuSeriesDisplay->isChecked(), shown);
  }

  // Won: recorded, and the second game starts at once.
  EndGame(true, "150");
  EXPECT_EQ(Position(), 2);
  EXPECT_EQ(CurrentGame(), 28);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(ProgressPlayed(Progress(), 0), 2);
  EXPECT_EQ(Count(), "2/3  ");
  EXPECT_EQ(Display()->lblWLPrevious->text(), "Won ");
  EXPECT_EQ(frmGameWon(), nullptr);  // no game-won dialog inside a series
  // The total follows the score of the game in progress.
  SetCfgField(cfg_field::kGameScore, "12");
  form_->ShowScore(12);
  EXPECT_EQ(Display()->pnlTotScore->text(), "162 ");

  // Lost: recorded; the series waits for Next.
  EndGame(false, "40");
  EXPECT_EQ(Position(), 3);
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(CurrentGame(), 28);
  // The finished game's score counts once, among the results.
  EXPECT_EQ(Display()->pnlTotScore->text(), "190 ");

  // Next: the first unplayed game, the last; Next is off from there.
  form_->mnuSeriesNextGame->trigger();
  EXPECT_EQ(CurrentGame(), 30);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(Count(), "3/3  ");
  EXPECT_FALSE(form_->mnuSeriesNextGame->isEnabled());
  EXPECT_FALSE(Display()->btnNext->isEnabled());
  EXPECT_EQ(Position(), 3);

  // Quit (asked and confirmed): the game in progress is the last result.
  SetCfgField(cfg_field::kGameScore, "25");
  messages_.Answer(platform::kResultOk);
  form_->mnuSeriesEnd->trigger();
  EXPECT_EQ(messages_.Requests().back().text, "Quit this Series?");
  EXPECT_EQ(Position(), 0);
  EXPECT_FALSE(SeriesProgressExists());
  EXPECT_FALSE(Display()->isVisible());
  EXPECT_FALSE(form_->mnuSeriesEnd->isEnabled());
  EXPECT_TRUE(form_->mnuRestartGame->isEnabled());
  EXPECT_EQ(managers_, 1);
  StringList list;
  LoadHiScoreList(false, kFreecellSeries, "01", list);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0].substr(0, 6), "000215");                          // 150 + 40 + 25
  EXPECT_EQ(list[0].substr(32, 30), FixWidth("Player 1", 30));
  EXPECT_EQ(list[0].substr(63, 1), "N");                               // not every game at full score
  EXPECT_EQ(list[0].substr(79, 4), "Lost");                            // not every game won
}

// On its first showing the display stands 20 pixels inside the main form's
// right and bottom edges, as wide as its title and games make it.
TEST_F(RunningSeriesTest, TheDisplayFirstShowsWhollyInsideTheMainForm) {
  form_->resize(800, 600);
  QTRY_COMPARE(form_->width(), 800);
  ASSERT_TRUE(PlaySeries(kFreecellSeries, false, "Player 1"));
  TfrmSeriesDisplay* display = Display();
  ASSERT_TRUE(display->isVisible());
  QApplication::processEvents();
  const int bare = display->width();
  display->adjustSize();
  ASSERT_EQ(display->width(), bare) << "the display was shown before its texts";
  EXPECT_EQ(display->x(), form_->width() - display->width() - 20);
  EXPECT_EQ(display->y(), form_->height() - display->height() - 20);
  EXPECT_TRUE(display->findChild<QToolButton*>(QStringLiteral("btnSituation"))->isVisible());
}

TEST_F(RunningSeriesTest, TheSeriesQuestionLeadsToTheNextGameOrEndsTheSeries) {
  // The series is written for the player it is played by.
  ASSERT_TRUE(PlaySeries(kFreecellSeries, false, "Anna"));
  EXPECT_EQ(Progress()[2], "Player=Anna");
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Anna");
  struct Step {
    const char* button;
    int gameAfter;
    int positionAfter;
  };
  // The question's Next leaves game 1 as lost and deals game 28; its Quit
  // ends the series without the manager and lets the new deal go ahead.
  for (const Step& step : {Step{"btnNext", 28, 2}, Step{"btnEnd", 28, 0}}) {
    QTimer::singleShot(0, qbtest::TestScope(), [button = step.button] {
      auto* dialog = qobject_cast<TfrmSeriesEnd*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), "Series in progress: Freecell variations");
      EXPECT_TRUE(dialog->btnNext->isEnabled());
      dialog->findChild<QPushButton*>(button)->click();
    });
    form_->mnuNew->trigger();
    SCOPED_TRACE(step.button);
    EXPECT_EQ(CurrentGame(), step.gameAfter);
    EXPECT_EQ(Position(), step.positionAfter);
    EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  }
  EXPECT_FALSE(SeriesProgressExists());
  EXPECT_EQ(managers_, 0);
}

TEST_F(RunningSeriesTest, ALastWonGameEndsTheSeriesWithoutAQuestion) {
  // A user series of one game: Next is off from the start.
  int series = -1;
  ASSERT_EQ(SaveUserSeries(series, "One game", {28}), SeriesSaveResult::kSaved);
  ASSERT_TRUE(PlaySeries(series, false, "Player 1"));
  EXPECT_FALSE(form_->mnuSeriesNextGame->isEnabled());
  const size_t asked = messages_.Requests().size();
  EndGame(true, "90");
  EXPECT_EQ(messages_.Requests().size(), asked);
  EXPECT_EQ(Position(), 0);
  EXPECT_FALSE(SeriesProgressExists());
  EXPECT_EQ(managers_, 1);
  StringList list;
  LoadHiScoreList(false, series, "01", list);
  EXPECT_EQ(list[0].substr(0, 6), "000090");
  EXPECT_EQ(list[0].substr(79, 4), "Won ");
}

TEST_F(RunningSeriesTest, SeriesThatCannotRunLeaveNothingBehind) {
  // A customised game that no longer exists refuses the series before any
  // file is written or game left.
  int broken = -1;
  ASSERT_EQ(SaveUserSeries(broken, "Lost custom", {28, 8123}), SeriesSaveResult::kSaved);
  const int gameBefore = CurrentGame();
  EXPECT_EQ(StartSeries(broken, false), -1);
  EXPECT_FALSE(PlaySeries(broken, false, "Player 1"));
  EXPECT_NE(messages_.Requests().back().text.find("8123"), std::string::npos);
  EXPECT_EQ(Position(), 0);
  EXPECT_FALSE(SeriesProgressExists());
  EXPECT_EQ(CurrentGame(), gameBefore);
  // An unknown series has no games.
  EXPECT_EQ(StartSeries(4711, false), -1);
  EXPECT_EQ(Position(), 0);
}

TEST_F(RunningSeriesTest, AStartOverARunningSeriesEndsItAndASeriesWithoutResultsGetsNoHiScore) {
  ASSERT_TRUE(PlaySeries(kFreecellSeries, false, "Player 1"));
  EndGame(false, "70");  // one result: the old series is offered at its end
  ScopedRandomSource lastOfRange([](int range) { return range - 1; });
  ASSERT_EQ(StartSeries(1, true), 127);  // "Adding games" drawn from its end
  EXPECT_EQ(ProgressSeriesNumber(Progress()), 1);
  EXPECT_EQ(ProgressGames(Progress()), (StringList{"127", "005", "008", "159"}));
  EXPECT_EQ(Position(), 1);
  StringList old;
  LoadHiScoreList(false, kFreecellSeries, "01", old);
  EXPECT_EQ(old[0].substr(0, 6), "000156");  // the default top: 70 had no place above it
  EXPECT_NE(std::find_if(old.begin(), old.end(), [](const std::string& e) { return e.substr(0, 6) == "000070"; }),
            old.end());

  // Quit before any result (no game in progress): nothing enters the list.
  ASSERT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EndSeries(false, false);
  EXPECT_FALSE(SeriesProgressExists());
  EXPECT_EQ(Position(), 0);
  StringList adding;
  LoadHiScoreList(false, 1, "01", adding);
  for (const std::string& entry : adding) EXPECT_EQ(entry.substr(32, 2), "* ") << entry;
}

TEST_F(RunningSeriesTest, AHeldGameResumedAtStartTakesItsSeriesBack) {
  ASSERT_TRUE(PlaySeries(kFreecellSeries, false, "Player 1"));
  EndGame(true, "100");  // game 28 is being played, position 2
  ASSERT_EQ(CurrentGame(), 28);
  ShowSeriesDisplay(false);
  MainGame().SetWord(state::kSeriesRunning, 0);
  EnableSeriesMenus(false);
  ResumeRunningSeries();
  EXPECT_EQ(Position(), 2);
  EXPECT_TRUE(Display()->isVisible());
  EXPECT_TRUE(form_->mnuSeriesNextGame->isEnabled());
  EXPECT_EQ(Count(), "2/3  ");
  EXPECT_EQ(CurrentSeriesNumber(), kFreecellSeries);
}

// The display's size when it is first shown, and where it was put then.
class FirstDisplayShowing : public QObject {
 public:
  FirstDisplayShowing() { qApp->installEventFilter(this); }
  ~FirstDisplayShowing() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !seen && qobject_cast<TfrmSeriesDisplay*>(watched)) {
      seen = true;
      size = static_cast<QWidget*>(watched)->size();
    }
    return false;
  }
  bool seen = false;
  QSize size;
};

// A window manager frames a window a moment after it shows: a size change
// meanwhile goes out with the place taken as the inside's, and the display
// stood a border further left and a caption higher than its stored place,
// one step more at every start that resumed its series. Resumed at a start,
// the display first shows at the size it keeps, at the stored place.
TEST_F(RunningSeriesTest, TheDisplayResumedAtAStartFirstShowsAtTheSizeItKeepsAndItsStoredPlace) {
  const QPoint stored(130, 110);
  ASSERT_TRUE(PlaySeries(kFreecellSeries, false, "Player 1"));
  ASSERT_TRUE(HoldAndExitSave());
  form_->close();
  EndProgram(session_);
  {
    platform::IniFile cfg("DATA\\Cfg.dat");
    cfg.WriteInteger("Settings", "Series_Form_Left", stored.x());
    cfg.WriteInteger("Settings", "Series_Form_Top", stored.y());
  }

  const FirstDisplayShowing first;
  ASSERT_TRUE(StartProgram(session_));
  form_ = session_.form.get();
  form_->setWindowState(Qt::WindowNoState);
  form_->resize(800, 600);
  form_->show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Display() && Display()->isVisible(); }, 5000));
  QApplication::processEvents();
  ASSERT_TRUE(first.seen);
  EXPECT_EQ(Position(), 1);
  EXPECT_EQ(first.size, Display()->size()) << "the display changed its size after its first showing";
  EXPECT_EQ(Display()->pos(), stored);
}

// What a kill leaves: the series file, and no held game.
TEST_F(RunningSeriesTest, ASeriesCutShortByAKillIsOfferedAtTheNextStart) {
  for (const bool goOn : {true, false}) {
    SCOPED_TRACE(goOn);
    ASSERT_TRUE(PlaySeries(kFreecellSeries, false, "Player 1"));
    EndGame(true, "100");  // game 28 is being played, position 2
    ASSERT_EQ(CurrentGame(), 28);
    const StringList killed = Progress();
    // The next start: nothing of the run is left but the files.
    SetGameFlag(game_flag::kGameInProgress, 0);
    ShowSeriesDisplay(false);
    MainGame().SetWord(state::kSeriesRunning, 0);
    EnableSeriesMenus(false);
    SetCfgField(cfg_field::kGameNumber, "-1");

    const size_t asked = messages_.Requests().size();
    messages_.Answer(goOn ? platform::kResultYes : platform::kResultNo);
    EXPECT_EQ(ResumeHeldGameAtStart(), goOn);
    ASSERT_EQ(messages_.Requests().size(), asked + 1);
    const std::string question = messages_.Requests().back().text;
    EXPECT_NE(question.find("\"Freecell variations\""), std::string::npos) << question;
    EXPECT_NE(question.find("game 2 of 3"), std::string::npos) << question;
    if (goOn) {
      // The series goes on where it stood: its game dealt again, its result kept.
      EXPECT_EQ(Progress(), killed);
      EXPECT_EQ(Position(), 2);
      EXPECT_EQ(CurrentGame(), 28);
      EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
      EXPECT_TRUE(Display()->isVisible());
      EXPECT_EQ(Count(), "2/3  ");
      EXPECT_TRUE(form_->mnuSeriesEnd->isEnabled());
      EndGame(true, "80");
      EXPECT_EQ(CurrentGame(), 30);
      EXPECT_EQ(ProgressResults(Progress()).size(), 2u);
      EXPECT_EQ(Display()->seriesTotal, 180);
      EndSeries(false, false);
    } else {
      // The player did not want it: it goes, as a series left does.
      EXPECT_FALSE(SeriesProgressExists());
      EXPECT_EQ(Position(), 0);
    }
  }
}

TEST_F(RunningSeriesTest, ASeriesLeftAtExitGoesAndOneHeldWithItsGameStays) {
  ASSERT_TRUE(PlaySeries(kFreecellSeries, false, "Player 1"));
  qbtest::WriteAll(data_.Path() + "/Stat_e01.dat", "held");
  LeaveSeriesAtExit();
  EXPECT_TRUE(SeriesProgressExists());
  QFile::remove(data_.Path() + "/Stat_e01.dat");
  LeaveSeriesAtExit();
  EXPECT_FALSE(SeriesProgressExists());
  // The next start asks nothing.
  const size_t asked = messages_.Requests().size();
  EXPECT_FALSE(ResumeHeldGameAtStart());
  EXPECT_EQ(messages_.Requests().size(), asked);
}

}  // namespace
