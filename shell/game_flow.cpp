#include "shell/game_flow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QImage>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "catalogue/deal_selection.h"
#include "catalogue/widgets/open_game_form.h"
#include "engine/deal_new_game.h"
#include "engine/game_kind_hooks.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/pairing_selection.h"
#include "engine/rule_words.h"
#include "engine/rules_description.h"
#include "engine/rules_record.h"
#include "engine/running_score.h"
#include "engine/state_words.h"
#include "engine/table_snapshots.h"
#include "engine/won_lost_tests.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_keys.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/input_filters.h"
#include "foundation/messages_delays.h"
#include "foundation/resource_module.h"
#include "foundation/row_offsets.h"
#include "foundation/shared_random.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/main_windows.h"
#include "platform/hourglass_pointer.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "records/finished_game.h"
#include "records/finished_game_records.h"
#include "shell/bookmark_file.h"
#include "shell/command_window.h"
#include "shell/game_clock.h"
#include "shell/game_end_hooks.h"
#include "shell/series_full_score.h"
#include "shell/termination_request.h"
#include "shell/tutor.h"
#include "shell/widgets/card_counter_form.h"
#include "view/back_buffer.h"
#include "view/board_scroll_bar.h"
#include "view/card_drawing.h"
#include "view/special_game_texts.h"
#include "view/table_background.h"
#include "view/table_layout.h"
#include "view/table_pictures.h"
#include "view/widgets/table_widget.h"
#include "view/winning_animations.h"

ScopedHourglass::ScopedHourglass() { QApplication::setOverrideCursor(platform::HourglassPointer()); }
ScopedHourglass::~ScopedHourglass() { QApplication::restoreOverrideCursor(); }

namespace {

void UpdateCaption() {
  if (CommandWindow* window = MainCommandWindow()) window->UpdateMainCaption();
}

std::function<void()>& GameDealtNotice() {
  static std::function<void()> notice;
  return notice;
}

std::function<void()>& DealStartingNotice() {
  static std::function<void()> notice;
  return notice;
}

void DrawDealtTable(bool animate) {
  QImage& buffer = Pictures().backBuffer;
  HideBoardScrollBar();
  DrawTableBackground(buffer);
  if (!animate) {
    DrawTable(buffer, false);
    ShowBackBuffer();
    return;
  }
  ShowBackBuffer();
  // A click during the deal is dropped, not kept for afterwards.
  ScopedInputFilter swallow(InputFilter::SwallowInput);
  DrawTable(buffer, true);
  ShowBackBuffer();
}

}  // namespace

// Each autoplay round moves a card, so the rounds end; the bound only guards
// a game kind whose fill and autoplay could hand a card back and forth. It is
// far above any deck's number of moves.
constexpr int kMaxAutoplayRounds = 10000;
// How long the dealt table shows before autoplay starts moving its cards, so
// that the player sees the deal.
constexpr int kLookBeforeAutoplayMs = 800;
// The pause between the winning move and the celebration, so that the last
// card is seen landing.
constexpr int kPauseBeforeCelebrationMs = 200;

void RunAutoplayRounds() {
  KindHooks().moves.autoPlayToFoundations();
  for (int round = 0; round < kMaxAutoplayRounds; ++round) {
    KindHooks().moves.autoFillTableaus();
    if (!KindHooks().moves.autoPlayToFoundations()) break;
  }
}

std::string DealNumberOf(long long a, long long b) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.0f", static_cast<double>(a) * static_cast<double>(b));
  return RightStr(std::string(kDealNumberDigits, '0') + digits, kDealNumberDigits);
}

void NewDealNumber() {
  // Bounds whose product stays within the deal number's 13 digits.
  constexpr int kFirstDrawBound = 9999999, kSecondDrawBound = 999999;
  const long long a = RandomBelow(kFirstDrawBound);
  const long long b = RandomBelow(kSecondDrawBound);
  SetCfgField(cfg_field::kDealNumber, DealNumberOf(a, b));
  UpdateCaption();
}

