#include "platform/shell_open.h"

#include <QDesktopServices>
#include <utility>

#include "platform/ansi_text.h"
#include "platform/message_box.h"

namespace platform {
namespace {

std::function<bool(const QUrl&)>& Opener() {
  static std::function<bool(const QUrl&)> opener;
  return opener;
}

}  // namespace

bool OpenExternal(const QUrl& url) {
  if (Opener()) return Opener()(url);
  return QDesktopServices::openUrl(url);
}

bool OpenLinkOrTell(const QUrl& url) {
  if (OpenExternal(url)) return true;
  TellLinkNotOpened(url);
  return false;
}

void TellLinkNotOpened(const QUrl& url) {
  const bool mail = url.scheme() == QLatin1String("mailto");
  const std::string address = ToAnsi(mail ? url.path() : url.toString());
  MessageRequest request;
  request.text = mail ? "No e-mail program could be started to write to:\n" + address +
                            "\nCopy the address into your e-mail program."
                      : "No web browser could be started to open the page:\n" + address +
                            "\nCopy the address into a web browser to visit it.";
  request.icon = MsgIcon::Warning;
  ShowMessageBox(request);
}

std::function<bool(const QUrl&)> SetExternalOpener(std::function<bool(const QUrl&)> opener) {
  return std::exchange(Opener(), std::move(opener));
}

}  // namespace platform
