#include "foundation/pixel_picture.h"

#include <QtEndian>
#include <array>
#include <cstring>

namespace {

constexpr char kMagic[4] = {'Q', 'B', 'P', 'X'};
constexpr int kHeaderWords = 4;  // width, height, format, bytes per line
constexpr qsizetype kHeaderSize = sizeof kMagic + kHeaderWords * 4;

bool StoredFormat(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

void ReleaseBytes(void* array) { delete static_cast<QByteArray*>(array); }

}  // namespace

QByteArray EncodePixelPicture(const QImage& image) {
  const QImage stored = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                     : QImage::Format_RGB32);
  const std::array<quint32, kHeaderWords> header = {
      static_cast<quint32>(stored.width()), static_cast<quint32>(stored.height()),
      static_cast<quint32>(stored.format()), static_cast<quint32>(stored.bytesPerLine())};
  QByteArray bytes(kMagic, sizeof kMagic);
  for (quint32 word : header) {
    const quint32 little = qToLittleEndian(word);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
  }
  // Rows one by one: a QImage's own buffer may be longer than its pixels.
  for (int y = 0; y < stored.height(); ++y)
    bytes.append(reinterpret_cast<const char*>(stored.constScanLine(y)), stored.bytesPerLine());
  return bytes;
}

bool IsPixelPicture(const QByteArray& bytes) {
  return bytes.size() >= kHeaderSize && std::memcmp(bytes.constData(), kMagic, sizeof kMagic) == 0;
}

QImage DecodePixelPicture(const QByteArray& bytes) {
  if (!IsPixelPicture(bytes)) return QImage();
  std::array<quint32, kHeaderWords> header{};
  for (int i = 0; i < kHeaderWords; ++i)
    header[i] = qFromLittleEndian<quint32>(bytes.constData() + sizeof kMagic + i * 4);
  const auto [width, height, formatWord, bytesPerLine] = header;
  const auto format = static_cast<QImage::Format>(formatWord);
  // Every number is checked against the bytes there are before one is used.
  constexpr quint32 kLargestSide = 1 << 15;
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || !StoredFormat(format) ||
      bytesPerLine < width * 4 || bytesPerLine % 4 != 0)
    return QImage();
  if (static_cast<quint64>(bytesPerLine) * height != static_cast<quint64>(bytes.size() - kHeaderSize))
    return QImage();
  const char* pixels = bytes.constData() + kHeaderSize;
  // Bytes the array owns alone (those the library unpacked) become the
  // picture's pixels as they are: a second copy of every card set would be the
  // start's largest piece of fresh memory. Borrowed bytes (an unpacked
  // resource points into the library, which may be unloaded) are copied. The
  // picture is read-only over the bytes, so a caller that draws on its copy
  // gets pixels of its own and the bytes stay as they were.
  if (bytes.isDetached() && reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0) {
    auto* kept = new QByteArray(bytes);
    return QImage(reinterpret_cast<const uchar*>(pixels), static_cast<int>(width), static_cast<int>(height),
                  static_cast<qsizetype>(bytesPerLine), format, ReleaseBytes, kept);
  }
  QImage image(static_cast<int>(width), static_cast<int>(height), format);
  if (image.isNull()) return image;
  const char* row = pixels;
  const qsizetype rowBytes = static_cast<qsizetype>(width) * 4;
  for (int y = 0; y < image.height(); ++y, row += bytesPerLine) std::memcpy(image.scanLine(y), row, rowBytes);
  return image;
}
