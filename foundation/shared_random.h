#pragma once
// The program's shared pseudo-random generator (row offsets, the one deal
// style that is not fixed by the deal number, shuffled playing orders).
// Tests put in a source of their own so that every draw is known.
#include <functional>

// A uniform integer 0..range-1 (0 when range is below 2).
int RandomBelow(int range);
// Seeds the generator from the clock.
void RandomizeSharedRandom();

// A replacement source: given the range, it returns the draw. An empty source
// restores the generator. Returns the source it replaces.
using RandomSource = std::function<int(int range)>;
RandomSource SetRandomSource(RandomSource source);

// Installs a source for the object's life.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(RandomSource source) : previous_(SetRandomSource(std::move(source))) {}
  ~ScopedRandomSource() { SetRandomSource(std::move(previous_)); }
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

 private:
  RandomSource previous_;
};
