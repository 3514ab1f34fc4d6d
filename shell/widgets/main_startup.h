#pragma once
// The steps of the program's start: the main initialisation (resource
// library, pointers, settings, players, start counter, deck table, game list,
// version marker), the main window's place on the screen, and the lock that
// keeps a second running copy from writing the same records.
#include <QCursor>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "platform/folder_lock.h"

class CommandWindow;
class QWidget;

// Run by the main form as it is created.
void InitMainForm(CommandWindow& window);
// Places the main form from the settings, on a screen that can show it.
void RestoreMainWindowState(QWidget& form);
// A window rectangle moved (and shrunk) until it lies on one of the screens.
QRect KeepOnScreens(const QRect& window, const std::vector<QRect>& screens);

// Pointer index 10..15 or 20..25 of the resource library; the arrow for others.
QCursor ProgramCursor(int index);
// The pointer setting ("Cursor") that leaves the table the system's own pointer.
inline constexpr int kSystemPointerSetting = 10;
// The table's pointer for a pointer setting: the chosen pointer, or while
// cards are dragged its dragging variant; the system's own arrow either way
// for kSystemPointerSetting.
void ShowTablePointer(QWidget& table, int setting, bool dragging);

// The lock file in the data folder, made when missing; null, after telling
// the user what is wrong, when the folder cannot hold the records (a file in
// its place, read-only, not creatable) or another copy of the program holds it.
std::unique_ptr<platform::FolderLock> LockDataFolder();
// False, after telling the user, when "DATA\Cfg.dat" exists but cannot be
// read: the program must then not run, since its first-run logic would write
// default players over the settings it could not see.
bool SettingsFileCanBeRead();
