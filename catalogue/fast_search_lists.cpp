#include "catalogue/fast_search_lists.h"

#include <QString>
#include <algorithm>

#include "catalogue/chooser_catalogue.h"
#include "catalogue/recent_lists.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "records/game_statistics.h"

namespace {

constexpr int kWonAtLeastOnce = 1;  // won/lost status of a game for the player

bool NameLess(const FastSearchEntry& a, const FastSearchEntry& b) {
  return QString::fromLatin1(a.name).compare(QString::fromLatin1(b.name), Qt::CaseInsensitive) < 0;
}

std::vector<FastSearchEntry> SortedByName(std::vector<FastSearchEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(), NameLess);
  return entries;
}

std::vector<FastSearchEntry> CustomizedGames() {
  std::vector<FastSearchEntry> entries;
  for (const ChooserCustomRow& row : LoadChooserCustomRows())
    entries.push_back({row.name, row.number, MainGame().GetGameFamilyByNumber(row.number)});
  return entries;
}

std::vector<FastSearchEntry> AllGames() {
  std::vector<FastSearchEntry> entries = CustomizedGames();
  for (const ChooserGameRow& row : BuildChooserGameRows()) entries.push_back({row.name, row.number, row.family});
  return SortedByName(std::move(entries));
}

std::vector<FastSearchEntry> SectionGames(std::string_view section) {
  std::vector<FastSearchEntry> entries;
  for (const ChooserEntry& e : ReadSectionListGames(section))
    entries.push_back({e.name, e.number, MainGame().GetGameFamilyByNumber(e.number)});
  return entries;
}

}  // namespace

std::string FastSearchCaption(int filter) {
  static const char* const captions[kFastSearchFilterCount] = {
      "FastSearch [All games]",        "FastSearch [Favorite games]", "FastSearch [Selected games]",
      "FastSearch [Customized games]", "FastSearch [Lost games]",     "FastSearch [Last played games]"};
  return filter >= 0 && filter < kFastSearchFilterCount ? captions[filter] : captions[kFastSearchAllGames];
}

std::vector<FastSearchEntry> FastSearchGames(int filter) {
  switch (filter) {
    case kFastSearchSelected:
      return SectionGames(gamesdat::kSelectedSection);
    case kFastSearchCustomized:
      return SortedByName(CustomizedGames());
    case kFastSearchLost: {
      std::vector<FastSearchEntry> entries = AllGames();
      std::erase_if(entries, [](const FastSearchEntry& e) { return GetGameWonLostStatus(e.number) == kWonAtLeastOnce; });
      return entries;
    }
    case kFastSearchLastPlayed:
      return LastPlayedEntries();
    case kFastSearchFavorites:
      return {};
    default:
      return AllGames();
  }
}

std::vector<FastSearchEntry> LastPlayedEntries(const StringList* list) {
  const StringList stored = list ? StringList() : ReadRecentList(kLastPlayedGamesSection);
  std::vector<FastSearchEntry> entries;
  for (const int game : LastPlayedGames(list ? *list : stored))
    entries.push_back({MainGame().GetGameNameByNumber(game), game, MainGame().GetGameFamilyByNumber(game)});
  return SortedByName(std::move(entries));
}
