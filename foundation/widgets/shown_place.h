#pragma once
// A window hidden and shown again in one run comes back where it stood. Left
// to itself a dialog is placed anew over its owner at every showing, from a
// guess at the window manager's frame (10 by 40 pixels when a frame's side
// looks thinner than that guess allows): it would come back lower and
// further right each time. The place kept is the frame's, taken while the
// window shows.
class QPoint;
class QWidget;

// Before hiding a shown window.
void KeepShownPlace(QWidget& window);
// Before showing it again; nothing for a window never kept.
void PutBackShownPlace(QWidget& window);

// Puts a window about to show with its frame at `place`. A place given before
// the window is made is the frame's; given after, while the window manager
// has not yet framed the window, it is taken as the place of the inside, a
// caption lower and a border further right. The window is moved there now,
// and once more when the frame it is given does not stand there.
void PlaceFrameAt(QWidget& window, const QPoint& place);
