#include "shell/running_series.h"

#include <QDateTime>
#include <QPointer>
#include <QToolButton>
#include <functional>
#include <optional>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/program_title.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "records/hi_scores.h"
#include "records/overall_score_rows.h"
#include "records/series_definitions.h"
#include "records/series_progress.h"
#include "records/widgets/series_display_form.h"
#include "shell/command_window.h"
#include "shell/game_flow.h"
#include "shell/held_games.h"
#include "shell/series_full_score.h"
#include "view/back_buffer.h"
#include "view/table_background.h"
#include "view/table_pictures.h"

namespace {

constexpr int kNoSeries = 0;
constexpr int kFirstPosition = 1;

// Owned by the main form; gone with it.
QPointer<TfrmSeriesDisplay> g_display;

std::function<void()>& ManagerOpener() {
  static std::function<void()> open;
  return open;
}

std::function<TfrmSeriesDisplay*()>& DisplayMaker() {
  static std::function<TfrmSeriesDisplay*()> make;
  return make;
}

// EndSeries runs: the game it finishes must not move the series on.
bool g_ending = false;

void SetSeriesPosition(int position) { MainGame().SetWord(state::kSeriesRunning, position); }
int SeriesPosition() { return MainGame().Word(state::kSeriesRunning); }

std::string GameName(int game) { return TrimRightBlanks(MainGame().GetGameNameByNumber(game)); }


// A game whose number no longer names a game (a customised game deleted since
// the series was made) refuses the series.
bool SeriesGamesExist(const StringList& games) {
  for (const std::string& text : games) {
    const int game = StrToIntDef(TrimRightBlanks(text), -1);
    if (game >= 0 && !GameName(game).empty()) continue;
    platform::ShowErrorBox("The series cannot be played: its game " + TrimRightBlanks(text) +
                               " no longer exists.\nEdit the series in the Series Manager.",
                           "Series");
    return false;
  }
  return true;
}

void SetNextEnabled(bool enabled) {
  if (CommandWindow* window = MainCommandWindow()) window->SetCommandEnabled(GameCommand::SeriesNextGame, enabled);
  if (g_display) g_display->btnNext->setEnabled(enabled);
}

bool NextEnabled() {
  if (CommandWindow* window = MainCommandWindow()) return window->CommandEnabled(GameCommand::SeriesNextGame);
  return g_display && g_display->btnNext->isEnabled();
}

long long RecordedTotal(const StringList& lines) {
  long long total = 0;
  for (const SeriesGameResult& result : ProgressResults(lines)) total += result.score;
  return total;
}

}  // namespace

int CurrentSeriesNumber() {
  StringList lines;
  if (!LoadSeriesProgress(lines)) return -1;
  return ProgressSeriesNumber(lines);
}

int StartSeries(int series, bool shuffle, const std::string& player) {
  if (SeriesProgressExists()) EndSeries(false, false);
  SetSeriesPosition(kNoSeries);
  StringList games;
  GetSeriesGames(series, games);
  if (games.empty() || !SeriesGamesExist(games)) return -1;
  const StringList order = SeriesPlayingOrder(games, shuffle);
  const std::string playerName = player.empty() ? GetCfgField(cfg_field::kPlayer) : player;
  if (!SaveSeriesProgress(NewSeriesProgressLines(series, playerName, order))) return -1;
  SetSeriesPosition(kFirstPosition);
  return StrToIntDef(TrimRightBlanks(order.front()), -1);
}

bool PlaySeries(int series, bool shuffle, const std::string& player) {
  // The game in progress is left (asked first) before the series counts it.
  if (!ConfirmAbandonGame() || FinishGame()) return false;
  const int first = StartSeries(series, shuffle, player);
  if (first < 0) return false;
  if (!SelectCurrentGame(first, GameName(first), player, DealMode::NewNumber, false) || !GetGameFlag(game_flag::kGameInProgress)) {
    DeleteSeriesProgress();
    SetSeriesPosition(kNoSeries);
    return false;
  }
  ShowSeriesDisplay(true);
  ShowSeriesProgress();
  EnableSeriesMenus(true);
  ShowSeriesProgress();  // the menus follow the position again
  return true;
}

