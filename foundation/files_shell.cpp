#include "foundation/files_shell.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "platform/halt.h"
#include "platform/hourglass_pointer.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/shell_open.h"

using platform::FromAnsi;
using platform::ResolvePath;
using platform::ToAnsi;

bool MakeTempFileName(const std::string& folder, const std::string& prefix, std::string& name) {
  const QString dir = folder.empty() ? QDir::tempPath() : ResolvePath(folder);
  QTemporaryFile file(dir + QLatin1Char('/') + FromAnsi(prefix) + QStringLiteral("XXXXXX.tmp"));
  file.setAutoRemove(false);
  if (!file.open()) return false;
  name = ToAnsi(file.fileName());
  return true;
}

bool DeleteFileByName(const std::string& name) {
  QFile::remove(ResolvePath(name));
  return true;
}

bool DirectoryExists(const std::string& folder) { return QFileInfo(ResolvePath(folder)).isDir(); }

std::string WindowsDirWithSlash() { return {}; }

long long FileSizeOf(const std::string& name) {
  QFile file(ResolvePath(name));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return file.size();
}

bool FileExistsByName(const std::string& name) { return QFileInfo(ResolvePath(name)).isFile(); }

namespace {

void HaltForMissingFile(const std::string& firstLine, const std::string& name, const std::string& extraLine) {
  std::string text = firstLine + "\n" + ToAnsi(ResolvePath(name)) + "\n";
  if (!extraLine.empty()) text += extraLine + "\n";
  text += "Copy the file into the directory that above is specified\nor reinstall the program.";
  platform::ShowErrorBox(text, "Error");
  platform::HaltProgram(1);
}

}  // namespace

void FileMustExist(const std::string& name) {
  if (!FileExistsByName(name)) HaltForMissingFile("Cannot find file:", name, "");
}

bool ImageFileMustExist(const std::string& name) {
  if (!FileExistsByName(name)) {
    HaltForMissingFile("Cannot find images file:", name, "Some program components cannot be shown correctly.");
  }
  return true;
}

std::string GetPersonalFolder() {
  return ToAnsi(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

int GetRunExe() {
  const platform::IniFile cfg(CfgFilePath());
  return ReadSettingInteger(cfg, cfg_key::kProgramStarts);
}

int ShellOpen(const std::string& file, const std::string& parameters, const std::string& folder, int showMode) {
  const bool hasGui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  if (hasGui) QGuiApplication::setOverrideCursor(platform::HourglassPointer());
  const QString target = FromAnsi(file);
  QUrl url = QUrl(target);
  if (url.scheme().isEmpty()) url = QUrl::fromLocalFile(ResolvePath(file));
  const bool opened = platform::OpenExternal(url);
  if (hasGui) QGuiApplication::restoreOverrideCursor();
  return opened ? 42 : 2;
}

bool OpenLink(const std::string& kind, const std::string& text) {
  const std::string upper = UpperCase(kind);
  std::string link;
  if (upper == "EMAIL") {
    link = "mailto:" + text;
  } else if (upper == "HTTP") {
    link = (text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0) ? text : "http://" + text;
  } else {
    platform::ShowMessageBox({"Error in parameters", "", platform::MsgIcon::Information, platform::MsgButtons::Ok,
                              platform::kResultOk, 0});
    return false;
  }
  if (ShellOpen(link, "", "", 4) > 32) return true;
  platform::TellLinkNotOpened(QUrl(FromAnsi(link)));
  return false;
}

bool IsInstalledFont(const std::string& name) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  const QString wanted = FromAnsi(name).toLower();
  for (const QString& family : QFontDatabase::families()) {
    if (family.left(32).toLower() == wanted) return true;
  }
  return false;
}
