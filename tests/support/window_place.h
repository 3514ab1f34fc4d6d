#pragma once
// Where a top-level window stands at the moment its native window is made.
// A window manager that frames windows takes the place the window has then as
// the place of its frame; a place given only afterwards, before the frame is
// known, is taken as the place of the window's inside, and a window that
// stores its frame's place creeps up by its caption at every start. The
// offscreen platform knows its frame at once, so the moment itself is what a
// test can check.
#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace qbtest {

class PlaceWhenMade : public QObject {
 public:
  explicit PlaceWhenMade(QWidget* window) : window_(window) { window->installEventFilter(this); }
  ~PlaceWhenMade() override {
    if (window_) window_->removeEventFilter(this);
  }
  // Empty while the native window is not made yet.
  std::optional<QPoint> place;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::PlatformSurface && !place &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
      place = window_->pos();
    return false;
  }

 private:
  QPointer<QWidget> window_;  // the window may go first
};

}  // namespace qbtest
