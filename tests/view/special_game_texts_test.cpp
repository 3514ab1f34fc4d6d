// Texts over the table of the sum and joker games, and the random
// appearance of a new deal over the whole ranges of backgrounds and backs.
#include "view/special_game_texts.h"

#include <gtest/gtest.h>

#include "engine/game_rules.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/shared_random.h"
#include "tests/support/project_games.h"
#include "tests/view/drawing_test_support.h"
#include "view/back_buffer.h"
#include "view/canvas_ops.h"
#include "view/card_animation.h"
#include "view/poker_panel.h"
#include "view/table_pictures.h"

namespace {

using qbtest::DrawnTable;

using qbtest::kKlondike;
using qbtest::kSpiderOneSuit;

// Forces the alpha to opaque before comparing, so a white pixel counts whatever its alpha byte
// holds. The bool adds as 0 or 1 where the tests count white pixels along a line.
bool IsWhite(QRgb pixel) { return (pixel | 0xFF000000u) == 0xFFFFFFFFu; }

// Counts the rectangles shown on the window.
class ShownAreas {
 public:
  ShownAreas() {
    // The handler captures this object, so it must not stay installed beyond the object's life;
    // the destructor puts the previous one back.
    previous_ = SetWindowRepaintHandler([this](const QRegion&) { ++count; });
  }
  ~ShownAreas() { SetWindowRepaintHandler(previous_); }
  int count = 0;

 private:
  WindowRepaintHandler previous_;
};

TEST(TargetSumText, AWhiteBoxCentredOverTheFirstFiveFoundationsOnBothTargets) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kSpiderOneSuit, "1234567890123", "B"));
  table.DrawFull();
  DrawTargetSumText();
  // The text is centred over the span from the left edge of the first foundation to the right edge
  // of the fifth, index 4.
  const int from = PileOrigin({kKindFoundation, 0}).x();
  const int to = PileOrigin({kKindFoundation, 4}).x() + CardWidth();
  // The box starts 30 above the foundations; the row tested is 3 below its top.
  const int y = PileOrigin({kKindFoundation, 0}).y() - 30 + 3;
  const int centre = (from + to) / 2;
  // White at both ends of the text's line, and the same on the back buffer.
  int whiteRun = 0;
  for (int x = from; x < to; ++x) whiteRun += IsWhite(WindowCanvas().pixel(x, y));
  EXPECT_GT(whiteRun, 150) << "the box holds the whole text";
  EXPECT_TRUE(IsWhite(WindowCanvas().pixel(centre - 80, y)));
  EXPECT_TRUE(IsWhite(WindowCanvas().pixel(centre + 80, y)));
  // The back buffer holds the whole table and the window a scrolled part of it, so window row y is
  // buffer row y + ScrollPosition().
  EXPECT_EQ(WindowCanvas().copy(QRect(from, y - 3, to - from, 16)),
            Pictures().backBuffer.copy(QRect(from, y - 3 + ScrollPosition(), to - from, 16)));
}

TEST(RowSums, EachRowsSumBesideItAndPlusSignsInTheGaps) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kSpiderOneSuit, "1234567890123", "B"));
  // A grid of four rows of four piles.
  GameRules().Set(rule::kTableauCount, 16);
  for (int i = 0; i < 16; ++i) {
    // The remainder gives the column and the quotient the row: pile 6 stands in column 2 of row 1.
    // The extra 30 across is the gap that has to hold the plus sign.
    Engine().tableauX[static_cast<size_t>(i)] = static_cast<int16_t>(100 + (i % 4) * (CardWidth() + 30));
    Engine().tableauY[static_cast<size_t>(i)] = static_cast<int16_t>(60 + (i / 4) * (CardHeight() + 10));
  }
  // The sums lie in consecutive words, one per row, here 20 to 23.
  for (int row = 0; row < 4; ++row) MainGame().SetWord(state::kGridRowSum + row, 20 + row);
  table.DrawFull();
  DrawRowSums();
  for (int row = 0; row < 4; ++row) {
    // The sum stands beside the last pile of its row: for row 2 that is pile 2 x 4 + 3 = 11.
    const QPoint last = PileOrigin({kKindTableau, row * 4 + 3});
    const int middle = last.y() + CardHeight() / 2;
    const int boxLeft = last.x() + CardWidth() + 20;
    EXPECT_TRUE(IsWhite(WindowCanvas().pixel(boxLeft + 1, middle - 7))) << row;
    EXPECT_TRUE(IsWhite(WindowCanvas().pixel(boxLeft + 56, middle - 7))) << row;
    // White at 1 and 56 but not at 60 bounds the width of the box, so one that ran on across the
    // table would fail.
    EXPECT_FALSE(IsWhite(WindowCanvas().pixel(boxLeft + 60, middle))) << row;
    // The gap of 30 pixels right of each of the first three piles holds a
    // box 14 wide in its middle.
    for (int pile = row * 4; pile < row * 4 + 3; ++pile) {
      const int gapLeft = PileOrigin({kKindTableau, pile}).x() + CardWidth();
      // A box of 14 centred in 30 starts at (30 - 14) / 2 = 8 and ends before 22, so 8 is inside
      // while 6 and 23 are not.
      EXPECT_TRUE(IsWhite(WindowCanvas().pixel(gapLeft + 8, middle - 6))) << pile;
      EXPECT_FALSE(IsWhite(WindowCanvas().pixel(gapLeft + 6, middle))) << pile;
      EXPECT_FALSE(IsWhite(WindowCanvas().pixel(gapLeft + 23, middle))) << pile;
    }
  }
}

