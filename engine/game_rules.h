#pragma once
// The rules record: the current game's column of the rules matrix, one signed
// 16-bit word per rule number, read by every part of the engine and the view.
// A customised game takes its base game's column and then a few overrides.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rule_words.h"
#include "foundation/text_utils.h"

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

// Fills the record for the current game (cfg_field::kGameNumber). The whole column
// is read and checked before any word changes: a damaged "GAMES.DAT", a game
// that is not in it, or a customised game without a record leaves the record
// as it was, tells the user (except for "no current game", -1) and answers false.
bool LoadCurrentGameRules();
// Applies a customised game's override string (17 characters) to the record.
void ApplyRuleOverride(std::string_view overrideText);

// restore false: words 132-171 and 52-67 into the backups; true: back again.
void BackupRuleArrays(bool restore);

// The values of any rules of one built-in game, in the order asked; -99 for
// a rule that is not in the matrix or whose cell cannot be read.
std::vector<int> ReadGameRuleValues(int game, const std::vector<int>& rules);
// For one built-in game: outputs[k] receives the value of rule rules[k]; an
// output whose rule is below 0, or whose value cannot be read, is -99.
void ReadGameRules(int game, const int (&rules)[9], int (&outputs)[9]);
// One line per game of the game list: the values of ruleA and ruleB, each as
// 10 zero-padded digits.
void ReadRulePairForAllGames(int ruleA, int ruleB, StringList& list);

// The rules of a game (negative: the current game): the help topic of a
// built-in game, the comparison window of a customised one.
void ShowRulesDescription(int game, std::string name = {});
// Enables or disables the game commands of the main window.
void EnableGameMenus(bool enabled);
