#pragma once
// The rules record: the current game's column of the rules matrix, one signed
// 16-bit word per rule number, read by every part of the engine and the view.
// Loading it from the games' data is game_rules.h's.
#include <array>
#include <cstdint>

#include "engine/rule_words.h"

class GameRulesRecord {
 public:
  static constexpr int kWordCount = 489;  // words 0..488

  // Word n; 0 outside 0..488.
  int16_t operator[](int n) const { return InRange(n) ? words_[static_cast<size_t>(n)] : 0; }
  // Stores the value kept to 16 bits; ignored outside 0..488.
  void Set(int n, int value);
  void Clear() { words_.fill(0); }

  // Copies of words 132-171 and 52-67 (`BackupRuleArrays`).
  std::array<int16_t, 40> tableauStartBackup{};
  std::array<int16_t, 16> foundationBaseBackup{};

 private:
  static bool InRange(int n) { return n >= 0 && n < kWordCount; }
  std::array<int16_t, kWordCount> words_{};
};

// The one rules record of the program.
GameRulesRecord& GameRules();
// Rule word n of the current game (a name of engine/rule_words.h).
inline int Rule(int n) { return GameRules()[n]; }
// Zeroes the record and its backups (start of a test).
void ResetGameRules();

// restore false: words 132-171 and 52-67 into the backups; true: back again.
void BackupRuleArrays(bool restore);
