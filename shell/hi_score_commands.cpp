#include "shell/hi_score_commands.h"

#include "catalogue/widgets/help_topics.h"
#include "foundation/widgets/main_windows.h"
#include "records/record_context.h"
#include "records/widgets/hi_score_form.h"
#include "shell/command_window.h"
#include "shell/records_commands.h"
#include "shell/statistics_refusal.h"
#include "shell/termination_request.h"

namespace {

constexpr int kCurrentGame = -1;

HiScoreFormActions DialogActions() {
  HiScoreFormActions actions;
  actions.gameNames = GameNamesWithNumbers;
  actions.showHelp = [](int context) { OpenHelp("refer", context); };
  actions.repaintMainWindows = [] { RepaintMainWindows(); };
  return actions;
}

}  // namespace

void ShowHiScoresOf(int game, QWidget* owner) { ShowHiScoreDialog(DialogActions(), game, owner); }

void AddHiScoreRecordHooks(RecordHooks& hooks) {
  hooks.announceHiScore = [](int game, int position, const std::string& message) {
    // The result is in the list; a program told to end asks nothing more.
    if (TerminationRequested()) return;
    AnnounceHiScoreDialog(DialogActions(), game, position, message, MainCommandOwner());
  };
}

void WireHiScoreCommands(CommandWindow& window) {
  QWidget* owner = window.Window();
  window.OnCommand(GameCommand::HiScores, [owner] {
    if (!StatisticsRefused()) ShowHiScoresOf(kCurrentGame, owner);
  });
}
