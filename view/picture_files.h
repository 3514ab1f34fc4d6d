#pragma once
// Pictures the user adds: custom card sets, card backs and table backgrounds.
// Their format is told by their content (a ".crs" card set is a bitmap by
// another name, a background may be a JPEG called ".bmp"), and a damaged file
// reads as unreadable instead of crashing.
#include <QImage>
#include <QSize>
#include <string>

enum class PictureRead {
  Ok,
  Missing,
  Unreadable,
  TooLarge,  // sound, but larger than the image readers' allocation limit
};

// Reads the picture at a path of the program ("data\custom decks\x.bmp", or
// the program folder followed by a name) into `image` as 32-bit RGB; `image`
// is null unless the answer is Ok. `size` receives the picture's size when its
// header could be read.
PictureRead ReadUserPicture(const std::string& programPath, QImage& image, QSize* size = nullptr);

// The same for a real path (a file the user picked).
PictureRead ReadPictureFile(const QString& realPath, QImage& image, QSize* size = nullptr);

// The picture file's real path as messages name it.
std::string ShownPicturePath(const std::string& programPath);

// "The <what> is too large to be read: W x H pixels ..." and the path.
std::string PictureTooLargeMessage(const std::string& what, const QSize& size, const std::string& programPath);
std::string PictureTooLargeText(const std::string& what, const QSize& size);

// Shows an information box (the messages of the picture loaders).
void ShowPictureMessage(const std::string& text);
