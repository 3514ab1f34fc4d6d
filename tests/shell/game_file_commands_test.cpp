// The program started in-process: a game saved, left and opened again, undo
// and redo after the load, the bookmark, held games across two starts, the
// hold-and-exit dialog and the newsletter's e-mail link.
#include "shell/game_file_commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "engine/main_game.h"
#include "engine/table_geometry.h"
#include "engine/table_snapshots.h"
#include "engine/undo_history.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/shell_open.h"
#include "shell/bookmark_file.h"
#include "shell/game_clock.h"
#include "shell/game_file_dialogs.h"
#include "shell/game_flow.h"
#include "shell/program_session.h"
#include "shell/widgets/hold_and_exit.h"
#include "shell/widgets/main_form.h"
#include "shell/widgets/newsletter.h"
#include "tests/shell/chooser_answer.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_scope.h"
#include "tests/support/test_support.h"
#include "view/card_size.h"
#include "view/table_window.h"
#include "view/widgets/table_widget.h"

namespace {

using qbtest::SilentPlayer;
using qbtest::kAceOfClubs;
using qbtest::kDeal;
using qbtest::kFiveOfClubs;
using qbtest::kFourOfHearts;

// What a load must bring back.
struct TableState {
  StringList piles;
  std::string score;
  long long seconds = 0;
  int undoSteps = 0;
  int stockPasses = 0;
  std::string history;
  bool operator==(const TableState&) const = default;
};

TableState Now() {
  TableState state;
  SaveTableSnapshot(state.piles);
  state.score = GetCfgField(cfg_field::kGameScore);
  state.seconds = GetElapsedSeconds();
  state.undoSteps = UndoStepCount();
  state.stockPasses = MainGame().Word(state::kStockPassCount);
  state.history = GetHistory(HistorySide::kUndo);
  return state;
}

// Clicks a button of the next modal dialog once it is up (after `prepare`).
void AnswerNextDialog(const char* button, std::function<void(QWidget*)> prepare = {}) {
  QTimer::singleShot(0, qbtest::TestScope(), [button, prepare] {
    QWidget* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return (dialog = QApplication::activeModalWidget()) != nullptr; }, 2000));
    ASSERT_NE(dialog, nullptr);
    if (prepare) prepare(dialog);
    auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
  });
}

class GameFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetProgramFolder(QStringLiteral(QB_BIN_DIR));
    previousPlayer_ = SetSoundPlayer(std::make_unique<SilentPlayer>());
    previousDialog_ = SetFileDialogHandler([this](const FileDialogRequest& request) {
      requests_.push_back(request);
      if (answers_.empty()) return QString();
      const QString answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    });
    Start();
  }
  void TearDown() override {
    Stop();
    SetFileDialogHandler(std::move(previousDialog_));
    SetSoundPlayer(std::move(previousPlayer_));
    platform::SetProgramFolder(QString());
  }
  // Without a held game to resume, the first activation opens the chooser.
  void Start(bool chooser = true) {
    ASSERT_TRUE(StartProgram(session_));
    form_ = session_.form.get();
    form_->setWindowState(Qt::WindowNoState);
    form_->resize(1000, 740);
    if (chooser) qbtest::ChooseInChooser(0);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    ASSERT_TRUE(QTest::qWaitFor([] { return GetGameFlag(game_flag::kGameInProgress); }, 5000));
  }
  void Stop() {
    if (form_ && !form_->Closed()) form_->close();
    EndProgram(session_);
    form_ = nullptr;
  }
  void DealKnownGame() {
    if (form_->mnuAutoPlay->isChecked()) form_->mnuAutoPlay->trigger();
    SetCfgField(cfg_field::kDealNumber, kDeal);
    FinishGame();
    StartNewGame(true, false, DealMode::SettingsNumber, false);
  }
  QPoint CardPoint(int card, int dx = 10, int dy = 10) {
    int left = 0, top = 0, bottom = 0, right = 0;
    EXPECT_TRUE(GetTableGeometry().FindCardPosition(card, left, top, bottom, right)) << "card " << card;
    return {left + dx, top + dy};
  }
  void Drag(QPoint from, QPoint onto) {
    QTest::mousePress(form_->imgSfondo, Qt::LeftButton, {}, from);
    QTest::mouseMove(form_->imgSfondo, (from + onto) / 2);
    QTest::mouseMove(form_->imgSfondo, onto);
    QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, onto);
  }
  // Three moves with the mouse: two drags and a card turned from the stock.
  // `after`, when given, gets the state after each move.
  void PlayThreeMoves(std::vector<TableState>* after = nullptr) {
    Drag(CardPoint(kFourOfHearts), CardPoint(kFiveOfClubs, 12, 30));
    ASSERT_EQ(UndoStepCount(), 1);
    if (after) after->push_back(Now());
    Drag(CardPoint(kAceOfClubs), QPoint(GetTableGeometry().CardLeft({kKindFoundation, 0}, 0, false) + 15,
                                        GetTableGeometry().CardTop({kKindFoundation, 0}, 0, false) + 15));
    ASSERT_EQ(UndoStepCount(), 2);
    if (after) after->push_back(Now());
    QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {},
                      QPoint(GetTableGeometry().CardLeft(StockGroupPile(0), 0, false) + 20,
                             GetTableGeometry().CardTop(StockGroupPile(0), 0, false) + 20));
    ASSERT_EQ(UndoStepCount(), 3);
    if (after) after->push_back(Now());
  }
  QString SavedFile(const QString& name) const { return files_.path() + QLatin1Char('/') + name; }

  qbtest::ScopedDataFolder data_;
  qbtest::MessageRecorder messages_;
  qbtest::ManualClock clock_{5000};
  QTemporaryDir files_;
  ProgramSession session_;
  TfrmMain* form_ = nullptr;
  std::vector<QString> answers_;
  std::vector<FileDialogRequest> requests_;
  std::unique_ptr<SoundPlayer> previousPlayer_;
  FileDialogHandler previousDialog_;
};

TEST_F(GameFilesTest, SavedGameComesBackAfterANewDealWithClockScoreAndUndo) {
  DealKnownGame();
  PlayThreeMoves();
  clock_.Advance(125'400);
  const TableState saved = Now();
  ASSERT_EQ(saved.seconds, 125);

  answers_.push_back(SavedFile(QStringLiteral("three moves")));
  ASSERT_TRUE(SaveGameCommand());
  ASSERT_TRUE(QFileInfo::exists(SavedFile(QStringLiteral("three moves.gam"))));
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_TRUE(requests_[0].save);
  EXPECT_EQ(requests_[0].title, QStringLiteral("Save game"));
  // The name box offers the game and its deal, not the folder's name.
  EXPECT_EQ(requests_[0].suggestedName,
            platform::FromAnsi(TrimRightBlanks(GetCfgField(cfg_field::kGameName))) + QLatin1Char(' ') +
                QString::fromStdString(kDeal) + QStringLiteral(".gam"));
  // The next dialog opens where the game was saved.
  EXPECT_EQ(QDir(platform::FromAnsi(SavedGamesFolder())), QDir(files_.path()));

  form_->mnuNew->trigger();
  clock_.Advance(30'000);
  ASSERT_NE(Now().piles, saved.piles);

  answers_.push_back(SavedFile(QStringLiteral("three moves.gam")));
  ASSERT_TRUE(OpenSavedGameCommand());
  EXPECT_EQ(requests_.back().folder, files_.path());
  EXPECT_EQ(Now(), saved);
  EXPECT_EQ(form_->lblScore->text(), QString::fromStdString(saved.score));
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), kDeal);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_TRUE(GetGameFlag(game_flag::kNotPaused));
  // The clock runs on from the saved time.
  clock_.Advance(3000);
  EXPECT_EQ(GetElapsedSeconds(), 128);

  // Undo, then redo, returns exactly to the loaded position and counters.
  const TableState loaded = Now();
  form_->mnuUndo->trigger();
  const TableState undone = Now();
  EXPECT_NE(undone.piles, loaded.piles);
  EXPECT_EQ(undone.undoSteps, 2);
  form_->mnuRedo->trigger();
  TableState redone = Now();
  EXPECT_EQ(redone.piles, loaded.piles);
  EXPECT_EQ(redone.stockPasses, loaded.stockPasses);
  EXPECT_EQ(redone.undoSteps, 3);
  EXPECT_EQ(redone.score, loaded.score);
  // The saved file stays where the user put it.
  EXPECT_TRUE(QFileInfo::exists(SavedFile(QStringLiteral("three moves.gam"))));
}

