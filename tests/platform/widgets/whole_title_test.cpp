// A window keeps room for its whole title. Measuring a title loads the title
// bar's bold face, which a start would otherwise pay for windows it makes and
// does not show: a hidden window is measured as it comes on the screen, with
// the title it has then; a shown one at once.
#include "platform/widgets/whole_title.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int kNarrow = 60;
constexpr int kHeight = 40;

TEST(WholeTitle, AHiddenWindowIsMeasuredWhenShownWithItsTitleThen) {
  const QString shortTitle = QStringLiteral("A");
  const QString longTitle = QStringLiteral("A title much wider than sixty pixels");
  const QString longerTitle = QStringLiteral("A title much wider than sixty pixels, and longer still");
  ASSERT_GT(platform::WidthForWholeTitle(longTitle), kNarrow);
  for (const bool fixedLayout : {false, true}) {
    SCOPED_TRACE(fixedLayout ? "a layout fixes its size" : "a window of free size");
    QWidget window;
    if (fixedLayout) {
      auto* layout = new QVBoxLayout(&window);
      layout->addWidget(new QLabel(QStringLiteral("x")));
      layout->setSizeConstraint(QLayout::SetFixedSize);
    } else {
      window.resize(kNarrow, kHeight);
    }
    window.setWindowTitle(shortTitle);
    platform::KeepTitleWhole(window);
    window.setWindowTitle(longTitle);
    platform::KeepTitleWhole(window);
    // Nothing measured yet: the window is as it was made.
    EXPECT_EQ(window.minimumWidth(), 0);
    if (!fixedLayout) {
      EXPECT_EQ(window.width(), kNarrow);
    }

    window.show();
    EXPECT_GE(window.width(), platform::WidthForWholeTitle(longTitle));
    // Shown, a new title is measured at once.
    window.setWindowTitle(longerTitle);
    platform::KeepTitleWhole(window);
    EXPECT_GE(window.width(), platform::WidthForWholeTitle(longerTitle));
    // Hidden and shown again, it keeps that room.
    window.hide();
    window.show();
    EXPECT_GE(window.width(), platform::WidthForWholeTitle(longerTitle));
  }
}

// A window that places itself by its width before it is shown has the room
// for its title at once.
TEST(WholeTitle, AHiddenWindowAskedForItNowIsMeasuredAtOnce) {
  const QString title = QStringLiteral("A title much wider than sixty pixels");
  QWidget window;
  window.resize(kNarrow, kHeight);
  window.setWindowTitle(title);
  platform::KeepTitleWhole(window, platform::TitleMeasure::Now);
  EXPECT_FALSE(window.isVisible());
  EXPECT_GE(window.width(), platform::WidthForWholeTitle(title));
}

}  // namespace
