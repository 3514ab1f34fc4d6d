#include "view/pile_markers.h"

#include <QPainter>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_text.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "platform/ini_file.h"
#include "view/canvas_ops.h"
#include "view/card_drawing.h"
#include "view/card_geometry.h"
#include "view/card_images.h"
#include "view/card_size.h"
#include "view/table_background.h"
#include "view/table_pictures.h"
#include "view/table_piles.h"
#include "view/table_window.h"

namespace {

const QImage* Picture(const char* suffix) {
  const QImage& picture = TablePicture(suffix);
  return picture.isNull() ? nullptr : &picture;
}

// The base marker of a start value: ranks 1-13 and the codes that stand for
// an ace, a two or a king; null when the value has none.
const QImage* BaseMarker(int value) {
  int rank = 0;
  if (value == 1 || value == 58 || value == 81 || value == 85) rank = 1;
  else if (value == 2 || value == 90) rank = 2;
  else if (value >= 3 && value <= 12) rank = value;
  else if (value == 13 || value == 64 || value == 84) rank = 13;
  if (rank == 0) return nullptr;
  static const char* const kSuffixes[14] = {"",    "008", "009", "010", "011", "012", "013",
                                            "014", "015", "016", "017", "018", "019", "020"};
  return Picture(kSuffixes[rank]);
}

const QImage* StockMarker() {
  const GameRulesRecord& rules = GameRules();
  if (KindHooksOf(rules[rule::kSpecialGameCode]).drawing.stockShowsItsOwnPicture)
    return nullptr;  // drawn by the caller
  const int limit = rules[rule::kRedealLimit];
  const int passes = MainGame().Word(state::kStockPassCount);
  if (rules[rule::kRedealWhenStockEmpty] > 0 && (limit == -1 || limit > passes)) return Picture("004");
  const PileRef stock = StockGroupPile(0), waste = StockGroupPile(1);
  if (CardCountOf(stock) == 0 && CardCountOf(waste) <= 1) return Picture("022");
  return Picture(limit < 0 || limit > passes ? "004" : "022");
}

const QImage* ReserveMarker(int i) {
  const GameRulesRecord& rules = GameRules();
  const int code = rules[rule::kReserveRule + i];
  if (code == reserve_rule::kTakesNothing) return Picture("001");
  if (rules[rule::kReserveRule] == reserve_rule::kPictureOnEmpty) return Picture("006");
  if (rules[rule::kReserveRule] == reserve_rule::kKingsToThree) return BaseMarker(start_code::kKing);
  switch (code) {
    case reserve_rule::kJackOnEmpty: return Picture("018");
    case reserve_rule::kQueenOnEmpty: return Picture("019");
    case reserve_rule::kKingOnEmpty: return Picture("020");
    case reserve_rule::kAcesAlternating: return Picture("008");
    default: return Picture("003");
  }
}

QImage& SpecialStockPicture() {
  // Loaded when asked for: only two special games show it.
  static QImage picture;
  static std::string loadedFor;
  const std::string name = std::string("W").append(GetCfgField(cfg_field::kCardSize)).append("021");
  if (loadedFor != name) {
    LoadResourceBitmap(picture, name);
    picture = picture.convertToFormat(QImage::Format_RGB32);
    loadedFor = name;
  }
  return picture;
}

bool SelectsIntoFoundationOne() {
  return KindHooks().drawing.selectsIntoFirstFoundation || Rule(rule::kSelectAndRemove) != 0;
}

// The markers are drawn for the default green: a darker slot with a pale
// symbol. Over any other background the slot becomes a shade of that
// background and only the symbol keeps its colour.
struct MarkerInk {
  qint64 key = 0;
  QRgb slot = 0, ink = 0;
  std::vector<uchar> coverage;  // 0 the slot's colour .. 255 the symbol's
};

// The marker's pixels as pixel() reads them, row by row; straight from the
// scan lines where the format allows it (every start works out the ink of
// each empty pile's marker).
std::vector<QRgb> PixelsOf(const QImage& marker) {
  const int width = marker.width(), height = std::max(0, marker.height());
  const QImage::Format format = marker.format();
  std::vector<QRgb> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
  const QRgb opaque = format == QImage::Format_RGB32 ? 0xFF000000u : 0u;
  for (int y = 0; y < height; ++y) {
    const QRgb* row = direct ? reinterpret_cast<const QRgb*>(marker.constScanLine(y)) : nullptr;
    for (int x = 0; x < width; ++x) pixels.push_back((row ? row[x] : marker.pixel(x, y)) | opaque);
  }
  return pixels;
}

const MarkerInk& InkOf(const QImage& marker) {
  static std::vector<MarkerInk> cache;
  for (const MarkerInk& ink : cache)
    if (ink.key == marker.cacheKey()) return ink;
  if (cache.size() > 64) cache.clear();
  MarkerInk ink;
  ink.key = marker.cacheKey();
  const std::vector<QRgb> pixels = PixelsOf(marker);
  // Each colour with its count, in ascending order of colour. A marker has
  // few colours: they are counted first and only those are sorted.
  // Pixels come in runs of one colour: a run is counted in one step.
  std::unordered_map<QRgb, int> tally;
  for (size_t at = 0; at < pixels.size();) {
    const QRgb colour = pixels[at] | 0xFF000000u;
    size_t end = at + 1;
    while (end < pixels.size() && (pixels[end] | 0xFF000000u) == colour) ++end;
    tally[colour] += static_cast<int>(end - at);
    at = end;
  }
  std::vector<std::pair<QRgb, int>> counts(tally.begin(), tally.end());
  std::sort(counts.begin(), counts.end());
  if (counts.empty()) counts.emplace_back(0xFF000000u, 0);
  ink.slot = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  auto distance = [](QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
  };
  ink.ink = ink.slot;
  for (const auto& [colour, count] : counts)
    if (distance(colour, ink.slot) > distance(ink.ink, ink.slot)) ink.ink = colour;
  const int span = std::max(1, distance(ink.ink, ink.slot));
  ink.coverage.reserve(pixels.size());
  // A run of one colour has one coverage: worked out once per run.
  QRgb lastPixel = 0;
  uchar lastCoverage = 0;
  bool started = false;
  for (const QRgb p : pixels) {
    if (started && p == lastPixel) {
      ink.coverage.push_back(lastCoverage);
      continue;
    }
    const int along = (qRed(p) - qRed(ink.slot)) * (qRed(ink.ink) - qRed(ink.slot)) +
                      (qGreen(p) - qGreen(ink.slot)) * (qGreen(ink.ink) - qGreen(ink.slot)) +
                      (qBlue(p) - qBlue(ink.slot)) * (qBlue(ink.ink) - qBlue(ink.slot));
    lastPixel = p;
    lastCoverage = static_cast<uchar>(std::clamp(along * 255 / span, 0, 255));
    started = true;
    ink.coverage.push_back(lastCoverage);
  }
  cache.push_back(std::move(ink));
  return cache.back();
}

void DrawMarkerOverBackground(const QImage& marker, int x, int y, QImage& canvas) {
  if (canvas.isNull()) return;
  const MarkerInk& ink = InkOf(marker);
  const QImage& background = Pictures().background;
  const int shift = CanvasShift(canvas), toTable = ScrollPosition();
  const QRect onCanvas = QRect(x, y + shift, std::min(CardWidth(), marker.width()), std::min(CardHeight(), marker.height()))
                             .intersected(DrawableRect(canvas));
  // Row by row through the scan lines where both pictures allow it: a table
  // with a background picture draws every empty pile this way at every start.
  const bool directCanvas = IsPlain32(canvas), directBackground = IsPlain32(background);
  const size_t markerWidth = static_cast<size_t>(marker.width());
  const int backgroundWidth = background.width();
  // The shaded table of the last bare pixel: along a row of a plain or
  // graded background it is the same colour again and again.
  QRgb lastUnder = 0, lastShade = qRgb(0, 0, 0);
  for (int cy = onCanvas.top(); cy <= onCanvas.bottom(); ++cy) {
    const int by = cy - shift + toTable;
    const QRgb* underRow = directBackground && by >= 0 && by < background.height()
                               ? reinterpret_cast<const QRgb*>(background.constScanLine(by))
                               : nullptr;
    QRgb* outRow = directCanvas ? reinterpret_cast<QRgb*>(canvas.scanLine(cy)) : nullptr;
    const uchar* coverage = ink.coverage.data() + static_cast<size_t>(cy - shift - y) * markerWidth;
    for (int cx = onCanvas.left(); cx <= onCanvas.right(); ++cx) {
      const QRgb under = underRow && cx >= 0 && cx < backgroundWidth ? underRow[cx] : PixelOf(background, cx, by, ink.slot);
      const int a = coverage[cx - x];
      auto mix = [&](int table, int symbol) { return (table * 7 / 10 * (255 - a) + symbol * a) / 255; };
      // Most of a marker is bare slot or solid symbol: the mix comes to the
      // shaded table or to the symbol's colour there, without the sums.
      QRgb value;
      if (a == 0) {
        if (under != lastUnder) {
          lastUnder = under;
          lastShade = qRgb(qRed(under) * 7 / 10, qGreen(under) * 7 / 10, qBlue(under) * 7 / 10);
        }
        value = lastShade;
      } else if (a == 255)
        value = ink.ink | 0xFF000000u;
      else
        value = qRgb(mix(qRed(under), qRed(ink.ink)), mix(qGreen(under), qGreen(ink.ink)),
                     mix(qBlue(under), qBlue(ink.ink)));
      if (outRow)
        outRow[cx] = value;
      else
        PutPixel(canvas, cx, cy, value);
    }
  }
  RaiseScrollExtent(y, CardHeight());
  CanvasChanged(canvas, onCanvas);
}

}  // namespace

