#include "platform/halt.h"

#include <cstdlib>

namespace platform {
namespace {

std::function<void(int)>& Handler() {
  static std::function<void(int)> handler;
  return handler;
}

}  // namespace

void HaltProgram(int exitCode) {
  if (Handler()) Handler()(exitCode);
  std::exit(exitCode);
}

void SetHaltHandler(std::function<void(int)> handler) { Handler() = std::move(handler); }

}  // namespace platform
