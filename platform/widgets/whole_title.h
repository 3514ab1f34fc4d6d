#pragma once
// Window managers cut a title that does not fit the title bar short ("Quillb…"):
// a window's width must leave room for its whole title.
#include <QString>

class QMessageBox;
class QWidget;

namespace platform {

// The width a window needs for its whole title to show: the title in the
// title bar's bold face, with room for the window's icon and its buttons.
int WidthForWholeTitle(const QString& title);
// When a hidden window is measured: as it is next shown (before it reaches
// the screen; a start makes windows it does not show, and measuring loads
// the title bar's bold face), or at once, for a window that places itself
// by its width before it is shown.
enum class TitleMeasure { WhenShown, Now };
// A window no narrower than its title needs; a window whose layout fixes its
// size grows from the inside. Called again whenever the title changes. A
// shown window is measured at once.
void KeepTitleWhole(QWidget& window, TitleMeasure hidden = TitleMeasure::WhenShown);
// A message box sizes itself to its text and buttons: it is widened from the
// inside, by an empty row as wide as its title needs.
void KeepTitleWhole(QMessageBox& box);

}  // namespace platform
