/*
 * Runs the readers and writers of sectioned text files against real files in a scratch data folder
 * and compares the result byte for byte. A test puts down exact bytes, calls the functions by the
 * program's own file name, then reads the file back through its real path. Writes take one of two
 * ways: a value of unchanged width is written over the old one in place, while other changes
 * rewrite the section and leave a blank line after it. The recorded messages show whether a
 * failure was reported, and that a success stayed quiet.
 */
#include "foundation/sectioned_data_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/paths.h"
#include "tests/support/test_support.h"

namespace {

// Spelled with a backslash, as the program does; the fixture's Path() gives the same file's real
// location.
const std::string kFile = "DATA\\Stat.dat";

class SectionedDataFileTest : public ::testing::Test {
 protected:
  QString Path() const { return data_.Path() + "/Stat.dat"; }
  void Put(const std::string& bytes) const { data_.Write("Stat.dat", bytes); }
  std::string Bytes() const { return qbtest::ReadAll(Path()); }
  // Tells the two ways of writing apart: the inode stays the same when bytes are changed in place,
  // whereas a new file put in the old one's position would have another.
  unsigned long long Inode() const {
    struct stat info {};
    ::stat(Path().toLocal8Bit().constData(), &info);
    return info.st_ino;
  }
  // The default is a text that no test file contains, so a value that wasn't found can't pass for
  // one that was.
  std::string Read(const std::string& section, const std::string& key, bool* found = nullptr) const {
    std::string value;
    const bool ok = ReadSectionValue(kOpenByName, kFile, section, key, "<default>", value);
    if (found) *found = ok;
    return value;
  }

  qbtest::ScopedDataFolder data_;
  qbtest::MessageRecorder messages_;
};

// The middle section has a neighbour on both sides, so damage to either shows up in a comparison.
// The blanks before "Anna" are part of the value and have to survive.
const std::string kThreeSections =
    "[Version]\r\nVersion=0300\r\n"
    "\r\n[12]\r\nWon=0003\r\nLost=0010\r\nName=   Anna\r\n"
    "\r\n[Series]\r\nLast=0001\r\n";

}  // namespace

TEST_F(SectionedDataFileTest, HeaderAcrossTheBlockBoundaryIsFound) {
  // The header of the second section starts at every offset around the first
  // 8192-byte block's end, so that it lies before, across and after it.
  for (int headerAt = 8180; headerAt <= 8196; ++headerAt) {
    SCOPED_TRACE(headerAt);
    const std::string head = "[Version]\r\nVersion=0300\r\n\r\n[Filler]\r\n";
    // The head is 37 bytes, so for 8180 the padding is 8180 - 37 - 6 = 8137 characters.
    const int padWidth = headerAt - static_cast<int>(head.size()) - 4 - 2;  // "Pad=" and CR LF
    const std::string tail = "[Target]\r\nKey=0042\r\n";
    Put(head + "Pad=" + std::string(padWidth, 'x') + "\r\n" + tail);
    long long offset = -1;
    ASSERT_TRUE(FindSectionOffset(kOpenByName, kFile, "[Target]", offset));
    EXPECT_EQ(offset, headerAt);
    EXPECT_EQ(Read("Target", "Key"), "0042");
    ASSERT_TRUE(WriteSectionValue(kFile, "Target", "Key", "0043"));
    // The new value is as wide as the old, so nothing but its four bytes may differ.
    EXPECT_EQ(Bytes(), head + "Pad=" + std::string(padWidth, 'x') + "\r\n[Target]\r\nKey=0043\r\n");
  }
}

TEST_F(SectionedDataFileTest, HeadersCountOnlyAsWholeLines) {
  // Two decoys come before the real header: "[2]" at the end of a value, and "[2]x", which has
  // text after the bracket. The lines up to the real one take 5 + 14 + 5 + 6 + 5 = 35 bytes.
  Put("[1]\r\nNote=see [2]\r\nA=1\r\n[2]x\r\nB=0\r\n[2]\r\nB=2\r\n");
  long long offset = -1;
  ASSERT_TRUE(FindSectionOffset(kOpenByName, kFile, "[2]", offset));
  EXPECT_EQ(offset, 35);
  EXPECT_EQ(Read("2", "B"), "2");
  EXPECT_FALSE(FindSectionOffset(kOpenByName, kFile, "[3]", offset));
}

