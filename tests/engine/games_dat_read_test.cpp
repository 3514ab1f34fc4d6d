// Reading GAMES.DAT again and again (the game list, then the rules of each
// game dealt) gives what the file holds now, also after it was rewritten in
// place with text of the same length.
#include <gtest/gtest.h>

#include "engine/games_dat.h"
#include "tests/engine/engine_test_support.h"

namespace {

TEST(GamesDatRead, RereadSeesTheFileAsItIsNow) {
  qbtest::EngineTable table;
  StringList first;
  ASSERT_TRUE(gamesdat::ReadLines(first));
  EXPECT_EQ(first, table.lines);
  StringList again;
  ASSERT_TRUE(gamesdat::ReadLines(again));
  EXPECT_EQ(again, table.lines);

  // The same length, one line changed: a rewrite no size or clock tick tells.
  std::vector<std::string> changed = table.lines;
  ASSERT_FALSE(changed.back().empty());
  changed.back().back() = changed.back().back() == 'x' ? 'y' : 'x';
  table.WriteGamesDat(changed);
  StringList reread;
  ASSERT_TRUE(gamesdat::ReadLines(reread));
  EXPECT_EQ(reread, changed);

  // A caller's changes to its copy stay its own.
  reread.front() = "changed by the caller";
  StringList fresh;
  ASSERT_TRUE(gamesdat::ReadLines(fresh));
  EXPECT_EQ(fresh, changed);

  table.program.Write("GAMES.DAT", "");
  StringList empty;
  ASSERT_TRUE(gamesdat::ReadLines(empty));
  EXPECT_TRUE(empty.empty());
}

TEST(GamesDatRead, MissingFileIsNoTextOfAnEarlierOne) {
  {
    qbtest::EngineTable table;
    StringList lines;
    ASSERT_TRUE(gamesdat::ReadLines(lines));
  }
  qbtest::EngineTable none("");
  StringList lines{"left over"};
  EXPECT_FALSE(gamesdat::ReadLines(lines));
  EXPECT_TRUE(lines.empty());
}

}  // namespace
