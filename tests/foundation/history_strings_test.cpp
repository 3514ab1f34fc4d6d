// The text form of a history, as the saved game's history line holds it.
#include "foundation/history_strings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using HistoryTextEntries = std::vector<HistoryEntry>;

// A comma closes an entry and does not separate two, so "," is one empty entry and "" is none.
// Inside an entry the numbers stand in groups of three digits with nothing between: "002003," is
// {2, 3}.
TEST(HistoryText, ReadableTextsGiveTheirEntriesAndAreWrittenBackUnchanged) {
  const struct {
    const char* text;
    HistoryTextEntries entries;
  } cases[] = {
      {"", {}},
      {",", {{}}},
      {",,,", {{}, {}, {}}},
      {"002,,", {{2}, {}}},
      {"001,002003,", {{1}, {2, 3}}},
      {"000,010,999,", {{0}, {10}, {999}}},  // leading zeros are the number's, not another group's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<HistoryTextEntries> read = ParseHistoryText(c.text);
    // Must be fatal, because the lines below dereference the optional.
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, c.entries);
    EXPECT_EQ(HistoryText(*read), c.text);
  }
}

TEST(HistoryText, TextsThatAreNoHistoryAreRefused) {
  // Refused for a wrong digit count ("0002,", "02,"), a missing closing comma ("002,003", "002")
  // or a character that is no digit; "-01," has the right length but still fails.
  for (const char* text : {"00a,", "0002,", "02,", "002,003", "002", " ,", "002;003,", "-01,"}) {
    EXPECT_FALSE(ParseHistoryText(text)) << text;
  }
}

TEST(HistoryText, ALongHistoryHasNoLimit) {
  std::string text;
  for (int i = 0; i < 12000; ++i) text += "002,";
  text += "004,";
  const std::optional<HistoryTextEntries> read = ParseHistoryText(text);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 12001u);
  EXPECT_EQ(read->back(), HistoryEntry{4});
  EXPECT_EQ(HistoryText(*read), text);
}

TEST(HistoryText, NumbersOfAnEntryAreCountedOneByOne) {
  EXPECT_EQ(CountInEntry({2, 1, 2}, 2), 2);
  EXPECT_EQ(CountInEntry({2, 1, 2}, 1), 1);
  // Whole numbers are compared: the neighbours 1 and 2 do not make a 12.
  EXPECT_EQ(CountInEntry({1, 2}, 12), 0);
  EXPECT_EQ(CountInEntry({}, 0), 0);
}

}  // namespace
