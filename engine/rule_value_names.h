#pragma once
// The names of the rule values (rule_values.h) as a game definition writes
// them and qbtool prints them: the constant's name without its "k", in lower
// case words joined by "_" (build_rule::kAlternateColours: "alternate_colours").
// A word's value set follows from the word: the tableau methods take the
// building methods, the deal modes the deal modes, and so on; a word without
// a value set, or a value without a name (a count, a rank), is a number only.
#include <optional>
#include <string>
#include <string_view>

// The name of the word's value, or "" when it has none.
std::string RuleValueName(int word, int value);
// The value the name stands for in the word's value set; nothing when the
// set has no such name.
std::optional<int> RuleValueByName(int word, std::string_view name);
// A constant's written name: "kAlternateColours" -> "alternate_colours".
std::string WrittenNameOfConstant(std::string_view constant);