namespace {

// Undo, redo, saving and holding act on a game in progress; the rules may
// take them away from every deal of a game.
void EnableGameInProgressCommands(CommandWindow* window, bool inProgress) {
  if (!window) return;
  const bool enabled = inProgress && Rule(rule::kNoBookmarks) != 1;
  for (GameCommand command : {GameCommand::Save, GameCommand::HoldAndExit}) window->SetCommandEnabled(command, enabled);
  window->SetButtonEnabled(GameCommand::Save, Toolbar::Small, enabled);
  GetMainWindowUi().SetUndoRedoButtons(enabled);
}

bool RefuseDeal(CommandWindow* window) {
  SetGameFlag(game_flag::kGameInProgress, 0);
  SetGameFlag(game_flag::kNotPaused, 0);  // the clock stands
  if (window) {
    window->Command(GameCommand::Pause)->setEnabled(false);
    window->RefreshGameClock();
  }
  return false;
}

}  // namespace

bool StartNewGame(bool prepare, bool animateDeal, DealMode dealMode, bool keepView) {
  // A program told to end deals nothing more: the close under way would find
  // a new game in progress and keep it to be played again.
  if (TerminationRequested()) return false;
  ScopedHourglass hourglass;
  CommandWindow* window = MainCommandWindow();
  if (DealStartingNotice()) DealStartingNotice()();
  RepaintMainWindows();
  UpdateCaption();
  ClearPlayStartState();
  ClearTable(false, prepare);
  RandomizeRowOffsets();
  SetCfgStepUsed(cfg_field::kUndoUsed, false);
  SetCfgStepUsed(cfg_field::kRedoUsed, false);
  MainGame().SetWord(state::kNewDealNumberMade, 0);
  if (prepare) {
    bool rulesReady = true;
    if (Rule(rule::kDeckSize) == 0) {
      rulesReady = PrepareTable();
    } else {
      BackupRuleArrays(true);
      // The size may have changed since the table was prepared (the
      // customise dialog): a new deal fits it to the screen as a new game.
      RefitCardSize();
    }
    // Rules that could not be read (the user has been told which game) deal
    // nothing: no game starts and no clock runs on an empty table.
    if (!rulesReady) return RefuseDeal(window);
    SetGameFlag(game_flag::kNotPaused, 0);
    SetGameClockSeconds(0, false);
    if (dealMode == DealMode::NewNumber) {
      MainGame().SetWord(state::kNewDealNumberMade, 1);
      NewDealNumber();
    }
    if (!DealNewGame()) return RefuseDeal(window);
  }
  if (GameDealtNotice()) GameDealtNotice()();
  SetGameFlag(game_flag::kGameInProgress, 1);
  SetGameFlag(game_flag::kWonByLastMove, 0);
  if (IsCardCounterShown()) LayoutCardCounter();
  if (!keepView && (CfgFlag(cfg_field::kRandomBackground) || CfgFlag(cfg_field::kRandomCardSet) ||
                    CfgFlag(cfg_field::kRandomCardBack)))
    RandomizeAppearance();
  if (window) window->ShowScore(GetRunningScore());
  if (window) window->RefreshGameClock();
  if (!keepView) DrawDealtTable(animateDeal && CfgFlag(cfg_field::kDealAnimation));
  if (!GetGameFlag(game_flag::kNotPaused)) {
    if (prepare) StartGameClock();
    else ResumeGameClock();
    if (window) window->RefreshGameClock();
  }
  if (IsCardCounterShown()) RefreshCardCounter();
  if (window && window->CommandChecked(GameCommand::AutoPlay) && window->CommandEnabled(GameCommand::AutoPlay)) {
    // The dealt table shows while the player looks at it before autoplay.
    // A close asked for while the table waits for its window to come on the
    // screen (a start) waits as it would for a move.
    {
      ScopedEngineBusy waitingForTheTable;
      window->Table()->PaintNow();
    }
    DelayTicks(kLookBeforeAutoplayMs);
    RunAutoplayRounds();
  }
  if (window) {
    window->Command(GameCommand::Pause)->setEnabled(true);
    window->Command(GameCommand::QuitGame)->setEnabled(true);
    window->SetCommandEnabled(GameCommand::InsertBookmark, Rule(rule::kNoBookmarks) != 1);
    EnableGameInProgressCommands(window, true);
  }
  if (KindHooks().end.mayBeWonByTheDeal) {
    SetGameFlag(game_flag::kWonByLastMove, KindHooks().end.isGameWon() ? 1 : 0);
    if (GetGameFlag(game_flag::kWonByLastMove)) FinishGame();
  }
  return true;
}

