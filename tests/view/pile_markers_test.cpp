// Which marker an empty pile shows, by what the rules let be played there.
#include "view/pile_markers.h"

#include <gtest/gtest.h>

#include "engine/game_kind_hooks.h"
#include "engine/game_kind_registry.h"
#include "engine/game_rules.h"
#include "engine/state_words.h"
#include "tests/view/drawing_test_support.h"
#include "view/board_scroll_bar.h"

namespace {

using qbtest::DrawnTable;

// One empty pile and the rules that decide its marker. Several rules keep one word per pile,
// reached as the first word plus the pile's index: kFoundationBase + 2 is the base of the third
// foundation. The suffix is the name handed to TablePicture.
struct MarkerCase {
  int kind;
  int pile;
  std::vector<std::pair<int, int>> rules;  // word, value
  const char* suffix;                      // nullptr: no marker
};

TEST(FoundationHighlight, ThreeWhiteStrokesOpenAtTheBottomOnBothCanvases) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(qbtest::kKlondike, "1234567890123", "B"));
  table.DrawFull();
  // Black under the mark, so every white pixel is one it drew.
  WindowCanvas().fill(Qt::black);
  // Both canvases are made black because the highlight is drawn on each of them; white left over
  // from cards would otherwise pass for a stroke.
  Pictures().backBuffer.fill(Qt::black);
  const QImage windowBefore = WindowCanvas().copy(), bufferBefore = Pictures().backBuffer.copy();
  // Right and bottom lie one past the rectangle, so its last column is 370 and its last row 395.
  // The points below therefore use right - 1 and bottom - 1.
  const int left = 300, top = 300, right = 371, bottom = 396;
  DrawFoundationHighlight(left, top, right, bottom);
  const QRgb white = qRgb(255, 255, 255);
  struct Point {
    const char* where;
    QPoint at;
    bool marked;
  };
  const Point points[] = {
      {"top edge", {335, top}, true},       {"left edge", {left, 350}, true},
      {"right edge", {right - 1, 350}, true}, {"bottom edge", {335, bottom - 1}, false},
      {"inside", {335, 350}, false},
  };
  for (const Point& p : points) {
    const std::pair<const QImage*, const QImage*> canvases[] = {{&WindowCanvas(), &windowBefore},
                                                                 {&Pictures().backBuffer, &bufferBefore}};
    // Marked points are compared with the alpha forced to opaque, so only the colour counts. The
    // others must equal the copy taken before the drawing.
    for (const auto& [canvas, before] : canvases) {
      if (p.marked)
        EXPECT_EQ(canvas->pixel(p.at) | 0xFF000000u, white) << p.where;
      else
        EXPECT_EQ(canvas->pixel(p.at), before->pixel(p.at)) << p.where;
    }
  }
}

TEST(CardRectCorners, TakeTheBackgroundUnderTheirCorners) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(qbtest::kKlondike, "1234567890123", "B"));
  table.DrawFull();
  // Two plain colours tell the sources apart: a corner can turn green only by taking the
  // background's pixel.
  Pictures().background.fill(qRgb(10, 200, 30));
  QImage& window = WindowCanvas();
  window.fill(qRgb(255, 255, 255));
  const int left = 200, top = 150, right = 271, bottom = 246;
  // The bottom is passed before the right here, unlike the usual order of a rectangle's sides.
  RestoreCardRectCorners(window, left, top, bottom, right);
  for (const QPoint& corner : {QPoint(left, top), QPoint(right - 1, top), QPoint(left, bottom - 1),
                               QPoint(right - 1, bottom - 1)})
    EXPECT_EQ(window.pixel(corner) | 0xFF000000u, qRgb(10, 200, 30)) << corner.x() << "," << corner.y();
  EXPECT_EQ(window.pixel(left + 5, top + 5) | 0xFF000000u, qRgb(255, 255, 255)) << "the face inside stays";
}

