/*
 * Builds the autoplay list in two passes, built-in games first and customised ones second, then
 * sorts them together. Both passes rely on one table of rule lines, read once and indexed like the
 * game list.
 */
#include "customisation/autoplay_choices.h"

#include <algorithm>

#include "engine/custom_games.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/rule_words.h"
#include "foundation/autoplay_settings.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/text_utils.h"
#include "platform/ini_file.h"

namespace customize {

namespace {

constexpr int kRuleValueWidth = 10;
constexpr int kNameColumn = 11, kNameWidth = 50;  // of a game-list line
constexpr int kFirstCustomAutoplayGame = 8000;

// Autoplay is barred when the first ten characters of the line are all zeros.
bool AutoplayAllowed(const std::string& rulePairLine) {
  return !IsAllZeros(Copy(rulePairLine, 1, kRuleValueWidth));
}

}  // namespace

std::vector<AutoplayChoice> BuildAutoplayChoices(const std::string& games, const std::string& customGames) {
  const TMainGame& game = MainGame();
  StringList rules;
  ReadRulePairForAllGames(rule::kAutoplayAllowed, rule::kAutoplayAllowed, rules);
  std::vector<AutoplayChoice> choices;
  // Index i must mean the same game in both lists; the shorter one ends the loop.
  for (size_t i = 0; i < game.gameList.size() && i < rules.size(); ++i) {
    if (!AutoplayAllowed(rules[i])) continue;
    const std::string name = TrimRightBlanks(Copy(game.gameList[i], kNameColumn, kNameWidth));
    const int number = game.GetGameNumberByName(name);
    choices.push_back({name, number, AutoplayChoiceInGamesText(games, number)});
  }

  StringList names, numbers, bases, extras;
  LoadCustomGames(names, numbers, bases, extras);
  for (size_t i = 0; i < names.size() && i < numbers.size(); ++i) {
    const int number = StrToIntDef(numbers[i], -1);
    int base = -1;
    std::string overrideText;
    GetCustomGameBase(number, base, overrideText);
    // A customised game has no rule line of its own here, so its base game decides. One whose base
    // is not found is left out.
    const int baseIndex = game.GetGameIndexByNumber(base);
    if (baseIndex < 0 || static_cast<size_t>(baseIndex) >= rules.size() ||
        !AutoplayAllowed(rules[static_cast<size_t>(baseIndex)]))
      continue;
    // The text held by the dialog wins over the stored file, which is read only when that text has
    // no entry for the number.
    const std::optional<bool> held =
        number >= kFirstCustomAutoplayGame ? AutoplayChoiceInCustomText(customGames, number) : std::nullopt;
    choices.push_back({TrimRightBlanks(names[i]), number,
                       held ? *held : ReadAutoplayChoice(platform::IniFile(CfgFilePath()), number)});
  }
  // Stable, so games whose names differ only in case keep their order, built-in before customised.
  std::stable_sort(choices.begin(), choices.end(), [](const AutoplayChoice& a, const AutoplayChoice& b) {
    return LowerCase(a.name) < LowerCase(b.name);
  });
  return choices;
}

}  // namespace customize
