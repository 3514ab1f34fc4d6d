#include "platform/shell_open.h"

#include <QDesktopServices>
#include <utility>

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

std::function<bool(const QUrl&)> SetExternalOpener(std::function<bool(const QUrl&)> opener) {
  return std::exchange(Opener(), std::move(opener));
}

}  // namespace platform
