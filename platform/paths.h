#pragma once
// The one place where the Windows-style paths of the program ("DATA\Cfg.dat",
// "Data\Stat_scr.dat", the program folder followed by a name) become real
// paths on this machine.
//
// - Backslashes become slashes.
// - A path whose first folder is "DATA" in any case goes to the data folder:
//   $QUILLBAY_DATA when set, else $XDG_DATA_HOME/quillbay/DATA, else
//   ~/.local/share/quillbay/DATA. Records survive a rebuild that way.
// - Other relative paths, and paths below the program folder, are taken
//   relative to the program folder (the folder of the executable).
// - Every part of the path that exists is found whatever the case of its name;
//   a part that does not exist keeps the spelling it was given.
#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Folder of the running executable, without trailing slash.
QString ProgramFolder();
// Tests and tools point the program folder elsewhere; an empty text restores
// the executable's folder.
void SetProgramFolder(const QString& folder);

// The data folder, without trailing slash. Not created here.
QString DataFolder();
// Creates the data folder when it is missing; false when that fails.
bool EnsureDataFolder();

// The real path for a path of the program (bytes in the ANSI code page).
QString ResolvePath(std::string_view programPath);

// A path of the program as a message names it: the real path, with "/"
// between its parts (bytes in the ANSI code page). Every message that names
// a file names it so: the program's own spelling ("Data\Stat.dat" under the
// program folder) is a file nobody can find.
std::string ShownPath(std::string_view programPath);

// The folder part of a resolved path, created with its parents when missing.
bool EnsureParentFolder(const QString& realPath);

}  // namespace platform
