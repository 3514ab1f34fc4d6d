/*
 * Adds one fixed-width text line per finished game to the end of a log file, and works out the
 * number of lines from the file's size. An append takes the old size first, since that is both
 * where the new bytes go and where the file is cut back to after a failed write. The count depends
 * on the equal line lengths the line builder produces.
 */
#include "records/stat_log.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/record_context.h"

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// pwrite may store less than asked, so the loop resumes at the first unwritten byte: after 100 of
// 149 bytes the next call writes 49 at at + 100. A disk error that only shows up in fdatasync also
// counts as failure.
bool WriteAllAt(int fd, std::string_view bytes, off_t at) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return ::fdatasync(fd) == 0;
}

bool ReportAppendFailure(const std::string& fileName, int code) {
  platform::MessageRequest request;
  request.text = "Write error on file " + platform::ShownPath(fileName) + "\n" + platform::ToAnsi(QString::fromLocal8Bit(std::strerror(code)));
  platform::ShowMessageBox(request);
  return false;
}

}  // namespace

std::string BuildStatLogLine(const FinishedGame& game) {
  std::string line;
  line += RecordDate(game.date) + " ";
  line += RecordTimeOfDay(game.time) + " ";
  line += IntToStrZero(game.seconds, 6) + " ";
  line += IntToStrZero(game.game, 4) + " ";
  line += FixWidth(game.gameName, 50) + " ";
  line += FixWidth(game.player, 30) + " ";
  // Both texts are five characters, the separating blank included, so the later columns stay put.
  line += game.won ? "Won  " : "Lost ";
  line += FixWidth(game.scoringMode, 2) + " ";
  line += FixWidth(game.score, 6) + " ";
  line += FixWidth(game.dealNumber, 15) + " ";
  line += "0610";
  return line;
}

bool AppendStatLog(const FinishedGame& game) {
  // A skipped append counts as success, so the caller sees no error.
  if (!RecordsMayBeWritten()) return true;
  const std::string fileName = RecordFileName(kStatLogFile);
  const QString realPath = platform::ResolvePath(fileName);
  platform::EnsureParentFolder(realPath);
  // Reading is needed as well for the check of the last byte. O_APPEND is left out because Linux
  // would then ignore the offset given to pwrite.
  const Descriptor file(::open(QFile::encodeName(realPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  if (file.Get() < 0) return ReportAppendFailure(fileName, errno);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return ReportAppendFailure(fileName, errno);
  const off_t oldSize = info.st_size;

  std::string text;
  char last = '\n';
  if (oldSize > 0 && ::pread(file.Get(), &last, 1, oldSize - 1) != 1) return ReportAppendFailure(fileName, errno);
  if (last != '\n' && last != '\r') text = "\r\n";
  text += BuildStatLogLine(game) + "\r\n";
  if (WriteAllAt(file.Get(), text, oldSize)) return true;
  // Saved at once, because the calls below may overwrite errno.
  const int code = errno;
  // The log keeps whole lines only: what was written of this one goes again.
  if (::ftruncate(file.Get(), oldSize) == 0) ::fdatasync(file.Get());
  return ReportAppendFailure(fileName, code);
}

long long CountStatLogLines() {
  std::string bytes;
  if (!platform::ReadFileBytes(platform::ResolvePath(RecordFileName(kStatLogFile)), bytes) || bytes.empty()) return 0;
  const size_t firstBreak = bytes.find_first_of("\r\n");
  const size_t firstLength = firstBreak == std::string::npos ? bytes.size() : firstBreak;
  // With a first line of 147, 298 bytes give 298 / 149 = 2.
  return static_cast<long long>(bytes.size() / (firstLength + 2));
}
