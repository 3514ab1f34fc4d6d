// The program started in-process on a fresh data folder: the first deal, a
// Klondike deal played with the mouse on imgSfondo, the clock and the pause,
// the commands of the Game menu and the close.
#include "shell/widgets/main_form.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

#include "engine/main_game.h"
#include "engine/scores.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/input_filters.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "records/finished_game_records.h"
#include "records/game_statistics.h"
#include "shell/caption_macros.h"
#include "shell/game_clock.h"
#include "shell/game_flow.h"
#include "shell/program_session.h"
#include "shell/widgets/main_startup.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_scope.h"
#include "tests/support/test_support.h"
#include "view/back_buffer.h"
#include "view/drag_image.h"
#include "view/table_window.h"
#include "view/widgets/table_widget.h"

using namespace qbtest;

TEST_F(ProgramTest, FirstRunDealsKlondikeWithMenusToolbarsAndCaption) {
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "0");
  EXPECT_EQ(GetCfgField(cfg_field::kGameName), "Klondike (draw one)");
  const QRegularExpression caption(
      QStringLiteral("^Quillbay 2001 \\[Klondike \\(draw one\\)\\]  \\[Player 1\\]  \\[\\d{13}\\]$"));
  EXPECT_TRUE(caption.match(form_->windowTitle()).hasMatch()) << form_->windowTitle().toStdString();
  for (const char* name : {"mnuNew", "mnuRestartGame", "mnuPause", "mnuAutoPlay", "mnuEsci", "mnuQuitGame"}) {
    auto* action = form_->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    EXPECT_TRUE(action->isEnabled()) << name;
  }
  for (const char* name : {"pnlTB", "pnlTB1", "lblTempo", "lblScore", "imgSfondo", "scrBarMain", "tbNew1"})
    EXPECT_NE(form_->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  // A first run: small toolbar, autoplay on, players and the start counted.
  EXPECT_TRUE(form_->pnlTB1->isVisible());
  EXPECT_FALSE(form_->pnlTB->isVisible());
  EXPECT_TRUE(form_->mnuAutoPlay->isChecked());
  platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadInteger("Parameters", "Run_Exe", 0), 1);
  EXPECT_EQ(cfg.ReadString("Users", "User003", ""), "Player 3");
  EXPECT_EQ(cfg.ReadInteger("Preference", "Game", -1), 0);
  // 28 cards dealt to the tableau (autoplay may have sent aces on), 24 in the stock.
  int tableauCards = 0;
  for (const std::string& pile : Engine().tableau) tableauCards += static_cast<int>(pile.size() / 3);
  for (const std::string& pile : Engine().foundations) tableauCards += static_cast<int>(pile.size() / 3);
  EXPECT_EQ(tableauCards, 28);
  EXPECT_EQ(Engine().stockGroup[0].size() / 3, 24u);
  // -52, and 5 for each card autoplay has put on a foundation.
  EXPECT_EQ(Score(), QString::number(ComputeCardScore()));
  EXPECT_EQ(GetRunningScore(), ComputeCardScore());
}

// While cards leave the table the window holds presses off; after, input is
// delivered again, or the filter that held it before (here the pause's)
// takes over again when the engine asks for that.
TEST_F(ProgramTest, TheWindowHoldsPressesWhileCardsLeaveAndHandsInputBackAfter) {
  const struct {
    InputFilter before;
    bool reinstate;
    InputFilter after;
  } cases[] = {
      {InputFilter::None, false, InputFilter::None},
      {InputFilter::None, true, InputFilter::None},
      {InputFilter::ResumeFromPauseOnInput, true, InputFilter::ResumeFromPauseOnInput},
      {InputFilter::ResumeFromPauseOnInput, false, InputFilter::None},
  };
  for (const auto& c : cases) {
    if (c.before != InputFilter::None) InstallInputFilter(c.before);
    GetTableDrawing().HoldPresses();
    EXPECT_EQ(CurrentInputFilter(), InputFilter::SwallowInput);
    GetTableDrawing().ReleasePresses(c.reinstate);
    EXPECT_EQ(CurrentInputFilter(), c.after) << static_cast<int>(c.before) << " " << c.reinstate;
    RestoreSavedInputHandler();
  }
}

