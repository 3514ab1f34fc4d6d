#include "shell/statistics_commands.h"

#include <QAction>
#include <QApplication>

#include "catalogue/widgets/help_topics.h"
#include "catalogue/widgets/open_game_form.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/messages_delays.h"
#include "foundation/widgets/main_windows.h"
#include "records/widgets/statistics_form.h"
#include "shell/command_window.h"
#include "shell/hi_score_commands.h"
#include "shell/log_statistics_command.h"
#include "shell/records_commands.h"
#include "shell/statistics_refusal.h"
#include "view/pile_markers.h"
#include "view/table_pictures.h"
#include "view/table_window.h"

namespace {

StatisticsFormActions MainWindowStatisticsActions() {
  StatisticsFormActions actions;
  actions.gameNames = GameNamesWithNumbers;
  actions.showHelp = [](int context) { OpenHelp("refer", context); };
  actions.repaintMainWindows = [] {
    RepaintMainWindows();
    // The picked cards of the games that select into the first foundation
    // keep their highlight under the closed dialog.
    if (!Engine().created) return;
    RedrawFoundationOneCards(Pictures().backBuffer, false);
    RedrawFoundationOneCards(WindowCanvas(), true);
  };
  actions.showHiScores = [](int game, QWidget* owner) { ShowHiScoresOf(game, owner); };
  actions.showLog = ShowLogStatisticsOfStatistics;
  return actions;
}

// The main menu's way to the all-games table and the players' chart: a
// statistics dialog that is made for its lists and never shown.
template <typename Click>
void RunFromHiddenStatistics(QWidget* owner, Click click) {
  if (StatisticsRefused()) return;
  TfrmStatistics dialog(MainWindowStatisticsActions(), owner);
  (dialog.*click)();
  RepaintMainWindows();
}

}  // namespace

void ShowGameStatistics(QWidget* owner, int game, const std::string& player) {
  if (StatisticsRefused()) return;
  ShowStatisticsDialog(MainWindowStatisticsActions(), game, player, owner);
}

void AddStatisticsChooserHooks(OpenGameHooks& hooks) {
  hooks.showStatistics = [](int game, const std::string& player) {
    ShowGameStatistics(QApplication::activeModalWidget(), game, player);
  };
}

void WireStatisticsCommands(CommandWindow& window) {
  QWidget* owner = window.Window();
  window.OnCommand(GameCommand::GameStatistics, [owner] { ShowGameStatistics(owner); });
  window.OnCommand(GameCommand::AllGamesStatistics, [owner] { RunFromHiddenStatistics(owner, &TfrmStatistics::btnAllGamesClick); });
  window.OnCommand(GameCommand::PlayersStatistics, [owner] { RunFromHiddenStatistics(owner, &TfrmStatistics::btnPlayersClick); });
}
