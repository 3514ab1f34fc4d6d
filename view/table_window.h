#pragma once
// The main window's picture of the table: what the player sees, in window
// coordinates (the back buffer shown from the scroll position, plus whatever
// is drawn straight onto the window: dragged cards, highlights, marks). The
// table widget paints this image; drawing on it tells the widget which
// part changed, and the widget shows it at once, also in the middle of an
// animation that pumps no events.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <functional>

// The window's image; a null image until the window has a size.
QImage& WindowCanvas();
bool IsWindowCanvas(const QImage& canvas);
// A new size for the window's image (the client area); the content is kept
// where it fits, the rest is the default green until the next redraw.
void ResizeWindowCanvas(int width, int height);

// A part of the window's image changed (window coordinates).
void WindowCanvasChanged(const QRect& rect);
void WindowCanvasChanged(const QRegion& region);
// The widget's way to be told; an empty function for none. Returns the old one.
using WindowRepaintHandler = std::function<void(const QRegion&)>;
WindowRepaintHandler SetWindowRepaintHandler(WindowRepaintHandler handler);

// While one lives, the changes of the window's image are gathered instead of
// shown; when the outermost ends, everything gathered is shown at once, in
// one paint: a redraw that touches a part twice paints it once.
class WindowChangeBatch {
 public:
  WindowChangeBatch();
  ~WindowChangeBatch();
  WindowChangeBatch(const WindowChangeBatch&) = delete;
  WindowChangeBatch& operator=(const WindowChangeBatch&) = delete;
};
// The same as a pair of calls, for a batch that spans calls from the engine.
void OpenWindowChangeBatch();
void CloseWindowChangeBatch();

// Shows what the open batches have gathered so far, now: the player is about
// to watch the table (a pause, a frame of an animation).
void ShowGatheredWindowChanges();
// Runs `then` once what is being gathered has been shown: at once when
// nothing gathers, else right after that paint, in the order asked (a move's
// sound is heard with the move it belongs to, and delays no paint of it).
void AfterWindowChangesShown(std::function<void()> then);

// While one lives, every change is shown at once, also inside the batches
// open when it began: what they gathered is shown first, and an animation's
// frames are seen one by one. A batch opened inside it gathers as usual.
class WindowChangesShownAtOnce {
 public:
  WindowChangesShownAtOnce();
  ~WindowChangesShownAtOnce();
  WindowChangesShownAtOnce(const WindowChangesShownAtOnce&) = delete;
  WindowChangesShownAtOnce& operator=(const WindowChangesShownAtOnce&) = delete;

 private:
  int batchesBefore_;
};

// Puts `source` from (0, sourceTop) on, as large as the window's image, onto
// it, rows it does not reach black, and tells only the tiles that came out
// different: a picture that is mostly what the window already shows (the
// table after a move) costs the screen only what changed.
void ShowOnWindow(const QImage& source, int sourceTop);
