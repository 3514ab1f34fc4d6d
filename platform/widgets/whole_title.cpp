#include "platform/widgets/whole_title.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

namespace platform {
namespace {

// The icon on the left, the close button (and a maximise and minimise one,
// which window managers give tool windows too) on the right, and the
// paddings around the text and the frame's margins: about five title bar
// heights besides the text. Four left the window manager cutting the title
// of a window that wide ("FastSearc…All games]").
constexpr int kTitleBarCells = 5;

// The room a window with a fixed-size layout keeps for its title.
class TitleRoom : public QSpacerItem {
 public:
  TitleRoom() : QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum) {}
};

// A shown window that grows to the right is moved back onto its screen. The
// window system answers a resize later: the width asked for is the least one.
void KeepOnScreen(QWidget& window) {
  if (!window.isVisible() || !window.screen()) return;
  const QRect area = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  const int width = std::max(window.width(), window.minimumWidth());
  const int right = frame.left() + (frame.width() - window.width()) + width - 1;
  const int over = right - area.right();
  if (over > 0) window.move(std::max(area.left(), window.x() - over), window.y());
}

// Measures a hidden window as it comes on the screen, before the window
// system shows it, with the title it has then.
class MeasureOnShow : public QObject {
 public:
  explicit MeasureOnShow(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }
  void Arm() { armed_ = true; }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (armed_ && watched == &window_ && event->type() == QEvent::Show) {
      armed_ = false;
      KeepTitleWhole(window_);
    }
    return false;
  }

 private:
  QWidget& window_;
  bool armed_ = false;
};

}  // namespace

int WidthForWholeTitle(const QString& title) {
  QFont face = QApplication::font();
  face.setBold(true);
  const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return QFontMetrics(face).horizontalAdvance(title) + kTitleBarCells * bar;
}

void KeepTitleWhole(QWidget& window, TitleMeasure hidden) {
  if (!window.isVisible() && hidden == TitleMeasure::WhenShown) {
    MeasureOnShow* later = nullptr;
    for (QObject* child : window.children())
      if (!later) later = dynamic_cast<MeasureOnShow*>(child);
    if (!later) later = new MeasureOnShow(window);
    later->Arm();
    return;
  }
  const int needed = WidthForWholeTitle(window.windowTitle());
  QLayout* layout = window.layout();
  if (layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
    // A layout that fixes the window's size sets its least width at every
    // change of the contents: the room goes inside, as a spacer of no height
    // (a spacer takes no spacing of its own, as a widget would).
    TitleRoom* room = nullptr;
    for (int i = 0; i < layout->count() && !room; ++i) room = dynamic_cast<TitleRoom*>(layout->itemAt(i));
    if (!room) {
      room = new TitleRoom;
      if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
      else layout->addItem(room);
    }
    const QMargins margins = layout->contentsMargins();
    room->changeSize(std::max(0, needed - margins.left() - margins.right()), 0, QSizePolicy::Minimum,
                     QSizePolicy::Minimum);
    layout->invalidate();
    layout->activate();
    KeepOnScreen(window);
    return;
  }
  if (window.minimumWidth() < needed) window.setMinimumWidth(needed);
  if (window.width() < needed) window.resize(needed, window.height());
  KeepOnScreen(window);
}

void KeepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QMargins margins = grid->contentsMargins();
  const int inside = WidthForWholeTitle(box.windowTitle()) - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(inside, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace platform