TEST(PileMarkers, ChosenByTheRulesOfThePile) {
  DrawnTable table;
  ApplyCardSize();
  const std::vector<MarkerCase> cases = {
      // Foundations: their base rank, a queen for rule 10, else the generic marker; 94 none.
      {3, 0, {{rule::kFoundationBase, 1}}, "008"},
      {3, 2, {{rule::kFoundationBase + 2, 85}}, "008"},
      {3, 1, {{rule::kFoundationBase + 1, 90}}, "009"},
      {3, 0, {{rule::kFoundationBase, 7}}, "014"},
      {3, 3, {{rule::kFoundationBase + 3, 64}}, "020"},
      {3, 0, {{rule::kFoundationBase, 1}, {rule::kFoundationMethod, 10}}, "019"},
      {3, 0, {{rule::kFoundationBase, 50}}, "005"},
      {3, 0, {{rule::kFoundationBase, 94}}, nullptr},
      // Tableau: base rank, else any card, else nothing may go there.
      {6, 0, {{rule::kTableauEmptyFiller, 13}}, "020"},
      {6, 4, {{rule::kTableauEmptyFiller + 4, -1}}, "_TABLEAU"},
      {6, 4, {{rule::kTableauEmptyFiller + 4, 0}}, "001"},
      // Reserves.
      {5, 1, {{rule::kReserveRule + 1, 4}}, "001"},
      {5, 0, {{rule::kReserveRule, 9}}, "006"},
      {5, 2, {{rule::kReserveRule, 8}, {rule::kReserveRule + 2, 0}}, "020"},
      {5, 1, {{rule::kReserveRule + 1, 88}}, "018"},
      {5, 1, {{rule::kReserveRule + 1, 107}}, "008"},
      {5, 1, {{rule::kReserveRule + 1, 0}}, "003"},
      // Second waste; stock with redeals left and without.
      {7, 0, {}, "_WASTE"},
      {1, 0, {{rule::kRedealWhenStockEmpty, 1}, {rule::kRedealLimit, -1}}, "004"},
      {1, 0, {{rule::kRedealWhenStockEmpty, 0}, {rule::kRedealLimit, 0}}, "022"},
      // A card without a picture shows nothing.
      {4, 0, {}, nullptr},
  };
  for (const MarkerCase& c : cases) {
    // Without the reset a rule set by one case would still hold in the next: the kFoundationMethod
    // of 10, which gives "019", would reach the foundation case that expects "005".
    ResetGameRules();
    for (const auto& [word, value] : c.rules) GameRules().Set(word, value);
    const QImage* marker = EmptyPileMarkerPicture(c.kind, c.pile);
    if (!c.suffix) {
      EXPECT_EQ(marker, nullptr) << "kind " << c.kind;
      // No picture is wanted, so there is nothing to compare and the checks below are skipped.
      continue;
    }
    ASSERT_NE(marker, nullptr) << "kind " << c.kind << " " << c.suffix;
    // Compares addresses, not pixels: the marker must be the very picture that TablePicture holds,
    // which also tells apart two pictures that happen to look alike.
    EXPECT_EQ(marker, &TablePicture(c.suffix)) << "kind " << c.kind << " wants " << c.suffix;
  }
}

TEST(PileMarkers, TheStockCountsThePassesAgainstTheRedealLimit) {
  DrawnTable table;
  ApplyCardSize();
  ResetGameRules();
  GameRules().Set(rule::kRedealWhenStockEmpty, 1);
  // Two passes are allowed. With one counted a redeal is left and the marker is "004"; with two
  // counted the limit is reached and it becomes "022".
  GameRules().Set(rule::kRedealLimit, 2);
  MainGame().SetWord(state::kStockPassCount, 1);
  EXPECT_EQ(EmptyPileMarkerPicture(1, 0), &TablePicture("004"));
  MainGame().SetWord(state::kStockPassCount, 2);
  EXPECT_EQ(EmptyPileMarkerPicture(1, 0), &TablePicture("022"));
}

// What the table shows of a kind comes from its table: a kind made in the
// test alone gets its own stock picture and a table that scrolls.
TEST(PileMarkers, AKindsOwnStockPictureAndScrollingComeFromItsTable) {
  constexpr int kFakeCode = 97;
  DrawnTable table;
  ApplyCardSize();
  ResetGameRules();
  GameRules().Set(rule::kSpecialGameCode, kFakeCode);
  GameRules().Set(rule::kRedealWhenStockEmpty, 1);
  GameRules().Set(rule::kRedealLimit, -1);
  GameRules().Set(rule::kTableauFanMode, 2);  // fanned across: no scrolling of its own
  // The same rules are first tried without the kind registered. They give the ordinary marker and
  // no scrolling, so the different answers further down can only come from the two hooks.
  ASSERT_EQ(EmptyPileMarkerPicture(1, 0), &TablePicture("004"));
  ASSERT_FALSE(GameMayScroll());
  // Starts from the common hooks and changes two settings, so everything else about the made-up
  // kind behaves as for an ordinary game.
  GameKindHooks hooks = CommonKindHooks();
  hooks.drawing.stockShowsItsOwnPicture = true;
  hooks.drawing.tableScrolls = true;
  // Registers the kind for as long as this object lives. The rules already carry its code, so the
  // next question asked finds the new hooks without another deal.
  ScopedGameKind fake(kFakeCode, hooks);
  const QImage* stock = EmptyPileMarkerPicture(1, 0);
  // Stops on a null pointer, because isNull() is called through it below. Which picture comes back
  // is left open; it only has to differ from both ordinary markers and hold an image.
  ASSERT_NE(stock, nullptr);
  EXPECT_NE(stock, &TablePicture("004"));
  EXPECT_NE(stock, &TablePicture("022"));
  EXPECT_FALSE(stock->isNull());
  EXPECT_TRUE(GameMayScroll());
}

}  // namespace
