#pragma once
// The road from the program's entry to its message loop and back: the lock on
// the data folder, the engine's globals, the splash, the main window made and
// placed, and everything let go again at the end.
#include <QLockFile>
#include <memory>

class TfrmMain;

// The program from its entry to the shown main window; false when it must
// not run (the data folder or the settings file is unusable, or another copy
// runs).
struct ProgramSession {
  std::unique_ptr<QLockFile> lock;
  std::unique_ptr<TfrmMain> form;
  ProgramSession();
  ~ProgramSession();
  ProgramSession(ProgramSession&&) noexcept;
};
bool StartProgram(ProgramSession& session);
// A session that logs out, or a kill, closes the main window as its close
// button does: the game in progress ends as usual and the lock is given back.
void CloseOnTerminationSignals(ProgramSession& session);
// After the message loop: the form goes, then the engine's globals and the
// resource library.
void EndProgram(ProgramSession& session);
