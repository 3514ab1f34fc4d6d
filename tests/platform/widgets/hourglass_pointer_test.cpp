// The program's busy pointer is a picture of its own, so showing it reads no
// pointer theme: an hourglass of black sand and outline on white glass, the
// table showing around it.
#include "platform/hourglass_pointer.h"

#include <QBitmap>
#include <QImage>
#include <gtest/gtest.h>

namespace {

enum class Ink { Clear, White, Black };

struct PointerPicture {
  QImage bits, mask;
  Ink At(int x, int y) const {
    if (mask.pixelIndex(x, y) == 0) return Ink::Clear;
    return bits.pixelIndex(x, y) == 0 ? Ink::White : Ink::Black;
  }
};

PointerPicture PictureOf(const QCursor& pointer) {
  return {pointer.bitmap().toImage().convertToFormat(QImage::Format_MonoLSB),
          pointer.mask().toImage().convertToFormat(QImage::Format_MonoLSB)};
}

TEST(HourglassPointerTest, IsAnHourglassOfItsOwnNotAThemesPointer) {
  const QCursor& pointer = platform::HourglassPointer();
  // A pointer of a shape (Qt::WaitCursor and the like) is looked up in the
  // desktop's theme when a window first shows it.
  ASSERT_EQ(pointer.shape(), Qt::BitmapCursor);
  const PointerPicture picture = PictureOf(pointer);
  ASSERT_EQ(picture.bits.size(), picture.mask.size());
  const int w = picture.bits.width(), h = picture.bits.height();
  ASSERT_GE(w, 16);
  ASSERT_GE(h, 16);
  int black = 0, white = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Ink ink = picture.At(x, y);
      black += ink == Ink::Black;
      white += ink == Ink::White;
      // An hourglass stands upright and is the same on both sides.
      EXPECT_EQ(ink, picture.At(w - 1 - x, y)) << x << "," << y;
    }
  EXPECT_GT(black, 0);
  EXPECT_GT(white, 0);
  // The corners show the table; the neck is the narrowest row drawn, and the
  // hot spot sits in it.
  for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
    EXPECT_EQ(picture.At(corner.x(), corner.y()), Ink::Clear);
  auto widthOfRow = [&](int y) {
    int drawn = 0;
    for (int x = 0; x < w; ++x) drawn += picture.At(x, y) != Ink::Clear;
    return drawn;
  };
  const QPoint hot = pointer.hotSpot();
  ASSERT_GT(widthOfRow(hot.y()), 0);
  for (int y = 0; y < h; ++y)
    if (widthOfRow(y) > 0) { EXPECT_GE(widthOfRow(y), widthOfRow(hot.y())) << "row " << y; }
  EXPECT_NE(picture.At(hot.x(), hot.y()), Ink::Clear);
  // The outline is black: the first pixel drawn on each side of every row.
  for (int y = 0; y < h; ++y) {
    int x = 0;
    while (x < w && picture.At(x, y) == Ink::Clear) ++x;
    if (x < w) { EXPECT_EQ(picture.At(x, y), Ink::Black) << "row " << y; }
  }
  if (qEnvironmentVariableIsSet("QB_SCREENSHOTS")) {
    // Four times its size over the table's green, for a person to look at.
    QImage shown(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Ink ink = picture.At(x, y);
        shown.setPixel(x, y, ink == Ink::Clear ? qRgb(0, 128, 0) : ink == Ink::White ? qRgb(255, 255, 255) : 0);
      }
    shown.scaled(w * 4, h * 4).save(qEnvironmentVariable("QB_SCREENSHOTS") + QStringLiteral("/hourglass_pointer.png"));
  }
}

}  // namespace
