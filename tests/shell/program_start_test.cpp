// The start as the player sees it: the splash stays until the main window
// is painted, a message during the start is never hidden behind the splash,
// and a termination signal at any moment of the start closes the program.
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

#include "catalogue/widgets/open_game_form.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "platform/hourglass_pointer.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/widgets/widget_dialogs.h"
#include "shell/held_games.h"
#include "shell/program_session.h"
#include "shell/widgets/main_form.h"
#include "shell/widgets/main_startup.h"
#include "shell/widgets/splash_form.h"
#include "shell/widgets/startup_splash.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_support.h"
#include "view/widgets/table_widget.h"

namespace {

using qbtest::SilentPlayer;

// A hi-score entry whose score is no number: the start repairs the file and
// says so in a message box.
const std::string kDamagedHiScores =
    "[Version]\r\nVersion=0300\r\n\r\n[0012]\r\n01-01=0#9@x1 0!0100 20250101 10:00:00 Garbled\r\n";

// The program folder, a silent sound player and real message boxes for the
// life of one test.
class StartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetProgramFolder(QStringLiteral(QB_BIN_DIR));
    previousPlayer_ = SetSoundPlayer(std::make_unique<SilentPlayer>());
    previousHandler_ = platform::SetMessageHandler(nullptr);
    platform::InstallWidgetMessageBoxes();
  }
  void TearDown() override {
    if (session_.form && !session_.form->Closed()) session_.form->close();
    EndProgram(session_);
    platform::SetMessageHandler(previousHandler_);
    SetSoundPlayer(std::move(previousPlayer_));
    platform::SetProgramFolder(QString());
  }

  // Runs `act` on the first modal window of the kind `T` once it is up (its
  // own event loop runs then, not the test's). A watch that never fired goes
  // with the test, so it cannot answer a later test's windows.
  template <typename T>
  void WhenModalShows(std::function<void(T&)> act) {
    auto* timer = new QTimer(&watches_);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
      auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
      if (!modal || !modal->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      act(*modal);
    });
    timer->start();
  }

  static bool AnyProgramWindowVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) return true;
    return false;
  }

  QObject watches_;
  qbtest::ScopedDataFolder data_;
  ProgramSession session_;
  std::unique_ptr<SoundPlayer> previousPlayer_;
  platform::MessageHandler previousHandler_;
};

// Watches every window of the program: the splash may leave the screen only
// for the painted main window or for a dialog that takes its place.
class ScreenWatch : public QObject {
 public:
  ScreenWatch() { qApp->installEventFilter(this); }
  ~ScreenWatch() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (event->type() == QEvent::Paint && frmMain() && widget->window() == frmMain()) mainPainted = true;
    if (event->type() == QEvent::Hide && qobject_cast<TfrmSplashForm*>(widget)) {
      ++splashHides;
      bool dialogUp = false;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w != widget && w->isVisible() && w->windowType() == Qt::Dialog) dialogUp = true;
      const bool mainUp = frmMain() && frmMain()->isVisible() && mainPainted;
      if (!mainUp && !dialogUp) ++hiddenWithNothingElse;
    }
    return false;
  }
  bool mainPainted = false;
  int splashHides = 0;
  int hiddenWithNothingElse = 0;
};

// Counts the showings of the game chooser, and sends each away at once.
class ChooserWatch : public QObject {
 public:
  ChooserWatch() { qApp->installEventFilter(this); }
  ~ChooserWatch() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* chooser = qobject_cast<TfrmOpenGame*>(watched)) {
        ++shown;
        QTimer::singleShot(0, chooser, [chooser] { chooser->reject(); });
      }
    return false;
  }
  int shown = 0;
};

TEST_F(StartTest, TheSplashStaysUntilTheMainWindowIsPaintedThenGoes) {
  data_.Write(QStringLiteral("Cfg.dat"), "[Preference]\r\nNews_Question=N\r\n");
  ScreenWatch watch;
  ASSERT_TRUE(StartProgram(session_));
  ASSERT_NE(session_.splash->Form(), nullptr);
  EXPECT_TRUE(session_.splash->Form()->isVisible());
  qbtest::CancelChooser();
  session_.form->show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return session_.splash->Form() == nullptr; }, 5000));
  EXPECT_TRUE(watch.mainPainted);
  EXPECT_GE(watch.splashHides, 1);
  EXPECT_EQ(watch.hiddenWithNothingElse, 0);
  // Hidden at once, its window is let go soon after.
  const auto splashWindows = [] {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) count += qobject_cast<TfrmSplashForm*>(window) != nullptr;
    return count;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return splashWindows() == 0; }, 5000));
  // Nothing was dealt before the player chose (the chooser was cancelled).
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
}

