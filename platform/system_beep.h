#pragma once
// The system beep of a message type (a sound of the desktop). Tests and a
// headless run replace it.
#include <functional>

namespace platform {

void SystemBeep(int type = 0);
void SetBeepHandler(std::function<void(int)> handler);

}  // namespace platform
