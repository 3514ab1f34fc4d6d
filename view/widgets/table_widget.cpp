#include "view/widgets/table_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "view/table_window.h"

TableWidget::TableWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  SetWindowRepaintHandler([this](const QRect& rect) { CanvasChanged(rect); });
}

TableWidget::~TableWidget() { SetWindowRepaintHandler({}); }

void TableWidget::CanvasChanged(const QRect& rect) {
  // A change made while painting is part of that paint.
  if (painting_) return;
  // Painted now where the widget shows: the drawing may be in a loop that
  // hands no events to the application.
  if (isVisible() && updatesEnabled())
    repaint(rect);
  else
    update(rect);
}

void TableWidget::paintEvent(QPaintEvent* event) {
  painting_ = true;
  emit aboutToPaint();
  painting_ = false;
  QPainter painter(this);
  const QImage& canvas = WindowCanvas();
  const QRect area = event->rect();
  painter.fillRect(area, QColor(0, 0x60, 0));
  if (!canvas.isNull()) painter.drawImage(area.topLeft(), canvas, area);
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
  Q_UNUSED(event);
  emit tableDoubleClick();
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
