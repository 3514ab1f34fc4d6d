#pragma once
// The road from the program's entry to its message loop and back: the lock on
// the data folder, the engine's globals, the splash, the main window made and
// placed, and everything let go again at the end.
#include <QObject>
#include <memory>

#include "platform/folder_lock.h"
#include "shell/termination_request.h"

class TfrmMain;
class StartupSplash;
class PlayerMessages;
template <typename Role>
class ScopedRole;

// The program from its entry to the shown main window; false when it must
// not run (the data folder or the settings file is unusable, or another copy
// runs) or when it was told to end while it started.
struct ProgramSession {
  std::unique_ptr<platform::FolderLock> lock;
  std::unique_ptr<TfrmMain> form;
  // Up from the start until the main window has been painted.
  std::unique_ptr<StartupSplash> splash;
  // What the engine tells the player shows as message boxes from the moment
  // the engine starts until it ends.
  std::unique_ptr<ScopedRole<PlayerMessages>> playerMessages;
  // The context of every call the session queues on the event loop: a call
  // still waiting when the session goes is dropped with it.
  std::unique_ptr<QObject> queuedCalls = std::make_unique<QObject>();
  ProgramSession();
  ~ProgramSession();
  ProgramSession(ProgramSession&&) noexcept;
};
// What the program installs on its application before its start: message
// boxes drawn by the widgets and the fonts that stand in for the ones its
// windows name. The benchmarks and probes of the running program call it
// too, so that none measures a start the player never has.
void PrepareProgramApplication();
bool StartProgram(ProgramSession& session);
// A session that logs out, or a kill, closes the program at any moment, as
// its close button does but without asking: a question or message on the
// screen is dismissed, a start under way stops, the game in progress ends as
// usual and the lock is given back. Set before StartProgram, so a start is
// covered too.
void CloseOnTerminationSignals(ProgramSession& session);
// After the message loop: the form goes, then the engine's globals and the
// resource library.
void EndProgram(ProgramSession& session);
