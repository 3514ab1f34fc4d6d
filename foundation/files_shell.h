#pragma once
// Files, folders and the desktop shell. Every name is a path of the program
// (Windows style); the platform's resolver finds the real file.
#include <string>

bool MakeTempFileName(const std::string& folder, const std::string& prefix, std::string& name);
bool DeleteFileByName(const std::string& name);
bool DirectoryExists(const std::string& folder);
// Empty: there is no Windows folder here.
std::string WindowsDirWithSlash();
// Size in bytes; -1 when the file cannot be opened.
long long FileSizeOf(const std::string& name);
bool FileExistsByName(const std::string& name);
// A missing file is fatal: message, then the program ends.
void FileMustExist(const std::string& name);
bool ImageFileMustExist(const std::string& name);
std::string GetPersonalFolder();
int GetRunExe();

// Shell results above 32 mean success, as on the original platform.
int ShellOpen(const std::string& file, const std::string& parameters, const std::string& folder, int showMode);
bool OpenLink(const std::string& kind, const std::string& text);
bool IsInstalledFont(const std::string& name);