void RecordSeriesResult(int game, bool won, long long seconds) {
  StringList lines;
  if (!LoadSeriesProgress(lines)) return;
  const int played = RecordResultInProgress(lines, game, won, seconds, GetCfgField(cfg_field::kScoringMode),
                                            GetCfgField(cfg_field::kGameScore), SeriesFullScore);
  SaveSeriesProgress(lines);
  if (played > kNoSeries) SetSeriesPosition(played);
  // The total counts the result at once, also while a lost game waits for
  // Next game; the games shown change when the next one starts.
  if (g_display) {
    g_display->seriesTotal = RecordedTotal(lines);
    ShowSeriesScore();
  }
}

void SeriesNextGame(bool advance) {
  if (g_ending) return;
  StringList lines;
  if (!LoadSeriesProgress(lines) || !NextEnabled()) {
    EndSeries(false, true);
    return;
  }
  // Played counts the game in progress as unfinished: leaving it finishes it,
  // so the next game is one further. Without a game in progress (a lost game
  // already recorded) the next game is the first unplayed one.
  const int position =
      ProgressPlayed(lines, kFirstPosition) + (advance && GetGameFlag(game_flag::kGameInProgress) ? 1 : 0);
  const int count = ProgressGameCount(lines, 0);
  const int next = count >= position ? ProgressGameAt(lines, position) : -1;
  if (next < 0) {
    EndSeries(false, true);
    return;
  }
  // Leaving the game asks the ordinary question, not the series question;
  // the position is back before the game is finished and recorded.
  const int saved = SeriesPosition();
  SetSeriesPosition(kNoSeries);
  const bool leave = ConfirmAbandonGame();
  SetSeriesPosition(saved);
  if (!leave) return;
  if (FinishGame()) return;  // the won game has moved the series on
  ShowSeriesProgress();
  SelectCurrentGame(next, GameName(next), GetCfgField(cfg_field::kPlayer), DealMode::NewNumber, false);
  if (count <= position) SetNextEnabled(false);
}

void ShowSeriesProgress() {
  TfrmSeriesDisplay* display = SeriesDisplay();
  if (!display) return;
  display->ClearGames();
  StringList lines;
  if (!LoadSeriesProgress(lines)) {
    display->update();
    return;
  }
  display->setWindowTitle(platform::FromAnsi("Series: " + TrimRightBlanks(GetSeriesName(ProgressSeriesNumber(lines)))));
  const int count = ProgressGameCount(lines, 1);
  const int done = ProgressPlayed(lines, 2) - 1;
  display->lblCount->setText(platform::FromAnsi(IntToStr(done + 1) + "/" + IntToStr(count) + "  "));
  SetNextEnabled(done + 1 < count);
  const StringList games = ProgressGames(lines);
  auto nameAt = [&](int k) {
    if (k < 1 || k > static_cast<int>(games.size())) return QString();
    return platform::FromAnsi(GameName(StrToIntDef(games[static_cast<size_t>(k - 1)], -1)));
  };
  display->lblPreviousGame->setText(nameAt(done));
  display->lblCurrentGame->setText(nameAt(done + 1));
  display->lblNextGame->setText(nameAt(done + 2));
  const std::vector<SeriesGameResult> results = ProgressResults(lines);
  if (done >= 1 && done <= static_cast<int>(results.size()))
    display->lblWLPrevious->setText(platform::FromAnsi(results[static_cast<size_t>(done - 1)].wonLost));
  display->seriesTotal = RecordedTotal(lines);
  ShowSeriesScore();
  display->update();
}

void ShowSeriesScore() {
  if (!g_display || !g_display->isVisible()) return;
  // A finished game's score is among the recorded ones already.
  const long long current =
      GetGameFlag(game_flag::kGameInProgress) ? StrToIntDef(TrimLeftBlanks(GetCfgField(cfg_field::kGameScore)), 0) : 0;
  g_display->ShowTotal(current);
}

void EnableSeriesMenus(bool on) {
  CommandWindow* window = MainCommandWindow();
  if (!window) return;
  for (GameCommand item : {GameCommand::SeriesNextGame, GameCommand::SeriesDisplay, GameCommand::SeriesSituation,
                           GameCommand::QuitSeries})
    window->SetCommandEnabled(item, on);
  window->SetCommandEnabled(GameCommand::RestartGame, !on);
  // The series' commands are wired before the toolbars are built.
  for (Toolbar bar : {Toolbar::Large, Toolbar::Small}) window->SetButtonEnabled(GameCommand::RestartGame, bar, !on);
}

