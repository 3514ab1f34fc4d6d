// Cutting a file's bytes into lines: every line end the files meet (CR LF,
// LF, a lone CR) ends one line, a last line without an end still counts, and
// the ends themselves are never part of a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_io.h"

namespace {

TEST(SplitLines, EveryKindOfLineEndEndsOneLine) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\r\n", {"one"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\rtwo\r", {"one", "two"}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\r\n\nb\r", {"a", "", "b"}},
      {std::string("nul\0inside\r\nx", 13), {std::string("nul\0inside", 10), "x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::SplitLines(c.bytes), c.lines) << c.bytes;
}

TEST(SplitLines, LongLinesOfAGameDataFileComeBackWhole) {
  std::string bytes;
  std::vector<std::string> expected;
  for (int k = 0; k < 50; ++k) {
    expected.push_back(std::string(1400 + k, static_cast<char>('a' + k % 26)));
    bytes += expected.back() + (k % 3 == 0 ? "\n" : "\r\n");
  }
  EXPECT_EQ(platform::SplitLines(bytes), expected);
}

}  // namespace
