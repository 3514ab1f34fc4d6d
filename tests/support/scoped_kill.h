#pragma once
// A kill of the program in the middle of a change of its files, as the
// tests stand for it: thrown where a rewrite's new file is complete but not
// yet in place, so that the rewrite and everything after it never happens.
#include <QString>
#include <functional>

#include "platform/data_folder.h"
#include "platform/file_io.h"

namespace qbtest {

// What the kill throws.
struct Killed {};

// Kills at the `at`-th rewrite (from 1), before that rewrite's rename, for
// the object's life.
class ScopedKill {
 public:
  explicit ScopedKill(int at) {
    platform::SetReplaceStepObserver([this, at](platform::ReplaceStep step, const QString&) {
      if (step == platform::ReplaceStep::kContentSynced && ++count_ == at) throw Killed{};
    });
  }
  ~ScopedKill() { platform::SetReplaceStepObserver(nullptr); }
  ScopedKill(const ScopedKill&) = delete;
  ScopedKill& operator=(const ScopedKill&) = delete;
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

// Kills `change` at each of its rewrites in turn, the files put back by
// `restore` before each run, until a run goes through; `check` judges what
// each kill left. Gives the number of kills.
inline int KillAtEachRewrite(const std::function<void()>& restore, const std::function<void()>& change,
                             const std::function<void(int killedAt)>& check) {
  for (int at = 1;; ++at) {
    restore();
    bool killed = false;
    {
      ScopedKill kill(at);
      try {
        change();
      } catch (const Killed&) {
        killed = true;
      }
    }
    platform::RemoveStaleTemporaryFiles();
    if (!killed) return at - 1;
    check(at);
  }
}

}  // namespace qbtest
