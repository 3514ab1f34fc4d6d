/*
 * Test fixtures that swap process-wide state in their constructors and put it back or clear it in
 * their destructors: an environment variable, the program folder, the platform's handlers, the
 * tick source and the file size limit. Since that state is shared by the whole process, objects of
 * one kind must end in the reverse order of their making. The file helpers at the end read and
 * write raw bytes, and the folder fixtures build their Write on them.
 */
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

#include "platform/halt.h"
#include "platform/paths.h"

namespace qbtest {

// The flag is kept beside the old value because qgetenv gives an empty array both for an empty
// variable and for an unset one.
ScopedDataFolder::ScopedDataFolder()
    : previous_(qgetenv("QUILLBAY_DATA")), hadPrevious_(qEnvironmentVariableIsSet("QUILLBAY_DATA")) {
  qputenv("QUILLBAY_DATA", dir_.path().toLocal8Bit());
}

ScopedDataFolder::~ScopedDataFolder() {
  if (hadPrevious_) qputenv("QUILLBAY_DATA", previous_);
  else qunsetenv("QUILLBAY_DATA");
}

QString ScopedDataFolder::Write(const QString& relativeName, const std::string& bytes) const {
  const QString path = dir_.path() + QLatin1Char('/') + relativeName;
  WriteAll(path, bytes);
  return path;
}

ScopedProgramFolder::ScopedProgramFolder() { platform::SetProgramFolder(dir_.path()); }

ScopedProgramFolder::~ScopedProgramFolder() { platform::SetProgramFolder(QString()); }

QString ScopedProgramFolder::Write(const QString& relativeName, const std::string& bytes) const {
  const QString path = dir_.path() + QLatin1Char('/') + relativeName;
  WriteAll(path, bytes);
  return path;
}

MessageRecorder::MessageRecorder() {
  // The request is stored before it is answered. With answers 6 and 7 queued, the first box gets
  // 6, the second 7 and a third its own default.
  previous_ = platform::SetMessageHandler([this](const platform::MessageRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) return request.defaultResult;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
  platform::SetBeepHandler([this](int) { ++beeps_; });
}

MessageRecorder::~MessageRecorder() {
  platform::SetMessageHandler(previous_);
  platform::SetBeepHandler(nullptr);
}

HaltCatcher::HaltCatcher() {
  // Throwing unwinds out of the halting code, so the test goes on and can read the exit code.
  platform::SetHaltHandler([](int code) { throw platform::ProgramHalted(code); });
}

HaltCatcher::~HaltCatcher() { platform::SetHaltHandler(nullptr); }

ManualClock::ManualClock(uint32_t start) : now_(start) {
  previous_ = platform::SetTickSource({[this] { return now_; },
                                       [this](int ms) {
                                         ++sleeps_;
                                         // A sleep of 0 still moves the clock by 1, so a loop
                                         // polling for a deadline ends: from 1000, sleeps of 0 and
                                         // 50 give 1051.
                                         now_ += static_cast<uint32_t>(ms > 0 ? ms : 1);
                                       }});
}

ManualClock::~ManualClock() { platform::SetTickSource(previous_); }

ScopedFileSizeLimit::ScopedFileSizeLimit(unsigned long long bytes) {
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error instead.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  previousSoft_ = limit.rlim_cur;
  // Only the soft limit changes, since an unprivileged process could not raise a lowered hard
  // limit again.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = previousSoft_;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler_);
}

std::vector<QString> FilesIn(const QString& folder) {
  std::vector<QString> names;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
    names.push_back(name);
  }
  return names;
}

std::string ReadAll(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads the same as an empty one.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  return std::string(data.constData(), static_cast<size_t>(data.size()));
}

void WriteAll(const QString& path, const std::string& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace qbtest