const QImage* EmptyPileMarkerPicture(int kind, int pileIndex) {
  const GameRulesRecord& rules = GameRules();
  switch (kind) {
    case 1:
      if (KindHooksOf(rules[rule::kSpecialGameCode]).drawing.stockShowsItsOwnPicture) return &SpecialStockPicture();
      return StockMarker();
    case 2: {
      if (rules[rule::kStockShown] == 1) return Picture("_WASTE");
      if (rules[rule::kRedealLimit] != 0) {
        if (rules[rule::kRedealWhenStockEmpty] < 1 || rules[rule::kStockShown] != 0) return nullptr;
        const int limit = rules[rule::kRedealLimit];
        if (limit == -1 || limit > MainGame().Word(state::kStockPassCount)) return Picture("004");
      }
      return Picture("022");
    }
    case 3: {
      const int i = std::max(0, pileIndex);
      if (rules[rule::kFoundationMethod + i] == build_rule::kEmptyTakesQueen) return BaseMarker(12);
      const int base = rules[rule::kFoundationBase + i];
      if (base == start_code::kUnmarked) return nullptr;
      const QImage* marker = BaseMarker(base);
      return marker ? marker : Picture("005");
    }
    case 5: return ReserveMarker(std::clamp(pileIndex, 0, 9));
    case 6: {
      const int value = rules[rule::kTableauEmptyFiller + std::max(0, pileIndex)];
      if (const QImage* marker = BaseMarker(value)) return marker;
      return Picture(value != 0 ? "_TABLEAU" : "001");
    }
    case 7: return Picture("_WASTE");
    default: return nullptr;
  }
}

