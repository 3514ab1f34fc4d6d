#include "tools/rgf/card_backs.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "tools/rgf/card_sizes.h"
#include "tools/rgf/paint_kit.h"
#include "tools/rgf/rgf_builder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Back {
  int number;
  QString design;
  QColor a, b, c;
};

// Each design fills the framed area `r` of the back.
using Design = std::function<void(QPainter&, const QRectF& r, const Back&)>;

QPointF At(const QRectF& r, double x, double y) { return QPointF(r.left() + x * r.width(), r.top() + y * r.height()); }

void Sky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, double to = 1.0) {
  QLinearGradient g(r.topLeft(), At(r, 0, to));
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

void Cloud(QPainter& p, QPointF c, double s, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(c, s, s * 0.6);
  p.drawEllipse(c + QPointF(-s * 0.8, s * 0.15), s * 0.6, s * 0.42);
  p.drawEllipse(c + QPointF(s * 0.8, s * 0.15), s * 0.65, s * 0.45);
}

void Lattice(QPainter& p, const QRectF& r, const Back& b) {
  p.fillRect(r, b.a);
  const double s = r.width() / 7;
  p.setPen(QPen(b.b, s * 0.22));
  for (double d = -r.height(); d < r.width() + r.height(); d += s) {
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
  }
  p.setPen(QPen(b.c, s * 0.08));
  for (double d = -r.height(); d < r.width() + r.height(); d += s) {
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
  }
  // Central medallion.
  const QPointF c = r.center();
  const double m = r.width() * 0.3;
  p.setPen(QPen(b.c, s * 0.12));
  p.setBrush(b.a);
  p.drawEllipse(c, m, m * 1.25);
  p.setBrush(b.b);
  p.drawEllipse(c, m * 0.62, m * 0.8);
  DrawSuit(p, 3, c + QPointF(0, -m * 0.2), m * 0.45, b.c);
  DrawSuit(p, 0, c + QPointF(0, m * 0.32), m * 0.4, b.c, true);
}

// Bands woven over and under: the horizontal ones first, then each vertical
// band where it passes over, shaded across its width so it reads as round.
void Weave(QPainter& p, const QRectF& r, const Back& b) {
  p.fillRect(r, b.a);
  const int n = r.width() < 30 ? 3 : 6;
  const double s = r.width() / n;
  const double band = s * 0.78;
  const int rows = int(std::ceil(r.height() / s)) + 1;
  auto strip = [&](const QRectF& rect, bool across) {
    QLinearGradient g(rect.topLeft(), across ? rect.bottomLeft() : rect.topRight());
    g.setColorAt(0, b.c.darker(110));
    g.setColorAt(0.45, b.b);
    g.setColorAt(1, b.c.darker(135));
    p.setPen(QPen(b.a.darker(140), r.width() < 30 ? 0.4 : 0.7));
    p.setBrush(g);
    p.drawRect(rect);
  };
  const double top = r.top() + (r.height() - rows * s) / 2;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < n; ++col) {
      const double cx = r.left() + (col + 0.5) * s, cy = top + (row + 0.5) * s;
      // Under-pass pieces: each cell's vertical band, then the horizontal band on top.
      strip(QRectF(cx - band / 2, cy - s / 2, band, s), false);
    }
  }
  for (int row = 0; row < rows; ++row) {
    const double cy = top + (row + 0.5) * s;
    strip(QRectF(r.left() - s, cy - band / 2, r.width() + 2 * s, band), true);
  }
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < n; ++col) {
      if ((row + col) % 2) continue;
      const double cx = r.left() + (col + 0.5) * s, cy = top + (row + 0.5) * s;
      strip(QRectF(cx - band / 2, cy - band / 2 - (s - band) / 2, band, s), false);
    }
  }
}

void Stars(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a, b.b);
  Rng rng(b.number);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    p.setBrush(b.c);
    const QPointF c = At(r, rng.Uniform(), rng.Uniform());
    const double s = rng.Range(0.5, 1.6) * r.width() / 60;
    p.drawEllipse(c, s, s);
  }
  for (int i = 0; i < 5; ++i) {
    const QPointF c = At(r, 0.15 + 0.7 * rng.Uniform(), 0.1 + 0.8 * rng.Uniform());
    const double s = r.width() * rng.Range(0.06, 0.11);
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
      const double a = -kPi / 2 + k * kPi / 5, rr = k % 2 ? s * 0.4 : s;
      star << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    p.setBrush(b.c);
    p.drawPolygon(star);
  }
}

