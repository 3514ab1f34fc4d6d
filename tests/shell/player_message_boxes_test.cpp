#include "shell/player_message_boxes.h"

#include <QRegion>
#include <gtest/gtest.h>
#include <vector>

#include "tests/support/test_support.h"
#include "view/table_window.h"

namespace {

using qbtest::MessageRecorder;

// Each kind of message the engine tells becomes the box the program has
// always shown for it.
TEST(PlayerMessageBoxes, EachKindShowsItsBox) {
  struct Case {
    PlayerMessage message;
    platform::MsgIcon icon;
    platform::MsgButtons buttons;
  };
  const Case cases[] = {
      {{PlayerMessageKind::kInformation, "The game is lost.", ""},
       platform::MsgIcon::Information,
       platform::MsgButtons::Ok},
      {{PlayerMessageKind::kInformation, "Your sequence is equal to 91.\nThe game is won.", "Game won"},
       platform::MsgIcon::Information,
       platform::MsgButtons::Ok},
      {{PlayerMessageKind::kError, "Cannot find file: GAMES.DAT", "Error"},
       platform::MsgIcon::Error,
       platform::MsgButtons::Ok},
      {{PlayerMessageKind::kOkCancel, "Move every card?", "Autoplay"},
       platform::MsgIcon::Question,
       platform::MsgButtons::OkCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.text);
    MessageRecorder boxes;
    PlayerMessageBoxes role;
    EXPECT_TRUE(role.Show(c.message));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    const platform::MessageRequest& box = boxes.Requests()[0];
    EXPECT_EQ(box.text, c.message.text);
    EXPECT_EQ(box.caption, c.message.caption);
    EXPECT_EQ(box.icon, c.icon);
    EXPECT_EQ(box.buttons, c.buttons);
    EXPECT_EQ(box.defaultResult, platform::kResultOk);
  }
}

TEST(PlayerMessageBoxes, CancelIsTheOnlyNo) {
  MessageRecorder boxes;
  PlayerMessageBoxes role;
  const PlayerMessage question{PlayerMessageKind::kOkCancel, "Move every card?", "Autoplay"};
  boxes.Answer(platform::kResultCancel);
  EXPECT_FALSE(role.Show(question));
  boxes.Answer(platform::kResultOk);
  EXPECT_TRUE(role.Show(question));
  // A box closed some other way counts as OK, as the question always took it.
  boxes.Answer(platform::kResultNone);
  EXPECT_TRUE(role.Show(question));
}

// A move's drawing is gathered into one paint at its end; a message the move
// raises shows the table as it stands first, with the message still to come.
TEST(PlayerMessageBoxes, AMessageInTheMiddleOfAMoveComesAfterTheTableIsShown) {
  MessageRecorder boxes;
  ResizeWindowCanvas(200, 200);
  std::vector<size_t> boxesAtPaint;
  const WindowRepaintHandler previous =
      SetWindowRepaintHandler([&](const QRegion&) { boxesAtPaint.push_back(boxes.Requests().size()); });
  {
    const WindowChangeBatch move;
    WindowCanvasChanged(QRect(0, 0, 20, 20));
    PlayerMessageBoxes role;
    role.Show({PlayerMessageKind::kInformation, "The game is lost.", ""});
    ASSERT_EQ(boxesAtPaint.size(), 1u) << "the table was not shown before the message";
    EXPECT_EQ(boxesAtPaint[0], 0u) << "the table was shown only after the message";
    WindowCanvasChanged(QRect(50, 50, 20, 20));
    EXPECT_EQ(boxesAtPaint.size(), 1u) << "after the message the move gathers again";
  }
  EXPECT_EQ(boxesAtPaint.size(), 2u);
  SetWindowRepaintHandler(previous);
}

}  // namespace
