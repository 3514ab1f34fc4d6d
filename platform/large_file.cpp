#include "platform/large_file.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io.h"

namespace platform {

namespace {

// The size of the system's large pages on x86-64 and most 64-bit ARM set-ups;
// where the system has none, the advice is ignored and the block is made of
// ordinary pages, as it would be anyway.
constexpr size_t kLargePageBytes = size_t{2} << 20;

// An unfilled block of `size` bytes; of whole large pages when it is as large
// as one. Null when there is no memory.
char* NewBlock(size_t size) {
  if (size < kLargePageBytes) return static_cast<char*>(std::malloc(size));
  const size_t rounded = (size + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
  void* block = nullptr;
  if (posix_memalign(&block, kLargePageBytes, rounded) != 0) return nullptr;
  madvise(block, rounded, MADV_HUGEPAGE);
  return static_cast<char*>(block);
}

// Reads `size` bytes, fewer where the file ends first; -1 on a failure.
ssize_t ReadUpTo(int fd, char* into, size_t size) {
  size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, into + got, size - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    got += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

}  // namespace

bool ReadLargeFile(const QString& realPath, LargeFileBytes& out) {
  out.data_.reset();
  out.size_ = 0;
  const int fd = ::open(QFile::encodeName(realPath).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool sized = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
  if (sized) {
    const auto size = static_cast<size_t>(st.st_size);
    // One byte more than the size: a read that fills it tells the file grew.
    std::unique_ptr<char, LargeFileBytes::Free> block(NewBlock(size + 1));
    const ssize_t got = block ? ReadUpTo(fd, block.get(), size + 1) : -1;
    ::close(fd);
    if (got < 0) return false;
    if (static_cast<size_t>(got) <= size) {
      out.data_ = std::move(block);
      out.size_ = static_cast<size_t>(got);
      return true;
    }
  } else {
    ::close(fd);
  }
  // Not a regular file, an empty one or one that grew while read: read the
  // ordinary way, which takes all of it.
  std::string bytes;
  if (!ReadFileBytes(realPath, bytes)) return false;
  std::unique_ptr<char, LargeFileBytes::Free> block(NewBlock(bytes.size() + 1));
  if (!block) return false;
  std::memcpy(block.get(), bytes.data(), bytes.size());
  out.data_ = std::move(block);
  out.size_ = bytes.size();
  return true;
}

}  // namespace platform
