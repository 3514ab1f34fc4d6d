#include "shell/game_file_commands.h"

#include <QDir>
#include <QFileInfo>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/rules_description.h"
#include "engine/scores.h"
#include "engine/special_game_states.h"
#include "engine/table_snapshots.h"
#include "engine/undo_history.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/files_shell.h"
#include "foundation/game_state.h"
#include "foundation/messages_delays.h"
#include "foundation/resource_module.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "shell/bookmark_file.h"
#include "shell/command_window.h"
#include "shell/game_clock.h"
#include "shell/game_file_dialogs.h"
#include "shell/game_flow.h"
#include "shell/held_games.h"
#include "shell/running_series.h"
#include "shell/saved_game_state.h"
#include "shell/start_busy_pointer.h"
#include "shell/tutor.h"
#include "shell/widgets/newsletter.h"
#include "view/back_buffer.h"
#include "view/card_images.h"
#include "view/table_layout.h"

namespace {

constexpr std::string_view kCfg = cfg_key::kFile;
constexpr const char* kRunningSeriesFile = "DATA\\Series_e01.dat";

bool AskOkCancel(const std::string& text, platform::MsgIcon icon) {
  platform::MessageRequest request;
  request.text = text;
  request.icon = icon;
  request.buttons = platform::MsgButtons::OkCancel;
  return platform::ShowMessageBox(request) == platform::kResultOk;
}

void RememberSavedGamesFolder(const QString& file) {
  platform::IniFile cfg(kCfg);
  WriteSetting(cfg, cfg_key::kSaveFolder, platform::ToAnsi(QDir::toNativeSeparators(QFileInfo(file).absolutePath())));
}

// The form's score and clock after the table changed under them.
void ShowScoreAndClock() {
  if (CommandWindow* window = MainCommandWindow()) {
    window->ShowScore(GetRunningScore());
    window->RefreshGameClock();
    window->UpdateMainCaption();
  }
}

// Modes 1 and 3 once the file is read and checked: the running game is left,
// then the saved one takes the table.
bool PutSavedGameOnTable(const SavedGame& game) {
  if (!ConfirmAbandonGame()) {
    RepaintMainWindows();
    return false;
  }
  if (FinishGame()) return false;
  const SavedGameApplied applied = ApplySavedGame(game);
  if (!applied.loaded) {
    platform::ShowErrorBox("The rules of game " + IntToStr(game.game) + " cannot be read.");
    return false;
  }
  ApplyCardSize();
  PrepareTable();
  // Preparing the table read the game's rules again.
  ApplySavedRuleValues(game);
  if (CommandWindow* window = MainCommandWindow()) {
    // A game put on the table from a file is a dealt game like any other:
    // New, Restart and their keys work on it, even as the first of the run.
    if (!window->ButtonEnabled(GameCommand::New, Toolbar::Large)) EnableGameMenus(true);
    window->SyncAutoPlayMenu(game.game);
  }
  StartNewGame(false, false, DealMode::SettingsNumber, false);
  RestoreUndoCounters();
  ShowScoreAndClock();
  return true;
}

// The first snapshot of the undo side: the position right after the deal.
void LoadFirstUndoSnapshot() {
  if (!Engine().undoSteps.empty()) LoadTableSnapshot(Engine().undoSteps.front().position);
}

}  // namespace

std::string SavedGamesFolder() {
  const std::string stored = ReadSetting(platform::IniFile(kCfg), cfg_key::kSaveFolder);
  if (!stored.empty() && QFileInfo(platform::FromAnsi(stored)).isDir()) return stored;
  return GetPersonalFolder();
}