// A game opened from its file steps back through every move to the deal and
// forward again: each position, pass count and undo history is the one the
// game had before it was saved, and saving it again writes the same file.
TEST_F(GameFilesTest, AnOpenedGameUndoesEveryMoveBackToTheDealAndRedoesThemAll) {
  DealKnownGame();
  std::vector<TableState> played = {Now()};
  PlayThreeMoves(&played);
  ASSERT_EQ(played.size(), 4u);
  answers_.push_back(SavedFile(QStringLiteral("round trip")));
  ASSERT_TRUE(SaveGameCommand());
  const QString file = SavedFile(QStringLiteral("round trip.gam"));
  const std::string bytes = qbtest::ReadAll(file);

  form_->mnuNew->trigger();
  answers_.push_back(file);
  ASSERT_TRUE(OpenSavedGameCommand());
  ASSERT_EQ(Now(), played.back());

  auto expectState = [](const TableState& want) {
    const TableState now = Now();
    EXPECT_EQ(now.piles, want.piles);
    EXPECT_EQ(now.undoSteps, want.undoSteps);
    EXPECT_EQ(now.stockPasses, want.stockPasses);
    EXPECT_EQ(now.history, want.history);
  };
  for (size_t k = played.size() - 1; k > 0; --k) {
    SCOPED_TRACE("undo to move " + std::to_string(k - 1));
    form_->mnuUndo->trigger();
    expectState(played[k - 1]);
  }
  form_->mnuUndo->trigger();  // at the deal: refused
  expectState(played.front());
  for (size_t k = 1; k < played.size(); ++k) {
    SCOPED_TRACE("redo to move " + std::to_string(k));
    form_->mnuRedo->trigger();
    expectState(played[k]);
  }
  answers_.push_back(SavedFile(QStringLiteral("again")));
  ASSERT_TRUE(SaveGameCommand());
  EXPECT_EQ(qbtest::ReadAll(SavedFile(QStringLiteral("again.gam"))), bytes);
}

TEST_F(GameFilesTest, ReplacingAFileIsAskedAndNoOpensTheDialogAgain) {
  DealKnownGame();
  const QString file = SavedFile(QStringLiteral("kept.gam"));
  qbtest::WriteAll(file, "not a game");
  answers_ = {file, file};
  messages_.Answer(platform::kResultNo);
  messages_.Answer(platform::kResultCancel);
  EXPECT_FALSE(SaveGameCommand());
  EXPECT_EQ(requests_.size(), 2u);
  EXPECT_EQ(requests_[1].folder, files_.path());
  EXPECT_EQ(qbtest::ReadAll(file), "not a game");
  ASSERT_EQ(messages_.Requests().size(), 2u);
  EXPECT_EQ(messages_.Requests()[0].text, "This file already exists.\nReplace existing file?\n" + file.toStdString());
  answers_ = {file};
  messages_.Answer(platform::kResultYes);
  EXPECT_TRUE(SaveGameCommand());
  EXPECT_TRUE(DecodeSavedGame(qbtest::ReadAll(file)).ok());
}

