// The program's own road from its entry (as in shell/main.cpp), timed from
// exec to the first window the player can use painted: the table of a dealt
// game (a warm start, which resumes the held game) or the game chooser (the
// first start on a fresh data folder).
//
//   quillbay_probe                     prints "painted <ns>" and leaves
//   quillbay_probe --hold-first-game   prepares a warm data folder: deals the
//                                      first game of the list and holds it
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <cstring>

#include "bench/startup_probe/first_paint.h"
#include "bench/startup_probe/start_steps.h"
#include "foundation/game_state.h"
#include "platform/paths.h"
#include "platform/start_memory.h"
#include "shell/program_session.h"
#include "shell/widgets/main_form.h"
#include "view/widgets/table_widget.h"

namespace {

class FirstUsablePaint : public QObject {
 public:
  explicit FirstUsablePaint(bool holdFirstGame) : holdFirstGame_(holdFirstGame) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || done_) return QObject::eventFilter(watched, event);
    const bool table = frmMain() && watched == frmMain()->imgSfondo && GetGameFlag(game_flag::kGameInProgress);
    const bool chooser = startup_steps::GameChooserOf(watched) != nullptr;
    if (holdFirstGame_ && chooser) {
      done_ = true;
      QDialog* dialog = startup_steps::GameChooserOf(watched);
      QTimer::singleShot(0, dialog, [dialog] { startup_steps::HoldFirstGame(dialog); });
    } else if (!holdFirstGame_ && chooser) {
      done_ = true;
      AfterThisPaintPass(startup_steps::GameChooserOf(watched));
    } else if (!holdFirstGame_ && table) {
      // The table may be painted by a repaint() that the program follows with
      // a pause before autoplay (no events run then): the time is taken right
      // after this paint.
      done_ = true;
      QCoreApplication::sendEvent(watched, event);
      SaveFirstPaintPicture(frmMain());
      PrintPaintedTimeAndExit();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool holdFirstGame_;
  bool done_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  platform::PrepareHeapForTheStart();
  QApplication app(argc, argv);
  const QString bin = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + QStringLiteral("/../bin");
  platform::SetProgramFolder(QFileInfo(bin).canonicalFilePath());
  FirstUsablePaint paint(argc > 1 && std::strcmp(argv[1], "--hold-first-game") == 0);
  app.installEventFilter(&paint);
  PrepareProgramApplication();
  ProgramSession session;
  if (!StartProgram(session)) return 1;
  session.form->show();
  const int status = app.exec();
  EndProgram(session);
  return status;
}
