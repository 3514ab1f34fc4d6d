#pragma once
// Gradients, tiled pictures and picture files. A canvas is a QImage.
#include <QImage>
#include <string>

#include "foundation/win_types.h"

void GradientFill(QImage& canvas, const TRect& rect, TColor topColor, TColor bottomColor);
// Tiles the picture (or the named resource bitmap or picture file) over the
// top-left width x height of the canvas.
void DrawTiledImage(QImage& canvas, int width, int height, const QImage* picture, bool resource,
                    const std::string& name);
void LoadBitmapFile(QImage& bitmap, const std::string& name);
void LoadJpegFileToBitmap(QImage& bitmap, const std::string& name);
void DrawResourceBitmap(QImage& canvas, const std::string& name);
// Colours the primary screen can show.
long long ScreenColorCount();
