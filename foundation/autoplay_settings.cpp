/*
 * Keeps each game's autoplay choice as a letter, where anything but "N" means on. Games below 8000
 * share one text indexed by game number, while the others have a setting of their own in the
 * configuration. The held run of customised games is a separate text of fixed-width groups,
 * searched from the front.
 */
#include "foundation/autoplay_settings.h"

#include "foundation/cfg_keys.h"
#include "foundation/cfg_settings.h"
#include "foundation/text_utils.h"

namespace {

constexpr int kFirstCustomisedGame = 8000;
constexpr char kOff = 'N';
constexpr char kOn = 'Y';
// A games text too short for a game grows this much past it.
constexpr size_t kGamesTextGrowth = 10;
// One customised game in the held run: its 4-digit number, then "Y" or "N".
constexpr size_t kCustomNumberDigits = 4;
constexpr size_t kCustomGroup = kCustomNumberDigits + 1;

}  // namespace

bool AutoplayChoiceInGamesText(std::string_view games, int game) {
  const size_t at = static_cast<size_t>(game);
  // A negative number or one past the end of the text counts as on.
  return game < 0 || at >= games.size() || games[at] != kOff;
}

void SetAutoplayChoiceInGamesText(std::string& games, int game, bool on) {
  if (game < 0) return;
  const size_t at = static_cast<size_t>(game);
  // Filling with "Y" keeps the games in between on, as they read before. For game 5 an empty text
  // grows to 15 characters, and then index 5 is set.
  if (games.size() <= at + 1) games.resize(at + kGamesTextGrowth, kOn);
  games[at] = on ? kOn : kOff;
}

std::optional<bool> AutoplayChoiceInCustomText(std::string_view customGames, int game) {
  const std::string wanted = IntToStrZero(game, static_cast<int>(kCustomNumberDigits));
  // In "8000Y8001N", game 8001 matches at 5 and its "N" at 9 gives false. An incomplete last group
  // is not read, and the first match decides.
  for (size_t i = 0; i + kCustomGroup <= customGames.size(); i += kCustomGroup)
    if (customGames.substr(i, kCustomNumberDigits) == wanted) return customGames[i + kCustomNumberDigits] != kOff;
  return std::nullopt;
}

void AppendAutoplayChoiceToCustomText(std::string& customGames, int game, bool on) {
  customGames += IntToStrZero(game, static_cast<int>(kCustomNumberDigits));
  customGames += on ? kOn : kOff;
}

bool ReadAutoplayChoice(const platform::IniFile& cfg, int game) {
  if (game >= kFirstCustomisedGame) return ReadSettingFlag(cfg, cfg_key::kCustomGameAutoplay, game);
  return AutoplayChoiceInGamesText(ReadSetting(cfg, cfg_key::kAutoplayGames), game);
}

bool WriteAutoplayChoice(platform::IniFile& cfg, int game, bool on) {
  if (game >= kFirstCustomisedGame) return WriteSettingFlag(cfg, cfg_key::kCustomGameAutoplay, game, on);
  std::string games = ReadSetting(cfg, cfg_key::kAutoplayGames);
  SetAutoplayChoiceInGamesText(games, game, on);
  return WriteSetting(cfg, cfg_key::kAutoplayGames, games);
}
