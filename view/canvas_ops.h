#pragma once
// The drawing targets of the table and the few pixel operations the drawing
// needs. Two targets matter: the window's image (window coordinates) and the
// back buffer (the whole table, unscrolled); the background bitmap shares the
// back buffer's coordinates. A routine given the back buffer adds the scroll
// position to every y it was given in window coordinates.
#include <QImage>
#include <QRect>
#include <functional>

class QPainter;

bool IsBackBuffer(const QImage& canvas);
bool IsBackground(const QImage& canvas);
// The board scroll bar's position.
int ScrollPosition();
// What a window y becomes on this canvas: the scroll position on the back
// buffer and on the background, 0 elsewhere.
int CanvasShift(const QImage& canvas);

// While one lives, drawing on the back buffer stays inside `tableRect`
// (table coordinates); area redraws use it to repaint a part of the table
// exactly as a full redraw would.
class ScopedBackBufferClip {
 public:
  explicit ScopedBackBufferClip(const QRect& tableRect);
  ~ScopedBackBufferClip();
  ScopedBackBufferClip(const ScopedBackBufferClip&) = delete;
  ScopedBackBufferClip& operator=(const ScopedBackBufferClip&) = delete;

 private:
  QRect previous_;
};

// The part of the canvas that drawing may change: the whole canvas, cut to
// the clip on the back buffer.
QRect DrawableRect(const QImage& canvas);

// Copies `sourceRect` of the source to (x, y) of the target (canvas
// coordinates), cut to what may be drawn; sources with an alpha channel are
// blended, the others copied.
void BlitImage(QImage& target, int x, int y, const QImage& source, const QRect& sourceRect);
// The canvas's pixel, or `fallback` outside it.
// True when the picture's scan lines hold one 32-bit QRgb per pixel, so that
// loops may read and write them directly.
bool IsPlain32(const QImage& image);
QRgb PixelOf(const QImage& image, int x, int y, QRgb fallback = 0);
// Sets a pixel that lies inside what may be drawn.
void PutPixel(QImage& canvas, int x, int y, QRgb value);
// Fills a rectangle (canvas coordinates) with one colour.
void FillCanvasRect(QImage& canvas, const QRect& rect, QRgb value);
// Inverts the colours of a rectangle (canvas coordinates).
void InvertCanvasRect(QImage& canvas, const QRect& rect);
// A rectangle of the canvas changed: the window is shown it at once.
void CanvasChanged(const QImage& canvas, const QRect& rect);
// Paints on the window's image and on the back buffer, each in its own frame:
// `paint` gets a painter clipped to what may be drawn and the rectangle moved
// into that canvas's coordinates. The changed rectangle, grown by `margin`,
// is shown at once.
void PaintOnWindowAndBuffer(const QRect& windowRect, const std::function<void(QPainter&, const QRect&)>& paint,
                            int margin = 0);
