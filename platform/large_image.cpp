#include "platform/large_image.h"

#include <cstdlib>
#include <sys/mman.h>

namespace platform {

namespace {

// The size of the system's large pages on x86-64 and most 64-bit ARM set-ups;
// where the system has none, the advice below is ignored and the picture is
// made of ordinary pages, as it would be anyway.
constexpr qsizetype kLargePageBytes = qsizetype{2} << 20;

void FreePixels(void* pixels) { std::free(pixels); }

}  // namespace

QImage NewLargeImage(int width, int height, QImage::Format format) {
  if (width < 1 || height < 1) return QImage();
  const int depth = QImage::toPixelFormat(format).bitsPerPixel();
  const qsizetype bytesPerLine = ((qsizetype{width} * depth + 31) / 32) * 4;
  const qsizetype bytes = bytesPerLine * height;
  if (bytes < kLargePageBytes) return QImage(width, height, format);
  const qsizetype rounded = (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
  void* pixels = nullptr;
  if (posix_memalign(&pixels, kLargePageBytes, rounded) != 0) return QImage(width, height, format);
  madvise(pixels, rounded, MADV_HUGEPAGE);
  return QImage(static_cast<uchar*>(pixels), width, height, bytesPerLine, format, FreePixels, pixels);
}

}  // namespace platform
