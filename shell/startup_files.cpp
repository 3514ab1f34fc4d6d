#include "shell/startup_files.h"

#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/files_shell.h"
#include "foundation/text_utils.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "records/record_file.h"
#include "records/record_repair.h"

namespace {
// A first run finds three players, the first of them chosen.
constexpr int kFirstRunPlayers = 3;
// Starts are counted up to this; the offers that wait on a number of starts
// ask for fewer.
constexpr int kStartsCounted = 51;
}  // namespace

std::string VersionMarkerName() { return std::string("QBYV") + kVersionTag + ".DAT"; }

bool CreateFirstRunPlayers(platform::IniFile& cfg) {
  if (!GetCfgField(cfg_field::kPlayer).empty()) return false;
  WriteSetting(cfg, cfg_key::kPlayer, "Player 1");
  for (int k = 1; k <= kFirstRunPlayers; ++k) WriteSetting(cfg, cfg_key::kPlayerName, k, "Player " + IntToStr(k));
  return true;
}

void CountProgramStart(platform::IniFile& cfg) {
  const int runs = ReadSettingInteger(cfg, cfg_key::kProgramStarts);
  if (runs < kStartsCounted) WriteSettingInteger(cfg, cfg_key::kProgramStarts, runs + 1);
}

bool SetAsideDamagedSettingsFile() {
  RecordFile file{std::string(cfg_key::kFile)};
  if (!file.Load() || !file.Exists()) return true;
  platform::IniDamage damage;
  std::string sound = platform::SoundIniText(file.Bytes(), damage);
  if (!damage.Any()) return true;
  StringList reasons;
  if (damage.empty) reasons.push_back("it was empty");
  if (damage.oversized) reasons.push_back("it was far larger than a settings file can be");
  if (damage.cut) reasons.push_back("its last line was cut short");
  if (damage.strayLines) reasons.push_back("it held lines that are no settings");
  std::string told = "The settings file " + ShownPath(file.FileName()) + " was damaged: ";
  for (size_t i = 0; i < reasons.size(); ++i) told += (i > 0 ? "; " : "") + reasons[i];
  if (sound.empty()) return SetAsideUnreadableFile(file, told + ".\nThe settings start from their defaults.");
  file.ReplaceBytes(std::move(sound));
  return StoreRecordRepair(file, told + ".\nThe settings that could be read are kept; the others start from their defaults.");
}

void WriteVersionMarker() {
  const std::string marker = GetCfgField(cfg_field::kProgramFolder) + VersionMarkerName();
  if (FileExistsByName(marker)) return;
  const std::string tag = kVersionTag;
  platform::WriteFileAtomically(platform::ResolvePath(marker),
                                "Quillbay version: " + tag.substr(0, 2) + "." + tag.substr(2, 2) + "\r\n");
}

namespace {

void DeleteIfPresent(const std::string& relativeName) {
  const std::string path = GetCfgField(cfg_field::kProgramFolder) + relativeName;
  if (FileExistsByName(path)) DeleteFileByName(path);
}

bool Present(const std::string& relativeName) {
  return FileExistsByName(GetCfgField(cfg_field::kProgramFolder) + relativeName);
}

}  // namespace

void DeleteOldInstallationFiles() {
  if (Present("IMAGES\\GAME0000.BMP")) {
    for (int n = 0; n <= 100; ++n) DeleteIfPresent("IMAGES\\GAME" + IntToStrZero(n, 4) + ".BMP");
  }
  if (Present("IMAGES\\WB001.BMP")) {
    for (int n = 0; n <= 25; ++n) {
      for (const char* series : {"WB", "WM", "WP"}) DeleteIfPresent(std::string("IMAGES\\") + series + IntToStrZero(n, 3) + ".BMP");
    }
  }
  if (Present("IMAGES\\CB001C.BMP")) {
    for (int n = 1; n <= 5; ++n) {
      for (const char* suit : {"C", "D", "H", "S"}) DeleteIfPresent("IMAGES\\CB" + IntToStrZero(n, 3) + suit + ".BMP");
    }
    for (const char* size : {"CM", "CL"}) {
      for (const char* suit : {"C", "D", "H", "S"}) DeleteIfPresent(std::string("IMAGES\\") + size + "003" + suit + ".BMP");
    }
  }
  DeleteIfPresent("QUILLBAY.DLL");
}
