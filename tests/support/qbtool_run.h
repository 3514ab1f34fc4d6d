#pragma once
// Runs the built qbtool and collects its exit code and standard output.
#include <QString>
#include <QStringList>

namespace qbtest {

struct ToolRun {
  int exitCode;
  QString out;
};

ToolRun RunQbtool(const QStringList& args);

}  // namespace qbtest