TEST_F(GameFilesTest, DamagedOrMissingFilesLeaveTheRunningGameUntouched) {
  DealKnownGame();
  PlayThreeMoves();
  SetCfgField(cfg_field::kConfirmQuitGame, "Y");  // leaving the game would be asked first
  const TableState before = Now();
  const std::string log = qbtest::ReadAll(data_.Path() + QStringLiteral("/Stat_log.dat"));
  const QString damaged = SavedFile(QStringLiteral("damaged.gam"));
  answers_.push_back(SavedFile(QStringLiteral("good.gam")));
  ASSERT_TRUE(SaveGameCommand());
  std::string bytes = qbtest::ReadAll(SavedFile(QStringLiteral("good.gam")));
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"truncated", bytes.substr(0, bytes.size() / 2)},
      {"foreign", "[Preference]\r\nGame=0\r\n"},
      {"unknown game", "[S-0530]9876" + bytes.substr(12)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qbtest::WriteAll(damaged, c.text);
    const size_t asked = messages_.Requests().size();
    EXPECT_FALSE(OpenSavedGameFile(damaged.toStdString()));
    ASSERT_EQ(messages_.Requests().size(), asked + 1);  // the refusal, no "Quit this game?"
    EXPECT_NE(messages_.Requests().back().text.find("damaged.gam"), std::string::npos)
        << messages_.Requests().back().text;
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  }
  EXPECT_FALSE(OpenSavedGameFile(SavedFile(QStringLiteral("gone.gam")).toStdString()));
  EXPECT_EQ(messages_.Requests().back().text, "File not found: " + SavedFile(QStringLiteral("gone.gam")).toStdString());
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(qbtest::ReadAll(data_.Path() + QStringLiteral("/Stat_log.dat")), log);
}

