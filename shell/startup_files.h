#pragma once
// The small file chores of start-up: first-run players, the start counter,
// the version marker beside the program, and the files that earlier
// installations left behind.
#include <string>

#include "platform/ini_file.h"

// "QBYV" + the version tag + ".DAT".
inline constexpr const char* kVersionTag = "0610";
std::string VersionMarkerName();

// When no player is current: "Player 1" becomes the current player and
// "Player 1" to "Player 3" the players. True when it did so.
bool CreateFirstRunPlayers(platform::IniFile& cfg);
// Counts this start in "Parameters"/"Run_Exe", stopping at 51.
void CountProgramStart(platform::IniFile& cfg);
// A settings file damaged outside the program (a disk fault, a write cut
// short, junk put in its place; platform::IniDamage says what counts) is set
// aside before anything reads it: the file as it was is kept beside it as a
// numbered ".bad" copy, the settings that could be read are written back in
// its place, and the user is told once. A sound file is left as it is. False
// only when the mended file could not be written (after the write error).
bool SetAsideDamagedSettingsFile();
// Writes the version marker when it is missing.
void WriteVersionMarker();
// Deletes the picture series and library of earlier installations, each
// series only when its first file exists.
void DeleteOldInstallationFiles();
