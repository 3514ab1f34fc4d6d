#pragma once
// What every test needs to start from a clean table: a fresh data folder, a
// program folder of its own, answered message boxes, a catchable halt and a
// clock that only moves when told.
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/tick_count.h"

namespace qbtest {

// Points QUILLBAY_DATA at a new empty folder for the object's life.
class ScopedDataFolder {
 public:
  ScopedDataFolder();
  ~ScopedDataFolder();
  QString Path() const { return dir_.path(); }
  // Writes a file (bytes as given) below the data folder.
  QString Write(const QString& relativeName, const std::string& bytes) const;

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
  bool hadPrevious_;
};

// Points the program folder at a new empty folder for the object's life.
class ScopedProgramFolder {
 public:
  ScopedProgramFolder();
  ~ScopedProgramFolder();
  QString Path() const { return dir_.path(); }
  QString Write(const QString& relativeName, const std::string& bytes) const;

 private:
  QTemporaryDir dir_;
};

// Answers message boxes from a queue (the default answer when empty) and
// keeps every request.
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  void Answer(int result) { answers_.push_back(result); }
  const std::vector<platform::MessageRequest>& Requests() const { return requests_; }
  int Beeps() const { return beeps_; }

 private:
  std::deque<int> answers_;
  std::vector<platform::MessageRequest> requests_;
  int beeps_ = 0;
  platform::MessageHandler previous_;
};

// HaltProgram throws platform::ProgramHalted while this lives.
class HaltCatcher {
 public:
  HaltCatcher();
  ~HaltCatcher();
};

// A tick count that advances only by Advance() and by the sleeps of waiting loops.
class ManualClock {
 public:
  explicit ManualClock(uint32_t start = 1000);
  ~ManualClock();
  void Advance(uint32_t ms) { now_ += ms; }
  uint32_t Now() const { return now_; }
  int Sleeps() const { return sleeps_; }

 private:
  uint32_t now_;
  int sleeps_ = 0;
  platform::TickSource previous_;
};

// Sets the default locale for the object's life and puts the old one back.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QLocale& locale) : previous_(QLocale()) { QLocale::setDefault(locale); }
  ~ScopedLocale() { QLocale::setDefault(previous_); }

 private:
  QLocale previous_;
};

// Makes every file write beyond `bytes` fail (as on a full disk), for the
// object's life; works for root too, unlike a read-only folder.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(unsigned long long bytes);
  ~ScopedFileSizeLimit();

 private:
  unsigned long long previousSoft_;
  void (*previousHandler_)(int);
};

// Names of the files in a folder (to see that no temporary file stayed).
std::vector<QString> FilesIn(const QString& folder);

std::string ReadAll(const QString& path);
void WriteAll(const QString& path, const std::string& bytes);

}  // namespace qbtest
