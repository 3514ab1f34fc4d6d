#include "shell/hi_score_commands.h"

#include "catalogue/widgets/help_topics.h"
#include "foundation/widgets/main_windows.h"
#include "records/widgets/hi_score_form.h"
#include "shell/main_form.h"
#include "shell/records_commands.h"

namespace {

constexpr int kCurrentGame = -1;

}  // namespace

void ShowHiScoresOf(int game, QWidget* owner) {
  HiScoreFormActions actions;
  actions.gameNames = GameNamesWithNumbers;
  actions.showHelp = [](int context) { OpenHelp("refer", context); };
  actions.repaintMainWindows = [] { RepaintMainWindows(); };
  ShowHiScoreDialog(std::move(actions), game, owner);
}

void WireHiScoreCommands(TfrmMain& form) {
  QObject::connect(form.mnuHiScores, &QAction::triggered, &form, [&form] { ShowHiScoresOf(kCurrentGame, &form); });
}
