#pragma once
// The road from the program's entry to its message loop: the engine's
// globals, the main initialisation (resource library, pointers, settings,
// players, start counter, deck table, game list, version marker), the main
// window's place on the screen, and the lock that keeps a second running copy
// from writing the same records.
#include <QCursor>
#include <QRect>
#include <QString>
#include <memory>

#include <QLockFile>
#include <vector>
class TfrmMain;

// Run by the main form as it is created.
void InitMainForm(TfrmMain& form);
// Places the main form from the settings, on a screen that can show it.
void RestoreMainWindowState(TfrmMain& form);
// A window rectangle moved (and shrunk) until it lies on one of the screens.
QRect KeepOnScreens(const QRect& window, const std::vector<QRect>& screens);

// This start created the first players (the data folder was new).
bool FirstRunOfThisStart();
// Pointer index 10..15 or 20..25 of the resource library; the arrow for others.
QCursor ProgramCursor(int index);

// The lock file in the data folder, made when missing; null, after telling
// the user what is wrong, when the folder cannot hold the records (a file in
// its place, read-only, not creatable) or another copy of the program holds it.
std::unique_ptr<QLockFile> LockDataFolder();
// False, after telling the user, when "DATA\Cfg.dat" exists but cannot be
// read: the program must then not run, since its first-run logic would write
// default players over the settings it could not see.
bool SettingsFileCanBeRead();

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
