#include "engine/game_rules.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/custom_games.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "engine/player_messages.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "platform/paths.h"

namespace {

int CurrentGameNumber() { return CfgNumber(cfg_field::kGameNumber, -1); }

void SetPileWords(int first, int count, int value) {
  for (int i = 0; i < count; ++i) GameRules().Set(first + i, value);
}

// Directions are stored by the customiser as 0 up, 1 down: the engine's 1 and 0.
int OverrideDirection(int value) { return value == 0 ? 1 : value == 1 ? 0 : value; }
// Methods: 1 alternating colours and 3 in colour swap; 4 is "any suit but its own".
int OverrideMethod(int value) { return value == 1 ? 3 : value == 3 ? 1 : value == 4 ? 21 : value; }

// Direction and method of one pile group: a field that is not a number ends
// the group, leaving it and the fields after it at -1 (unchanged).
void ApplyDirectionAndMethod(std::string_view text, int dirPos, int methodPos, int dirWord, int methodWord,
                             int pileCount) {
  int direction = -1;
  int method = -1;
  if (ReadOverrideField(text, dirPos, 2, direction)) ReadOverrideField(text, methodPos, 3, method);
  if (direction != -1) SetPileWords(dirWord, pileCount, OverrideDirection(direction));
  if (method != -1) SetPileWords(methodWord, pileCount, OverrideMethod(method));
}

// The rule column last read whole and sound, with the text it came from:
// a held game coming back reads its rules twice, from the same text.
struct ReadColumn {
  std::weak_ptr<const StringList> lines;  // the column goes stale with its text
  int game = -1;
  std::vector<std::pair<int, int>> column;
};

ReadColumn& LastColumn() {
  static ReadColumn last;
  return last;
}

}  // namespace

std::vector<int> ReadGameRuleValues(int game, const std::vector<int>& rules) {
  std::vector<int> values(rules.size(), kRuleNotRead);
  const int g = MainGame().GetGameIndexByNumber(game);
  if (g < 0) return values;
  // Read in the shared text, not a copy of it: the chooser describes a game
  // from here at its first showing.
  const std::shared_ptr<const StringList> lines = gamesdat::ReadSharedLines();
  if (!lines) return values;
  const std::vector<const std::string*> matrix = ListSectionLines(*lines, gamesdat::kRulesSection);
  for (size_t k = 0; k < rules.size(); ++k) {
    const int rule = rules[k];
    if (rule < 1 || rule > static_cast<int>(matrix.size())) continue;
    int value = 0;
    if (gamesdat::ReadRuleCell(*matrix[static_cast<size_t>(rule - 1)], g, value)) values[k] = value;
  }
  return values;
}