void Sun(QPainter& p, const QRectF& r, const Back& b) {
  QRadialGradient g(r.center(), r.height() * 0.7);
  g.setColorAt(0, b.c);
  g.setColorAt(1, b.a);
  p.fillRect(r, g);
  p.save();
  p.setClipRect(r);
  p.translate(r.center());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(b.b.red(), b.b.green(), b.b.blue(), 150));
  for (int i = 0; i < 16; ++i) {
    p.rotate(360.0 / 16);
    p.drawPolygon(QPolygonF({QPointF(-r.width() * 0.06, 0), QPointF(0, -r.height()), QPointF(r.width() * 0.06, 0)}));
  }
  p.setBrush(b.b);
  p.setPen(QPen(b.a, r.width() / 50));
  const double s = r.width() * 0.26;
  p.drawEllipse(QPointF(0, 0), s, s);
  p.setPen(QPen(b.a.darker(150), r.width() / 60, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(b.a.darker(150));
  p.drawEllipse(QPointF(-s * 0.35, -s * 0.2), s * 0.08, s * 0.08);
  p.drawEllipse(QPointF(s * 0.35, -s * 0.2), s * 0.08, s * 0.08);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(-s * 0.45, -s * 0.3, s * 0.9, s * 0.75), 200 * 16, 140 * 16);
  p.restore();
}

void Clouds(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a, b.b);
  Rng rng(b.number);
  for (int i = 0; i < 6; ++i)
    Cloud(p, At(r, rng.Range(0.1, 0.9), 0.1 + i * 0.16), r.width() * rng.Range(0.12, 0.2), QColor(255, 255, 255, 220));
}

void Hills(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a, Qt::white, 0.6);
  Cloud(p, At(r, 0.3, 0.18), r.width() * 0.12, Qt::white);
  for (int layer = 0; layer < 3; ++layer) {
    QPainterPath hill;
    const double base = 0.5 + layer * 0.16;
    hill.moveTo(At(r, 0, 1));
    hill.lineTo(At(r, 0, base));
    for (int i = 1; i <= 20; ++i) {
      const double x = i / 20.0;
      hill.lineTo(At(r, x, base - 0.07 * std::sin(x * kPi * (1.5 + layer) + layer)));
    }
    hill.lineTo(At(r, 1, 1));
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Mix(b.b, b.c, layer / 2.0).lighter(110 - layer * 5));
    p.drawPath(hill);
  }
}

void Mountains(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a, Mix(b.a, Qt::white, 0.6), 0.7);
  // Two ranges: far peaks with snow, a darker near ridge, a green valley floor.
  struct Peak {
    double x, top, half;
  };
  const bool second = b.number % 2;
  const Peak far[] = {{second ? 0.3 : 0.62, 0.18, 0.42}, {second ? 0.78 : 0.18, 0.3, 0.36}};
  for (const Peak& k : far) {
    p.setPen(Qt::NoPen);
    p.setBrush(b.b);
    p.drawPolygon(QPolygonF({At(r, k.x - k.half, 0.85), At(r, k.x, k.top), At(r, k.x + k.half, 0.85)}));
    p.setBrush(b.b.darker(125));
    p.drawPolygon(QPolygonF({At(r, k.x, k.top), At(r, k.x + k.half, 0.85), At(r, k.x + k.half * 0.1, 0.85)}));
    const double d = 0.16;  // snow line below the summit
    const double w = k.half * d / (0.85 - k.top);
    p.setBrush(b.c);
    p.drawPolygon(QPolygonF({At(r, k.x, k.top), At(r, k.x + w, k.top + d), At(r, k.x + w * 0.3, k.top + d * 0.8),
                             At(r, k.x - w * 0.2, k.top + d), At(r, k.x - w * 0.6, k.top + d * 0.85),
                             At(r, k.x - w, k.top + d)}));
  }
  QPainterPath ridge;
  ridge.moveTo(At(r, 0, 1));
  ridge.lineTo(At(r, 0, 0.7));
  ridge.lineTo(At(r, 0.25, 0.58));
  ridge.lineTo(At(r, 0.45, 0.72));
  ridge.lineTo(At(r, 0.7, 0.6));
  ridge.lineTo(At(r, 1, 0.74));
  ridge.lineTo(At(r, 1, 1));
  ridge.closeSubpath();
  p.setBrush(b.b.darker(160));
  p.drawPath(ridge);
  QLinearGradient grass(At(r, 0, 0.82), At(r, 0, 1));
  grass.setColorAt(0, QColor(90, 140, 60));
  grass.setColorAt(1, QColor(50, 100, 40));
  p.setBrush(grass);
  QPainterPath valley;
  valley.moveTo(At(r, 0, 1));
  valley.lineTo(At(r, 0, 0.86));
  valley.quadTo(At(r, 0.5, 0.8), At(r, 1, 0.88));
  valley.lineTo(At(r, 1, 1));
  valley.closeSubpath();
  p.drawPath(valley);
}