TEST_F(SectionedDataFileTest, SectionBodyEndsAtTheNextHeader) {
  Put("[1]\r\nA=1\r\n[2]\r\nB=2\r\n");
  bool found = true;
  // B exists, but only in the next section, so the search must not run past "[2]".
  EXPECT_EQ(Read("1", "B", &found), "<default>");
  EXPECT_FALSE(found);
  StringList lines;
  LoadSectionLines(kFile, "1", lines);
  EXPECT_EQ(lines, (StringList{"A=1"}));

  // Adding a key to the first section copies nothing of the second into it.
  ASSERT_TRUE(WriteSectionValue(kFile, "1", "C", "3"));
  // The rewrite adds the blank line after C=3, although the file had none between these sections.
  EXPECT_EQ(Bytes(), "[1]\r\nA=1\r\nC=3\r\n\r\n[2]\r\nB=2\r\n");
}

TEST_F(SectionedDataFileTest, LastSectionIsReadToTheEndAndRewrittenAlone) {
  // The last line has no CR LF; the reader must still return "22" whole, and the writer must end
  // that line before it adds C.
  Put("[Version]\r\nVersion=0300\r\n\r\n[7]\r\nA=1\r\nB=22");
  EXPECT_EQ(Read("7", "A"), "1");
  EXPECT_EQ(Read("7", "B"), "22");
  ASSERT_TRUE(WriteSectionValue(kFile, "7", "C", "3"));
  EXPECT_EQ(Bytes(), "[Version]\r\nVersion=0300\r\n\r\n[7]\r\nA=1\r\nB=22\r\nC=3\r\n\r\n");
  // Unlike WriteSectionValue, this drops the keys it isn't given: A, B and C all go.
  ASSERT_TRUE(RewriteSectionValues(kFile, "7", {"X"}, {"9"}));
  EXPECT_EQ(Bytes(), "[Version]\r\nVersion=0300\r\n\r\n[7]\r\nX=9\r\n\r\n");
}

TEST_F(SectionedDataFileTest, HeaderAsTheFileLastLineGetsItsBody) {
  // The header ends the file without a CR LF. One has to be added first, or the key would join the
  // header's line.
  Put("[Version]\r\nVersion=0300\r\n[7]");
  ASSERT_TRUE(WriteSectionValue(kFile, "7", "A", "1"));
  EXPECT_EQ(Bytes(), "[Version]\r\nVersion=0300\r\n[7]\r\nA=1\r\n\r\n");
}

TEST_F(SectionedDataFileTest, KeyMatchesOnlyWhenEqualsFollows) {
  // "Player 10" stands first on purpose: a match on the beginning of the key alone would return
  // its value for "Player 1".
  Put("[Players]\r\nPlayer 10=0010\r\nPlayer 1=0001\r\n");
  EXPECT_EQ(Read("Players", "Player 1"), "0001");  // the body's first line needs no CR LF before it
  EXPECT_EQ(Read("Players", "Player 10"), "0010");
  bool found = true;
  EXPECT_EQ(Read("Players", "Player", &found), "<default>");
  EXPECT_FALSE(found);

  ASSERT_TRUE(WriteSectionValue(kFile, "Players", "Player 1", "0002"));
  EXPECT_EQ(Bytes(), "[Players]\r\nPlayer 10=0010\r\nPlayer 1=0002\r\n");
  // "Player" begins both existing keys yet counts as missing, so it is added as a new line and
  // neither of them is changed.
  ASSERT_TRUE(WriteSectionValue(kFile, "Players", "Player", "0003"));
  EXPECT_EQ(Bytes(), "[Players]\r\nPlayer 10=0010\r\nPlayer 1=0002\r\nPlayer=0003\r\n\r\n");

  StringList values;
  // Values come back in the order of the keys asked for, not in that of the file.
  EXPECT_TRUE(ReadSectionValues(kFile, "Players", {"Player 1", "Player 10", "Player"}, values, {"", "", ""}));
  EXPECT_EQ(values, (StringList{"0002", "0010", "0003"}));
}