void EndSeries(bool ask, bool openManager) {
  if (ask) {
    platform::MessageRequest request;
    request.text = "Quit this Series?";
    request.icon = platform::MsgIcon::Question;
    request.buttons = platform::MsgButtons::OkCancel;
    if (platform::ShowMessageBox(request) != platform::kResultOk) return;
  }
  {
    // The game in progress is the series' last result, and nothing more.
    const bool wasEnding = g_ending;
    g_ending = true;
    EnableSeriesMenus(false);
    FinishGame();
    g_ending = wasEnding;
  }
  StringList lines;
  LoadSeriesProgress(lines);
  const SeriesTotals totals = SumSeriesResults(lines);
  const int series = ProgressSeriesNumber(lines);
  if (series >= 0 && totals.results > 0) {
    const QDateTime now = QDateTime::currentDateTime();
    RecordHiScore(false, series, TrimRightBlanks(GetCfgField(cfg_field::kPlayer)), totals.allFull ? "Y" : "N",
                  totals.allWon, now.time(), now.date(), totals.seconds, totals.score,
                  GetCfgField(cfg_field::kScoringMode));
  }
  if (!MainWindowClosing() && MainCommandWindow()) {
    DrawTableBackground(Pictures().backBuffer);
    ShowBackBuffer();
  }
  DeleteSeriesProgress();
  SetSeriesPosition(kNoSeries);
  if (g_display) g_display->hide();
  RepaintMainWindows();
  if (openManager && ManagerOpener()) ManagerOpener()();
}

void SetSeriesManagerOpener(std::function<void()> open) { ManagerOpener() = std::move(open); }

void SetSeriesDisplayMaker(std::function<TfrmSeriesDisplay*()> make) { DisplayMaker() = std::move(make); }

TfrmSeriesDisplay* SeriesDisplay() {
  if (!g_display && DisplayMaker()) g_display = DisplayMaker()();
  return g_display;
}

void ShowSeriesDisplay(bool show) {
  TfrmSeriesDisplay* display = SeriesDisplay();
  if (!display) return;
  // Its first showing places it from its width: its title and games must be
  // in it by then, or they widen it past the main form's edge afterwards.
  if (show && !display->isVisible()) ShowSeriesProgress();
  display->setVisible(show);
  if (show) ShowSeriesScore();
  RepaintMainWindows();
}

void ResumeRunningSeries() {
  StringList lines;
  if (!LoadSeriesProgress(lines)) return;
  SetSeriesPosition(IntMax(kFirstPosition, ProgressPlayed(lines, kFirstPosition)));
  ShowSeriesDisplay(true);
  EnableSeriesMenus(true);
  ShowSeriesProgress();
}

bool OfferInterruptedSeries() {
  StringList lines;
  if (!LoadSeriesProgress(lines)) return false;
  const int count = ProgressGameCount(lines, 0);
  const int position = IntMax(kFirstPosition, ProgressPlayed(lines, kFirstPosition));
  const std::string name = TrimRightBlanks(GetSeriesName(ProgressSeriesNumber(lines)));
  const std::string question = "The series \"" + name + "\" was running when " + kProgramTitle +
                               " stopped unexpectedly (game " + IntToStr(IntMin(position, count)) + " of " +
                               IntToStr(count) + ").\nGo on with the series?";
  if (platform::AskYesNo(question, "Series") != platform::kResultYes) return false;
  ResumeRunningSeries();
  // The game that was being played starts again; after the last game the
  // series waits to be quit, as after a lost last game.
  const int game = ProgressGameAt(lines, position);
  if (game >= 0 && !GameName(game).empty()) {
    SelectCurrentGame(game, GameName(game), GetCfgField(cfg_field::kPlayer), DealMode::NewNumber, false);
    ShowSeriesProgress();
  }
  return true;
}

void LeaveSeriesAtExit() {
  if (!HeldGameFilesExist()) DeleteSeriesProgress();
}

