#include "tools/rgf/backgrounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "tools/rgf/paint_kit.h"
#include "tools/rgf/rgf_builder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Value noise on a lattice that wraps every `period` cells, so that a tile
// of any whole number of cells joins itself seamlessly.
class TileNoise {
 public:
  explicit TileNoise(uint64_t seed) : seed_(seed) {}

  double Value(double x, double y, int period) const {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = Smooth(x - x0), fy = Smooth(y - y0);
    auto lattice = [&](int ix, int iy) {
      ix = ((ix % period) + period) % period;
      iy = ((iy % period) + period) % period;
      uint64_t h = seed_ ^ (uint64_t(ix) * 0x9E3779B1u) ^ (uint64_t(iy) * 0x85EBCA77u);
      h ^= h >> 33;
      h *= 0xff51afd7ed558ccdull;
      h ^= h >> 33;
      return (h & 0xFFFFFF) / double(0xFFFFFF);
    };
    const double a = lattice(x0, y0), b = lattice(x0 + 1, y0), c = lattice(x0, y0 + 1), d = lattice(x0 + 1, y0 + 1);
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
  }

  // Fractal sum over a tile of `size` pixels with `cells` lattice cells at the
  // coarsest octave; 0..1.
  double Fbm(double px, double py, int size, int cells, int octaves, double gain = 0.5) const {
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
      const int period = cells << o;
      sum += amp * Value(px * period / size, py * period / size, period);
      norm += amp;
      amp *= gain;
    }
    return sum / norm;
  }

 private:
  static double Smooth(double t) { return t * t * (3 - 2 * t); }
  uint64_t seed_;
};

struct Params {
  int number;
  QString kind;
  QColor a, b, c;
  int cells;
  int size;
  uint64_t seed;
};

QColor Ramp(const Params& p, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t < 0.5 ? Mix(p.a, p.b, t * 2) : Mix(p.b, p.c, (t - 0.5) * 2);
}

using Shader = std::function<double(const TileNoise&, const Params&, double x, double y)>;

