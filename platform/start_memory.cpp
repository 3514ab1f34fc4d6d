#include "platform/start_memory.h"

#include <cstdint>
#include <cstdlib>

// A sanitizer's allocator replaces the C library's, whose settings these are.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define QB_TUNE_LIBRARY_HEAP 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(QB_TUNE_LIBRARY_HEAP)

namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
// What a start allocates, with room to spare.
constexpr std::size_t kStartHeapRegion = 32 * kMegabyte;
// Blocks below this come from the heap, and so from the large pages; the
// library's default sends every block over 128 KB to a mapping of its own.
// Setting it stops the library from raising it by itself, which it does on
// each free of such a mapping (up to 32 MB on a 64-bit system), so that a
// large block asked for again reuses heap memory already paged in. Set here
// to that same ceiling: a window that reads a large file each time it opens
// (the log viewer's 15 MB) then pays the fresh pages once a session, not a
// page fault per page at every opening.
constexpr int kSeparateMappingFrom = static_cast<int>(4 * sizeof(long) * kMegabyte);
// Free memory at the heap's top is kept up to this much: giving the region
// back would give up its large pages.
constexpr int kKeptFreeAtTop = static_cast<int>(kStartHeapRegion);
// The library's own growth step, put back once the region is made.
constexpr int kDefaultTopPad = 128 * 1024;
constexpr std::uintptr_t kLargePageBytes = 2 * kMegabyte;

}  // namespace

void PrepareHeapForTheStart() {
  if (mallopt(M_MMAP_THRESHOLD, kSeparateMappingFrom) == 0 || mallopt(M_TRIM_THRESHOLD, kKeptFreeAtTop) == 0 ||
      mallopt(M_TOP_PAD, static_cast<int>(kStartHeapRegion)) == 0)
    return;
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // A block larger than the heap's free top makes the heap grow, by the block
  // and the whole region at once; kept through a volatile pointer so that the
  // compiler cannot leave the pair out.
  void* volatile block = std::malloc(kMegabyte);
  std::free(block);
  mallopt(M_TOP_PAD, kDefaultTopPad);
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t from = (before + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
  const std::uintptr_t to = after & ~(kLargePageBytes - 1);
  // Where the system has no large pages the advice is ignored.
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

#else

void PrepareHeapForTheStart() {}

#endif

}  // namespace platform
