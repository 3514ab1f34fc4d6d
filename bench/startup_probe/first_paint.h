#pragma once
// What both start-up probes do once the window that counts has been painted:
// print the wall clock (nanoseconds since the epoch, the clock `date +%s%N`
// reads before the probe's exec) and leave at once, so the launching script
// can subtract the two.
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <unistd.h>

inline void PrintPaintedTimeAndExit() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::printf("painted %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
  // Nothing after the first paint is measured: no tidy shutdown.
  _exit(0);
}

// Called from the paint of the watched widget: the zero timer runs once the
// whole paint pass of its window (children included) is done.
inline void AfterThisPaintPass() { QTimer::singleShot(0, [] { PrintPaintedTimeAndExit(); }); }
