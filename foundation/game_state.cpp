#include "foundation/game_state.h"

#include <array>

#include "foundation/row_offsets.h"

namespace {

struct GameState {
  std::array<uint8_t, kGameFlagCount> flags{};
  std::array<double, kSessionTimeCount> times{};
  std::array<int32_t, kSessionIntCount> ints{};
};

GameState state;

template <typename Array>
bool Holds(const Array& array, int index) {
  return index >= 0 && static_cast<size_t>(index) < array.size();
}

}  // namespace

void SetGameFlag(int index, uint8_t value) {
  if (Holds(state.flags, index)) state.flags[index] = value;
}

bool GetGameFlag(int index) { return Holds(state.flags, index) && state.flags[index] != 0; }

void SetSessionTime(int index, double value) {
  if (Holds(state.times, index)) state.times[index] = value;
}

double GetSessionTime(int index) { return Holds(state.times, index) ? state.times[index] : 0.0; }

uint32_t GetSessionTick(int index) { return static_cast<uint32_t>(static_cast<long long>(GetSessionTime(index))); }

void SetSessionTick(int index, uint32_t tick) { SetSessionTime(index, static_cast<double>(tick)); }

void SetSessionInt(int index, int32_t value) {
  if (Holds(state.ints, index)) state.ints[index] = value;
}

int32_t GetSessionInt(int index) { return Holds(state.ints, index) ? state.ints[index] : 0; }

void InitialiseGameState() {
  for (int flag : {game_flag::kMainWindowActive, game_flag::kGameInProgress, game_flag::kNotPaused,
                   game_flag::kDoubleClickActed, game_flag::kWinningAnimationOn, game_flag::kWonByLastMove}) {
    SetGameFlag(flag, 0);
  }
  SetGameFlag(game_flag::kBeforeFirstActivation, 1);
  SetGameFlag(game_flag::kStartedUp, 1);
  SetSessionInt(session_int::kLastPointerMoveTick, -1);
}

void ResetGameState() {
  state = GameState{};
  ClearRowOffsets();
}
