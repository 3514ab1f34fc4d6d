#include "platform/large_file.h"

#include <QFile>
#include <cerrno>
#include <cstdint>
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
constexpr std::uintptr_t kLargePageBytes = std::uintptr_t{2} << 20;

// An unfilled block of `size` bytes, the large pages it covers whole asked
// for as such. It comes from the heap as any block of its size would, so a
// heap that keeps a freed block for the next one of its size (the program's,
// platform/start_memory.h) serves the next reading from memory already paged
// in. Null when there is no memory.
char* NewBlock(size_t size) {
  auto* const block = static_cast<char*>(std::malloc(size));
  if (!block) return nullptr;
  const auto from = (reinterpret_cast<std::uintptr_t>(block) + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(kLargePageBytes - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
  return block;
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