bool LoadCurrentGameRules() {
  int game = CurrentGameNumber();
  std::string overrideText;
  const bool customised = game >= gamesdat::kLowestCustomGame;
  if (customised) {
    int base = -1;
    GetCustomGameBase(game, base, overrideText);
    if (base < 0) {
      TellPlayerOfError("Cannot find the customized game " + IntToStr(game) + " in " + platform::ShownPath(kCustomGamesFile) +
               ".\rIts rules were not loaded.");
      return false;
    }
    game = base;
  }
  const int g = MainGame().GetGameIndexByNumber(game);
  if (g < 0) {
    if (game >= 0) TellPlayerOfError("The game " + IntToStrZero(game, 3) + " is not in GAMES.DAT.\rIts rules were not loaded.");
    return false;
  }
  const std::shared_ptr<const StringList> shared = gamesdat::ReadSharedLines();
  if (!shared) {
    TellPlayerOfError("Cannot find file: " + platform::ShownPath(gamesdat::ProgramPath()));
    return false;
  }
  const StringList& lines = *shared;
  const std::string gameName = IntToStrZero(game, 3) + " \"" + MainGame().GetGameNameByNumber(game) + "\"";
  std::string problem;
  if (!gamesdat::CheckSharedGameData(shared, problem)) {
    TellPlayerOfError("The game data file GAMES.DAT is damaged: " + problem + ".\rThe game " + gameName +
             " cannot be dealt.");
    return false;
  }
  ReadColumn& last = LastColumn();
  if (last.lines.lock() != shared || last.game != g) {
    // The whole column is read first: a damaged line must not leave a mix of two games' rules.
    const std::vector<const std::string*> matrix = ListSectionLines(lines, gamesdat::kRulesSection);
    std::vector<std::pair<int, int>> column;
    std::vector<int> values(gamesdat::kRuleCount + 1, 0);
    column.reserve(matrix.size());
    for (size_t k = 0; k < matrix.size(); ++k) {
      int rule = 0;
      int value = 0;
      if (!gamesdat::ReadRuleNumber(*matrix[k], rule) || !gamesdat::ReadRuleCell(*matrix[k], g, value)) {
        TellPlayerOfError("The game data file GAMES.DAT is damaged: line " + IntToStr(static_cast<long long>(k) + 1) +
                 " of section [Sect2] has no readable rule value for the game " + gameName +
                 ".\rThe rules of the game were not loaded.");
        return false;
      }
      column.emplace_back(rule, value);
      values[static_cast<size_t>(rule)] = value;
    }
    if (!gamesdat::CheckGameRules(values, problem)) {
      TellPlayerOfError("The game data file GAMES.DAT is damaged: the game " + gameName + " has " + problem +
               ".\rThe game cannot be dealt.");
      return false;
    }
    last = ReadColumn{shared, g, std::move(column)};
  }
  for (const auto& [rule, value] : last.column) GameRules().Set(rule, value);
  if (customised) ApplyRuleOverride(overrideText);
  BackupRuleArrays(false);
  return true;
}

void ApplyRuleOverride(std::string_view text) {
  GameRulesRecord& rules = GameRules();
  int value = 0;
  if (ReadOverrideField(text, 1, 3, value)) {
    rules.Set(rule::kCardsPerStockClick, value);
    if (ReadOverrideField(text, 4, 3, value)) rules.Set(rule::kRedealLimit, value);
  }
  const int tableauCount = rules[rule::kTableauCount];
  const std::string spaces = Copy(text, 7, 1);
  if (spaces == "1") SetPileWords(rule::kTableauEmptyFiller, tableauCount, 91);
  if (spaces == "2") SetPileWords(rule::kTableauEmptyFiller, tableauCount, -1);
  if (spaces == "3") SetPileWords(rule::kTableauEmptyFiller, tableauCount, 0);
  ApplyDirectionAndMethod(text, 8, 10, rule::kTableauDirection, rule::kTableauMethod, tableauCount);
  ApplyDirectionAndMethod(text, 13, 15, rule::kFoundationDirection, rule::kFoundationMethod,
                          rules[rule::kFoundationCount]);
}

void ReadGameRules(int game, const int (&rules)[9], int (&outputs)[9]) {
  const std::vector<int> values = ReadGameRuleValues(game, std::vector<int>(std::begin(rules), std::end(rules)));
  for (size_t k = 0; k < 9; ++k) outputs[k] = values[k];
}

void ReadRulePairForAllGames(int ruleA, int ruleB, StringList& list) {
  list.clear();
  // Read in the shared text, as a game's own rules are.
  const std::shared_ptr<const StringList> lines = gamesdat::ReadSharedLines();
  const std::vector<const std::string*> matrix =
      lines ? ListSectionLines(*lines, gamesdat::kRulesSection) : std::vector<const std::string*>();
  auto cell = [&matrix](int rule, int g) {
    int value = kRuleNotRead;
    if (rule >= 1 && rule <= static_cast<int>(matrix.size()) &&
        gamesdat::ReadRuleCell(*matrix[static_cast<size_t>(rule - 1)], g, value)) {
      return value;
    }
    return kRuleNotRead;
  };
  const int games = static_cast<int>(MainGame().gameList.size());
  for (int g = 0; g < games; ++g) list.push_back(IntToStrZero(cell(ruleA, g), 10) + IntToStrZero(cell(ruleB, g), 10));
}

bool ReadOverrideField(std::string_view overrideText, int pos, int len, int& value) {
  return gamesdat::ParseDecimal(TrimLeftBlanks(TrimRightBlanks(Copy(overrideText, pos, len))), value);
}
