#include "tools/rgf/splash_pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

#include "foundation/program_title.h"
#include "platform/fonts.h"
#include "tools/rgf/rgf_builder.h"

namespace {

// Text drawn as the outline of `face` scaled to `pixelHeight`, so that one
// face at one size gives every mark its height.
void DrawOutlinedText(QPainter& p, const QRectF& box, Qt::Alignment align, const QString& text, const QFont& face,
                      double pixelHeight, const QColor& colour) {
  QPainterPath outline;
  outline.addText(0, 0, face, text);
  const QRectF ink = outline.boundingRect();
  if (ink.isEmpty()) return;
  const QFontMetricsF metrics(face);
  const double scale = pixelHeight / metrics.height();
  QTransform toBox;
  const double w = ink.width() * scale, h = metrics.ascent() * scale;
  double x = box.left(), y = box.top() + h;
  if (align & Qt::AlignHCenter) x = box.center().x() - w / 2;
  if (align & Qt::AlignVCenter) y = box.center().y() + h / 2 - metrics.descent() * scale / 2;
  toBox.translate(x - ink.left() * scale, y);
  toBox.scale(scale, scale);
  p.fillPath(toBox.map(outline), colour);
}

// One card of the fan, face up with a rank and a suit mark.
void PaintCard(QPainter& p, const QPointF& centre, double angle, const QString& rank, const QString& suit, bool red,
               const QFont& face) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  const QRectF card(-36, -50, 72, 100);
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 6, 6);
  const QColor ink = red ? QColor(200, 20, 30) : QColor(20, 20, 20);
  DrawOutlinedText(p, card.adjusted(6, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, rank, face, 20, ink);
  DrawOutlinedText(p, card, Qt::AlignCenter, suit, face, 44, ink);
  p.restore();
}

}  // namespace

QImage PaintSplashPicture(int width, int height, const QFont& face) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient felt(0, 0, 0, height);
  felt.setColorAt(0, QColor(20, 110, 60));
  felt.setColorAt(1, QColor(8, 60, 30));
  p.fillRect(image.rect(), felt);
  const QPointF pivot(width * 0.5, height + 40.0);
  const struct {
    const char* rank;
    char16_t suit;
    bool red;
  } fan[] = {{"A", u'\u2665', true}, {"K", u'\u2660', false}, {"Q", u'\u2666', true}, {"J", u'\u2663', false},
             {"10", u'\u2665', true}};
  const int count = static_cast<int>(std::size(fan));
  for (int k = 0; k < count; ++k) {
    const double angle = -30.0 + 15.0 * k;
    const double radians = angle * M_PI / 180.0;
    const QPointF centre(pivot.x() + std::sin(radians) * 150.0, pivot.y() - std::cos(radians) * 150.0);
    PaintCard(p, centre, angle, QString::fromLatin1(fan[k].rank), QString(QChar(fan[k].suit)), fan[k].red, face);
  }
  return image;
}

QImage PaintSplashTitlePicture(int width, int height, const QFont& face) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(8, 60, 30));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawOutlinedText(p, image.rect(), Qt::AlignCenter, QString::fromLatin1(kProgramTitle), face, 34,
                   QColor(250, 230, 140));
  return image;
}

void AddSplashPictures(RgfBuilder& rgf) {
  // The forms' design face at its design size; where it is not installed the
  // program's substitutes stand in for it, as they do for the forms.
  platform::InstallFontSubstitutes();
  const QFont face(QStringLiteral("Tahoma"), 8);
  rgf.AddPixelBitmap(kSplashPictureName, PaintSplashPicture(kSplashWidth, kSplashHeight, face));
  rgf.AddPixelBitmap(kSplashTitlePictureName, PaintSplashTitlePicture(kSplashWidth, kSplashTitleHeight, face));
}
