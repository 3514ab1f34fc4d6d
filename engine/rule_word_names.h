#pragma once
// The names of the rule words (rule_words.h) as a game definition writes
// them: the constant's name without its "k", in lower case words joined by
// "_" (rule::kStockShown: "stock_shown"). A word of a group of piles is the
// group's name and the pile's number, counted from 1 as the piles are named
// ("tableau_dealt 3" is rule::kTableauDealt + 2). The words the rules record
// leaves unused have no name and stay numbers.
#include <optional>
#include <string>
#include <string_view>

// The words a name stands for: one word, or a group of `pileCount` words, one per pile.
struct NamedRuleWords {
  int first = 0;
  int pileCount = 1;
  bool group = false;
};

// "stock_shown", "tableau_dealt 3", or "" for an unused word.
std::string RuleWordName(int word);
// The word or group the name stands for (without a pile number); nothing for an unknown name.
std::optional<NamedRuleWords> RuleWordsByName(std::string_view name);
