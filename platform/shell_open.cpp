#include "platform/shell_open.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

#include "platform/ansi_text.h"
#include "platform/message_box.h"

namespace platform {
namespace {

std::function<bool(const QUrl&)>& Opener() {
  static std::function<bool(const QUrl&)> opener;
  return opener;
}

// The desktop's opener finds the program for an address, and says by its
// exit status when it found none ("no method available") or the program
// failed: started is not opened. Its answer is awaited for a while only: to
// a browser that was not running yet it may stay attached until the browser
// ends, and then the address was taken.
constexpr const char* kDesktopOpener = "xdg-open";
constexpr int kOpenerAnswerMs = 3000;

bool OpenWithDesktopOpener(const QUrl& url) {
  const QString opener = QStandardPaths::findExecutable(QString::fromLatin1(kDesktopOpener));
  if (opener.isEmpty()) return QDesktopServices::openUrl(url);
  // No parent: a process object destroyed at the program's exit would kill
  // the browser still attached to it.
  auto* process = new QProcess();
  process->setProgram(opener);
  process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start();
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  if (!process->waitForFinished(kOpenerAnswerMs)) {
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
  }
  const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
  delete process;
  return opened;
}

}  // namespace

bool OpenExternal(const QUrl& url) {
  if (Opener()) return Opener()(url);
  return OpenWithDesktopOpener(url);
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