TEST_F(SectionedDataFileTest, ReadingSeveralValues) {
  Put("[12]\r\nWon=0003  \r\nLost=0010\r\n[13]\r\nTime=0099\r\n");
  StringList values;
  // "Time" is only in section 13, so its place gets the default "b" and the result is false, but
  // the other two values are still filled in.
  EXPECT_FALSE(ReadSectionValues(kFile, "12", {"Lost", "Time", "Won"}, values, {"a", "b", "c"}));
  EXPECT_EQ(values, (StringList{"0010", "b", "0003  "}));  // untrimmed, unlike the single read
  EXPECT_EQ(Read("12", "Won"), "0003");
  EXPECT_TRUE(ReadSectionValues(kFile, "12", {"Won", "Lost"}, values, {"", ""}));
  EXPECT_EQ(values, (StringList{"0003  ", "0010"}));
  EXPECT_FALSE(ReadSectionValues(kFile, "99", {"Won"}, values, {"d"}));
  // The list is replaced and not added to: it held two values before this call.
  EXPECT_EQ(values, (StringList{"d"}));
}

TEST_F(SectionedDataFileTest, InPlaceWriteChangesOnlyItsOwnBytes) {
  Put(kThreeSections);
  const unsigned long long inode = Inode();
  ASSERT_TRUE(WriteSectionValue(kFile, "12", "Lost", "0011"));
  std::string expected = kThreeSections;
  // The 5 skips "Lost=", so exactly the four digits are exchanged.
  expected.replace(expected.find("Lost=0010") + 5, 4, "0011");
  EXPECT_EQ(Bytes(), expected);
  EXPECT_EQ(Inode(), inode);  // written into the file, not rewritten

  // Covers only the first two of the section's three lines; Name, which isn't mentioned, must stay
  // as it is.
  ASSERT_TRUE(WriteSectionValues(kFile, "12", {"Won", "Lost"}, {"0004", "0012"}));
  expected.replace(expected.find("Won=0003") + 4, 4, "0004");
  expected.replace(expected.find("Lost=0011") + 5, 4, "0012");
  EXPECT_EQ(Bytes(), expected);
  EXPECT_EQ(Inode(), inode);
  EXPECT_TRUE(messages_.Requests().empty());
}

TEST_F(SectionedDataFileTest, ValueOfAnotherWidthTakesTheRewrite) {
  Put("[A]\r\nX=12\r\nY=34\r\n\r\n[B]\r\nZ=5\r\n");
  // Three characters can't go where two were, and one would leave a gap, so both a longer and a
  // shorter value are tried. The blank line already there isn't doubled.
  ASSERT_TRUE(WriteSectionValue(kFile, "A", "X", "123"));
  EXPECT_EQ(Bytes(), "[A]\r\nX=123\r\nY=34\r\n\r\n[B]\r\nZ=5\r\n");
  ASSERT_TRUE(WriteSectionValue(kFile, "A", "Y", "4"));
  EXPECT_EQ(Bytes(), "[A]\r\nX=123\r\nY=4\r\n\r\n[B]\r\nZ=5\r\n");
  EXPECT_EQ(Read("A", "X"), "123");

  // A whole-section write that does not fit the lines sets every key instead.
  ASSERT_TRUE(WriteSectionValues(kFile, "A", {"Y", "X", "W"}, {"44", "1", "0"}));
  // Existing keys keep their places in the file, X before Y, whatever the order of the call; only
  // the new W goes to the end.
  EXPECT_EQ(Bytes(), "[A]\r\nX=1\r\nY=44\r\nW=0\r\n\r\n[B]\r\nZ=5\r\n");
}