// A display name set for the program would be added by the desktop to
// every window's title (" - Quillbay 2001" after each box's caption): the
// program names itself only through its application name.
TEST_F(ProgramTest, NoDisplayNameIsAddedToEveryWindowTitle) {
  const QString name = QApplication::applicationName();
  QApplication::setApplicationName(QStringLiteral("probe"));
  const QString shown = QApplication::applicationDisplayName();
  QApplication::setApplicationName(name);
  EXPECT_EQ(shown, QStringLiteral("probe")) << "a display name of its own is set";
}

TEST_F(ProgramTest, AutoplayPlaysTheDealtAceAtOnce) {
  ASSERT_TRUE(form_->mnuAutoPlay->isChecked());
  DealKnownGame();
  bool onFoundation = false;
  for (const std::string& pile : Engine().foundations) onFoundation = onFoundation || PileEndsWith(pile, kAceOfClubs);
  EXPECT_TRUE(onFoundation);
  EXPECT_EQ(Score(), QStringLiteral("-47"));
}

TEST_F(ProgramTest, KlondikePlayedWithTheMouse) {
  form_->mnuAutoPlay->trigger();  // autoplay off: the ace waits for the double click
  ASSERT_FALSE(form_->mnuAutoPlay->isChecked());
  DealKnownGame();
  EXPECT_TRUE(form_->windowTitle().endsWith(QStringLiteral("  [0000000000003]")));
  ASSERT_TRUE(PileEndsWith(Engine().tableau[1], kFourOfHearts));
  ASSERT_TRUE(PileEndsWith(Engine().tableau[2], kFiveOfClubs));
  ASSERT_TRUE(PileEndsWith(Engine().tableau[6], kAceOfClubs));
  EXPECT_EQ(Score(), QStringLiteral("-52"));

  // Drag the 4 of hearts onto the 5 of clubs.
  const QPoint from = CardPoint(kFourOfHearts);
  const QPoint onto = CardPoint(kFiveOfClubs, 12, 30);
  QTest::mousePress(form_->imgSfondo, Qt::LeftButton, {}, from);
  QTest::mouseMove(form_->imgSfondo, (from + onto) / 2);
  QTest::mouseMove(form_->imgSfondo, onto);
  QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, onto);
  EXPECT_TRUE(PileEndsWith(Engine().tableau[2], kFourOfHearts)) << Engine().tableau[2];
  EXPECT_FALSE(Engine().tableau[1].find(IntToStrZero(kFourOfHearts, 3)) != std::string::npos);
  // Undo and redo of the drop from the Game menu.
  form_->mnuUndo->trigger();
  EXPECT_TRUE(PileEndsWith(Engine().tableau[1], kFourOfHearts));
  EXPECT_TRUE(PileEndsWith(Engine().tableau[2], kFiveOfClubs));
  form_->mnuRedo->trigger();
  EXPECT_TRUE(PileEndsWith(Engine().tableau[2], kFourOfHearts));

  // Double-click the ace of clubs to a foundation: five points.
  // As the system delivers it: press, release, double click, release.
  const QPoint ace = CardPoint(kAceOfClubs);
  QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, ace);
  QTest::mouseDClick(form_->imgSfondo, Qt::LeftButton, {}, ace);
  QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, ace);
  bool onFoundation = false;
  for (const std::string& pile : Engine().foundations) onFoundation = onFoundation || PileEndsWith(pile, kAceOfClubs);
  EXPECT_TRUE(onFoundation);
  EXPECT_FALSE(PileEndsWith(Engine().tableau[6], kAceOfClubs));
  EXPECT_EQ(Score(), QStringLiteral("-47"));
  EXPECT_EQ(GetCfgField(cfg_field::kGameScore), "-47");

  // Click the stock: one card turns onto the waste.
  const size_t stockBefore = Engine().stockGroup[0].size() / 3;
  const int top = std::stoi(Engine().stockGroup[0].substr(Engine().stockGroup[0].size() - 3));
  const QPoint stock(GetTableGeometry().CardLeft(StockGroupPile(0), 0, false) + 20,
                     GetTableGeometry().CardTop(StockGroupPile(0), 0, false) + 20);
  EXPECT_EQ(GetTableGeometry().CardAtPoint(stock.x(), stock.y()).pile, StockGroupPile(0));
  QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, stock);
  EXPECT_EQ(Engine().stockGroup[0].size() / 3, stockBefore - 1);
  EXPECT_TRUE(PileEndsWith(Engine().stockGroup[1], top)) << Engine().stockGroup[1];
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_TRUE(form_->windowTitle().startsWith(QStringLiteral("Quillbay 2001 [Klondike (draw one)]  [Player 1]")));
}

