#include "foundation/messages_delays.h"

#include <QCoreApplication>
#include <utility>

#include "platform/message_box.h"
#include "platform/tick_count.h"

void ShowInfo(const std::string& text) {
  platform::ShowMessageBox({text, "", platform::MsgIcon::Information, platform::MsgButtons::Ok, platform::kResultOk, 0});
}

void ShowInfoInt(long long value) { ShowInfo(std::to_string(value)); }

void Beep(int soundType) { platform::SystemBeep(soundType); }

namespace {

BeforeWaitHandler g_beforeWait = nullptr;

void WaitOnTicks(int ms, bool pumpMessages) {
  if (g_beforeWait) g_beforeWait();
  const uint32_t start = platform::GetTickCount();
  // Unsigned difference: correct across the 32-bit wrap of the count.
  for (int64_t passed = 0; passed < ms; passed = static_cast<int64_t>(platform::GetTickCount() - start)) {
    if (pumpMessages && QCoreApplication::instance()) QCoreApplication::processEvents();
    // With no events to let through, the rest of the wait is one sleep: a
    // wake-up every millisecond costs processor time for nothing, and the
    // animations wait like this between every two steps.
    platform::SleepMilliseconds(pumpMessages ? 1 : static_cast<int>(ms - passed));
  }
}

}  // namespace

BeforeWaitHandler SetBeforeWaitHandler(BeforeWaitHandler handler) { return std::exchange(g_beforeWait, handler); }

void DelayWithMessages(int ms) { WaitOnTicks(ms, true); }
void DelayTicks(int ms) { WaitOnTicks(ms, false); }
void WaitTicks(int ms) { WaitOnTicks(ms, false); }
