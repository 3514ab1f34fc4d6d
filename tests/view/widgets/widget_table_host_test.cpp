// One rectangle of a window repainted through the table host: it is painted
// before any event runs (cards fly in loops that pump none), and the main
// form paints what was already waiting on it, no more.
#include "view/widgets/widget_table_host.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "foundation/widgets/main_windows.h"
#include "foundation/win_types.h"

namespace {

// The rectangles of the paint events a widget receives.
class PaintLog : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
  std::vector<QRegion> painted;
};

class MainFormRegistered {
 public:
  explicit MainFormRegistered(QWidget* form) { RegisterMainWindow(MainWindowRole::MainForm, form); }
  ~MainFormRegistered() { RegisterMainWindow(MainWindowRole::MainForm, nullptr); }
};

TEST(InvalidateTableRect, PaintsTheRectangleAtOnceAndWhatTheMainFormHadWaiting) {
  QWidget form, counter;
  form.resize(320, 240);
  counter.resize(200, 150);
  counter.move(400, 0);
  form.show();
  counter.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&counter));
  QCoreApplication::processEvents();
  const MainFormRegistered registered(&form);
  PaintLog formPaints, counterPaints;
  form.installEventFilter(&formPaints);
  counter.installEventFilter(&counterPaints);

  struct Case {
    const char* what;
    QWidget* window;
    TRect rect;
    bool formUpdatePending;
  };
  const QRect waiting(200, 150, 30, 20);
  const Case cases[] = {
      {"another window, the form up to date", &counter, MakeRect(5, 6, 45, 36), false},
      {"another window, the form with an update waiting", &counter, MakeRect(100, 80, 180, 140), true},
      {"the form itself, with an update waiting elsewhere", &form, MakeRect(10, 20, 60, 70), true},
  };
  for (const Case& c : cases) {
    formPaints.painted.clear();
    counterPaints.painted.clear();
    if (c.formUpdatePending) form.update(waiting);
    InvalidateTableRect(c.window, c.rect);
    // No event loop has run: whatever was painted was painted by the call.
    const std::vector<QRegion>& windowPaints = c.window == &form ? formPaints.painted : counterPaints.painted;
    ASSERT_FALSE(windowPaints.empty()) << c.what;
    EXPECT_TRUE(windowPaints.front().contains(c.rect.ToQRect())) << c.what << ": the rectangle first";
    if (c.window != &form) {
      EXPECT_EQ(windowPaints.front(), QRegion(c.rect.ToQRect())) << c.what << ": only the rectangle";
    }
    QRegion formPainted;
    for (const QRegion& r : formPaints.painted) formPainted += r;
    if (c.formUpdatePending) {
      EXPECT_TRUE(formPainted.contains(waiting)) << c.what << ": the form's waiting update";
    } else {
      EXPECT_TRUE(formPaints.painted.empty()) << c.what << ": nothing of the form was waiting";
    }
    EXPECT_FALSE(formPainted.contains(QRect(0, 0, 5, 5))) << c.what << ": the form is not painted whole";
    // Nothing is left waiting for the event loop.
    formPaints.painted.clear();
    QCoreApplication::processEvents();
    EXPECT_TRUE(formPaints.painted.empty()) << c.what;
  }
  form.removeEventFilter(&formPaints);
  counter.removeEventFilter(&counterPaints);
}

}  // namespace
