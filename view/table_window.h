#pragma once
// The main window's picture of the table: what the player sees, in window
// coordinates (the back buffer shown from the scroll position, plus whatever
// is drawn straight onto the window: dragged cards, highlights, marks). The
// table widget paints this image; drawing on it tells the widget which
// rectangle changed, and the widget shows it at once, also in the middle of
// an animation that pumps no events.
#include <QImage>
#include <QRect>
#include <functional>

// The window's image; a null image until the window has a size.
QImage& WindowCanvas();
bool IsWindowCanvas(const QImage& canvas);
// A new size for the window's image (the client area); the content is kept
// where it fits, the rest is the default green until the next redraw.
void ResizeWindowCanvas(int width, int height);

// The rectangle of the window's image changed (window coordinates).
void WindowCanvasChanged(const QRect& rect);
// The widget's way to be told; an empty function for none. Returns the old one.
using WindowRepaintHandler = std::function<void(const QRect&)>;
WindowRepaintHandler SetWindowRepaintHandler(WindowRepaintHandler handler);
