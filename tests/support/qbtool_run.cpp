#include "tests/support/qbtool_run.h"

#include <QProcess>

namespace qbtest {

ToolRun RunQbtool(const QStringList& args) { return RunQbtoolAt(QStringLiteral(QB_BIN_DIR "/qbtool"), args); }

ToolRun RunQbtoolAt(const QString& executable, const QStringList& args) {
  QProcess process;
  process.start(executable, args);
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace qbtest