TEST_F(SectionedDataFileTest, AddingAKeyKeepsEveryOtherSectionByteForByte) {
  Put(kThreeSections);
  ASSERT_TRUE(WriteSectionValue(kFile, "12", "Time", "0120"));
  // The new key goes after the last line of its section and before the blank line, not after it.
  EXPECT_EQ(Bytes(),
            "[Version]\r\nVersion=0300\r\n"
            "\r\n[12]\r\nWon=0003\r\nLost=0010\r\nName=   Anna\r\nTime=0120\r\n\r\n"
            "[Series]\r\nLast=0001\r\n");
  // A single read takes off trailing blanks only, so the leading ones are returned.
  EXPECT_EQ(Read("12", "Name"), "   Anna");
}

TEST_F(SectionedDataFileTest, MissingSectionIsAppended) {
  Put(kThreeSections);
  // Either writer creates a section it can't find, at the end of the file and after a blank line.
  // A section without keys is just its header, and it is listed like the others.
  ASSERT_TRUE(WriteSectionValue(kFile, "40", "Won", "0001"));
  ASSERT_TRUE(WriteSectionValues(kFile, "41", {"01", "02"}, {"a", "b"}));
  ASSERT_TRUE(AppendSection(kOpenByName, kFile, "42", {}, {}));
  EXPECT_EQ(Bytes(), kThreeSections + "\r\n[40]\r\nWon=0001\r\n\r\n[41]\r\n01=a\r\n02=b\r\n\r\n[42]\r\n");
  StringList names;
  ListSectionNames(kFile, names);
  EXPECT_EQ(names, (StringList{"Version", "12", "Series", "40", "41", "42"}));
}

TEST_F(SectionedDataFileTest, KeysThatWouldBreakTheFileAreRefused) {
  Put(kThreeSections);
  // Brackets and "=" would be mistaken for a header or for the end of the key, and CR or LF would
  // split the line.
  const std::string badKeys[] = {"", "A[1", "A]", "A=B", "A\rB", "A\nB"};
  for (const std::string& key : badKeys) {
    SCOPED_TRACE(key);
    const size_t before = messages_.Requests().size();
    EXPECT_FALSE(WriteSectionValue(kFile, "12", key, "1"));
    // "Won" is a good key, but one bad key refuses the whole call.
    EXPECT_FALSE(WriteSectionValues(kFile, "12", {"Won", key}, {"0003", "1"}));
    EXPECT_FALSE(AppendSection(kOpenByName, kFile, "50", {key}, {"1"}));
    EXPECT_FALSE(RewriteSectionValues(kFile, "12", {key}, {"1"}));
    // Four calls, four messages: each refusal is reported exactly once.
    EXPECT_EQ(messages_.Requests().size(), before + 4);
  }
  // A line break in a value would turn the rest of it into a header line of its own.
  EXPECT_FALSE(WriteSectionValue(kFile, "12", "Won", "00\r\n[X]"));
  EXPECT_FALSE(WriteSectionValue(kFile, "1]2", "Won", "0003"));
  EXPECT_FALSE(WriteSectionValue(kFile, "", "Won", "0003"));
  // Two keys with one value: the lists must be equally long.
  EXPECT_FALSE(WriteSectionValues(kFile, "12", {"Won", "Lost"}, {"0003"}));
  EXPECT_EQ(Bytes(), kThreeSections);
}

TEST_F(SectionedDataFileTest, FailedWriteLeavesTheOldFileWhole) {
  Put(kThreeSections);
  {
    // Half the file's size leaves no room for a full new copy. "00003" is used because it is wider
    // than "0003", which rules out the in-place write. The block ends the limit before the next
    // one is set.
    qbtest::ScopedFileSizeLimit fullDisk(kThreeSections.size() / 2);
    EXPECT_FALSE(WriteSectionValue(kFile, "12", "Time", "0120"));
    EXPECT_FALSE(WriteSectionValue(kFile, "12", "Won", "00003"));
    EXPECT_FALSE(ReplaceFieldInFile(kFile, 1, "Won", "Gained"));
  }
  {
    // The disk fills in the middle of the appended section: what was written
    // of it is taken back.
    qbtest::ScopedFileSizeLimit fullDisk(kThreeSections.size() + 6);
    EXPECT_FALSE(AppendSection(kOpenByName, kFile, "40", {"Won"}, {"0001"}));
  }
  EXPECT_EQ(Bytes(), kThreeSections);
  // No temporary file may be left beside the old one.
  EXPECT_EQ(qbtest::FilesIn(data_.Path()), std::vector<QString>{"Stat.dat"});
  ASSERT_EQ(messages_.Requests().size(), 4u);
  // The real file, with "/", not the program's own spelling of it.
  EXPECT_EQ(messages_.Requests()[0].text.rfind("Write error on file " + platform::ShownPath(kFile), 0), 0u);
  EXPECT_EQ(messages_.Requests()[0].text.find('\\'), std::string::npos);
}

