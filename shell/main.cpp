// Quillbay 2001: the program's entry point.
#include <QApplication>

#include "platform/start_memory.h"
#include "shell/program_session.h"
#include "shell/widgets/main_form.h"

int main(int argc, char* argv[]) {
  platform::PrepareHeapForTheStart();
  QApplication app(argc, argv);
  PrepareProgramApplication();
  ProgramSession session;
  CloseOnTerminationSignals(session);
  // A start told to end is no failure.
  if (!StartProgram(session)) return TerminationRequested() ? 0 : 1;
  session.form->show();
  const int status = app.exec();
  // The engine's globals go only once no event of the window can reach them.
  EndProgram(session);
  return status;
}
