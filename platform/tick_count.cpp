#include "platform/tick_count.h"

#include <QElapsedTimer>
#include <QThread>

namespace platform {
namespace {

TickSource& CurrentSource() {
  static TickSource source;
  return source;
}

uint32_t RealTicks() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return static_cast<uint32_t>(timer.elapsed());
}

}  // namespace

uint32_t GetTickCount() {
  const TickSource& s = CurrentSource();
  return s.now ? s.now() : RealTicks();
}

void SleepMilliseconds(int ms) {
  const TickSource& s = CurrentSource();
  if (s.sleep) {
    s.sleep(ms);
  } else if (ms > 0) {
    QThread::msleep(static_cast<unsigned long>(ms));
  }
}

TickSource SetTickSource(TickSource source) {
  TickSource previous = CurrentSource();
  CurrentSource() = std::move(source);
  return previous;
}

}  // namespace platform
