/*
 * Sends keys, clicks and mouse moves to a small window while an input filter is in place, and
 * counts what still arrives. The filters differ in what they drop and in their side effect: one
 * also stops the winning animation, one calls the resume handler. Filters are set for a scope or
 * installed until restored, and the fixture puts the handlers back after each test.
 */
#include "foundation/input_filters.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "foundation/game_state.h"

namespace {

// A window that counts what reaches it.
class Target : public QWidget {
 public:
  int keys = 0;
  int presses = 0;
  int moves = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++keys; }
  void mousePressEvent(QMouseEvent*) override { ++presses; }
  void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};

class InputFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_.resize(100, 100);
    target_.setMouseTracking(true);
    target_.show();
    // Input is sent only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target_));
    target_.activateWindow();
    ResetGameState();
  }
  void TearDown() override {
    // A test may leave a filter installed or a resume handler that captures its locals, so both
    // are undone here before the next test.
    RestoreSavedInputHandler();
    SetPauseResumeHandler(nullptr);
  }
  void Press(Qt::MouseButton button) { QTest::mousePress(&target_, button, {}, QPoint(10, 10)); }
  void Key() { QTest::keyClick(&target_, Qt::Key_A); }
  Target target_;
};

}  // namespace

TEST_F(InputFilterTest, AKeyDuringTheWinningAnimationStopsItAndIsNotDelivered) {
  SetGameFlag(game_flag::kWinningAnimationOn, true);
  {
    ScopedInputFilter filter(InputFilter::SwallowInputAndStopAnimation);
    Key();
    EXPECT_FALSE(GetGameFlag(game_flag::kWinningAnimationOn));
    Press(Qt::MiddleButton);
    QTest::mouseMove(&target_, QPoint(20, 20));
  }
  EXPECT_EQ(target_.keys, 0);
  EXPECT_EQ(target_.presses, 0);
  // At least one rather than exactly one, since the real pointer may add moves of its own.
  EXPECT_GE(target_.moves, 1);  // other input passes on
  Key();
  EXPECT_EQ(target_.keys, 1);  // the saved handler is back
}

TEST_F(InputFilterTest, ClicksDuringTheDealAreDroppedNotQueued) {
  {
    ScopedInputFilter filter(InputFilter::SwallowInput);
    Press(Qt::LeftButton);
    Press(Qt::RightButton);
    Key();
    // SwallowInput lets this button through, while the filter that stops the animation drops it as
    // well.
    Press(Qt::MiddleButton);  // not among the dropped presses
  }
  // Presses that had been queued instead of dropped would arrive here and raise the count above
  // the one middle press.
  QApplication::processEvents();
  EXPECT_EQ(target_.presses, 1);
  EXPECT_EQ(target_.keys, 0);
}

TEST_F(InputFilterTest, AKeyWhilePausedResumesAndIsNotActedOn) {
  int resumes = 0;
  SetPauseResumeHandler([&] {
    ++resumes;
    // The handler itself takes the filter away, so CurrentInputFilter is None afterwards. The key
    // press that caused the resume is still withheld from the window.
    RestoreSavedInputHandler();
  });
  InstallInputFilter(InputFilter::ResumeFromPauseOnInput);
  Key();
  EXPECT_EQ(resumes, 1);
  EXPECT_EQ(target_.keys, 0);
  EXPECT_EQ(CurrentInputFilter(), InputFilter::None);
}

TEST_F(InputFilterTest, ShortcutsDoNotFireWhileInputIsSwallowed) {
  QAction undo(&target_);
  undo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  target_.addAction(&undo);
  int fired = 0;
  QObject::connect(&undo, &QAction::triggered, [&] { ++fired; });
  {
    ScopedInputFilter filter(InputFilter::SwallowInput);
    QTest::keyClick(&target_, Qt::Key_Z, Qt::ControlModifier);
  }
  EXPECT_EQ(fired, 0);
  // The same key fires once the scope has ended, which shows that the filter, not a shortcut that
  // never works, kept the count at 0.
  QTest::keyClick(&target_, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(fired, 1);
}
