#include "shell/widgets/game_won_window.h"

#include <QAction>
#include <QPushButton>

#include "catalogue/widgets/help_topics.h"
#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/messages_delays.h"
#include "foundation/resource_module.h"
#include "foundation/widgets/main_windows.h"
#include "records/widgets/game_won_form.h"
#include "shell/command_window.h"
#include "shell/game_flow.h"
#include "shell/statistics_commands.h"
#include "view/back_buffer.h"

namespace {

// A command of the main window; null when the window does not offer it
// (yet).
QAction* MainAction(GameCommand command) {
  CommandWindow* window = MainCommandWindow();
  return window ? window->LookupCommand(command) : nullptr;
}

// The command's runner; none when the window does not offer the command or
// this build lacks its window, so the dialog's button is never a dead one.
std::function<void()> ActionRunner(GameCommand command) {
  QAction* action = MainAction(command);
  if (!action || !CommandNotAvailableReason(action).isEmpty()) return {};
  return [command] {
    if (QAction* a = MainAction(command); a && a->isEnabled() && !MainWindowClosing()) a->trigger();
  };
}

GameCommand RandomGameCommand() {
  return MainGame().Word(state::kRandomGameType) == 1 ? GameCommand::RandomFromFavorites : GameCommand::RandomFromAll;
}

GameWonActions MainWindowActions() {
  GameWonActions actions;
  actions.newGame = [] {
    if (CommandWindow* window = MainCommandWindow(); window && !MainWindowClosing()) window->mnuNewClick();
  };
  actions.restartGame = [] {
    if (MainWindowClosing()) return;
    PlaySoundByName("Restart", CfgFlag(cfg_field::kSoundsRestart));
    // The same deal number deals the same table again.
    StartNewGame(true, true, DealMode::SettingsNumber, false);
  };
  actions.openGame = ActionRunner(GameCommand::Open);
  actions.selectGame = ActionRunner(GameCommand::SelectGameNumber);
  actions.randomGame = ActionRunner(RandomGameCommand());
  actions.showStatistics = [] {
    if (!MainWindowClosing()) ShowGameStatistics(frmGameWon());
  };
  actions.showHelp = [](int context) { OpenHelp("", context); };
  actions.gameInProgress = [] { return GetGameFlag(game_flag::kGameInProgress) != 0; };
  // The last position stays on the table until the next deal. The table
  // draws its piles for a game on it: the game just ended is drawn as it
  // stood.
  actions.showFinalTable = [] {
    if (MainWindowClosing()) return;
    const int inProgress = GetGameFlag(game_flag::kGameInProgress);
    SetGameFlag(game_flag::kGameInProgress, 1);
    RedrawTable();
    SetGameFlag(game_flag::kGameInProgress, inProgress);
  };
  actions.repaintMainWindows = [] { RepaintMainWindows(); };
  return actions;
}

// A button left disabled says why, in the words of its menu item.
void ExplainDisabledButtons(TfrmGameWon& dialog) {
  const std::pair<QPushButton*, GameCommand> buttons[] = {
      {dialog.btnApriPartita, GameCommand::Open},
      {dialog.btnSelPartita, GameCommand::SelectGameNumber},
      {dialog.btnRandom, RandomGameCommand()},
  };
  for (const auto& [button, command] : buttons)
    button->setToolTip(button->isEnabled() ? QString() : CommandNotAvailableReason(MainAction(command)));
}

// The game and player of the settings store, as the dialog shows them.
GameWonSubject CurrentSubject() {
  GameWonSubject subject;
  subject.gameName = TrimRightBlanks(GetCfgField(cfg_field::kGameName));
  subject.game = MainGame().GetGameNumberByName(subject.gameName);
  subject.player = TrimRightBlanks(GetCfgField(cfg_field::kPlayer));
  subject.statisticsDisabled = MainGame().Word(state::kStatisticsDisabled) == 1;
  return subject;
}

}  // namespace

void ShowGameWonWindow() {
  if (MainWindowClosing()) return;
  TfrmGameWon* dialog = GameWonDialog(MainCommandOwner());
  dialog->SetActions(MainWindowActions());
  dialog->SetSubject(CurrentSubject());
  ExplainDisabledButtons(*dialog);
  dialog->exec();
}