bool SaveGameCommand() {
  if (!GetGameFlag(game_flag::kGameInProgress)) {
    platform::SystemBeep();
    return false;
  }
  FileDialogRequest request;
  request.save = true;
  request.title = QStringLiteral("Save game");
  request.folder = platform::FromAnsi(SavedGamesFolder());
  request.filter = QStringLiteral("Game (*.gam)");
  request.defaultSuffix = QStringLiteral("gam");
  request.suggestedName = SuggestedSaveFileName(GetCfgField(cfg_field::kGameName), GetCfgField(cfg_field::kDealNumber));
  QString file;
  for (;;) {
    file = AskForFileName(request);
    RepaintMainWindows();
    if (file.isEmpty()) return false;
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".gam");
    if (!QFileInfo::exists(file)) break;
    platform::MessageRequest question;
    question.text = "This file already exists.\nReplace existing file?\n" + platform::ToAnsi(file);
    question.icon = platform::MsgIcon::Warning;
    question.buttons = platform::MsgButtons::YesNoCancel;
    question.defaultResult = platform::kResultNo;
    const int answer = platform::ShowMessageBox(question);
    if (answer == platform::kResultYes) break;
    if (answer != platform::kResultNo) return false;
    request.folder = QFileInfo(file).absolutePath();
  }
  std::string error;
  if (!WriteSavedGameFile(platform::ToAnsi(file), CaptureSavedGame(GetElapsedSeconds()), &error)) {
    platform::ShowErrorBox(error);
    return false;
  }
  RememberSavedGamesFolder(file);
  return true;
}

bool OpenSavedGameCommand() {
  if (GetGameFlag(game_flag::kWinningAnimationOn)) return false;
  FileDialogRequest request;
  request.title = QStringLiteral("Open game");
  request.folder = platform::FromAnsi(SavedGamesFolder());
  request.filter = QStringLiteral("Game (*.gam *.GAM)");
  const QString file = AskForFileName(request);
  RepaintMainWindows();
  if (file.isEmpty()) return false;
  return OpenSavedGameFile(platform::ToAnsi(file));
}

bool OpenSavedGameFile(const std::string& name) {
  if (GetGameFlag(game_flag::kWinningAnimationOn)) return false;
  if (!FileExistsByName(name)) {
    ShowInfo("File not found: " + name);
    return false;
  }
  // The whole file is read and checked before the running game is touched.
  const SavedGameDecodeResult read = ReadSavedGameFile(name);
  if (!read.ok()) {
    ShowInfo(read.error);
    return false;
  }
  if (!MainGame().CanPlayOnThisScreen(read.game->game)) return false;
  if (!PutSavedGameOnTable(*read.game)) return false;
  RememberSavedGamesFolder(platform::FromAnsi(name));
  return true;
}

bool RestartGameCommand() {
  if (!GetGameFlag(game_flag::kGameInProgress)) return false;
  if (!GetGameFlag(game_flag::kWonByLastMove) &&
      !AskOkCancel("Restart this game?\rGame number: " + GetCfgField(cfg_field::kDealNumber),
                   platform::MsgIcon::Question)) {
    RepaintMainWindows();
    return false;
  }
  {
    ScopedHourglass hourglass;
    RepaintMainWindows();
    if (FinishGame()) return false;
    LoadFirstUndoSnapshot();
    ClearHistory(HistorySide::kUndo);
    ClearHistory(HistorySide::kRedo);
    MainGame().SetWord(state::kStockPassCount, 1);
    SetCfgField(cfg_field::kGameScore, "0");
    CheckSpecialGameState();
    PlaySoundByName("Restart", CfgFlag(cfg_field::kSoundsRestart));
  }
  if (CommandWindow* window = MainCommandWindow()) window->SyncAutoPlayMenu(CfgNumber(cfg_field::kGameNumber, -1));
  // The restarted game's clock runs from zero.
  SetGameClockSeconds(0, true);
  // The restarted deal is dealt again before the player's eyes, as a new one.
  StartNewGame(false, true, DealMode::SettingsNumber, false);
  RestoreUndoCounters();
  ShowScoreAndClock();
  return true;
}

bool SetBookmarkCommand() {
  if (!GetGameFlag(game_flag::kGameInProgress)) {
    platform::SystemBeep();
    return false;
  }
  if (!AskOkCancel("Insert bookmark?", platform::MsgIcon::Information)) return false;
  std::string error;
  if (!WriteBookmark(CaptureSavedGame(GetElapsedSeconds()), &error)) {
    platform::ShowErrorBox(error);
    return false;
  }
  if (CommandWindow* window = MainCommandWindow()) window->Command(GameCommand::GoToBookmark)->setEnabled(true);
  return true;
}

