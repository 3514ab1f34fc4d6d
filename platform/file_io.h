#pragma once
// Whole-file reads and writes. A rewrite goes to a temporary file in the same
// folder and is renamed over the old file only when complete, so a crash or a
// full disk never leaves a half-written record behind.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The prefix of the temporary files that rewrites use; a file of this name
// that outlives its write was left by an interrupted run.
inline constexpr const char* kTemporaryFilePrefix = ".qbtmp-";

// False when the file cannot be opened or read whole (a folder does not
// read as a file); `out` is then empty.
bool ReadFileBytes(const QString& realPath, std::string& out);

// True when the file holds exactly `bytes`, no more and no less. Compares
// piece by piece as it reads, so asking whether a large file is still what
// was read before costs no copy of it; false when it cannot be read.
bool FileHoldsBytes(const QString& realPath, std::string_view bytes);

// What the system keeps of a file besides its bytes: the file itself (device
// and inode), its size and its times of last write and of last change. A
// write, a replacement or a change of attributes gives another stamp, but for
// a write within the same tick of the file system's clock as the stamp was
// taken (the change time cannot be set back by anyone).
struct FileStamp {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = -1;
  long long modifiedNs = -1;
  long long changedNs = -1;
  // The clock that stamps files, read just before the stamp was taken.
  long long takenNs = -1;
  // The file had last changed before the tick it was looked at in
  // (FileStampSettled): any later change leaves another stamp.
  bool settled = false;
  // The same file as it stood: when it was looked at is no part of that.
  bool operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs && changedNs == other.changedNs;
  }
};
// Whether a file whose status last changed at `changedNs` (nanoseconds of
// the real-time clock) is told apart from any later change of it by its
// stamp, the file looked at when the coarse real-time clock, the one that
// stamps files, read `lookedAtNs`. Only a change in an earlier tick is: a
// later write in the same tick gets the same times. A stamp of whole seconds
// comes from a file system that keeps no finer times (some keep two-second
// steps), where a write in the same two seconds gets the same times.
bool FileStampSettled(long long changedNs, long long lookedAtNs);
// The stamp of a regular file; nullopt when there is none to be had.
std::optional<FileStamp> StampFile(const QString& realPath);
// True when a file whose stamp, taken before its bytes were read, was `read`
// still holds those bytes without reading them again: its stamp is the same
// now and its last change lay clearly before that read, so that no write can
// have come in the same tick of the clock and left the stamp as it was.
// False means only "read it to know".
bool StampShowsUnchanged(const QString& realPath, const FileStamp& read);

// True when anything stands at the path, even a link that leads nowhere.
bool PathEntryExists(const QString& realPath);
// Why the entry at the path cannot be read as a file ("is a folder, not a
// file", "Permission denied"); empty when it reads, or when nothing is there.
QString UnreadableFileReason(const QString& realPath);

// Writes the bytes through a temporary file and a rename; on any failure the
// old file is untouched, no temporary file stays behind, and `error` (when
// given) says what went wrong. The new content is flushed to the disk before
// the rename and the folder after it, so a rewrite reported done survives a
// power cut.
bool WriteFileAtomically(const QString& realPath, std::string_view bytes, QString* error = nullptr);

// The durable steps of a rewrite, in their order.
enum class ReplaceStep {
  kContentSynced,  // the temporary file is complete on the disk; the old file still stands
  kRenamed,        // the new file has taken the old one's name
  kFolderSynced,   // the rename is on the disk
};
// Watches every rewrite's steps (nullptr: none). Tests stop a write at a
// step, as a kill would, by throwing from the observer.
using ReplaceStepObserver = std::function<void(ReplaceStep step, const QString& realPath)>;
void SetReplaceStepObserver(ReplaceStepObserver observer);
// Flushes a folder's entries (a rename or an unlink in it) to the disk.
bool SyncFolder(const QString& folder);

// Splits on LF, CR LF or a lone CR; a final line break gives no empty last line.
std::vector<std::string> SplitLines(std::string_view bytes);
// Each line followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

}  // namespace platform