TEST(SpecialOverlays, AFullRedrawWithTheRealHooksDrawsTheSumGamesTexts) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kSpiderOneSuit, "1234567890123", "B"));
  // Set after the deal, so the cards are dealt by the ordinary game's rules and the special code
  // affects only what follows.
  GameRules().Set(rule::kSpecialGameCode, 58);
  ScopedAnimatedTableDrawing hooks;
  // The order matters: the background covers the buffer, the table with its texts goes on top, and
  // only then is the buffer shown in the window.
  DrawTableBackground(Pictures().backBuffer);
  DrawTable(Pictures().backBuffer, false);
  ShowBackBuffer();
  const int from = PileOrigin({kKindFoundation, 0}).x();
  const int to = PileOrigin({kKindFoundation, 4}).x() + CardWidth();
  const int y = PileOrigin({kKindFoundation, 0}).y() - 30 + 3;
  EXPECT_TRUE(IsWhite(WindowCanvas().pixel((from + to) / 2 - 80, y)));
}

class JokerLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
    GameRules().Set(rule::kFoundationMethod, 72);
    table.DrawFull();
  }
  // The label's box is 59 wide and centred on the foundation's card. Its height on the table is
  // taken from foundation 0 whichever foundation is asked for.
  QRect LabelBox(int foundation) const {
    return QRect(PileOrigin({kKindFoundation, foundation}).x() + CardWidth() / 2 - 29,
                 PileOrigin({kKindFoundation, 0}).y() - 20, 59, GetDpiFontSize());
  }
  DrawnTable table{1024, 768};
};

TEST_F(JokerLabel, StandsForTheRankAfterTheCardBelowAndIsNotDrawnTwice) {
  Engine().foundations[0] = "001002003004105";  // ace to four of hearts, then a joker
  // A stored key of -1 matches no state of the foundations, so the label is certain to be drawn.
  MainGame().SetWord(state::kCardFaceTextKey, -1);
  DrawCardFaceText();
  // The key is built from the foundation and the length of its string: 100 for the first one, 15
  // for five cards of three digits, and 1.
  EXPECT_EQ(MainGame().Word(state::kCardFaceTextKey), 100 + 15 + 1);
  const QRect box = LabelBox(0);
  ASSERT_TRUE(WindowCanvas().rect().contains(box));
  EXPECT_TRUE(IsWhite(WindowCanvas().pixel(box.left() + 1, box.top() + 1)));
  EXPECT_TRUE(IsWhite(Pictures().backBuffer.pixel(box.left() + 1, box.top() + 1 + ScrollPosition())));
  // Unchanged foundations: nothing is drawn again.
  ShownAreas shown;
  // The key stored by the first call still matches, so this call must end before it draws or shows
  // anything.
  DrawCardFaceText();
  EXPECT_EQ(shown.count, 0);
}

TEST_F(JokerLabel, AJokerAloneStandsForTheBaseAndOtherLabelsAreCleared) {
  // Something left over the other foundations' label places.
  for (int f : {0, 2, 3}) FillCanvasRect(WindowCanvas(), LabelBox(f), 0xFFFF0000u);
  Engine().foundations[1] = "105";
  MainGame().SetWord(state::kCardFaceTextKey, -1);
  DrawCardFaceText();
  // The second foundation counts 200, its single card 3 digits, and 1 is added: 204.
  EXPECT_EQ(MainGame().Word(state::kCardFaceTextKey), 200 + 3 + 1);
  EXPECT_TRUE(IsWhite(WindowCanvas().pixel(LabelBox(1).topLeft() + QPoint(1, 1))));
  for (int f : {0, 2, 3}) {
    const QPoint p = LabelBox(f).center();
    // The background is addressed like the back buffer, in table rows, so the scroll position is
    // added to the window's row.
    EXPECT_EQ(WindowCanvas().pixel(p), Pictures().background.pixel(p + QPoint(0, ScrollPosition()))) << f;
  }
}

TEST_F(JokerLabel, ARankOutsideAceToKingClearsTheLabel) {
  // Red is painted first so that clearing can be seen; on an untouched place the comparison would
  // pass even if nothing were done.
  FillCanvasRect(WindowCanvas(), LabelBox(2), 0xFFFF0000u);
  // Rank 14 is one past the king. The 999 is the key offered with it, which must not be stored for
  // a label that was not drawn.
  DrawJokerValueLabel(2, 0, 0, 999, 14);
  const QPoint p = LabelBox(2).center();
  EXPECT_EQ(WindowCanvas().pixel(p), Pictures().background.pixel(p + QPoint(0, ScrollPosition())));
  EXPECT_NE(MainGame().Word(state::kCardFaceTextKey), 999);
}

TEST(DemoMenuEntry, LeavesTheTableAndTheWindowAsTheyWere) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  const QImage buffer = Pictures().backBuffer.copy(), window = WindowCanvas().copy();
  const StringList tableau = Engine().tableau, stock = Engine().stockGroup;
  const int undoSteps = static_cast<int>(Engine().undoSteps.size());
  // Created after DrawFull, so the repaints of the first drawing are not counted.
  ShownAreas shown;
  DemoMenuNoOp();
  EXPECT_EQ(Pictures().backBuffer, buffer);
  EXPECT_EQ(WindowCanvas(), window);
  EXPECT_EQ(Engine().tableau, tableau);
  EXPECT_EQ(Engine().stockGroup, stock);
  EXPECT_EQ(static_cast<int>(Engine().undoSteps.size()), undoSteps);
  EXPECT_EQ(shown.count, 0);
}

TEST(RandomAppearance, ReachesTheLastBackgroundAndTheLastBack) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  SetCfgField(cfg_field::kRandomBackground, "Y");
  SetCfgField(cfg_field::kRandomCardBack, "Y");
  SetCfgField(cfg_field::kRandomCardSet, "N");
  SetCfgField(cfg_field::kFadeBackground, "N");
  std::vector<int> ranges;
  // Always returns the highest value allowed and notes each range, so the test sees both how many
  // draws are made and how far each can reach.
  ScopedRandomSource highest([&](int range) {
    ranges.push_back(range);
    return range - 1;
  });
  RandomizeAppearance();
  // The highest draws are 67 and 27, which lead to picture 257 + 67 = 324 and back 1 + 27 = 28.
  // The card set is off and makes no draw.
  EXPECT_EQ(ranges, (std::vector<int>{68, 28})) << "pictures 257-324, backs 1-28";
  EXPECT_EQ(CfgNumber(cfg_field::kCardBack, 0), 28);
  const int picture = CfgNumber(cfg_field::kBackgroundPicture, 0);
  EXPECT_LE(picture, 324);
  EXPECT_GE(picture, 257);
  // The number is padded to three digits for the resource name, and a picture must exist under it.
  EXPECT_TRUE(FindResource(ResourceType::Bitmap, "B" + IntToStrZero(picture, 3)));
  EXPECT_EQ(GetCfgField(cfg_field::kDefaultBackground), "N");
  EXPECT_EQ(GetCfgField(cfg_field::kCustomizedBackground), "N");
}

TEST(RandomAppearance, FixedColoursJoinWithTheFadeAndOnSmallDisplays) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  SetCfgField(cfg_field::kRandomBackground, "Y");
  SetCfgField(cfg_field::kRandomCardBack, "N");
  SetCfgField(cfg_field::kRandomCardSet, "N");
  SetCfgField(cfg_field::kFadeBackground, "Y");
  {
    // Kept in its own block so that this source is gone before the next one is installed.
    ScopedRandomSource last([](int range) { return range - 1; });
    RandomizeAppearance();
  }
  EXPECT_EQ(CfgNumber(cfg_field::kFixedBackgroundColour, -1), 0xFFFFFF) << "the sixth fixed colour";
  // The fallback of -1 tells a stored 0 from a field that holds no number.
  EXPECT_EQ(CfgNumber(cfg_field::kBackgroundPicture, -1), 0);
  table.host.colours = 256;
  std::vector<int> ranges;
  {
    ScopedRandomSource first([&](int range) {
      ranges.push_back(range);
      return 0;
    });
    RandomizeAppearance();
  }
  // On a display of 256 colours one draw covers 5 pictures and the 6 fixed colours, a range of 11.
  EXPECT_EQ(ranges, std::vector<int>{5 + 6});
  EXPECT_LE(CfgNumber(cfg_field::kBackgroundPicture, -1), 101);
}

}  // namespace

