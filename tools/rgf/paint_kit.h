#pragma once
// Drawing helpers every painter of the library shares: suit shapes, fonts,
// images and a small deterministic random source.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>

enum Suit { kHearts = 0, kDiamonds = 1, kClubs = 2, kSpades = 3 };

// The suit's outline filling `box` (a heart is as wide as it is tall, give or take).
QPainterPath SuitPath(int suit, const QRectF& box);
// A square box of side `size` centred on `centre`; the suit is drawn upside
// down when `flipped` (pips of the lower half of a card).
void DrawSuit(QPainter& p, int suit, QPointF centre, double size, const QColor& colour, bool flipped = false);

// Fonts from Debian's DejaVu packages, registered with the application so
// that the pictures do not depend on the machine's font configuration.
void RegisterLibraryFonts();
QFont LibraryFont(const QString& family, double pixelSize, bool bold = true);

QImage NewImage(int width, int height, const QColor& fill);
QImage NewTransparentImage(int width, int height);
QColor ParseColour(const QString& text, const QColor& fallback = Qt::black);
QColor Mix(const QColor& a, const QColor& b, double t);

// Turns the painter's drawing half a turn about a point: the lower twin of a
// double-ended card design.
void TurnHalfAround(QPainter& p, QPointF centre);

// A fresh painter with antialiasing on.
void BeginSmooth(QPainter& p, QImage& image);

// Deterministic pseudo-random numbers (the library is the same on every build).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint32_t Next();
  double Uniform() { return Next() / 4294967296.0; }
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  int Int(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint64_t state_;
};

// Text drawn centred on a point; narrowed to `maxWidth` pixels when given and
// it is wider (a "10" in a narrow corner).
void DrawCentredText(QPainter& p, const QString& text, const QFont& font, QPointF centre, const QColor& colour,
                     double maxWidth = 0);
