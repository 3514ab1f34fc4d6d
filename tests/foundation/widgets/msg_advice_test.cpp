/*
 * Checks the modal advice box and the setting that switches it off. ShowAdviceMessage blocks until
 * the box is closed, so an AdviceAnswer has to be armed first; its timer fires inside the box's
 * own event loop, notes what is shown and presses OK. The tests then look at the notes and at the
 * value in the configuration file.
 */
#include "foundation/widgets/msg_advice.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "foundation/cfg_keys.h"
#include "foundation/cfg_record.h"
#include "platform/ini_file.h"
#include "tests/support/test_scope.h"
#include "tests/support/test_support.h"

namespace {

// Answers the next modal advice box: optionally ticks its check box, then
// presses OK. Records what the box showed.
struct AdviceAnswer {
  bool tick = false;
  bool shown = false;
  QString text;
  QString caption;
  int page = -1;

  void Arm() {
    // The timer keeps a pointer to this object, so the object must live until the timer has fired.
    QTimer::singleShot(0, qbtest::TestScope(), [this] {
      auto* box = qobject_cast<TfrmMsgAdvice*>(QApplication::activeModalWidget());
      // When no advice box is open, shown stays false, and this is how a suppressed box is
      // recognised.
      if (!box) return;
      shown = true;
      text = box->lblMessage->text();
      caption = box->windowTitle();
      page = box->Notebook1->currentIndex();
      box->chkNotDisplay->setChecked(tick);
      box->btnOK->click();
    });
  }
};

class AdviceTest : public ::testing::Test {
 protected:
  // The data folder is a member, so it is already constructed when the record is created.
  void SetUp() override { CreateCfgRecord(); }
  platform::IniFile Cfg() const { return platform::IniFile("DATA\\Cfg.dat"); }
  qbtest::ScopedDataFolder data_;
};

}  // namespace

TEST_F(AdviceTest, ShowsTheAdviceAndLeavesTheKeyAloneWhenNotTicked) {
  AdviceAnswer answer;
  answer.Arm();
  ShowAdviceMessage("Large cards do not fit.", cfg_key::kAdviceLargeCards, 0);
  EXPECT_TRUE(answer.shown);
  EXPECT_EQ(answer.text, "Large cards do not fit.");
  EXPECT_EQ(answer.caption, "Information");
  EXPECT_EQ(answer.page, 0);
  EXPECT_FALSE(Cfg().ValueExists("Show_Messages", "Msg_Cards_Large"));
}

TEST_F(AdviceTest, TickingTheBoxSwitchesTheAdviceOffForGood) {
  AdviceAnswer first;
  first.tick = true;
  first.Arm();
  ShowAdviceMessage("Medium cards.", cfg_key::kAdviceMediumScreen, 1);
  EXPECT_TRUE(first.shown);
  EXPECT_EQ(first.page, 1);
  EXPECT_EQ(Cfg().ReadString("Show_Messages", "Msg_Cards_Medium_800x600", ""), "N");

  AdviceAnswer second;
  second.Arm();
  ShowAdviceMessage("Medium cards.", cfg_key::kAdviceMediumScreen, 1);
  // No box opened, so the timer is still pending. Running it now, while second is alive, makes the
  // check below meaningful and leaves no timer pointing at a dead object.
  QApplication::processEvents();
  EXPECT_FALSE(second.shown);
}

TEST_F(AdviceTest, AnyValueButNShowsTheAdvice) {
  // Even a lower-case y, which the box itself is not seen to write, counts as on.
  Cfg().WriteString("Show_Messages", "Msg_Cards_Large", "y");
  AdviceAnswer answer;
  answer.Arm();
  ShowAdviceMessage("x", cfg_key::kAdviceLargeCards, 0);
  EXPECT_TRUE(answer.shown);
}