TEST_F(GameFilesTest, RestartBringsBackTheDealtPositionWithTheClockAtZero) {
  DealKnownGame();
  const StringList dealt = Now().piles;
  PlayThreeMoves();
  clock_.Advance(40'000);
  messages_.Answer(platform::kResultOk);
  form_->mnuRestartGame->trigger();
  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_EQ(messages_.Requests().back().text, std::string("Restart this game?\rGame number: ") + kDeal);
  const TableState restarted = Now();
  EXPECT_EQ(restarted.piles, dealt);
  EXPECT_EQ(restarted.seconds, 0);
  EXPECT_EQ(restarted.undoSteps, 0);
  EXPECT_EQ(restarted.stockPasses, 1);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  // Cancel keeps the game as it is.
  PlayThreeMoves();
  const TableState played = Now();
  messages_.Answer(platform::kResultCancel);
  form_->mnuRestartGame->trigger();
  EXPECT_EQ(Now(), played);
}

// A restart deals the same cards again before the player's eyes, card by
// card, as a new deal does, unless the deal animation is switched off.
TEST_F(GameFilesTest, RestartDealsWithTheDealAnimationWhenItIsOn) {
  DealKnownGame();
  for (const char* animation : {"Y", "N"}) {
    SCOPED_TRACE(std::string("Deal_Animation ") + animation);
    SetCfgField(cfg_field::kDealAnimation, animation);
    PlayThreeMoves();
    // The card-sized rectangles the window is shown while the deal runs:
    // each is a card flying from the stock.
    int flights = 0;
    WindowRepaintHandler previous;
    previous = SetWindowRepaintHandler([&](const QRegion& changed) {
      if (changed.boundingRect().size() == QSize(CardWidth(), CardHeight())) ++flights;
      if (previous) previous(changed);
    });
    messages_.Answer(platform::kResultOk);
    form_->mnuRestartGame->trigger();
    SetWindowRepaintHandler(previous);
    ASSERT_EQ(UndoStepCount(), 0);
    if (*animation == 'Y') EXPECT_GE(flights, 28) << "every card of the tableau flies";
    else EXPECT_EQ(flights, 0);
  }
}

TEST_F(GameFilesTest, BookmarkReturnsThePositionClearsRedoAndGoesWithTheGame) {
  DealKnownGame();
  messages_.Answer(platform::kResultOk);
  form_->mnuSnapshotPosition->trigger();
  const std::string first = BookmarkFileName();
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(form_->mnuUndoToSnapshot->isEnabled());
  const TableState marked = Now();
  // A second bookmark replaces the first on disk.
  messages_.Answer(platform::kResultOk);
  form_->mnuSnapshotPosition->trigger();
  EXPECT_FALSE(QFileInfo::exists(platform::ResolvePath(first)));
  const std::string second = BookmarkFileName();

  PlayThreeMoves();
  form_->mnuUndo->trigger();
  ASSERT_EQ(RedoStepCount(), 1);
  clock_.Advance(9000);
  const long long seconds = GetElapsedSeconds();
  messages_.Answer(platform::kResultOk);
  form_->mnuUndoToSnapshot->trigger();
  TableState back = Now();
  EXPECT_EQ(back.piles, marked.piles);
  EXPECT_EQ(back.score, marked.score);
  EXPECT_EQ(back.undoSteps, marked.undoSteps);
  EXPECT_EQ(back.stockPasses, marked.stockPasses);
  EXPECT_EQ(back.seconds, seconds);  // the clock keeps its time
  EXPECT_EQ(RedoStepCount(), 0);
  const int beeps = messages_.Beeps();
  form_->mnuRedo->trigger();
  EXPECT_EQ(messages_.Beeps(), beeps + 1);

  // The end of the game takes the bookmark with it.
  form_->mnuNew->trigger();
  EXPECT_FALSE(QFileInfo::exists(platform::ResolvePath(second)));
  EXPECT_TRUE(BookmarkFileName().empty());
  EXPECT_FALSE(form_->mnuUndoToSnapshot->isEnabled());
}

// The start's busy pointer goes once the held game is back on the table; a
// message about a held file that cannot be loaded comes up with the usual
// pointer, not the busy one.
TEST_F(GameFilesTest, TheStartsBusyPointerGoesWithAHeldGameBackAndIsNotUpOverAMessage) {
  for (const bool damagedFileFirst : {false, true}) {
    SCOPED_TRACE(damagedFileFirst);
    if (damagedFileFirst) data_.Write(QStringLiteral("Stat_e01.dat"), "not a saved game");
    DealKnownGame();
    ASSERT_TRUE(HoldAndExitSave());
    Stop();
    int messages = 0;
    bool busyAtAMessage = false;
    const platform::MessageHandler previous = platform::SetMessageHandler([&](const platform::MessageRequest&) {
      ++messages;
      busyAtAMessage = busyAtAMessage || QApplication::overrideCursor() != nullptr;
      return platform::kResultOk;
    });
    Start(false);
    ASSERT_TRUE(QTest::qWaitFor([] { return !GetGameFlag(game_flag::kBeforeFirstActivation); }, 5000));
    platform::SetMessageHandler(previous);
    EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), kDeal);
    EXPECT_EQ(messages, damagedFileFirst ? 1 : 0);
    EXPECT_FALSE(busyAtAMessage);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// What the table showed at its first paint.
class FirstTablePaint : public QObject {
 public:
  explicit FirstTablePaint(QWidget* table) : table_(table) { table->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == table_ && event->type() == QEvent::Paint && !seen) {
      seen = true;
      gameInProgress = GetGameFlag(game_flag::kGameInProgress);
      SaveTableSnapshot(piles);
    }
    return false;
  }
  bool seen = false;
  bool gameInProgress = false;
  StringList piles;

 private:
  QWidget* table_;
};

