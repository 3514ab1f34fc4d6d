#include "view/table_window.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/large_image.h"

namespace {

struct WindowState {
  QImage canvas;
  WindowRepaintHandler repaint;
  int batches = 0;
  // The batches opened before the innermost WindowChangesShownAtOnce: they
  // gather nothing while it lives; one opened inside it gathers again.
  int batchesShownAtOnce = 0;
  QRegion gathered;
  std::vector<std::function<void()>> afterShown;
};

WindowState& State() {
  static WindowState state;
  return state;
}

// The side of the square tiles in which ShowOnWindow compares and tells: a
// card's rounded corner or a shadow strip stays within a tile or two, and the
// tiles of a row merge into one rectangle.
constexpr int kTileSide = 16;
constexpr QRgb kBlack = 0xFF000000u;

bool SameThirtyTwoBitLayout(const QImage& a, const QImage& b) {
  return a.format() == b.format() && a.depth() == 32 && b.depth() == 32;
}

// Copies the rows [top, top + height) of `source` (from sourceTop) over the
// window where the tiles differ and adds the differing tiles, merged where
// they touch, to `rects`: one band of the region, in the banded order QRegion
// wants.
void ShowBand(QImage& window, const QImage& source, int sourceTop, int top, int height, std::vector<bool>& differs,
              std::vector<QRect>& rects) {
  const int width = window.width();
  const int tiles = static_cast<int>(differs.size());
  std::fill(differs.begin(), differs.end(), false);
  const size_t rowBytes = static_cast<size_t>(width) * sizeof(QRgb);
  for (int y = top; y < top + height; ++y) {
    const uchar* from = source.constScanLine(y + sourceTop);
    const uchar* to = window.constScanLine(y);
    if (std::memcmp(from, to, rowBytes) == 0) continue;
    for (int tile = 0; tile < tiles; ++tile) {
      if (differs[static_cast<size_t>(tile)]) continue;
      const size_t at = static_cast<size_t>(tile) * kTileSide * sizeof(QRgb);
      const size_t bytes = std::min(rowBytes - at, static_cast<size_t>(kTileSide) * sizeof(QRgb));
      differs[static_cast<size_t>(tile)] = std::memcmp(from + at, to + at, bytes) != 0;
    }
  }
  for (int tile = 0; tile < tiles;) {
    if (!differs[static_cast<size_t>(tile)]) {
      ++tile;
      continue;
    }
    const int first = tile;
    while (tile < tiles && differs[static_cast<size_t>(tile)]) ++tile;
    const QRect run = QRect(first * kTileSide, top, (tile - first) * kTileSide, height).intersected(window.rect());
    const size_t at = static_cast<size_t>(run.x()) * sizeof(QRgb);
    const size_t bytes = static_cast<size_t>(run.width()) * sizeof(QRgb);
    for (int y = run.top(); y <= run.bottom(); ++y)
      std::memcpy(window.scanLine(y) + at, source.constScanLine(y + sourceTop) + at, bytes);
    rects.push_back(run);
  }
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

void WindowCanvasChanged(const QRect& rect) { WindowCanvasChanged(QRegion(rect)); }

void WindowCanvasChanged(const QRegion& region) {
  WindowState& state = State();
  const QRegion visible = region.intersected(state.canvas.rect());
  if (visible.isEmpty()) return;
  if (state.batches > state.batchesShownAtOnce)
    state.gathered += visible;
  else if (state.repaint)
    state.repaint(visible);
}

WindowRepaintHandler SetWindowRepaintHandler(WindowRepaintHandler handler) {
  WindowRepaintHandler old = std::move(State().repaint);
  State().repaint = std::move(handler);
  return old;
}

WindowChangeBatch::WindowChangeBatch() { OpenWindowChangeBatch(); }

WindowChangeBatch::~WindowChangeBatch() { CloseWindowChangeBatch(); }

void OpenWindowChangeBatch() { ++State().batches; }

void CloseWindowChangeBatch() {
  WindowState& state = State();
  if (--state.batches > state.batchesShownAtOnce) return;
  ShowGatheredWindowChanges();
}

void ShowGatheredWindowChanges() {
  WindowState& state = State();
  if (!state.gathered.isEmpty()) {
    const QRegion gathered = std::exchange(state.gathered, QRegion());
    if (state.repaint) state.repaint(gathered);
  }
  // What runs may gather or wait again: it starts from an empty list.
  for (const std::function<void()>& then : std::exchange(state.afterShown, {})) then();
}

void AfterWindowChangesShown(std::function<void()> then) {
  WindowState& state = State();
  if (state.batches > state.batchesShownAtOnce)
    state.afterShown.push_back(std::move(then));
  else
    then();
}

WindowChangesShownAtOnce::WindowChangesShownAtOnce() : batchesBefore_(State().batchesShownAtOnce) {
  ShowGatheredWindowChanges();
  State().batchesShownAtOnce = State().batches;
}

WindowChangesShownAtOnce::~WindowChangesShownAtOnce() { State().batchesShownAtOnce = batchesBefore_; }

void ShowOnWindow(const QImage& source, int sourceTop) {
  QImage& window = WindowCanvas();
  if (window.isNull()) return;
  const QRect shown(0, sourceTop, window.width(), window.height());
  const QRect covered = shown.intersected(source.rect()).translated(0, -sourceTop);
  if (!SameThirtyTwoBitLayout(window, source) || covered.width() != window.width()) {
    // A picture of another kind or narrower than the window: copied whole.
    QPainter painter(&window);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (covered != window.rect()) painter.fillRect(window.rect(), QColor::fromRgb(kBlack));
    painter.drawImage(covered.topLeft(), source, covered.translated(0, sourceTop));
    painter.end();
    WindowCanvasChanged(window.rect());
    return;
  }
  QRegion changed;
  // Rows the picture does not reach: black.
  for (const QRect& uncovered : QRegion(window.rect()).subtracted(covered)) {
    QPainter painter(&window);
    painter.fillRect(uncovered, QColor::fromRgb(kBlack));
    changed += uncovered;
  }
  std::vector<bool> differs(static_cast<size_t>((window.width() + kTileSide - 1) / kTileSide));
  std::vector<QRect> rects;
  for (int top = covered.top(); top <= covered.bottom(); top += kTileSide)
    ShowBand(window, source, sourceTop, top, std::min(kTileSide, covered.bottom() + 1 - top), differs, rects);
  if (!rects.empty()) {
    QRegion tiles;
    tiles.setRects(rects.data(), static_cast<int>(rects.size()));
    changed += tiles;
  }
  WindowCanvasChanged(changed);
}