void SaveCurrentGameChoice(platform::IniFile& cfg, int game, const std::string& name, int treeNumber,
                           int treePosition) {
  // The store took the game when it was chosen, in a form of its own.
  WriteSettingFileOnly(cfg, cfg_key::kGameNumber, IntToStr(game));
  WriteSettingFileOnly(cfg, cfg_key::kGameName, name);
  WriteSettingInteger(cfg, cfg_key::kGameTreeFolder, treeNumber);
  WriteSettingInteger(cfg, cfg_key::kGameTreePosition, treePosition);
}

void SetGameDealtNotice(std::function<void()> notice) { GameDealtNotice() = std::move(notice); }

void SetDealStartingNotice(std::function<void()> notice) { DealStartingNotice() = std::move(notice); }

bool SelectCurrentGame(int game, const std::string& name, const std::string& player, DealMode dealMode, bool save) {
  ScopedHourglass hourglass;
  const bool gameChanged = CfgNumber(cfg_field::kGameNumber, -1) != game;
  const bool playerChanged = GetCfgField(cfg_field::kPlayer) != TrimRightBlanks(player);
  if (!gameChanged && !playerChanged && GetGameFlag(game_flag::kGameInProgress)) return false;
  if (!ConfirmAbandonGame()) return false;
  if (FinishGame()) return true;
  if (gameChanged || playerChanged) ResetCfgCounters();
  if (playerChanged) {
    platform::IniFile cfg(cfg_key::kFile);
    WriteSetting(cfg, cfg_key::kPlayer, player);
    UpdateCaption();
    // The won and lost marks are the new player's: the chooser's, and with
    // them the favourites menu's and the fast search's.
    TfrmOpenGame* chooser = frmOpenGame();
    if (chooser && chooser->chkWonLost->isChecked()) chooser->chkWonLostClick();
  }
  if (gameChanged || MainGame().Word(state::kCardSizeTested) == card_size_tested::kAtStartUp)
    MainGame().SetWord(state::kCardSizeTested, card_size_tested::kNotTested);
  SetCfgField(cfg_field::kGameNumber, IntToStr(game));
  SetCfgField(cfg_field::kGameName, name);
  CommandWindow* window = MainCommandWindow();
  if (gameChanged && !PrepareTable()) return RefuseDeal(window);
  if (window && !window->ButtonEnabled(GameCommand::New, Toolbar::Large)) EnableGameMenus(true);
  if (window && gameChanged) window->SyncAutoPlayMenu(game);
  StartNewGame(true, true, dealMode, false);
  if (save) {
    platform::IniFile cfg(cfg_key::kFile);
    // The chooser's tree opens next time as on a first start.
    SaveCurrentGameChoice(cfg, game, name, DefaultSettingInteger(cfg_key::kGameTreeFolder),
                          DefaultSettingInteger(cfg_key::kGameTreePosition));
  }
  return true;
}

namespace {

bool g_gameBeingFinished = false;

// Marks the game as being finished for the life of the object: from the
// moment FinishGame takes it until no game is in progress any more.
class ScopedFinishing {
 public:
  ScopedFinishing() { g_gameBeingFinished = true; }
  ~ScopedFinishing() { g_gameBeingFinished = false; }
  ScopedFinishing(const ScopedFinishing&) = delete;
  ScopedFinishing& operator=(const ScopedFinishing&) = delete;
};

}  // namespace

bool GameBeingFinished() { return g_gameBeingFinished; }

bool MainWindowClosing() {
  // Told to end from outside: the window closes as soon as the code under
  // way lets it, and nothing new (a celebration, a dialog) starts meanwhile.
  if (TerminationRequested()) return true;
  if (MainGame().Word(state::kMainWindowClosing) == 1) return true;
  const CommandWindow* window = MainCommandWindow();
  return window && window->Closing();
}

