#include "shell/widgets/main_startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <map>
#include <vector>

#include "catalogue/favorites_file.h"
#include "engine/card_model.h"
#include "engine/main_game.h"
#include "engine/scores.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/files_shell.h"
#include "foundation/game_state.h"
#include "foundation/program_title.h"
#include "foundation/resource_module.h"
#include "foundation/shared_random.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/msg_advice.h"
#include "platform/ansi_text.h"
#include "platform/data_folder.h"
#include "platform/halt.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/players.h"
#include "shell/command_window.h"
#include "shell/config_file.h"
#include "shell/game_flow.h"
#include "shell/startup_files.h"
#include "view/card_images.h"
#include "view/drag_image.h"
#include "view/table_view_host.h"
#include "view/widgets/table_widget.h"

namespace {

// A built-in card set that some resource libraries lack.
constexpr int kCardSetNotInEveryLibrary = 4;
std::map<int, QCursor>& Cursors() {
  static std::map<int, QCursor> cursors;
  return cursors;
}

constexpr const char* kCursorNames[] = {"CUR_ARROW1A",      "CUR_ARROW2A",      "CUR_RIGHT_HAND1A",
                                        "CUR_RIGHT_HAND2A", "CUR_LEFT_HAND1A",  "CUR_LEFT_HAND2A"};
constexpr const char* kCursorNamesB[] = {"CUR_ARROW1B",      "CUR_ARROW2B",      "CUR_RIGHT_HAND1B",
                                         "CUR_RIGHT_HAND2B", "CUR_LEFT_HAND1B",  "CUR_LEFT_HAND2B"};

constexpr int kFirstCursor = 10, kFirstCursorB = 20, kCursorsInASet = 6;

// The pointers are made from the library when first asked for: a start shows
// one of the twelve, and each costs a picture decode.
void LoadCursors() { Cursors().clear(); }

const char* CursorName(int index) {
  if (index >= kFirstCursor && index < kFirstCursor + kCursorsInASet) return kCursorNames[index - kFirstCursor];
  if (index >= kFirstCursorB && index < kFirstCursorB + kCursorsInASet) return kCursorNamesB[index - kFirstCursorB];
  return nullptr;
}

}  // namespace

QCursor ProgramCursor(int index) {
  const char* name = CursorName(index);
  if (!name) return QCursor(Qt::ArrowCursor);
  auto found = Cursors().find(index);
  if (found == Cursors().end()) found = Cursors().emplace(index, LoadResourceCursor(name)).first;
  return found->second;
}

void ShowTablePointer(QWidget& table, int setting, bool dragging) {
  if (setting == kSystemPointerSetting) {
    table.unsetCursor();
    return;
  }
  // Each pointer of the first set has its dragging variant in the second.
  table.setCursor(ProgramCursor(dragging ? setting + (kFirstCursorB - kFirstCursor) : setting));
}

void InitMainForm(CommandWindow& window) {
  LoadProgramResourceModule();
  LoadCursors();
  InitialiseGameState();
  for (int word : {state::kDraggedCard, state::kExaminedRunTop, state::kTutorMode}) MainGame().SetWord(word, 0);
  MainGame().SetWord(state::kAppliedSpadePictures, 4);

  platform::IniFile cfg(cfg_key::kFile);
  PreferenceLoadHooks hooks;
  hooks.screenColors = GetTableViewHost().DisplayColorCount();
  hooks.applyToolbars = [&window](bool large, bool flat) {
    window.ApplyToolbarIconSize(large, false);
    window.ApplyToolbarFlat(flat, false);
  };
  hooks.afterToolbars = [] {
    if (GetTableViewHost().DisplayColorCount() > 256) return;
    ShowAdviceMessage(
        "At this time your video driver supports 256 colors or less. This program takes advantage of the 16 bit "
        "(65,536 colors) or the 24 bit (16.8 million colors) palettes or higher resolutions. \rIf your video driver "
        "allows High or True color mode settings (16 bit or 24 bit), modify your screen resolution using the Display "
        "Properties Settings in the Control Panel.",
        cfg_key::kAdviceFewColours, 0);
  };
  hooks.afterCardSize = [] {
    if (CfgNumber(cfg_field::kCardSet, 0) == kCardSetNotInEveryLibrary) EnsureDefaultCardSet();
  };
  LoadPreferenceSettings(cfg, hooks);

  const StartupSettings startup = LoadStartupSettings(cfg);
  MainGame().SetWord(state::kFastSearchType, startup.fastSearchType);
  MainGame().SetWord(state::kStatisticsDisabled, startup.disableStatistics ? 1 : 0);
  ShowTablePointer(*window.Table(), startup.cursor, false);
  SetCfgField(cfg_field::kMousePointer, IntToStr(startup.cursor));
  SetCfgCardScoring();
  MainGame().SetWord(state::kHighlightFoundations, startup.highlightMark);
  MainGame().SetWord(state::kRandomGameType, startup.randomGameType);
  RepairPreferenceSettings();
  window.ApplyShowTime(CfgFlag(cfg_field::kShowTime), false);
  window.ApplyShowScore(CfgFlag(cfg_field::kShowScore), false);
  CreateFirstRunPlayers(cfg);
  RefuseUnstorablePlayerNames();
  CountProgramStart(cfg);
  MainGame().SetWord(state::kCardSizeTested, card_size_tested::kAtStartUp);
  MainGame().SetWord(state::kAutoplayAllGames, startup.autoplayAllGames);
  if (startup.autoplayAllGames == 1) {
    if (startup.autoplay) {
      window.Command(GameCommand::AutoPlay)->setChecked(false);
      window.mnuAutoPlayClick();
    }
  } else {
    window.SyncAutoPlayMenu(CfgNumber(cfg_field::kGameNumber, -1));
  }
  ResetCfgCounters();
  if (!CfgFlag(cfg_field::kStatusBar)) window.Find<QWidget>(MainControl::StatusBar)->hide();
  ApplyCardShadowSetting();

  BuildCardList(Engine().cardList);
  PreparePileLists();
  FileMustExist(GetCfgField(cfg_field::kProgramFolder) + "GAMES.DAT");
  if (std::string problem; !LoadGameList(&problem)) {
    // No game can be dealt from data that could not be read: better no start
    // than an empty table with its clock running.
    platform::ShowErrorBox("The game data cannot be used: " + problem + ".\nReinstall the program.", "Error");
    platform::HaltProgram(1);
  }
  if (!ReadSetting(cfg, cfg_key::kOldFavoriteEntry, 0).empty()) MigrateFavouritesSection(cfg);
  const int game = CfgNumber(cfg_field::kGameNumber, -1);
  if (game >= 0 && MainGame().GetGameNameByNumber(game).empty()) {
    SetCfgField(cfg_field::kGameNumber, IntToStrZero(-1, 4));
    SetCfgField(cfg_field::kGameName, "");
  }
  GetTableViewHost().ApplyCardSize();
  MainGame().SetWord(state::kSeriesRunning, 0);
  RandomizeSharedRandom();
  WriteVersionMarker();
  DeleteOldInstallationFiles();
  for (int word : {state::kSmallScreenAdviceShown, state::kCardSetAdviceShown, state::kStockClickPending})
    MainGame().SetWord(word, 0);
  MainGame().SetWord(state::kCardFaceTextKey, -1);
}

