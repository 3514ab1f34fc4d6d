#include "shell/game_information_window.h"

#include "catalogue/chooser_catalogue.h"
#include "catalogue/rules_page.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/main_windows.h"
#include "records/game_information.h"
#include "records/widgets/about_game_form.h"

namespace {

// Rule words that give a game's chance of winning as "about ONE in IN".
constexpr int kRuleChanceOne = 487;
constexpr int kRuleChanceIn = 488;

int RuleWord(const RuleWords& words, int rule) {
  return rule < static_cast<int>(words.size()) ? words[static_cast<size_t>(rule)] : 0;
}

}  // namespace

void ShowGameInformationWindow(QWidget* owner) {
  const int game = StrToIntDef(TrimRightBlanks(GetCfgField(cfg_field::kGameNumber)), -1);
  const std::string player = TrimRightBlanks(GetCfgField(cfg_field::kPlayer));
  const RuleWords words = game >= 0 ? ReadAllRuleWords(game) : RuleWords{};
  GameInformation info = GatherGameInformation(game, player, LoadPlayerNames(), GetCfgField(cfg_field::kScoringMode),
                                               RuleWord(words, kRuleChanceOne), RuleWord(words, kRuleChanceIn));
  const std::string gameName = game >= 0 ? TrimRightBlanks(GetCfgField(cfg_field::kGameName)) : std::string();
  TfrmAboutGame dialog(gameName, player, info, owner);
  dialog.exec();
  RepaintMainWindows();
}
