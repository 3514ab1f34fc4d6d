#include "shell/series_manager_command.h"

#include "catalogue/widgets/help_topics.h"
#include "engine/custom_games.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/widgets/main_windows.h"
#include "records/widgets/series_manager_form.h"
#include "shell/command_window.h"
#include "shell/game_flow.h"
#include "shell/records_commands.h"
#include "shell/running_series.h"
#include "shell/series_commands.h"

namespace {

constexpr int kFirstCustomGame = 8000;  // customised games are numbered from here
constexpr int kFirstHiScoreRow = 0;

std::string SeriesGameName(int game) {
  return game >= kFirstCustomGame ? GetCustomGameName(game) : MainGame().GetGameNameByNumber(game);
}

// The game in progress is left first (asked), so that the manager knows
// whether the player kept it or a won game took over; then the series starts.
SeriesPlayOutcome PlayFromManager(int series, bool random, const std::string& player) {
  RepaintMainWindows();
  if (!ConfirmAbandonGame()) return SeriesPlayOutcome::kDeclined;
  if (FinishGame()) return SeriesPlayOutcome::kStopped;
  return PlaySeries(series, random, player) ? SeriesPlayOutcome::kStarted : SeriesPlayOutcome::kDeclined;
}

void ShowSeriesHiScoresFromManager(int series) { ShowSeriesHiScores(true, kFirstHiScoreRow, "", series); }

}  // namespace

void ShowSeriesManager() {
  SeriesManagerActions actions;
  actions.gameNames = GameNamesWithNumbers;
  actions.gameName = SeriesGameName;
  actions.playSeries = PlayFromManager;
  actions.showHiScores = ShowSeriesHiScoresFromManager;
  actions.statisticsDisabled = [] { return MainGame().Word(state::kStatisticsDisabled) == 1; };
  actions.runningSeries = CurrentSeriesNumber;
  actions.showHelp = [](int context) { OpenHelp("refer", context); };
  ShowSeriesManagerDialog(std::move(actions), MainCommandOwner());
  RepaintMainWindows();
}

void WireSeriesManagerCommand(CommandWindow& window) {
  window.OnCommand(GameCommand::SeriesManager, [] { ShowSeriesManager(); });
  SetSeriesManagerOpener(ShowSeriesManager);
}
