#include "catalogue/favorites_file.h"

#include "foundation/text_utils.h"
#include "platform/ini_file.h"

std::vector<FavoriteEntry> ReadFavoriteEntries() {
  const platform::IniFile cfg("DATA\\Cfg.dat");
  std::vector<FavoriteEntry> entries;
  for (int k = 0;; ++k) {
    const std::string value = cfg.ReadString("Favorite Games", "Game" + IntToStrZero(k, 4), "");
    if (value.empty()) break;
    FavoriteEntry entry;
    entry.level = StrToIntDef(Copy(value, 1, 2), 1);
    entry.code = StrToIntDef(Copy(value, 3, 4), 0);
    entry.name = TrimRightBlanks(Copy(value, 7, 50));
    entries.push_back(std::move(entry));
  }
  return entries;
}