void Waves(QPainter& p, const QRectF& r, const QColor& water, double from) {
  for (int i = 0; i < 8; ++i) {
    const double y = from + i * (1 - from) / 8;
    QPainterPath w;
    w.moveTo(At(r, 0, 1));
    w.lineTo(At(r, 0, y));
    for (int k = 0; k <= 16; ++k) w.lineTo(At(r, k / 16.0, y + 0.012 * std::sin(k * 1.6 + i)));
    w.lineTo(At(r, 1, 1));
    w.closeSubpath();
    p.setPen(QPen(Mix(water, Qt::white, 0.4), 0.8));
    p.setBrush(water.darker(100 + i * 6));
    p.drawPath(w);
  }
}

void Sea(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a, Mix(b.a, Qt::white, 0.7), 0.45);
  p.setPen(Qt::NoPen);
  p.setBrush(b.c);
  p.drawEllipse(At(r, 0.7, 0.2), r.width() * 0.1, r.width() * 0.1);
  Waves(p, r, b.b, 0.45);
  // A sailing boat.
  p.setBrush(QColor(120, 60, 30));
  p.drawPolygon(QPolygonF({At(r, 0.25, 0.5), At(r, 0.55, 0.5), At(r, 0.5, 0.56), At(r, 0.3, 0.56)}));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({At(r, 0.4, 0.22), At(r, 0.4, 0.48), At(r, 0.56, 0.48)}));
  p.drawPolygon(QPolygonF({At(r, 0.38, 0.28), At(r, 0.38, 0.48), At(r, 0.28, 0.48)}));
}

void Lake(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a, Qt::white, 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(b.c);
  p.drawPolygon(QPolygonF({At(r, -0.1, 0.55), At(r, 0.25, 0.3), At(r, 0.55, 0.55)}));
  p.setBrush(b.c.darker(120));
  p.drawPolygon(QPolygonF({At(r, 0.35, 0.55), At(r, 0.7, 0.25), At(r, 1.1, 0.55)}));
  Sky(p, QRectF(At(r, 0, 0.55), r.bottomRight()), b.b.lighter(130), b.b);
  p.setPen(QPen(QColor(255, 255, 255, 140), 0.8));
  for (int i = 0; i < 6; ++i) p.drawLine(At(r, 0.2 + 0.1 * (i % 3), 0.62 + i * 0.06), At(r, 0.45 + 0.1 * (i % 3), 0.62 + i * 0.06));
  // Pines on the shore.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 70, 30));
  for (double x : {0.08, 0.16, 0.86, 0.93}) p.drawPolygon(QPolygonF({At(r, x, 0.38), At(r, x - 0.06, 0.56), At(r, x + 0.06, 0.56)}));
}

void Snowman(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a, b.b);
  Rng rng(3);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (int i = 0; i < 40; ++i) p.drawEllipse(At(r, rng.Uniform(), rng.Uniform()), r.width() / 70, r.width() / 70);
  p.drawRect(QRectF(At(r, 0, 0.85), r.bottomRight()));
  const QPen outline(QColor(90, 110, 140), r.width() / 80);
  p.setPen(outline);
  p.setBrush(b.c);
  p.drawEllipse(At(r, 0.5, 0.72), r.width() * 0.28, r.width() * 0.26);
  p.drawEllipse(At(r, 0.5, 0.45), r.width() * 0.2, r.width() * 0.19);
  p.drawEllipse(At(r, 0.5, 0.25), r.width() * 0.14, r.width() * 0.14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 30));
  p.drawRect(QRectF(At(r, 0.38, 0.13), At(r, 0.62, 0.16)));
  p.drawRect(QRectF(At(r, 0.42, 0.02), At(r, 0.58, 0.14)));
  for (double y : {0.40, 0.47, 0.54}) p.drawEllipse(At(r, 0.5, y), r.width() / 45, r.width() / 45);
  p.drawEllipse(At(r, 0.45, 0.23), r.width() / 50, r.width() / 50);
  p.drawEllipse(At(r, 0.55, 0.23), r.width() / 50, r.width() / 50);
  p.setBrush(QColor(240, 120, 20));
  p.drawPolygon(QPolygonF({At(r, 0.5, 0.255), At(r, 0.64, 0.275), At(r, 0.5, 0.285)}));
  p.setBrush(QColor(200, 30, 40));
  p.drawRect(QRectF(At(r, 0.38, 0.33), At(r, 0.62, 0.36)));
  p.drawRect(QRectF(At(r, 0.56, 0.33), At(r, 0.62, 0.45)));
}