TEST_F(ProgramTest, NewGameDrawsANewDealAndRecordsTheLeftGameAsLost) {
  DealKnownGame();
  form_->mnuNew->trigger();
  EXPECT_NE(GetCfgField(cfg_field::kDealNumber), kDeal);
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber).size(), 13u);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(Score(), QString::number(ComputeCardScore()));
  // The restart and the new deal each left a game: two lost games logged.
  const std::string log = qbtest::ReadAll(data_.Path() + QStringLiteral("/Stat_log.dat"));
  EXPECT_FALSE(log.empty());
}

TEST_F(ProgramTest, NewGameAsksFirstWhenConfirmQuitGameIsOn) {
  DealKnownGame();
  SetCfgField(cfg_field::kConfirmQuitGame, "Y");
  messages_.Answer(platform::kResultCancel);
  form_->mnuNew->trigger();
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), kDeal);
  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_EQ(messages_.Requests().back().text, "Quit this game?");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  messages_.Answer(platform::kResultOk);
  form_->mnuNew->trigger();
  EXPECT_NE(GetCfgField(cfg_field::kDealNumber), kDeal);
}

TEST_F(ProgramTest, ClockCountsMonotonicSecondsAndStopsWhilePaused) {
  qbtest::ManualClock clock(50000);
  DealKnownGame();
  EXPECT_EQ(form_->lblTempo->text().toStdString(), ClockText(0));
  clock.Advance(3723 * 1000);
  form_->Timer1Timer();
  EXPECT_EQ(GetElapsedSeconds(), 3723);
  EXPECT_EQ(form_->lblTempo->text().toStdString(), ClockText(3723));

  // The pause lasts inside the command: what happens meanwhile runs from a
  // timer.
  bool seenPaused = false;
  QTimer::singleShot(50, qbtest::TestScope(), [&] {
    seenPaused = form_->mnuPause->isChecked();
    EXPECT_EQ(CurrentInputFilter(), InputFilter::ResumeFromPauseOnInput);
    clock.Advance(600 * 1000);
    form_->Timer1Timer();
    EXPECT_EQ(form_->lblTempo->text().toStdString(), ClockText(3723));
    // A key ends the pause and is not otherwise acted on; the clock goes on
    // from where it stopped.
    QTest::keyClick(form_->imgSfondo, Qt::Key_N);
  });
  form_->mnuPause->trigger();
  EXPECT_TRUE(seenPaused);
  EXPECT_FALSE(form_->mnuPause->isChecked());
  EXPECT_EQ(CurrentInputFilter(), InputFilter::None);
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), kDeal);
  clock.Advance(2000);
  form_->Timer1Timer();
  EXPECT_EQ(form_->lblTempo->text().toStdString(), ClockText(3725));
}

TEST_F(ProgramTest, ClosingSavesTheWindowAndAutoplayAndEndsTheGame) {
  DealKnownGame();
  form_->mnuAutoPlay->trigger();
  EXPECT_FALSE(form_->mnuAutoPlay->isChecked());
  form_->mnuEsci->trigger();
  EXPECT_TRUE(form_->Closed());
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadString("Preference", "AutoPlay", ""), "N");
  EXPECT_EQ(cfg.ReadString("Preference", "MainWindowState_Maximized", ""), "N");
  EXPECT_EQ(cfg.ReadInteger("Preference", "MainWindowState_Width", 0), form_->width());
  EXPECT_EQ(cfg.ReadInteger("Settings", "Random_Game_Type", 0), 2);
}

