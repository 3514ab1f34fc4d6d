#include "engine/rules_record.h"

void GameRulesRecord::Set(int n, int value) {
  if (InRange(n)) words_[static_cast<size_t>(n)] = static_cast<int16_t>(value);
}

GameRulesRecord& GameRules() {
  static GameRulesRecord record;
  return record;
}

void ResetGameRules() {
  GameRules().Clear();
  GameRules().tableauStartBackup.fill(0);
  GameRules().foundationBaseBackup.fill(0);
}

void BackupRuleArrays(bool restore) {
  GameRulesRecord& rules = GameRules();
  for (int i = 0; i < rule::kTableauSlots; ++i) {
    int16_t& saved = rules.tableauStartBackup[static_cast<size_t>(i)];
    if (restore)
      rules.Set(rule::kTableauEmptyFiller + i, saved);
    else
      saved = rules[rule::kTableauEmptyFiller + i];
  }
  for (int i = 0; i < rule::kFoundationSlots; ++i) {
    int16_t& saved = rules.foundationBaseBackup[static_cast<size_t>(i)];
    if (restore)
      rules.Set(rule::kFoundationBase + i, saved);
    else
      saved = rules[rule::kFoundationBase + i];
  }
}