// A held game comes back before the window's first paint: the first table
// the player sees is the held game, not an empty table, and it is on the
// screen before autoplay's pause and moves.
TEST_F(GameFilesTest, TheWindowsFirstPaintShowsTheHeldGameBeforeAutoplayMovesACard) {
  for (const bool autoplay : {false, true}) {
    SCOPED_TRACE(autoplay ? "autoplay" : "no autoplay");
    DealKnownGame();  // autoplay off: the ace of clubs stays on pile 7
    StringList held;
    SaveTableSnapshot(held);
    ASSERT_TRUE(HoldAndExitSave());
    Stop();
    // One autoplay switch for every game, as a first start has it.
    platform::IniFile cfg("DATA\\Cfg.dat");
    WriteSettingFlag(cfg, cfg_key::kAutoplaySwitch, autoplay);

    ASSERT_TRUE(StartProgram(session_));
    form_ = session_.form.get();
    form_->setWindowState(Qt::WindowNoState);
    form_->resize(1000, 740);
    FirstTablePaint first(form_->imgSfondo);
    form_->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return !GetGameFlag(game_flag::kBeforeFirstActivation); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.seen; }, 5000));
    EXPECT_EQ(form_->mnuAutoPlay->isChecked(), autoplay);
    EXPECT_TRUE(first.gameInProgress);
    EXPECT_EQ(first.piles, held);
    StringList now;
    SaveTableSnapshot(now);
    // Autoplay did move the ace once the table was on the screen.
    EXPECT_EQ(now != held, autoplay);
  }
}

TEST_F(GameFilesTest, TwoHoldsMakeTwoFilesAndTheNextStartResumesTheFirst) {
  DealKnownGame();
  PlayThreeMoves();
  clock_.Advance(61'000);
  const TableState first = Now();
  const std::string log = qbtest::ReadAll(data_.Path() + QStringLiteral("/Stat_log.dat"));
  ASSERT_TRUE(HoldAndExitSave());
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(qbtest::ReadAll(data_.Path() + QStringLiteral("/Stat_log.dat")), log);  // not counted as lost

  form_->mnuNew->trigger();
  const std::string secondDeal = GetCfgField(cfg_field::kDealNumber);
  form_->mnuHoldAndExit->trigger();
  ASSERT_TRUE(QTest::qWaitFor([this] { return form_->Closed(); }, 2000));
  EXPECT_TRUE(QFileInfo::exists(data_.Path() + QStringLiteral("/Stat_e01.dat")));
  EXPECT_TRUE(QFileInfo::exists(data_.Path() + QStringLiteral("/Stat_e02.dat")));

  Stop();
  Start(false);
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), kDeal);
  EXPECT_EQ(Now(), first);
  // The resumed game takes New and Restart, in the menu, on the toolbar and by key.
  for (QAction* a : {form_->mnuNew, form_->mnuRestartGame}) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  for (QToolButton* b : {form_->tbNew, form_->tbRestart}) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  QTest::keyClick(form_, Qt::Key_F2);
  EXPECT_NE(GetCfgField(cfg_field::kDealNumber), kDeal);
  EXPECT_FALSE(QFileInfo::exists(data_.Path() + QStringLiteral("/Stat_e01.dat")));
  EXPECT_TRUE(QFileInfo::exists(data_.Path() + QStringLiteral("/Stat_e02.dat")));
  Stop();
  Start(false);
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), secondDeal);
  EXPECT_FALSE(QFileInfo::exists(data_.Path() + QStringLiteral("/Stat_e02.dat")));
}

TEST_F(GameFilesTest, UnloadableHeldGameIsSetAsideAndANewGameDealt) {
  Stop();
  data_.Write(QStringLiteral("Stat_e01.dat"), "[S-0530]garbage\r\n");
  Start();
  EXPECT_FALSE(QFileInfo::exists(data_.Path() + QStringLiteral("/Stat_e01.dat")));
  EXPECT_TRUE(QFileInfo::exists(data_.Path() + QStringLiteral("/Stat_e01.unloadable")));
  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_NE(messages_.Requests().back().text.find("could not be loaded"), std::string::npos);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
}