void DrawEmptyPileMarker(int kind, int x, int y, QImage& canvas, int pileIndex) {
  const QImage* marker = EmptyPileMarkerPicture(kind, pileIndex);
  if (!marker || marker->isNull() || x < -9999 || y < -9999) return;
  if (CfgFlag(cfg_field::kDefaultBackground))
    DrawCardBitmap(*marker, x, y, canvas);
  else
    DrawMarkerOverBackground(*marker, x, y, canvas);
  RoundCardFromBackground(canvas, MakeRect(x, y, x + CardWidth(), y + CardHeight()));
}

void DrawFoundationMark(int x, int y, int width, int height, QImage& canvas, int style, int colourIndex, bool full) {
  if (style <= 0 || style > 5 || canvas.isNull()) return;
  QRect r(x, y + CanvasShift(canvas), width, height);
  if (!full) r.adjust(1, 1, 0, 0);
  const QColor colour = ToQColor(HighlightColor(colourIndex));
  QPainter painter(&canvas);
  painter.setClipRect(DrawableRect(canvas) & r);
  if (style == 1) {
    // Lines two pixels apart leave the card showing between them; the
    // rounded corners stay as they are.
    QImage overlay(r.size(), QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    for (int oy = 0; oy < r.height(); ++oy)
      for (int ox = (oy % 2); ox < r.width(); ox += 2) overlay.setPixel(ox, oy, colour.rgb());
    const int corner = width == 59 ? 1 : 3;
    for (int oy = 0; oy < r.height(); ++oy)
      for (int ox = 0; ox < r.width(); ++ox) {
        const int dx = std::min(ox, r.width() - 1 - ox), dy = std::min(oy, r.height() - 1 - oy);
        if (dx + dy < (corner == 1 ? 1 : 2)) overlay.setPixel(ox, oy, 0);
      }
    painter.drawImage(r.topLeft(), overlay);
  } else {
    static const Qt::BrushStyle kBrushes[] = {Qt::SolidPattern, Qt::BDiagPattern, Qt::CrossPattern,
                                              Qt::DiagCrossPattern};
    painter.fillRect(r, QBrush(colour, kBrushes[style - 2]));
  }
  painter.end();
  CanvasChanged(canvas, r);
}

void HighlightFoundations(int index) {
  const platform::IniFile config(CfgFilePath());
  const int style = ReadSettingInteger(config, cfg_key::kHighlightFoundationsMark);
  const int colour = ReadSettingInteger(config, cfg_key::kHighlightFoundationsColour);
  if (style == 0) return;
  const GameRulesRecord& rules = GameRules();
  for (int i = 0; i < 16; ++i) {
    if (index >= 0 && i != index) continue;
    const PileRef pile{kKindFoundation, i};
    if (!PilePresent(pile)) continue;
    const int complete = rules[rule::kFoundationCompleteAt + i] == -1 ? rules[rule::kFoundationCapacity]
                                                                      : rules[rule::kFoundationCompleteAt + i];
    const int count = CardCountOf(pile);
    if (count == 0 || count != complete) continue;
    const int x = GetCardLeft(pile, 0, false), y = GetCardTop(pile, 0, false);
    DrawFoundationMark(x, y, CardWidth(), CardHeight(), Pictures().backBuffer, style, colour, false);
    DrawFoundationMark(x, y, CardWidth(), CardHeight(), WindowCanvas(), style, colour, false);
  }
}

void HighlightCard(QImage& canvas, bool onWindow, const TRect& cardRect) {
  QImage& target = onWindow ? canvas : Pictures().backBuffer;
  const TRect onTarget = MakeRect(cardRect.Left, cardRect.Top + CanvasShift(target), cardRect.Right,
                                  cardRect.Bottom + CanvasShift(target));
  // The rounded corners keep what lies under the card (on a bare table, the
  // background), so that inverting twice gives the card back exactly.
  QImage corners = target.copy(onTarget.ToQRect());
  InvertCanvasRect(target, onTarget.ToQRect());
  RestoreCardCorners(corners, MakeRect(0, 0, onTarget.Width(), onTarget.Height()), target, 25, onTarget);
  CanvasChanged(target, onTarget.ToQRect());
}

void RestoreCardRectCorners(QImage& canvas, int left, int top, int bottom, int right) {
  RoundCardFromBackground(canvas, MakeRect(left, top, right, bottom));
}

void RedrawFoundationOneCards(QImage& canvas, bool onWindow) {
  if (!SelectsIntoFoundationOne() || Engine().foundations.empty()) return;
  const std::string selected = Engine().foundations[0];
  std::vector<TRect> places;
  for (const int code : PileCodes(selected)) {
    int left = 0, top = 0, bottom = 0, right = 0;
    if (code <= 0 || !FindCardPosition(code, left, top, bottom, right)) continue;
    DrawCard(code, left, top, {kKindTableau, -1}, canvas, false);
    places.push_back(MakeRect(left, top, right, bottom));
  }
  for (const TRect& place : places) HighlightCard(canvas, onWindow, place);
}

void ClearFoundationOneCards() {
  if (Engine().foundations.empty()) return;
  const std::string selected = Engine().foundations[0];
  for (const int code : PileCodes(selected)) {
    int left = 0, top = 0, bottom = 0, right = 0;
    if (code <= 0 || !FindCardPosition(code, left, top, bottom, right)) continue;
    DrawCard(code, left, top, {kKindTableau, -1}, Pictures().backBuffer, false);
    DrawCard(code, left, top, {kKindTableau, -1}, WindowCanvas(), false);
  }
  Engine().foundations[0].clear();
}

void DrawLabelBox(int left, int top, int right, int bottom, TColor lineColour) {
  PaintOnWindowAndBuffer(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), [&](QPainter& p, const QRect& r) {
    p.fillRect(r, Qt::white);
    p.setPen(QPen(ToQColor(lineColour), 1));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.bottomRight(), r.topRight());
  }, 2);  // the lines reach past the rectangle
}

void DrawFoundationHighlight(int left, int top, int right, int bottom) {
  PaintOnWindowAndBuffer(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), [&](QPainter& p, const QRect& r) {
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawLine(r.topRight(), r.bottomRight());
  }, 2);  // the lines reach past the rectangle
}
