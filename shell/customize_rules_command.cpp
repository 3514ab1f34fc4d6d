#include "shell/customize_rules_command.h"

#include <memory>

#include "catalogue/widgets/customize_rules_form.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/wait_cursor.h"
#include "shell/command_window.h"
#include "shell/delete_game.h"
#include "shell/game_flow.h"

namespace {

constexpr bool kRulesSaveChoice = true;

// The player has agreed to leave the running game: it ends with its records,
// the new game takes the autoplay choice of the game it comes from, and a
// new deal of it starts.
void PlayNewCustomGame(CommandWindow& window, int game, const std::string& name, int baseGame) {
  if (FinishGame()) return;  // a won game: its dialog or the series has taken over
  window.SyncAutoPlayMenu(baseGame);
  window.SaveAutoPlaySetting(game);
  SelectCurrentGame(game, name, TrimRightBlanks(GetCfgField(cfg_field::kPlayer)), DealMode::NewNumber, kRulesSaveChoice);
}

void ShowCustomizeRules(CommandWindow& window) {
  // The customiser reads the rules of the game on the table.
  if (CfgNumber(cfg_field::kGameNumber, -1) < 0) return;
  CustomizeRulesHooks hooks;
  hooks.playNewGame = [&window](int game, const std::string& name, int baseGame) {
    PlayNewCustomGame(window, game, name, baseGame);
  };
  hooks.deleteGame = [](int game, const std::string& name) { return DeleteGame(game, kDeleteFromCustomiser, name); };
  hooks.openChooser = [&window] { window.mnuOpenClick(); };
  std::unique_ptr<TfrmCustomizeRules> dialog;
  {
    WaitCursor hourglass;
    dialog = std::make_unique<TfrmCustomizeRules>(hooks, window.Window());
  }
  if (!dialog->CannotBeCustomized()) dialog->exec();
}

}  // namespace

void WireCustomizeRulesCommand(CommandWindow& window) {
  window.OnCommand(GameCommand::CustomizeRules, [&window] { ShowCustomizeRules(window); });
}
