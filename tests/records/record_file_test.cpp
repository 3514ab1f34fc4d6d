// A record keeper's copy of a file reads exactly what the foundation's file
// readers read, whatever the line ends and near-misses in the file.
#include "records/record_file.h"

#include <gtest/gtest.h>

#include "foundation/sectioned_data_file.h"
#include "tests/support/test_support.h"

namespace {

const std::string kStatFile = "DATA\\Stat.dat";

struct Case {
  const char* what;
  std::string bytes;
};

const Case kCases[] = {
    {"mixed line ends", "[Version]\rVersion=0300\n\r\n[0012]\r\nPlayer 1=a\nPlayer 10=b\r\n"},
    {"a header inside a line is no header", "x[0012]\r\nPlayer 1=no\r\n[0012]\r\nPlayer 1=yes\r\n"},
    {"the body ends at a line that begins with [", "[0012]\r\nPlayer 1=a\r\n[not a header\r\nPlayer 2=b\r\n"},
    {"a lone [ line and a header that ends the file", "[0012]\r\nPlayer 2=c\r\n[\r\nx=1\r\n[0013]"},
    {"a key without = and a last line without its end", "[0012]\r\nPlayer 1\r\nPlayer 1=  spaced  \r\nPlayer 2=z"},
    {"a key written twice", "[0012]\r\nPlayer 1=first\r\nPlayer 1=second\r\n"},
};

}  // namespace

// The expected values come from the foundation readers run on the same bytes, not from literals,
// so the test holds the two readings equal whatever they are.
TEST(RecordFileReading, ReadsWhatTheFileReadersRead) {
  qbtest::ScopedDataFolder data;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    data.Write("Stat.dat", c.bytes);
    RecordFile file(kStatFile);
    ASSERT_TRUE(file.Load());

    StringList names;
    ListSectionNames(kStatFile, names);
    EXPECT_EQ(file.SectionNames(), names);
    // 0013 stands only in the case where its header ends the file, and Missing in none, so an
    // empty section and an absent one are both asked for.
    for (const char* section : {"0012", "0013", "Version", "Missing"}) {
      StringList lines;
      LoadSectionLines(kStatFile, section, lines);
      EXPECT_EQ(file.SectionLines(section), lines) << section;
      // Player is a key in no case but begins Player 1, so a lookup by prefix alone would find too
      // much.
      for (const char* key : {"Player 1", "Player 2", "Player", "Version"}) {
        std::string fromFile;
        const bool found = ReadSectionValue(kOpenByName, kStatFile, section, key, "", fromFile);
        // Compared even when the key was not found, so a miss must leave this blank wherever the
        // file reader's result is blank.
        std::string fromCopy;
        EXPECT_EQ(file.Value(section, key, fromCopy), found) << section << "/" << key;
        // The file reader trims the value's right end; the copy keeps it.
        EXPECT_EQ(TrimRightBlanks(fromCopy), fromFile) << section << "/" << key;
      }
    }
  }
}

TEST(RecordFileReading, ALoneBracketLineNamesNoSectionBeyondItself) {
  qbtest::ScopedDataFolder data;
  data.Write("Stat.dat", "[0012]\r\nPlayer 1=a\r\n[\r\n[0013]\r\nPlayer 1=b\r\n");
  RecordFile file(kStatFile);
  ASSERT_TRUE(file.Load());
  // The lone bracket counts as a section with an empty name, and the search for its closing
  // bracket must not run on into the [0013] line.
  EXPECT_EQ(file.SectionNames(), (StringList{"0012", "", "0013"}));
}