// Per-pixel textures: each gives a 0..1 value that the colour ramp a-b-c turns
// into a colour.
const std::map<QString, Shader>& Shaders() {
  static const std::map<QString, Shader> shaders = {
      {"felt", [](const TileNoise& n, const Params& p, double x, double y) {
         return 0.5 + (n.Fbm(x, y, p.size, p.cells, 5, 0.6) - 0.5) * 0.9;
       }},
      {"clouds", [](const TileNoise& n, const Params& p, double x, double y) {
         return std::pow(n.Fbm(x, y, p.size, p.cells, 6, 0.55), 1.6) * 1.6;
       }},
      {"marble", [](const TileNoise& n, const Params& p, double x, double y) {
         const double turb = n.Fbm(x, y, p.size, p.cells, 5, 0.55);
         return 0.5 + 0.5 * std::sin(2 * kPi * (2 * (x + y) / p.size + 3.0 * turb));
       }},
      {"wood", [](const TileNoise& n, const Params& p, double x, double y) {
         // Grain running across: rings bent by slow noise, and fine streaks
         // drawn out along the grain (whole multiples keep the tile seamless).
         const double warp = n.Fbm(x, y, p.size, p.cells, 3, 0.5);
         const double rings = 0.5 + 0.5 * std::sin(2 * kPi * (14.0 * y / p.size + 3.0 * warp));
         const double streaks = n.Fbm(x, y * 8, p.size, p.cells * 2, 3, 0.6);
         return 0.15 + 0.45 * std::pow(rings, 3) + 0.45 * streaks;
       }},
      {"granite", [](const TileNoise& n, const Params& p, double x, double y) {
         const double speck = n.Fbm(x, y, p.size, p.cells * 8, 2);
         return speck > 0.62 ? 1.0 : speck < 0.36 ? 0.0 : 0.5 + (n.Fbm(x, y, p.size, p.cells, 4) - 0.5) * 0.6;
       }},
      {"cloth", [](const TileNoise& n, const Params& p, double x, double y) {
         const double threads = p.size / 4.0 / p.cells;
         const double wx = std::sin(2 * kPi * x / threads), wy = std::sin(2 * kPi * y / threads);
         const bool over = (int(std::floor(x / threads * 2)) + int(std::floor(y / threads * 2))) % 2;
         return 0.5 + 0.22 * (over ? wx : wy) + (n.Fbm(x, y, p.size, p.cells * 4, 3) - 0.5) * 0.5;
       }},
      {"paper", [](const TileNoise& n, const Params& p, double x, double y) {
         return 0.55 + (n.Fbm(x, y, p.size, p.cells, 6, 0.7) - 0.5) * 0.8;
       }},
      {"metal", [](const TileNoise& n, const Params& p, double x, double y) {
         const double brushed = n.Fbm(x, y * 16, p.size, p.cells, 4, 0.6);
         return 0.5 + 0.3 * std::sin(2 * kPi * y / p.size) + (brushed - 0.5) * 0.6;
       }},
      {"water", [](const TileNoise& n, const Params& p, double x, double y) {
         const double v = n.Fbm(x, y, p.size, p.cells, 4, 0.5);
         return std::pow(1.0 - std::fabs(std::sin(2 * kPi * v * 2.5)), 3.0);
       }},
      {"fractal", [](const TileNoise& n, const Params& p, double x, double y) {
         const double v = n.Fbm(x, y, p.size, p.cells, 6, 0.6);
         return 0.5 + 0.5 * std::sin(2 * kPi * v * 4);
       }},
      {"cork", [](const TileNoise& n, const Params& p, double x, double y) {
         const double grain = n.Fbm(x, y, p.size, p.cells * 16, 2);
         return std::clamp((grain - 0.3) * 1.8, 0.0, 1.0) * 0.8 + n.Fbm(x, y, p.size, p.cells, 3) * 0.2;
       }},
      {"straw", [](const TileNoise& n, const Params& p, double x, double y) {
         const double band = p.size / 8.0;
         const double u = x + y, v = x - y;
         const bool over = (int(std::floor(u / band)) + int(std::floor(v / band))) % 2;
         const double ridge = std::sin(kPi * std::fmod(std::fabs(over ? u : v), band) / band);
         return 0.25 + 0.6 * ridge + (n.Fbm(x, y, p.size, p.cells * 8, 2) - 0.5) * 0.4;
       }},
      {"moquette", [](const TileNoise& n, const Params& p, double x, double y) {
         const double tuft = n.Fbm(x, y, p.size, p.cells * 16, 1);
         return 0.5 + (n.Fbm(x, y, p.size, p.cells, 3) - 0.5) * 0.8 + (tuft - 0.5) * 0.5;
       }},
      {"glass", [](const TileNoise& n, const Params& p, double x, double y) {
         const double v = n.Fbm(x, y, p.size, p.cells, 3, 0.4);
         return 0.5 + 0.5 * std::sin(2 * kPi * v * 3) * 0.8;
       }},
  };
  return shaders;
}

// Calls `draw` at a point and at its copies one tile away in every
// direction, so that a shape crossing an edge comes back at the other.
void AtWrapped(const Params& p, QPointF at, const std::function<void(QPointF)>& draw) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) draw(at + QPointF(dx * p.size, dy * p.size));
}

// Geometric textures drawn with the painter.
using Painter = std::function<void(QPainter&, const Params&)>;

void Bricks(QPainter& g, const Params& p, bool stones) {
  const int rows = stones ? 6 : 8, cols = stones ? 3 : 4;
  const double h = double(p.size) / rows, w = double(p.size) / cols;
  g.fillRect(QRectF(0, 0, p.size, p.size), p.c);
  for (int r = 0; r < rows; ++r) {
    const double shift = (r % 2) * w / 2;
    for (int c = -1; c <= cols; ++c) {
      // Each brick drawn again across the tile's edge takes the same look.
      Rng rng(p.seed * 131 + r * 17 + (c + cols) % cols);
      const double jitter = stones ? rng.Range(-w * 0.2, w * 0.2) : 0;
      QRectF brick(c * w + shift + jitter * 0.3, r * h, w, h);
      brick.adjust(2, 2, -2, -2);
      const QColor base = Mix(p.a, p.b, rng.Uniform());
      QLinearGradient grad(brick.topLeft(), brick.bottomRight());
      grad.setColorAt(0, base.lighter(112));
      grad.setColorAt(1, base.darker(112));
      g.setPen(Qt::NoPen);
      g.setBrush(grad);
      if (stones) g.drawRoundedRect(brick, h * 0.3, h * 0.3); else g.drawRect(brick);
    }
  }
}

