#include "shell/series_commands.h"

#include <QAction>
#include <algorithm>

#include "catalogue/widgets/help_topics.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/help_window.h"
#include "foundation/widgets/main_windows.h"
#include "platform/message_box.h"
#include "records/record_context.h"
#include "records/series_definitions.h"
#include "records/widgets/series_display_form.h"
#include "records/widgets/series_end_form.h"
#include "records/widgets/series_hi_score_form.h"
#include "records/widgets/series_situation_form.h"
#include "shell/command_window.h"
#include "shell/game_end_hooks.h"
#include "shell/game_flow.h"
#include "shell/running_series.h"
#include "shell/statistics_refusal.h"
#include "shell/termination_request.h"

namespace {

void OpenSeriesHelp(int context) { OpenHelp("refer", context); }

int SeriesGameCount(int series) {
  StringList games;
  GetSeriesGames(series, games);
  return static_cast<int>(games.size());
}

SeriesLeaveAnswer AskLeaveSeriesGame(const std::string& caption) {
  CommandWindow* window = MainCommandWindow();
  const bool nextEnabled = window && window->CommandEnabled(GameCommand::SeriesNextGame);
  TfrmSeriesEnd dialog(nextEnabled, OpenSeriesHelp, MainCommandOwner());
  dialog.setWindowTitle(QString::fromStdString(caption));
  dialog.exec();
  switch (dialog.Choice()) {
    case TfrmSeriesEnd::kNextGame: return SeriesLeaveAnswer::NextGame;
    case TfrmSeriesEnd::kQuitSeries: return SeriesLeaveAnswer::EndSeries;
    default: return SeriesLeaveAnswer::Cancel;
  }
}

void ToggleSeriesDisplay(CommandWindow& window) {
  TfrmSeriesDisplay* display = SeriesDisplay();
  const bool show = display && !display->isVisible();
  ShowSeriesDisplay(show);
  if (show) ShowSeriesProgress();
  window.Command(GameCommand::SeriesDisplay)->setChecked(show);
}

}  // namespace

std::vector<std::pair<std::string, int>> AllSeriesByName() {
  std::vector<std::pair<std::string, int>> all;
  StringList numbers, names;
  ListUserSeries(numbers, names);
  for (size_t i = 0; i < numbers.size() && i < names.size(); ++i)
    all.emplace_back(TrimRightBlanks(names[i]), StrToIntDef(numbers[i], -1));
  for (int series = kFirstBuiltInSeries; series <= kLastBuiltInSeries; ++series) {
    const std::string name = GetSeriesName(series);
    if (name.empty()) break;
    all.emplace_back(name, series);
  }
  std::stable_sort(all.begin(), all.end(),
                   [](const auto& a, const auto& b) { return LowerCase(a.first) < LowerCase(b.first); });
  return all;
}

void ShowSeriesSituation(int opener) {
  std::unique_ptr<TfrmSeriesSituation> dialog;
  {
    ScopedHourglass hourglass;
    SeriesSituationActions actions;
    actions.seriesName = [](int series) { return GetSeriesName(series); };
    actions.gameName = [](int game) { return TrimRightBlanks(MainGame().GetGameNameByNumber(game)); };
    actions.runningScore = []() -> std::optional<long long> {
      if (!GetGameFlag(game_flag::kGameInProgress)) return std::nullopt;
      return StrToIntDef(TrimLeftBlanks(GetCfgField(cfg_field::kGameScore)), 0);
    };
    actions.statistics = [] {
      if (!StatisticsRefused()) ShowSeriesHiScores(true, 0, "", -1);
    };
    dialog = std::make_unique<TfrmSeriesSituation>(std::move(actions), MainCommandOwner());
    dialog->opener = opener;
  }
  dialog->exec();
  dialog.reset();
  RepaintMainWindows();
}

void ShowSeriesHiScores(bool viewing, int row, const std::string& caption, int series) {
  SeriesHiScoreActions actions;
  actions.seriesNames = AllSeriesByName;
  actions.showHelp = OpenSeriesHelp;
  ShowSeriesHiScoreDialog(std::move(actions), viewing, row, caption, series >= 0 ? series : CurrentSeriesNumber(),
                          MainCommandOwner());
  RepaintMainWindows();
}

TfrmSeriesDisplay* CreateSeriesDisplay() {
  auto* display = new TfrmSeriesDisplay(MainCommandOwner());
  SeriesDisplayActions actions;
  actions.nextGame = [] { SeriesNextGame(true); };
  actions.endSeries = [] { EndSeries(true, true); };
  actions.situation = [] { ShowSeriesSituation(1); };
  actions.shownChanged = [](bool shown) {
    if (CommandWindow* window = MainCommandWindow()) window->Command(GameCommand::SeriesDisplay)->setChecked(shown);
  };
  display->SetActions(std::move(actions));
  return display;
}

void AddSeriesRecordHooks(RecordHooks& hooks) {
  hooks.seriesGameCount = SeriesGameCount;
  hooks.seriesName = [](int series) { return GetSeriesName(series); };
  hooks.announceSeriesHiScore = [](int series, int position, const std::string& message) {
    // The result is in the list; a program told to end asks nothing more.
    if (TerminationRequested()) return;
    ShowSeriesHiScores(false, position, message, series);
  };
}

void WireSeriesCommands(CommandWindow& window) {
  window.OnCommand(GameCommand::SeriesNextGame, [] { SeriesNextGame(true); });
  QAction* display = window.Command(GameCommand::SeriesDisplay);
  window.OnCommand(GameCommand::SeriesDisplay, [&window, display] {
    // The handler switches the tick itself, as the display's own show and hide do.
    display->setChecked(!display->isChecked());
    ToggleSeriesDisplay(window);
  });
  window.OnCommand(GameCommand::SeriesSituation, [] { ShowSeriesSituation(1); });
  window.OnCommand(GameCommand::SeriesHiScores, [] {
    if (!StatisticsRefused()) ShowSeriesHiScores(true, 0, "", -1);
  });
  window.OnCommand(GameCommand::QuitSeries, [] { EndSeries(true, true); });

  GameEndHooks endHooks = GetGameEndHooks();
  endHooks.seriesName = [] { return GetSeriesName(CurrentSeriesNumber()); };
  endHooks.askLeaveSeriesGame = AskLeaveSeriesGame;
  endHooks.seriesNextGame = SeriesNextGame;
  endHooks.endSeries = [] { EndSeries(false, false); };
  endHooks.recordSeriesResult = RecordSeriesResult;
  SetGameEndHooks(std::move(endHooks));
  SetSeriesDisplayMaker(CreateSeriesDisplay);
  EnableSeriesMenus(false);
}
