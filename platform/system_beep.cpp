#include "platform/system_beep.h"

#include <utility>

namespace platform {
namespace {

std::function<void(int)>& BeepHandler() {
  static std::function<void(int)> handler;
  return handler;
}

}  // namespace

void SystemBeep(int type) {
  if (BeepHandler()) BeepHandler()(type);
}

void SetBeepHandler(std::function<void(int)> handler) { BeepHandler() = std::move(handler); }

}  // namespace platform
