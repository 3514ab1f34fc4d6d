#include "fuzz/fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/main_game.h"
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

}  // namespace

void PrepareWorkspace(bool withGameData) {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  qputenv("QUILLBAY_DATA", DataFolder().path().toLocal8Bit());
  platform::SetProgramFolder(ProgramFolder().path());
  platform::SetMessageHandler([](const platform::MessageRequest& request) { return request.defaultResult; });
  if (withGameData) QFile::copy(QStringLiteral(QB_BIN_DIR "/GAMES.DAT"), ProgramFolder().path() + "/GAMES.DAT");
  InitEngineGlobals();
}

void PutInput(const std::string& name, const uint8_t* data, size_t size, bool inProgramFolder) {
  const QString folder = inProgramFolder ? ProgramFolder().path() : DataFolder().path();
  platform::WriteFileAtomically(folder + "/" + QString::fromStdString(name),
                                std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzzing
