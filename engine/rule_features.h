#pragma once
// Which of the customisable rule features apply to a game: read from the
// game's (for a customised game, its base game's) column of "GAMES.DAT".
// The rules description window and the rule customiser use them.
struct RuleFeatures {
  bool cardsDealt = false;
  bool redeals = false;
  bool tableauFirstCard = false;
  bool tableauDirection = false;
  bool tableauMethod = false;
  bool foundationDirection = false;
  bool foundationMethod = false;
};

void GetRuleFeatures(int game, RuleFeatures& features);
