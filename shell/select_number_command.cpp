#include "shell/select_number_command.h"

#include <QApplication>

#include "catalogue/widgets/select_game_number_form.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/widgets/main_windows.h"
#include "shell/command_window.h"
#include "shell/game_flow.h"
#include "shell/log_statistics_command.h"

namespace {

constexpr bool kNumberSaveChoice = true;

void PlayChosenDeal(int game, const std::string& name, const std::string& deal) {
  if (!ConfirmAbandonGame()) return;
  if (FinishGame()) return;
  SetCfgField(cfg_field::kDealNumber, deal);
  SelectCurrentGame(game, name, TrimRightBlanks(GetCfgField(cfg_field::kPlayer)), DealMode::SettingsNumber, kNumberSaveChoice);
}

void ShowSelectGameNumber(QWidget* owner) {
  SelectGameNumberHooks hooks;
  hooks.playDeal = PlayChosenDeal;
  hooks.showLog = [owner] { return ShowLogStatisticsWindow(QApplication::activeModalWidget(), owner); };
  TfrmSelectGameNumber dialog(hooks, owner);
  dialog.exec();
  RepaintMainWindows();
}

}  // namespace

void WireSelectNumberCommand(CommandWindow& window) {
  QWidget* owner = window.Window();
  window.OnCommand(GameCommand::SelectGameNumber, [owner] { ShowSelectGameNumber(owner); });
}
