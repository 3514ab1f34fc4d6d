#include "shell/player_message_boxes.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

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

}  // namespace
