#pragma once
// A game that has just ended, as the records keep it. Whoever ends the game
// fills it from the table and the settings; the keepers read nothing else of
// the game.
#include <QDate>
#include <QTime>
#include <optional>
#include <string>

struct FinishedGame {
  bool won = false;
  long long seconds = 0;  // the playing time the clock shows
  QDate date;             // when the game ended
  QTime time;
  int game = -1;  // its number; -1 for none
  std::string gameName;
  std::string player;
  std::string dealNumber;   // 13 digits
  std::string scoringMode;  // "01" is the only mode the program sets
  std::string score;        // as the score display shows it
  // Dealt with a freshly drawn deal number: counts for the single-game values.
  bool freshDeal = false;
  // Played in a running series; its full score when the game list knows it
  // (the series result line compares the score with it).
  bool inSeries = false;
  std::optional<int> fullScore;
};
