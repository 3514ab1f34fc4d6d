#pragma once
// Pictures the user adds: custom card sets, card backs and table backgrounds.
// Their format is told by their content (a ".crs" card set is a bitmap by
// another name, a background may be a JPEG called ".bmp"), and a damaged file
// reads as unreadable instead of crashing.
#include <QImage>
#include <string>

enum class PictureRead { Ok, Missing, Unreadable };

// Reads the picture at a path of the program ("data\custom decks\x.bmp", or
// the program folder followed by a name) into `image` as 32-bit RGB; `image`
// is null unless the answer is Ok.
PictureRead ReadUserPicture(const std::string& programPath, QImage& image);

// Shows an information box (the messages of the picture loaders).
void ShowPictureMessage(const std::string& text);