QRect KeepOnScreens(const QRect& window, const std::vector<QRect>& screens) {
  if (screens.empty()) return window;
  // Enough of the window (its caption) must show on a screen.
  for (const QRect& screen : screens) {
    const QRect caption(window.left(), window.top(), window.width(), 30);
    const QRect seen = screen.intersected(caption);
    if (seen.width() >= std::min(100, window.width()) && seen.height() >= 20) return window;
  }
  const QRect& screen = screens.front();
  QRect placed(window.topLeft(), window.size().boundedTo(screen.size()));
  placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() - placed.width() + 1));
  placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() - placed.height() + 1));
  return placed;
}

void RestoreMainWindowState(QWidget& form) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  const QSize screenSize = primary ? primary->size() : QSize(1024, 768);
  platform::IniFile cfg(cfg_key::kFile);
  const MainWindowState state = LoadMainWindowState(cfg, screenSize.width(), screenSize.height());
  std::vector<QRect> screens;
  if (primary) screens.push_back(primary->availableGeometry());
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != primary) screens.push_back(screen->availableGeometry());
  const QRect placed =
      KeepOnScreens(QRect(state.left, state.top, std::max(state.width, 320), std::max(state.height, 240)), screens);
  form.move(placed.topLeft());
  form.resize(placed.size());
  if (state.maximized) form.setWindowState(form.windowState() | Qt::WindowMaximized);
}

namespace {

void TellStartFailure(const std::string& text) {
  platform::MessageRequest request;
  request.text = text;
  request.icon = platform::MsgIcon::Error;
  platform::ShowMessageBox(request);
}

// A copy closing right now may still hold the lock for a moment.
constexpr int kLockWaitMs = 100;

std::string DataFolderName() { return platform::ToAnsi(platform::DataFolder()); }

}  // namespace

std::unique_ptr<platform::FolderLock> LockDataFolder() {
  if (const QString problem = platform::PrepareDataFolder(); !problem.isEmpty()) {
    TellStartFailure("The data folder " + DataFolderName() + " " + platform::ToAnsi(problem) + ".\n" +
                     kProgramTitle + " keeps its settings and records there and cannot run without it.");
    return nullptr;
  }
  platform::FolderLock::Outcome outcome{};
  auto lock = platform::FolderLock::Take(platform::DataFolder() + QStringLiteral("/quillbay.lock"), kLockWaitMs,
                                         outcome);
  if (lock) return lock;
  if (outcome == platform::FolderLock::Outcome::kHeldByAnother) {
    platform::MessageRequest request;
    request.text = std::string(kProgramTitle) +
                   " is already running. Only one copy at a time may keep the records of this data folder.";
    request.icon = platform::MsgIcon::Warning;
    platform::ShowMessageBox(request);
  } else {
    TellStartFailure("The lock file of the data folder " + DataFolderName() +
                     " cannot be made, so the records there cannot be kept safe from a second copy of " +
                     kProgramTitle + ".");
  }
  return nullptr;
}

bool SettingsFileCanBeRead() {
  const platform::IniFile cfg(cfg_key::kFile);
  const QString problem = cfg.ReadProblem();
  if (problem.isEmpty()) return true;
  TellStartFailure("The settings file " + platform::ToAnsi(cfg.FileName()) + " cannot be read (" +
                   platform::ToAnsi(problem) + ").\n" + kProgramTitle +
                   " stops without touching it, so that no player or setting it holds is lost. Make it a "
                   "readable file again, or move it away to start with new settings.");
  return false;
}