TEST_F(GameFilesTest, HoldAndExitDialogCancelStaysAndHoldKeepsStatistics) {
  DealKnownGame();
  platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "ConfirmSaveAndExit", "Y");
  const TableState before = Now();
  const std::string log = qbtest::ReadAll(data_.Path() + QStringLiteral("/Stat_log.dat"));
  AnswerNextDialog("btnCancel");
  form_->close();
  EXPECT_FALSE(form_->Closed());
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(Now(), before);

  AnswerNextDialog("btnSave");
  form_->close();
  EXPECT_TRUE(form_->Closed());
  EXPECT_TRUE(QFileInfo::exists(data_.Path() + QStringLiteral("/Stat_e01.dat")));
  EXPECT_EQ(qbtest::ReadAll(data_.Path() + QStringLiteral("/Stat_log.dat")), log);
}

// With the question switched off, "ConfirmSaveAndExitType" 1 holds the game
// without asking; any other type closes without holding it.
TEST_F(GameFilesTest, WithoutTheQuestionTheTypeDecidesWhetherTheGameIsHeld) {
  const struct {
    const char* type;
    bool held;
  } cases[] = {{"0", false}, {"2", false}, {"1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    if (!form_) Start();
    DealKnownGame();
    platform::IniFile cfg("DATA\\Cfg.dat");
    cfg.WriteString("Preference", "ConfirmSaveAndExit", "N");
    cfg.WriteString("Preference", "ConfirmSaveAndExitType", c.type);
    form_->close();
    EXPECT_TRUE(form_->Closed());
    EXPECT_EQ(QFileInfo::exists(data_.Path() + QStringLiteral("/Stat_e01.dat")), c.held);
    Stop();
  }
  // The program the fixture ends: the game the last case held comes back,
  // with no chooser.
  Start(false);
}

TEST_F(GameFilesTest, HoldWithEveryNameTakenKeepsTheWindowOpen) {
  DealKnownGame();
  for (int n = 1; n <= 99; ++n) data_.Write(QStringLiteral("Stat_e%1.dat").arg(n, 2, 10, QLatin1Char('0')), "x");
  form_->mnuHoldAndExit->trigger();
  EXPECT_FALSE(form_->Closed());
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_NE(messages_.Requests().back().text.find("99 held games"), std::string::npos);
  EXPECT_FALSE(GetGameFlag(game_flag::kMainWindowActive));  // the refused close forgets the hold
  EXPECT_EQ(qbtest::ReadAll(data_.Path() + QStringLiteral("/Stat_e05.dat")), "x");
}

TEST_F(GameFilesTest, NewsletterMailCarriesTheDownloadPlaceInItsSubject) {
  std::vector<QUrl> opened;
  auto previous = platform::SetExternalOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  TfrmNews2 dialog(form_);
  dialog.show();
  dialog.edtWhere->setText(QStringLiteral("ab"));
  dialog.btnOK->click();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(messages_.Requests().back().text, "Please enter at least 3 characters.");
  dialog.edtWhere->setText(QStringLiteral("a&b #1  "));
  dialog.btnOK->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(opened[0].path(), QString::fromLatin1(kNewsletterEmail));
  EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
            QStringLiteral("News (a&b #1)"));
  platform::SetExternalOpener(std::move(previous));
}

}  // namespace

TEST(SuggestedSaveFileNameTest, KeepsTheNameInsideTheFolder) {
  const struct {
    const char* game;
    const char* deal;
    const char* expected;
  } cases[] = {
      {"Klondike", "0000000000042", "Klondike 0000000000042.gam"},
      {"Klondike   ", "0000000000042", "Klondike 0000000000042.gam"},  // the field's padding
      {"../up/and\\out", "7", "_up_and_out 7.gam"},
      {"..", "7", "Game 7.gam"},
      {"A:B*C?", "", "A_B_C_.gam"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SuggestedSaveFileName(c.game, c.deal), QString::fromLatin1(c.expected)) << c.game;
}
