/*
 * Draws tiles and gradients on small in-memory canvases, loads picture files and checks the
 * rounding of MulDiv. The expected pixels are worked out from the tile size or through MulDiv
 * itself, so the gradient test relies on the rounding test at the end.
 */
#include "foundation/pictures.h"

#include <QPainter>
#include <gtest/gtest.h>

#include "foundation/win_types.h"
#include "tests/support/test_support.h"

TEST(Pictures, TiledImageCoversTheCanvasInBands) {
  // A 100x50 tile with a marker pixel at its origin over a 250x120 canvas.
  QImage tile(100, 50, QImage::Format_RGB32);
  tile.fill(Qt::green);
  tile.setPixel(0, 0, qRgb(255, 0, 0));
  QImage canvas(250, 120, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  DrawTiledImage(canvas, 250, 120, &tile, false, "");
  for (int x : {0, 100, 200}) {
    for (int y : {0, 50, 100}) EXPECT_EQ(canvas.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
  }
  // The corner falls in a tile cut off by the canvas edge, at 249 - 200 = 49 across and 119 - 100
  // = 19 down.
  EXPECT_EQ(canvas.pixel(249, 119), qRgb(0, 255, 0));
  EXPECT_EQ(canvas.pixel(1, 1), qRgb(0, 255, 0));
}

TEST(Pictures, AnEmptyTileDrawsNothing) {
  QImage canvas(20, 20, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  const QImage empty;
  DrawTiledImage(canvas, 20, 20, &empty, false, "");
  EXPECT_EQ(canvas.pixel(5, 5), qRgb(0, 0, 0));
}

TEST(Pictures, GradientRunsFromTheBottomColourUpwards) {
  QImage canvas(10, 512, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  const TColor top = 0x00FF0000;     // blue (0x00BBGGRR)
  const TColor bottom = 0x000000FF;  // red
  GradientFill(canvas, MakeRect(0, 0, 10, 512), top, bottom);
  EXPECT_EQ(canvas.pixel(5, 511), qRgb(255, 0, 0));
  const QColor nearTop = canvas.pixelColor(5, 0);
  // The top row stops one step short of the full top colour: 255 * 255 / 256 rounds to 254, so red
  // is 1 and blue 254.
  EXPECT_EQ(nearTop.red(), 255 + MulDiv(255, -255, 256));
  EXPECT_EQ(nearTop.blue(), MulDiv(255, 255, 256));
  // Every row is painted, none left white.
  for (int y = 0; y < 512; ++y) ASSERT_NE(canvas.pixel(5, y), qRgb(255, 255, 255)) << y;
}

TEST(Pictures, PictureFilesLoadFromTheirResolvedPaths) {
  qbtest::ScopedDataFolder data;
  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(data.Path() + "/Back.jpg", "JPEG"));
  ASSERT_TRUE(picture.save(data.Path() + "/Back.bmp", "BMP"));
  QImage loaded;
  LoadJpegFileToBitmap(loaded, "DATA\\back.JPG");
  // Only the size is compared here because JPEG does not keep pixels exactly; the BMP below is
  // checked by colour.
  EXPECT_EQ(loaded.size(), QSize(8, 4));
  LoadBitmapFile(loaded, "Data\\BACK.bmp");
  EXPECT_EQ(loaded.pixel(3, 3), qRgb(0, 0, 255));
}

TEST(Pictures, MulDivRoundsHalfAwayFromZero) {
  EXPECT_EQ(MulDiv(1, 3, 2), 2);
  EXPECT_EQ(MulDiv(-1, 3, 2), -2);
  EXPECT_EQ(MulDiv(10, 10, 3), 33);
  // A zero divisor gives -1 and no division fault.
  EXPECT_EQ(MulDiv(5, 5, 0), -1);
}
