#include "shell/game_clock.h"

#include "foundation/game_state.h"
#include "platform/tick_count.h"

namespace {

// Seconds shown while the clock does not run.
long long g_frozenSeconds = 0;

// Unsigned difference: right across the 32-bit wrap of the tick count.
long long SecondsSince(uint32_t start, uint32_t now) { return static_cast<uint32_t>(now - start) / 1000; }

}  // namespace

void StartGameClock() { SetGameClockSeconds(0, true); }

long long GetElapsedSeconds() {
  if (!GetGameFlag(game_flag::kNotPaused)) return g_frozenSeconds;
  return SecondsSince(GetSessionTick(session_time::kGameStart), platform::GetTickCount());
}

void StopGameClock() {
  g_frozenSeconds = GetElapsedSeconds();
  SetGameFlag(game_flag::kNotPaused, 0);
}

void PauseGameClock() {
  const bool running = GetGameFlag(game_flag::kNotPaused);
  g_frozenSeconds = GetElapsedSeconds();
  SetGameFlag(game_flag::kNotPaused, 0);
  // A pause of a stopped clock keeps its start as it is.
  if (running)
    SetSessionTick(session_time::kPauseStart, platform::GetTickCount());
  else
    SetSessionTick(session_time::kPauseStart,
                   GetSessionTick(session_time::kGameStart) + static_cast<uint32_t>(g_frozenSeconds * 1000));
}

void ResumeGameClock() {
  const uint32_t now = platform::GetTickCount();
  SetSessionTick(session_time::kGameStart,
                 now - (GetSessionTick(session_time::kPauseStart) - GetSessionTick(session_time::kGameStart)));
  SetGameFlag(game_flag::kNotPaused, 1);
}

void SetGameClockSeconds(long long seconds, bool running) {
  if (seconds < 0) seconds = 0;
  g_frozenSeconds = seconds;
  SetSessionTick(session_time::kGameStart, platform::GetTickCount() - static_cast<uint32_t>(seconds * 1000));
  SetGameFlag(game_flag::kNotPaused, running ? 1 : 0);
}
