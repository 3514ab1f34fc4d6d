#pragma once
// The rules page of a built-in game, written from its rule words in
// "GAMES.DAT": what the piles are and how they are dealt, how cards are
// built and moved, and how the game is won. Every game gets its page from
// the same sentences; no game's page is written by hand.
#include <optional>
#include <string>
#include <vector>

// The help context of a built-in game's rules.
inline constexpr int kRulesContextBase = 3000;

struct RulesPage {
  std::string title;  // the game's name
  std::string html;   // ANSI bytes
};

// The rule words 1..488 of a game (index = rule number; index 0 unused).
using RuleWords = std::vector<int>;
RuleWords ReadAllRuleWords(int game);

// The page of a game of the game list; nothing for an unknown game.
std::optional<RulesPage> BuildRulesPage(int game);
// The page from a name, a family and its words (what BuildRulesPage uses);
// a variant note, when given, says which of the games of that name this is.
RulesPage BuildRulesPageFromWords(const std::string& name, int family, const RuleWords& words,
                                  const std::string& variantNote = {});
// The contents page: every game's rules, alphabetically.
RulesPage BuildHelpContentsPage();