TEST_F(ProgramTest, ConfirmQuitCancelledKeepsTheWindowOpen) {
  platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "ConfirmQuit", "Y");
  messages_.Answer(platform::kResultCancel);
  SetGameFlag(game_flag::kMainWindowActive, 1);
  form_->close();
  EXPECT_FALSE(form_->Closed());
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(GetGameFlag(game_flag::kMainWindowActive));
  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_EQ(messages_.Requests().back().text, "Exit Quillbay 2001?");
  // The window's place is stored even for a refused close.
  EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadString("Preference", "MainWindowState_Maximized", ""), "N");
}

TEST_F(ProgramTest, CloseDuringAnAnimationWaitsForItsEnd) {
  SetGameFlag(game_flag::kWinningAnimationOn, 1);
  form_->close();
  EXPECT_FALSE(form_->Closed());
  EXPECT_FALSE(GetGameFlag(game_flag::kWinningAnimationOn));
  EXPECT_EQ(MainGame().Word(state::kMainWindowClosing), 1);
}

TEST_F(ProgramTest, PerGameAutoplayChoiceIsStoredAndApplied) {
  MainGame().SetWord(state::kAutoplayAllGames, 2);
  ASSERT_TRUE(form_->mnuAutoPlay->isChecked());
  form_->mnuAutoPlay->trigger();  // off for game 0
  platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadString("Autoplay", "Games", ""), "NYYYYYYYYY");
  // No current game: nothing is read or changed.
  form_->SyncAutoPlayMenu(-1);
  EXPECT_FALSE(form_->mnuAutoPlay->isChecked());
  form_->SyncAutoPlayMenu(5);  // game 5 has no choice stored: on
  EXPECT_TRUE(form_->mnuAutoPlay->isChecked());
  EXPECT_TRUE(form_->tbAutoPlay1->isChecked());
}

TEST_F(ProgramTest, SelectingTheRunningGameDoesNothingAndLeavesNoHourglass) {
  const std::string deal = GetCfgField(cfg_field::kDealNumber);
  EXPECT_FALSE(SelectCurrentGame(0, "Klondike (draw one)", "Player 1", DealMode::NewNumber, true));
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), deal);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Another game deals at once and is remembered for the next start.
  EXPECT_TRUE(SelectCurrentGame(1, "Freecell", "Player 1", DealMode::NewNumber, true));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(GetCfgField(cfg_field::kGameName), "Freecell");
  platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadInteger("Preference", "Game", -1), 1);
  EXPECT_EQ(cfg.ReadString("Preference", "Game_Name", ""), "Freecell");
  EXPECT_EQ(cfg.ReadInteger("Preference", "Game_TreeNum", 0), -30);
  EXPECT_EQ(cfg.ReadInteger("Preference", "Game_TreePos", 0), -1);
}

// A later start: the player and game of the configuration file, the start
// counted again, the version marker left alone.
TEST(ProgramRestart, ASecondStartDealsTheStoredGame) {
  qbtest::ScopedDataFolder data;
  qbtest::MessageRecorder messages;
  platform::SetProgramFolder(QStringLiteral(QB_BIN_DIR));
  auto previousPlayer = SetSoundPlayer(std::make_unique<SilentPlayer>());
  data.Write(QStringLiteral("Cfg.dat"),
             "[Preference]\r\nUserDefault=Ann\r\nGame=3\r\nGame_Name=Yukon\r\nToolBar_Large=Y\r\nNews_Question=N\r\n"
             "[Parameters]\r\nRun_Exe=7\r\n");
  {
    ProgramSession session;
    ASSERT_TRUE(StartProgram(session));
    // The chooser opens on the stored game: OK deals it.
    qbtest::ChooseInChooser(-1);
    session.form->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return GetGameFlag(game_flag::kGameInProgress); }, 5000)) << (messages.Requests().empty() ? std::string("none") : messages.Requests().back().text);
    EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "3");
    EXPECT_TRUE(session.form->windowTitle().startsWith(QStringLiteral("Quillbay 2001 [Yukon]  [Ann]  [")));
    EXPECT_TRUE(session.form->pnlTB->isVisible());
    EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadInteger("Parameters", "Run_Exe", 0), 8);
    // A file that lists no players gets its current player listed.
    EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadString("Users", "User001", ""), "Ann");
    session.form->close();
    EndProgram(session);
  }
  SetSoundPlayer(std::move(previousPlayer));
  platform::SetProgramFolder(QString());
}

