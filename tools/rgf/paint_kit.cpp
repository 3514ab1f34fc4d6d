#include "tools/rgf/paint_kit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <cstdio>

namespace {

QPainterPath UnitHeart() {
  QPainterPath p;
  p.moveTo(0.5, 0.97);
  p.cubicTo(0.36, 0.80, 0.02, 0.60, 0.02, 0.31);
  p.cubicTo(0.02, 0.12, 0.15, 0.03, 0.29, 0.03);
  p.cubicTo(0.40, 0.03, 0.47, 0.11, 0.5, 0.21);
  p.cubicTo(0.53, 0.11, 0.60, 0.03, 0.71, 0.03);
  p.cubicTo(0.85, 0.03, 0.98, 0.12, 0.98, 0.31);
  p.cubicTo(0.98, 0.60, 0.64, 0.80, 0.5, 0.97);
  p.closeSubpath();
  return p;
}

QPainterPath UnitDiamond() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.quadTo(0.66, 0.28, 0.88, 0.5);
  p.quadTo(0.66, 0.72, 0.5, 1.0);
  p.quadTo(0.34, 0.72, 0.12, 0.5);
  p.quadTo(0.34, 0.28, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

QPainterPath Stem() {
  QPainterPath p;
  p.moveTo(0.46, 0.62);
  p.quadTo(0.44, 0.88, 0.27, 0.99);
  p.lineTo(0.73, 0.99);
  p.quadTo(0.56, 0.88, 0.54, 0.62);
  p.closeSubpath();
  return p;
}

QPainterPath UnitSpade() {
  QPainterPath p;
  p.moveTo(0.5, 0.01);
  p.cubicTo(0.62, 0.18, 0.98, 0.36, 0.98, 0.60);
  p.cubicTo(0.98, 0.76, 0.86, 0.84, 0.73, 0.84);
  p.cubicTo(0.63, 0.84, 0.55, 0.78, 0.5, 0.70);
  p.cubicTo(0.45, 0.78, 0.37, 0.84, 0.27, 0.84);
  p.cubicTo(0.14, 0.84, 0.02, 0.76, 0.02, 0.60);
  p.cubicTo(0.02, 0.36, 0.38, 0.18, 0.5, 0.01);
  p.closeSubpath();
  return p.united(Stem());
}

QPainterPath UnitClub() {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  const double r = 0.235;
  p.addEllipse(QPointF(0.5, 0.25), r, r);
  p.addEllipse(QPointF(0.245, 0.585), r, r);
  p.addEllipse(QPointF(0.755, 0.585), r, r);
  p.addEllipse(QPointF(0.5, 0.52), 0.13, 0.13);
  return p.simplified().united(Stem());
}

const QPainterPath& Unit(int suit) {
  static const QPainterPath paths[4] = {UnitHeart(), UnitDiamond(), UnitClub(), UnitSpade()};
  return paths[suit & 3];
}

}  // namespace

QPainterPath SuitPath(int suit, const QRectF& box) {
  QTransform t;
  t.translate(box.left(), box.top());
  t.scale(box.width(), box.height());
  return t.map(Unit(suit));
}

void DrawSuit(QPainter& p, int suit, QPointF centre, double size, const QColor& colour, bool flipped) {
  p.save();
  p.translate(centre);
  if (flipped) p.rotate(180);
  const double w = suit == kDiamonds ? size * 0.92 : size;
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(SuitPath(suit, QRectF(-w / 2, -size / 2 * 1.04, w, size * 1.04)));
  p.restore();
}

void RegisterLibraryFonts() {
  const char* files[] = {"DejaVuSans.ttf",          "DejaVuSans-Bold.ttf",          "DejaVuSerif.ttf",
                         "DejaVuSerif-Bold.ttf",    "DejaVuSansCondensed-Bold.ttf", "DejaVuSerifCondensed-Bold.ttf",
                         "DejaVuSansCondensed.ttf", "DejaVuSerif-Italic.ttf"};
  for (const char* f : files) {
    const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + f;
    if (QFontDatabase::addApplicationFont(path) < 0) std::fprintf(stderr, "rgf: font %s not found\n", f);
  }
}

QFont LibraryFont(const QString& family, double pixelSize, bool bold) {
  QFont font(family);
  font.setPixelSize(qMax(1, qRound(pixelSize)));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QImage NewImage(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

QImage NewTransparentImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QColor ParseColour(const QString& text, const QColor& fallback) {
  const QColor c = QColor::fromString(text.startsWith('#') ? text : "#" + text);
  return c.isValid() ? c : fallback;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

void TurnHalfAround(QPainter& p, QPointF centre) {
  p.translate(centre);
  p.rotate(180);
  p.translate(-centre);
}

void BeginSmooth(QPainter& p, QImage& image) {
  p.begin(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

uint32_t Rng::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

void DrawCentredText(QPainter& p, const QString& text, const QFont& font, QPointF centre, const QColor& colour,
                     double maxWidth) {
  const QFontMetricsF fm(font);
  const QRectF tight = fm.tightBoundingRect(text);
  p.save();
  if (maxWidth > 0 && tight.width() > maxWidth) {
    p.translate(centre);
    p.scale(maxWidth / tight.width(), 1);
    p.translate(-centre);
  }
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QPointF(centre.x() - tight.width() / 2 - tight.left(), centre.y() - tight.height() / 2 - tight.top()),
             text);
  p.restore();
}
