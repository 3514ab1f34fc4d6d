// The file primitives: a rewrite is durable once reported done (the new
// content reaches the disk before it takes the old file's name, and the
// folder's new entry after), and cutting a file's bytes into lines takes every
// line end the files meet (CR LF, LF, a lone CR), a last line without an end
// still counts, and the ends themselves are never part of a line.
#include "platform/file_io.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace {

std::string StepName(platform::ReplaceStep step) {
  switch (step) {
    case platform::ReplaceStep::kContentSynced: return "content synced";
    case platform::ReplaceStep::kRenamed: return "renamed";
    case platform::ReplaceStep::kFolderSynced: return "folder synced";
  }
  return "?";
}

}  // namespace

TEST(FileIoTest, ARewriteSyncsItsContentBeforeTheRenameAndItsFolderAfter) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/Stat.dat";
  qbtest::WriteAll(path, "old");
  std::vector<std::string> steps;
  platform::SetReplaceStepObserver([&](platform::ReplaceStep step, const QString& at) {
    // The old file stands until the rename; the new one from then on.
    steps.push_back(StepName(step) + " " + (at == path ? qbtest::ReadAll(path) : "<elsewhere>"));
  });
  const bool written = platform::WriteFileAtomically(path, "new");
  platform::SetReplaceStepObserver(nullptr);
  ASSERT_TRUE(written);
  EXPECT_EQ(steps, (std::vector<std::string>{"content synced old", "renamed new", "folder synced new"}));
}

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
  // A view of nothing, as a missing file reads, holds no pointer: the
  // undefined-behaviour sanitizer stops here if it reaches memchr.
  EXPECT_TRUE(platform::SplitLines(std::string_view()).empty());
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

// A file comes back byte for byte whatever its size against the read buffer
// (empty, one byte, a buffer's worth, more, with NULs and line ends inside);
// a folder or a missing file reads as nothing and says so.
TEST(ReadFileBytes, EverySizeComesBackWholeAndAFolderOrMissingFileFails) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto patterned = [](size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return bytes;
  };
  for (size_t size : {size_t(0), size_t(1), size_t(65535), size_t(65536), size_t(65537), size_t(1400001)}) {
    const QString path = dir.filePath(QStringLiteral("f%1.bin").arg(size));
    const std::string written = patterned(size);
    ASSERT_TRUE(platform::WriteFileAtomically(path, written, nullptr)) << size;
    std::string read = "stale";
    EXPECT_TRUE(platform::ReadFileBytes(path, read)) << size;
    EXPECT_EQ(read.size(), size);
    EXPECT_TRUE(read == written) << size;
    EXPECT_TRUE(platform::UnreadableFileReason(path).isEmpty()) << size;
  }
  std::string read = "stale";
  EXPECT_FALSE(platform::ReadFileBytes(dir.path(), read));
  EXPECT_TRUE(read.empty());
  EXPECT_EQ(platform::UnreadableFileReason(dir.path()), QStringLiteral("is a folder, not a file"));
  read = "stale";
  EXPECT_FALSE(platform::ReadFileBytes(dir.filePath(QStringLiteral("missing.bin")), read));
  EXPECT_TRUE(read.empty());
}

TEST(FileHoldsBytes, OnlyTheSameBytesWholeCountAsUnchanged) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Longer than one piece of the comparison, so a change past the first
  // piece and one in the very last byte are both seen.
  std::string stored(200000, '\0');
  for (size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  auto changedAt = [&](size_t at) {
    std::string bytes = stored;
    bytes[at] = static_cast<char>(bytes[at] ^ 1);
    return bytes;
  };
  const struct {
    const char* what;
    std::string onDisk;
    std::string asked;
    bool same;
  } cases[] = {
      {"the same bytes", stored, stored, true},
      {"one byte changed in the first piece", changedAt(10), stored, false},
      {"one byte changed past the first piece", changedAt(150000), stored, false},
      {"the last byte changed", changedAt(stored.size() - 1), stored, false},
      {"a byte more on the disk", stored + "x", stored, false},
      {"a byte less on the disk", stored.substr(0, stored.size() - 1), stored, false},
      {"both empty", "", "", true},
      {"an empty file asked for bytes", "", "x", false},
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(QStringLiteral("GAMES.DAT"));
    ASSERT_TRUE(platform::WriteFileAtomically(path, c.onDisk, nullptr)) << c.what;
    EXPECT_EQ(platform::FileHoldsBytes(path, c.asked), c.same) << c.what;
  }
  EXPECT_FALSE(platform::FileHoldsBytes(dir.filePath(QStringLiteral("missing.bin")), ""));
  EXPECT_FALSE(platform::FileHoldsBytes(dir.path(), ""));
}