// A friendly little dragon sitting on a hill, wings up, puffing a flame.
void Dragon(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, Mix(b.a, Qt::white, 0.8), Mix(b.a, Qt::white, 0.55));
  const double s = r.width();
  const QColor body = b.b, dark = b.b.darker(150), belly(240, 220, 130);
  p.setPen(Qt::NoPen);
  p.setBrush(b.a.lighter(120));
  p.drawEllipse(At(r, 0.5, 1.08), s * 0.75, s * 0.3);
  const QPen outline(dark, s / 60, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(outline);
  // Wing behind the body.
  p.setBrush(body.darker(120));
  p.drawPolygon(QPolygonF({At(r, 0.42, 0.56), At(r, 0.12, 0.22), At(r, 0.2, 0.36), At(r, 0.16, 0.4), At(r, 0.27, 0.44),
                           At(r, 0.24, 0.5), At(r, 0.4, 0.62)}));
  // Tail with an arrow tip.
  QPainterPath tail;
  tail.moveTo(At(r, 0.3, 0.74));
  tail.cubicTo(At(r, 0.1, 0.8), At(r, 0.12, 0.92), At(r, 0.3, 0.93));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(dark, s * 0.075, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.setPen(QPen(body, s * 0.05, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.setPen(outline);
  p.setBrush(b.c);
  p.drawPolygon(QPolygonF({At(r, 0.29, 0.9), At(r, 0.38, 0.93), At(r, 0.29, 0.96)}));
  // Spikes down the back.
  for (int i = 0; i < 4; ++i) {
    const double x = 0.36 + i * 0.06, y = 0.52 - i * 0.035;
    p.drawPolygon(QPolygonF({At(r, x - 0.03, y + 0.03), At(r, x, y - 0.04), At(r, x + 0.03, y + 0.02)}));
  }
  // Body, belly, feet.
  p.setBrush(body);
  p.drawEllipse(At(r, 0.5, 0.7), s * 0.24, s * 0.25);
  p.drawEllipse(At(r, 0.4, 0.9), s * 0.09, s * 0.05);
  p.drawEllipse(At(r, 0.64, 0.9), s * 0.09, s * 0.05);
  p.setBrush(belly);
  p.drawEllipse(At(r, 0.56, 0.72), s * 0.13, s * 0.18);
  // Neck and head.
  p.setBrush(body);
  p.drawEllipse(At(r, 0.6, 0.47), s * 0.1, s * 0.14);
  p.drawEllipse(At(r, 0.62, 0.3), s * 0.17, s * 0.13);
  p.drawEllipse(At(r, 0.76, 0.34), s * 0.1, s * 0.075);
  p.setBrush(b.c.lighter(130));
  p.drawPolygon(QPolygonF({At(r, 0.5, 0.24), At(r, 0.47, 0.12), At(r, 0.56, 0.21)}));
  p.drawPolygon(QPolygonF({At(r, 0.6, 0.2), At(r, 0.61, 0.08), At(r, 0.67, 0.2)}));
  p.setBrush(Qt::white);
  p.drawEllipse(At(r, 0.63, 0.27), s * 0.055, s * 0.055);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(At(r, 0.645, 0.27), s * 0.025, s * 0.025);
  p.drawEllipse(At(r, 0.8, 0.32), s * 0.012, s * 0.012);
  // A puff of flame.
  p.setBrush(b.c);
  p.drawPolygon(QPolygonF({At(r, 0.85, 0.34), At(r, 0.98, 0.26), At(r, 0.94, 0.33), At(r, 1.02, 0.36), At(r, 0.94, 0.39),
                           At(r, 0.98, 0.45), At(r, 0.85, 0.37)}));
  p.setBrush(QColor(250, 210, 60));
  p.drawPolygon(QPolygonF({At(r, 0.86, 0.345), At(r, 0.94, 0.35), At(r, 0.86, 0.365)}));
}

void Petals(QPainter& p, QPointF c, double s, int n, const QColor& petal, const QColor& heart) {
  p.setPen(QPen(petal.darker(130), s * 0.06));
  p.setBrush(petal);
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * kPi / n;
    p.drawEllipse(c + QPointF(std::cos(a) * s * 0.55, std::sin(a) * s * 0.55), s * 0.42, s * 0.42);
  }
  p.setBrush(heart);
  p.drawEllipse(c, s * 0.35, s * 0.35);
}

void Flowers(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a, Qt::white, 0.7);
  p.fillRect(QRectF(At(r, 0, 0.8), r.bottomRight()), b.b);
  const QColor colours[] = {QColor(230, 60, 90), QColor(250, 180, 30), QColor(150, 80, 200), QColor(240, 110, 40)};
  for (int i = 0; i < 4; ++i) {
    const double x = 0.15 + i * 0.23, y = 0.3 + (i % 2) * 0.18;
    p.setPen(QPen(b.b.darker(120), r.width() / 35));
    p.drawLine(At(r, x, y), At(r, x, 0.85));
    p.setBrush(b.b);
    p.drawEllipse(At(r, x + 0.05, 0.7), r.width() * 0.05, r.width() * 0.025);
    Petals(p, At(r, x, y), r.width() * 0.11, 6, colours[i], b.c);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(b.c);
  p.drawEllipse(At(r, 0.82, 0.1), r.width() * 0.08, r.width() * 0.08);
}

void Flower(QPainter& p, const QRectF& r, const Back& b) {
  QRadialGradient g(r.center(), r.height() * 0.6);
  g.setColorAt(0, b.a.lighter(140));
  g.setColorAt(1, b.a);
  p.fillRect(r, g);
  p.save();
  p.translate(r.center());
  p.setPen(QPen(b.b.darker(125), r.width() / 70));
  p.setBrush(b.b);
  for (int i = 0; i < 12; ++i) {
    p.rotate(30);
    p.drawEllipse(QRectF(-r.width() * 0.07, -r.width() * 0.42, r.width() * 0.14, r.width() * 0.34));
  }
  p.setBrush(b.c);
  p.drawEllipse(QPointF(0, 0), r.width() * 0.12, r.width() * 0.12);
  p.restore();
}

void Rose(QPainter& p, QPointF c, double s, const Back& b) {
  p.setPen(QPen(b.b.darker(140), s * 0.08));
  for (int i = 0; i < 3; ++i) {
    p.setBrush(b.b.lighter(100 + i * 15));
    p.drawEllipse(c, s * (1 - i * 0.28), s * (0.85 - i * 0.24));
  }
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - s * 0.3, c.y() - s * 0.3, s * 0.6, s * 0.5), 0, 270 * 16);
}

