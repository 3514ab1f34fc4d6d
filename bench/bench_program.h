#pragma once
// The running program in a benchmark, started as the player starts it
// (shell/main.cpp): the heap set up before the application is made, the
// program's own preparation of the application, its start and its main
// window on the screen, on a data folder of the benchmark's own. The first
// start's game chooser is put aside: the benchmarks deal or open what they
// measure themselves.
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <optional>

#include "platform/paths.h"
#include "platform/start_memory.h"
#include "shell/program_session.h"
#include "shell/widgets/main_form.h"

namespace bench_program {

// Made before the application: the heap is set up first, as the program's
// main does, then the data folder is made.
class HeapAndDataFolder {
 public:
  HeapAndDataFolder() {
    platform::PrepareHeapForTheStart();
    data_.emplace();
    qputenv("QUILLBAY_DATA", data_->path().toLocal8Bit());
  }

 private:
  std::optional<QTemporaryDir> data_;
};

inline void DismissTheChooser() {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->inherits("TfrmOpenGame")) return;
    poll->deleteLater();
    qobject_cast<QDialog*>(modal)->reject();
  });
  poll->start(10);
}

// Once the application is made: the program (its GAMES.DAT and QBY.RGF in
// bin/ beside the bench/ folder) started and its main window shown.
inline bool StartTheProgram(ProgramSession& session, const char* argv0) {
  const QString bin = QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath() + QStringLiteral("/../bin");
  platform::SetProgramFolder(QFileInfo(bin).canonicalFilePath());
  PrepareProgramApplication();
  if (!StartProgram(session)) return false;
  DismissTheChooser();
  session.form->show();
  return QTest::qWaitForWindowExposed(session.form.get());
}

// Runs the benchmarks the command line names, then ends the program as its
// main does.
inline int RunThenEnd(ProgramSession& session, int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  session.form->close();
  EndProgram(session);
  return 0;
}

}  // namespace bench_program
