/*
 * Checks the text built for the main window's caption from the configuration fields, the
 * replacement of bracketed macros, and the clock's display of seconds.
 */
#include "shell/caption_macros.h"

#include <gtest/gtest.h>

#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"

TEST(MainCaption, NamesGamePlayerAndDeal) {
  CreateCfgRecord();
  SetCfgField(cfg_field::kGameName, "Freecell");
  SetCfgField(cfg_field::kPlayer, "Player 1");
  SetCfgField(cfg_field::kDealNumber, "0000000012345");
  EXPECT_EQ(MainCaptionText(), "Quillbay 2001 [Freecell]  [Player 1]  [0000000012345]");
  // An empty deal number drops its brackets and the spaces before them, whereas an empty game name
  // keeps its brackets.
  SetCfgField(cfg_field::kDealNumber, "");
  EXPECT_EQ(MainCaptionText(), "Quillbay 2001 [Freecell]  [Player 1]");
  SetCfgField(cfg_field::kGameName, "");
  EXPECT_EQ(MainCaptionText(), "Quillbay 2001 []  [Player 1]");
}

TEST(TextMacros, OnlyTheFirstOfEachIsExpanded) {
  EXPECT_EQ(ExpandTextMacros("About [Program]"), "About Quillbay 2001");
  EXPECT_EQ(ExpandTextMacros("[Program] and [Program]"), "Quillbay 2001 and [Program]");
  EXPECT_EQ(ExpandTextMacros("[Program_sw] on the web, [Program]"), "Quillbay 2001 on the web, Quillbay 2001");
  EXPECT_EQ(ExpandTextMacros("no macro"), "no macro");
}

TEST(Clock, TextShowsHoursMinutesAndSeconds) {
  const std::string sep(1, LocaleTimeSeparator());
  EXPECT_EQ(ClockText(0), "0" + sep + "00" + sep + "00");
  // 3723 seconds are 3600 + 2 * 60 + 3; only minutes and seconds are padded to two digits.
  EXPECT_EQ(ClockText(3723), "1" + sep + "02" + sep + "03");
}
