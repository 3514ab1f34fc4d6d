#pragma once
// What the game-won dialog (and the statistics dialog) show of one player's
// results in one game: won, lost, total, both percentages and which pie
// picture stands for them. Pure arithmetic over the statistics file.
#include <string>

struct GameWonTotals {
  long long won = 0;
  long long lost = 0;
  long long total = 0;
  int wonPercent = 0;   // rounded by adding 0.5; 0 when there are no games
  int lostPercent = 0;  // 100 - wonPercent; 0 when there are no games
  // The texts of the value labels: "(75%)" and "(25%)", both empty with no games.
  std::string wonPercentText;
  std::string lostPercentText;
  // The percentage the pie draws as its red share: the lost one, -1 with no games.
  int graphPercent = -1;
};

GameWonTotals ComputeGameWonTotals(long long won, long long lost);
// The player's totals in the game; zeros for no game (-1) or a player without
// a record.
GameWonTotals ReadGameWonTotals(int game, const std::string& player);

// The caption words of the statistics windows: entries 1905 "Won", 1906
// "Lost", 1907 "Total", 1908 "Percentage", 1909 "Current", 1915 and 1917
// "won", 1916 and 1918 "lost", 1919 "Game" of the program's string table.
std::string ProgramString(int number);

// The pie picture of a percentage (0-100, -1 no values): its step in tenths
// of a percent (500, 525, ... 975, 1000), or -1 for the no-values picture.
int PercentGraphStep(int percentage);
// Below 50 the picture's colours are swapped so that the red slice is always
// the share the percentage names.
inline bool PercentGraphSwapsColours(int percentage) { return percentage < 50; }
