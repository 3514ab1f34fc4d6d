#pragma once
// Runs the built qbtool and collects its exit code and standard output.
#include <QString>
#include <QStringList>

namespace qbtest {

struct ToolRun {
  int exitCode;
  QString out;
  QString err;
};

ToolRun RunQbtool(const QStringList& args);
// The same for a copy of qbtool elsewhere (beside other game data).
ToolRun RunQbtoolAt(const QString& executable, const QStringList& args);

}  // namespace qbtest
