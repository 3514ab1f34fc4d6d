#include "foundation/pixel_picture.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QImage Sample(QImage::Format format) {
  QImage image(7, 5, format);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgba(x * 30, y * 40, 200, format == QImage::Format_RGB32 ? 255 : 60 + x * 20));
  return image;
}

// Overwrites header word `index` (0 width, 1 height, 2 format, 3 bytes per line).
QByteArray WithHeaderWord(QByteArray bytes, int index, quint32 value) {
  qToLittleEndian(value, bytes.data() + 4 + index * 4);
  return bytes;
}

}  // namespace

TEST(PixelPicture, KeepsEveryPixelOfOpaqueAndTransparentPictures) {
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
    const QImage original = Sample(format);
    const QByteArray bytes = EncodePixelPicture(original);
    ASSERT_TRUE(IsPixelPicture(bytes));
    const QImage decoded = DecodePixelPicture(bytes);
    // The picture comes back in the format the table draws with, as a PNG
    // read from the library is converted.
    const QImage expected = original.convertToFormat(original.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                               : QImage::Format_RGB32);
    EXPECT_EQ(decoded.format(), expected.format());
    EXPECT_EQ(decoded, expected);
  }
}

TEST(PixelPicture, DamagedBytesGiveNoPicture) {
  const QByteArray good = EncodePixelPicture(Sample(QImage::Format_RGB32));
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"a PNG", QByteArray("\x89PNG\r\n\x1a\n", 8) + good.mid(8)},
      {"header only", good.left(20)},
      {"one byte short", good.chopped(1)},
      {"one byte long", good + 'x'},
      {"zero width", WithHeaderWord(good, 0, 0)},
      {"height past the bytes", WithHeaderWord(good, 1, 6)},
      {"enormous height", WithHeaderWord(good, 1, 0xFFFFFFFF)},
      {"unknown format", WithHeaderWord(good, 2, QImage::Format_Indexed8)},
      {"rows narrower than the pixels", WithHeaderWord(good, 3, 4 * 6)},
  };
  for (const auto& c : cases) EXPECT_TRUE(DecodePixelPicture(c.bytes).isNull()) << c.what;
}

// A decoded picture shares the library's unpacked bytes: drawing on it, or on
// a copy of it, must leave the bytes and the next picture read from them as
// they were, whether the bytes are the array's own or borrowed raw data.
TEST(PixelPicture, DrawingOnADecodedPictureLeavesItsBytesAlone) {
  const QByteArray stored = EncodePixelPicture(Sample(QImage::Format_RGB32));
  for (const bool borrowed : {false, true}) {
    const QByteArray bytes = borrowed ? QByteArray::fromRawData(stored.constData(), stored.size())
                                      : QByteArray(stored.constData(), stored.size());
    const QByteArray before(bytes.constData(), bytes.size());
    QImage decoded = DecodePixelPicture(bytes);
    decoded.setPixel(2, 3, qRgb(1, 2, 3));
    EXPECT_EQ(decoded.pixel(2, 3), qRgb(1, 2, 3)) << borrowed;
    EXPECT_EQ(QByteArray(bytes.constData(), bytes.size()), before) << borrowed;
    EXPECT_EQ(DecodePixelPicture(bytes), DecodePixelPicture(stored)) << borrowed;
    EXPECT_NE(DecodePixelPicture(bytes).pixel(2, 3), qRgb(1, 2, 3)) << borrowed;
  }
}

// The picture may outlive the array it was read from.
TEST(PixelPicture, ADecodedPictureOutlivesItsBytes) {
  const QImage original = Sample(QImage::Format_RGB32);
  QImage decoded;
  {
    QByteArray bytes = EncodePixelPicture(original);
    decoded = DecodePixelPicture(bytes);
  }
  EXPECT_EQ(decoded, original);
}
