#include "foundation/widgets/shown_place.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kShownPlace = "qbShownPlace";

// Waits for the window's frame and moves the window once when the frame does
// not stand at the place; goes with the window's first hide, or when done.
class FramePlaceKeeper : public QObject {
 public:
  FramePlaceKeeper(QWidget& window, const QPoint& place) : QObject(&window), window_(&window), place_(place) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Hide) {
      deleteLater();
    } else if (Telling(event->type()) && window_->isVisible() && Framed()) {
      // The frame is known now: where it stands is the window's place.
      window_->removeEventFilter(this);
      if (window_->pos() != place_) window_->move(place_);
      deleteLater();
    }
    return false;
  }

 private:
  // The events after which the frame may be known: the window manager's
  // framing moves the window, or not (it keeps the inside where it stood),
  // and the window is painted once framed.
  static bool Telling(QEvent::Type type) {
    return type == QEvent::Show || type == QEvent::Move || type == QEvent::Paint || type == QEvent::WindowActivate;
  }
  bool Framed() const { return window_->frameGeometry() != window_->geometry(); }

  QPointer<QWidget> window_;
  QPoint place_;
};

}  // namespace

void PlaceFrameAt(QWidget& window, const QPoint& place) {
  window.move(place);
  if (!window.isVisible()) new FramePlaceKeeper(window, place);
}

void KeepShownPlace(QWidget& window) {
  if (window.isWindow() && window.isVisible()) window.setProperty(kShownPlace, window.pos());
}

void PutBackShownPlace(QWidget& window) {
  const QVariant place = window.property(kShownPlace);
  if (place.isValid() && !window.isVisible()) window.move(place.toPoint());
}