void Roses(QPainter& p, const QRectF& r, const Back& b) {
  p.fillRect(r, b.a);
  p.setPen(QPen(b.c, r.width() / 40));
  p.setBrush(Qt::NoBrush);
  QPainterPath vine;
  vine.moveTo(At(r, 0.5, 1));
  vine.cubicTo(At(r, 0.1, 0.75), At(r, 0.9, 0.45), At(r, 0.5, 0.1));
  p.drawPath(vine);
  p.setBrush(b.c);
  for (double t : {0.2, 0.45, 0.7}) {
    const QPointF at = vine.pointAtPercent(t);
    p.drawEllipse(at + QPointF(r.width() * 0.12, 0), r.width() * 0.09, r.width() * 0.045);
    p.drawEllipse(at - QPointF(r.width() * 0.12, 0), r.width() * 0.09, r.width() * 0.045);
  }
  Rose(p, At(r, 0.5, 0.14), r.width() * 0.2, b);
  Rose(p, At(r, 0.28, 0.52), r.width() * 0.15, b);
  Rose(p, At(r, 0.72, 0.7), r.width() * 0.15, b);
}

void Teddy(QPainter& p, const QRectF& r, const Back& b) {
  p.fillRect(r, b.a);
  const double s = r.width();
  const QPen outline(b.c, s / 50);
  p.setPen(outline);
  p.setBrush(b.b);
  p.drawEllipse(At(r, 0.5, 0.68), s * 0.3, s * 0.34);                          // body
  for (double x : {0.22, 0.78}) p.drawEllipse(At(r, x, 0.6), s * 0.1, s * 0.16);  // arms
  for (double x : {0.32, 0.68}) p.drawEllipse(At(r, x, 0.9), s * 0.13, s * 0.09); // feet
  for (double x : {0.3, 0.7}) p.drawEllipse(At(r, x, 0.15), s * 0.1, s * 0.1);    // ears
  p.drawEllipse(At(r, 0.5, 0.3), s * 0.25, s * 0.22);                           // head
  p.setBrush(b.a);
  p.drawEllipse(At(r, 0.5, 0.36), s * 0.11, s * 0.08);                          // snout
  p.drawEllipse(At(r, 0.5, 0.7), s * 0.17, s * 0.2);                            // tummy
  p.setBrush(b.c);
  p.drawEllipse(At(r, 0.5, 0.33), s * 0.04, s * 0.03);
  p.drawEllipse(At(r, 0.41, 0.26), s * 0.025, s * 0.025);
  p.drawEllipse(At(r, 0.59, 0.26), s * 0.025, s * 0.025);
  p.setBrush(QColor(200, 40, 60));
  p.drawPolygon(QPolygonF({At(r, 0.5, 0.46), At(r, 0.38, 0.41), At(r, 0.38, 0.51)}));
  p.drawPolygon(QPolygonF({At(r, 0.5, 0.46), At(r, 0.62, 0.41), At(r, 0.62, 0.51)}));
}

