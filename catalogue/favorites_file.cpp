#include "catalogue/favorites_file.h"

#include "engine/main_game.h"
#include "foundation/cfg_settings.h"
#include "foundation/shared_random.h"
#include "foundation/text_utils.h"
#include "platform/ini_file.h"

namespace {

constexpr std::string_view kCfgPath = cfg_key::kFile;

std::vector<FavoriteEntry> ReadEntries(const platform::IniFile& cfg) {
  std::vector<FavoriteEntry> entries;
  for (int k = 0;; ++k) {
    const std::string value = cfg.ReadString(kFavoritesSection, FavoriteKey(k), "");
    if (value.empty()) break;
    FavoriteEntry entry;
    if (ParseFavoriteEntry(value, entry)) entries.push_back(std::move(entry));
  }
  return entries;
}

// Entries from index `first` on, under their keys, in one write.
bool WriteEntries(platform::IniFile& cfg, const std::vector<FavoriteEntry>& entries, size_t first = 0) {
  std::vector<std::pair<std::string, std::string>> values;
  for (size_t k = first; k < entries.size(); ++k)
    values.emplace_back(FavoriteKey(static_cast<int>(k)), FavoriteEntryValue(entries[k]));
  return values.empty() || cfg.WriteStrings(kFavoritesSection, values);
}

}  // namespace

std::string FavoriteKey(int k) { return cfg_key::kFavoriteEntry.At(k); }

std::string FavoriteEntryValue(const FavoriteEntry& entry) {
  return IntToStrZero(entry.level, 2) + IntToStrZero(entry.code, 4) + FixWidth(entry.name, kFavoriteNameWidth);
}

bool ParseFavoriteEntry(const std::string& value, FavoriteEntry& entry) {
  const std::string level = Copy(value, 1, 2);
  if (level != "01" && level != "02") return false;
  const std::string code = TrimRightBlanks(Copy(value, 3, 4));
  const bool negative = !code.empty() && code[0] == '-';
  if (!IsDigitsOnly(negative ? code.substr(1) : code) || code.size() == (negative ? 1u : 0u)) return false;
  entry.level = level == "01" ? kFavoriteTopLevel : kFavoriteInFolder;
  entry.code = StrToIntDef(code, 0);
  entry.name = TrimRightBlanks(Copy(value, 7, kFavoriteNameWidth));
  return true;
}

std::vector<FavoriteEntry> ReadFavoriteEntries() { return ReadEntries(platform::IniFile(kCfgPath)); }

bool WriteFavoriteEntries(const std::vector<FavoriteEntry>& entries) {
  platform::IniFile cfg(kCfgPath);
  // The new list, with the keys of a longer old list gone, in one rewrite:
  // a failure or a kill leaves the old list whole, never half of each.
  cfg.BeginBatch();
  std::vector<std::pair<std::string, std::string>> values;
  for (size_t k = 0; k < entries.size(); ++k)
    values.emplace_back(FavoriteKey(static_cast<int>(k)), FavoriteEntryValue(entries[k]));
  values.emplace_back(FavoriteKey(static_cast<int>(entries.size())), "");
  bool written = cfg.WriteStrings(kFavoritesSection, values);
  // An empty key after the list stops the reading; the old keys past it go.
  for (int k = static_cast<int>(entries.size()); written;) {
    cfg.DeleteKey(kFavoritesSection, FavoriteKey(k));
    if (!cfg.ValueExists(kFavoritesSection, FavoriteKey(++k))) break;
  }
  return cfg.EndBatch() && written;
}

void MigrateFavouritesSection(platform::IniFile& cfg) {
  // Appended after what the section holds already, so that neither list
  // loses an entry; a name the game list does not know is no favourite.
  std::vector<FavoriteEntry> entries = ReadEntries(cfg);
  const size_t first = entries.size();
  for (int k = 0;; ++k) {
    const std::string name = TrimRightBlanks(ReadSetting(cfg, cfg_key::kOldFavoriteEntry, k));
    if (name.empty()) break;
    const int game = MainGame().GetGameNumberByName(name);
    if (game < 0) continue;
    entries.push_back({kFavoriteTopLevel, game, name});
  }
  // The old list goes only once every entry is safely in the new one.
  if (WriteEntries(cfg, entries, first)) cfg.EraseSection(kOldFavouritesSection);
}

int PickRandomFavoriteGame() {
  std::vector<int> games;
  for (const FavoriteEntry& entry : ReadFavoriteEntries())
    if (entry.code >= 0 && !MainGame().GetGameNameByNumber(entry.code).empty()) games.push_back(entry.code);
  if (games.empty()) return -1;
  return games[static_cast<size_t>(RandomBelow(static_cast<int>(games.size())))];
}
