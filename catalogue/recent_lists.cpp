#include "catalogue/recent_lists.h"

#include <algorithm>

#include "engine/main_game.h"
#include "foundation/cfg_settings.h"
#include "foundation/shared_random.h"
#include "platform/ini_file.h"

namespace {

constexpr std::string_view kRecentCfgPath = cfg_key::kFile;

std::string PositionKey(int position) { return cfg_key::kRecentListEntry.At(position); }

void WriteRecentList(const std::string& section, const StringList& list) {
  std::vector<std::pair<std::string, std::string>> values;
  for (int k = 0; k < kRecentListLength; ++k)
    values.emplace_back(PositionKey(k + 1), k < static_cast<int>(list.size()) ? list[static_cast<size_t>(k)] : "");
  platform::IniFile(kRecentCfgPath).WriteStrings(section, values);
}

}  // namespace

StringList ReadRecentList(const std::string& section) {
  const platform::IniFile cfg(kRecentCfgPath);
  StringList list;
  for (int k = 1; k <= kRecentListLength; ++k) list.push_back(TrimRightBlanks(cfg.ReadString(section, PositionKey(k), "")));
  return list;
}

void AddGameNumberToHistory(const std::string& dealNumber) {
  const std::string value = TrimRightBlanks(dealNumber);
  if (value.empty()) return;
  StringList list = ReadRecentList(kRecentDealNumbersSection);
  // Every equal entry leaves its place; the list keeps its length.
  const auto removed = std::remove(list.begin(), list.end(), value);
  std::fill(removed, list.end(), std::string());
  list.insert(list.begin(), value);
  list.resize(kRecentListLength);
  WriteRecentList(kRecentDealNumbersSection, list);
}

bool AddLastPlayedGame(int game, StringList* listOut) {
  const std::string value = IntToStrZero(game, 4);
  StringList list = ReadRecentList(kLastPlayedGamesSection);
  const bool present = std::find(list.begin(), list.end(), value) != list.end();
  if (!present) {
    list.insert(list.begin(), value);
    list.resize(kRecentListLength);
    WriteRecentList(kLastPlayedGamesSection, list);
  }
  if (listOut) *listOut = list;
  return !present;
}

void RemoveLastPlayedGame(int game) {
  StringList list = ReadRecentList(kLastPlayedGamesSection);
  // A list edited by hand may hold the game twice: no entry of it stays.
  const auto removed = std::remove(list.begin(), list.end(), IntToStrZero(game, 4));
  if (removed == list.end()) return;
  std::fill(removed, list.end(), std::string());
  WriteRecentList(kLastPlayedGamesSection, list);
}

std::vector<int> LastPlayedGames(const StringList& list) {
  std::vector<int> games;
  for (const std::string& entry : list) {
    if (entry.empty()) break;
    const int game = StrToIntDef(entry, -1);
    if (game >= 0 && !MainGame().GetGameNameByNumber(game).empty()) games.push_back(game);
  }
  return games;
}

int PickRandomGame() {
  // Drawn among the listed games themselves: every game can come up, and a
  // list of one game gives that game.
  std::vector<int> games;
  for (const int game : MainGame().ListedGameNumbers())
    if (!MainGame().GetGameNameByNumber(game).empty()) games.push_back(game);
  if (games.empty()) return -1;
  return games[static_cast<size_t>(RandomBelow(static_cast<int>(games.size())))];
}
