#pragma once
// What every benchmark program does after making its application: find the
// built GAMES.DAT and QBY.RGF in bin/, beside the bench/ folder of the
// program, then run the benchmarks named on the command line.
#include <QFileInfo>
#include <QString>
#include <benchmark/benchmark.h>

#include "platform/paths.h"

inline int RunBenchmarksBesideProgram(int& argc, char** argv) {
  const QString bin = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + QStringLiteral("/../bin");
  platform::SetProgramFolder(QFileInfo(bin).canonicalFilePath());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
