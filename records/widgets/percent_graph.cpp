#include "records/widgets/percent_graph.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <map>

#include "records/game_won_totals.h"

namespace {

const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0), kMaroon(128, 0, 0), kLime(0, 255, 0), kGreen(0, 128, 0), kYellow(255, 255, 0);

// A pie lying tilted: the top face an ellipse, a rim of `depth` below it.
void DrawTiltedPie(QPainter& p, const QRectF& top, double depth, double redShare, const QColor& red,
                   const QColor& redRim, const QColor& other, const QColor& otherRim) {
  // Angles in Qt's 1/16 degree, counter-clockwise from three o'clock; the
  // red share starts at twelve o'clock going clockwise.
  const int full = 360 * 16;
  const int redSpan = static_cast<int>(redShare * full + 0.5);
  const int start = 90 * 16;
  p.setPen(Qt::NoPen);
  for (double d = depth; d > 0; d -= 1.0) {
    const QRectF rim = top.translated(0, d);
    p.setBrush(otherRim);
    p.drawPie(rim, start - redSpan, -(full - redSpan));
    p.setBrush(redRim);
    p.drawPie(rim, start, -redSpan);
  }
  p.setBrush(other);
  p.drawPie(top, start - redSpan, -(full - redSpan));
  p.setBrush(red);
  p.drawPie(top, start, -redSpan);
}

QImage DrawStepPicture(int step) {
  QImage image(89, 60, QImage::Format_RGB32);
  image.fill(kSilver);
  QPainter p(&image);
  DrawTiltedPie(p, QRectF(4, 6, 80, 40), 10, step / 1000.0, kRed, kMaroon, kLime, kGreen);
  return image;
}

QImage DrawNoValuesPicture() {
  QImage image(92, 81, QImage::Format_RGB32);
  image.fill(kSilver);
  QPainter p(&image);
  DrawTiltedPie(p, QRectF(6, 6, 80, 40), 10, 0.0, Qt::gray, Qt::darkGray, QColor(160, 160, 160),
                QColor(96, 96, 96));
  p.setPen(Qt::black);
  QFont font(QStringLiteral("Tahoma"), 8);
  p.setFont(font);
  p.drawText(QRect(0, 60, 92, 20), Qt::AlignCenter, QStringLiteral("No values"));
  return image;
}

// Red and lime change places (and their rims), so the red slice names the
// other share.
QImage SwapPieColours(const QImage& picture) {
  QImage copy = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < copy.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
    for (int x = 0; x < copy.width(); ++x) {
      const QColor c = QColor::fromRgb(line[x]);
      if (c == kRed) line[x] = kLime.rgb();
      else if (c == kLime || c == kYellow) line[x] = c == kLime ? kRed.rgb() : kLime.rgb();
      else if (c == kMaroon) line[x] = kGreen.rgb();
    }
  }
  return copy;
}

}  // namespace

const QImage& PercentGraphPicture(int step) {
  static std::map<int, QImage> pictures;
  auto it = pictures.find(step);
  if (it == pictures.end()) it = pictures.emplace(step, step < 0 ? DrawNoValuesPicture() : DrawStepPicture(step)).first;
  return it->second;
}

QImage PercentGraphImage(int percentage, QSize size) {
  QImage picture = PercentGraphPicture(PercentGraphStep(percentage));
  if (PercentGraphSwapsColours(percentage)) picture = SwapPieColours(picture);
  QImage target(size, QImage::Format_RGB32);
  target.fill(QApplication::palette().color(QPalette::Button));
  // Silver is the see-through colour of the pictures.
  QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < masked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x)
      if ((line[x] & 0xFFFFFF) == (kSilver.rgb() & 0xFFFFFF)) line[x] = 0;
  }
  QPainter p(&target);
  p.drawImage((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2, masked);
  return target;
}

void DrawPercentGraph(int percentage, QLabel* image) {
  if (!image) return;
  image->setPixmap(QPixmap::fromImage(PercentGraphImage(percentage, image->size())));
  image->setAlignment(Qt::AlignCenter);
}
