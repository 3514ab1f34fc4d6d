#include "foundation/pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

#include "foundation/cfg_record.h"
#include "foundation/files_shell.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "platform/paths.h"

void GradientFill(QImage& canvas, const TRect& rect, TColor topColor, TColor bottomColor) {
  const uint32_t top = ColorToRGB(topColor);
  const uint32_t bottom = ColorToRGB(bottomColor);
  const int height = rect.Bottom - rect.Top;
  auto channel = [](uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); };
  QPainter painter(&canvas);
  for (int i = 0; i < 256; ++i) {
    const int bandTop = (i == 255) ? rect.Top : rect.Bottom - MulDiv(i + 1, height, 256);
    const int bandBottom = rect.Bottom - MulDiv(i, height, 256);
    int rgb[3];
    for (int c = 0; c < 3; ++c) {
      const int from = channel(bottom, c * 8);
      rgb[c] = from + MulDiv(i, channel(top, c * 8) - from, 256);
    }
    painter.fillRect(QRect(rect.Left, bandTop, rect.Right - rect.Left, bandBottom - bandTop), QColor(rgb[0], rgb[1], rgb[2]));
  }
}

namespace {

bool NameLooksJpeg(const std::string& name) {
  return name.find(".jpg") != std::string::npos || name.find(".jpe") != std::string::npos ||
         name.find(".jpeg") != std::string::npos;
}

}  // namespace

void DrawTiledImage(QImage& canvas, int width, int height, const QImage* picture, bool resource,
                    const std::string& name) {
  QImage tile;
  if (name.empty()) {
    if (picture) tile = *picture;
  } else if (resource) {
    LoadResourceBitmap(tile, name);
  } else if (NameLooksJpeg(name)) {
    LoadJpegFileToBitmap(tile, name);
  } else {
    LoadBitmapFile(tile, name);
  }
  const int w = tile.width();
  const int h = tile.height();
  if (w < 1 || h < 1) return;
  QPainter painter(&canvas);
  for (int x = 0; x <= width; x += w) painter.drawImage(x, 0, tile);
  const QImage band = canvas.copy(0, 0, width, h);
  for (int y = h; y <= height; y += h) painter.drawImage(0, y, band);
}

void LoadBitmapFile(QImage& bitmap, const std::string& name) {
  const bool hasFolder = name.find_first_of("\\/") != std::string::npos;
  const std::string file = hasFolder ? name : GetCfgField(cfg_field::kProgramFolder) + name + ".bmp";
  ImageFileMustExist(file);
  bitmap = QImage(platform::ResolvePath(file));
}

void LoadJpegFileToBitmap(QImage& bitmap, const std::string& name) {
  ImageFileMustExist(name);
  QImageReader reader(platform::ResolvePath(name), "jpeg");
  reader.setQuality(100);
  bitmap = reader.read();
}

void DrawResourceBitmap(QImage& canvas, const std::string& name) {
  QImage picture;
  if (!LoadResourceBitmap(picture, name)) return;
  QPainter painter(&canvas);
  painter.drawImage(0, 0, picture);
}

long long ScreenColorCount() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return DisplayColorCount(screen ? screen->depth() : 24, 1);
}