const std::map<QString, Painter>& Painters() {
  static const std::map<QString, Painter> painters = {
      {"bricks", [](QPainter& g, const Params& p) { Bricks(g, p, false); }},
      {"stones", [](QPainter& g, const Params& p) { Bricks(g, p, true); }},
      {"parquet", [](QPainter& g, const Params& p) {
         // Squares of three planks, turned a quarter from one square to the next.
         const int n = 4;
         const double s = double(p.size) / n;
         Rng rng(p.seed);
         for (int r = 0; r < n; ++r)
           for (int c = 0; c < n; ++c)
             for (int k = 0; k < 3; ++k) {
               QRectF plank = (r + c) % 2 ? QRectF(c * s + k * s / 3, r * s, s / 3, s) : QRectF(c * s, r * s + k * s / 3, s, s / 3);
               g.fillRect(plank, Mix(p.a, p.b, rng.Uniform()));
               g.setPen(QPen(p.c, 1));
               g.drawRect(plank.adjusted(0.5, 0.5, -0.5, -0.5));
             }
       }},
      {"zigzag", [](QPainter& g, const Params& p) {
         g.fillRect(QRectF(0, 0, p.size, p.size), p.a);
         const double band = p.size / 8.0, tooth = p.size / 8.0;
         for (int i = -1; i < 9; ++i) {
           QPainterPath path;
           path.moveTo(0, i * band);
           for (int k = 0; k <= 8; ++k) path.lineTo(k * tooth, i * band + (k % 2 ? band / 2 : 0));
           path.lineTo(p.size, i * band + band / 2);
           for (int k = 8; k >= 0; --k) path.lineTo(k * tooth, i * band + band / 2 + (k % 2 ? band / 2 : 0));
           path.closeSubpath();
           g.setPen(Qt::NoPen);
           g.setBrush(i % 2 ? p.b : p.c);
           g.drawPath(path);
         }
       }},
      {"labyrinth", [](QPainter& g, const Params& p) {
         // A maze of random diagonals that wraps at the tile's edges.
         g.fillRect(QRectF(0, 0, p.size, p.size), p.a);
         Rng rng(p.seed);
         const int n = p.cells;
         const double s = double(p.size) / n;
         g.setPen(QPen(p.b, s * 0.28, Qt::SolidLine, Qt::SquareCap));
         for (int r = 0; r < n; ++r)
           for (int c = 0; c < n; ++c) {
             const QPointF o(c * s, r * s);
             const bool down = rng.Int(2);
             AtWrapped(p, o, [&](QPointF w) {
               if (down) g.drawLine(w, w + QPointF(s, s)); else g.drawLine(w + QPointF(s, 0), w + QPointF(0, s));
             });
           }
       }},
      {"circles", [](QPainter& g, const Params& p) {
         g.fillRect(QRectF(0, 0, p.size, p.size), p.a);
         const int n = p.cells;
         const double s = double(p.size) / n;
         for (int r = 0; r <= n; ++r)
           for (int c = 0; c <= n; ++c) {
             for (int k = 3; k >= 1; --k) {
               g.setPen(Qt::NoPen);
               g.setBrush(k % 2 ? p.b : p.c);
               g.drawEllipse(QPointF(c * s, r * s), s * 0.16 * k, s * 0.16 * k);
             }
           }
       }},
      {"diamonds", [](QPainter& g, const Params& p) {
         g.fillRect(QRectF(0, 0, p.size, p.size), p.a);
         const int n = p.cells;
         const double s = double(p.size) / n;
         for (int r = 0; r <= n; ++r)
           for (int c = 0; c <= n; ++c) {
             const QPointF o(c * s, r * s);
             QPolygonF d({o + QPointF(0, -s * 0.45), o + QPointF(s * 0.45, 0), o + QPointF(0, s * 0.45), o + QPointF(-s * 0.45, 0)});
             g.setPen(QPen(p.c, 1.5));
             g.setBrush(p.b);
             g.drawPolygon(d);
           }
       }},
      {"bubbles", [](QPainter& g, const Params& p) {
         g.fillRect(QRectF(0, 0, p.size, p.size), p.a);
         Rng rng(p.seed);
         for (int i = 0; i < 40; ++i) {
           const QPointF c(rng.Range(0, p.size), rng.Range(0, p.size));
           const double r = rng.Range(4, p.size / 9.0);
           AtWrapped(p, c, [&](QPointF at) {
               QRadialGradient grad(at - QPointF(r * 0.4, r * 0.4), r * 1.4);
               grad.setColorAt(0, p.c);
               grad.setColorAt(1, p.b);
               g.setPen(QPen(p.c, 1));
               g.setBrush(grad);
               g.drawEllipse(at, r, r);
             });
         }
       }},
      {"pebbles", [](QPainter& g, const Params& p) {
         // Rounded stones of a river bed, wrapping round the tile's edges.
         g.fillRect(QRectF(0, 0, p.size, p.size), p.c);
         Rng rng(p.seed);
         for (int i = 0; i < 90; ++i) {
           const QPointF c(rng.Range(0, p.size), rng.Range(0, p.size));
           const double rx = rng.Range(p.size / 22.0, p.size / 11.0), ry = rx * rng.Range(0.6, 0.9);
           const double angle = rng.Range(0, 180);
           const QColor colour = Mix(p.a, p.b, rng.Uniform());
           AtWrapped(p, c, [&](QPointF at) {
               g.save();
               g.translate(at);
               g.rotate(angle);
               QRadialGradient shade(QPointF(-rx * 0.3, -ry * 0.4), rx * 1.3);
               shade.setColorAt(0, colour.lighter(125));
               shade.setColorAt(1, colour.darker(125));
               g.setPen(QPen(p.c.darker(120), 1));
               g.setBrush(shade);
               g.drawEllipse(QPointF(0, 0), rx, ry);
               g.restore();
             });
         }
       }},
      {"letters", [](QPainter& g, const Params& p) {
         g.fillRect(QRectF(0, 0, p.size, p.size), p.a);
         Rng rng(p.seed);
         const int n = p.cells;
         const double s = double(p.size) / n;
         for (int r = 0; r < n; ++r)
           for (int c = 0; c < n; ++c) {
             const QString ch(QChar('A' + rng.Int(26)));
             g.save();
             g.translate(c * s + s / 2, r * s + s / 2);
             g.rotate(rng.Range(-25, 25));
             DrawCentredText(g, ch, LibraryFont("DejaVu Serif", s * 0.7), QPointF(0, 0), rng.Int(3) ? p.b : p.c);
             g.restore();
           }
       }},
      {"leaves", [](QPainter& g, const Params& p) {
         g.fillRect(QRectF(0, 0, p.size, p.size), p.a);
         Rng rng(p.seed);
         for (int i = 0; i < 70; ++i) {
           const QPointF c(rng.Range(0, p.size), rng.Range(0, p.size));
           const double len = rng.Range(p.size / 14.0, p.size / 7.0), angle = rng.Range(0, 360);
           const QColor colour = Mix(p.b, p.c, rng.Uniform());
           AtWrapped(p, c, [&](QPointF at) {
               g.save();
               g.translate(at);
               g.rotate(angle);
               QPainterPath leaf;
               leaf.moveTo(-len, 0);
               leaf.quadTo(0, -len * 0.45, len, 0);
               leaf.quadTo(0, len * 0.45, -len, 0);
               g.setPen(QPen(colour.darker(140), 1));
               g.setBrush(colour);
               g.drawPath(leaf);
               g.drawLine(QPointF(-len, 0), QPointF(len, 0));
               g.restore();
             });
         }
       }},
      {"stars", [](QPainter& g, const Params& p) {
         QLinearGradient sky(0, 0, 0, p.size);
         sky.setColorAt(0, p.a);
         sky.setColorAt(0.5, p.b);
         sky.setColorAt(1, p.a);
         g.fillRect(QRectF(0, 0, p.size, p.size), sky);
         Rng rng(p.seed);
         g.setPen(Qt::NoPen);
         for (int i = 0; i < 160; ++i) {
           const double r = std::pow(rng.Uniform(), 4) * 2.2 + 0.4;
           g.setBrush(Mix(p.c, Qt::white, rng.Uniform()));
           g.drawEllipse(QPointF(rng.Range(0, p.size), rng.Range(0, p.size)), r, r);
         }
       }},
      {"rows", [](QPainter& g, const Params& p) {
         // Rows of small tiles, every row a step along: a few colours only.
         const int n = p.cells;
         const double s = double(p.size) / n;
         for (int r = 0; r < n; ++r)
           for (int c = 0; c < n; ++c) {
             g.fillRect(QRectF(c * s, r * s, s, s), ((c + r) % 3 == 0) ? p.b : p.a);
             g.setPen(QPen(p.c, 1));
             g.drawLine(QPointF(c * s, r * s + s - 0.5), QPointF(c * s + s, r * s + s - 0.5));
           }
       }},
      {"cane", [](QPainter& g, const Params& p) {
         // Woven cane: bands over and under, a few colours only.
         const int n = p.cells;
         const double s = double(p.size) / n;
         g.fillRect(QRectF(0, 0, p.size, p.size), p.c);
         for (int r = 0; r < n; ++r)
           for (int c = 0; c < n; ++c) {
             const bool across = (r + c) % 2;
             const QRectF cell(c * s, r * s, s, s);
             g.fillRect(across ? cell.adjusted(0, s * 0.2, 0, -s * 0.2) : cell.adjusted(s * 0.2, 0, -s * 0.2, 0), p.a);
             g.setPen(QPen(p.b, 1));
             if (across) g.drawLine(cell.left(), cell.center().y(), cell.right(), cell.center().y());
             else g.drawLine(cell.center().x(), cell.top(), cell.center().x(), cell.bottom());
           }
       }},
  };
  return painters;
}

