#pragma once
// Message boxes of the program. Everything that asks the user something goes
// through ShowMessageBox; the program installs the real dialog at start-up
// (platform/widgets), tests install a handler that answers at once.
#include <functional>
#include <string>
#include <vector>

#include "platform/system_beep.h"

namespace platform {

enum class MsgIcon { None, Information, Warning, Error, Question };

// Answers, numbered as the original platform numbered them.
enum MsgResult : int {
  kResultNone = 0,
  kResultOk = 1,
  kResultCancel = 2,
  kResultAbort = 3,
  kResultRetry = 4,
  kResultIgnore = 5,
  kResultYes = 6,
  kResultNo = 7,
};

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

struct MessageRequest {
  std::string text;     // ANSI bytes; "\n" breaks lines
  std::string caption;  // empty: the application's title
  MsgIcon icon = MsgIcon::Information;
  MsgButtons buttons = MsgButtons::Ok;
  int defaultResult = kResultOk;  // the answer of Enter, and of a closed box
  int helpContext = 0;
};

using MessageHandler = std::function<int(const MessageRequest&)>;

// Shows the message and returns the answer. Without a handler the message goes
// to standard error and the default answer is returned.
int ShowMessageBox(const MessageRequest& request);

// Installs a handler; returns the one it replaces.
MessageHandler SetMessageHandler(MessageHandler handler);

// While held back, no message reaches the handler: it goes to standard error
// and the default answer is returned at once. A program told to end from
// outside opens no box: no one may be there to answer it, and a box waiting
// for an answer would keep the program from ending.
void HoldBackMessageBoxes(bool heldBack);

// Convenience forms used all over the program.
void ShowErrorBox(const std::string& text, const std::string& caption = "Error");
int AskYesNo(const std::string& text, const std::string& caption = "", int defaultResult = kResultYes);

}  // namespace platform
