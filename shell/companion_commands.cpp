/*
 * Connects the menu items of the card counter, comments, tips and about box, and handles the
 * counter at start and close. The dialogs are created for each use, while the counter is created
 * once during wiring and then shown or hidden. Wiring must come before the start-up functions,
 * which rely on its handlers and counter.
 */
#include "shell/companion_commands.h"

#include <memory>

#include "foundation/cfg_settings.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ini_file.h"
#include "shell/command_window.h"
#include "shell/game_flow.h"
#include "shell/widgets/about_form.h"
#include "shell/widgets/card_counter_form.h"
#include "shell/widgets/comments_form.h"
#include "shell/widgets/tips_form.h"

namespace {

constexpr std::string_view kCompanionCfg = cfg_key::kFile;

// A dialog of a command: created under the hourglass, shown modally, freed,
// and the main windows repainted.
template <typename Form>
void ShowCommandDialog(QWidget* owner) {
  std::unique_ptr<Form> dialog;
  {
    // The inner block ends the hourglass before exec, so it covers only the construction.
    ScopedHourglass hourglass;
    dialog = std::make_unique<Form>(owner);
  }
  dialog->exec();
  dialog.reset();
  RepaintMainWindows();
}

}  // namespace

void WireCompanionCommands(CommandWindow& window) {
  QWidget* owner = window.Window();
  CreateCardCounter(owner);
  // The handlers keep a reference to `window`, so it must outlive the connections.
  window.OnCommand(GameCommand::CardCounter, [&window] { ToggleCardCounter(window); });
  window.OnCommand(GameCommand::PopCardCounter, [&window] { ToggleCardCounter(window); });
  window.OnCommand(GameCommand::Comments, [owner] { ShowCommandDialog<TfrmComments>(owner); });
  window.OnCommand(GameCommand::TipOfTheDay, [owner] {
    ShowCommandDialog<TfrmTips>(owner);
    owner->repaint();
  });
  window.OnCommand(GameCommand::About, [owner] { ShowCommandDialog<TfrmAbout>(owner); });
}

void ToggleCardCounter(CommandWindow& window) {
  TfrmCardCounter* counter = frmCardCounter();
  if (!counter) return;
  // Read before hide(), which would make it false. The counter is laid out and refreshed while
  // hidden.
  const bool wasVisible = counter->isVisible();
  counter->hide();
  window.Window()->repaint();
  LayoutCardCounter();
  RefreshCardCounter();
  if (!wasVisible) counter->show();
  window.Command(GameCommand::CardCounter)->setChecked(!wasVisible);
}

bool TipsShownAtStart() { return ReadSettingFlag(platform::IniFile(kCompanionCfg), cfg_key::kTipsAtStart); }

void ShowTipsAtStartup(CommandWindow& window) {
  // Goes through the menu item, so a disabled item shows no tips.
  if (TipsShownAtStart()) window.Command(GameCommand::TipOfTheDay)->trigger();
}

void ApplyCardCounterSettingsAtStart(CommandWindow& window) {
  LoadCardCounterSettings();
  // The visibility test matters because toggling a counter already showing would hide it.
  if (ReadSettingFlag(platform::IniFile(kCompanionCfg), cfg_key::kCardCounterVisible) && frmCardCounter() &&
      !frmCardCounter()->isVisible())
    ToggleCardCounter(window);
}

void CloseCardCounter() {
  SaveCardCounterSettings();
  if (TfrmCardCounter* counter = frmCardCounter(); counter && counter->isVisible()) {
    counter->hide();
    RepaintMainWindows();
  }
}