QImage Background(const Params& params) {
  QImage image(params.size, params.size, QImage::Format_RGB32);
  const TileNoise noise(params.seed);
  if (auto shader = Shaders().find(params.kind); shader != Shaders().end()) {
    for (int y = 0; y < params.size; ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < params.size; ++x) line[x] = Ramp(params, shader->second(noise, params, x, y)).rgb();
    }
    return image;
  }
  if (auto painter = Painters().find(params.kind); painter != Painters().end()) {
    QPainter g;
    BeginSmooth(g, image);
    painter->second(g, params);
    g.end();
    // A breath of grain keeps flat drawings from looking like plastic.
    for (int y = 0; y < params.size; ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < params.size; ++x) {
        const int d = static_cast<int>((noise.Fbm(x, y, params.size, 32, 2) - 0.5) * 16);
        const QRgb c = line[x];
        line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255), std::clamp(qBlue(c) + d, 0, 255));
      }
    }
    return image;
  }
  std::fprintf(stderr, "rgf: background %d has unknown kind %s\n", params.number, qPrintable(params.kind));
  std::exit(1);
}

}  // namespace

void AddBackgrounds(RgfBuilder& rgf, const QString& assetsFolder) {
  for (const AssetRecord& r : ReadAssetTable(assetsFolder + "/backgrounds.txt")) {
    Params p;
    p.number = AssetValue(r, "number").toInt();
    p.kind = AssetValue(r, "kind");
    p.a = ParseColour(AssetValue(r, "a"));
    p.b = ParseColour(AssetValue(r, "b"), p.a);
    p.c = ParseColour(AssetValue(r, "c"), p.b);
    p.cells = AssetValue(r, "cells", "4").toInt();
    p.size = AssetValue(r, "size", "256").toInt();
    p.seed = p.number * 7919u + 17;
    rgf.AddBitmap(QString("B%1").arg(p.number, 3, 10, QChar('0')), Background(p));
  }
}
