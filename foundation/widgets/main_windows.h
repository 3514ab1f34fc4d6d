#pragma once
// The windows that live for the whole run and that dialogs repaint as they
// close: the main form, the card counter and the fast-search window. The
// shell registers them as it creates them.
class QWidget;

enum class MainWindowRole { MainForm, CardCounter, FastSearch };

void RegisterMainWindow(MainWindowRole role, QWidget* window);
// The main form, the owner of dialogs; null before it exists.
QWidget* MainForm();
// Repaints at once the main form, then the card counter and the fast-search
// window when they exist.
void RepaintMainWindows();
