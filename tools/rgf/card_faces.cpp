/*
 * Paints the faces of playing cards and the jokers, and hands them to the builder as named
 * bitmaps. AddCardFaces reads one style per record, then makes for every card size a sheet of
 * thirteen faces per style and suit, and one joker. Sheets go through DrawFace, which paints a
 * reduced face at size "L" and otherwise base, corner index and then pips or court figure. Two
 * numberings hold throughout: ranks run from 1 (ace) to 13 (king), and suits from 0 to 3 as
 * hearts, diamonds, clubs, spades. The helpers share one painter, so clips and half turns are kept
 * between save and restore, while pen and brush carry over from step to step.
 */
#include "tools/rgf/card_faces.h"

#include <QFontMetricsF>
#include <array>
#include <vector>

#include "tools/rgf/card_sizes.h"
#include "tools/rgf/paint_kit.h"
#include "tools/rgf/rgf_builder.h"

namespace {

// One record of the card set table, turned into ready colours and flags. It is filled once by
// ReadStyle and only read while painting.
struct CardSetStyle {
  QString number;
  // Base family name with real spaces; RankFont appends " Condensed" to it for the ten.
  QString indexFamily;
  // Indexed by suit number, in the order hearts, diamonds, clubs, spades.
  std::array<QColor, 4> suit;
  QColor paper, border, trim, skin;
  // Indexed by rank - 11, so the order must stay as it is.
  std::array<QColor, 3> court;  // robes of jack, queen, king
  bool flat = false;            // no shading: the set for displays of few colours
  bool frame = false;           // a fine line in the suit's colour round the face
};

// Builds a style from named values, with a fallback colour for nearly every entry so that a record
// need only list what differs.
CardSetStyle ReadStyle(const AssetRecord& r) {
  CardSetStyle s;
  s.number = AssetValue(r, "set");
  // The table writes family names with underscores for spaces: "DejaVu_Sans" becomes "DejaVu
  // Sans".
  s.indexFamily = AssetValue(r, "font", "DejaVu_Sans").replace('_', ' ');
  s.suit = {ParseColour(AssetValue(r, "hearts"), Qt::red), ParseColour(AssetValue(r, "diamonds"), Qt::red),
            ParseColour(AssetValue(r, "clubs")), ParseColour(AssetValue(r, "spades"))};
  s.paper = ParseColour(AssetValue(r, "paper"), Qt::white);
  s.border = ParseColour(AssetValue(r, "border"), Qt::gray);
  s.trim = ParseColour(AssetValue(r, "trim"), QColor(226, 178, 60));
  s.skin = ParseColour(AssetValue(r, "skin"), QColor(246, 210, 174));
  s.court = {ParseColour(AssetValue(r, "jack"), Qt::blue), ParseColour(AssetValue(r, "queen"), Qt::red),
             ParseColour(AssetValue(r, "king"), Qt::darkGreen)};
  // Only the exact text "1" switches a flag on; "true" or "yes" leaves it off.
  s.flat = AssetValue(r, "flat") == "1";
  s.frame = AssetValue(r, "frame") == "1";
  return s;
}

// Where things go on a card of one size; L has its own simpler face.
struct FaceMetrics {
  double rankPx;      // pixel size of the corner rank
  double indexX;      // centre of the corner index column
  double rankY;       // centre of the corner rank
  double indexSuit;   // size of the corner suit
  double indexSuitY;  // its centre
  double pip;         // size of a pip
  double ace;         // size of the ace's single pip
};

// Gives the layout in pixels from the card's top left corner, chosen by the first character of the
// size letter. Letters other than S and M take the last row, so DrawFace turns size L away before
// it gets here.
FaceMetrics MetricsFor(const CardSize& size) {
  switch (size.letter.at(0).toLatin1()) {
    case 'S': return {18, 9.5, 11, 10.5, 25, 17, 46};
    case 'M': return {12.5, 6.5, 8, 7.5, 18, 11, 29};
    default: return {15, 8, 9.5, 9, 21.5, 14, 37};
  }
}

QString RankText(int rank) {
  // The empty text at index 0 lets the rank serve as the index without subtracting one. There is
  // no range check, so callers must stay within 0 to 13.
  static const char* texts[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return QString::fromLatin1(texts[rank]);
}

QFont RankFont(const CardSetStyle& style, double px, int rank) {
  // "10" keeps the width of one letter by taking the narrow face of the font.
  QString family = style.indexFamily;
  if (rank == 10) family += " Condensed";
  QFont f = LibraryFont(family, px, true);
  // Letters advance by 88 percent of their normal width, which pulls the 1 and the 0 closer
  // together.
  if (rank == 10) f.setLetterSpacing(QFont::PercentageSpacing, 88);
  return f;
}

// Pip centres of ranks 2-10 on a grid: columns 0, 1, 2 (left, middle, right),
// rows 0 (top) to 1 (bottom).
std::vector<QPointF> PipGrid(int rank) {
  // Ranks 9 and 10 have four rows in the outer columns, a third apart. A sixth is halfway between
  // the first two rows and five sixths halfway between the last two, which is where the ten's
  // middle pips sit.
  const double t = 1.0 / 3, s = 1.0 / 6;
  switch (rank) {
    case 2: return {{1, 0}, {1, 1}};
    case 3: return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5: return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6: return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7: return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8: return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9: return {{0, 0}, {2, 0}, {0, t}, {2, t}, {1, 0.5}, {0, 2 * t}, {2, 2 * t}, {0, 1}, {2, 1}};
    case 10: return {{0, 0}, {2, 0}, {1, s}, {0, t}, {2, t}, {0, 2 * t}, {2, 2 * t}, {1, 5 * s}, {0, 1}, {2, 1}};
    // An ace or a court card gets no grid, and a loop over the result then draws nothing.
    default: return {};
  }
}

// Fills the paper and draws the edge. The frame needs three things: the style asks for it, the
// caller passes an ink colour, and the cell is wider than 30 pixels. The default ink is an invalid
// QColor, so a call without ink never gets a frame.
void DrawCardBase(QPainter& p, const QRectF& cell, const CardSetStyle& style, const QColor& ink = QColor()) {
  p.fillRect(cell, style.paper);
  p.setPen(QPen(style.border, 1));
  p.setBrush(Qt::NoBrush);
  // A one pixel pen is centred on its path, so moving the path in by half a pixel puts the line
  // wholly on the outermost row and column of the cell.
  p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
  if (style.frame && ink.isValid() && cell.width() > 30) {
    p.setPen(QPen(Mix(ink, style.paper, 0.55), 0.8));
    p.drawRoundedRect(cell.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
  }
}

// Draws the rank and its suits twice, the second time with the painter turned about the card's
// centre. Both passes use the same top left coordinates; the turn carries the second set to the
// bottom right, upside down.
void DrawCornerIndex(QPainter& p, const QRectF& cell, const FaceMetrics& m, const CardSetStyle& style, int rank,
                     int suit) {
  const QColor colour = style.suit[suit];
  for (int corner = 0; corner < 2; ++corner) {
    p.save();
    if (corner == 1) TurnHalfAround(p, cell.center());
    const QPointF origin = cell.topLeft();
    // The last argument is the width of the index column, twice its centre, less 2.5: at size S
    // that is 2 * 9.5 - 2.5 = 16.5.
    DrawCentredText(p, RankText(rank), RankFont(style, m.rankPx, rank), origin + QPointF(m.indexX, m.rankY), colour,
                    2 * m.indexX - 2.5);
    DrawSuit(p, suit, origin + QPointF(m.indexX, m.indexSuitY), m.indexSuit, colour);
    // The suit again level with the rank in the other corner: a fanned
    // column shows only the card's top strip, and both must be read there.
    DrawSuit(p, suit, origin + QPointF(cell.width() - m.indexX, m.rankY), m.indexSuit, colour);
    p.restore();
  }
}

void DrawPips(QPainter& p, const QRectF& cell, const FaceMetrics& m, const CardSetStyle& style, int rank, int suit) {
  const QColor colour = style.suit[suit];
  // The ace has no grid and takes its own, larger size.
  if (rank == 1) {
    DrawSuit(p, suit, cell.center(), m.ace, colour);
    return;
  }
  // The outer pip columns lie at 29.5 and 70.5 percent of the width, the end rows at 19 and 81
  // percent of the height. Both pairs are symmetrical about the centre, which keeps the face the
  // same after a half turn.
  const double x0 = cell.left() + cell.width() * 0.295, x1 = cell.left() + cell.width() * 0.705;
  const double y0 = cell.top() + cell.height() * 0.19, y1 = cell.top() + cell.height() * 0.81;
  for (const QPointF& g : PipGrid(rank)) {
    // Grid columns run from 0 to 2, hence the division by 2. For the single middle pip of a seven,
    // {1, 0.25}, this gives half the width and 0.19 + 0.62 * 0.25 = 0.345 of the height.
    const QPointF c(x0 + (x1 - x0) * g.x() / 2, y0 + (y1 - y0) * g.y());
    // The flag is set for pips below the middle. The small margin keeps a pip in the exact middle
    // row from counting as lower through rounding.
    DrawSuit(p, suit, c, m.pip, colour, g.y() > 0.5 + 1e-9);
  }
}

// One half of a court card's double-headed figure, the head towards the top
// of `r` and the shoulders on its lower edge.
void DrawCourtHalf(QPainter& p, const QRectF& r, const CardSetStyle& style, int rank, int suit, double line) {
  // Maps fractions to painter coordinates: with `r` 60 wide and 70 high at the origin, P(0.5,
  // 0.42) is (30, 29.4). Values slightly above 1 reach past the lower edge.
  auto P = [&](double x, double y) { return QPointF(r.left() + x * r.width(), r.top() + y * r.height()); };
  const QColor robe = style.court[rank - 11];
  const QColor dark(40, 30, 30);
  const QPen outline(dark, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const QColor gold = style.trim;

  // Held item behind the figure: the king's sword, the jack's halberd.
  p.setPen(outline);
  if (rank == 13) {
    p.setBrush(QColor(205, 210, 220));
    QPainterPath blade;
    blade.moveTo(P(0.83, 0.08));
    blade.lineTo(P(0.87, 0.16));
    blade.lineTo(P(0.87, 1.0));
    blade.lineTo(P(0.79, 1.0));
    blade.lineTo(P(0.79, 0.16));
    blade.closeSubpath();
    p.drawPath(blade);
    p.setBrush(gold);
    p.drawRect(QRectF(P(0.72, 0.62), P(0.94, 0.68)));
  } else if (rank == 11) {
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(P(0.13, 0.2), P(0.18, 1.0)));
    p.setBrush(QColor(205, 210, 220));
    QPainterPath head;
    head.moveTo(P(0.155, 0.04));
    head.lineTo(P(0.22, 0.24));
    head.lineTo(P(0.09, 0.24));
    head.closeSubpath();
    p.drawPath(head);
  }

  // The queen's hair falls behind her shoulders.
  if (rank == 12) {
    QPainterPath hair;
    hair.moveTo(P(0.36, 0.30));
    hair.cubicTo(P(0.26, 0.45), P(0.28, 0.62), P(0.30, 0.72));
    hair.lineTo(P(0.70, 0.72));
    hair.cubicTo(P(0.72, 0.62), P(0.74, 0.45), P(0.64, 0.30));
    hair.closeSubpath();
    p.setBrush(QColor(176, 112, 40));
    p.drawPath(hair);
  }

  // Robe with a gold-trimmed collar.
  QPainterPath body;
  body.moveTo(P(0.02, 1.0));
  body.lineTo(P(0.02, 0.88));
  body.cubicTo(P(0.06, 0.72), P(0.22, 0.66), P(0.36, 0.63));
  body.lineTo(P(0.64, 0.63));
  body.cubicTo(P(0.78, 0.66), P(0.94, 0.72), P(0.98, 0.88));
  body.lineTo(P(0.98, 1.0));
  body.closeSubpath();
  if (style.flat) {
    p.setBrush(robe);
  } else {
    // The gradient runs from the collar to the lower edge in the painter's coordinates, so it
    // turns with the figure and both halves darken towards the middle of the card.
    QLinearGradient g(P(0, 0.63), P(0, 1.0));
    g.setColorAt(0, robe.lighter(125));
    g.setColorAt(1, robe.darker(115));
    p.setBrush(g);
  }
  p.drawPath(body);
  // Ermine or brocade bands down the robe.
  p.setBrush(gold);
  p.drawRect(QRectF(P(0.22, 0.72), P(0.28, 1.0)));
  p.drawRect(QRectF(P(0.72, 0.72), P(0.78, 1.0)));
  QPainterPath collar;
  collar.moveTo(P(0.34, 0.63));
  collar.lineTo(P(0.5, 0.90));
  collar.lineTo(P(0.66, 0.63));
  collar.closeSubpath();
  p.setBrush(rank == 12 ? QColor(250, 246, 236) : gold);
  p.drawPath(collar);
  // A hem of suit signs where the two halves meet.
  p.setBrush(gold);
  // The hem reaches 2 percent beyond the lower edge, so it overlaps the other half and leaves no
  // gap at the seam.
  p.drawRect(QRectF(P(0.0, 0.92), P(1.0, 1.02)));
  // On a narrow figure these signs are left out. DrawCourt passes 0.62 of the cell width less 2,
  // so the cell must be wider than about 52 pixels to get them.
  if (r.width() > 30) {
    for (double x : {0.12, 0.37, 0.63, 0.88}) DrawSuit(p, suit, P(x, 0.965), r.height() * 0.065, style.suit[suit]);
  }
  // The arm that holds the figure's item: a sleeve from the shoulder to the hand.
  const QPointF hand = rank == 13 ? P(0.83, 0.72) : rank == 12 ? P(0.185, 0.78) : P(0.155, 0.72);
  const QPointF shoulder = rank == 13 ? P(0.66, 0.74) : P(0.34, 0.74);
  // The sleeve is two strokes on the same path. The dark one is wider by twice the line width, so
  // a rim of one line width stays visible on each side of the coloured one.
  p.setPen(QPen(dark, r.width() * 0.11 + line * 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(shoulder, hand);
  p.setPen(QPen(robe.darker(120), r.width() * 0.11, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(shoulder, hand);
  p.setPen(outline);
  p.setBrush(style.skin);
  p.drawEllipse(hand, r.width() * 0.045, r.width() * 0.045);

  // Neck and head.
  p.setBrush(style.skin);
  // The neck comes before the head, so the head's ellipse, which reaches down to 0.585, hides the
  // neck's upper edge.
  p.drawRect(QRectF(P(0.45, 0.52), P(0.55, 0.64)));
  p.drawEllipse(P(0.5, 0.42), r.width() * 0.14, r.height() * 0.165);

  // Beard of the king, hair of the jack.
  if (rank == 13) {
    QPainterPath beard;
    beard.moveTo(P(0.375, 0.43));
    beard.cubicTo(P(0.38, 0.58), P(0.45, 0.66), P(0.5, 0.68));
    beard.cubicTo(P(0.55, 0.66), P(0.62, 0.58), P(0.625, 0.43));
    // The last curve returns to the start and forms the beard's upper edge, which sags to about
    // 0.48 at the middle.
    beard.cubicTo(P(0.58, 0.50), P(0.42, 0.50), P(0.375, 0.43));
    p.setBrush(QColor(236, 236, 236));
    p.drawPath(beard);
  } else if (rank == 11) {
    p.setBrush(QColor(120, 72, 30));
    p.drawEllipse(P(0.385, 0.43), r.width() * 0.04, r.height() * 0.07);
    p.drawEllipse(P(0.615, 0.43), r.width() * 0.04, r.height() * 0.07);
  }

  // Eyes and mouth.
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  // The lower limit keeps the eyes visible on small cards; it takes effect when the figure is
  // narrower than about 28 pixels.
  const double eye = qMax(0.5, r.width() * 0.018);
  p.drawEllipse(P(0.455, 0.41), eye, eye);
  p.drawEllipse(P(0.545, 0.41), eye, eye);
  // The mouth at 0.49 lies on the king's beard, so it has to be painted after it.
  p.setPen(QPen(QColor(170, 40, 40), line));
  p.drawLine(P(0.47, 0.49), P(0.53, 0.49));
  p.setPen(outline);

  // Headwear: crown, tiara or feathered cap.
  if (rank == 13) {
    QPainterPath crown;
    crown.moveTo(P(0.36, 0.30));
    crown.lineTo(P(0.35, 0.08));
    crown.lineTo(P(0.43, 0.18));
    crown.lineTo(P(0.5, 0.03));
    crown.lineTo(P(0.57, 0.18));
    crown.lineTo(P(0.65, 0.08));
    crown.lineTo(P(0.64, 0.30));
    crown.closeSubpath();
    p.setBrush(gold);
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 40));
    p.drawEllipse(P(0.5, 0.25), r.width() * 0.03, r.width() * 0.03);
  } else if (rank == 12) {
    QPainterPath tiara;
    tiara.moveTo(P(0.37, 0.31));
    tiara.cubicTo(P(0.40, 0.20), P(0.60, 0.20), P(0.63, 0.31));
    tiara.closeSubpath();
    p.setBrush(gold);
    p.drawPath(tiara);
    // The middle jewel sits higher than the outer two. The comparison with 0.5 is exact because
    // that value has an exact binary form and comes straight from the list.
    for (double x : {0.42, 0.5, 0.58}) p.drawEllipse(P(x, x == 0.5 ? 0.15 : 0.19), r.width() * 0.03, r.width() * 0.03);
  } else {
    QPainterPath cap;
    cap.moveTo(P(0.35, 0.33));
    cap.cubicTo(P(0.33, 0.16), P(0.55, 0.08), P(0.72, 0.20));
    cap.lineTo(P(0.66, 0.33));
    cap.closeSubpath();
    p.setBrush(robe.darker(130));
    p.drawPath(cap);
    QPainterPath feather;
    feather.moveTo(P(0.62, 0.18));
    feather.cubicTo(P(0.74, 0.02), P(0.88, 0.02), P(0.94, 0.06));
    feather.cubicTo(P(0.86, 0.12), P(0.76, 0.16), P(0.62, 0.18));
    p.setBrush(gold);
    p.drawPath(feather);
  }

  // The queen holds a flower.
  if (rank == 12) {
    p.setPen(QPen(QColor(40, 120, 40), line * 1.5));
    p.drawLine(P(0.16, 0.62), P(0.20, 0.95));
    p.setPen(outline);
    p.setBrush(QColor(230, 80, 120));
    p.drawEllipse(P(0.16, 0.56), r.width() * 0.065, r.width() * 0.065);
    p.setBrush(gold);
    p.drawEllipse(P(0.16, 0.56), r.width() * 0.025, r.width() * 0.025);
  }

  // The suit in the free upper corner.
  const double suitSize = r.width() * 0.2;
  DrawSuit(p, suit, rank == 13 ? P(0.15, 0.15) : P(0.85, 0.15), suitSize, style.suit[suit]);
}

// Draws the panel, the two halves of the figure and then the border. The panel takes the middle 62
// percent of the width and 81 percent of the height, which leaves side strips for the corner
// indexes.
void DrawCourt(QPainter& p, const QRectF& cell, const CardSetStyle& style, int rank, int suit) {
  const QRectF frame(cell.left() + cell.width() * 0.19, cell.top() + cell.height() * 0.095, cell.width() * 0.62,
                     cell.height() * 0.81);
  const QRectF inner = frame.adjusted(1, 1, -1, -1);
  const double line = cell.width() >= 80 ? 0.9 : 0.7;
  p.save();
  // The clip cuts off whatever the figure draws beyond the panel. It must be set before the turn
  // and is dropped by the restore, since the border drawn afterwards lies outside it.
  p.setClipRect(inner);
  p.fillRect(frame, Mix(style.paper, style.court[rank - 11], 0.08));
  DrawCourtHalf(p, QRectF(inner.left(), inner.top(), inner.width(), inner.height() / 2), style, rank, suit, line);
  TurnHalfAround(p, inner.center());
  // The same upper rectangle is passed again on purpose: with the painter turned about the panel's
  // centre it lands on the lower half.
  DrawCourtHalf(p, QRectF(inner.left(), inner.top(), inner.width(), inner.height() / 2), style, rank, suit, line);
  p.restore();
  p.setPen(QPen(style.suit[suit], 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(Mix(style.suit[suit], style.paper, 0.5), 0.8));
  p.drawLine(QPointF(inner.left(), inner.center().y()), QPointF(inner.right(), inner.center().y()));
}

// Size "L": 25 x 32 pixels leave room for the rank, a small suit beside it
// and one large suit below; court cards show that suit on a tinted panel.
// Rank and small suit stay within the top 10 pixels, and the rank within the
// left 10, which is what a fanned column leaves of a covered card.
void DrawSmallFace(QPainter& p, const QRectF& cell, const CardSetStyle& style, int rank, int suit) {
  DrawCardBase(p, cell, style);
  const QColor colour = style.suit[suit];
  // The ten gets a smaller font and a centre half a pixel further right, because its two digits
  // need more room.
  QFont font = RankFont(style, rank == 10 ? 8.5 : 9.5, rank);
  DrawCentredText(p, RankText(rank), font, cell.topLeft() + QPointF(rank == 10 ? 5.5 : 5, 5.5), colour, 9);
  DrawSuit(p, suit, cell.topLeft() + QPointF(17.5, 5.5), 7, colour);
  if (rank >= 11) {
    // 19 x 15 pixels placed at (3, 14) leave a margin of 3 at the left, right and bottom of the
    // cell.
    const QRectF panel(cell.left() + 3, cell.top() + 14, 19, 15);
    p.fillRect(panel, Mix(style.paper, style.court[rank - 11], 0.22));
    p.setPen(QPen(style.court[rank - 11], 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(style.trim);
    // A tiny crown, tiara or cap stripe tells the three apart at a glance.
    const double cx = panel.center().x();
    if (rank == 13) {
      QPolygonF crown({QPointF(cx - 4, panel.top() + 5), QPointF(cx - 4, panel.top() + 1.5), QPointF(cx - 2, panel.top() + 3.2),
                       QPointF(cx, panel.top() + 1), QPointF(cx + 2, panel.top() + 3.2), QPointF(cx + 4, panel.top() + 1.5),
                       QPointF(cx + 4, panel.top() + 5)});
      p.drawPolygon(crown);
    } else if (rank == 12) {
      p.drawEllipse(QPointF(cx, panel.top() + 3.2), 3.4, 1.8);
    } else {
      p.drawRect(QRectF(cx - 4, panel.top() + 2.2, 8, 2.2));
    }
    DrawSuit(p, suit, QPointF(cx, panel.top() + 10.3), 8, colour);
  } else {
    DrawSuit(p, suit, cell.topLeft() + QPointF(12.5, 22.5), 13, colour);
  }
}

// Chooses the kind of face. The small face has to leave first, because MetricsFor would give size
// L the measures of its last row.
void DrawFace(QPainter& p, const QRectF& cell, const CardSize& size, const CardSetStyle& style, int rank, int suit) {
  if (size.letter == 'L') {
    DrawSmallFace(p, cell, style, rank, suit);
    return;
  }
  const FaceMetrics m = MetricsFor(size);
  DrawCardBase(p, cell, style, style.suit[suit]);
  DrawCornerIndex(p, cell, m, style, rank, suit);
  if (rank >= 11) {
    DrawCourt(p, cell, style, rank, suit);
  } else {
    DrawPips(p, cell, m, style, rank, suit);
  }
}

// Lays the thirteen ranks of one suit on a sheet five cells wide and three high, row by row from
// the ace. The last two cells stay white.
QImage SuitPicture(const CardSize& size, const CardSetStyle& style, int suit) {
  QImage image = NewImage(size.width * 5, size.height * 3, Qt::white);
  QPainter p;
  BeginSmooth(p, image);
  for (int rank = 1; rank <= 13; ++rank) {
    const int cellIndex = rank - 1;
    // The remainder gives the column and the whole-number quotient the row: rank 8 has index 7, so
    // column 2 of row 1.
    const QRectF cell((cellIndex % 5) * size.width, (cellIndex / 5) * size.height, size.width, size.height);
    p.save();
    // Each face is clipped to its cell so that nothing spills onto its neighbours; the restore
    // must come before the next cell sets its own clip.
    p.setClipRect(cell);
    DrawFace(p, cell, size, style, rank, suit);
    p.restore();
  }
  return image;
}

// Paints a single card rather than a sheet. The jester is centred on the card, lower at size L to
// leave the top free for the short "JK".
QImage JokerPicture(const CardSize& size, const CardSetStyle& style) {
  QImage image = NewImage(size.width, size.height, style.paper);
  QPainter p;
  BeginSmooth(p, image);
  const QRectF cell(0, 0, size.width, size.height);
  DrawCardBase(p, cell, style);
  const double w = size.width, h = size.height;
  const QColor red = style.suit[kHearts], black = style.suit[kSpades];
  if (size.letter == 'L') {
    DrawCentredText(p, "JK", LibraryFont("DejaVu Sans Condensed", 9), QPointF(8, 6.5), red);
  } else {
    // "JOKER" spelt down both corners.
    const FaceMetrics m = MetricsFor(size);
    const QFont f = LibraryFont(style.indexFamily, m.rankPx * 0.62);
    const QString word = "JOKER";
    for (int corner = 0; corner < 2; ++corner) {
      p.save();
      if (corner == 1) {
        p.translate(cell.center());
        p.rotate(180);
        p.translate(-cell.center());
      }
      for (int i = 0; i < word.size(); ++i) {
        // Letters are stacked downwards in the index column. At size S the first is centred at 11
        // * 0.7 = 7.7 and each next one 18 * 0.68 = 12.24 lower, so the fifth is at 56.66. The
        // upright word is red, the turned one black.
        DrawCentredText(p, word.mid(i, 1), f, QPointF(m.indexX, m.rankY * 0.7 + i * m.rankPx * 0.68), corner ? black : red);
      }
      p.restore();
    }
  }
  // A jester's head: three-pointed hat with bells over a ruffled collar.
  const double s = size.letter == 'L' ? w * 0.8 : w * 0.56;
  const QPointF c(w / 2, size.letter == 'L' ? h * 0.62 : h / 2);
  auto P = [&](double x, double y) { return QPointF(c.x() + x * s, c.y() + y * s); };
  const QPen outline(QColor(40, 30, 30), s / 60, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(outline);
  const QColor hats[3] = {red, QColor(40, 130, 60), QColor(40, 80, 180)};
  const QPointF tips[3] = {P(-0.48, -0.30), P(0.0, -0.62), P(0.48, -0.30)};
  // Three cones share nearly the same base and bend towards their own tips. They are painted from
  // left to right, so each later one overlaps the one before.
  for (int i = 0; i < 3; ++i) {
    QPainterPath cone;
    cone.moveTo(P(-0.22 + i * 0.02, -0.08));
    cone.quadTo(P(-0.18 + i * 0.18, -0.40), tips[i]);
    cone.quadTo(P(-0.05 + i * 0.12, -0.30), P(0.22 - (2 - i) * 0.02, -0.08));
    cone.closeSubpath();
    p.setBrush(hats[i]);
    p.drawPath(cone);
  }
  p.setBrush(style.trim);
  for (const QPointF& t : tips) p.drawEllipse(t, s * 0.07, s * 0.07);
  // Collar.
  QPainterPath ruff;
  ruff.moveTo(P(-0.34, 0.32));
  // Odd steps go down to 0.46 and even ones back to 0.32, giving four points; the ninth position
  // is -0.34 + 8 * 0.085 = 0.34, the right end of the collar.
  for (int i = 0; i <= 8; ++i) ruff.lineTo(P(-0.34 + i * 0.085, i % 2 ? 0.46 : 0.32));
  ruff.lineTo(P(0.34, 0.32));
  ruff.closeSubpath();
  p.setBrush(QColor(250, 246, 236));
  p.drawPath(ruff);
  p.setBrush(style.skin);
  // Painted after hat and collar, so the face covers the base of the hat at -0.08 and the middle
  // of the collar's upper edge at 0.32.
  p.drawEllipse(P(0, 0.1), s * 0.22, s * 0.24);
  p.setBrush(QColor(40, 30, 30));
  p.setPen(Qt::NoPen);
  p.drawEllipse(P(-0.08, 0.06), s * 0.025, s * 0.025);
  p.drawEllipse(P(0.08, 0.06), s * 0.025, s * 0.025);
  p.setPen(QPen(QColor(170, 40, 40), s / 40, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting at
  // 200 degrees and spanning 140 passes through the bottom at 270, which makes a smile.
  p.drawArc(QRectF(P(-0.1, 0.08), P(0.1, 0.22)), 200 * 16, 140 * 16);
  return image;
}

}  // namespace

// Reads all styles first, since every size goes through the whole list again. The order of the
// records matters for the joker, which takes the first style.
void AddCardFaces(RgfBuilder& rgf, const QString& assetsFolder) {
  std::vector<CardSetStyle> styles;
  for (const AssetRecord& r : ReadAssetTable(assetsFolder + "/card_sets.txt")) styles.push_back(ReadStyle(r));
  // Must follow the same suit order as CardSetStyle::suit, or pictures would be stored under the
  // wrong letter.
  static const char suitLetters[] = "HDCS";
  for (const CardSize& size : CardSizes()) {
    for (const CardSetStyle& style : styles) {
      for (int suit = 0; suit < 4; ++suit) {
        // The name joins size letter, set number and suit letter, so set "01" in spades at size S
        // is "CS01S". Passing all three to one arg call fills them in a single pass, so a percent
        // sign in a value is not taken for a placeholder.
        rgf.AddPixelBitmap(QString("C%1%2%3").arg(size.letter, style.number, QChar(suitLetters[suit])),
                      SuitPicture(size, style, suit));
      }
    }
    rgf.AddPixelBitmap("JOKER_" + size.letter, JokerPicture(size, styles.front()));
  }
}
