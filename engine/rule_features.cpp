#include "engine/rule_features.h"

#include <map>
#include <vector>

#include "engine/custom_games.h"
#include "engine/game_rules.h"
#include "engine/games_dat.h"

namespace {

// The attribute rule decides: 0 no, 1 yes, any other value the rules.
bool ByAttribute(int attribute, bool byRules) {
  if (attribute == 0) return false;
  if (attribute == 1) return true;
  return byRules;
}

bool IsSimpleMethod(int code) { return code == 0 || code == 1 || code == 2 || code == 3 || code == 21; }

}  // namespace

void GetRuleFeatures(int game, RuleFeatures& features) {
  if (game >= gamesdat::kLowestCustomGame) {
    int base = -1;
    std::string overrideText;
    GetCustomGameBase(game, base, overrideText);
    game = base;
  }
  std::vector<int> numbers = {1, 9, 10, 39, 292, 293, 366, 367, 370};
  for (int n = 68; n <= 72; ++n) numbers.push_back(n);
  for (int n = 84; n <= 88; ++n) numbers.push_back(n);
  for (int n = 172; n <= 176; ++n) numbers.push_back(n);
  for (int n = 212; n <= 216; ++n) numbers.push_back(n);
  for (int n = 476; n <= 482; ++n) numbers.push_back(n);
  const std::vector<int> values = ReadGameRuleValues(game, numbers);
  std::map<int, int> rule;
  for (size_t k = 0; k < numbers.size(); ++k) rule[numbers[k]] = values[k];

  auto allEqual = [&rule](int first, int count) {
    for (int n = first + 1; n < first + count; ++n) {
      if (rule[n] != rule[first]) return false;
    }
    return true;
  };
  const bool general = !(rule[292] != 0 || rule[293] != 0 || rule[9] == 0 || (rule[10] == 0 && rule[370] == 0) ||
                         rule[366] == 0);
  const bool tableauOpen = rule[39] == 0 && rule[212] != 4;
  const bool foundations = rule[367] > 0;
  const int foundationSpan = rule[367] >= 5 ? 5 : 4;

  features.cardsDealt = ByAttribute(rule[476], general);
  features.redeals = ByAttribute(rule[477], general);
  features.tableauFirstCard = ByAttribute(rule[478], tableauOpen);

  // The equality conditions hold whatever the attribute; 1 skips only the others.
  const bool tableauDirEqual = allEqual(172, 5);
  const bool tableauMethodOk = allEqual(212, 5) && IsSimpleMethod(rule[212]);
  features.tableauDirection = rule[479] != 0 && tableauDirEqual && (rule[479] == 1 || tableauOpen);
  features.tableauMethod = rule[480] != 0 && tableauMethodOk && (rule[480] == 1 || tableauOpen);

  const bool foundationDirEqual = foundations && allEqual(68, foundationSpan);
  const bool foundationMethodOk = foundations && allEqual(84, foundationSpan) && IsSimpleMethod(rule[84]);
  features.foundationDirection = rule[481] != 0 && foundationDirEqual && (rule[481] == 1 || rule[84] != 4);
  features.foundationMethod =
      rule[482] != 0 && foundationMethodOk && (rule[482] == 1 || (rule[39] == 0 && rule[84] != 4));
}
