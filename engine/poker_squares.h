#pragma once
// Poker squares: single cards laid into a 5 x 5 grid of tableau piles (0-24,
// row r holds piles 5r..5r+4); every full row and column scores as a poker
// hand. The scoring here only reads the table; the panel that shows the
// hands through the card just placed is drawn by the view from the result.
#include <array>
#include <string>
#include <vector>

// Points of a five-card hand; `name` receives the hand's name, and is left
// untouched for a hand worth nothing. A joker (or any non-card) has no rank
// or suit here: it only spoils flushes, straights and sets.
int EvaluatePokerHand(const std::array<int, 5>& cards, std::string& name);

// One scored line of the grid.
struct PokerHand {
  std::string name;
  int points = 0;
  std::array<int, 5> piles{};  // tableau pile indices, 0-based
};

// A scored grid: the grand total, and the scoring hands that hold the card
// just placed (rows first, then columns).
struct PokerGridScore {
  int total = 0;
  std::vector<PokerHand> handsWithLastCard;
};

// Scores every full row and column; lastCard -1 (or a card not in the grid)
// remembers no hand.
PokerGridScore ScorePokerGrid(int lastCard);

// What the score panel shows: the hand's name, its points and the total line
// after "Total".
struct PokerPanelText {
  std::string handName;
  std::string pointsText;  // "25 points"
  std::string totalText;   // ": 40 points"
};
// The panel texts one after another, the shown total climbing hand by hand
// to the grand total; then, last, what the panel keeps. A grid whose placed
// card made no hand gives only ": 0 points" when the total is 0, and
// nothing (the panel stays as it was) when it is positive.
std::vector<PokerPanelText> PokerPanelSteps(const PokerGridScore& score);

