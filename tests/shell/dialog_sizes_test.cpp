// Every dialog of the shell is as large as its content: no control runs past
// its bottom or right edge, whatever face the fonts fall back to.
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/resource_module.h"
#include "platform/paths.h"
#include "shell/widgets/about_form.h"
#include "shell/widgets/card_counter_form.h"
#include "shell/widgets/comments_form.h"
#include "shell/widgets/hold_and_exit.h"
#include "shell/widgets/memory_end.h"
#include "shell/widgets/newsletter.h"
#include "shell/widgets/splash_form.h"
#include "shell/widgets/tips_form.h"
#include "tests/support/test_support.h"

namespace {

void ExpectFitsItsContent(QDialog& dialog) {
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  if (qEnvironmentVariableIsSet("QB_SCREENSHOTS"))
    dialog.grab().save(qEnvironmentVariable("QB_SCREENSHOTS") + "/" + dialog.objectName() + ".png");
  EXPECT_GE(dialog.height(), dialog.minimumSizeHint().height());
  for (const QWidget* child : dialog.findChildren<QWidget*>()) {
    if (!child->isVisible() || child->parentWidget() != &dialog) continue;
    const QRect r = child->geometry();
    EXPECT_LE(r.bottom(), dialog.height() - 1) << child->objectName().toStdString() << " runs past the bottom";
    EXPECT_LE(r.right(), dialog.width() - 1) << child->objectName().toStdString() << " runs past the right edge";
    // A label with wrapped text shows all of its lines.
    EXPECT_GE(r.height(), child->heightForWidth(r.width()) > 0 ? child->heightForWidth(r.width()) : 0)
        << child->objectName().toStdString() << " is cut";
  }
  dialog.close();
}

}  // namespace

TEST(DialogSizesTest, NewsletterAndShellDialogsFitTheirContent) {
  qbtest::ScopedDataFolder data;
  // With the library the dialogs show their pictures, which change the room
  // the texts have.
  platform::SetProgramFolder(QStringLiteral(QB_BIN_DIR));
  LoadProgramResourceModule();
  const std::function<std::unique_ptr<QDialog>()> makers[] = {
      [] { return std::make_unique<TfrmNews>(); },
      [] {
        // As the first box hands it over: with the picture, the box not shown again.
        auto news = std::make_unique<TfrmNews>();
        news->chkNotDisplay->hide();
        return news;
      },
      [] { return std::make_unique<TfrmNews2>(); },
      [] { return std::make_unique<TfrmHoldAndExit>(); },
      [] { return std::make_unique<TfrmMemoryEnd>(); },
      [] { return std::make_unique<TfrmTips>(); },
      [] { return std::make_unique<TfrmAbout>(); },
      [] { return std::make_unique<TfrmComments>(); },
      [] { return std::make_unique<TfrmSplashForm>(); },
      [] {
        auto counter = std::make_unique<TfrmCardCounter>();
        counter->LayoutCardCounter();
        return counter;
      },
  };
  for (const auto& make : makers) {
    std::unique_ptr<QDialog> dialog = make();
    SCOPED_TRACE(dialog->objectName().toStdString());
    ExpectFitsItsContent(*dialog);
  }
  FreeResourceLibrary(GetResourceModule());
  platform::SetProgramFolder(QString());
}