void Eagle(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a, Mix(b.a, Qt::white, 0.6));
  Cloud(p, At(r, 0.25, 0.8), r.width() * 0.14, Qt::white);
  // Spread wings seen from below.
  QPainterPath bird;
  bird.moveTo(At(r, 0.5, 0.3));
  bird.cubicTo(At(r, 0.35, 0.2), At(r, 0.15, 0.22), At(r, 0.0, 0.32));
  bird.lineTo(At(r, 0.1, 0.36));
  bird.lineTo(At(r, 0.04, 0.4));
  bird.lineTo(At(r, 0.16, 0.42));
  bird.lineTo(At(r, 0.12, 0.47));
  bird.cubicTo(At(r, 0.3, 0.45), At(r, 0.4, 0.48), At(r, 0.44, 0.55));
  bird.lineTo(At(r, 0.4, 0.68));
  bird.lineTo(At(r, 0.5, 0.64));
  bird.lineTo(At(r, 0.6, 0.68));
  bird.lineTo(At(r, 0.56, 0.55));
  bird.cubicTo(At(r, 0.6, 0.48), At(r, 0.7, 0.45), At(r, 0.88, 0.47));
  bird.lineTo(At(r, 0.84, 0.42));
  bird.lineTo(At(r, 0.96, 0.4));
  bird.lineTo(At(r, 0.9, 0.36));
  bird.lineTo(At(r, 1.0, 0.32));
  bird.cubicTo(At(r, 0.85, 0.22), At(r, 0.65, 0.2), At(r, 0.5, 0.3));
  p.setPen(QPen(b.b.darker(150), r.width() / 70));
  p.setBrush(b.b);
  p.drawPath(bird);
  p.setBrush(b.c);
  p.drawEllipse(At(r, 0.5, 0.27), r.width() * 0.07, r.width() * 0.065);
  p.setBrush(QColor(240, 190, 40));
  p.drawPolygon(QPolygonF({At(r, 0.47, 0.29), At(r, 0.5, 0.34), At(r, 0.53, 0.29)}));
}

void Fish(QPainter& p, QPointF c, double s, const QColor& body, const QColor& stripe, bool left) {
  p.save();
  p.translate(c);
  if (left) p.scale(-1, 1);
  QPainterPath f;
  f.moveTo(s, 0);
  f.cubicTo(s * 0.5, -s * 0.7, -s * 0.4, -s * 0.6, -s * 0.7, 0);
  f.cubicTo(-s * 0.4, s * 0.6, s * 0.5, s * 0.7, s, 0);
  p.setPen(QPen(body.darker(150), s * 0.06));
  p.setBrush(body);
  p.drawPolygon(QPolygonF({QPointF(-s * 0.6, 0), QPointF(-s * 1.1, -s * 0.45), QPointF(-s * 1.1, s * 0.45)}));
  p.drawPath(f);
  p.save();
  p.setClipPath(f);
  p.setPen(QPen(stripe, s * 0.16));
  for (double x : {-0.3, 0.1, 0.5}) p.drawLine(QPointF(x * s, -s), QPointF(x * s, s));
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(s * 0.62, -s * 0.1), s * 0.08, s * 0.08);
  p.restore();
}

void FishBack(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a.lighter(150), b.a);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 120));
  for (double y : {0.2, 0.45, 0.7}) p.drawEllipse(At(r, 0.15 + y * 0.5, y - 0.08), r.width() * 0.02, r.width() * 0.02);
  Fish(p, At(r, 0.55, 0.3), r.width() * 0.25, b.b, b.c, false);
  Fish(p, At(r, 0.4, 0.62), r.width() * 0.2, QColor(250, 210, 40), QColor(40, 60, 160), true);
  // Sea weed.
  p.setPen(QPen(QColor(40, 140, 70), r.width() / 25, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (double x : {0.15, 0.8}) {
    QPainterPath weed;
    weed.moveTo(At(r, x, 1));
    weed.cubicTo(At(r, x - 0.08, 0.9), At(r, x + 0.08, 0.85), At(r, x, 0.75));
    p.drawPath(weed);
  }
}

void Penguin(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a, Qt::white);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 248, 255));
  p.drawRect(QRectF(At(r, 0, 0.82), r.bottomRight()));
  const double s = r.width();
  p.setBrush(b.b);
  p.drawEllipse(At(r, 0.5, 0.55), s * 0.28, s * 0.4);
  p.drawEllipse(At(r, 0.5, 0.22), s * 0.18, s * 0.17);
  p.save();
  p.translate(At(r, 0.22, 0.52));
  p.rotate(20);
  p.drawEllipse(QPointF(0, 0), s * 0.07, s * 0.22);
  p.restore();
  p.save();
  p.translate(At(r, 0.78, 0.52));
  p.rotate(-20);
  p.drawEllipse(QPointF(0, 0), s * 0.07, s * 0.22);
  p.restore();
  p.setBrush(Qt::white);
  p.drawEllipse(At(r, 0.5, 0.6), s * 0.19, s * 0.3);
  p.drawEllipse(At(r, 0.43, 0.21), s * 0.05, s * 0.05);
  p.drawEllipse(At(r, 0.57, 0.21), s * 0.05, s * 0.05);
  p.setBrush(Qt::black);
  p.drawEllipse(At(r, 0.44, 0.21), s * 0.022, s * 0.022);
  p.drawEllipse(At(r, 0.56, 0.21), s * 0.022, s * 0.022);
  p.setBrush(b.c);
  p.drawPolygon(QPolygonF({At(r, 0.45, 0.27), At(r, 0.55, 0.27), At(r, 0.5, 0.33)}));
  p.drawEllipse(At(r, 0.4, 0.93), s * 0.09, s * 0.035);
  p.drawEllipse(At(r, 0.6, 0.93), s * 0.09, s * 0.035);
}