// The pointer over the splash while the program starts: the program's own
// hourglass, which needs no pointer theme read from the disk (the theme's
// animated watch cost the start more than any step of its own).
class SplashPointerWatch : public QObject {
 public:
  SplashPointerWatch() { qApp->installEventFilter(this); }
  ~SplashPointerWatch() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<TfrmSplashForm*>(watched) && !seen) {
      seen = true;
      const QCursor* pointer = QApplication::overrideCursor();
      busy = pointer != nullptr;
      own = busy && pointer->shape() == Qt::BitmapCursor &&
            pointer->bitmap().cacheKey() == platform::HourglassPointer().bitmap().cacheKey();
    }
    return false;
  }
  bool seen = false, busy = false, own = false;
};

TEST_F(StartTest, TheSplashShowsUnderTheProgramsOwnHourglassWhichGoesWithTheStart) {
  data_.Write(QStringLiteral("Cfg.dat"), "[Preference]\r\nNews_Question=N\r\n");
  SplashPointerWatch watch;
  ASSERT_TRUE(StartProgram(session_));
  EXPECT_TRUE(watch.seen);
  EXPECT_TRUE(watch.busy);
  EXPECT_TRUE(watch.own);
  // Busy until the first activation, which brings the usual pointer back
  // before the chooser asks.
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  bool busyOverTheChooser = true;
  qbtest::WhenChooserShows([&](TfrmOpenGame& form) {
    busyOverTheChooser = QApplication::overrideCursor() != nullptr;
    form.reject();
  });
  session_.form->show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return session_.splash->Form() == nullptr; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([] { return !GetGameFlag(game_flag::kBeforeFirstActivation); }, 5000));
  EXPECT_FALSE(busyOverTheChooser);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(StartTest, AMessageDuringTheStartShowsWithTheSplashOutOfItsWayAndTheSplashComesBack) {
  data_.Write(QStringLiteral("Cfg.dat"), "[Preference]\r\nNews_Question=N\r\n");
  data_.Write(QStringLiteral("Stat_scr.dat"), kDamagedHiScores);
  ScreenWatch watch;
  bool splashUpUnderTheBox = true;
  int boxes = 0;
  WhenModalShows<QMessageBox>([&](QMessageBox& box) {
    ++boxes;
    const TfrmSplashForm* splash = session_.splash ? session_.splash->Form() : nullptr;
    splashUpUnderTheBox = splash && splash->isVisible();
    box.accept();
  });
  ASSERT_TRUE(StartProgram(session_));
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(splashUpUnderTheBox);
  // Answered: the start goes on under the splash.
  ASSERT_NE(session_.splash->Form(), nullptr);
  EXPECT_TRUE(session_.splash->Form()->isVisible());
  qbtest::CancelChooser();
  session_.form->show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return session_.splash->Form() == nullptr; }, 5000));
  EXPECT_EQ(watch.hiddenWithNothingElse, 0);
}

// Any window that asks something while the splash is up, not only the
// message boxes: the splash makes way and comes back once it is answered.
TEST_F(StartTest, TheSplashMakesWayForEveryDialogOfTheStart) {
  StartupSplash splash;
  ASSERT_TRUE(splash.Form()->isVisible());
  SaveScreenshotIfAsked(*splash.Form(), QStringLiteral("splash"));
  QDialog question;
  bool splashUpUnderTheQuestion = true;
  WhenModalShows<QDialog>([&](QDialog& dialog) {
    splashUpUnderTheQuestion = splash.Form()->isVisible();
    dialog.reject();
  });
  question.setModal(true);
  question.exec();
  EXPECT_FALSE(splashUpUnderTheQuestion);
  EXPECT_TRUE(splash.Form()->isVisible());
  splash.Close();
  EXPECT_EQ(splash.Form(), nullptr);
}

