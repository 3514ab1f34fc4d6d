#include "shell/companion_commands.h"

#include <memory>

#include "foundation/widgets/main_windows.h"
#include "platform/ini_file.h"
#include "shell/about_form.h"
#include "shell/card_counter_form.h"
#include "shell/comments_form.h"
#include "shell/game_flow.h"
#include "shell/main_form.h"
#include "shell/tips_form.h"

namespace {

constexpr const char* kCfg = "DATA\\Cfg.dat";

// A dialog of a command: created under the hourglass, shown modally, freed,
// and the main windows repainted.
template <typename Form>
void ShowCommandDialog(TfrmMain* owner) {
  std::unique_ptr<Form> dialog;
  {
    ScopedHourglass hourglass;
    dialog = std::make_unique<Form>(owner);
  }
  dialog->exec();
  dialog.reset();
  RepaintMainWindows();
}

}  // namespace

void WireCompanionCommands(TfrmMain& form) {
  CreateCardCounter(&form);
  TfrmMain* f = &form;
  QObject::connect(form.mnuCardCounter, &QAction::triggered, f, [f] { ToggleCardCounter(*f); });
  QObject::connect(form.mnuPopCardCounter, &QAction::triggered, f, [f] { ToggleCardCounter(*f); });
  QObject::connect(form.mnuComments, &QAction::triggered, f, [f] { ShowCommandDialog<TfrmComments>(f); });
  QObject::connect(form.mnuTips, &QAction::triggered, f, [f] {
    ShowCommandDialog<TfrmTips>(f);
    f->repaint();
  });
  QObject::connect(form.mnuAbout, &QAction::triggered, f, [f] { ShowCommandDialog<TfrmAbout>(f); });
}

void ToggleCardCounter(TfrmMain& form) {
  TfrmCardCounter* counter = frmCardCounter();
  if (!counter) return;
  const bool wasVisible = counter->isVisible();
  counter->hide();
  form.repaint();
  LayoutCardCounter();
  RefreshCardCounter();
  if (!wasVisible) counter->show();
  form.mnuCardCounter->setChecked(!wasVisible);
}

void ShowTipsAtStartup(TfrmMain& form) {
  if (platform::IniFile(kCfg).ReadString("Preference", "Tips_StartUp", "N") != "N") form.mnuTips->trigger();
}

void ApplyCardCounterSettingsAtStart(TfrmMain& form) {
  LoadCardCounterSettings();
  if (platform::IniFile(kCfg).ReadString("Preference", "CardCounter_Visible", "N") == "Y" && frmCardCounter() &&
      !frmCardCounter()->isVisible())
    ToggleCardCounter(form);
}

void CloseCardCounter() {
  SaveCardCounterSettings();
  if (TfrmCardCounter* counter = frmCardCounter(); counter && counter->isVisible()) {
    counter->hide();
    RepaintMainWindows();
  }
}
