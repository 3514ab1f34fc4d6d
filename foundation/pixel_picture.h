#pragma once
// Pictures stored as their pixels, in the exact format the table draws with.
// The card faces and table pieces are read at every start; decoding them from
// PNG was the dearest step of putting the first table on the screen. The
// resource library packs these files compressed with zstd, which Qt's resource
// system undoes far faster than PNG decoding, and the pixels then need no
// conversion.
//
// Layout: "QBPX", then width, height, QImage format and bytes per line as
// little-endian 32-bit numbers, then the rows top to bottom.
#include <QByteArray>
#include <QImage>

QByteArray EncodePixelPicture(const QImage& image);
bool IsPixelPicture(const QByteArray& bytes);
// A null image when the bytes are not a whole pixel picture.
QImage DecodePixelPicture(const QByteArray& bytes);
