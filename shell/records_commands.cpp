/*
 * Connects the players, single-game and clearing dialogs to the main window. The dialogs get
 * callbacks for the game list, the switch to another game, help and repainting, so the wiring has
 * to run before the commands can open them. Work that comes back from a dialog goes through the
 * game chooser, which may not exist and is tested for null each time.
 */
#include "shell/records_commands.h"

#include <QCheckBox>

#include "catalogue/widgets/fast_search_form.h"
#include "catalogue/widgets/help_topics.h"
#include "catalogue/widgets/open_game_form.h"
#include "customisation/widgets/options_advanced_form.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/main_windows.h"
#include "records/record_context.h"
#include "records/single_game_values.h"
#include "records/widgets/clear_dialogs.h"
#include "records/widgets/players_form.h"
#include "records/widgets/single_game_publish_form.h"
#include "shell/command_window.h"
#include "shell/game_end_hooks.h"
#include "shell/game_flow.h"
#include "view/back_buffer.h"
#include "view/table_background.h"
#include "view/table_pictures.h"

std::vector<std::pair<std::string, int>> GameNamesWithNumbers() {
  StringList names;
  MainGame().GetSortedGameNames(names);
  std::vector<std::pair<std::string, int>> games;
  for (const std::string& name : names) games.emplace_back(name, MainGame().GetGameNumberByName(name));
  return games;
}

namespace {

// Takes the number from characters 5 to 7 of each list line; a line without a number there is left
// out, since the fallback of -1 fails the test.
std::vector<int> StandardGames() {
  std::vector<int> games;
  for (const std::string& line : MainGame().gameList) {
    const int game = StrToIntDef(TrimLeftBlanks(Copy(line, 5, 3)), -1);
    if (game >= 0) games.push_back(game);
  }
  return games;
}

void RefreshWonLostMarks() {
  if (TfrmOpenGame* chooser = frmOpenGame()) chooser->chkWonLostClick();
}

// After "Select" chose another player: the empty table, and the chooser to
// pick the new player's game.
void FollowNewPlayer(CommandWindow& window) {
  // The empty table is drawn into the back buffer first and then shown, so the former player's
  // game is gone from the screen before the chooser opens.
  DrawTableBackground(Pictures().backBuffer);
  ShowBackBuffer();
  TfrmOpenGame* chooser = frmOpenGame();
  if (chooser && !chooser->isVisible()) {
    // The won and lost marks are refreshed before the chooser opens, so that it comes up with
    // those of the new player. A chooser already on the screen is left alone.
    chooser->chkWonLostClick();
    window.mnuOpenClick();
  }
}

}  // namespace

// A "Play this game" button: the chooser and the fast-search window step
// aside while the game is switched (pinned or not), and come back only when
// the switch did not happen.
bool PlayGameFromRecords(int game, const std::string& name) {
  // Remembers just the windows that were visible, so a failed switch does not bring up one the
  // player had closed.
  std::vector<QWidget*> shown;
  for (QWidget* window : {static_cast<QWidget*>(frmOpenGame()), static_cast<QWidget*>(frmFastSearch())})
    if (window && window->isVisible()) {
      window->hide();
      shown.push_back(window);
    }
  RepaintMainWindows();
  // The player is read from the settings at the moment of the switch, so a change made since the
  // dialog was wired is followed.
  const bool switched = SelectCurrentGame(game, name, GetCfgField(cfg_field::kPlayer), DealMode::NewNumber, true);
  if (!switched)
    for (QWidget* window : shown) window->show();
  return switched;
}

void ShowSingleGameValuesDialog(CommandWindow& window) {
  SingleGamePublishActions actions;
  actions.gameNames = GameNamesWithNumbers;
  actions.playGame = PlayGameFromRecords;
  actions.showHelp = [](int context) { OpenHelp("refer", context); };
  ShowSingleGamePublishingDialog(std::move(actions), window.Window());
  RepaintMainWindows();
}

void ShowPlayersDialog(CommandWindow& window, QWidget* owner) {
  // An owner passed in keeps the dialog over that window, as when the chooser opens it. The dialog
  // lives on the stack and exec() returns only once it is closed, so the callbacks may hold
  // `window` by reference.
  TfrmPlayers dialog(owner ? owner : window.Window());
  PlayersActions actions;
  actions.confirmAbandonGame = [](const std::string& question) { return ConfirmAbandonGame(question); };
  actions.finishGame = [] { FinishGame(); };
  actions.playerChanged = [&window] { FollowNewPlayer(window); };
  actions.updateCaption = [&window] { window.UpdateMainCaption(); };
  actions.repaintMainWindows = [] { RepaintMainWindows(); };
  dialog.SetActions(std::move(actions));
  dialog.exec();
}

void AddPlayersChooserHook(OpenGameHooks& hooks) {
  // The main window is looked up at each call instead of being captured, so the hook does nothing
  // when there is none.
  hooks.showPlayers = [] {
    // Over the chooser, which refills its players when the dialog closes.
    if (CommandWindow* window = MainCommandWindow()) ShowPlayersDialog(*window, frmOpenGame());
  };
}

void WireRecordsCommands(CommandWindow& window) {
  // The handlers keep a reference to `window`, which must outlive them.
  window.OnCommand(GameCommand::Players, [&window] { ShowPlayersDialog(window); });
  for (GameCommand single : {GameCommand::SingleGameChampions, GameCommand::PublishSingleGame})
    window.OnCommand(single, [&window] { ShowSingleGameValuesDialog(window); });

  ClearDialogHooks clearHooks;
  clearHooks.gameNames = GameNamesWithNumbers;
  clearHooks.standardGames = StandardGames;
  clearHooks.repaintMainWindows = [] { RepaintMainWindows(); };
  clearHooks.refreshWonLostMarks = RefreshWonLostMarks;
  clearHooks.showHelp = [](int context) { OpenHelp("refer", context); };
  // These hooks capture nothing, so they do not depend on the lifetime of `window`.
  SetClearDialogHooks(std::move(clearHooks));
  TfrmOptionsAdvanced::ClearValuesDialog() = [](QWidget* owner) { ShowClearValuesDialog(owner); };
}
