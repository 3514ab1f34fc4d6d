#include "shell/program_session.h"

#include <QApplication>

#include "engine/main_game.h"
#include "foundation/resource_module.h"
#include "platform/data_folder.h"
#include "platform/termination_signals.h"
#include "records/damaged_records.h"
#include "shell/caption_macros.h"
#include "shell/game_flow.h"
#include "shell/main_form.h"
#include "shell/main_startup.h"
#include "shell/splash_form.h"

ProgramSession::ProgramSession() = default;
ProgramSession::~ProgramSession() = default;
ProgramSession::ProgramSession(ProgramSession&&) noexcept = default;

bool StartProgram(ProgramSession& session) {
  session.lock = LockDataFolder();
  if (!session.lock) return false;
  // Under the lock no other copy is writing: what a temporary file still
  // holds is the remains of a rewrite that never finished.
  platform::RemoveStaleTemporaryFiles();
  if (!SettingsFileCanBeRead()) {
    session.lock.reset();
    return false;
  }
  ScopedHourglass hourglass;
  InitEngineGlobals();
  QApplication::setApplicationName(QString::fromLatin1(kProgramTitle));
  auto splash = std::make_unique<TfrmSplashForm>();
  splash->show();
  QCoreApplication::processEvents();
  PlaySplashSound();
  session.form = std::make_unique<TfrmMain>();
  RepairDamagedRecordFiles();
  RestoreMainWindowState(*session.form);
  splash->hide();
  return true;
}

void CloseOnTerminationSignals(ProgramSession& session) {
  platform::OnTerminationSignal([&session] {
    if (session.form && !session.form->Closed()) session.form->close();
  });
}

void EndProgram(ProgramSession& session) {
  platform::OnTerminationSignal(nullptr);
  session.form.reset();
  FreeEngineGlobals();
  if (ResourceModuleHandle library = GetResourceModule()) {
    SetResourceModule(nullptr);
    FreeResourceLibrary(library);
  }
  session.lock.reset();
}