TEST(LockFile, ASecondCopyIsToldAndRefused) {
  qbtest::ScopedDataFolder data;
  qbtest::MessageRecorder messages;
  auto first = LockDataFolder();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LockDataFolder(), nullptr);
  ASSERT_EQ(messages.Requests().size(), 1u);
  EXPECT_NE(messages.Requests()[0].text.find("already running"), std::string::npos);
  first.reset();
  EXPECT_NE(LockDataFolder(), nullptr);
}

TEST(LockFile, ADataFolderThatCannotHoldRecordsIsNamedNotTakenForASecondCopy) {
  QTemporaryDir root;
  const QString folder = root.path() + "/DATA";
  qbtest::WriteAll(folder, "a file where the folder belongs");
  const QByteArray previous = qgetenv("QUILLBAY_DATA");
  qputenv("QUILLBAY_DATA", folder.toLocal8Bit());
  qbtest::MessageRecorder messages;
  EXPECT_EQ(LockDataFolder(), nullptr);
  qputenv("QUILLBAY_DATA", previous);
  ASSERT_EQ(messages.Requests().size(), 1u);
  const std::string& text = messages.Requests()[0].text;
  EXPECT_NE(text.find(folder.toStdString() + " is a file, not a folder"), std::string::npos) << text;
  EXPECT_EQ(text.find("already running"), std::string::npos) << text;
}

TEST(ProgramStart, ASettingsFileThatCannotBeReadStopsTheStartAndStaysAsItWas) {
  for (const bool asFolder : {true, false}) {
    qbtest::ScopedDataFolder data;
    qbtest::MessageRecorder messages;
    const QString cfg = data.Path() + "/Cfg.dat";
    if (asFolder) QDir().mkpath(cfg + "/inside");
    else QFile::link(cfg, cfg);  // a link to itself: there, but never readable
    const QString leftover = data.Write(QStringLiteral(".qbtmp-Ab12Cd"), "half a rewrite");
    ProgramSession session;
    EXPECT_FALSE(StartProgram(session));
    ASSERT_EQ(messages.Requests().size(), 1u);
    const std::string& text = messages.Requests()[0].text;
    EXPECT_NE(text.find("The settings file " + cfg.toStdString() + " cannot be read"), std::string::npos) << text;
    if (asFolder) EXPECT_TRUE(QFileInfo(cfg + "/inside").isDir());
    else EXPECT_TRUE(QFileInfo(cfg).isSymLink());
    // Leftovers of interrupted rewrites go at start, under the lock.
    EXPECT_FALSE(QFileInfo::exists(leftover));
    // The lock is given back: the next start, once mended, may run.
    EXPECT_NE(LockDataFolder(), nullptr);
  }
}

// A session logout sends SIGTERM: the program closes as by its close button,
// so the game in progress is counted and the lock goes.
TEST_F(ProgramTest, ATerminationSignalClosesTheProgramAsItsCloseButtonDoes) {
  DealKnownGame();
  const long long lostBefore = ReadGameStatistics(kOpenByName, 0, "Player 1").lost;
  CloseOnTerminationSignals(session_);
  ::raise(SIGTERM);
  ASSERT_TRUE(QTest::qWaitFor([this] { return form_->Closed(); }, 5000));
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 0, "Player 1").lost, lostBefore + 1);
  EndProgram(session_);
  form_ = nullptr;  // gone with the session
  EXPECT_NE(LockDataFolder(), nullptr);
}

// A termination signal whose game in progress cannot be recorded (the log is
// a folder): no box waits for an answer, the program ends, and the game waits
// in its journal for the next start, which records it.
TEST_F(ProgramTest, ATerminationSignalMeetingAWriteErrorEndsWithoutABoxAndTheNextStartRecordsTheGame) {
  DealKnownGame();
  const QString log = data_.Path() + "/Stat_log.dat";
  QFile::remove(log);
  ASSERT_TRUE(QDir().mkdir(log));
  const size_t toldBefore = messages_.Requests().size();
  CloseOnTerminationSignals(session_);
  ::raise(SIGTERM);
  ASSERT_TRUE(QTest::qWaitFor([this] { return form_->Closed(); }, 5000));
  for (size_t i = toldBefore; i < messages_.Requests().size(); ++i)
    ADD_FAILURE() << "a box opened after the signal: " << messages_.Requests()[i].text;
  EXPECT_TRUE(QFileInfo::exists(data_.Path() + "/Game_end.dat"));
  EndProgram(session_);
  form_ = nullptr;  // gone with the session

  // Mended before the next start, which completes the game.
  ASSERT_TRUE(QDir(log).removeRecursively());
  SetCfgField(cfg_field::kGamesLostThisRun, "0000");
  EXPECT_TRUE(CompleteInterruptedFinishedGame());
  EXPECT_FALSE(QFileInfo::exists(data_.Path() + "/Game_end.dat"));
  const std::string lines = qbtest::ReadAll(log);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
  EXPECT_NE(lines.find("Lost "), std::string::npos) << lines;
}

