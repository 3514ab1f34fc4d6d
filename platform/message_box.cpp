#include "platform/message_box.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}

bool& HeldBack() {
  static bool heldBack = false;
  return heldBack;
}

}  // namespace

int ShowMessageBox(const MessageRequest& request) {
  if (Handler() && !HeldBack()) return Handler()(request);
  std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
  return request.defaultResult;
}

MessageHandler SetMessageHandler(MessageHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void HoldBackMessageBoxes(bool heldBack) { HeldBack() = heldBack; }

void ShowErrorBox(const std::string& text, const std::string& caption) {
  ShowMessageBox({text, caption, MsgIcon::Error, MsgButtons::Ok, kResultOk, 0});
}

int AskYesNo(const std::string& text, const std::string& caption, int defaultResult) {
  return ShowMessageBox({text, caption, MsgIcon::Question, MsgButtons::YesNo, defaultResult, 0});
}

}  // namespace platform
