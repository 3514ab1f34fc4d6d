// The memory games' table steps: twins laid on the free piles from index 10,
// matches counted and highlighted, face-up cards turned back with a miss
// counted, foundation cards flipped, and a pile moved onto another.
#include <gtest/gtest.h>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/memory_matches.h"
#include "engine/state_words.h"
#include "foundation/shared_random.h"
#include "tests/support/project_games.h"
#include "tests/support/test_support.h"
#include "tests/view/drawing_test_support.h"
#include "view/canvas_ops.h"
#include "view/special_card_animations.h"
#include "view/table_pictures.h"

namespace {

using qbtest::DrawnTable;
using qbtest::SignatureAt;

using qbtest::kSpiderOneSuit;

// A Spider table cleared for the memory steps: its ten piles and a second
// row of ten below them, every pile empty; foundations of the tests' own.
class MemoryTable : public ::testing::Test {
 protected:
  // Dealing first gives the table real Spider geometry and rules; the cards are then emptied out
  // so that each test places just the codes it needs. DrawFull comes last, so the pictures start
  // from the empty twenty-pile table.
  void SetUp() override {
    ASSERT_TRUE(table.Deal(kSpiderOneSuit, "1234567890123", "B"));
    qbtest::InstallSignatureFaces();
    for (std::string& pile : Engine().tableau) pile.clear();
    for (std::string& pile : Engine().foundations) pile.clear();
    // The rule must count twenty piles, or piles 10 to 19 would lie outside the tableau in use.
    GameRules().Set(rule::kTableauCount, 20);
    // Each pile of the second row takes the left edge of the pile ten places before it, so 10 lies
    // under 0 and 19 under 9. Two card heights between the tops leave one card height free between
    // the rows.
    for (int i = 10; i < 20; ++i) {
      Engine().tableauX[static_cast<size_t>(i)] = static_cast<int16_t>(GetTableauLeft(i - 10));
      Engine().tableauY[static_cast<size_t>(i)] = static_cast<int16_t>(GetTableauTop(0) + 2 * CardHeight());
    }
    table.DrawFull();
  }
  DrawnTable table{1280, 1024};
  // The animations' waits advance this clock, so the tests can compare elapsed times exactly.
  qbtest::ManualClock clock;
};

TEST_F(MemoryTable, TwinsGoToTheFreePilesFromTenWrappingPastNineteen) {
  // The foundations hold 1, 14, 27 and 40. A twin is the same card in the second pack, 52 codes
  // higher, hence 53, 66, 79 and 92 below.
  for (int f = 0; f < 4; ++f) Engine().foundations[static_cast<size_t>(f)] = IntToStrZero(f * 13 + 1, 3);
  Engine().tableau[18] = "099";
  ScopedRandomSource eight([](int range) { return range - 1; });  // pile 18 every time
  const auto laid = LayFoundationTwins();
  ASSERT_EQ(laid.size(), 4u);
  // Every search starts at 18. The first twin finds 099 there and takes 19; the second finds 18
  // and 19 taken and wraps to 10; the next two pass over the piles just filled and take 11 and 12.
  EXPECT_EQ(laid[0], std::make_pair(19, 53)) << "18 is taken: on to 19";
  EXPECT_EQ(laid[1], std::make_pair(10, 66)) << "19 wraps to 10";
  EXPECT_EQ(laid[2], std::make_pair(11, 79));
  EXPECT_EQ(laid[3], std::make_pair(12, 92));
  EXPECT_FALSE(IsCardFaceDown(53));
}

TEST_F(MemoryTable, AnimateDealShowsEachTwin200MsApartWithAnUndoStep) {
  for (int f = 0; f < 3; ++f) Engine().foundations[static_cast<size_t>(f)] = IntToStrZero(f + 1, 3);
  // A draw of 0 starts each search at pile 10, so the three twins land on 10, 11 and 12 in
  // foundation order.
  ScopedRandomSource first([](int) { return 0; });
  const uint32_t start = clock.Now();
  AnimateDeal();
  // Three twins have two gaps of 200 ms between them; there is no further wait after the last.
  EXPECT_EQ(clock.Now() - start, 400u);
  for (int pile = 10; pile < 13; ++pile) {
    const QRect r = CardPlaceRect({kKindTableau, pile}, 0);
    EXPECT_EQ(SignatureAt(WindowCanvas().pixel(r.center())), CardImageIndex(pile - 10 + 1 + 52)) << pile;
    // The back buffer holds the unscrolled table, so a window point is looked up there with the
    // scroll position added to its y.
    EXPECT_EQ(SignatureAt(Pictures().backBuffer.pixel(r.center() + QPoint(0, ScrollPosition()))),
              CardImageIndex(pile - 10 + 1 + 52));
  }
  EXPECT_FALSE(Engine().undoSteps.empty()) << "the step can be undone";
}

TEST_F(MemoryTable, MatchesCountOnlyOnceTheTenPilesAreFilledAndAreHighlighted) {
  for (int i = 0; i < 10; ++i) Engine().foundations[static_cast<size_t>(i)] = IntToStrZero(i + 1, 3);
  // Every third pile gets the true twin and the others the twin of the next card up: pile 3 holds
  // 056, matching 4, while pile 4 holds 058, which belongs to 6 and not to 5.
  for (int i = 0; i < 9; ++i) Engine().tableau[static_cast<size_t>(i)] = IntToStrZero(i + 1 + (i % 3 == 0 ? 52 : 53), 3);
  // Piles 0, 3 and 6 already match here, yet the count stays 0 until all ten piles hold a card.
  EXPECT_EQ(CountTwinMatches(false), 0) << "pile 10 is still empty";
  Engine().tableau[9] = "062";  // the twin of 10
  table.DrawFull();
  const QRect matched = CardPlaceRect({kKindTableau, 0}, 0);
  // Sampled after the full redraw, so only the highlight can change this pixel.
  const QRgb before = WindowCanvas().pixel(matched.center());
  EXPECT_EQ(TwinMatches(), (std::vector<int>{0, 3, 6, 9}));
  EXPECT_EQ(CountTwinMatches(true), 4);
  EXPECT_NE(WindowCanvas().pixel(matched.center()), before) << "highlighted on the window";
  EXPECT_EQ(WindowCanvas().pixel(matched.center()),
            Pictures().backBuffer.pixel(matched.center() + QPoint(0, ScrollPosition())))
      << "and on the back buffer";
}

TEST_F(MemoryTable, TurningFaceUpCardsDownCountsOneMissAndDrawsBacks) {
  Engine().tableau[0] = "001";
  Engine().tableau[4] = "005";
  Engine().tableau[7] = "008";
  SetCardFaceFlag(Engine().cardList, 1, '1');
  // Card 5 is already face down, so just two of the three cards have to turn.
  SetCardFaceFlag(Engine().cardList, 5, '0');
  SetCardFaceFlag(Engine().cardList, 8, '1');
  table.DrawFull();
  MainGame().SetWord(state::kMemoryMisses, 2);
  const uint32_t start = clock.Now();
  TurnTableauCardsFaceDown();
  // The miss is counted once per call, not per card: two cards turn and the count goes from 2 to
  // 3.
  EXPECT_EQ(MainGame().Word(state::kMemoryMisses), 3);
  // The pair stays in sight 200 ms, then each card turns 200 ms after the last.
  EXPECT_EQ(clock.Now() - start, 400u) << "two cards turned, 200 ms apart";
  for (int pile : {0, 4, 7}) {
    EXPECT_TRUE(IsCardFaceDown(CardAt(Engine().tableau[static_cast<size_t>(pile)], 0)));
    // The signature -2 stands for a card back. Pile 4 must show it too, although its card did not
    // turn.
    EXPECT_EQ(SignatureAt(WindowCanvas().pixel(CardPlaceRect({kKindTableau, pile}, 0).center())), -2) << pile;
  }
  TurnTableauCardsFaceDown();
  EXPECT_EQ(MainGame().Word(state::kMemoryMisses), 3) << "nothing turned, no miss";
}

TEST_F(MemoryTable, FoundationCardsFlipDownAndUpOnBothTargets) {
  for (int f = 0; f < 3; ++f) Engine().foundations[static_cast<size_t>(f)] = IntToStrZero(f + 20, 3);
  table.DrawFull();
  const uint32_t start = clock.Now();
  FlipFoundationCards(true);
  EXPECT_EQ(clock.Now() - start, 400u);
  const QPoint centre = CardPlaceRect({kKindFoundation, 1}, 0).center();
  EXPECT_EQ(SignatureAt(WindowCanvas().pixel(centre)), -2);
  EXPECT_EQ(SignatureAt(Pictures().backBuffer.pixel(centre + QPoint(0, ScrollPosition()))), -2);
  FlipFoundationCards(false);
  // The start time is not taken again, so an unchanged 400 means that turning the cards up waited
  // for nothing.
  EXPECT_EQ(clock.Now() - start, 400u) << "face up at once";
  EXPECT_EQ(SignatureAt(WindowCanvas().pixel(centre)), CardImageIndex(21));
  qbtest::ExpectSameImage(Pictures().backBuffer, qbtest::FullRedraw(), "after flipping back up");
}

TEST_F(MemoryTable, APileFliesOntoAnotherAndTheEmptiedPileShowsItsMarker) {
  // The row games close up their rows: a card moves onto an empty pile.
  Engine().tableau[2] = "010";
  SetCardFaceFlag(Engine().cardList, 10, '1');
  table.DrawFull();
  SetCfgField(cfg_field::kCardMoveSpeed, "05");
  MovePileOntoPile(2, 5);
  EXPECT_EQ(Engine().tableau[2], "");
  EXPECT_EQ(Engine().tableau[5], "010");
  EXPECT_GT(clock.Now(), 1000u) << "the card flew";
  // Comparing with a full redraw checks both ends of the move at once: the card on pile 5 and the
  // empty place left at pile 2.
  qbtest::ExpectSameImage(Pictures().backBuffer, qbtest::FullRedraw(), "after the move");
}

TEST_F(MemoryTable, RevealingTurnsTheFoundationsUpAndEndsTheGame) {
  for (int i = 0; i < 10; ++i) {
    Engine().foundations[static_cast<size_t>(i)] = IntToStrZero(i + 1, 3);
    SetCardFaceFlag(Engine().cardList, i + 1, '0');
    Engine().tableau[static_cast<size_t>(i)] = IntToStrZero(i + 53, 3);
  }
  table.DrawFull();
  int finishes = 0;
  // The callback runs after the foundations are turned up, and its result decides the table's
  // fate: true leaves the cards drawn, false wipes the picture back to the background.
  RevealTwinMatches([&] {
    ++finishes;
    EXPECT_FALSE(IsCardFaceDown(1)) << "the foundations are face up when the game ends";
    return true;
  });
  EXPECT_EQ(finishes, 1);
  EXPECT_NE(Pictures().backBuffer, Pictures().background) << "a won game keeps its table for its dialogs";
  RevealTwinMatches([&] {
    ++finishes;
    return false;
  });
  EXPECT_EQ(finishes, 2);
  // Only the part of the back buffer as large as the window is compared with the background.
  EXPECT_EQ(Pictures().backBuffer.copy(WindowCanvas().rect()), Pictures().background.copy(WindowCanvas().rect()));
  // Not all ten piles filled: nothing happens.
  Engine().tableau[9].clear();
  // One empty pile out of ten is enough to keep the callback from being called.
  RevealTwinMatches([&] {
    ++finishes;
    return false;
  });
  EXPECT_EQ(finishes, 2);
}

}  // namespace
