#include "shell/log_statistics_command.h"

#include <QAction>
#include <QComboBox>

#include "catalogue/widgets/help_topics.h"
#include "catalogue/widgets/open_game_form.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/messages_delays.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ansi_text.h"
#include "records/players.h"
#include "records/statistics_values.h"
#include "records/widgets/form_parts.h"
#include "records/widgets/game_won_form.h"
#include "records/widgets/statistics_form.h"
#include "shell/command_window.h"
#include "shell/game_flow.h"
#include "shell/statistics_refusal.h"

namespace {

constexpr bool kSaveChoice = true;

// A window put out of sight while the player is asked to leave the game; a
// modal chooser stays in its run, to come back when the game is kept.
class OutOfSight {
 public:
  explicit OutOfSight(QWidget* window) : window_(window), wasShown_(window && window->isVisible()) {
    if (wasShown_) records_forms::SetShownKeepingModalRun(window_, false);
  }
  void Restore() const {
    if (wasShown_) records_forms::SetShownKeepingModalRun(window_, true);
  }
  // Shown again first: a dialog hidden behind its back would not end its
  // modal run on closing. Nothing is painted in between.
  void Close() const {
    if (!wasShown_) return;
    records_forms::SetShownKeepingModalRun(window_, true);
    window_->close();
  }

 private:
  QWidget* window_;
  bool wasShown_;
};

// The chooser and the game-won dialog go out of sight while the player is
// asked; a game started closes them, the running game kept brings them back.
bool PlayLoggedDeal(int game, const std::string& name, const std::string& deal) {
  const OutOfSight chooser(frmOpenGame());
  const OutOfSight gameWon(frmGameWon());
  RepaintMainWindows();
  if (!ConfirmAbandonGame()) {
    chooser.Restore();
    gameWon.Restore();
    RepaintMainWindows();
    return false;
  }
  if (!FinishGame()) {
    SetCfgField(cfg_field::kDealNumber, deal);
    SelectCurrentGame(game, name, TrimRightBlanks(GetCfgField(cfg_field::kPlayer)), DealMode::SettingsNumber, kSaveChoice);
  }
  chooser.Close();
  gameWon.Close();
  return true;
}

StringList ItemsOf(const QComboBox* box) {
  StringList items;
  for (int i = 0; i < box->count(); ++i) items.push_back(platform::ToAnsi(box->itemText(i)));
  return items;
}

StringList SortedGameNames() {
  StringList names;
  MainGame().GetSortedGameNames(names);
  return names;
}

}  // namespace

StatisLogActions MainWindowLogActions() {
  StatisLogActions actions;
  actions.gameNumberOf = [](const std::string& name) { return MainGame().GetGameNumberByName(name); };
  actions.playDeal = PlayLoggedDeal;
  actions.showHelp = [](int context) { OpenHelp("refer", context); };
  actions.repaintMainWindows = [] { RepaintMainWindows(); };
  return actions;
}

bool ShowLogStatisticsWindow(QWidget* callingForm, QWidget* owner) {
  if (StatisticsRefused()) return false;
  return ShowLogStatistics(MainWindowLogActions(), LoadPlayers(), SortedGameNames(), callingForm, owner);
}

void WireLogStatisticsCommand(CommandWindow& window) {
  QWidget* owner = window.Window();
  window.OnCommand(GameCommand::LogStatistics, [owner] { ShowLogStatisticsWindow(nullptr, owner); });
}

bool ShowLogStatisticsOfStatistics(TfrmStatistics& dialog) {
  return ShowLogStatistics(MainWindowLogActions(), ItemsOf(dialog.cboPlayers), ItemsOf(dialog.cboGames), &dialog,
                           &dialog);
}
