// The window's changes gathered into one paint while a batch is open, shown
// before a wait, and shown at once for an animation's frames.
#include <QRegion>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "foundation/messages_delays.h"
#include "view/table_window.h"

namespace {

// Records each region the window asks to repaint, so a test can count the paints and compare what
// each one covered. SetUp installs the recorder and a before-wait handler, and TearDown puts back
// the handlers they replaced. Changes go in through WindowCanvasChanged, and batch objects open
// and close with their scopes, so the inner braces in the tests decide when gathered changes reach
// shown.
class TableWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResizeWindowCanvas(200, 200);
    previous_ = SetWindowRepaintHandler([this](const QRegion& region) { shown.push_back(region); });
    previousWait_ = SetBeforeWaitHandler(&ShowGatheredWindowChanges);
  }
  void TearDown() override {
    SetBeforeWaitHandler(previousWait_);
    // The recorder captures this fixture, so it must be taken out before the fixture is destroyed.
    SetWindowRepaintHandler(previous_);
  }
  std::vector<QRegion> shown;

 private:
  WindowRepaintHandler previous_;
  BeforeWaitHandler previousWait_ = nullptr;
};

// The squares lie apart, so one missing or extra square changes the compared union.
const QRect kA(0, 0, 10, 10), kB(50, 50, 10, 10), kC(100, 100, 10, 10);

TEST_F(TableWindowTest, ABatchShowsWhatItGatheredOnceWhenTheOutermostEnds) {
  {
    const WindowChangeBatch outer;
    WindowCanvasChanged(kA);
    {
      const WindowChangeBatch inner;
      WindowCanvasChanged(kB);
      // A repeat of kA adds nothing to the union, so the expected region names it once.
      WindowCanvasChanged(kA);
    }
    EXPECT_TRUE(shown.empty()) << "an inner batch's end shows nothing while the outer is open";
    OpenWindowChangeBatch();
    WindowCanvasChanged(kC);
    CloseWindowChangeBatch();
    EXPECT_TRUE(shown.empty());
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], QRegion(kA) + kB + kC);
  WindowCanvasChanged(kA);
  ASSERT_EQ(shown.size(), 2u) << "with no batch a change is shown at once";
}

TEST_F(TableWindowTest, AWaitInABatchShowsWhatWasGatheredFirst) {
  {
    const WindowChangeBatch move;
    WindowCanvasChanged(kA);
    // Even zero ticks count as a wait: kA is shown while move stays open, and kB then gathers
    // afresh.
    DelayTicks(0);
    ASSERT_EQ(shown.size(), 1u) << "the player watches the table as it stands";
    EXPECT_EQ(shown[0], QRegion(kA));
    WindowCanvasChanged(kB);
  }
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], QRegion(kB)) << "only what changed after the wait";
}

TEST_F(TableWindowTest, FramesShownAtOnceInsideABatchAndABatchOpenedAmongThemStillGathers) {
  {
    const WindowChangeBatch move;
    WindowCanvasChanged(kA);
    {
      const WindowChangesShownAtOnce frames;
      ASSERT_EQ(shown.size(), 1u) << "what the move gathered is shown before the first frame";
      WindowCanvasChanged(kB);
      WindowCanvasChanged(kC);
      EXPECT_EQ(shown.size(), 3u) << "each frame shown as it is drawn";
      {
        const WindowChangeBatch redraw;
        WindowCanvasChanged(kA);
        WindowCanvasChanged(kB);
        EXPECT_EQ(shown.size(), 3u);
      }
      // One paint for kA, two for the frames and one for the redraw make 4.
      ASSERT_EQ(shown.size(), 4u) << "a redraw among the frames is one paint";
      EXPECT_EQ(shown[3], QRegion(kA) + kB);
    }
    WindowCanvasChanged(kC);
    EXPECT_EQ(shown.size(), 4u) << "after the frames the move gathers again";
  }
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[4], QRegion(kC));
}

// A move's sound starts once the move is shown, in the order asked; with
// nothing gathering it starts at once.
TEST_F(TableWindowTest, WhatWaitsForTheMoveToBeShownRunsAfterItsPaint) {
  std::vector<std::string> happened;
  // Takes the recorder's place, so paints and callbacks land in one list and their order can be
  // compared.
  SetWindowRepaintHandler([&](const QRegion&) { happened.push_back("paint"); });
  AfterWindowChangesShown([&] { happened.push_back("now"); });
  {
    const WindowChangeBatch move;
    WindowCanvasChanged(kA);
    AfterWindowChangesShown([&] { happened.push_back("first"); });
    WindowCanvasChanged(kB);
    AfterWindowChangesShown([&] { happened.push_back("second"); });
    EXPECT_EQ(happened, (std::vector<std::string>{"now"}));
  }
  EXPECT_EQ(happened, (std::vector<std::string>{"now", "paint", "first", "second"}));
  happened.clear();
  {
    const WindowChangeBatch move;
    // Nothing on the canvas changes in this batch, so no "paint" entry comes before the
    // callback's.
    AfterWindowChangesShown([&] { happened.push_back("before the pause"); });
    DelayTicks(0);
    EXPECT_EQ(happened, (std::vector<std::string>{"before the pause"})) << "a wait lets it run, painted or not";
  }
}

}  // namespace
