#pragma once
// One copy of the program at a time on a data folder: a lock on a file there,
// taken at start and given back at the end. The system lets it go with the
// process, however that ends, so a crash leaves no stale lock behind, and
// taking it writes nothing to the disk: the start does not wait for a disk
// flush (a lock file stamped with its owner and flushed cost a start tens of
// milliseconds on a slow disk).
#include <QString>
#include <memory>

namespace platform {

class FolderLock {
 public:
  enum class Outcome {
    kTaken,
    kHeldByAnother,  // another process (or another lock of this one) has it
    kCannotBeMade,   // the lock file cannot be opened or made
  };

  // Tries for up to `waitMs` milliseconds (a copy closing right now may still
  // hold it); null with the reason in `outcome` when the lock is not taken.
  static std::unique_ptr<FolderLock> Take(const QString& lockFile, int waitMs, Outcome& outcome);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

}  // namespace platform
