#include "foundation/messages_delays.h"

#include <QCoreApplication>

#include "platform/message_box.h"
#include "platform/tick_count.h"

void ShowInfo(const std::string& text) {
  platform::ShowMessageBox({text, "", platform::MsgIcon::Information, platform::MsgButtons::Ok, platform::kResultOk, 0});
}

void ShowInfoInt(long long value) { ShowInfo(std::to_string(value)); }

void Beep(int soundType) { platform::SystemBeep(soundType); }

namespace {

void WaitOnTicks(int ms, bool pumpMessages) {
  const uint32_t start = platform::GetTickCount();
  // Unsigned difference: correct across the 32-bit wrap of the count.
  while (static_cast<int64_t>(platform::GetTickCount() - start) < ms) {
    if (pumpMessages && QCoreApplication::instance()) QCoreApplication::processEvents();
    platform::SleepMilliseconds(1);
  }
}

}  // namespace

void DelayWithMessages(int ms) { WaitOnTicks(ms, true); }
void DelayTicks(int ms) { WaitOnTicks(ms, false); }
void WaitTicks(int ms) { WaitOnTicks(ms, false); }