void Horse(QPainter& p, const QRectF& r, const Back& b) {
  QRadialGradient g(At(r, 0.5, 0.4), r.height() * 0.7);
  g.setColorAt(0, b.a.lighter(115));
  g.setColorAt(1, b.a.darker(115));
  p.fillRect(r, g);
  // A horse's head in profile, facing left, with its mane.
  QPainterPath head;
  head.moveTo(At(r, 0.72, 0.95));
  head.cubicTo(At(r, 0.78, 0.7), At(r, 0.8, 0.35), At(r, 0.62, 0.16));
  head.lineTo(At(r, 0.6, 0.06));
  head.lineTo(At(r, 0.54, 0.15));
  head.cubicTo(At(r, 0.42, 0.18), At(r, 0.3, 0.32), At(r, 0.18, 0.5));
  head.cubicTo(At(r, 0.12, 0.58), At(r, 0.16, 0.66), At(r, 0.26, 0.64));
  head.cubicTo(At(r, 0.34, 0.6), At(r, 0.4, 0.56), At(r, 0.46, 0.55));
  head.cubicTo(At(r, 0.44, 0.7), At(r, 0.36, 0.85), At(r, 0.3, 0.95));
  head.closeSubpath();
  p.setPen(QPen(b.c, r.width() / 60));
  p.setBrush(b.b);
  p.drawPath(head);
  QPainterPath mane;
  mane.moveTo(At(r, 0.62, 0.16));
  mane.cubicTo(At(r, 0.9, 0.3), At(r, 0.82, 0.6), At(r, 0.92, 0.95));
  mane.lineTo(At(r, 0.74, 0.95));
  mane.cubicTo(At(r, 0.8, 0.6), At(r, 0.78, 0.35), At(r, 0.62, 0.16));
  p.setBrush(b.c);
  p.drawPath(mane);
  p.setPen(Qt::NoPen);
  p.drawEllipse(At(r, 0.48, 0.3), r.width() * 0.03, r.width() * 0.025);
  p.drawEllipse(At(r, 0.22, 0.56), r.width() * 0.02, r.width() * 0.015);
}

void Grid(QPainter& p, const QRectF& r, const Back& b) {
  p.fillRect(r, b.a);
  const QColor yellow(240, 200, 30);
  p.fillRect(QRectF(At(r, 0, 0), At(r, 0.62, 0.55)), b.b);
  p.fillRect(QRectF(At(r, 0.62, 0.78), At(r, 1, 1)), b.c);
  p.fillRect(QRectF(At(r, 0, 0.78), At(r, 0.28, 1)), yellow);
  p.setPen(QPen(Qt::black, r.width() / 22));
  for (double x : {0.28, 0.62, 0.85}) p.drawLine(At(r, x, x == 0.85 ? 0.55 : 0), At(r, x, 1));
  for (double y : {0.55, 0.78}) p.drawLine(At(r, 0, y), At(r, 1, y));
  p.drawLine(At(r, 0, 0.3), At(r, 0.28, 0.3));
}

void Swirls(QPainter& p, const QRectF& r, const Back& b) {
  Sky(p, r, b.a, b.b);
  p.setBrush(Qt::NoBrush);
  Rng rng(2);
  for (int i = 0; i < 7; ++i) {
    const QPointF c = At(r, rng.Range(0.1, 0.9), rng.Range(0.05, 0.6));
    for (int k = 1; k <= 3; ++k) {
      p.setPen(QPen(k % 2 ? b.c : b.b.lighter(150), r.width() / 50));
      const double s = r.width() * 0.045 * k;
      p.drawArc(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), (i * 50) * 16, 250 * 16);
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(b.c);
  p.drawEllipse(At(r, 0.8, 0.14), r.width() * 0.08, r.width() * 0.08);
  // A dark cypress and the village below.
  p.setBrush(QColor(20, 40, 20));
  QPainterPath tree;
  tree.moveTo(At(r, 0.2, 1));
  tree.cubicTo(At(r, 0.1, 0.7), At(r, 0.22, 0.4), At(r, 0.18, 0.25));
  tree.cubicTo(At(r, 0.3, 0.45), At(r, 0.35, 0.75), At(r, 0.32, 1));
  p.drawPath(tree);
  p.setBrush(QColor(30, 40, 70));
  p.drawRect(QRectF(At(r, 0.35, 0.85), At(r, 1, 1)));
  p.setBrush(QColor(250, 220, 90));
  for (double x : {0.45, 0.6, 0.8}) p.drawRect(QRectF(At(r, x, 0.9), At(r, x + 0.04, 0.93)));
}

void Lilies(QPainter& p, const QRectF& r, const Back& b) {
  p.fillRect(r, b.a);
  Rng rng(1);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 260; ++i) {
    QColor c = Mix(b.a, b.b, rng.Uniform());
    c.setAlpha(150);
    p.setBrush(c);
    p.drawEllipse(At(r, rng.Uniform(), rng.Uniform()), r.width() * 0.05, r.width() * 0.02);
  }
  for (int i = 0; i < 5; ++i) {
    const QPointF c = At(r, rng.Range(0.15, 0.85), 0.12 + i * 0.19);
    p.setBrush(QColor(60, 130, 70));
    p.drawEllipse(c, r.width() * 0.14, r.width() * 0.06);
    p.setBrush(b.c);
    p.drawEllipse(c + QPointF(0, -r.width() * 0.02), r.width() * 0.05, r.width() * 0.03);
  }
}

