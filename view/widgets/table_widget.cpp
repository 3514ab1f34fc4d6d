#include "view/widgets/table_widget.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "foundation/messages_delays.h"
#include "view/table_window.h"

namespace {

// A window manager maps a new window well within this; one that never shows
// the window (a hidden desktop) delays the pause no longer.
constexpr int kFirstPaintWaitMs = 1000;

}  // namespace

TableWidget::TableWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  SetWindowRepaintHandler([this](const QRegion& region) { CanvasChanged(region); });
  // A pause or an animation's wait shows the table as it stands (with no
  // widget left, what is gathered has nowhere to go: the handler may stay).
  SetBeforeWaitHandler(&ShowGatheredWindowChanges);
}

TableWidget::~TableWidget() { SetWindowRepaintHandler({}); }

void TableWidget::CanvasChanged(const QRegion& region) {
  // A change made while painting is part of that paint.
  if (painting_) return;
  // Painted now where the widget shows: the drawing may be in a loop that
  // hands no events to the application.
  if (isVisible() && updatesEnabled())
    repaint(region);
  else
    update(region);
}

void TableWidget::PaintNow() {
  const QWindow* shownIn = window()->windowHandle();
  if (paintedOnce_ || !isVisible() || !shownIn || shownIn->isExposed()) {
    repaint();
    return;
  }
  QEventLoop loop;
  // The loop ends once the paint that emitted this is over.
  connect(this, &TableWidget::aboutToPaint, &loop, &QEventLoop::quit);
  QTimer::singleShot(kFirstPaintWaitMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TableWidget::paintEvent(QPaintEvent* event) {
  paintedOnce_ = true;
  painting_ = true;
  emit aboutToPaint();
  painting_ = false;
  QPainter painter(this);
  const QImage& canvas = WindowCanvas();
  const QRect area = event->rect();
  // The table's green shows only where the canvas does not reach.
  if (canvas.isNull() || !canvas.rect().contains(area)) painter.fillRect(area, QColor(0, 0x60, 0));
  if (!canvas.isNull()) painter.drawImage(area.topLeft(), canvas, area);
  for (const OverlayLine& line : overlay_) {
    QPen pen(line.color, line.width, line.style);
    painter.setPen(pen);
    painter.drawLine(line.from, line.to);
  }
}

QRect TableWidget::OverlayBounds() const {
  QRect bounds;
  for (const OverlayLine& line : overlay_) {
    const int margin = line.width + 1;
    bounds |= QRect(line.from, line.to).normalized().adjusted(-margin, -margin, margin, margin);
  }
  return bounds;
}

void TableWidget::SetOverlayLines(std::vector<OverlayLine> lines) {
  const QRect before = OverlayBounds();
  overlay_ = std::move(lines);
  // Shown at once: the tutor may wait in a loop before the next event.
  if (isVisible()) repaint(before | OverlayBounds());
  else update();
}

void TableWidget::ClearOverlay() {
  if (overlay_.empty()) return;
  const QRect before = OverlayBounds();
  overlay_.clear();
  if (isVisible()) repaint(before);
  else update();
}

void TableWidget::resizeEvent(QResizeEvent* event) {
  ResizeWindowCanvas(event->size().width(), event->size().height());
  QWidget::resizeEvent(event);
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
  emit tableMouseDown(event->button(), event->modifiers(), event->position().toPoint().x(),
                      event->position().toPoint().y());
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
  emit tableMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
  emit tableMouseUp(event->button(), event->modifiers(), event->position().toPoint().x(),
                    event->position().toPoint().y());
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  emit tableDoubleClick(event->button(), event->modifiers(), event->position().toPoint().x(),
                        event->position().toPoint().y());
}

bool TableWidget::event(QEvent* event) {
  if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::WindowDeactivate)
    emit tableMouseLost();
  return QWidget::event(event);
}

void TableWidget::hideEvent(QHideEvent* event) {
  emit tableMouseLost();
  QWidget::hideEvent(event);
}
