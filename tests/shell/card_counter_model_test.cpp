// The card counter's cells built from a hand-made table: which piles each
// option watches, the face of each card, and the codes that have no place.
#include "shell/card_counter_model.h"

#include <gtest/gtest.h>

#include "tests/engine/legality_test_support.h"

namespace {

using qbtest::Clubs;
using qbtest::Diamonds;
using qbtest::Hearts;
using qbtest::PileOf;
using qbtest::Spades;

class CardCounterModelTest : public qbtest::LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    SetRule(rule::kDeckSize, 52);
    Stock() = PileOf({Hearts(1), Hearts(2)});
    Waste() = PileOf({Diamonds(3), Diamonds(4)});
    SecondWaste() = PileOf({Diamonds(5)});
    Tableau(0) = PileOf({Clubs(7), Clubs(8)});
    Foundation(0) = PileOf({Spades(1)});
    Reserve(0) = PileOf({Spades(9), Spades(10)});
    for (int card : {Hearts(1), Hearts(2), Clubs(7), Spades(9)}) SetCardFaceFlag(Engine().cardList, card, '0');
  }
  CardCounterModel model;
};

TEST_F(CardCounterModelTest, EachOptionWatchesItsPartWithEachCardsFace) {
  using G = CounterGlyph;
  SetRule(rule::kStockShown, 0);
  SetRule(rule::kVisibleStockShown, 1);  // visible stock: the top card up, the rest down
  struct Case {
    const char* what;
    CardCounterOptions options;
    // Hearts A, 2 (stock); diamonds 3, 4 (visible stock); 5 (waste); clubs 7, 8;
    // spades A (foundation), 9, 10 (reserve: 9 face down by its own flag).
    G expected[10];
  } cases[] = {
      {"tableau only", {true, false, false}, {G::None, G::None, G::None, G::None, G::Up, G::Down, G::Up, G::Up, G::Down, G::Up}},
      {"stock only", {false, true, false}, {G::Down, G::Down, G::Down, G::Up, G::None, G::None, G::None, G::None, G::None, G::None}},
      {"whole table", {false, false, false}, {G::Down, G::Down, G::Down, G::Up, G::Up, G::Down, G::Up, G::Up, G::Down, G::Up}},
      {"whole table inverted", {false, false, true}, {G::Up, G::Up, G::Up, G::Down, G::Down, G::Up, G::Down, G::Down, G::Up, G::Down}},
  };
  const int cards[10] = {Hearts(1), Hearts(2), Diamonds(3), Diamonds(4), Diamonds(5), Clubs(7), Clubs(8), Spades(1), Spades(9), Spades(10)};
  for (const Case& c : cases) {
    model.options = c.options;
    model.Redraw();
    for (int k = 0; k < 10; ++k) EXPECT_EQ(model.Cell(cards[k]), c.expected[k]) << c.what << ", card " << cards[k];
    EXPECT_EQ(model.Cell(Hearts(13)), G::None) << c.what << ": a card nowhere";
  }
}

TEST_F(CardCounterModelTest, VisibleStockFollowsRulesWordsNineAndTen) {
  model.options = {false, true, false};
  const std::pair<std::pair<int, int>, std::pair<CounterGlyph, CounterGlyph>> cases[] = {
      {{1, 1}, {CounterGlyph::Up, CounterGlyph::Up}},
      {{0, 1}, {CounterGlyph::Down, CounterGlyph::Up}},
      {{0, 0}, {CounterGlyph::None, CounterGlyph::None}},
  };
  for (const auto& [words, glyphs] : cases) {
    SetRule(rule::kStockShown, words.first);
    SetRule(rule::kVisibleStockShown, words.second);
    model.Redraw();
    EXPECT_EQ(model.Cell(Diamonds(3)), glyphs.first) << words.first << words.second;
    EXPECT_EQ(model.Cell(Diamonds(4)), glyphs.second) << words.first << words.second;
  }
}

TEST_F(CardCounterModelTest, MovesDrawOnlyInTheWatchedPart) {
  model.options = {false, true, false};  // stock only
  model.Redraw();
  // A stock card dealt to the tableau: cleared at the stock, not drawn on the tableau.
  EXPECT_TRUE(model.Update(Hearts(2), kKindStock, false, 2));
  EXPECT_FALSE(model.Update(Hearts(2), kKindTableau, true, 1));
  EXPECT_EQ(model.Cell(Hearts(2)), CounterGlyph::None);
  model.options = {true, false, false};  // tableau only: the stock group is not watched
  EXPECT_FALSE(model.Update(Hearts(1), kKindWaste, true, 1));
  EXPECT_FALSE(model.MarkWasteTop(kKindWaste));
  EXPECT_TRUE(model.Update(Hearts(1), kKindReserve, true, 1));
  EXPECT_EQ(model.Cell(Hearts(1)), CounterGlyph::Up);
}

TEST_F(CardCounterModelTest, JokersEmptySlotsAndCardsBeyondTheGridHaveNoPlace) {
  model.options = {false, false, false};
  Tableau(1) = PileOf({qbtest::kJoker, 0, 108, 60});
  model.Redraw();  // a 52-card grid: the second deck's codes are outside it too
  for (int card : {0, -5, 105, 108, 60, 109}) {
    EXPECT_FALSE(model.Update(card, kKindTableau, true, 1)) << card;
    EXPECT_EQ(model.Cell(card), CounterGlyph::Blank) << card;
  }
  EXPECT_EQ(model.Rows(), 4);
  SetRule(rule::kDeckSize, 104);
  model.Redraw();
  EXPECT_EQ(model.Rows(), 8);
  EXPECT_EQ(model.Cell(60), CounterGlyph::Up);
  EXPECT_EQ(model.Cell(105), CounterGlyph::Blank);
  EXPECT_EQ(CardCounterModel::GlyphY(104), 129);
  EXPECT_EQ(CardCounterModel::GlyphX(Spades(13)), 13 * 14 + 2);
}

}  // namespace
