// The table widget shows the window's image of the table, and shows a change
// at once, without waiting for the event loop (cards fly in loops that pump
// no events).
#include "view/widgets/table_widget.h"

#include <QEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/test_scope.h"
#include "view/canvas_ops.h"
#include "view/table_window.h"

namespace {

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

TEST(TableWidget, PaintsTheWindowImageAndRepaintsChangesAtOnce) {
  TableWidget widget;
  widget.resize(320, 200);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  ASSERT_EQ(WindowCanvas().size(), QSize(320, 200));

  FillCanvasRect(WindowCanvas(), WindowCanvas().rect(), 0xFF204060u);
  FillCanvasRect(WindowCanvas(), QRect(50, 40, 30, 20), 0xFFFFFF00u);
  WindowCanvasChanged(WindowCanvas().rect());
  const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), WindowCanvas().size());
  EXPECT_EQ(shown, WindowCanvas());

  PaintCounter counter;
  widget.installEventFilter(&counter);
  FillCanvasRect(WindowCanvas(), QRect(0, 0, 10, 10), 0xFFFF0000u);
  CanvasChanged(WindowCanvas(), QRect(0, 0, 10, 10));
  EXPECT_EQ(counter.paints, 1) << "painted before any event is processed";
  widget.removeEventFilter(&counter);
}

TEST(TableWidget, APaintHandlerThatShowsTheBufferIsPaintedWithoutRecursion) {
  TableWidget widget;
  widget.resize(120, 90);
  int handled = 0;
  QObject::connect(&widget, &TableWidget::aboutToPaint, [&] {
    ++handled;
    FillCanvasRect(WindowCanvas(), WindowCanvas().rect(), 0xFF336699u);
    WindowCanvasChanged(WindowCanvas().rect());
  });
  const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(shown.pixel(60, 45), 0xFF336699u);
}

// Before a pause the player watches, the table is painted now. In the first
// moments of a start its window is shown but not yet on the screen, so no
// paint can happen: the window's first paint is waited for instead. Later
// calls paint at once and run no events.
TEST(TableWidget, PaintNowWaitsForTheWindowsFirstPaintOnlyBeforeThatPaint) {
  QWidget window;
  window.resize(200, 150);
  auto* table = new TableWidget(&window);
  table->resize(200, 150);
  PaintCounter counter;
  table->installEventFilter(&counter);
  bool eventsRan = false;
  const auto eventsRunWithin = [&](const std::function<void()>& call) {
    eventsRan = false;
    QTimer::singleShot(0, qbtest::TestScope(), [&] { eventsRan = true; });
    call();
    const bool ran = eventsRan;
    QTest::qWait(0);  // the timer's event, for the next call
    return ran;
  };

  // Never shown: nothing to wait for.
  EXPECT_FALSE(eventsRunWithin([&] { table->PaintNow(); }));
  EXPECT_EQ(counter.paints, 0);

  window.show();
  ASSERT_NE(window.windowHandle(), nullptr);
  ASSERT_FALSE(window.windowHandle()->isExposed()) << "the platform put the window on the screen at once";
  EXPECT_TRUE(eventsRunWithin([&] { table->PaintNow(); }));
  EXPECT_TRUE(window.windowHandle()->isExposed());
  EXPECT_GE(counter.paints, 1);

  const int paints = counter.paints;
  EXPECT_FALSE(eventsRunWithin([&] { table->PaintNow(); }));
  EXPECT_EQ(counter.paints, paints + 1);
}

TEST(TableWidget, HandsMouseEventsOn) {
  TableWidget widget;
  widget.resize(200, 150);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  QSignalSpy down(&widget, &TableWidget::tableMouseDown);
  QSignalSpy up(&widget, &TableWidget::tableMouseUp);
  QTest::mousePress(&widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 40));
  QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(35, 45));
  ASSERT_EQ(down.count(), 1);
  EXPECT_EQ(down[0][2].toInt(), 30);
  EXPECT_EQ(down[0][3].toInt(), 40);
  EXPECT_EQ(down[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
  ASSERT_EQ(up.count(), 1);
  EXPECT_EQ(up[0][2].toInt(), 35);
}

}  // namespace

// Lines laid over the table stay through every repaint of the image under
// them until they are taken away.
TEST(TableWidget, OverlayLinesOutliveRepaintsOfTheTableUntilCleared) {
  TableWidget widget;
  widget.resize(320, 200);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  const QColor cloth(0x20, 0x40, 0x60), yellow(255, 240, 0);
  FillCanvasRect(WindowCanvas(), WindowCanvas().rect(), cloth.rgb());
  WindowCanvasChanged(WindowCanvas().rect());

  widget.SetOverlayLines({{QPoint(20, 100), QPoint(300, 100), yellow, Qt::SolidLine, 4}});
  auto shownAt = [&](QPoint p) { return widget.grab().toImage().pixelColor(p); };
  EXPECT_EQ(shownAt({160, 100}), yellow);
  // The table under the line is drawn again: the line is still on top.
  FillCanvasRect(WindowCanvas(), QRect(100, 80, 120, 40), cloth.rgb());
  WindowCanvasChanged(QRect(100, 80, 120, 40));
  widget.repaint();
  EXPECT_EQ(shownAt({160, 100}), yellow);
  EXPECT_EQ(shownAt({160, 60}), cloth);

  widget.ClearOverlay();
  EXPECT_TRUE(widget.OverlayLines().empty());
  EXPECT_EQ(shownAt({160, 100}), cloth);
}
