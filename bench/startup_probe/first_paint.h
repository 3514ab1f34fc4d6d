#pragma once
// What both start-up probes do once the window that counts has been painted:
// print the wall clock (nanoseconds since the epoch, the clock `date +%s%N`
// reads before the probe's exec) and leave at once, so the launching script
// can subtract the two.
#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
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

// With QB_FIRST_PAINT_PICTURE=FILE.png, the window as it stands right after
// its first paint pass is saved there (after the time is taken), to look at
// what a start puts on the screen first.
inline void SaveFirstPaintPicture(QWidget* window) {
  const QString file = qEnvironmentVariable("QB_FIRST_PAINT_PICTURE");
  if (window && !file.isEmpty()) window->grab().save(file);
}

// Called from the paint of the watched widget: the zero timer runs once the
// whole paint pass of its window (children included) is done.
inline void AfterThisPaintPass(QWidget* window = nullptr) {
  // The application lives until the exit this call makes.
  QTimer::singleShot(0, qApp, [window] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    SaveFirstPaintPicture(window);
    std::printf("painted %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    _exit(0);
  });
}
