#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal handler may do almost nothing: it writes one byte to a socket the
// event loop watches (the classic self-pipe).
int g_socketPair[2] = {-1, -1};

void WriteSignalByte(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(g_socketPair[0], &byte, 1);
}

std::function<void()>& Action() {
  static std::function<void()> action;
  return action;
}

QSocketNotifier*& Notifier() {
  static QSocketNotifier* notifier = nullptr;
  return notifier;
}

void StartWatching() {
  if (Notifier()) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_socketPair) != 0) return;
  Notifier() = new QSocketNotifier(g_socketPair[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(Notifier(), &QSocketNotifier::activated, [] {
    char byte = 0;
    [[maybe_unused]] const ssize_t n = ::read(g_socketPair[1], &byte, 1);
    if (Action()) Action()();
  });
}

}  // namespace

void OnTerminationSignal(std::function<void()> action) {
  Action() = std::move(action);
  struct sigaction handler {};
  sigemptyset(&handler.sa_mask);
  handler.sa_flags = SA_RESTART;
  if (Action()) {
    StartWatching();
    handler.sa_handler = WriteSignalByte;
  } else {
    handler.sa_handler = SIG_DFL;
  }
  for (int signal : kSignals) ::sigaction(signal, &handler, nullptr);
}

}  // namespace platform
