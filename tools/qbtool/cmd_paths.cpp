// "qbtool path": where the program's Windows-style paths land on this machine.
#include <cstdio>

#include "platform/ansi_text.h"
#include "platform/paths.h"
#include "tools/qbtool/command_registry.h"

namespace {

int RunPath(const std::vector<std::string>& args) {
  std::printf("program folder: %s\n", qPrintable(platform::ProgramFolder()));
  std::printf("data folder:    %s\n", qPrintable(platform::DataFolder()));
  for (const std::string& path : args) {
    std::printf("%s -> %s\n", path.c_str(), qPrintable(platform::ResolvePath(path)));
  }
  return 0;
}

const QbtoolCommand kPath({"path", "show the program and data folders and resolve program paths",
                           "qbtool path [PATH...]   e.g. qbtool path 'DATA\\Cfg.dat'", RunPath});

}  // namespace
