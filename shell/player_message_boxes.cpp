#include "shell/player_message_boxes.h"

#include "platform/message_box.h"
#include "view/table_window.h"

namespace {

platform::MessageRequest BoxOf(const PlayerMessage& message) {
  platform::MessageRequest request;
  request.text = message.text;
  request.caption = message.caption;
  switch (message.kind) {
    case PlayerMessageKind::kInformation:
      request.icon = platform::MsgIcon::Information;
      request.buttons = platform::MsgButtons::Ok;
      break;
    case PlayerMessageKind::kError:
      request.icon = platform::MsgIcon::Error;
      request.buttons = platform::MsgButtons::Ok;
      break;
    case PlayerMessageKind::kOkCancel:
      request.icon = platform::MsgIcon::Question;
      request.buttons = platform::MsgButtons::OkCancel;
      break;
  }
  request.defaultResult = platform::kResultOk;
  return request;
}

}  // namespace

bool PlayerMessageBoxes::Show(const PlayerMessage& message) {
  // A message in the middle of a move (the fourth king of Clock turned up,
  // "The game is lost.") speaks of the table as the move left it: what the
  // move has drawn is shown before the box, not after it is closed.
  const WindowChangesShownAtOnce watched;
  return platform::ShowMessageBox(BoxOf(message)) != platform::kResultCancel;
}

PlayerMessages& ProgramPlayerMessages() {
  static PlayerMessageBoxes boxes;
  return boxes;
}
