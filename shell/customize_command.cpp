/*
 * Runs the customise dialog modally, showing it again after each preview of the winning animation
 * until it closes with no preview requested. The dialog acts on the main window through callbacks
 * placed in its host. The wiring installs the sub-dialogs, then ties four commands to starting
 * pages of this one dialog.
 */
#include "shell/customize_command.h"

#include <QApplication>

#include "customisation/widgets/customize_form.h"
#include "customisation/widgets/customize_sub_dialogs.h"
#include "customisation/widgets/table_customize_host.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/main_windows.h"
#include "platform/hourglass_pointer.h"
#include "shell/command_window.h"
#include "shell/widgets/main_startup.h"
#include "view/back_buffer.h"
#include "view/widgets/table_widget.h"
#include "view/winning_animations.h"

namespace {


// Plays the chosen winning animation at the chosen card speed while the
// dialog is hidden; the stored speed comes back afterwards.
void PreviewWinningAnimation(const TfrmCustomize& dialog) {
  RepaintMainWindows();
  const std::string storedSpeed = GetCfgField(cfg_field::kCardMoveSpeed);
  // The play call takes no speed argument, so the chosen speed goes in through the settings field.
  SetCfgField(cfg_field::kCardMoveSpeed, IntToStrZero(dialog.ChosenCardSpeed(), 2));
  PlayWinningAnimationInterruptible(dialog.ChosenWinningAnimation(), dialog.ChosenWinningSeconds());
  SetCfgField(cfg_field::kCardMoveSpeed, storedSpeed);
  // The animation's cards leave the table with it.
  RedrawTable();
  RepaintMainWindows();
}

}  // namespace

void ShowCustomizeDialog(int page) {
  CommandWindow* window = MainCommandWindow();
  if (!window) return;
  // Declared before the dialog, so it is destroyed after the dialog that is given it.
  TableCustomizeHost host;
  host.applyMainWindowOptions = [window](bool large, bool flat, bool time, bool score) {
    window->ApplyToolbarIconSize(large, false);
    window->ApplyToolbarFlat(flat, false);
    window->ApplyShowTime(time, false);
    window->ApplyShowScore(score, false);
  };
  host.setMainCursor = [window](int code) { ShowTablePointer(*window->Table(), code, false); };
  host.syncAutoPlayMenu = [window](int game) { window->SyncAutoPlayMenu(game); };

  // Covers only the building of the dialog; unless restored before exec, the hourglass would stay
  // over it.
  QApplication::setOverrideCursor(platform::HourglassPointer());
  TfrmCustomize dialog(host, window->Window());
  dialog.SetRequestedPage(page);
  QApplication::restoreOverrideCursor();
  // One dialog object serves all showings, so choices not yet applied survive a preview.
  for (;;) {
    dialog.exec();
    if (!dialog.PreviewRequested()) break;
    // Shown again where it stood, not where the window manager would put a new window.
    const QPoint at = dialog.pos();
    PreviewWinningAnimation(dialog);
    // A request left standing would make the next plain close look like another preview.
    dialog.ClearPreviewRequest();
    dialog.move(at);
  }
}

void WireCustomizeCommands(CommandWindow& window) {
  InstallCustomizeSubDialogs();
  const std::pair<GameCommand, int> commands[] = {
      {GameCommand::Customize, TfrmCustomize::kGeneralPage},
      {GameCommand::PopChangeCardSet, TfrmCustomize::kCardsPage},
      {GameCommand::PopChangeDeck, TfrmCustomize::kDecksPage},
      {GameCommand::PopChangeBackground, TfrmCustomize::kBackgroundsPage},
  };
  // The init-capture copies the page, since the handler outlives the loop and its array.
  for (const auto& [command, page] : commands) window.OnCommand(command, [page = page] { ShowCustomizeDialog(page); });
}
