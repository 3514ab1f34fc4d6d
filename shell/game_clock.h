#pragma once
// The game clock: how long the current game has been played. It counts on
// the monotonic tick count, never on the time of day, so midnight, a change
// to or from daylight-saving time or a step of the system clock cannot bend
// it. SessionTimes 0 holds the tick count at which the clock (less any paused
// time) started, SessionTimes 2 the tick count at which a pause began.
#include <cstdint>

// The clock starts at zero now (game flag 3 set).
void StartGameClock();
// Seconds played: frozen while the clock is stopped or paused.
long long GetElapsedSeconds();
// The clock stops where it is (end of a game); flag 3 cleared.
void StopGameClock();
// A pause begins: the clock stops and remembers when.
void PauseGameClock();
// The pause ends: the paused time is not counted; flag 3 set again.
void ResumeGameClock();
// The clock shows `seconds` and runs on from there (a loaded game).
void SetGameClockSeconds(long long seconds, bool running);
