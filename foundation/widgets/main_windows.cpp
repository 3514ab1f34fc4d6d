#include "foundation/widgets/main_windows.h"

#include <QPointer>
#include <QWidget>
#include <array>

namespace {

std::array<QPointer<QWidget>, 3>& MainWindowSlots() {
  static std::array<QPointer<QWidget>, 3> windows;
  return windows;
}

}  // namespace

void RegisterMainWindow(MainWindowRole role, QWidget* window) { MainWindowSlots()[static_cast<size_t>(role)] = window; }

QWidget* MainForm() { return MainWindowSlots()[static_cast<size_t>(MainWindowRole::MainForm)]; }

void RepaintMainWindows() {
  for (const QPointer<QWidget>& window : MainWindowSlots()) {
    if (window) window->repaint();
  }
}