void Squares(QPainter& p, const QRectF& r, const Back& b) {
  p.fillRect(r, b.c);
  const QColor colours[3] = {b.a, b.b, Mix(b.b, Qt::white, 0.5)};
  for (int i = 0; i < 3; ++i) {
    const double inset = r.width() * (0.1 + i * 0.12);
    const QRectF sq(r.left() + inset, r.top() + inset * 1.1 + r.height() * 0.04 * i, r.width() - 2 * inset,
                    r.width() - 2 * inset);
    p.fillRect(sq, colours[i]);
  }
  const double inset = r.width() * 0.16;
  p.fillRect(QRectF(r.left() + inset, r.top() + r.height() * 0.68, r.width() - 2 * inset, r.height() * 0.22), b.b);
}

void Dots(QPainter& p, const QRectF& r, const Back& b) {
  p.fillRect(r, b.a);
  Rng rng(28);
  p.setPen(Qt::NoPen);
  // A park scene in small dots: sky, water and grass.
  for (int i = 0; i < 1400; ++i) {
    const double x = rng.Uniform(), y = rng.Uniform();
    QColor c = y < 0.4 ? Mix(QColor(150, 190, 230), Qt::white, rng.Uniform() * 0.5)
             : y < 0.6 ? Mix(b.b, QColor(120, 170, 220), rng.Uniform())
                       : Mix(QColor(70, 140, 60), QColor(190, 200, 80), rng.Uniform());
    if (rng.Int(9) == 0) c = b.c;
    p.setBrush(c);
    p.drawEllipse(At(r, x, y), r.width() / 80 + 0.3, r.width() / 80 + 0.3);
  }
}

const std::map<QString, Design>& Designs() {
  static const std::map<QString, Design> designs = {
      {"lattice", Lattice}, {"weave", Weave},     {"stars", Stars},     {"sun", Sun},       {"clouds", Clouds},
      {"hills", Hills},     {"mountains", Mountains}, {"sea", Sea},     {"lake", Lake},     {"snowman", Snowman},
      {"dragon", Dragon},   {"flowers", Flowers}, {"flower", Flower},   {"roses", Roses},   {"teddy", Teddy},
      {"eagle", Eagle},     {"fish", FishBack},   {"penguin", Penguin}, {"horse", Horse},   {"grid", Grid},
      {"swirls", Swirls},   {"lilies", Lilies},   {"squares", Squares}, {"dots", Dots},
  };
  return designs;
}

QImage BackPicture(int width, int height, const Back& back) {
  QImage image = NewImage(width, height, Qt::white);
  QPainter p;
  BeginSmooth(p, image);
  const QRectF card(0, 0, width, height);
  p.setPen(QPen(QColor(112, 112, 112), 1));
  p.setBrush(Qt::white);
  p.drawRect(card.adjusted(0.5, 0.5, -0.5, -0.5));
  const double margin = width < 30 ? 2 : std::round(width * 0.06);
  const QRectF r = card.adjusted(margin, margin, -margin, -margin);
  const auto design = Designs().find(back.design);
  if (design == Designs().end()) {
    std::fprintf(stderr, "rgf: back %d has unknown design %s\n", back.number, qPrintable(back.design));
    std::exit(1);
  }
  p.save();
  p.setClipRect(r);
  design->second(p, r, back);
  p.restore();
  p.setPen(QPen(back.a.darker(140), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(-0.5, -0.5, 0.5, 0.5));
  return image;
}

}  // namespace

void AddCardBacks(RgfBuilder& rgf, const QString& assetsFolder) {
  for (const AssetRecord& r : ReadAssetTable(assetsFolder + "/card_backs.txt")) {
    Back back{AssetValue(r, "number").toInt(), AssetValue(r, "design"), ParseColour(AssetValue(r, "a")),
              ParseColour(AssetValue(r, "b")), ParseColour(AssetValue(r, "c"))};
    const QString number = QString("%1").arg(back.number, 3, 10, QChar('0'));
    for (const CardSize& size : CardSizes()) {
      if (size.letter == "B" || back.number == 11) {
        rgf.AddBitmap("D" + size.letter + number, BackPicture(size.width, size.height, back));
      }
    }
  }
}
