#include "shell/startup_files.h"

#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/files_shell.h"
#include "foundation/text_utils.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "records/players.h"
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

namespace {

// The players whose lines were left out of the file: their names no longer
// reach the players list.
StringList DroppedPlayers(const std::vector<platform::IniDroppedKey>& droppedKeys) {
  StringList dropped;
  const std::string users = LowerCase(std::string(cfg_key::kUsers));
  const std::string userKey = LowerCase(std::string(cfg_key::kPlayerName.prefix));
  for (const platform::IniDroppedKey& key : droppedKeys)
    if (LowerCase(key.section) == users && LowerCase(key.key).rfind(userKey, 0) == 0 && !key.value.empty())
      dropped.push_back(key.value);
  return dropped;
}

}  // namespace

bool SetAsideDamagedSettingsFile() {
  RecordFile file{std::string(cfg_key::kFile)};
  if (!file.Load() || !file.Exists()) return true;
  platform::IniDamage damage;
  std::vector<platform::IniDroppedKey> droppedKeys;
  std::string sound = platform::SoundIniText(file.Bytes(), damage, &droppedKeys);
  StringList reasons;
  if (damage.empty) reasons.push_back("it was empty");
  if (damage.oversized) reasons.push_back("it was far larger than a settings file can be");
  if (damage.cut) reasons.push_back("its last line was cut short");
  if (damage.strayLines) reasons.push_back("it held lines that are no settings");
  const StringList droppedPlayers = DroppedPlayers(droppedKeys);
  for (const std::string& name : droppedPlayers)
    reasons.push_back("the player \"" + ShownPlayerName(name) +
                      "\" was taken out of the players list, as a player name cannot hold control characters");
  const std::string path = ShownPath(file.FileName());
  auto told = [&reasons, &path] {
    std::string text = "The settings file " + path + " was damaged: ";
    for (size_t i = 0; i < reasons.size(); ++i) text += (i > 0 ? "; " : "") + reasons[i];
    return text + ".";
  };
  if (damage.Any() && sound.empty())
    return SetAsideUnreadableFile(file, told() + "\nThe settings start from their defaults.");
  QString keptAs;
  bool kept = false;
  bool repaired = false;
  if (damage.Any()) {
    kept = file.KeepDamagedCopy(&keptAs);
    repaired = true;
    file.ReplaceBytes(std::move(sound));
    if (!file.Save()) return false;
  }
  // Read from the file as mended: the current player is always one of the
  // players.
  const std::optional<PlayersListRepair> players = PlayersListRepairNeeded(damage.Any());
  if (players) {
    if (!repaired) kept = file.KeepDamagedCopy(&keptAs);
    repaired = true;
    if (!StorePlayersListRepair(*players)) return false;
    reasons.push_back(players->told);
  }
  if (!repaired) return true;
  std::string text = told();
  if (damage.Any()) text += "\nThe settings that could be read are kept; the others start from their defaults.";
  if (!players && !droppedPlayers.empty()) {
    const std::string current = TrimRightBlanks(ReadSetting(platform::IniFile(cfg_key::kFile), cfg_key::kPlayer));
    if (!current.empty()) text += "\n\"" + ShownPlayerName(current) + "\" is the current player.";
  }
  TellRecordRepair(text, kept, keptAs);
  return true;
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
