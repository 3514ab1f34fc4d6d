#include "platform/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/paths.h"

namespace platform {

namespace {

// Reads the whole file; the errno of the failure, or 0.
int ReadWhole(const QString& realPath, std::string& out) {
  out.clear();
  const QByteArray name = QFile::encodeName(realPath);
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return EISDIR;
  }
  auto failed = [&] {
    const int code = errno;
    ::close(fd);
    out.clear();
    return code;
  };
  // A file whose size is known is read straight into its place (GAMES.DAT is
  // 1.4 MB, read at every start); what a growing file adds comes after.
  size_t got = 0;
  if (S_ISREG(st.st_mode) && st.st_size > 0) {
    out.resize(static_cast<size_t>(st.st_size));
    while (got < out.size()) {
      const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        return failed();
      }
      got += static_cast<size_t>(n);
    }
    out.resize(got);
    if (got < static_cast<size_t>(st.st_size)) {  // it shrank while read: all of it is here
      ::close(fd);
      return 0;
    }
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return failed();
    }
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return 0;
}

ReplaceStepObserver& StepObserver() {
  static ReplaceStepObserver observer;
  return observer;
}

void Notify(ReplaceStep step, const QString& realPath) {
  if (StepObserver()) StepObserver()(step, realPath);
}

}  // namespace

void SetReplaceStepObserver(ReplaceStepObserver observer) { StepObserver() = std::move(observer); }

bool SyncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool ReadFileBytes(const QString& realPath, std::string& out) { return ReadWhole(realPath, out) == 0; }

bool FileHoldsBytes(const QString& realPath, std::string_view bytes) {
  const int fd = ::open(QFile::encodeName(realPath).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) == bytes.size();
  char buffer[65536];
  size_t at = 0;
  while (same) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      same = n == 0 && at == bytes.size();
      break;
    }
    const auto got = static_cast<size_t>(n);
    same = got <= bytes.size() - at && std::memcmp(buffer, bytes.data() + at, got) == 0;
    at += got;
  }
  ::close(fd);
  return same;
}

namespace {

constexpr long long kNsPerSecond = 1000000000LL;
// The coarsest steps a file system keeps times in (FAT's two seconds).
constexpr long long kCoarsestFileTimeNs = 2 * kNsPerSecond;
// Far longer than any file system's clock tick (a coarse clock lags by a
// tick, some file systems keep whole seconds): a change this long before a
// read cannot share its tick with a later write.
constexpr long long kSettledNs = 2 * kNsPerSecond;

long long Ns(const timespec& t) { return static_cast<long long>(t.tv_sec) * kNsPerSecond + t.tv_nsec; }

// The clock the kernel stamps files with: it moves once a tick, and every
// change within one tick gets its reading.
long long FileStampClockNs() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return Ns(now);
}

}  // namespace

bool FileStampSettled(long long changedNs, long long lookedAtNs) {
  const bool wholeSeconds = changedNs % kNsPerSecond == 0;
  return changedNs + (wholeSeconds ? kCoarsestFileTimeNs : 0) < lookedAtNs;
}

std::optional<FileStamp> StampFile(const QString& realPath) {
  // Read before the look: a change after it is stamped with this reading or
  // a later one.
  const long long lookedAtNs = FileStampClockNs();
  struct stat st {};
  if (::stat(QFile::encodeName(realPath).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  FileStamp stamp;
  stamp.device = static_cast<unsigned long long>(st.st_dev);
  stamp.inode = static_cast<unsigned long long>(st.st_ino);
  stamp.size = static_cast<long long>(st.st_size);
  stamp.modifiedNs = Ns(st.st_mtim);
  stamp.changedNs = Ns(st.st_ctim);
  stamp.takenNs = lookedAtNs;
  stamp.settled = FileStampSettled(stamp.changedNs, lookedAtNs);
  return stamp;
}

bool StampShowsUnchanged(const QString& realPath, const FileStamp& read) {
  if (read.changedNs > read.takenNs - kSettledNs || read.modifiedNs > read.takenNs - kSettledNs) return false;
  const std::optional<FileStamp> now = StampFile(realPath);
  return now && *now == read;
}

bool PathEntryExists(const QString& realPath) {
  struct stat st {};
  return ::lstat(QFile::encodeName(realPath).constData(), &st) == 0;
}

QString UnreadableFileReason(const QString& realPath) {
  if (!PathEntryExists(realPath)) return {};
  std::string bytes;
  const int code = ReadWhole(realPath, bytes);
  if (code == 0) return {};
  if (code == EISDIR) return QStringLiteral("is a folder, not a file");
  return QString::fromLocal8Bit(std::strerror(code));
}

bool WriteFileAtomically(const QString& realPath, std::string_view bytes, QString* error) {
  auto fail = [&](const char* what, int code, const std::string& tempName) {
    if (error) *error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(code)));
    if (!tempName.empty()) ::unlink(tempName.c_str());
    return false;
  };
  EnsureParentFolder(realPath);
  const QByteArray target = QFile::encodeName(realPath);
  const QByteArray folder = QFile::encodeName(QFileInfo(realPath).absolutePath());
  std::string tempName = folder.toStdString() + "/" + kTemporaryFilePrefix + "XXXXXX";
  const int fd = ::mkstemp(tempName.data());
  if (fd < 0) return fail("cannot create a temporary file", errno, {});

  // A rewrite keeps the old file's permissions.
  struct stat old {};
  if (::stat(target.constData(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  else ::fchmod(fd, 0644);

  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      return fail("cannot write", code, tempName);
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const int code = errno;
    ::close(fd);
    return fail("cannot flush", code, tempName);
  }
  if (::close(fd) != 0) return fail("cannot close", errno, tempName);
  Notify(ReplaceStep::kContentSynced, realPath);
  if (::rename(tempName.c_str(), target.constData()) != 0) return fail("cannot rename", errno, tempName);
  Notify(ReplaceStep::kRenamed, realPath);
  // The new file is in place; a folder that cannot be flushed (some file
  // systems refuse) leaves it there as any rename would.
  if (SyncFolder(QFile::decodeName(folder))) Notify(ReplaceStep::kFolderSynced, realPath);
  return true;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  // An empty view may hold no pointer at all, and memchr must not be given none.
  if (bytes.empty()) return lines;
  // The game data is over a megabyte in long lines: the ends are found with
  // memchr, which looks at many bytes a step, not one byte at a time.
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  auto next = [end](const char* from, char c) {
    const void* found = std::memchr(from, c, static_cast<size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
  };
  const char* start = begin;
  const char* nextCr = next(start, '\r');
  const char* nextLf = next(start, '\n');
  while (start < end) {
    const char* stop = std::min(nextCr, nextLf);
    if (stop == end) {
      lines.emplace_back(start, stop);
      break;
    }
    lines.emplace_back(start, stop);
    const char* after = stop + 1;
    if (*stop == '\r' && after < end && *after == '\n') ++after;
    start = after;
    if (nextCr < start) nextCr = next(start, '\r');
    if (nextLf < start) nextLf = next(start, '\n');
  }
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  size_t total = 0;
  for (const std::string& line : lines) total += line.size() + 2;
  std::string out;
  out.reserve(total);
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace platform
