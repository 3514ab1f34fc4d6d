// Quillbay 2001: the program's entry point.
#include <QApplication>
#include <QMainWindow>

#include "platform/fonts.h"
#include "platform/widgets/widget_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillbay 2001"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quillbay 2001"));
  platform::InstallWidgetMessageBoxes();
  platform::InstallFontSubstitutes();

  QMainWindow window;
  window.setObjectName(QStringLiteral("frmMain"));
  window.setWindowTitle(QStringLiteral("Quillbay 2001"));
  window.resize(800, 600);
  window.show();
  return app.exec();
}
