#pragma once
// Information messages, beeps and the delays that wait on the tick count.
#include <string>

void ShowInfo(const std::string& text);
void ShowInfoInt(long long value);
void Beep(int soundType = 0);

// Waits until the tick count has advanced by `ms`, letting window events run.
void DelayWithMessages(int ms);
// The same without processing window events.
void DelayTicks(int ms);
void WaitTicks(int ms);

// Called as each of the waits above begins: what has been drawn and not yet
// shown is shown, for the player is about to watch. Returns the old one.
using BeforeWaitHandler = void (*)();
BeforeWaitHandler SetBeforeWaitHandler(BeforeWaitHandler handler);
