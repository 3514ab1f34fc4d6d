#include "platform/data_folder.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io.h"
#include "platform/paths.h"

namespace platform {
namespace {

QString ErrorText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Makes the folder and its missing parents; 0, or the errno of the failure
// with the folder it failed on.
int MakeFolders(const QString& folder, QString& failedAt) {
  struct stat st {};
  const QByteArray name = QFile::encodeName(folder);
  if (::stat(name.constData(), &st) == 0) {
    failedAt = folder;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  }
  const QString parent = QFileInfo(folder).absolutePath();
  if (parent != folder) {
    if (const int code = MakeFolders(parent, failedAt)) return code;
  }
  failedAt = folder;
  if (::mkdir(name.constData(), 0755) != 0 && errno != EEXIST) return errno;
  return 0;
}

// Whether a file can be made in the folder: the one sure test, since access
// rights alone do not tell of a read-only file system or a full quota.
int ProbeWrite(const QString& folder) {
  std::string probe = QFile::encodeName(folder).toStdString() + "/" + kTemporaryFilePrefix + "probe-XXXXXX";
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(probe.c_str());
  return 0;
}

}  // namespace

QString PrepareDataFolder() {
  const QString folder = DataFolder();
  const QFileInfo info(folder);
  if (info.exists() && !info.isDir()) return QStringLiteral("is a file, not a folder");
  QString failedAt;
  if (const int code = MakeFolders(folder, failedAt)) {
    if (code == ENOTDIR) return QStringLiteral("cannot be created: %1 is a file, not a folder").arg(failedAt);
    return QStringLiteral("cannot be created: %1").arg(ErrorText(code));
  }
  if (const int code = ProbeWrite(folder)) {
    if (code == EACCES || code == EPERM || code == EROFS) return QStringLiteral("is read-only");
    return QStringLiteral("cannot be written: %1").arg(ErrorText(code));
  }
  return {};
}

int RemoveStaleTemporaryFiles() {
  int removed = 0;
  QDirIterator it(DataFolder(), {QString::fromLatin1(kTemporaryFilePrefix) + QLatin1Char('*')},
                  QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    if (QFile::remove(it.next())) ++removed;
  }
  return removed;
}

}  // namespace platform
