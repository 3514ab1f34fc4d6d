#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "platform/ansi_text.h"

namespace platform {
namespace {

QString& ProgramFolderOverride() {
  static QString folder;
  return folder;
}

QString ExecutableFolder() {
  const QFileInfo exe(QStringLiteral("/proc/self/exe"));
  return QFileInfo(exe.symLinkTarget()).absolutePath();
}

// Finds an entry of `dir` named `name` ignoring case; exact spelling first.
QString MatchEntry(const QString& dir, const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
    return name;
  }
  if (QFileInfo::exists(dir + QLatin1Char('/') + name)) return name;
  const QDir d(dir);
  if (!d.exists()) return name;
  const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  }
  return name;
}

// Appends the parts to the base folder, each found ignoring case.
QString JoinFound(QString base, const QStringList& parts) {
  for (const QString& part : parts) {
    if (part.isEmpty()) continue;
    const QString found = MatchEntry(base, part);
    base = (base == QLatin1String("/")) ? base + found : base + QLatin1Char('/') + found;
  }
  return base;
}

}  // namespace

QString ProgramFolder() {
  const QString& override = ProgramFolderOverride();
  if (!override.isEmpty()) return override;
  static const QString exeFolder = ExecutableFolder();
  return exeFolder;
}

void SetProgramFolder(const QString& folder) {
  QString cleaned = QDir::cleanPath(folder);
  ProgramFolderOverride() = folder.isEmpty() ? QString() : cleaned;
}

QString DataFolder() {
  const QString fromEnv = qEnvironmentVariable("QUILLBAY_DATA");
  if (!fromEnv.isEmpty()) return QDir::cleanPath(fromEnv);
  QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  if (xdg.isEmpty()) xdg = QDir::homePath() + QStringLiteral("/.local/share");
  return QDir::cleanPath(xdg + QStringLiteral("/quillbay/DATA"));
}

bool EnsureDataFolder() { return QDir().mkpath(DataFolder()); }

QString ResolvePath(std::string_view programPath) {
  QString path = FromAnsi(programPath);
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));

  const QString program = ProgramFolder();
  if (path.startsWith(program + QLatin1Char('/'))) {
    path = path.mid(program.size() + 1);
  } else if (path == program) {
    return program;
  }

  if (path.startsWith(QLatin1Char('/'))) {
    return JoinFound(QStringLiteral("/"), path.split(QLatin1Char('/'), Qt::SkipEmptyParts));
  }

  QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (!parts.isEmpty() && parts.first().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
    parts.removeFirst();
    return JoinFound(DataFolder(), parts);
  }
  return JoinFound(program, parts);
}

std::string ShownPath(std::string_view programPath) { return ToAnsi(ResolvePath(programPath)); }

bool EnsureParentFolder(const QString& realPath) {
  return QDir().mkpath(QFileInfo(realPath).absolutePath());
}

}  // namespace platform
