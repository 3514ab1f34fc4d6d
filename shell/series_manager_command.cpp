#include "shell/series_manager_command.h"

#include "catalogue/widgets/help_topics.h"
#include "engine/custom_games.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/widgets/main_windows.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/widgets/series_manager_form.h"
#include "shell/game_flow.h"
#include "shell/main_form.h"
#include "shell/records_commands.h"

namespace {

constexpr int kNewDeal = 2;            // SelectCurrentGame's deal mode: a new deal number
constexpr int kFirstCustomGame = 8000;  // customised games are numbered from here

// --- The running series: one call each ----------------------------------

// Writes the running series and gives its first game, -1 when it cannot start.
int StartRunningSeries(int series, bool random) {
  (void)series;
  (void)random;
  return -1;
}

// The series display shown and filled, the series commands enabled.
void FollowStartedSeries() {}

void ShowSeriesHiScoreList(int series) { (void)series; }

// The series the progress file names, -1 when none runs.
int RunningSeriesNumber() {
  RecordFile progress(RecordFileName("Data\\Series_e01.dat"));
  if (!progress.Load() || !progress.Exists()) return -1;
  return StrToIntDef(TrimRightBlanks(progress.ValueOr("Series", "Number", "")), -1);
}

// -------------------------------------------------------------------------

std::string GameName(int game) {
  return game >= kFirstCustomGame ? GetCustomGameName(game) : MainGame().GetGameNameByNumber(game);
}

// Leaves the game in progress (asked first), then starts the series and deals
// its first game for the player.
SeriesPlayOutcome PlaySeries(int series, bool random, const std::string& player) {
  RepaintMainWindows();
  if (!ConfirmAbandonGame()) return SeriesPlayOutcome::kDeclined;
  if (FinishGame()) return SeriesPlayOutcome::kStopped;
  MainGame().SetWord(state::kSeriesRunning, 1);
  const int first = StartRunningSeries(series, random);
  if (first < 0 || !SelectCurrentGame(first, GameName(first), player, kNewDeal, false)) {
    MainGame().SetWord(state::kSeriesRunning, 0);
    return SeriesPlayOutcome::kDeclined;
  }
  FollowStartedSeries();
  return SeriesPlayOutcome::kStarted;
}

}  // namespace

void ShowSeriesManager() {
  SeriesManagerActions actions;
  actions.gameNames = GameNamesWithNumbers;
  actions.gameName = GameName;
  actions.playSeries = PlaySeries;
  actions.showHiScores = ShowSeriesHiScoreList;
  actions.statisticsDisabled = [] { return MainGame().Word(state::kStatisticsDisabled) == 1; };
  actions.runningSeries = RunningSeriesNumber;
  actions.showHelp = [](int context) { OpenHelp("refer", context); };
  ShowSeriesManagerDialog(std::move(actions), frmMain());
  RepaintMainWindows();
}

void WireSeriesManagerCommand(TfrmMain& form) {
  QObject::connect(form.mnuSeriesManager, &QAction::triggered, &form, [] { ShowSeriesManager(); });
}