bool ConfirmAbandonGame(const std::string& question) {
  if (GetGameFlag(game_flag::kWinningAnimationOn)) return false;
  if (MainGame().Word(state::kSeriesRunning) > 0 && GetGameEndHooks().askLeaveSeriesGame)
    return ConfirmAbandonSeriesGame();
  if (!CfgFlag(cfg_field::kConfirmQuitGame)) return true;
  if (!GetGameFlag(game_flag::kGameInProgress) || GetGameFlag(game_flag::kWonByLastMove)) return true;
  platform::MessageRequest request;
  request.text = question.empty() ? "Quit this game?" : question;
  request.icon = platform::MsgIcon::Question;
  request.buttons = platform::MsgButtons::OkCancel;
  const bool ok = platform::ShowMessageBox(request) == platform::kResultOk;
  RepaintMainWindows();
  return ok;
}

bool ConfirmAbandonSeriesGame() {
  if (!GetGameFlag(game_flag::kGameInProgress) || GetGameFlag(game_flag::kWonByLastMove)) return true;
  const GameEndHooks& hooks = GetGameEndHooks();
  if (!hooks.askLeaveSeriesGame) return false;
  const std::string name = hooks.seriesName ? TrimRightBlanks(hooks.seriesName()) : std::string();
  const SeriesLeaveAnswer answer = hooks.askLeaveSeriesGame("Series in progress: " + name);
  RepaintMainWindows();
  switch (answer) {
    case SeriesLeaveAnswer::NextGame:
      if (hooks.seriesNextGame) hooks.seriesNextGame(true);
      return false;
    case SeriesLeaveAnswer::EndSeries:
      if (hooks.endSeries) hooks.endSeries();
      return true;
    case SeriesLeaveAnswer::Cancel:
      break;
  }
  return false;
}

namespace {

void DisableRunningGameCommands(CommandWindow* window) {
  if (!window) return;
  for (GameCommand command : {GameCommand::Pause, GameCommand::QuitGame, GameCommand::InsertBookmark,
                              GameCommand::GoToBookmark})
    window->Command(command)->setEnabled(false);
  EnableGameInProgressCommands(window, false);
}

void UpdateChooserIcons(int game) {
  TfrmOpenGame* chooser = frmOpenGame();
  if (chooser && chooser->chkWonLost->isChecked()) chooser->UpdateGameNodeIcons(game);
}

// Sound and winning animation. The whole celebration counts as the
// animation: a close asked for meanwhile waits for its end (state::kMainWindowClosing).
void CelebrateWin() {
  DelayWithMessages(kPauseBeforeCelebrationMs);
  if (MainWindowClosing()) return;
  ScopedInputFilter swallow(InputFilter::SwallowInputAndStopAnimation);
  SetGameFlag(game_flag::kWinningAnimationOn, 1);
  PlaySoundByName("Won", CfgFlag(cfg_field::kSoundsGameWon));
  if (GetGameFlag(game_flag::kWinningAnimationOn) && !MainWindowClosing())
    PlayWinningAnimationInterruptible(std::string(), 0);
  SetGameFlag(game_flag::kWinningAnimationOn, 0);
}

}  // namespace

