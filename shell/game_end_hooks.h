#pragma once
// The parts of the end of a game that belong to windows built elsewhere: the
// running series and its question, the memory games' end dialog, the
// game-won dialog and the demo player's window. Each is optional; an empty
// one does nothing (a series then never runs its own steps).
#include <functional>
#include <string>

// The answer of the series question when a game in a series is left.
enum class SeriesLeaveAnswer { Cancel, NextGame, EndSeries };

struct GameEndHooks {
  std::function<std::string()> seriesName;
  // Shows the series question with this caption; the caller repaints.
  std::function<SeriesLeaveAnswer(const std::string& caption)> askLeaveSeriesGame;
  std::function<void(bool advance)> seriesNextGame;  // true: the game in progress is left
  std::function<void()> endSeries;
  std::function<void(int game, bool won, long long seconds)> recordSeriesResult;
  // The memory games' end (special codes 36 to 39).
  std::function<void(bool won)> memoryGameEnd;
  // A game won outside a series: the game-won dialog.
  std::function<void()> gameWon;
  // Hides the demo player's window when it is visible.
  std::function<void()> hideDemoWindow;
};

void SetGameEndHooks(GameEndHooks hooks);
const GameEndHooks& GetGameEndHooks();
void ResetGameEndHooks();