TEST_F(SectionedDataFileTest, MissingFile) {
  bool found = true;
  EXPECT_EQ(Read("12", "Won", &found), "<default>");
  EXPECT_FALSE(found);
  // The lists start filled, to show that a missing file empties them and doesn't leave old entries
  // behind.
  StringList list{"old"};
  ListSectionNames(kFile, list);
  EXPECT_TRUE(list.empty());
  list = {"old"};
  LoadSectionLines(kFile, "12", list);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(messages_.Requests().empty());

  // Writers need the file: they say so and create nothing.
  EXPECT_FALSE(WriteSectionValue(kFile, "12", "Won", "0001"));
  ASSERT_EQ(messages_.Requests().size(), 1u);
  EXPECT_EQ(messages_.Requests()[0].text, "Cannot open file " + platform::ShownPath(kFile));
  EXPECT_TRUE(qbtest::FilesIn(data_.Path()).empty());
}

TEST_F(SectionedDataFileTest, OpenHandleIsReadAndLeftOpen) {
  Put(kThreeSections);
  const int fd = ::open(Path().toLocal8Bit().constData(), O_RDONLY);
  ASSERT_GE(fd, 0);
  long long offset = -1;
  // With an open handle the name isn't used to find the file. The second read has to find the same
  // header again, so it can't depend on where the first left the file position.
  EXPECT_TRUE(FindSectionOffset(fd, "ignored", "[Series]", offset));
  EXPECT_EQ(offset, static_cast<long long>(kThreeSections.find("[Series]")));
  std::string value;
  EXPECT_TRUE(ReadSectionValue(fd, "ignored", "Series", "Last", "", value));
  EXPECT_EQ(value, "0001");
  // F_GETFD fails on a closed descriptor, so this proves that the caller still owns an open one.
  EXPECT_NE(::fcntl(fd, F_GETFD), -1);
  ::close(fd);
}

TEST_F(SectionedDataFileTest, LoadingSectionLinesSkipsEmptyLines) {
  Put("[A]\n\nX=1\n  \nY=2\r\n\r\n[B]\r\nZ=3\r\n");
  StringList lines;
  LoadSectionLines(kFile, "A", lines);
  // A line of two blanks isn't empty and is kept.
  EXPECT_EQ(lines, (StringList{"X=1", "  ", "Y=2"}));
  EXPECT_EQ(Read("A", "Y"), "2");  // LF-only lines read too
}

TEST_F(SectionedDataFileTest, ReplacingAFieldInEveryLine) {
  Put("[12]\r\n01=000950Anna      \r\n02=000870Bob       \nAnna\r\n03=000800Anna");
  ASSERT_TRUE(ReplaceFieldInFile(kFile, 10, "Anna      ", "Annabel   "));
  EXPECT_EQ(Bytes(), "[12]\r\n01=000950Annabel   \r\n02=000870Bob       \r\nAnna\r\n03=000800Anna\r\n");
  // A column below 1 changes no line.
  ASSERT_TRUE(ReplaceFieldInFile(kFile, 0, "[12]", "[13]"));
  EXPECT_EQ(Read("12", "01"), "000950Annabel");
  EXPECT_FALSE(ReplaceFieldInFile("DATA\\None.dat", 1, "a", "b"));
}
