#include "shell/customize_command.h"

#include <QApplication>

#include "customisation/widgets/customize_form.h"
#include "customisation/widgets/customize_sub_dialogs.h"
#include "customisation/widgets/table_customize_host.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/main_windows.h"
#include "shell/main_form.h"
#include "shell/main_startup.h"
#include "view/widgets/table_widget.h"
#include "view/winning_animations.h"

namespace {

constexpr int kDefaultCursor = 10;

void SetTableCursor(TfrmMain& form, int code) {
  if (code == kDefaultCursor) {
    form.imgSfondo->unsetCursor();
    return;
  }
  form.imgSfondo->setCursor(ProgramCursor(code));
}

// Plays the chosen winning animation at the chosen card speed while the
// dialog is hidden; the stored speed comes back afterwards.
void PreviewWinningAnimation(const TfrmCustomize& dialog) {
  RepaintMainWindows();
  const std::string storedSpeed = GetCfgField(cfg_field::kCardMoveSpeed);
  SetCfgField(cfg_field::kCardMoveSpeed, IntToStrZero(dialog.ChosenCardSpeed(), 2));
  PlayWinningAnimationInterruptible(dialog.ChosenWinningAnimation(), dialog.ChosenWinningSeconds());
  SetCfgField(cfg_field::kCardMoveSpeed, storedSpeed);
  RepaintMainWindows();
}

}  // namespace

void ShowCustomizeDialog(int page) {
  TfrmMain* form = frmMain();
  if (!form) return;
  TableCustomizeHost host;
  host.applyMainWindowOptions = [form](bool large, bool flat, bool time, bool score) {
    form->ApplyToolbarIconSize(large, false);
    form->ApplyToolbarFlat(flat, false);
    form->ApplyShowTime(time, false);
    form->ApplyShowScore(score, false);
  };
  host.setMainCursor = [form](int code) { SetTableCursor(*form, code); };
  host.syncAutoPlayMenu = [form](int game) { form->SyncAutoPlayMenu(game); };

  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmCustomize dialog(host, form);
  dialog.SetRequestedPage(page);
  QApplication::restoreOverrideCursor();
  for (;;) {
    dialog.exec();
    if (!dialog.PreviewRequested()) break;
    PreviewWinningAnimation(dialog);
    dialog.ClearPreviewRequest();
  }
}

void WireCustomizeCommands(TfrmMain& form) {
  InstallCustomizeSubDialogs();
  const std::pair<QAction*, int> commands[] = {
      {form.mnuCustomize, TfrmCustomize::kGeneralPage},
      {form.mnuPopChangeCardSet, TfrmCustomize::kCardsPage},
      {form.mnuPopChangeDeck, TfrmCustomize::kDecksPage},
      {form.mnuPopChangebackground, TfrmCustomize::kBackgroundsPage},
  };
  for (const auto& [action, page] : commands)
    QObject::connect(action, &QAction::triggered, &form, [page = page] { ShowCustomizeDialog(page); });
}
