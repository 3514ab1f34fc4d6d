// The corner routines that round a card: which corners each one takes from
// the source, the back buffer or a colour, and how many pixels a corner is.
#include <QImage>
#include <QPoint>
#include <array>
#include <gtest/gtest.h>
#include <vector>

#include "foundation/win_types.h"
#include "tests/view/drawing_test_support.h"
#include "view/card_drawing.h"
#include "view/table_pictures.h"

namespace {

using qbtest::DrawnTable;

// Solid colours stand for places here: the source, the back buffer and the target each get their
// own fill, so a pixel read back from the target after a corner routine has run tells where it
// came from. The alpha byte is set because QImage::pixel returns opaque values for an RGB32 image,
// and the comparisons cover all four bytes.
constexpr QRgb kUntouched = 0xFFFFFFFFu;
constexpr QRgb kFromSource = 0xFFFF0000u;
constexpr QRgb kFromBuffer = 0xFF0000FFu;
constexpr QRgb kSilverEdge = 0xFFC0C0C0u;
// Passed to the routines as the width at which a corner shrinks from three pixels to one.
constexpr int kSmallWidth = 25;

using Routine = void (*)(const QImage&, const TRect&, QImage&, int, const TRect&);

// The pixels of each corner, top left, top right, bottom left, bottom right:
// the corner itself, then its horizontal and vertical neighbours.
std::array<std::vector<QPoint>, 4> CornerPixels(const TRect& r) {
  // Right and Bottom lie one past the last pixel: the card (30, 40, 101, 136) has its corners at x
  // 30 and 100, y 40 and 135.
  const int x0 = r.Left, x1 = r.Right - 1, y0 = r.Top, y1 = r.Bottom - 1;
  return {{{{x0, y0}, {x0 + 1, y0}, {x0, y0 + 1}},
           {{x1, y0}, {x1 - 1, y0}, {x1, y0 + 1}},
           {{x0, y1}, {x0 + 1, y1}, {x0, y1 - 1}},
           {{x1, y1}, {x1 - 1, y1}, {x1, y1 - 1}}}};
}

QImage Filled(QRgb colour) {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(CardCorners, EachRoutineTakesItsCornersFromItsOwnPlace) {
  DrawnTable table;
  Pictures().backBuffer.fill(kFromBuffer);
  const QImage source = Filled(kFromSource);
  const TRect sourceRect = MakeRect(0, 0, 71, 96);
  const TRect card = MakeRect(30, 40, 101, 136);
  // U marks a corner the routine must leave alone.
  const QRgb S = kFromSource, B = kFromBuffer, U = kUntouched, G = kSilverEdge;
  struct Case {
    const char* name;
    Routine routine;
    std::array<QRgb, 4> corners;
  };
  const Case cases[] = {
      {"all four", RestoreCardCorners, {S, S, S, S}},
      {"top", RestoreTopCardCorners, {S, S, U, U}},
      {"bottom", RestoreBottomCardCorners, {U, U, S, S}},
      {"over an edge", RestoreBottomLeftCornerOverEdge, {U, U, S, G}},
      {"right from the buffer", RestoreCornersRightFromBuffer, {S, B, S, B}},
      {"left from the buffer", RestoreCornersLeftFromBuffer, {B, S, B, S}},
      {"bottom right", RestoreBottomRightCorner, {U, U, U, S}},
  };
  for (const Case& c : cases) {
    // A fresh target for each case, so no corner painted by the routine before can satisfy this
    // one.
    QImage target = Filled(kUntouched);
    c.routine(source, sourceRect, target, kSmallWidth, card);
    const auto corners = CornerPixels(card);
    for (size_t k = 0; k < 4; ++k)
      for (const QPoint& p : corners[k]) EXPECT_EQ(target.pixel(p), c.corners[k]) << c.name << " corner " << k;
    // The diagonal neighbour of the top left corner, here (31, 41), is the nearest pixel outside
    // the three that a corner takes.
    EXPECT_EQ(target.pixel(card.Left + 1, card.Top + 1), kUntouched) << c.name << ": the face inside stays";
  }
}

TEST(CardCorners, ACardOfTheSmallWidthChangesOnlyItsCornerPixels) {
  DrawnTable table;
  const QImage source = Filled(kFromSource);
  const TRect small = MakeRect(30, 40, 30 + kSmallWidth, 80);
  QImage target = Filled(kUntouched);
  RestoreCardCorners(source, MakeRect(0, 0, kSmallWidth, 40), target, kSmallWidth, small);
  for (const auto& corner : CornerPixels(small)) {
    EXPECT_EQ(target.pixel(corner[0]), kFromSource);
    EXPECT_EQ(target.pixel(corner[1]), kUntouched);
    EXPECT_EQ(target.pixel(corner[2]), kUntouched);
  }
}

TEST(CardCorners, PaintingInOneColourTouchesTheSamePixelsAsRestoring) {
  DrawnTable table;
  const TColor colour = 0x00336699;
  const QImage solid = Filled(ToQColor(colour).rgb());
  // Widths 71 and 25, so both the three-pixel and the one-pixel corners are compared.
  for (const TRect& card : {MakeRect(30, 40, 101, 136), MakeRect(30, 40, 30 + kSmallWidth, 80)}) {
    QImage painted = Filled(kUntouched), restored = Filled(kUntouched);
    PaintCardCorners(colour, painted, card, kSmallWidth);
    // The solid source is as large as the target, so the card's own rectangle can serve as the
    // source rectangle too.
    RestoreCardCorners(solid, card, restored, kSmallWidth, card);
    EXPECT_EQ(painted, restored) << "width " << card.Width();
    // Without this, two routines that both drew nothing would pass as equal.
    EXPECT_NE(painted, Filled(kUntouched)) << "width " << card.Width();
  }
}

}  // namespace
