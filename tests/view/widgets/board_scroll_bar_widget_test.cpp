// The real scroll bar: moving it applies the scroll offset and shows the back
// buffer, as its change event does.
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

#include "engine/main_game.h"
#include "view/board_scroll_bar.h"
#include "view/widgets/widget_table_host.h"

namespace {

// Stands in as the table's host around a real QScrollBar, counting the requests to show the back
// buffer instead of drawing. The test moves the Qt bar and reads the result from this count and
// the game state words.
class CountingHost : public WidgetTableViewHost {
 public:
  using WidgetTableViewHost::WidgetTableViewHost;
  void ShowBackBuffer(bool scrollTwin) override { ++shown; }
  int shown = 0;
};

TEST(BoardScrollBarWidget, MovingTheBarScrollsTheTable) {
  InitEngineGlobals();
  QWidget form;
  auto* scrBarMain = new QScrollBar(&form);
  CountingHost host(scrBarMain);
  TableViewHost* previous = SetTableViewHost(&host);
  MainGame().SetWord(state::kStockGroupSavedTop, 200);
  MainGame().SetWord(state::kFoundationSavedTop, 60);

  BoardScrollBar& bar = host.ScrollBar();
  const int styleWidth = scrBarMain->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrBarMain);
  EXPECT_EQ(bar.Width(), styleWidth);
  EXPECT_LT(styleWidth, 40);
  // Must come before setValue: a QScrollBar's range ends at 99 by default, so 120 would be
  // clamped.
  bar.SetMaximum(500);
  bar.SetBounds(984, 36, 16, 600);
  scrBarMain->setValue(120);  // as the user drags it
  // Exactly one: setting the maximum and the bounds above showed nothing.
  EXPECT_EQ(host.shown, 1);
  EXPECT_EQ(MainGame().Word(state::kScrollOffset), 120);
  // Saved top less offset: 200 - 120 = 80, and below 60 - 120 = -60, so tops may go negative.
  EXPECT_EQ(MainGame().Word(state::kStockGroupScrolledTop), 80);
  EXPECT_EQ(MainGame().Word(state::kFoundationScrolledTop), -60);
  EXPECT_EQ(bar.Position(), 120);
  EXPECT_EQ(scrBarMain->orientation(), Qt::Vertical);
  EXPECT_EQ(scrBarMain->geometry(), QRect(984, 36, 16, 600));
  EXPECT_EQ(bar.Width(), 16);

  HideBoardScrollBar();
  EXPECT_TRUE(scrBarMain->isHidden());
  EXPECT_FALSE(bar.Visible());
  EXPECT_EQ(MainGame().Word(state::kScrollOffset), 0);
  // The host is a local, so the previous one is put back before it is destroyed.
  SetTableViewHost(previous);
}

}  // namespace
