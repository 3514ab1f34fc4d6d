#pragma once
// The small shared state of a running game, reached by index:
// - GameFlags 0..9 (bytes): 0 the main window's, 2 a game is in progress,
//   3 false while paused, 4 true until the main window's first activation,
//   5 a double click has acted, 6 the winning animation may go on, 7 set at
//   start-up, 8 the won state left by the last move, 9 the game has just been
//   ended (autoplay stops).
// - SessionTimes 0..2 (date-time values): the game's start, its end, the
//   start of a pause.
// - SessionInts 0..1: 0 follows the undo history's "002" entries, 1 the tick
//   count of the last mouse movement for the pile-count tip (-1: none).
// Indexes outside the arrays write nothing and read 0.
#include <cstdint>

inline constexpr int kGameFlagCount = 10;
inline constexpr int kSessionTimeCount = 3;
inline constexpr int kSessionIntCount = 2;

// The game flags by name.
namespace game_flag {
inline constexpr int kMainWindowActive = 0;      // the main window takes table input
inline constexpr int kGameInProgress = 2;
inline constexpr int kNotPaused = 3;             // false while the game is paused
inline constexpr int kBeforeFirstActivation = 4;  // true until the main window is first activated
inline constexpr int kDoubleClickActed = 5;      // a double click has done its move
inline constexpr int kWinningAnimationOn = 6;    // the winning animation may go on
inline constexpr int kStartedUp = 7;             // set at start-up
inline constexpr int kWonByLastMove = 8;         // the won state the last move left
inline constexpr int kGameJustEnded = 9;         // the game has just been ended: autoplay stops
}  // namespace game_flag

// The session times by name (tick counts kept as date-time values).
namespace session_time {
inline constexpr int kGameStart = 0;
inline constexpr int kGameEnd = 1;
inline constexpr int kPauseStart = 2;
}  // namespace session_time

// The session integers by name.
namespace session_int {
inline constexpr int kStockDeals = 0;  // deals from the stock so far (follows the undo history's "002" entries)
inline constexpr int kLastPointerMoveTick = 1;   // tick of the last mouse movement for the pile-count tip; -1 none
}  // namespace session_int

void SetGameFlag(int index, uint8_t value);
bool GetGameFlag(int index);
void SetSessionTime(int index, double value);
double GetSessionTime(int index);
void SetSessionInt(int index, int32_t value);
int32_t GetSessionInt(int index);
// A session time as the tick count the game clock and the pause keep in it.
uint32_t GetSessionTick(int index);
void SetSessionTick(int index, uint32_t tick);

// The values the main initialisation starts a run with: flags 4 and 7 set,
// the other flags clear, session integer 1 at -1.
void InitialiseGameState();

// Everything of this state back to program start (all zero) and the row
// offsets cleared; tests start from here.
void ResetGameState();
