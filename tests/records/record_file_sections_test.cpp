/*
 * Renames sections of a three-section record file and compares the returned flag as well as all
 * the resulting bytes, so damage to a neighbouring section shows up too.
 */
#include <gtest/gtest.h>

#include "records/record_file.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::RecordsTest;
using RecordFileSectionsTest = RecordsTest;

}  // namespace

TEST_F(RecordFileSectionsTest, ASectionIsRenamedOverAStaleOneOfTheNewName) {
  const std::string start = "[Ann]\r\nT01=1\r\n\r\n[Bob]\r\nT01=2\r\n\r\n[Bo]\r\nT01=3\r\n";
  struct Case {
    const char* from;
    const char* to;
    bool renamed;
    std::string result;
  };
  // With Ann renamed to Bob, Bob's old T01=2 is dropped and T01=1 stays in Ann's place; Bo, whose
  // name merely begins Bob, is untouched.
  const Case cases[] = {
      {"Ann", "Bob", true, "[Bob]\r\nT01=1\r\n\r\n[Bo]\r\nT01=3\r\n"},
      {"Ann", "Cy", true, "[Cy]\r\nT01=1\r\n\r\n[Bob]\r\nT01=2\r\n\r\n[Bo]\r\nT01=3\r\n"},
      {"Ann", "Ann", true, start},
      {"Al", "Cy", false, start},
      {"Ann", "[Cy]", false, start},
      {"Ann", "", false, start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    Put("Stat_uni.dat", start);
    RecordFile file("Data\\Stat_uni.dat");
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(file.RenameSection(c.from, c.to), c.renamed);
    EXPECT_EQ(file.Bytes(), c.result);
  }
  EXPECT_EQ(MessageTexts().size(), 2u);  // the two names that could not be read back
}
