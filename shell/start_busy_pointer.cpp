#include "shell/start_busy_pointer.h"

#include <QApplication>

#include "platform/hourglass_pointer.h"

namespace {

bool& Raised() {
  static bool raised = false;
  return raised;
}

}  // namespace

void RaiseStartBusyPointer() {
  if (Raised()) return;
  Raised() = true;
  QApplication::setOverrideCursor(platform::HourglassPointer());
}

void LowerStartBusyPointer() {
  if (!Raised()) return;
  Raised() = false;
  QApplication::restoreOverrideCursor();
}