bool FinishGame() {
  const GameEndHooks& hooks = GetGameEndHooks();
  if (hooks.hideDemoWindow) {
    hooks.hideDemoWindow();
    RepaintMainWindows();
  }
  if (!GetGameFlag(game_flag::kGameInProgress) || g_gameBeingFinished) return false;
  // The records' announcements and the game-won dialog must take the
  // player's keys and clicks, whatever road (a press hold, an animation)
  // brought the game here.
  RestoreSavedInputHandler();
  CommandWindow* window = MainCommandWindow();
  const int game = CfgNumber(cfg_field::kGameNumber, -1);
  bool won = false;
  long long elapsed = 0;
  FinishedGameRecords records;
  {
    // From here the game is being finished, before any message of its
    // records or any question runs a nested event loop: a close that comes
    // meanwhile (a termination signal) ends it once, not twice, and does not
    // hold it for the next start.
    const ScopedFinishing finishing;
    ScopedHourglass hourglass;
    if (window) window->Find<QWidget>(MainControl::PilesSizeTip)->hide();
    const int target = Rule(rule::kScoreToWin);
    if (target != 0 || KindHooks().end.resultIsScoreToWin)
      SetGameFlag(game_flag::kWonByLastMove, GetRunningScore() >= target ? 1 : 0);
    won = GetGameFlag(game_flag::kWonByLastMove);
    const QDateTime now = QDateTime::currentDateTime();
    StopGameClock();
    elapsed = GetElapsedSeconds();
    DisableRunningGameCommands(window);
    if (!BookmarkFileName().empty()) DeleteBookmarkFile();
    if (KindHooks().selection.isMemoryGame && hooks.memoryGameEnd) hooks.memoryGameEnd(won);
    if (won) AnnounceSpecialWin();
    // Each keeper writes or skips on its own and reports its own failure.
    FinishedGame finished;
    finished.won = won;
    finished.seconds = elapsed;
    finished.date = now.date();
    finished.time = now.time();
    finished.game = game;
    finished.gameName = GetCfgField(cfg_field::kGameName);
    finished.player = TrimLeftBlanks(GetCfgField(cfg_field::kPlayer));
    finished.dealNumber = GetCfgField(cfg_field::kDealNumber);
    finished.scoringMode = GetCfgField(cfg_field::kScoringMode);
    finished.score = GetCfgField(cfg_field::kGameScore);
    finished.freshDeal = MainGame().Word(state::kNewDealNumberMade) == 1;
    finished.inSeries = MainGame().Word(state::kSeriesRunning) > 0;
    if (finished.inSeries) finished.fullScore = SeriesFullScore(game);
    records = RecordFinishedGame(finished);
    if (won) RemoveWonGameFromFastSearch(game);
    UpdateChooserIcons(game);
    MainGame().SetWord(state::kDraggedCard, 0);
    MainGame().SetWord(state::kExaminedRunTop, 0);
    if (window) window->RefreshGameClock();
    SetGameFlag(game_flag::kWonByLastMove, 0);
    SetGameFlag(game_flag::kGameInProgress, 0);
    SetGameFlag(game_flag::kGameJustEnded, 1);
    MainGame().SetWord(state::kMainWindowClosing, 0);
  }
  // At shutdown the game is only recorded: no sound, animation or dialog.
  if (won && !MainWindowClosing()) CelebrateWin();
  if (won && !GetGameFlag(game_flag::kGameInProgress) && !MainWindowClosing() &&
      MainGame().Word(state::kSeriesRunning) <= 0) {
    RestoreSavedInputHandler();
    if (hooks.gameWon) hooks.gameWon();
  }
  RestoreSavedInputHandler();
  if (MainGame().Word(state::kSeriesRunning) > 0) {
    if (hooks.recordSeriesResult) hooks.recordSeriesResult(game, won, elapsed);
    FinishedGameSeriesResultWritten(records);
    if (won && hooks.seriesNextGame && !MainWindowClosing()) hooks.seriesNextGame(false);
  }
  // The window was closed during the celebration: it closes once the callers
  // have unwound, and nothing new has started.
  if (MainGame().Word(state::kMainWindowClosing) == 1 && window) window->CloseLater();
  return won;
}

void ClearCurrentGame() {
  FinishGame();
  SetCfgField(cfg_field::kGameNumber, "-1");
  SetCfgField(cfg_field::kGameName, "");
  // No game, no deal: the caption loses its deal number with the game.
  SetCfgField(cfg_field::kDealNumber, "");
  {
    // The file holds the choice made in the chooser, and closing does not
    // write it again: without this the next start looks for the game left.
    platform::IniFile cfg(cfg_key::kFile);
    WriteSettingFileOnly(cfg, cfg_key::kGameNumber, "-1");
    WriteSettingFileOnly(cfg, cfg_key::kGameName, "");
  }
  UpdateCaption();
  EnableGameMenus(false);
  if (MainWindowClosing()) return;
  DrawTableBackground(Pictures().backBuffer);
  ShowBackBuffer();
}
