/*
 * Draws integers from one state shared by the whole program and created on first use, where an
 * installed source takes precedence over the engine.
 */
#include "foundation/shared_random.h"

#include <chrono>
#include <random>

namespace {

struct SharedRandom {
  std::mt19937 engine{std::random_device{}()};
  RandomSource source;
};

SharedRandom& State() {
  static SharedRandom state;
  return state;
}

}  // namespace

int RandomBelow(int range) {
  // Nothing is drawn here, and the distribution's upper bound cannot fall below its lower one.
  if (range < 2) return 0;
  SharedRandom& state = State();
  if (state.source) return state.source(range);
  return std::uniform_int_distribution<int>(0, range - 1)(state.engine);
}

void RandomizeSharedRandom() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  State().engine.seed(static_cast<std::mt19937::result_type>(now));
}

RandomSource SetRandomSource(RandomSource source) {
  RandomSource previous = std::move(State().source);
  State().source = std::move(source);
  return previous;
}
