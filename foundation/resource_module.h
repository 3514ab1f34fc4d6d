#pragma once
// Bitmaps of the resource library "QBY.RGF", found by their resource names.
#include <QImage>
#include <string_view>

// True when the named bitmap exists and is not empty.
bool LoadResourceBitmap(QImage& bitmap, std::string_view name);
