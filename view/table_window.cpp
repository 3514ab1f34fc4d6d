#include "view/table_window.h"

#include <QPainter>

#include "platform/large_image.h"

namespace {

struct WindowState {
  QImage canvas;
  WindowRepaintHandler repaint;
};

WindowState& State() {
  static WindowState state;
  return state;
}

}  // namespace

QImage& WindowCanvas() { return State().canvas; }

bool IsWindowCanvas(const QImage& canvas) { return &canvas == &State().canvas; }

void ResizeWindowCanvas(int width, int height) {
  QImage& canvas = State().canvas;
  if (width < 1 || height < 1) {
    canvas = QImage();
    return;
  }
  if (canvas.size() == QSize(width, height)) return;
  QImage resized = platform::NewLargeImage(width, height, QImage::Format_RGB32);
  resized.fill(QColor(0, 0x60, 0));
  if (!canvas.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, canvas);
  }
  canvas = std::move(resized);
}

void WindowCanvasChanged(const QRect& rect) {
  const QRect visible = rect.intersected(State().canvas.rect());
  if (!visible.isEmpty() && State().repaint) State().repaint(visible);
}

WindowRepaintHandler SetWindowRepaintHandler(WindowRepaintHandler handler) {
  WindowRepaintHandler old = std::move(State().repaint);
  State().repaint = std::move(handler);
  return old;
}