bool GoToBookmarkCommand() {
  if (!AskOkCancel("Go to bookmark?", platform::MsgIcon::Information)) return false;
  if (!GetGameFlag(game_flag::kGameInProgress)) {
    platform::SystemBeep();
    return false;
  }
  SavedGameDecodeResult read;
  {
    ScopedHourglass hourglass;
    read = ReadBookmark();
  }
  if (!read.ok()) {
    ShowInfo(read.error);
    return false;
  }
  // A bookmark belongs to the game it was set in; another game's position
  // would not fit this table.
  if (read.game->game != CfgNumber(cfg_field::kGameNumber, -1) ||
      read.game->dealNumber != GetCfgField(cfg_field::kDealNumber)) {
    ShowInfo("The bookmark belongs to another game.");
    return false;
  }
  {
    ScopedHourglass hourglass;
    ApplyBookmark(*read.game);
    RedrawTable();
    CheckSpecialGameState();
  }
  ShowScoreAndClock();
  return true;
}

bool HoldAndExitSave() {
  if (!GetGameFlag(game_flag::kGameInProgress)) return true;
  const HoldOutcome outcome = HoldGame(CaptureSavedGame(GetElapsedSeconds()));
  if (outcome.result != HoldResult::kHeld) {
    platform::ShowErrorBox(outcome.message);
    return false;
  }
  // The held game neither counts as lost nor keeps its bookmark.
  DeleteBookmarkFile();
  StopGameClock();
  SetGameFlag(game_flag::kGameInProgress, 0);
  FinishGame();
  if (CommandWindow* window = MainCommandWindow()) window->Command(GameCommand::GoToBookmark)->setEnabled(false);
  return true;
}

bool ResumeHeldGameAtStart() {
  if (!HeldGameFilesExist()) {
    // A series the player left went with the run that left it: one still
    // here was cut short by a kill or a crash, and may go on.
    if (!FileExistsByName(kRunningSeriesFile)) return false;
    LowerStartBusyPointer();
    if (OfferInterruptedSeries()) return true;
    DeleteFileByName(kRunningSeriesFile);
    return false;
  }
  HeldGameToResume found = FindHeldGameToResume();
  if (!found.messages.empty()) LowerStartBusyPointer();
  for (const std::string& message : found.messages) ShowInfo(message);
  if (!found.game) return false;
  if (!MainGame().CanPlayOnThisScreen(found.game->game)) {
    LowerStartBusyPointer();
    ShowInfo(SetHeldGameAside(found.fileName, "The game needs a larger screen."));
    return false;
  }
  const bool loaded = PutSavedGameOnTable(*found.game);
  if (loaded) DeleteFileByName(found.fileName);
  // The series that was running when the game was held goes on with it.
  if (FileExistsByName(kRunningSeriesFile)) {
    ResumeRunningSeries();
    return true;
  }
  return loaded;
}

bool GameFileCommandAvailable(GameFileCommand) { return true; }

void RunGameFileCommand(GameFileCommand command) {
  // Nothing is saved or loaded in the middle of a move the demo is making.
  if (IsEngineBusy()) return;
  switch (command) {
    case GameFileCommand::Save: SaveGameCommand(); break;
    case GameFileCommand::OpenSavedGame: OpenSavedGameCommand(); break;
    case GameFileCommand::InsertBookmark: SetBookmarkCommand(); break;
    case GameFileCommand::GoToBookmark: GoToBookmarkCommand(); break;
    case GameFileCommand::HoldAndExit:
      if (CommandWindow* window = MainCommandWindow()) {
        SetGameFlag(game_flag::kMainWindowActive, 1);
        window->Window()->close();
      }
      break;
    case GameFileCommand::Newsletter: ShowNewsletterDialog(); break;
  }
}
