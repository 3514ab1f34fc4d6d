// The file primitives: a rewrite is durable once reported done (the new
// content reaches the disk before it takes the old file's name, and the
// folder's new entry after), and cutting a file's bytes into lines takes every
// line end the files meet (CR LF, LF, a lone CR), a last line without an end
// still counts, and the ends themselves are never part of a line.
#include "platform/file_io.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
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

// A stamp spares the read only when the file's last change lay well before
// the stamp was taken; any change after that shows in it, a rewrite in place
// of the same size too.
TEST(FileStamp, OnlyASettledStampSparesTheRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("GAMES.DAT"));
  const std::string text = "[Sect1]\r\nsome rules\r\n";
  ASSERT_TRUE(platform::WriteFileAtomically(path, text, nullptr));
  const std::optional<platform::FileStamp> fresh = platform::StampFile(path);
  ASSERT_TRUE(fresh.has_value());
  // Just written: another write within the same clock tick would leave it as it is.
  EXPECT_FALSE(platform::StampShowsUnchanged(path, *fresh));
  // As if taken a minute after the write (the installed file at a start).
  platform::FileStamp settled = *fresh;
  settled.takenNs += 60LL * 1000000000LL;
  EXPECT_TRUE(platform::StampShowsUnchanged(path, settled));

  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"rewritten in place, the same size",
       [&] {
         std::string other = text;
         other[10] = 'R';
         std::ofstream out(path.toStdString(), std::ios::binary | std::ios::in | std::ios::out);
         out.write(other.data(), static_cast<std::streamsize>(other.size()));
       }},
      {"replaced by another file", [&] { ASSERT_TRUE(platform::WriteFileAtomically(path, text, nullptr)); }},
      {"its permissions changed",
       [&] { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup); }},
      {"removed", [&] { QFile::remove(path); }},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(platform::WriteFileAtomically(path, text, nullptr)) << c.what;
    platform::FileStamp before = *platform::StampFile(path);
    before.takenNs += 60LL * 1000000000LL;
    ASSERT_TRUE(platform::StampShowsUnchanged(path, before)) << c.what;
    // The change comes in a later tick of the file system's clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    c.change();
    EXPECT_FALSE(platform::StampShowsUnchanged(path, before)) << c.what;
  }
  EXPECT_FALSE(platform::StampFile(dir.path()).has_value()) << "a folder";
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
