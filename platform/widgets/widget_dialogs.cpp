#include "platform/widgets/widget_dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "platform/widgets/whole_title.h"

namespace platform {
namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

struct ButtonAnswer {
  QMessageBox::StandardButton button;
  int result;
};

std::vector<ButtonAnswer> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return {{QMessageBox::Ok, kResultOk}};
    case MsgButtons::OkCancel: return {{QMessageBox::Ok, kResultOk}, {QMessageBox::Cancel, kResultCancel}};
    case MsgButtons::YesNo: return {{QMessageBox::Yes, kResultYes}, {QMessageBox::No, kResultNo}};
    case MsgButtons::YesNoCancel:
      return {{QMessageBox::Yes, kResultYes}, {QMessageBox::No, kResultNo}, {QMessageBox::Cancel, kResultCancel}};
    case MsgButtons::RetryCancel: return {{QMessageBox::Retry, kResultRetry}, {QMessageBox::Cancel, kResultCancel}};
    case MsgButtons::AbortRetryIgnore:
      return {{QMessageBox::Abort, kResultAbort}, {QMessageBox::Retry, kResultRetry}, {QMessageBox::Ignore, kResultIgnore}};
  }
  return {{QMessageBox::Ok, kResultOk}};
}

int ShowQtMessageBox(const MessageRequest& request) {
  QMessageBox box(QApplication::activeWindow());
  // A title and a close button: nothing to minimise or maximise.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  box.setIcon(ToQtIcon(request.icon));
  box.setWindowTitle(request.caption.empty() ? QApplication::applicationName() : FromAnsi(request.caption));
  box.setText(FromAnsi(request.text));
  // A path or an address in a message is there to be copied.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  const std::vector<ButtonAnswer> answers = ButtonsOf(request.buttons);
  QMessageBox::StandardButtons buttons;
  for (const ButtonAnswer& a : answers) buttons |= a.button;
  box.setStandardButtons(buttons);
  for (const ButtonAnswer& a : answers) {
    if (a.result == request.defaultResult) box.setDefaultButton(a.button);
  }
  KeepTitleWhole(box);
  const int clicked = box.exec();
  for (const ButtonAnswer& a : answers) {
    if (a.button == clicked) return a.result;
  }
  return request.buttons == MsgButtons::Ok ? kResultOk : kResultCancel;
}

}  // namespace

void InstallWidgetMessageBoxes() {
  SetMessageHandler(ShowQtMessageBox);
  SetBeepHandler([](int) { QApplication::beep(); });
}

}  // namespace platform
