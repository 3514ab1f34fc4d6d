#include "view/canvas_ops.h"

#include <QPainter>
#include <cstring>

#include "engine/main_game.h"
#include "view/table_pictures.h"
#include "view/table_view_host.h"
#include "view/table_window.h"

namespace {

QRect& BackBufferClip() {
  static QRect clip;
  return clip;
}

bool HasAlpha(const QImage& image) {
  return image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

bool IsPlain32(const QImage& image) {
  return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
         image.format() == QImage::Format_ARGB32_Premultiplied;
}

bool IsBackBuffer(const QImage& canvas) { return &canvas == &Pictures().backBuffer; }
bool IsBackground(const QImage& canvas) { return &canvas == &Pictures().background; }

int ScrollPosition() { return GetTableViewHost().ScrollBar().Position(); }

int CanvasShift(const QImage& canvas) { return IsBackBuffer(canvas) || IsBackground(canvas) ? ScrollPosition() : 0; }

ScopedBackBufferClip::ScopedBackBufferClip(const QRect& tableRect) : previous_(BackBufferClip()) {
  BackBufferClip() = previous_.isNull() ? tableRect : previous_.intersected(tableRect);
  if (BackBufferClip().isNull()) BackBufferClip() = QRect(0, 0, 0, 0);
}

ScopedBackBufferClip::~ScopedBackBufferClip() { BackBufferClip() = previous_; }

QRect DrawableRect(const QImage& canvas) {
  QRect area = canvas.rect();
  if (IsBackBuffer(canvas) && !BackBufferClip().isNull()) area &= BackBufferClip();
  return area;
}

void BlitImage(QImage& target, int x, int y, const QImage& source, const QRect& sourceRect) {
  if (target.isNull() || source.isNull()) return;
  const QRect from = sourceRect.intersected(source.rect());
  if (from.isEmpty()) return;
  // Where the source rectangle lands, cut to what may be drawn.
  const QRect landing(x + (from.left() - sourceRect.left()), y + (from.top() - sourceRect.top()), from.width(),
                      from.height());
  const QRect to = landing.intersected(DrawableRect(target));
  if (to.isEmpty()) return;
  const int sx = from.left() + (to.left() - landing.left());
  const int sy = from.top() + (to.top() - landing.top());
  if (HasAlpha(source) || !IsPlain32(target) || !IsPlain32(source)) {
    QPainter painter(&target);
    painter.drawImage(to.topLeft(), source, QRect(sx, sy, to.width(), to.height()));
    return;
  }
  const size_t bytes = static_cast<size_t>(to.width()) * 4;
  for (int row = 0; row < to.height(); ++row) {
    const uchar* in = source.constScanLine(sy + row) + static_cast<ptrdiff_t>(sx) * 4;
    uchar* out = target.scanLine(to.top() + row) + static_cast<ptrdiff_t>(to.left()) * 4;
    std::memcpy(out, in, bytes);
  }
}

QRgb PixelOf(const QImage& image, int x, int y, QRgb fallback) {
  if (!image.valid(x, y)) return fallback;
  if (IsPlain32(image)) return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
  return image.pixel(x, y);
}

void PutPixel(QImage& canvas, int x, int y, QRgb value) {
  if (!DrawableRect(canvas).contains(x, y)) return;
  if (IsPlain32(canvas))
    reinterpret_cast<QRgb*>(canvas.scanLine(y))[x] = value;
  else
    canvas.setPixel(x, y, value);
}

void FillCanvasRect(QImage& canvas, const QRect& rect, QRgb value) {
  const QRect to = rect.intersected(DrawableRect(canvas));
  if (to.isEmpty()) return;
  if (!IsPlain32(canvas)) {
    QPainter(&canvas).fillRect(to, QColor::fromRgb(value));
    return;
  }
  for (int y = to.top(); y <= to.bottom(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    std::fill(line + to.left(), line + to.left() + to.width(), value | 0xFF000000u);
  }
}

void InvertCanvasRect(QImage& canvas, const QRect& rect) {
  const QRect to = rect.intersected(DrawableRect(canvas));
  if (to.isEmpty()) return;
  for (int y = to.top(); y <= to.bottom(); ++y)
    for (int x = to.left(); x <= to.right(); ++x) PutPixel(canvas, x, y, PixelOf(canvas, x, y) ^ 0x00FFFFFFu);
}

void CanvasChanged(const QImage& canvas, const QRect& rect) {
  if (IsWindowCanvas(canvas)) WindowCanvasChanged(rect);
}

void PaintOnWindowAndBuffer(const QRect& windowRect, const std::function<void(QPainter&, const QRect&)>& paint,
                            int margin) {
  for (QImage* target : {&WindowCanvas(), &Pictures().backBuffer}) {
    if (target->isNull()) continue;
    const QRect r = windowRect.translated(0, CanvasShift(*target));
    {
      QPainter painter(target);
      painter.setClipRect(DrawableRect(*target));
      paint(painter, r);
    }
    CanvasChanged(*target, r.adjusted(-margin, -margin, margin, margin));
  }
}
