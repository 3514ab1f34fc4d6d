#include "shell/program_session.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "catalogue/custom_games_file_edits.h"
#include "catalogue/game_deletion.h"
#include "engine/main_game.h"
#include "engine/scoped_roles.h"
#include "foundation/program_title.h"
#include "foundation/resource_module.h"
#include "platform/data_folder.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/termination_signals.h"
#include "platform/widgets/widget_dialogs.h"
#include "records/damaged_records.h"
#include "shell/game_flow.h"
#include "shell/player_message_boxes.h"
#include "shell/start_busy_pointer.h"
#include "shell/startup_files.h"
#include "shell/widgets/main_form.h"
#include "shell/widgets/main_startup.h"
#include "shell/widgets/startup_splash.h"

namespace {

// A close refused for the moment (a move or the demo under way) is asked
// again after this long.
constexpr int kCloseRetryMs = 50;

// Every question and message on the screen goes as its Cancel would; the
// code that waited on it sees the termination and stops.
void DismissOpenDialogs() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  // The innermost first; each reject lets its own waiting loop end.
  for (int guard = 0; guard < 64; ++guard) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) break;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
    if (QApplication::activeModalWidget() == modal) modal->hide();
  }
}

void CloseForTermination(ProgramSession& session) {
  // Still starting: the start itself sees the request and stops.
  if (!session.form) return;
  // A question or message opened since the signal (one the code that was
  // running went on to) goes as well: no one is there to answer it, and the
  // close may be waiting on the code behind it.
  DismissOpenDialogs();
  if (!session.form->Closing()) session.form->close();
  if (session.form->Closed()) {
    // Ends the message loop also where a window of the program is still up;
    // does nothing before the loop runs.
    QCoreApplication::quit();
    return;
  }
  // Refused for now (an animation or the demo ends its step first).
  QTimer::singleShot(kCloseRetryMs, session.queuedCalls.get(), [&session] { CloseForTermination(session); });
}

}  // namespace

ProgramSession::ProgramSession() = default;
ProgramSession::~ProgramSession() = default;
ProgramSession::ProgramSession(ProgramSession&&) noexcept = default;

void PrepareProgramApplication() {
  platform::InstallWidgetMessageBoxes();
  platform::InstallFontSubstitutes();
}

bool StartProgram(ProgramSession& session) {
  // A signal reaches the program only through its event loop, which has not
  // run yet: nothing of this session is lost here.
  SetTerminationRequested(false);
  platform::HoldBackMessageBoxes(false);
  session.lock = LockDataFolder();
  if (!session.lock) return false;
  // Under the lock no other copy is writing: what a temporary file still
  // holds is the remains of a rewrite that never finished.
  platform::RemoveStaleTemporaryFiles();
  if (!SettingsFileCanBeRead()) {
    session.lock.reset();
    return false;
  }
  // Before anything reads a setting: what is read must be what stays.
  SetAsideDamagedSettingsFile();
  // Down again once the first activation has the table up (or asks).
  RaiseStartBusyPointer();
  session.playerMessages = std::make_unique<ScopedRole<PlayerMessages>>(ProgramPlayerMessages());
  InitEngineGlobals();
  QApplication::setApplicationName(QString::fromLatin1(kProgramTitle));
  // Asked for before the resource library is loaded, as the start always has
  // been: its "Splash" sound is not reachable yet, so no sound module is
  // opened while the program starts.
  PlaySplashSound();
  session.splash = std::make_unique<StartupSplash>();
  session.form = std::make_unique<TfrmMain>();
  RepairDamagedRecordFiles();
  CompleteInterruptedGameDeletion();
  RepairDamagedCustomGamesFile();
  RestoreMainWindowState(*session.form);
  if (TerminationRequested()) {
    EndProgram(session);
    return false;
  }
  session.splash->CloseOncePainted(*session.form);
  return true;
}

void CloseOnTerminationSignals(ProgramSession& session) {
  platform::OnTerminationSignal([&session] {
    SetTerminationRequested(true);
    // What fails from now on (a record file that cannot be written as the
    // game in progress ends) is left for the next start: the finished game's
    // journal keeps it.
    platform::HoldBackMessageBoxes(true);
    DismissOpenDialogs();
    // Once the loops of the dismissed dialogs have ended.
    QTimer::singleShot(0, session.queuedCalls.get(), [&session] { CloseForTermination(session); });
  });
}

void EndProgram(ProgramSession& session) {
  platform::OnTerminationSignal(nullptr);
  platform::HoldBackMessageBoxes(false);
  LowerStartBusyPointer();
  session.splash.reset();
  session.form.reset();
  FreeEngineGlobals();
  session.playerMessages.reset();
  if (ResourceModuleHandle library = GetResourceModule()) {
    SetResourceModule(nullptr);
    FreeResourceLibrary(library);
  }
  session.lock.reset();
}
