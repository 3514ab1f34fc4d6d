#pragma once
// The games whose autoplay the player can switch one by one, as the advanced
// options dialog lists them for the customise dialog: every game whose rules
// allow autoplay, built-in and customised, with the choice held for it.
#include <string>
#include <vector>

namespace customize {

struct AutoplayChoice {
  std::string name;
  int number = 0;
  bool on = true;
  bool operator==(const AutoplayChoice&) const = default;
};

// Sorted by name without regard to case. `games` is the held per-game text
// (character number + 1 per game), `customGames` the held run of 4-digit
// numbers and "Y"/"N"; a customised game it does not mention takes the
// choice stored in "DATA\Cfg.dat" (on when none is).
std::vector<AutoplayChoice> BuildAutoplayChoices(const std::string& games, const std::string& customGames);

}  // namespace customize
