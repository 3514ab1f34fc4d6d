#include "engine/rules_description.h"

#include <utility>
#include <vector>

#include "engine/custom_games.h"
#include "engine/game_rules.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/rule_features.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"

namespace {

std::string RedealText(int value) {
  if (value == -1) return "Unlimited";
  if (value == 0) return "0";
  return IntToStr(value - 1);
}

std::string SpacesTextFromRule(int value) {
  if (value == 13 || value == 91) return "King only";
  if (value == -1) return "Any card";
  if (value == 0) return "None";
  return "-";
}

// A customised game that leaves the spaces as they were has its base game's.
std::string SpacesTextFromOverride(std::string_view code, std::string unchanged) {
  if (code == "1") return "King only";
  if (code == "2") return "Any card";
  if (code == "3") return "None";
  return unchanged;
}

}  // namespace

void ShowRulesDescription(int game, std::string name) {
  if (game < 0) game = CfgNumber(cfg_field::kGameNumber, -1);
  if (game < gamesdat::kLowestCustomGame) {
    GetMainWindowUi().ShowHelpContext(GetCfgField(cfg_field::kProgramFolder) + "quillbay.hlp", "rules", game + 3000);
    return;
  }
  if (name.empty()) name = TrimRightBlanks(GetCfgField(cfg_field::kGameName));
  int base = -1;
  std::string overrideText;
  GetCustomGameBase(game, base, overrideText);
  const std::vector<int> baseRules =
      ReadGameRuleValues(base, {rule::kCardsPerStockClick, rule::kRedealLimit, rule::kTableauEmptyFiller});
  RuleFeatures features;
  GetRuleFeatures(game, features);

  CustomGameHelp help;
  help.game = game;
  help.baseGame = base;
  help.caption = "Help [" + name + "]";
  help.name = name;
  help.baseName = MainGame().GetGameNameByNumber(base);
  help.baseRulesTitle = help.baseName + " rules";
  int value = 0;
  auto both = [](std::string(&pair)[2], bool shown, std::string custom, std::string original) {
    pair[0] = shown ? std::move(custom) : "-";
    pair[1] = shown ? std::move(original) : "-";
  };
  both(help.cardsDealt, features.cardsDealt, ReadOverrideField(overrideText, 1, 3, value) ? IntToStr(value) : "-",
       IntToStr(baseRules[0]));
  both(help.redeals, features.redeals, ReadOverrideField(overrideText, 4, 3, value) ? RedealText(value) : "-",
       RedealText(baseRules[1]));
  both(help.tableauSpaces, features.tableauFirstCard,
       SpacesTextFromOverride(Copy(overrideText, 7, 1), SpacesTextFromRule(baseRules[2])),
       SpacesTextFromRule(baseRules[2]));
  GetMainWindowUi().ShowCustomGameHelp(help);
}

void EnableGameMenus(bool enabled) { GetMainWindowUi().EnableGameMenus(enabled, Rule(rule::kTutorAvailable) == 1); }
