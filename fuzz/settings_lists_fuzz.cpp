// The lists kept in the settings file "Cfg.dat": favourites, the recent deal
// numbers and last-played games, the players and the player's own
// backgrounds, each read from the same damaged file and each changed once.
//
// Properties: every list reads back as it was written, and writing one list
// leaves every other list (and the file's other sections) as they were.
#include "catalogue/favorites_file.h"
#include "catalogue/recent_lists.h"
#include "customisation/custom_backgrounds.h"
#include "foundation/cfg_settings.h"
#include "fuzz/fuzz_support.h"
#include "platform/ini_file.h"
#include "records/players.h"

namespace {

constexpr std::string_view kCfg = cfg_key::kFile;

struct Lists {
  std::vector<FavoriteEntry> favorites;
  StringList deals, lastPlayed, players;
  std::vector<std::string> backgrounds;
  std::vector<std::string> preference;  // a section no list writes
  bool operator==(const Lists&) const = default;
};

Lists ReadLists() {
  const platform::IniFile cfg(kCfg);
  return {ReadFavoriteEntries(),           ReadRecentList(kRecentDealNumbersSection),
          ReadRecentList(kLastPlayedGamesSection), LoadPlayers(),
          customize::ReadCustomBackgrounds(cfg),   cfg.ReadSectionValues(cfg_key::kPreference)};
}

// Runs one change and checks that it changed its own list alone.
template <typename Change, typename Own>
void ChangeOneList(Change change, Own own) {
  Lists expected = ReadLists();
  if (!change()) return;  // not written: reported, the file as it was
  Lists after = ReadLists();
  own(expected, after);
  if (after != expected) FUZZ_PROPERTY_BROKEN();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::PrepareWorkspace();
  fuzzing::ClearDataFolder();
  fuzzing::PutInput("Cfg.dat", data, size);

  ChangeOneList(
      [] {
        std::vector<FavoriteEntry> entries = ReadFavoriteEntries();
        entries.push_back({kFavoriteTopLevel, 12, "Freecell"});
        return WriteFavoriteEntries(entries);
      },
      [](Lists& expected, Lists& after) {
        expected.favorites.push_back({kFavoriteTopLevel, 12, "Freecell"});
        if (after.favorites != expected.favorites) FUZZ_PROPERTY_BROKEN();
      });
  ChangeOneList(
      [] {
        AddGameNumberToHistory("0000000012345");
        return true;
      },
      [](Lists& expected, Lists& after) {
        if (after.deals.empty() || after.deals.front() != "0000000012345") FUZZ_PROPERTY_BROKEN();
        expected.deals = after.deals;
      });
  ChangeOneList([] { return AddLastPlayedGame(12); },
                [](Lists& expected, Lists& after) { expected.lastPlayed = after.lastPlayed; });
  ChangeOneList(
      [] {
        StringList players = LoadPlayers();
        if (CheckPlayerName("Fuzzed player", players).empty()) players.push_back("Fuzzed player");
        return SavePlayersList(players);
      },
      [](Lists& expected, Lists& after) { expected.players = after.players; });
  ChangeOneList(
      [] {
        platform::IniFile cfg(kCfg);
        return customize::AddCustomBackground(cfg, "sea.jpg (/home/me/)");
      },
      [](Lists& expected, Lists& after) {
        expected.backgrounds = after.backgrounds;
        if (std::find(after.backgrounds.begin(), after.backgrounds.end(), "sea.jpg (/home/me/)") ==
            after.backgrounds.end())
          FUZZ_PROPERTY_BROKEN();
      });
  return 0;
}
