#pragma once
// Puts the real dialogs of the desktop behind the platform's message seam:
// message boxes become QMessageBoxes, the system beep QApplication::beep.
namespace platform {

void InstallWidgetMessageBoxes();

}  // namespace platform
