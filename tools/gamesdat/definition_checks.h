#pragma once
// The checks of a resolved game definition that go beyond its syntax: pile
// counts within the engine's limits, a deal that asks the deck for no more
// cards than it holds, chooser
// attributes the chooser can show, and rule codes that are hooks of one game
// kind used where that kind is not played. Only what the engine cannot play
// is refused: a deal that leaves cards off the table is the game's choice.
#include <string>
#include <vector>

#include "tools/gamesdat/game_definitions.h"

namespace gamesdat {

// A problem of a definition: the line of the file that sets a word involved
// (0 when every word involved is inherited) and the message.
struct DefinitionProblem {
  int line = 0;
  std::string message;
};
std::vector<DefinitionProblem> CheckResolvedGame(const GameDefinition& game);

// The cards the deal takes from the deck, and the cards the deck holds after
// the deal style's trimming (for the messages and the tests).
struct DealBalance {
  int dealt = 0;
  int deck = 0;
  bool dealsTheRest = false;  // the deal style lays out whatever is left
};
DealBalance ComputeDealBalance(const std::vector<int>& rules);

}  // namespace gamesdat
