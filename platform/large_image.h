#pragma once
// Pictures as large as the screen (the table's back buffer, its background,
// the window's canvas) are touched whole as soon as they are made. Made of
// ordinary memory pages, each first touch is a page fault, and where page
// faults are dear (virtual machines above all) making one such picture costs
// more than drawing the whole table into it. Their memory is asked of the
// system in large pages where it can give them.
#include <QImage>

namespace platform {

// A picture of the given size and format, its pixels undefined; a null
// picture for an empty size. Same as QImage(width, height, format) but for
// where its memory comes from.
QImage NewLargeImage(int width, int height, QImage::Format format);

}  // namespace platform
