#include "tests/support/qbtool_run.h"

#include <QProcess>

namespace qbtest {

ToolRun RunQbtool(const QStringList& args) {
  QProcess process;
  process.start(QStringLiteral(QB_BIN_DIR "/qbtool"), args);
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput())};
}

}  // namespace qbtest
