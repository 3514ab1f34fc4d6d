#pragma once
// A kill in the middle of a change that rewrites files: each rewrite goes
// through a temporary file and a rename, and a kill stops the change just
// before one of those renames. The tests run the change once whole, then
// once killed before each of its renames in turn, and compare what a
// restart finds with the files as they were and as the whole change left
// them.
#include <QFile>
#include <QString>
#include <functional>
#include <map>
#include <string>

#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "tests/support/test_support.h"

namespace qbtest {

// Stands for the kill: thrown where a rewrite's new file is complete but not
// yet in place.
struct Killed {};

// Kills the change at its `at`-th rewrite (from 1), before that rewrite's
// rename, for the object's life.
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

// A folder's files by name, with their bytes.
using FolderFiles = std::map<QString, std::string>;

inline FolderFiles SnapshotFolder(const QString& folder) {
  FolderFiles files;
  for (const QString& name : FilesIn(folder)) files[name] = ReadAll(folder + "/" + name);
  return files;
}

inline void RestoreFolder(const QString& folder, const FolderFiles& files) {
  for (const QString& name : FilesIn(folder)) QFile::remove(folder + "/" + name);
  for (const auto& [name, bytes] : files) WriteAll(folder + "/" + name, bytes);
}

// Kills `change` at each of its rewrites in turn, the files put back by
// `restore` before each run, until a run goes through; after each kill the
// program's start clears what the interrupted rewrite left, and `check` sees
// the kill's number (from 1). The number of kills made.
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

// The same with the folder's files put back to `before` for each run.
inline int KillAtEachRewrite(const QString& folder, const FolderFiles& before, const std::function<void()>& change,
                             const std::function<void(int killedAt)>& check) {
  return KillAtEachRewrite([&] { RestoreFolder(folder, before); }, change, check);
}

}  // namespace qbtest
