#include "tests/support/qbtool_run.h"

#include <QProcess>

namespace qbtest {
namespace {

// A search under the sanitizers on a busy machine has taken over two
// minutes; a tool that hangs still ends the test, only later.
constexpr int kToolRunLimitMs = 5 * 60 * 1000;

}  // namespace

ToolRun RunQbtool(const QStringList& args) { return RunQbtoolAt(QStringLiteral(QB_BIN_DIR "/qbtool"), args); }

ToolRun RunQbtoolAt(const QString& executable, const QStringList& args) {
  QProcess process;
  process.start(executable, args);
  process.waitForFinished(kToolRunLimitMs);
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace qbtest
