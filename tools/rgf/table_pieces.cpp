#include "tools/rgf/table_pieces.h"

#include <QString>
#include <cmath>
#include <functional>

#include "foundation/resource_names.h"
#include "tools/rgf/card_sizes.h"
#include "tools/rgf/paint_kit.h"
#include "tools/rgf/rgf_builder.h"

namespace rn = resource_names;

namespace {

// Markers are copied over the table as they are: a darker slot of the
// default green with a pale outline and symbol.
const QColor kSlot(0, 74, 18);
const QColor kInk(170, 222, 170);

using Symbol = std::function<void(QPainter&, const QRectF& box, double line)>;

QImage Marker(const CardSize& size, const Symbol& symbol) {
  QImage image = NewImage(size.width, size.height, kSlot);
  QPainter p;
  BeginSmooth(p, image);
  const bool small = size.letter == 'L';
  const double line = small ? 1.0 : size.width >= 80 ? 2.0 : 1.5;
  const double inset = small ? 1.5 : 3.5;
  p.setPen(QPen(kInk, line));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(0, 0, size.width, size.height).adjusted(inset, inset, -inset, -inset), small ? 2 : 5,
                    small ? 2 : 5);
  const double side = size.width * (small ? 0.7 : 0.55);
  const QRectF box(size.width / 2.0 - side / 2, size.height / 2.0 - side / 2, side, side);
  if (symbol) symbol(p, box, line);
  return image;
}

void Arrowhead(QPainter& p, QPointF tip, double angleDeg, double len) {
  const double a = angleDeg * 3.14159265 / 180;
  QPolygonF head({tip, tip + QPointF(std::cos(a + 2.6) * len, std::sin(a + 2.6) * len),
                  tip + QPointF(std::cos(a - 2.6) * len, std::sin(a - 2.6) * len)});
  p.setBrush(kInk);
  p.setPen(Qt::NoPen);
  p.drawPolygon(head);
}

