// The program's message boxes on the desktop: a title and a close button,
// nothing to minimise or maximise, and the caption as the title.
#include "platform/widgets/widget_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/widgets/whole_title.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_scope.h"

namespace {

TEST(WidgetMessageBoxTest, ABoxHasATitleAndACloseButtonOnly) {
  platform::InstallWidgetMessageBoxes();
  const struct {
    std::string caption;
    QString title;
  } cases[] = {{"Warning", QStringLiteral("Warning")}, {"", QApplication::applicationName()}};
  for (const auto& c : cases) {
    Qt::WindowFlags flags;
    QString title;
    bool seen = false;
    // Queued before ShowMessageBox because that call does not return until the box is closed: the
    // timer fires inside the box's own event loop. What the checks need is copied to locals there,
    // while the box is still open.
    QTimer::singleShot(0, qbtest::TestScope(), [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen = true;
      flags = box->windowFlags();
      title = box->windowTitle();
      SaveScreenshotIfAsked(*box, QStringLiteral("message_box"));
      QTest::keyClick(box, Qt::Key_Return);
      // If Return did not close the box, this does; otherwise ShowMessageBox would never return
      // and the test would hang.
      if (box->isVisible()) box->reject();
    });
    platform::MessageRequest request;
    request.text = "Something happened.";
    request.caption = c.caption;
    EXPECT_EQ(platform::ShowMessageBox(request), platform::kResultOk);
    // Without this, a box that was never found would leave flags empty, and the two checks for
    // absent buttons would pass on nothing.
    ASSERT_TRUE(seen);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(title, c.title);
  }
}

// A short question under a long title: the box is wide enough for the
// window manager to show the whole title, not "Quillb…2001".
TEST(WidgetMessageBoxTest, ABoxIsWideEnoughForItsWholeTitle) {
  platform::InstallWidgetMessageBoxes();
  // An empty caption takes the application's name as its title, so the first round measures this
  // name. The setting is process-wide and outlasts the test.
  QCoreApplication::setApplicationName(QStringLiteral("Quillbay 2001"));
  for (const char* caption : {"", "Series", "A caption much longer than its text"}) {
    SCOPED_TRACE(caption);
    int width = 0, needed = 0;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      width = box->width();
      // Measured from the title the box really carries, so the empty caption is covered too. If no
      // box is found, needed stays 0 and the assertion after the call fails.
      needed = platform::WidthForWholeTitle(box->windowTitle());
      box->accept();
    });
    platform::MessageRequest request;
    request.text = "Insert bookmark?";
    request.caption = caption;
    request.buttons = platform::MsgButtons::OkCancel;
    platform::ShowMessageBox(request);
    ASSERT_GT(needed, 0);
    EXPECT_GE(width, needed);
  }
}

}  // namespace