// Ctrl and a right press on a covered face-up card show it whole until the
// button comes up; the table itself is not changed by a look.
TEST_F(ProgramTest, RightPressPeeksAtACoveredCardUntilRelease) {
  form_->mnuAutoPlay->trigger();
  DealKnownGame();
  SetCfgField(cfg_field::kShowPartialHiddenCard, "Y");
  const QPoint from = CardPoint(kFourOfHearts);
  const QPoint onto = CardPoint(kFiveOfClubs, 12, 30);
  QTest::mousePress(form_->imgSfondo, Qt::LeftButton, {}, from);
  QTest::mouseMove(form_->imgSfondo, onto);
  QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, onto);
  ASSERT_TRUE(PileEndsWith(Engine().tableau[2], kFourOfHearts));

  // The five of clubs lies under one card of the third column.
  const int left = GetTableGeometry().CardLeft({kKindTableau, 2}, 1, false),
            top = GetTableGeometry().CardTop({kKindTableau, 2}, 1, false);
  ASSERT_EQ(GetTableGeometry().CardAtPoint(left + 10, top + 4).card, kFiveOfClubs);
  const QRect card(left, top, GetTableGeometry().CardWidth(), GetTableGeometry().CardHeight());
  const QImage before = WindowCanvas().copy(card);
  const std::string piles = Engine().tableau[2];

  QTest::mousePress(form_->imgSfondo, Qt::RightButton, Qt::ControlModifier, QPoint(left + 10, top + 4));
  EXPECT_NE(WindowCanvas().copy(card), before) << "the covered card is not shown whole";
  EXPECT_EQ(Engine().tableau[2], piles);
  QTest::mouseRelease(form_->imgSfondo, Qt::RightButton, Qt::ControlModifier, QPoint(left + 10, top + 4));
  EXPECT_EQ(WindowCanvas().copy(card), before);

  // Switched off, a right press shows nothing.
  SetCfgField(cfg_field::kShowPartialHiddenCard, "N");
  QTest::mousePress(form_->imgSfondo, Qt::RightButton, Qt::ControlModifier, QPoint(left + 10, top + 4));
  EXPECT_EQ(WindowCanvas().copy(card), before);
  QTest::mouseRelease(form_->imgSfondo, Qt::RightButton, Qt::ControlModifier, QPoint(left + 10, top + 4));
}

// On a table taller than the window, a card dragged to the bottom edge
// scrolls the table down, and back at the top edge scrolls it up again.
TEST_F(ProgramTest, DraggingPastTheEdgesScrollsATallTable) {
  form_->mnuAutoPlay->trigger();
  SetCfgField(cfg_field::kVertScrollBar, "Y");
  form_->resize(1000, 240);
  QTRY_VERIFY(form_->ClientArea()->height() < 240);
  DealKnownGame();
  RedrawTable();
  ASSERT_FALSE(form_->scrBarMain->isHidden())
      << "the table fits: cards reach " << MainGame().Word(state::kTableExtent) << " in " << form_->ClientArea()->height();
  ASSERT_EQ(form_->scrBarMain->value(), 0);

  const QPoint from = CardPoint(kAceOfClubs);
  const int bottomEdge = form_->ClientArea()->height() - 2;
  QTest::mousePress(form_->imgSfondo, Qt::LeftButton, {}, from);
  QTest::mouseMove(form_->imgSfondo, QPoint(from.x() + 3, bottomEdge - 40));
  QTest::mouseMove(form_->imgSfondo, QPoint(from.x(), bottomEdge));
  const int scrolled = form_->scrBarMain->value();
  EXPECT_GT(scrolled, 0);
  EXPECT_EQ(MainGame().Word(state::kScrollOffset), scrolled);  // the piles follow the offset
  QTest::mouseMove(form_->imgSfondo, QPoint(from.x(), form_->pnlLineaNera->y() + 2));
  EXPECT_LT(form_->scrBarMain->value(), scrolled);
  QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, QPoint(from.x(), form_->pnlLineaNera->y() + 2));
  // Dropped where the pointer left it (a foundation up there) or flown
  // back: never lost on the way.
  bool placed = PileEndsWith(Engine().tableau[6], kAceOfClubs);
  for (const std::string& pile : Engine().foundations) placed = placed || PileEndsWith(pile, kAceOfClubs);
  EXPECT_TRUE(placed);
}

