// The toolkit's floor: an empty Qt Widgets main window, with a menu bar and a
// central widget like the program's, timed from exec to its first paint.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include "bench/startup_probe/first_paint.h"

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      AfterThisPaintPass();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&Game"));
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  window.resize(800, 600);
  FirstPaint paint;
  central->installEventFilter(&paint);
  window.show();
  return app.exec();
}
