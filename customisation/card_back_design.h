#pragma once
// The card-back editor apart from its window: the card sizes, the zoom and
// tile rules, the deck name check, the card drawn from the chosen part of a
// picture, and saving it among the player's own backs.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <optional>
#include <string>

namespace customize {

// The sizes of the "Size:" list, by index: normal, small, large.
inline constexpr int kDeckSizeNormal = 0;
inline constexpr int kDeckSizeSmall = 1;
inline constexpr int kDeckSizeLarge = 2;
QSize DeckCardSize(int sizeIndex);
// The size a player's back is shown at, by the width of its file: 59 and 85
// pixels wide are the small and large cards, anything else the normal ones.
QSize CardBackSampleSize(int fileWidth);

// The band the card border takes on each side.
inline constexpr int kDeckBorderWidth = 4;

// The zoom a "Zoom:" text asks for.
inline constexpr int kMinZoomPercent = 1;
inline constexpr int kMaxZoomPercent = 400;
struct ZoomRequest {
  int percent = 100;
  std::string text;  // what the box shows afterwards
};
// Everything from the first "%" on is dropped; a text that is no number or
// is 0 asks for nothing (the picture stays as it is); other numbers are
// kept within 1-400 and the box shows the number used.
std::optional<ZoomRequest> ParseZoom(const std::string& text);
// The kept picture at that zoom, at least one pixel each way.
QImage ZoomPicture(const QImage& picture, int percent);

// "Tile" only makes sense for a picture the frame does not already fit into.
bool CanTile(QSize picture, QSize frame);
// The picture tiled over twice the frame's width and height.
QImage TilePicture(const QImage& picture, QSize frame);

// The card outline the border images hold: a 4-pixel band.
QImage DeckBorder(QSize card);
// The card: the part of `work` under the frame (its top-left in the picture's
// coordinates), framed by the border band unless `noBorder`, white where the
// picture does not reach, and three pixels at each corner in `cornerColour`.
QImage ComposeCardBack(const QImage& work, QPoint frame, QSize card, bool noBorder, QColor cornerColour);
// Paints the three rounded-off pixels of each corner.
void RoundDeckCorners(QImage& card, QColor colour);

// Why a deck name cannot be saved; empty when it can. The name becomes a
// file name, so it must not climb out of or into another folder.
std::string DeckNameProblem(const std::string& name);

enum class DeckSaveResult { Saved, NameMissing, NameInvalid, NameInUse, WriteFailed };
// Writes the card to "data\custom decks\" + name + ".bmp". An existing file
// is overwritten only when it is the one this editor saved last
// (`lastSaved`, updated on success); `path` gets the file written.
DeckSaveResult SaveCustomDeck(const std::string& name, const QImage& card, std::string& lastSaved, std::string& path);

}  // namespace customize