// The splash's pictures are drawn by the build into the resource library; the
// start shows them as they are, before the main window exists.
TEST_F(StartTest, TheSplashShowsTheLibrarysPicturesAsTheBuildDrewThem) {
  StartupSplash splash;
  const TfrmSplashForm* form = splash.Form();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->size(), QSize(420, 284));
  const struct {
    const QLabel* label;
    const char* picture;
    QSize size;
  } cases[] = {{form->imgSplash, "SPLASH_FAN", QSize(420, 220)}, {form->imgProduct, "SPLASH_TITLE", QSize(420, 64)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    QImage expected;
    ASSERT_TRUE(LoadResourceBitmap(expected, c.picture));
    EXPECT_EQ(expected.size(), c.size);
    // Drawn on the felt: the top left corner is green, not an empty picture.
    const QColor corner = expected.pixelColor(0, 0);
    EXPECT_GT(corner.green(), corner.red() + 20);
    EXPECT_EQ(c.label->pixmap().toImage().convertToFormat(expected.format()), expected);
  }
}

// The empty table on the screen at the first activation is the one drawn for
// the window's size then: the activation draws it again only where the size
// changed since the window showed, and the picture is the same either way.
TEST_F(StartTest, TheEmptyTableAtTheFirstActivationIsTheOneForTheWindowsSizeThen) {
  auto tableAfterActivation = [](QSize shownAt, QSize activatedAt) {
    qbtest::ScopedDataFolder data;
    data.Write(QStringLiteral("Cfg.dat"), "[Preference]\r\nNews_Question=N\r\nMainWindowState_Maximized=N\r\n"
                                          "MainWindowState_Width=" + std::to_string(shownAt.width()) +
                                              "\r\nMainWindowState_Height=" + std::to_string(shownAt.height()) + "\r\n");
    ProgramSession session;
    QImage table;
    if (!StartProgram(session)) return table;
    qbtest::CancelChooser();
    session.form->show();
    // Before the queued first activation runs.
    if (activatedAt != shownAt) session.form->resize(activatedAt);
    if (QTest::qWaitFor([] { return !GetGameFlag(game_flag::kBeforeFirstActivation) && !QApplication::activeModalWidget(); },
                        5000)) {
      QTest::qWait(0);
      table = session.form->imgSfondo->grab().toImage();
    }
    session.form->close();
    EndProgram(session);
    return table;
  };
  const QSize size(800, 600);
  const QImage drawnOnce = tableAfterActivation(size, size);
  ASSERT_FALSE(drawnOnce.isNull());
  const struct {
    const char* what;
    QSize shownAt;
  } cases[] = {{"the same size", size}, {"a smaller window made larger", QSize(640, 480)},
               {"a larger window made smaller", QSize(1000, 700)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage table = tableAfterActivation(c.shownAt, size);
    ASSERT_EQ(table.size(), drawnOnce.size());
    EXPECT_TRUE(table == drawnOnce);
  }
}

// A termination at any moment of the start closes the program: the
// question or message on the screen goes, and the start goes no further (no
// chooser, no deal), whatever step it was waiting on.
TEST_F(StartTest, ATerminationSignalWhileTheStartWaitsOnTheUserClosesTheProgram) {
  enum class Waits { kNewsletter, kMessageAtFirstActivation };
  for (const Waits waits : {Waits::kNewsletter, Waits::kMessageAtFirstActivation}) {
    SCOPED_TRACE(waits == Waits::kNewsletter ? "newsletter" : "message at first activation");
    qbtest::ScopedDataFolder data;
    ProgramSession session;
    if (waits == Waits::kNewsletter) {
      // The fifth start offers the newsletter.
      data.Write(QStringLiteral("Cfg.dat"), "[Parameters]\r\nRun_Exe=7\r\n");
    } else {
      data.Write(QStringLiteral("Cfg.dat"), "[Preference]\r\nNews_Question=N\r\n");
      data.Write(QStringLiteral("Stat_e00.dat"), "no held game in here");
    }
    ChooserWatch chooser;
    int dialogsAtSignal = 0;
    WhenModalShows<QDialog>([&](QDialog&) {
      ++dialogsAtSignal;
      ::raise(SIGTERM);
    });
    CloseOnTerminationSignals(session);
    ASSERT_TRUE(StartProgram(session));
    session.form->show();
    ASSERT_TRUE(QTest::qWaitFor([&session] { return session.form->Closed(); }, 5000));
    EXPECT_EQ(dialogsAtSignal, 1);
    EXPECT_TRUE(TerminationRequested());
    QTest::qWait(0);
    EXPECT_EQ(chooser.shown, 0);
    EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
    EXPECT_FALSE(AnyProgramWindowVisible());
    EndProgram(session);
  }
}

// A message box up before the main window shows (the splash's time): the
// start stops there and no window of the program stays.
TEST_F(StartTest, ATerminationSignalDuringAMessageBeforeTheWindowShowsStopsTheStart) {
  data_.Write(QStringLiteral("Stat_scr.dat"), kDamagedHiScores);
  int boxes = 0;
  WhenModalShows<QMessageBox>([&](QMessageBox&) {
    ++boxes;
    ::raise(SIGTERM);
  });
  CloseOnTerminationSignals(session_);
  EXPECT_FALSE(StartProgram(session_));
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(TerminationRequested());
  EXPECT_EQ(session_.form, nullptr);
  EXPECT_FALSE(AnyProgramWindowVisible());
  // The lock is given back with the rest.
  EXPECT_NE(LockDataFolder(), nullptr);
}

// The second signal of an impatient session still finds a program that
// ends: a close refused by a question is not asked again.
TEST_F(StartTest, ATerminationSignalClosesWithoutAskingTheQuestionsOfTheCloseButton) {
  data_.Write(QStringLiteral("Cfg.dat"),
              "[Preference]\r\nNews_Question=N\r\nConfirmQuit=Y\r\nConfirmSaveAndExit=Y\r\n");
  qbtest::ChooseInChooser(0);
  CloseOnTerminationSignals(session_);
  ASSERT_TRUE(StartProgram(session_));
  session_.form->show();
  ASSERT_TRUE(QTest::qWaitFor([] { return GetGameFlag(game_flag::kGameInProgress); }, 5000));
  int questions = 0;
  WhenModalShows<QDialog>([&](QDialog& dialog) {
    ++questions;
    dialog.reject();
  });
  ::raise(SIGTERM);
  ASSERT_TRUE(QTest::qWaitFor([this] { return session_.form->Closed(); }, 5000));
  EXPECT_EQ(questions, 0);
  // The player asked to be asked about holding: with no one to answer, the
  // game is kept for the next start rather than counted lost.
  EXPECT_TRUE(HeldGameFilesExist());
}

// A termination signal while a message about the records of the game just
// ended is up (a full disk refuses "Stat.dat", then "Stat_uni.dat"): the
// close that follows finds the game finished and records it no second time.
TEST_F(StartTest, ATerminationSignalDuringAWriteErrorOfTheGameEndRecordsTheGameOnce) {
  data_.Write(QStringLiteral("Cfg.dat"), "[Preference]\r\nNews_Question=N\r\nConfirmSaveAndExit=Y\r\n");
  // Statistics of many games: too large to be written again on the full
  // disk, where the journal and the log line still fit.
  std::string statistics = "[Version]\r\nVersion=0300\r\n";
  for (int game = 100; game < 200; ++game)
    statistics += "\r\n[0" + std::to_string(game) +
                  "]\r\nPlayer 2=000001 000000 000001 000000 000001 000000 000000000120 000000000000\r\n";
  data_.Write(QStringLiteral("Stat.dat"), statistics);
  // The single-game values too, so that a second message follows while the
  // game is still being recorded.
  std::string singleGame = "[Someone else]\r\n";
  for (int k = 0; k < 200; ++k) singleGame += "GW-" + std::to_string(1000 + k) + "=" + std::string(60, '7') + "\r\n";
  data_.Write(QStringLiteral("Stat_uni.dat"), singleGame);
  qbtest::ChooseInChooser(0);
  CloseOnTerminationSignals(session_);
  ASSERT_TRUE(StartProgram(session_));
  session_.form->show();
  ASSERT_TRUE(QTest::qWaitFor([] { return GetGameFlag(game_flag::kGameInProgress); }, 5000));
  // The first message brings the signal; any later one is answered.
  std::vector<QString> messages;
  QTimer answer;
  answer.setInterval(5);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || (!messages.empty() && messages.back() == box->text() + "@" +
                                                                QString::number(reinterpret_cast<quintptr>(box))))
      return;
    messages.push_back(box->text() + "@" + QString::number(reinterpret_cast<quintptr>(box)));
    if (messages.size() == 1) ::raise(SIGTERM);
    else box->accept();
  });
  answer.start();
  {
    qbtest::ScopedFileSizeLimit fullDisk(statistics.size() / 2);
    session_.form->mnuNew->trigger();  // F2
    ASSERT_TRUE(QTest::qWaitFor([this] { return session_.form->Closed(); }, 5000));
  }
  answer.stop();
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.front().contains(QStringLiteral("Stat.dat"))) << messages.front().toStdString();
  // One line in the log, and the game is not held to be played again.
  const std::string log = qbtest::ReadAll(data_.Path() + "/Stat_log.dat");
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_FALSE(HeldGameFilesExist());
}

}  // namespace
