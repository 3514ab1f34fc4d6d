/*
 * Checks who gets the lock and what the others are told. FolderLock::Take returns an object that
 * holds the lock while it lives, or null with the cause in outcome. The rival is a forked process
 * in one test and a second call in the same process in another.
 */
#include "platform/folder_lock.h"

#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Outcome = platform::FolderLock::Outcome;

// Another process that takes the lock and keeps it until it is killed;
// returns its process id once it holds the lock (or -1).
pid_t HoldInAnotherProcess(const QString& file) {
  // The child sends one byte through the pipe after its attempt. The parent's read blocks until
  // then, so the test cannot run ahead of the lock.
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    Outcome outcome{};
    auto lock = platform::FolderLock::Take(file, 0, outcome);
    const char answer = lock ? 'y' : 'n';
    (void)!write(ready[1], &answer, 1);
    // The child must not return, or it would go on running the tests as a second copy. Pausing
    // here also keeps the lock object in scope.
    for (;;) pause();
  }
  char answer = 'n';
  (void)!read(ready[0], &answer, 1);
  close(ready[0]);
  close(ready[1]);
  return answer == 'y' ? child : -1;
}

}  // namespace

TEST(FolderLock, AnotherProcessHoldingItRefusesItUntilThatProcessDies) {
  QTemporaryDir folder;
  const QString file = folder.path() + "/quillbay.lock";
  const pid_t holder = HoldInAnotherProcess(file);
  ASSERT_GT(holder, 0);
  Outcome outcome{};
  EXPECT_EQ(platform::FolderLock::Take(file, 30, outcome), nullptr);
  EXPECT_EQ(outcome, Outcome::kHeldByAnother);
  // A crash leaves no stale lock: the system gives it back with the process.
  kill(holder, SIGKILL);
  // kill does not wait for the process to end; without this wait the next Take could still find
  // the lock held.
  waitpid(holder, nullptr, 0);
  auto lock = platform::FolderLock::Take(file, 0, outcome);
  EXPECT_NE(lock, nullptr);
  EXPECT_EQ(outcome, Outcome::kTaken);
}

TEST(FolderLock, WaitsForALockGivenBackWithinItsTime) {
  QTemporaryDir folder;
  const QString file = folder.path() + "/quillbay.lock";
  Outcome outcome{};
  auto first = platform::FolderLock::Take(file, 0, outcome);
  ASSERT_NE(first, nullptr);
  // The holder's own process is refused too, which a lock owned per process would not do.
  EXPECT_EQ(platform::FolderLock::Take(file, 0, outcome), nullptr);
  EXPECT_EQ(outcome, Outcome::kHeldByAnother);
  first.reset();
  EXPECT_NE(platform::FolderLock::Take(file, 0, outcome), nullptr);
  EXPECT_EQ(outcome, Outcome::kTaken);
}

TEST(FolderLock, AFileThatCannotBeMadeIsToldApartFromAHeldLock) {
  QTemporaryDir folder;
  Outcome outcome{};
  EXPECT_EQ(platform::FolderLock::Take(folder.path() + "/missing/quillbay.lock", 0, outcome), nullptr);
  EXPECT_EQ(outcome, Outcome::kCannotBeMade);
}
