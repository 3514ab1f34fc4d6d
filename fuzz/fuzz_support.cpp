#include "fuzz/fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "engine/main_game.h"
#include "engine/player_messages.h"
#include "foundation/cfg_record.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace fuzzing {
namespace {

QTemporaryDir& DataFolder() {
  static QTemporaryDir dir;
  return dir;
}

QTemporaryDir& ProgramFolder() {
  static QTemporaryDir dir;
  return dir;
}

int& Shown() {
  static int shown = 0;
  return shown;
}

// What the engine tells the player is counted with the message boxes.
class CountedPlayerMessages : public PlayerMessages {
 public:
  bool Show(const PlayerMessage&) override {
    ++Shown();
    return true;
  }
};

}  // namespace

int MessagesShown() { return Shown(); }

void PropertyBroken(const char* file, int line) {
  std::fprintf(stderr, "property broken at %s:%d\n", file, line);
  __builtin_trap();
}

std::string ReadOutput(const std::string& name) {
  std::string bytes;
  if (!platform::ReadFileBytes(DataFolder().path() + "/" + QString::fromStdString(name), bytes)) return {};
  return bytes;
}

void ClearDataFolder() {
  QDir folder(DataFolder().path());
  for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden)) folder.remove(file);
}

void PrepareWorkspace(bool withGameData) {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  qputenv("QUILLBAY_DATA", DataFolder().path().toLocal8Bit());
  platform::SetProgramFolder(ProgramFolder().path());
  platform::SetMessageHandler([](const platform::MessageRequest& request) {
    ++Shown();
    return request.defaultResult;
  });
  static CountedPlayerMessages playerMessages;
  SetPlayerMessages(&playerMessages);
  if (withGameData) QFile::copy(QStringLiteral(QB_BIN_DIR "/GAMES.DAT"), ProgramFolder().path() + "/GAMES.DAT");
  InitEngineGlobals();
}

void PutInput(const std::string& name, const uint8_t* data, size_t size, bool inProgramFolder) {
  const QString folder = inProgramFolder ? ProgramFolder().path() : DataFolder().path();
  platform::WriteFileAtomically(folder + "/" + QString::fromStdString(name),
                                std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzzing
