// The table as the drawing paints it, checked pixel by pixel with signature
// card faces: every visible card at its place, rounded corners showing the
// background, incremental redraws equal to a full redraw, and the window
// showing the back buffer at the scroll position.
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/rule_values.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "platform/ini_file.h"
#include "tests/support/project_games.h"
#include "tests/view/drawing_test_support.h"
#include "view/board_scroll_bar.h"
#include "view/canvas_ops.h"
#include "view/card_geometry.h"
#include "view/card_images.h"
#include "view/drag_image.h"
#include "view/pile_markers.h"
#include "view/table_drawing_hooks.h"
#include "view/table_pictures.h"
#include "view/table_piles.h"

namespace {

using qbtest::DrawnTable;
using qbtest::ExpectSameImage;
using qbtest::FullRedraw;
using qbtest::SignatureAt;

using qbtest::kKlondike;
using qbtest::kFreecell;
using qbtest::kSpiderOneSuit;

// What a pile shows at one of its cards: the card's picture or the back.
int ExpectedSignature(const PileRef& pile, int code) {
  // For the stock group the rules decide between face and back, whatever the card's own flag says;
  // elsewhere the code's face-down state decides. The result -2 stands for a back, while
  // SignatureAt gives -1 for a pixel that belongs to no card.
  if (IsStockGroup(pile)) {
    const bool back = (pile.kind == kKindStock && Rule(rule::kStockFaceDown) != 0) || (pile.kind == kKindWaste && Rule(rule::kVisibleStockFaceDown) != 0);
    return back ? -2 : CardImageIndex(code);
  }
  return IsCardFaceDown(code) ? -2 : CardImageIndex(code);
}

// A point of the card at `place` that no later card of its pile covers.
std::optional<QPoint> VisiblePoint(const PileRef& pile, int place) {
  // The next card of a fan hides all but a strip of this one, so the point is taken halfway
  // between the two edges: tops at 100 and 130 give y 115. A stock group is asked about its top
  // card alone, so the centre will do. If the next card lies neither lower nor further right, no
  // point is offered and the caller skips the card.
  const QRect card = CardPlaceRect(pile, place);
  if (IsStockGroup(pile) || place == CardCountOf(pile) - 1) return card.center();
  const QRect next = CardPlaceRect(pile, place + 1);
  if (next.top() > card.top()) return QPoint(card.center().x(), (card.top() + next.top()) / 2);
  if (next.left() > card.left()) return QPoint((card.left() + next.left()) / 2, card.center().y());
  return std::nullopt;
}

// Every card that shows is the right card at its place on the window.
void ExpectEveryVisibleCardInPlace(const std::string& what) {
  const QImage& window = WindowCanvas();
  int checked = 0;
  for (const PileRef& pile : PilesInDrawingOrder()) {
    if (!PilePresent(pile)) continue;
    const std::string& cards = PileCards(pile);
    const int count = CardCountOf(pile);
    // In a stock group the cards lie on one another, so the loop starts at the last one. With an
    // empty group that start is -1 and the body still runs once; the test on the code below has to
    // drop it.
    for (int place = IsStockGroup(pile) ? count - 1 : 0; place < count; ++place) {
      const int code = CardAt(cards, place);
      const std::optional<QPoint> at = VisiblePoint(pile, place);
      // Cards beyond the window's edge are passed over, because reading a pixel outside a QImage
      // gives no usable colour.
      if (code <= 0 || !at || !window.rect().contains(*at)) continue;
      EXPECT_EQ(SignatureAt(window.pixel(*at)), ExpectedSignature(pile, code))
          << what << ": " << PileNameOf(pile) << " card " << code << " at place " << place;
      ++checked;
    }
  }
  // Without this floor a table on which nothing was found to check would pass.
  EXPECT_GT(checked, 10) << what;
}

// The corners of the bottom card of every tableau pile, and the bottom
// corners of every tableau top card, show the background under them.
void ExpectCornersShowTheBackground(const std::string& what) {
  const QImage& window = WindowCanvas();
  const QImage& background = Pictures().background;
  const int scroll = ScrollPosition();
  for (int i = 0; i < Rule(rule::kTableauCount); ++i) {
    const PileRef pile{kKindTableau, i};
    const int count = CardCountOf(pile);
    if (!PilePresent(pile) || count == 0) continue;
    // The window starts at the scroll position while the background is kept in table coordinates,
    // so the scroll is added to y before the two are compared.
    auto expectBackground = [&](const QPoint& p, const char* corner) {
      if (!window.rect().contains(p)) return;
      EXPECT_EQ(window.pixel(p), background.pixel(p + QPoint(0, scroll)))
          << what << ": " << PileNameOf(pile) << " " << corner << " corner at " << p.x() << "," << p.y();
    };
    // QRect's corner points are inclusive: topRight() is at left + width - 1, which is still a
    // pixel of the card and not the one beside it.
    const QRect bottom = CardPlaceRect(pile, 0);
    expectBackground(bottom.topLeft(), "top left");
    expectBackground(bottom.topRight(), "top right");
    // The upper corners of this card are not checked, since in a fan they lie over the card
    // beneath and not over the background. With a single card both rectangles are the same and all
    // four corners are covered.
    const QRect top = CardPlaceRect(pile, count - 1);
    expectBackground(top.bottomLeft(), "bottom left");
    expectBackground(top.bottomRight(), "bottom right");
    // Just inside the corner the card itself shows.
    EXPECT_NE(SignatureAt(window.pixel(top.bottomLeft() + QPoint(3, -3))), -1) << what << " " << PileNameOf(pile);
  }
}

// One parameter set; both values go to Deal, which takes the size as the letter of the card size
// setting.
struct GameAtSize {
  int game;
  const char* size;
};

class EveryCardInPlace : public ::testing::TestWithParam<GameAtSize> {};

TEST_P(EveryCardInPlace, OnTheWindowWithRoundedCorners) {
  DrawnTable table;
  DrawnTable::UseFadedBackground();
  ASSERT_TRUE(table.Deal(GetParam().game, "1234567890123", GetParam().size));
  // The signature faces go in after the deal, which takes the card size, and before the drawing
  // that has to use them.
  qbtest::InstallSignatureFaces();
  table.DrawFull();
  const std::string what = "game " + std::to_string(GetParam().game) + " size " + GetParam().size;
  ExpectEveryVisibleCardInPlace(what);
  ExpectCornersShowTheBackground(what);
  // The window shows the back buffer as it is.
  EXPECT_EQ(WindowCanvas(), Pictures().backBuffer.copy(WindowCanvas().rect()));
}

INSTANTIATE_TEST_SUITE_P(Games, EveryCardInPlace,
                         ::testing::Values(GameAtSize{kKlondike, "S"}, GameAtSize{kKlondike, "B"},
                                           GameAtSize{kKlondike, "M"}, GameAtSize{kKlondike, "L"},
                                           GameAtSize{kFreecell, "S"}, GameAtSize{kFreecell, "B"},
                                           GameAtSize{kFreecell, "M"}, GameAtSize{kFreecell, "L"},
                                           GameAtSize{kSpiderOneSuit, "S"}, GameAtSize{kSpiderOneSuit, "B"},
                                           GameAtSize{kSpiderOneSuit, "M"}, GameAtSize{kSpiderOneSuit, "L"}));

// Moves the top card (or the run above `run` cards from the top) of one
// tableau pile onto another, turns the newly uncovered card face up, and
// redraws both piles the way a move does.
void MoveTopCards(int from, int to, int run) {
  // A pile is a string of three digits a card, so "001002" holds two cards and the size divided by
  // 3 is the count. Both names are references, so the edits below change the engine's own piles.
  std::string& source = Engine().tableau[static_cast<size_t>(from)];
  std::string& target = Engine().tableau[static_cast<size_t>(to)];
  const int count = static_cast<int>(source.size() / 3);
  // Asking for more cards than the pile has moves the whole pile, and an empty pile makes the call
  // do nothing.
  run = std::min(run, count);
  if (run == 0) return;
  // Taken as copies before the edits, because the redraw after the move is given each pile's old
  // contents beside its new ones.
  const std::string oldSource = source, oldTarget = target;
  const std::string moving = source.substr(source.size() - static_cast<size_t>(run) * 3);
  // Called while the source still holds the run, with the run's lowest card: from "005012031" and
  // a run of 2, moving is "012031" and the code passed is 12.
  RedrawPileWithoutCard(StrToIntDef(moving.substr(0, 3), 0), false);
  source.resize(source.size() - moving.size());
  target += moving;
  // The flag must be set before the redraws below, or the uncovered card would be painted with its
  // old face.
  if (!source.empty()) SetCardFaceFlag(Engine().cardList, StrToIntDef(source.substr(source.size() - 3), 0), '1');
  RedrawPileAfterMove(source, oldSource, 0, WindowCanvas(), {kKindTableau, from});
  RedrawPileAfterMove(target, oldTarget, 0, WindowCanvas(), {kKindTableau, to});
}

class IncrementalRedraw : public ::testing::TestWithParam<GameAtSize> {};

TEST_P(IncrementalRedraw, AfterMovesEqualsAFullRedraw) {
  DrawnTable table(1024, 900);
  DrawnTable::UseFadedBackground();
  ASSERT_TRUE(table.Deal(GetParam().game, "9876543210987", GetParam().size));
  table.DrawFull();
  // A fixed seed with a generator whose sequence the standard defines makes the same moves on each
  // run, so the move named in a failure can be repeated.
  std::mt19937 random(7);
  const int piles = Rule(rule::kTableauCount);
  for (int move = 0; move < 25; ++move) {
    // Part of the moves run scrolled: every y then passes through the offset.
    const int scroll = move % 3 == 0 ? 37 : 0;
    // The position goes in before ApplyScrollOffset, which takes no position of its own.
    GetTableViewHost().ScrollBar().SetPosition(scroll);
    ApplyScrollOffset(false, true);
    const int from = static_cast<int>(random() % piles);
    const int to = static_cast<int>(random() % piles);
    // With equal indexes both references in MoveTopCards would name one string and the pile would
    // end as it began. The scroll set above stays until the next round sets its own.
    if (from == to) continue;
    MoveTopCards(from, to, 1 + static_cast<int>(random() % 3));
    const std::string what = "move " + std::to_string(move) + " from " + std::to_string(from) + " to " +
                             std::to_string(to) + " scrolled " + std::to_string(scroll);
    // A deep copy, taken before FullRedraw paints the table again, so the incremental result is
    // still there to compare with.
    const QImage incremental = Pictures().backBuffer.copy();
    // The window shows the back buffer at the scroll position.
    ExpectSameImage(WindowCanvas(), incremental.copy(WindowCanvas().rect().translated(0, scroll)), what + " window");
    ExpectSameImage(incremental, FullRedraw(), what);
    // A fatal failure inside a helper returns from that helper alone; without this check the loop
    // would go on and repeat the same difference for each later move.
    if (HasFatalFailure()) return;
    GetTableViewHost().ScrollBar().SetPosition(0);
    ApplyScrollOffset(false, false);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, IncrementalRedraw,
                         ::testing::Values(GameAtSize{kKlondike, "B"}, GameAtSize{kFreecell, "M"},
                                           GameAtSize{kSpiderOneSuit, "S"}, GameAtSize{kKlondike, "L"}));

TEST(CardDrawing, SameCardOnWindowAndBackBufferWhileScrolled) {
  DrawnTable table;
  DrawnTable::UseFadedBackground();
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  GetTableViewHost().ScrollBar().SetPosition(60);
  ApplyScrollOffset(false, false);
  ShowBackBuffer();
  // A card dropped on empty table, drawn on both targets at window y 400.
  DrawCard(5, 300, 400, {kKindTableau, 0}, WindowCanvas(), false);
  // Both calls pass window coordinates. For the back buffer the drawing adds the scroll itself, so
  // y 400 lands on table row 460, which is what the comparison below reads.
  DrawCard(5, 300, 400, {kKindTableau, 0}, Pictures().backBuffer, false);
  // The five pixels of margin also catch paint that spills outside the card on one target and not
  // on the other.
  for (int y = 395; y < 400 + CardHeight() + 5; ++y)
    for (int x = 295; x < 300 + CardWidth() + 5; ++x)
      ASSERT_EQ(WindowCanvas().pixel(x, y), Pictures().backBuffer.pixel(x, y + 60)) << x << "," << y;
  // Its bottom corner shows the faded background of its own table row.
  EXPECT_EQ(WindowCanvas().pixel(300, 400 + CardHeight() - 1),
            Pictures().background.pixel(300, 460 + CardHeight() - 1));
}

TEST(CardDrawing, SmallCardsRoundOnePixelACornerOthersThree) {
  for (const char* size : {"L", "M"}) {
    DrawnTable table;
    ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", size));
    qbtest::InstallSignatureFaces();
    table.DrawFull();
    QImage& window = WindowCanvas();
    // Drawn at a known spot, so the corner pixel and its neighbours to the right and below can be
    // named directly.
    DrawCard(1, 500, 500, {kKindTableau, 0}, window, false);
    int changed = 0;
    for (const QPoint& p : {QPoint(500, 500), QPoint(501, 500), QPoint(500, 501)})
      changed += SignatureAt(window.pixel(p)) == -1;
    // At size "L" just one of the three pixels is left to the background; at size "M" all three
    // are.
    EXPECT_EQ(changed, std::string(size) == "L" ? 1 : 3) << size;
  }
}

TEST(CardDrawing, AbsentPlacesDrawNothingAndLeaveTheScrollExtent) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  const QImage before = Pictures().backBuffer.copy();
  const int extent = MainGame().Word(state::kTableExtent);
  // Each of the three calls has one coordinate at -10000 or below, either x or y, and that alone
  // marks the place as absent. The extent must stay too, or a hidden pile could make the table
  // scroll.
  DrawCardBack(-10000, 100, CardHeight(), Pictures().backBuffer, false);
  DrawCard(7, 100, -10001, {kKindTableau, 0}, Pictures().backBuffer, false);
  DrawEmptyPileMarker(6, -10002, 50, Pictures().backBuffer, 0);
  EXPECT_EQ(Pictures().backBuffer, before);
  EXPECT_EQ(MainGame().Word(state::kTableExtent), extent);
}

TEST(CardDrawing, ScrollExtentFollowsTheLowestCard) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  int lowest = 0;
  // The tableau alone is searched, which suits a fresh Klondike deal, where no other pile reaches
  // lower than the columns.
  for (int i = 0; i < Rule(rule::kTableauCount); ++i) lowest = std::max(lowest, GetPileBottom({kKindTableau, i}));
  EXPECT_EQ(MainGame().Word(state::kTableExtent), lowest);
}

TEST(PileDrawing, RemovingTheOnlyCardOfAColumnLeavesItsMarker) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  const PileRef first{kKindTableau, 0};
  ASSERT_EQ(CardCountOf(first), 1);
  // The origin and the code are read before the removal, while the card is still in its pile.
  const QPoint at = PileOrigin(first);
  const int code = CardAt(PileCards(first), 0);
  RemoveCardAndRedrawPile(code, true);
  EXPECT_EQ(CardCountOf(first), 0);
  // The buffer is compared with the marker picture itself, at the same offset from the pile's
  // origin, so both the choice of marker and its position are checked.
  const QImage* marker = EmptyPileMarkerPicture(6, 0);
  ASSERT_NE(marker, nullptr);
  const QPoint centre = at + QPoint(CardWidth() / 2, CardHeight() / 2);
  EXPECT_EQ(Pictures().backBuffer.pixel(centre), marker->pixel(CardWidth() / 2, CardHeight() / 2));
  // Picking a card up redraws the pile without it but keeps the lists.
  const PileRef second{kKindTableau, 1};
  // Held by value, so that the comparison after the redraw is not a string compared with itself.
  const std::string kept = PileCards(second);
  RedrawPileWithoutCard(CardAt(kept, 1), true);
  EXPECT_EQ(PileCards(second), kept);
}

TEST(PileDrawing, MarkersOverAPictureShadeItAndKeepTheirSymbol) {
  DrawnTable table;
  DrawnTable::UseFadedBackground();
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  const PileRef first{kKindTableau, 0};
  const QPoint at = PileOrigin(first);
  RemoveCardAndRedrawPile(CardAt(PileCards(first), 0), true);
  const QImage& marker = *EmptyPileMarkerPicture(6, 0);
  // The slot is the marker's commonest colour, the symbol its palest.
  std::map<QRgb, int> counts;
  for (int y = 0; y < marker.height(); ++y)
    for (int x = 0; x < marker.width(); ++x) ++counts[marker.pixel(x, y)];
  // The pixels were counted by colour; the colour with the highest count is taken as the slot,
  // since the symbol and the edges cover less of the marker.
  const QRgb slot = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  QPoint slotPoint(-1, -1), symbolPoint(-1, -1);
  // The four outer rows and columns are left out, so neither sample point falls on a rounded
  // corner.
  for (int y = 4; y < marker.height() - 4; ++y)
    for (int x = 4; x < marker.width() - 4; ++x) {
      // The first slot pixel found is kept, while the symbol point moves on to the last match.
      // Both start at -1, which the asserts below read as not found.
      if (marker.pixel(x, y) == slot && slotPoint.x() < 0) slotPoint = QPoint(x, y);
      if (qGreen(marker.pixel(x, y)) > 200) symbolPoint = QPoint(x, y);
    }
  ASSERT_GE(slotPoint.x(), 0);
  ASSERT_GE(symbolPoint.x(), 0);
  const QRgb under = Pictures().background.pixel(at + slotPoint);
  const QRgb shaded = Pictures().backBuffer.pixel(at + slotPoint);
  // Shading is integer arithmetic that rounds down: a channel of 200 becomes 140 and one of 99
  // becomes 69.
  EXPECT_EQ(qRed(shaded), qRed(under) * 7 / 10);
  EXPECT_EQ(qBlue(shaded), qBlue(under) * 7 / 10);
  // The symbol must not be shaded as the slot is: a green of 201 taken down to seven tenths would
  // be 140 and fail here.
  EXPECT_GT(qGreen(Pictures().backBuffer.pixel(at + symbolPoint)), 180);
  // Every bare slot pixel is the picture under it shaded, wherever the
  // picture's colour changes (the rounded corners show the table itself).
  int bare = 0, wrong = 0;
  // The marker and the card may differ in size, so the smaller of each dimension bounds the
  // comparison.
  const int width = std::min(marker.width(), CardWidth()), height = std::min(marker.height(), CardHeight());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const QPoint p(x, y);
      // The distances to the nearest side and to the nearest top or bottom edge are added: (0, 3)
      // gives 3 and counts as corner, (2, 2) gives 4 and does not.
      const bool corner = std::min(x, width - 1 - x) + std::min(y, height - 1 - y) < 4;
      if (corner || marker.pixel(p) != slot || !Pictures().background.rect().contains(at + p)) continue;
      const QRgb below = Pictures().background.pixel(at + p);
      const QRgb drawn = Pictures().backBuffer.pixel(at + p);
      ++bare;
      if (drawn != qRgb(qRed(below) * 7 / 10, qGreen(below) * 7 / 10, qBlue(below) * 7 / 10)) ++wrong;
    }
  // Makes sure the zero below is the result of a real comparison, over more than a quarter of the
  // marker's area.
  EXPECT_GT(bare, marker.width() * marker.height() / 4);
  EXPECT_EQ(wrong, 0) << "of " << bare << " bare slot pixels";
}

TEST(PileDrawing, PileEdgesDoNotCreepWhenDrawnAgain) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  const QPoint first = PileOrigin(StockGroupPile(0));
  // The edge offset has to be taken from the saved place each time; taken from the place last
  // drawn, the pile would move further up and left with every call.
  for (int i = 0; i < 5; ++i) DrawPileTop(StockGroupPile(0), Pictures().backBuffer);
  EXPECT_EQ(PileOrigin(StockGroupPile(0)), first);
  // 24 cards give an edge; the stock sits up and left of its laid-out place by it.
  EXPECT_LT(first.x(), MainGame().Word(state::kStockGroupSavedLeft));
  // The edge runs diagonally, so the shift is the same in x and in y.
  EXPECT_EQ(MainGame().Word(state::kStockGroupSavedLeft) - first.x(), MainGame().Word(state::kStockGroupSavedTop) - first.y());
  // An emptied stock loses its edge and goes back to its place.
  Engine().stockGroup[0].clear();
  DrawPileTop(StockGroupPile(0), Pictures().backBuffer);
  EXPECT_EQ(PileOrigin(StockGroupPile(0)), QPoint(MainGame().Word(state::kStockGroupSavedLeft), MainGame().Word(state::kStockGroupSavedTop)));
}

TEST(PileDrawing, EdgeDepthIsCappedAndAbsentBelowTwoCards) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kSpiderOneSuit, "1234567890123", "B"));
  table.DrawFull();
  QImage& buffer = Pictures().backBuffer;
  EXPECT_EQ(DrawPileThickness(buffer, {kKindStock, 0}, 1), 0);
  EXPECT_EQ(DrawPileThickness(buffer, {kKindStock, 0}, 2), 1);
  EXPECT_EQ(DrawPileThickness(buffer, {kKindStock, 0}, 50), 9);
  // The depth grows more slowly than the count: 2 cards give 1, 50 give 9 and 104 give 14. This is
  // the last stock call before the origin is read, so the 14 pixels expected there come from it.
  EXPECT_EQ(DrawPileThickness(buffer, {kKindStock, 0}, 104), 14);
  // The edge ends where the laid-out card would have ended.
  EXPECT_EQ(PileOrigin(StockGroupPile(0)), QPoint(MainGame().Word(state::kStockGroupSavedLeft) - 14, MainGame().Word(state::kStockGroupSavedTop) - 14));
  EXPECT_EQ(DrawPileThickness(buffer, {kKindFoundation, 0}, 1), 0);
  // A foundation stays flat, with 13 and 104 cards alike giving 2.
  EXPECT_EQ(DrawPileThickness(buffer, {kKindFoundation, 0}, 13), 2);
  EXPECT_EQ(DrawPileThickness(buffer, {kKindFoundation, 0}, 104), 2);
  // Size "S" reaches the cap of 15, size "L" stays thin.
  for (const auto& [size, deepest] : {std::pair{"S", 15}, std::pair{"L", 5}}) {
    SetCfgField(cfg_field::kCardSize, size);
    // Writing the setting does not resize anything by itself; the new size counts once it is
    // applied, and the depth is measured after that.
    ApplyCardSize();
    EXPECT_EQ(DrawPileThickness(buffer, {kKindStock, 0}, 104), deepest) << size;
  }
}

TEST(PileDrawing, AWholePileRedrawsBottomFirstAndAFoundationOnlyItsTop) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  qbtest::InstallSignatureFaces();
  Engine().foundations[0] = "001002";
  // The two cards were put on the foundation by hand, so their flags are set as well; otherwise
  // they could be drawn as backs and the signature check below would miss them.
  for (int code : {1, 2}) SetCardFaceFlag(Engine().cardList, code, '1');
  table.DrawFull();
  const QImage full = Pictures().backBuffer.copy();
  const PileRef column{kKindTableau, 6}, neighbour{kKindTableau, 5}, foundation{kKindFoundation, 0};
  ASSERT_EQ(CardCountOf(column), 7);
  // The buffer is wiped to the bare background and one pile is drawn on it, so whatever else shows
  // up was painted without being asked for. A copy is returned because the next call wipes the
  // buffer again.
  auto redrawnAlone = [](const PileRef& pile) {
    DrawTableBackground(Pictures().backBuffer);
    DrawPileCards(pile, Pictures().backBuffer);
    return Pictures().backBuffer.copy();
  };

  const QImage alone = redrawnAlone(column);
  for (int place = 0; place < 7; ++place) {
    // Five pixels below a card's top lies in the strip its successor leaves free. Were the pile
    // drawn top card first, the lower cards would cover these strips.
    const QPoint inside = CardPlaceRect(column, place).topLeft() + QPoint(CardWidth() / 2, 5);
    EXPECT_EQ(alone.pixel(inside), full.pixel(inside)) << "place " << place;
  }
  EXPECT_EQ(SignatureAt(alone.pixel(CardPlaceRect(column, 0).topLeft() + QPoint(CardWidth() / 2, 5))), -2);
  EXPECT_EQ(SignatureAt(alone.pixel(CardPlaceRect(column, 6).center())),
            SignatureAt(full.pixel(CardPlaceRect(column, 6).center())));
  EXPECT_EQ(SignatureAt(alone.pixel(CardPlaceRect(neighbour, 0).center())), -1) << "only the pile asked for";

  const QPoint foundationTop = CardPlaceRect(foundation, 1).center();
  EXPECT_EQ(SignatureAt(redrawnAlone(foundation).pixel(foundationTop)), CardImageIndex(2));
  // The sample point was worked out before this change and is kept, so the second check looks at
  // the very spot where the card showed a moment ago.
  GameRules().Set(rule::kFoundationFanMode, fan_mode::kRight);
  EXPECT_EQ(SignatureAt(redrawnAlone(foundation).pixel(foundationTop)), -1) << "nothing in the rightward style";
}

TEST(Highlights, InvertingTwiceRestoresTheCard) {
  DrawnTable table;
  DrawnTable::UseFadedBackground();
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  const QImage before = Pictures().backBuffer.copy();
  const QRect r = CardPlaceRect({kKindTableau, 3}, 3);
  // TRect excludes its right and bottom edges while QRect::right() is the last pixel inside, so
  // the edges are built from left + width and top + height. Using right() would leave one column
  // unhighlighted.
  const TRect card = MakeRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
  // Called with the window and the window's coordinates, it must invert the back buffer too, or
  // the next show would lose the highlight.
  HighlightCard(WindowCanvas(), false, card);
  EXPECT_NE(Pictures().backBuffer, before);
  // The XOR flips the three colour channels and leaves the alpha alone: 200 becomes 55, and a
  // second pass gives 200 again.
  EXPECT_EQ(Pictures().backBuffer.pixel(r.center()), before.pixel(r.center()) ^ 0x00FFFFFFu);
  HighlightCard(WindowCanvas(), false, card);
  EXPECT_EQ(Pictures().backBuffer, before);
}

TEST(Highlights, SelectedCardsOfFoundationOneShowHighlightedAtTheirPlaces) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  qbtest::InstallSignatureFaces();
  table.DrawFull();
  GameRules().Set(rule::kSelectAndRemove, 1);
  // In these games the first foundation only keeps the selection.
  MainGame().SetFoundationLeft(0, -10001);
  MainGame().SetFoundationTop(0, -10001);
  const std::string& third = PileCards({kKindTableau, 2});
  const int code = CardAt(third, CardCountOf({kKindTableau, 2}) - 1);
  // Selecting copies the code and leaves the card in its column, so for now it stands in both
  // lists. It is padded to three digits, as the pile strings need: 7 becomes "007".
  Engine().foundations[0] = IntToStrZero(code, 3);
  const QImage before = Pictures().backBuffer.copy();
  const QRect place = CardPlaceRect({kKindTableau, 2}, CardCountOf({kKindTableau, 2}) - 1);
  RedrawFoundationOneCards(Pictures().backBuffer, false);
  EXPECT_EQ(Pictures().backBuffer.pixel(place.center()), before.pixel(place.center()) ^ 0x00FFFFFFu);
  // Emptying the list is half of the work; the highlighted card must also be drawn plain again, on
  // the buffer and on the window.
  ClearFoundationOneCards();
  EXPECT_TRUE(Engine().foundations[0].empty());
  EXPECT_EQ(SignatureAt(Pictures().backBuffer.pixel(place.center())), CardImageIndex(code));
  EXPECT_EQ(SignatureAt(WindowCanvas().pixel(place.center())), CardImageIndex(code));
}

TEST(Highlights, FoundationMarksByStyle) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  QImage& buffer = Pictures().backBuffer;
  const QImage before = buffer.copy();
  // After the position, size and canvas come the style, the colour index and the flag for a full
  // mark.
  DrawFoundationMark(100, 100, CardWidth(), CardHeight(), buffer, 0, 3, true);
  EXPECT_EQ(buffer, before) << "style 0 draws nothing even with a colour";
  DrawFoundationMark(100, 100, CardWidth(), CardHeight(), buffer, 2, 3, false);
  EXPECT_EQ(buffer.pixel(120, 120), ToQColor(HighlightColor(3)).rgb());
  EXPECT_EQ(buffer.pixel(100, 100), before.pixel(100, 100)) << "without full the mark starts one pixel in";
  EXPECT_EQ(buffer.pixel(101, 101), ToQColor(HighlightColor(3)).rgb());
}

TEST(Highlights, CompletedFoundationsGetThePlayersMark) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  platform::IniFile config(CfgFilePath());
  config.WriteString("Preference", "HighLights_Foundations_Mark", "2");
  config.WriteString("Preference", "HighLights_Foundations_Color", "5");
  GameRules().Set(rule::kFoundationCompleteAt, 13);
  // A foundation's own number is found at the base index plus its position. Here -1 passes the
  // decision to the capacity word set next, so two cards complete this foundation.
  GameRules().Set(rule::kFoundationCompleteAt + 1, -1);
  GameRules().Set(rule::kFoundationCapacity, 2);
  for (int code = 1; code <= 13; ++code) Engine().foundations[0] += IntToStrZero(code, 3);
  Engine().foundations[1] = "014015";
  Engine().foundations[2] = "027";
  // The third foundation holds one card and needs two, the case that must stay unmarked.
  GameRules().Set(rule::kFoundationCompleteAt + 2, 2);
  // The piles were filled behind the drawing's back, so their tops are painted before the marks go
  // over them.
  for (int i = 0; i < 3; ++i) DrawPileTop({kKindFoundation, i}, Pictures().backBuffer);
  HighlightFoundations(-1);
  const QRgb mark = ToQColor(HighlightColor(5)).rgb();
  // The centre of the top card, worked out from the current count, since the pile's edge depends
  // on how many cards it holds.
  auto centre = [](int i) { return CardPlaceRect({kKindFoundation, i}, CardCountOf({kKindFoundation, i}) - 1).center(); };
  EXPECT_EQ(Pictures().backBuffer.pixel(centre(0)), mark) << "13 of 13";
  EXPECT_EQ(Pictures().backBuffer.pixel(centre(1)), mark) << "word 117 of -1 counts by word 32";
  EXPECT_NE(Pictures().backBuffer.pixel(centre(2)), mark) << "1 of 2";
  EXPECT_EQ(WindowCanvas().pixel(centre(0)), mark);
}

TEST(DragImage, MovesOnlyWhenItMovesAndRepairsWhatItUncovers) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  qbtest::InstallSignatureFaces();
  table.DrawFull();
  DragImage() = qbtest::SignatureCard(qbtest::SignatureOf(20), CardWidth(), CardHeight());
  // The picture, its height, the drag rectangles and the two position words together describe a
  // drag in progress; MoveDragImage works from this state, so all of it is set before the first
  // call.
  Drag().dragHeight = CardHeight();
  SetDragRects(400, 400, 400 + CardWidth(), 400 + CardHeight());
  MainGame().SetWord(state::kDragImageX, 400);
  MainGame().SetWord(state::kDragImageY, 400);
  const QImage shown = WindowCanvas().copy();
  // The target equals the stored position, so the call reports false and leaves the window
  // untouched.
  EXPECT_FALSE(MoveDragImage(400, 400, false, false));
  EXPECT_EQ(WindowCanvas(), shown);
  // Moving by 30 and 20 uncovers a strip 30 wide at the left and one 20 high at the top; the point
  // (405, 405) read below lies in both.
  ASSERT_TRUE(MoveDragImage(430, 420, false, false));
  EXPECT_EQ(SignatureAt(WindowCanvas().pixel(430 + CardWidth() / 2, 420 + CardHeight() / 2)), 20);
  // The strips it left show the table again, from the back buffer.
  EXPECT_EQ(WindowCanvas().pixel(405, 405), Pictures().backBuffer.pixel(405, 405));
  // The stored position must follow the picture, as the next move compares with it and repairs
  // from it.
  EXPECT_EQ(MainGame().Word(state::kDragImageX), 430);
  EXPECT_EQ(MainGame().Word(state::kDragImageY), 420);
  // Left on the buffer, it is part of the table.
  ASSERT_TRUE(MoveDragImage(200, 500, true, true));
  // The earlier moves went to the window alone. This one asked for the picture to be left, so the
  // back buffer holds it too.
  EXPECT_EQ(SignatureAt(Pictures().backBuffer.pixel(200 + CardWidth() / 2, 500 + CardHeight() / 2)), 20);
}

// A card lifted off the table casts its shadow unless "Cards_Shadowed" is
// "N": a value written by hand ("y", "1") still means a shadow.
TEST(DragImage, CastsAShadowForEveryValueButN) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  qbtest::InstallSignatureFaces();
  struct Case {
    const char* value;
    bool shadow;
  };
  const Case cases[] = {{"Y", true}, {"y", true}, {"1", true}, {"", true}, {"N", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Cards_Shadowed \"") + c.value + "\"");
    // Wipes the card and shadow of the previous round from the window, so the corner pixel is
    // judged for this value alone.
    table.DrawFull();
    SetCfgField(cfg_field::kCardsShadowed, c.value);
    DragImage() = qbtest::SignatureCard(qbtest::SignatureOf(20), CardWidth(), CardHeight());
    Drag().dragHeight = CardHeight();
    SetDragRects(400, 400, 400 + CardWidth(), 400 + CardHeight());
    MainGame().SetWord(state::kDragImageX, 400);
    MainGame().SetWord(state::kDragImageY, 400);
    ASSERT_TRUE(MoveDragImage(430, 420, false, false));
    // The corner pixel just past the card's bottom right is the shadow's.
    const QPoint corner(430 + CardWidth(), 420 + CardHeight());
    // Opaque black is the shadow. The two checks are opposites: with a shadow the pixel is black
    // and differs from the buffer, without one it equals the buffer and is not black.
    EXPECT_EQ(WindowCanvas().pixel(corner) == 0xFF000000u, c.shadow);
    EXPECT_EQ(WindowCanvas().pixel(corner) == Pictures().backBuffer.pixel(corner), !c.shadow);
  }
}

TEST(DragImage, ShiftsTowardsThePointerAndMarksAreRepaired) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  DragImage() = qbtest::SignatureCard(qbtest::SignatureOf(7), CardWidth(), CardHeight());
  Drag().dragHeight = CardHeight();
  SetCfgField(cfg_field::kCardsShadowed, "Y");
  // The setting was only written above; this call makes it count for the drag that follows.
  ApplyCardShadowSetting();
  Drag().grabOffset = QPoint(10, 20);
  SetDragRects(300, 400, 300 + CardWidth(), 400 + CardHeight());
  ShiftDragImage();
  // The picture moves 7 pixels up and left and the grab offset grows by the same 7, so the pointer
  // stays where it was: 300 + 10 and 293 + 17 are both 310.
  EXPECT_EQ(Drag().dragRect.topLeft(), QPoint(293, 393));
  EXPECT_EQ(Drag().grabOffset, QPoint(17, 27));
  EXPECT_EQ(SignatureAt(WindowCanvas().pixel(295, 395)), 7);
  // A marked card's rectangle comes back from the back buffer.
  Drag().markedCard = QPoint(293, 393);
  // The dragged picture was painted on the window and not on the buffer, so copying the buffer
  // back removes it there. The mark is then reset to the null point, which means that no card is
  // marked.
  RestoreMarkedArea();
  EXPECT_EQ(WindowCanvas().pixel(295, 395), Pictures().backBuffer.pixel(295, 395));
  EXPECT_TRUE(Drag().markedCard.isNull());
}

TEST(BackBuffer, PressingTheEmptyStockShowsItsPressedMark) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  // Emptied before the drawing, so the window already shows the normal empty mark when its pixel
  // is taken for comparison.
  Engine().stockGroup[0].clear();
  table.DrawFull();
  const QPoint centre = PileOrigin(StockGroupPile(0)) + QPoint(CardWidth() / 2, CardHeight() / 2);
  const QRgb normal = WindowCanvas().pixel(centre);
  DrawEmptyStockPressedMark();
  EXPECT_EQ(MainGame().Word(state::kStockClickPending), 1);
  EXPECT_NE(WindowCanvas().pixel(centre), normal);
  EXPECT_EQ(Pictures().backBuffer.pixel(centre), normal) << "the press is shown on the window only";
  // Draws the normal mark again, which ends the pressed look without a redraw of the table.
  DrawEmptyStockMarks();
  EXPECT_EQ(WindowCanvas().pixel(centre), normal);
}

TEST(BackBuffer, PaintAfterAnyDialogShowsTheBufferAtTheScrollPosition) {
  DrawnTable table;
  DrawnTable::UseFadedBackground();
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  // Something painted over the window (a dialog, a drag) goes at the next show.
  FillCanvasRect(WindowCanvas(), QRect(10, 10, 300, 300), 0xFFFF0000u);
  // No ApplyScrollOffset follows here: showing the buffer has to take the position from the bar by
  // itself.
  GetTableViewHost().ScrollBar().SetPosition(25);
  ShowBackBuffer();
  EXPECT_EQ(WindowCanvas(), Pictures().backBuffer.copy(WindowCanvas().rect().translated(0, 25)));
}

// The first card of a column gets its corners back from the background on
// both targets: all four when it lies alone, the top two under a downward
// fan, none when the column fans sideways. Read while scrolled too, so that
// a corner taken from the wrong table row shows the wrong shade.
TEST(BackBuffer, AColumnsFirstCardGetsItsCornersBackByItsCountAndFan) {
  constexpr QRgb kSquare = 0xFF123456u;
  const bool Y = true, N = false;
  struct Case {
    const char* what;
    int column;
    int fanMode;
    std::array<bool, 4> restored;  // top left, top right, bottom left, bottom right
  };
  const Case cases[] = {
      {"one card", 0, fan_mode::kDown, {Y, Y, Y, Y}},
      {"fanned down", 3, fan_mode::kDown, {Y, Y, N, N}},
      {"fanned right", 3, fan_mode::kRight, {N, N, N, N}},
      {"fanned left", 3, fan_mode::kLeft, {N, N, N, N}},
  };
  // The same cases run unscrolled and scrolled by 40, where window row y and table row y + 40 must
  // be kept apart.
  for (const int scroll : {0, 40}) {
    for (const Case& c : cases) {
      // A new table for each case, because the fan rule and the squares painted below would
      // otherwise carry over into the next one.
      DrawnTable table;
      DrawnTable::UseFadedBackground();
      ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
      table.DrawFull();
      GetTableViewHost().ScrollBar().SetPosition(scroll);
      ApplyScrollOffset(false, false);
      // Changed after the drawing, so the table is not laid out again in the new style; the corner
      // repair just has to read the rule as it now stands.
      GameRules().Set(rule::kTableauFanMode, c.fanMode);
      const PileRef column{kKindTableau, c.column};
      // Checks the case table against the deal: column 0 must hold a single card and column 3 more
      // than one, or the expected corners would not apply.
      ASSERT_EQ(CardCountOf(column) == 1, c.column == 0) << c.what;
      const QRect card = CardPlaceRect(column, 0);
      // The card painted square on both targets.
      FillCanvasRect(WindowCanvas(), card, kSquare);
      // The window takes the card's rectangle as it is; the buffer holds the whole table, so the
      // same card lies lower there by the scroll.
      FillCanvasRect(Pictures().backBuffer, card.translated(0, scroll), kSquare);
      RestoreColumnTopCorners(c.column);
      const QPoint corners[] = {card.topLeft(), card.topRight(), card.bottomLeft(), card.bottomRight()};
      for (size_t k = 0; k < 4; ++k) {
        const QPoint inTable = corners[k] + QPoint(0, scroll);
        // A restored corner must equal the kept background at its table row; one that was left
        // alone still has the square's colour.
        const QRgb expected = c.restored[k] ? Pictures().background.pixel(inTable) : kSquare;
        const std::string what = std::string(c.what) + " corner " + std::to_string(k) + " scroll " + std::to_string(scroll);
        EXPECT_EQ(WindowCanvas().pixel(corners[k]), expected) << what << " on the window";
        EXPECT_EQ(Pictures().backBuffer.pixel(inTable), expected) << what << " in the back buffer";
      }
      EXPECT_EQ(WindowCanvas().pixel(card.center()), kSquare) << c.what << ": the face stays";
    }
  }
}

class RecordingHooks : public TableDrawingHooks {
 public:
  struct Flight {
    int card;
    QPoint from, to;
  };
  // Notes the flight and paints nothing. The dealt table is later compared with a full redraw, so
  // the cards have to reach the buffer through DrawTable itself. The unnamed flag is not checked.
  void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool leaveOnBuffer, bool fast, bool,
                       bool newImage) override {
    EXPECT_TRUE(leaveOnBuffer && fast && newImage);
    flights.push_back({card, {fromX, fromY}, {toX, toY}});
  }
  void DrawSpecialOverlays(QImage&) override { ++overlays; }
  std::vector<Flight> flights;
  int overlays = 0;
};

TEST(DrawTable, TheDealFliesEveryCardFromTheStockAndEndsAsAFullRedraw) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  RecordingHooks hooks;
  // The hooks live on this test's stack, so the previous ones are put back before the first
  // ASSERT: an early return would otherwise leave a pointer to a dead object installed.
  TableDrawingHooks* previous = SetTableDrawingHooks(&hooks);
  DrawTableBackground(Pictures().backBuffer);
  DrawTable(Pictures().backBuffer, true);
  SetTableDrawingHooks(previous);
  // Seven columns of one to seven cards: 1 + 2 + ... + 7 = 28.
  ASSERT_EQ(hooks.flights.size(), 28u);
  // Flights start a seventh of a card's width and height in from the stock's corner, not at the
  // corner itself.
  const QPoint source = PileOrigin(StockGroupPile(0)) + QPoint(CardWidth() / 7, CardHeight() / 7);
  int backs = 0;
  for (const auto& flight : hooks.flights) {
    EXPECT_EQ(flight.from, source);
    // A card number of -1 means a back. Each column's last card flies with its face, which leaves
    // 28 - 7 = 21 backs.
    backs += flight.card == -1;
  }
  EXPECT_EQ(backs, 21) << "the covered cards fly as backs";
  // The last card dealt lands on the seventh column's top.
  EXPECT_EQ(hooks.flights.back().to, CardPlaceRect({kKindTableau, 6}, 6).topLeft());
  // The overlays are drawn once for the whole table, not once for each card dealt.
  EXPECT_EQ(hooks.overlays, 1);
  ExpectSameImage(Pictures().backBuffer, FullRedraw(), "dealt table");
}

TEST(DrawTable, ATallColumnGetsTheScrollBarAndScrollsIntoView) {
  // A low window, with a column of 52 cards to come, makes sure the table is taller than what can
  // be shown.
  DrawnTable table(1024, 600);
  SetCfgField(cfg_field::kVertScrollBar, "Y");
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "S"));
  qbtest::InstallSignatureFaces();
  // Every card of the table on the first column, face up.
  std::string& column = Engine().tableau[0];
  for (StringList* list : {&Engine().stockGroup, &Engine().tableau}) {
    for (std::string& pile : *list) {
      // Compared by address, not by contents: the target column must be skipped, or it would be
      // appended to itself and then cleared.
      if (&pile == &column) continue;
      column += pile;
      pile.clear();
    }
  }
  // The cards came from covered places as well, and a card left face down would show a back where
  // the last check expects its picture.
  SetPileFaceFlags(column, 52, '1');
  RedrawTable();
  // A reference and not a copy, so the position read in the final check is the one set further
  // down.
  const BoardScrollBar& bar = GetTableViewHost().ScrollBar();
  ASSERT_TRUE(bar.Visible());
  const int extent = MainGame().Word(state::kTableExtent);
  EXPECT_GT(extent, WindowCanvas().height());
  EXPECT_GE(Pictures().backBuffer.height(), extent) << "the whole table is in the back buffer";
  // Scrolled to the end, the window shows the column's last card.
  GetTableViewHost().ScrollBar().SetPosition(extent - WindowCanvas().height());
  // Needed before the card's rectangle is asked for: the places are given in window coordinates
  // and have to take in the new scroll, or the last card would seem to lie below the window.
  ApplyScrollOffset(false, true);
  const QRect last = CardPlaceRect({kKindTableau, 0}, CardCountOf({kKindTableau, 0}) - 1);
  ASSERT_TRUE(WindowCanvas().rect().contains(last.center())) << last.y();
  EXPECT_EQ(SignatureAt(WindowCanvas().pixel(last.center())), CardImageIndex(CardAt(column, CardCountOf({kKindTableau, 0}) - 1)));
  EXPECT_EQ(WindowCanvas(), Pictures().backBuffer.copy(WindowCanvas().rect().translated(0, bar.Position())));
}

TEST(DrawTable, NothingWithoutAGameInProgress) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  // The piles keep their cards and just the flag is cleared, so an untouched buffer shows that the
  // flag, and not an empty table, stopped the drawing.
  SetGameFlag(game_flag::kGameInProgress, 0);
  DrawTableBackground(Pictures().backBuffer);
  const QImage empty = Pictures().backBuffer.copy();
  DrawTable(Pictures().backBuffer, false);
  EXPECT_EQ(Pictures().backBuffer, empty);
}

}  // namespace