namespace {

constexpr int kPokerSquares = 300, kClock = 301, kCalculation = 701;

// The labels of a game kind stand over the table after a full redraw: the
// next rank above each foundation of Calculation, the hour above each pile
// of Clock; each a white box, the same on the window and the back buffer.
TEST(SpecialTableLabels, DrawnWithTheTableAboveTheirPiles) {
  struct Case {
    int game;
    int kind;
    int piles;
    int halfWidth;  // the box's left is the pile's centre less this
    int above;
  };
  for (const Case& c : {Case{kCalculation, kKindFoundation, 4, 10, 19}, Case{kClock, kKindTableau, 13, 9, 18}}) {
    DrawnTable table;
    ScopedAnimatedTableDrawing drawing;
    ASSERT_TRUE(table.Deal(c.game, "1", "B")) << c.game;
    table.DrawFull();
    for (int i = 0; i < c.piles; ++i) {
      const QPoint at = PileOrigin({c.kind, i});
      const QRect box(at.x() + CardWidth() / 2 - c.halfWidth, at.y() - c.above, 2 * c.halfWidth, GetDpiFontSize());
      int white = 0;
      // right() of a QRect is its last column, so the loop stops one short of it: 19 samples for a
      // box 20 wide, of which more than 10 must be white despite the text.
      for (int x = box.left(); x < box.right(); ++x) white += IsWhite(WindowCanvas().pixel(x, box.top() + 1));
      EXPECT_GT(white, c.halfWidth) << c.game << " pile " << i << ": the label's box";
      EXPECT_EQ(WindowCanvas().copy(box), Pictures().backBuffer.copy(box.translated(0, ScrollPosition())))
          << c.game << " pile " << i;
    }
  }
}

// The poker panel beside the grid: each hand through the card just placed
// in turn, the score climbing to the grand total, the hand's cards flashed
// and given back as they were.
TEST(PokerPanel, ShowsEachScoredHandAndTheClimbingTotal) {
  DrawnTable table;
  ScopedAnimatedTableDrawing drawing;
  ASSERT_TRUE(table.Deal(kPokerSquares, "1", "B"));
  SetCfgField(cfg_field::kSoundsPairing, "N");  // no pairing sound
  table.DrawFull();
  const QRect panel = PokerPanelRect();
  ASSERT_TRUE(WindowCanvas().rect().contains(panel));
  EXPECT_TRUE(IsWhite(WindowCanvas().pixel(panel.left() + 3, panel.top() + 10))) << "the panel is drawn";
  const QImage before = WindowCanvas().copy();
  // Flashing works as a switch: the first call changes the cards and the same call again restores
  // them, so calls have to come in pairs.
  HighlightPokerHand({0, 1, 2, 3, 4});
  EXPECT_NE(WindowCanvas().copy(), before);
  HighlightPokerHand({0, 1, 2, 3, 4});
  EXPECT_EQ(WindowCanvas().copy(), before) << "a second flash gives the cards back";

  PokerGridScore score;
  score.total = 30;
  // Both hands run through pile 0: the first is a row of the grid, the second a column, five piles
  // apart.
  score.handsWithLastCard = {{"Three of a Kind", 10, {0, 1, 2, 3, 4}}, {"One Pair", 2, {0, 5, 10, 15, 20}}};
  std::vector<int> shown;
  ShowPokerHands(score, [&](int total) { shown.push_back(total); });
  // The total already includes both hands, so the climb starts at 30 - 10 - 2 = 18. It shows 28
  // after the first hand, 30 after the second, and the grand total last.
  EXPECT_EQ(shown, (std::vector<int>{28, 30, 30}));
  EXPECT_EQ(WindowCanvas().copy(panel), Pictures().backBuffer.copy(panel.translated(0, ScrollPosition())));
}

}  // namespace
