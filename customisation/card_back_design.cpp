/*
 * Makes a card back from a picture: the picture is zoomed or tiled into a work image, a card-sized
 * frame is cut from it, and the result gets its border and rounded corners. SaveCustomDeck then
 * checks the name and writes the card as a bitmap.
 */
#include "customisation/card_back_design.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/ansi_text.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "view/card_images.h"

namespace customize {

namespace {

constexpr QSize kDeckSizes[] = {{71, 96}, {59, 80}, {85, 115}};
constexpr QRgb kBorderLine = qRgb(64, 64, 64);

}  // namespace

QSize DeckCardSize(int sizeIndex) {
  // An index out of range is treated as the normal size, which keeps the array access in bounds.
  if (sizeIndex < kDeckSizeNormal || sizeIndex > kDeckSizeLarge) sizeIndex = kDeckSizeNormal;
  return kDeckSizes[sizeIndex];
}

// Only the width is compared: 59 gives 59 x 80, 85 gives 85 x 115, and other widths give the
// normal 71 x 96.
QSize CardBackSampleSize(int fileWidth) {
  for (int index : {kDeckSizeSmall, kDeckSizeLarge})
    if (fileWidth == DeckCardSize(index).width()) return DeckCardSize(index);
  return DeckCardSize(kDeckSizeNormal);
}

std::optional<ZoomRequest> ParseZoom(const std::string& text) {
  // Without a "%" find returns npos and the whole text is taken, so "150" and "150%" read alike.
  const QString number = QString::fromStdString(text.substr(0, text.find('%'))).trimmed();
  bool ok = false;
  const long long n = number.toLongLong(&ok);
  if (!ok || n == 0) return std::nullopt;
  // Clamped while still a long long, as a huge number would not survive the cast to int.
  const int percent = static_cast<int>(std::clamp<long long>(n, kMinZoomPercent, kMaxZoomPercent));
  return ZoomRequest{percent, std::to_string(percent) + "%"};
}

QImage ZoomPicture(const QImage& picture, int percent) {
  if (picture.isNull()) return picture;
  // At least one pixel is kept, since a small picture at a low percentage could round to 0.
  const int width = std::max(1, static_cast<int>(std::lround(picture.width() * percent / 100.0)));
  const int height = std::max(1, static_cast<int>(std::lround(picture.height() * percent / 100.0)));
  return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Refuses only a picture larger than the frame both ways; one that is just wider or just taller
// passes.
bool CanTile(QSize picture, QSize frame) {
  return !(picture.width() > frame.width() && picture.height() > frame.height());
}

QImage TilePicture(const QImage& picture, QSize frame) {
  QImage tiled(frame * 2, QImage::Format_RGB32);
  tiled.fill(Qt::white);
  // Must return before the loops, whose steps would be 0 for a null picture and never end.
  if (picture.isNull()) return tiled;
  QPainter painter(&tiled);
  for (int y = 0; y < tiled.height(); y += picture.height())
    for (int x = 0; x < tiled.width(); x += picture.width()) painter.drawImage(x, y, picture);
  return tiled;
}

QImage DeckBorder(QSize card) {
  QImage border(card, QImage::Format_RGB32);
  border.fill(Qt::white);
  QPainter painter(&border);
  painter.setPen(QColor::fromRgb(kBorderLine));
  // A one-pixel pen draws at x + width, so the size is one less to keep the right and bottom lines
  // inside.
  painter.drawRect(0, 0, card.width() - 1, card.height() - 1);
  return border;
}

void RoundDeckCorners(QImage& card, QColor colour) {
  const int right = card.width() - 1, bottom = card.height() - 1;
  // Below two pixels either way, the neighbours coloured below would lie outside the image.
  if (right < 1 || bottom < 1) return;
  const QRgb rgb = colour.rgb();
  for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
    // The steps point inwards. On a 71 x 96 card the top right corner colours (70,0), (69,0) and
    // (70,1).
    const int stepX = corner.x() == 0 ? 1 : -1, stepY = corner.y() == 0 ? 1 : -1;
    card.setPixel(corner, rgb);
    card.setPixel(corner.x() + stepX, corner.y(), rgb);
    card.setPixel(corner.x(), corner.y() + stepY, rgb);
  }
}

QImage ComposeCardBack(const QImage& work, QPoint frame, QSize card, bool noBorder, QColor cornerColour) {
  QImage result = noBorder ? QImage(card, QImage::Format_RGB32) : DeckBorder(card);
  const int band = noBorder ? 0 : kDeckBorderWidth;
  const QRect inner(band, band, card.width() - 2 * band, card.height() - 2 * band);
  QPainter painter(&result);
  // A borderless image starts with undefined pixels, so all of it is painted; otherwise the fill
  // stops short of the border line.
  painter.fillRect(noBorder ? result.rect() : inner, Qt::white);
  // The source is shifted by the same band as the target, so the border covers the picture's edge
  // instead of moving the picture.
  if (!work.isNull()) painter.drawImage(inner.topLeft(), work, QRect(frame + QPoint(band, band), inner.size()));
  // The painter has to let go of the image before setPixel changes it directly.
  painter.end();
  RoundDeckCorners(result, cornerColour);
  return result;
}

std::string DeckNameProblem(const std::string& name) {
  if (name.empty()) return "Please fill in the field \"Deck name\"";
  const bool climbs = name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
                      name.find("..") != std::string::npos;
  // Without the cast, accented letters could be negative chars and count as control characters.
  const bool control = std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
  if (climbs || control || name.find_first_not_of(' ') == std::string::npos)
    return "A deck name cannot be blank or contain \"/\", \"\\\" or \"..\".  Please change it.";
  return {};
}

DeckSaveResult SaveCustomDeck(const std::string& name, const QImage& card, std::string& lastSaved, std::string& path) {
  if (name.empty()) return DeckSaveResult::NameMissing;
  if (!DeckNameProblem(name).empty()) return DeckSaveResult::NameInvalid;
  const QString file = platform::ResolvePath(CustomCardBackPath(name));
  // Saving again under the last saved name overwrites that file; another existing name is refused.
  if (QFileInfo::exists(file) && name != lastSaved) return DeckSaveResult::NameInUse;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The bitmap is encoded in memory first, so a failed encoding leaves the file on disk untouched.
  if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !card.save(&buffer, "BMP") ||
      !platform::WriteFileAtomically(file, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
    return DeckSaveResult::WriteFailed;
  // Both outputs change only after a successful write.
  lastSaved = name;
  path = platform::ToAnsi(file);
  return DeckSaveResult::Saved;
}

}  // namespace customize
