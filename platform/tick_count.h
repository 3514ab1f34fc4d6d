#pragma once
// The system tick count: a monotonic millisecond clock. Tests
// and animations can put their own clock in its place.
#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds since an arbitrary start; wraps like the original 32-bit count.
uint32_t GetTickCount();

// Sleeps about the given time; loops that wait on the tick count call it
// instead of spinning the processor.
void SleepMilliseconds(int ms);

// A clock of one's own (tests: a manual clock that advances when slept on).
struct TickSource {
  std::function<uint32_t()> now;
  std::function<void(int)> sleep;
};
// Returns the previous source; an empty source restores the real clock.
TickSource SetTickSource(TickSource source);

}  // namespace platform
