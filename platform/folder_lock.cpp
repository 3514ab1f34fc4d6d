#include "platform/folder_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kRetryMs = 10;

// A file system that keeps no locks at all (some network shares) cannot tell
// two copies apart; the program runs there as it would without the lock.
bool LocksUnsupported(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL; }

}  // namespace

std::unique_ptr<FolderLock> FolderLock::Take(const QString& lockFile, int waitMs, Outcome& outcome) {
  // The lock lives on the open file, not on its contents: the file stays in
  // the folder after use (removing it would let a later copy lock a new file
  // while an older one still waits on the removed one).
  const int descriptor = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    outcome = Outcome::kCannotBeMade;
    return nullptr;
  }
  const QDeadlineTimer deadline(waitMs);
  for (;;) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || LocksUnsupported(errno)) {
      outcome = Outcome::kTaken;
      return std::unique_ptr<FolderLock>(new FolderLock(descriptor));
    }
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    if (deadline.hasExpired()) {
      ::close(descriptor);
      outcome = Outcome::kHeldByAnother;
      return nullptr;
    }
    QThread::msleep(kRetryMs);
  }
  ::close(descriptor);
  outcome = Outcome::kCannotBeMade;
  return nullptr;
}

FolderLock::~FolderLock() {
  // Closing the file gives the lock back.
  ::close(descriptor_);
}

}  // namespace platform
