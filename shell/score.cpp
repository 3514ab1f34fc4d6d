#include "shell/score.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "shell/main_form.h"

namespace {

bool ScoringModeOne() { return GetCfgField(120, 2) == "01"; }

int CardsIn(const std::string& pile) { return static_cast<int>(pile.size() / 3); }

}  // namespace

int ComputeCardScore() {
  if (!ScoringModeOne()) return 0;
  const GameRulesRecord& rules = GameRules();
  int score = 0;
  switch (rules[47]) {
    case 0: score = -rules[371]; break;
    case 1: score = rules[371] == 104 ? -64 : -32; break;
    case 2: score = -28; break;
    default: break;
  }
  score += 5 * rules[46];
  // Jokers count against the score only when the deal has them in play.
  if (rules[44] != 0) score -= 5 * rules[374];
  const EngineGlobals& engine = Engine();
  if (engine.stockGroup.size() > 2) score += 5 * CardsIn(engine.stockGroup[2]);
  const int foundations = rules[367];
  for (int i = foundations - 1; i >= 0; --i) {
    if (i < static_cast<int>(engine.foundations.size())) score += 5 * CardsIn(engine.foundations[static_cast<size_t>(i)]);
  }
  return score;
}

int CurrentScore() { return StrToIntDef(GetCfgField(122, 6), 0); }

void SetScore(int score) {
  SetCfgField(122, 6, IntToStr(score));
  if (TfrmMain* form = frmMain()) form->ShowScore(score);
}

void AddScore(int cards) {
  const int code = GameRules()[51];
  if (code == 9 || code == 59) return;
  int score = CurrentScore();
  if (ScoringModeOne()) score += 5 * cards;
  SetScore(score);
}