// The table's pointer is the one chosen ("Cursor" 12, a hand) from the start,
// after a click and after a drag, and its dragging variant (22) while cards
// are carried; a picked-up card lifts up and left by its shadow less 2, and
// not at all without shadows.
TEST_F(ProgramTest, TheChosenPointerAndTheShadowFollowTheSettingsThroughPressAndDrag) {
  constexpr int kHand = 12, kHandDragging = 22;
  ASSERT_NE(ProgramCursor(kHand).pixmap().toImage(), ProgramCursor(kHandDragging).pixmap().toImage());
  const auto pointer = [this] {
    if (!form_->imgSfondo->testAttribute(Qt::WA_SetCursor)) return kSystemPointerSetting;
    const QImage shown = form_->imgSfondo->cursor().pixmap().toImage();
    for (int code : {kHand, kHandDragging})
      if (ProgramCursor(code).pixmap().toImage() == shown) return code;
    return -1;
  };
  struct Case {
    const char* shadowed;
    int lift;
  };
  for (const Case& c : {Case{"Y", kCardShadowWidth - 2}, Case{"N", 0}}) {
    SCOPED_TRACE(std::string("Cards_Shadowed=") + c.shadowed);
    form_->close();
    EndProgram(session_);
    {
      platform::IniFile cfg("DATA\\Cfg.dat");
      cfg.WriteString("Preference", "Cursor", IntToStr(kHand));
      cfg.WriteString("Preference", "Cards_Shadowed", c.shadowed);
    }
    qbtest::ChooseInChooser(0);
    ASSERT_TRUE(StartProgram(session_));
    form_ = session_.form.get();
    form_->resize(1000, 740);
    form_->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return GetGameFlag(game_flag::kGameInProgress); }, 5000));
    EXPECT_EQ(pointer(), kHand) << "after the start";
    EXPECT_EQ(GetTableDrawing().ShadowWidth(), c.lift == 0 ? 0 : kCardShadowWidth);

    if (form_->mnuAutoPlay->isChecked()) form_->mnuAutoPlay->trigger();
    DealKnownGame();
    const QPoint empty(form_->imgSfondo->width() - 5, form_->imgSfondo->height() - 5);
    ASSERT_EQ(GetTableGeometry().CardAtPoint(empty.x(), empty.y()).card, 0);
    QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, empty);
    EXPECT_EQ(pointer(), kHand) << "after a click";

    int left = 0, top = 0, bottom = 0, right = 0;
    ASSERT_TRUE(GetTableGeometry().FindCardPosition(kFourOfHearts, left, top, bottom, right));
    const QPoint from(left + 10, top + 10);
    QTest::mousePress(form_->imgSfondo, Qt::LeftButton, {}, from);
    // The card is painted where it was lifted to.
    const QRect lifted(left - c.lift, top - c.lift, right - left, bottom - top);
    const QRect inner = lifted.adjusted(4, 4, -4, -4);
    EXPECT_EQ(WindowCanvas().copy(inner), DragImage().copy(inner.translated(-lifted.topLeft())));
    QTest::mouseMove(form_->imgSfondo, from + QPoint(30, 40));
    EXPECT_EQ(pointer(), kHandDragging) << "while dragging";
    QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, from + QPoint(30, 40));
    EXPECT_EQ(pointer(), kHand) << "after the drag";
  }
}