Symbol Redeal() {
  return [](QPainter& p, const QRectF& b, double line) {
    p.setPen(QPen(kInk, line * 1.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF ring = b.adjusted(b.width() * 0.12, b.width() * 0.12, -b.width() * 0.12, -b.width() * 0.12);
    p.drawArc(ring, 100 * 16, 290 * 16);
    const double r = ring.width() / 2, a = 30 * 3.14159265 / 180;
    const QPointF end = ring.center() + QPointF(std::cos(a) * r, -std::sin(a) * r);
    Arrowhead(p, end + QPointF(0, -line), -60, b.width() * 0.28);
  };
}

Symbol NoRedeal() {
  return [](QPainter& p, const QRectF& b, double line) {
    p.setPen(QPen(kInk, line * 1.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF ring = b.adjusted(b.width() * 0.1, b.width() * 0.1, -b.width() * 0.1, -b.width() * 0.1);
    p.drawEllipse(ring);
    const double d = ring.width() * 0.3535;
    p.drawLine(ring.center() + QPointF(-d, -d), ring.center() + QPointF(d, d));
  };
}

Symbol Letter(const QString& text) {
  return [text](QPainter& p, const QRectF& b, double) {
    QFont f = LibraryFont("DejaVu Serif", b.height() * (text.size() > 1 ? 0.62 : 0.85));
    if (text.size() > 1) f.setFamily("DejaVu Serif Condensed");
    DrawCentredText(p, text, f, b.center(), kInk);
  };
}

Symbol Stacked(const QString& text) {
  // A letter on two offset outlines: a pile waiting for cards.
  return [text](QPainter& p, const QRectF& b, double line) {
    p.setPen(QPen(kInk, line));
    p.setBrush(Qt::NoBrush);
    const QRectF r(b.left() + b.width() * 0.18, b.top() - b.height() * 0.1, b.width() * 0.64, b.height() * 1.2);
    p.drawRoundedRect(r.translated(b.width() * 0.07, -b.width() * 0.07), 2, 2);
    p.setBrush(kSlot);
    p.drawRoundedRect(r, 2, 2);
    DrawCentredText(p, text, LibraryFont("DejaVu Serif", b.height() * 0.5), r.center(), kInk);
  };
}

Symbol Star() {
  return [](QPainter& p, const QRectF& b, double line) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
      const double a = -3.14159265 / 2 + i * 3.14159265 / 5;
      const double r = (i % 2 ? 0.2 : 0.48) * b.width();
      star << b.center() + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    p.setPen(QPen(kInk, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(star);
  };
}

Symbol CrownK() {
  return [](QPainter& p, const QRectF& b, double line) {
    auto P = [&](double x, double y) { return QPointF(b.left() + x * b.width(), b.top() + y * b.height()); };
    QPolygonF crown({P(0.18, 0.42), P(0.18, 0.1), P(0.34, 0.26), P(0.5, 0.04), P(0.66, 0.26), P(0.82, 0.1),
                     P(0.82, 0.42)});
    p.setPen(QPen(kInk, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(crown);
    DrawCentredText(p, "K", LibraryFont("DejaVu Serif", b.height() * 0.5), P(0.5, 0.72), kInk);
  };
}

Symbol Reserve() {
  // A small card in a cell: a free cell for one card.
  return [](QPainter& p, const QRectF& b, double line) {
    p.setPen(QPen(kInk, line, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    const QRectF r(b.left() + b.width() * 0.2, b.top(), b.width() * 0.6, b.height());
    p.drawRoundedRect(r, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(r.center(), b.width() * 0.08, b.width() * 0.08);
  };
}

Symbol Waste() {
  return [](QPainter& p, const QRectF& b, double line) {
    p.setPen(QPen(kInk, line));
    p.setBrush(kSlot);
    for (int i = 2; i >= 0; --i) {
      p.save();
      p.translate(b.center());
      p.rotate((i - 1) * 14);
      p.drawRoundedRect(QRectF(-b.width() * 0.26, -b.height() * 0.4, b.width() * 0.52, b.height() * 0.8), 2, 2);
      p.restore();
    }
  };
}

Symbol DealPlus() {
  return [](QPainter& p, const QRectF& b, double line) {
    p.setPen(QPen(kInk, line * 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring = b.adjusted(b.width() * 0.1, b.width() * 0.1, -b.width() * 0.1, -b.width() * 0.1);
    p.drawEllipse(ring);
    const double d = ring.width() * 0.28;
    p.drawLine(ring.center() + QPointF(-d, 0), ring.center() + QPointF(d, 0));
    p.drawLine(ring.center() + QPointF(0, -d), ring.center() + QPointF(0, d));
  };
}

// A stipple of black on white: white is the shadow's transparent colour, so
// the table shows through every second pixel.
QImage ShadowStrip(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  return image;
}

// The edge of a pile 15 cards deep, each card one pixel down and right of the
// one above; the top card is not drawn. Pure blue is transparent. Piece 1 is
// the right edge (15 x height + 15), piece 2 the bottom edge (width + 15 x 15);
// a pile d cards deep shows their first d columns or rows.
QImage EdgePiece(const CardSize& size, bool right) {
  constexpr int kDepth = 15;
  const int w = right ? kDepth : size.width + kDepth;
  const int h = right ? size.height + kDepth : kDepth;
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 255));
  const int ox = right ? size.width : 0, oy = right ? 0 : size.height;  // piece origin in pile coordinates
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int px = x + ox, py = y + oy;
      // The uppermost card (smallest k >= 1) that covers this pixel; only its
      // right or bottom edge shows, a pale line or a grey one by turns.
      for (int k = 1; k <= kDepth; ++k) {
        const int cx = px - k, cy = py - k;
        if (cx < 0 || cy < 0 || cx >= size.width || cy >= size.height) continue;
        if (cx == size.width - 1 && cy == size.height - 1) continue;  // the rounded corner
        image.setPixel(x, y, k % 2 ? qRgb(236, 236, 232) : qRgb(120, 120, 120));
        break;
      }
    }
  }
  return image;
}

// The poker squares' score panel: white, framed, with a dark edge at its
// bottom and right like the table's labels.
QImage PokerPanel() {
  QImage image = NewImage(140, 62, QColor(255, 255, 255));
  QPainter p(&image);
  p.setPen(QColor(160, 160, 160));
  p.drawRect(0, 0, image.width() - 1, image.height() - 1);
  p.setPen(QColor(64, 64, 64));
  p.drawLine(1, image.height() - 1, image.width() - 1, image.height() - 1);
  p.drawLine(image.width() - 1, 1, image.width() - 1, image.height() - 1);
  p.setPen(QColor(200, 200, 200));
  p.drawLine(4, 38, image.width() - 8, 38);  // the total stands apart
  return image;
}

}  // namespace

void AddTablePieces(RgfBuilder& rgf) {
  rgf.AddBitmap("Panel_pk", PokerPanel());
  static const char* const kRanks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (const CardSize& size : CardSizes()) {
    const QString w = "W" + size.letter;
    auto add = [&](const char* suffix, const Symbol& symbol) { rgf.AddPixelBitmap(w + suffix, Marker(size, symbol)); };
    add(rn::kRedealMarker, Redeal());
    add(rn::kNoRedealMarker, NoRedeal());
    add(rn::kSecondWasteMarker, Waste());
    add(rn::kFoundationMarker, Stacked("A"));
    add(rn::kAnyCardMarker, Star());
    add(rn::kEmptyMarker, Symbol());
    add(rn::kReserveMarker, Reserve());
    add(rn::kReserveKingMarker, CrownK());
    add(rn::kSpecialStockMarker, DealPlus());
    for (int rank = 1; rank <= 13; ++rank) add(rn::BaseRankMarker(rank).c_str(), Letter(kRanks[rank]));
    rgf.AddPixelBitmap("SHADOW_" + size.letter + "1", ShadowStrip(size.shadow, size.height));
    rgf.AddPixelBitmap("SHADOW_" + size.letter + "2", ShadowStrip(size.width, size.shadow));
    rgf.AddPixelBitmap("3D_BORDER_" + size.letter + "1", EdgePiece(size, true));
    rgf.AddPixelBitmap("3D_BORDER_" + size.letter + "2", EdgePiece(size, false));
  }
}
