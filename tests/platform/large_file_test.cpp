// A large file read into memory of its own comes back byte for byte whatever
// its size (below, at and above a large page), as the ordinary read gives it;
// a file whose size the system does not tell (a /proc file) is still read
// whole, and a missing file or a folder fails and leaves nothing.
#include "platform/large_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "platform/file_io.h"

namespace {

std::string Patterned(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  return bytes;
}

TEST(ReadLargeFile, EverySizeComesBackWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  constexpr size_t kLargePage = size_t{2} << 20;
  for (size_t size : {size_t(0), size_t(1), size_t(65537), kLargePage - 1, kLargePage, kLargePage + 1,
                      5 * kLargePage + 3}) {
    const QString path = dir.filePath(QStringLiteral("f%1.bin").arg(size));
    const std::string written = Patterned(size);
    ASSERT_TRUE(platform::WriteFileAtomically(path, written, nullptr)) << size;
    platform::LargeFileBytes read;
    ASSERT_TRUE(platform::ReadLargeFile(path, read)) << size;
    EXPECT_EQ(read.size(), size);
    EXPECT_TRUE(read.View() == written) << size;
  }
}

TEST(ReadLargeFile, AFileOfUntoldSizeIsReadWholeAndAFailureLeavesNothing) {
  const QString untold = QStringLiteral("/proc/self/cmdline");
  std::string ordinary;
  ASSERT_TRUE(platform::ReadFileBytes(untold, ordinary));
  ASSERT_FALSE(ordinary.empty());
  platform::LargeFileBytes read;
  ASSERT_TRUE(platform::ReadLargeFile(untold, read));
  EXPECT_EQ(read.View(), ordinary);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_FALSE(platform::ReadLargeFile(dir.path(), read));
  EXPECT_EQ(read.size(), 0U);
  ASSERT_TRUE(platform::ReadLargeFile(untold, read));
  EXPECT_FALSE(platform::ReadLargeFile(dir.filePath(QStringLiteral("missing.bin")), read));
  EXPECT_EQ(read.size(), 0U);
}

}  // namespace
