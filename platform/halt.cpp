#include "platform/halt.h"

#include <cstdlib>

namespace platform {
namespace {

std::function<void(int)>& HaltHandler() {
  static std::function<void(int)> handler;
  return handler;
}

}  // namespace

void HaltProgram(int exitCode) {
  if (HaltHandler()) HaltHandler()(exitCode);
  std::exit(exitCode);
}

void SetHaltHandler(std::function<void(int)> handler) { HaltHandler() = std::move(handler); }

}  // namespace platform
