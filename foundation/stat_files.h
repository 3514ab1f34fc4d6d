#pragma once
// Creating the statistics files and upgrading the hi-score file. Each file
// starts with the section "[Version]" holding "Version=0300". The names are
// taken under the program folder (cfg_field::kProgramFolder); the resolver puts
// "Data\..." in the data folder.
#include <string>

// Creates an empty file when none exists; true when it created one.
bool CreateFileIfMissing(const std::string& fileName);
// Creates "Data\Stat.dat" with its version section when missing; true when it
// created it.
bool CreateStatFileWithVersion();
// The same for "Data\Stat_scr.dat" and "Data\Series_scr.dat".
void CreateStatScoreFiles();
// Rewrites a hi-score file older than version "0300" in the new layout
// (every score line widened to 89 characters and " x"), and turns the
// configuration's old "S" answers of "Cards_Animate" and "ConfirmQuit" into
// "Y"; true when the file was upgraded.
bool UpgradeStatScoreFile();
