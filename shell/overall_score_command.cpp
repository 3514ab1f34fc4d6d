/*
 * Builds the rows of the overall-score ranking and opens its dialog from two commands of the main
 * window. Each line of the engine's game list gives a game number, and two rules read in one pass
 * for the whole list give the score that completes that game. The dialog gets its game list, game
 * switching, help and repainting as callbacks.
 */
#include "shell/overall_score_command.h"

#include "catalogue/widgets/help_topics.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/main_windows.h"
#include "records/widgets/statis_overall_form.h"
#include "shell/caption_macros.h"
#include "shell/command_window.h"
#include "shell/records_commands.h"
#include "shell/series_full_score.h"
#include "shell/statistics_refusal.h"

namespace {

constexpr int kRuleFieldWidth = 10;  // each value of a line of ReadRulePairForAllGames

OverallScoreActions MainWindowOverallActions() {
  OverallScoreActions actions;
  actions.standardGames = OverallStandardGames;
  actions.playGame = PlayGameFromRecords;
  actions.showHelp = [](int context) { OpenHelp("refer", context); };
  actions.expandTextMacros = [](std::string_view text) { return ExpandTextMacros(text); };
  actions.repaintMainWindows = [] { RepaintMainWindows(); };
  return actions;
}

}  // namespace

std::vector<OverallGame> OverallStandardGames() {
  StringList rules;
  // Line g here belongs to line g of the game list, not to game number g, so the index must
  // advance even past a list line that is skipped.
  ReadRulePairForAllGames(rule::kFourKingsScore, rule::kDeckSize, rules);
  std::vector<OverallGame> games;
  const StringList& list = MainGame().gameList;
  for (size_t g = 0; g < list.size(); ++g) {
    const int game = StrToIntDef(TrimLeftBlanks(Copy(list[g], 5, 3)), -1);
    if (game < 0) continue;
    long long fullScore = 0;  // unknown: no result is marked complete
    if (g < rules.size()) {
      const int fullScoreRule = StrToIntDef(Copy(rules[g], 1, kRuleFieldWidth), kRuleNotRead);
      // The values stand in the order the rules were asked for: characters 1 to 10 hold the first,
      // 11 to 20 the second.
      const int deckSize = StrToIntDef(Copy(rules[g], kRuleFieldWidth + 1, kRuleFieldWidth), kRuleNotRead);
      fullScore = FullScoreFromRules(fullScoreRule, deckSize).value_or(0);
    }
    games.push_back({TrimRightBlanks(MainGame().GetGameNameByNumber(game)), game, fullScore});
  }
  return games;
}

void ShowOverallScore(QWidget* callingForm, QWidget* owner) {
  ShowOverallScoreDialog(MainWindowOverallActions(), callingForm, owner);
  RepaintMainWindows();
}

void WireOverallScoreCommands(CommandWindow& window) {
  QWidget* owner = window.Window();
  window.OnCommand(GameCommand::OverallScoreChampions, [owner] {
    // Tested here, not in ShowOverallScore, because the publishing command shares that function
    // and must pass.
    if (!StatisticsRefused()) ShowOverallScore(nullptr, owner);
  });
  // Publishing shows the codes already kept, whether or not statistics are kept now.
  window.OnCommand(GameCommand::PublishOverallScore, [owner] { ShowOverallScore(nullptr, owner); });
}
