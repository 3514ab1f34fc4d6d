// The games that remove groups of cards: a press toggles a card in the
// selection (held by the first foundation), a complete group leaves the
// table as one move, a refused card beeps and leaves the selection as it was.
#include "engine/rule_words.h"
#include "engine/table_press.h"
#include "tests/play/catalogue_test_support.h"
#include "tests/play/mouse_test_support.h"

namespace qbtest {
namespace {

class SelectAndRemove : public ::testing::Test {
 protected:
  // Klondike's table with the rules of a removal game of `kind`, target `target`.
  void Start(int kind, int target, const std::vector<std::vector<int>>& piles) {
    ASSERT_TRUE(table.Deal(kKlondike, 1));
    GameRules().Set(rule::kSpecialGameCode, kind);
    GameRules().Set(rule::kSelectAndRemove, target);
    EngineGlobals& e = Engine();
    for (StringList* list : {&e.stockGroup, &e.foundations, &e.tableau, &e.reserves}) {
      for (std::string& pile : *list) pile.clear();
    }
    for (size_t i = 0; i < piles.size(); ++i) {
      for (int card : piles[i]) AppendCardToPile(e.tableau, static_cast<int>(i), card, '1');
    }
    cards = CardCounts();
  }
  void Press(int pile, int place = 0) {
    int x = 0, y = 0;
    std::string error;
    ASSERT_TRUE(ScriptCardPoint("Fila" + std::to_string(pile), place, x, y, error)) << error;
    TableMouseDown(kLeftButton, 0, x, y);
    TableMouseUp();
  }

  MouseTable table;
  std::map<int, int> cards;
};

TEST_F(SelectAndRemove, AGroupOfTheTargetSumLeavesAsOneMove) {
  Start(0, 13, {{Code(13, 0)}, {Code(6, 1)}, {Code(7, 2)}, {Code(9, 3)}});
  Press(1);
  EXPECT_TRUE(TableauPile(0).empty()) << "a king alone makes thirteen";
  EXPECT_EQ(PileTop(SecondWastePile()), Code(13, 0));
  const int steps = UndoStepCount();
  Press(2);
  EXPECT_EQ(PileTop(FoundationPile(0)), Code(6, 1)) << "the six waits in the selection";
  Press(3);
  EXPECT_TRUE(TableauPile(1).empty());
  EXPECT_TRUE(TableauPile(2).empty());
  EXPECT_TRUE(FoundationPile(0).empty());
  EXPECT_EQ(UndoStepCount(), steps + 1);
  EXPECT_EQ(CardCounts(), cards);
  table.Play("undo");
  EXPECT_EQ(PileTop(TableauPile(1)), Code(6, 1));
  EXPECT_EQ(PileTop(TableauPile(2)), Code(7, 2));
}

TEST_F(SelectAndRemove, ASecondPressTakesTheCardOutAgain) {
  Start(0, 13, {{Code(6, 1)}, {Code(5, 2)}});
  Press(1);
  Press(1);
  EXPECT_TRUE(FoundationPile(0).empty());
  EXPECT_EQ(PileTop(TableauPile(0)), Code(6, 1));
}

TEST_F(SelectAndRemove, PairsOfOneRankAndARefusedCardBeeps) {
  Start(14, 1, {{Code(4, 0)}, {Code(4, 3)}, {Code(9, 2)}});
  const int beeps = table.engine.messages.Beeps();
  Press(1);
  Press(3);
  EXPECT_EQ(table.engine.messages.Beeps(), beeps + 1) << "a nine does not pair with a four";
  EXPECT_EQ(FoundationPile(0), IntToStrZero(Code(4, 0), 3));
  Press(2);
  EXPECT_TRUE(TableauPile(0).empty());
  EXPECT_TRUE(TableauPile(1).empty());
  EXPECT_EQ(CardCounts(), cards);
}

TEST_F(SelectAndRemove, KindFiftySevenExchangesOnlyTheFirstCardsOfPiles) {
  Start(57, 1, {{Code(2, 0), Code(3, 0)}, {Code(8, 1)}, {Code(9, 2)}});
  const int beeps = table.engine.messages.Beeps();
  Press(1);  // the three lies on the two: it starts no pile
  EXPECT_EQ(table.engine.messages.Beeps(), beeps + 1);
  EXPECT_TRUE(FoundationPile(0).empty());
  Press(2);
  Press(3);
  EXPECT_EQ(TableauPile(1), IntToStrZero(Code(9, 2), 3));
  EXPECT_EQ(TableauPile(2), IntToStrZero(Code(8, 1), 3));
  EXPECT_TRUE(FoundationPile(0).empty());
  EXPECT_EQ(CardCounts(), cards) << "no card lost or doubled";
  table.Play("undo");
  EXPECT_EQ(TableauPile(1), IntToStrZero(Code(8, 1), 3));
}

// Kind 55 (Cover) covers every card of a suit in the row at once from the
// stock. A covered card is out of the row: pressing it selects nothing, or it
// could stand in for a top of its suit and leave that top uncovered.
TEST(CoverGame, EveryCardOfTheSuitInTheRowIsCoveredAndNoCoveredCardIsTaken) {
  constexpr int kCover = 684;
  MouseTable table;
  ProgramPlayUi play;  // the engine's own filling of the row
  // Deal 22's row: seven and five of hearts, six of spades, ten of diamonds.
  ASSERT_TRUE(table.Deal(kCover, 22));
  ASSERT_EQ(PileTop(TableauPile(0)), Code(7, 0));
  ASSERT_EQ(PileTop(TableauPile(1)), Code(5, 0));
  ASSERT_EQ(PileTop(TableauPile(3)), Code(10, 1));
  const std::map<int, int> cards = CardCounts();
  table.Play("click Fila1");
  EXPECT_EQ(PileCardCount(TableauPile(0)), 1) << "one heart of two chosen covers nothing yet";
  table.Play("click Fila2");
  EXPECT_EQ(PileCardCount(TableauPile(0)), 2);
  EXPECT_EQ(PileCardCount(TableauPile(1)), 2);
  EXPECT_EQ(PileCardCount(TableauPile(2)), 1) << "the spade is not of the suit";
  EXPECT_TRUE(FoundationPile(0).empty()) << "the choice ends with the cover";
  EXPECT_EQ(PileCardCount(StockPile()), 48 - 2);
  // Now the two of hearts lies on the seven and the seven of diamonds on the
  // five of hearts: diamonds on piles 2 and 4.
  ASSERT_EQ(PileTop(TableauPile(1)), Code(7, 1));
  const int beeps = table.engine.messages.Beeps();
  table.Play("click Fila2 1");  // the covered five of hearts
  EXPECT_TRUE(FoundationPile(0).empty()) << "a covered card is not chosen";
  EXPECT_EQ(table.engine.messages.Beeps(), beeps + 1);
  table.Play("click Fila2");
  table.Play("click Fila4");
  EXPECT_EQ(PileCardCount(TableauPile(1)), 3);
  EXPECT_EQ(PileCardCount(TableauPile(3)), 2);
  EXPECT_EQ(PileCardCount(StockPile()), 48 - 4);
  EXPECT_EQ(CardCounts(), cards) << "no card lost or doubled";
}

TEST_F(SelectAndRemove, ThreeCourtsOrTwoNumbersOfEleven) {
  Start(17, 1, {{Code(11, 0)}, {Code(12, 1)}, {Code(13, 2)}, {Code(5, 3)}, {Code(6, 3)}});
  Press(1);
  Press(4);
  EXPECT_EQ(FoundationPile(0), IntToStrZero(Code(11, 0), 3)) << "numbers and courts never mix";
  Press(2);
  Press(3);
  EXPECT_TRUE(TableauPile(0).empty());
  EXPECT_TRUE(TableauPile(2).empty());
  Press(4);
  Press(5);
  EXPECT_TRUE(TableauPile(3).empty());
  EXPECT_TRUE(TableauPile(4).empty());
}

// Decade's row keeps an empty slot in front of every card. A throw-out that
// empties the row refills it from the stock, and that card must be pressable
// like every other: without its slot the row's first card lay outside the
// places the press looks at, and the game could not go on.
TEST(RowGames, ARowRefilledFromTheStockKeepsItsCardsPressable) {
  MouseTable table;
  ASSERT_TRUE(table.Deal(654, 1));  // Decade: groups of 10, 20 or 30
  EngineGlobals& e = Engine();
  const int four = Code(4, 0), six = Code(6, 1);
  FindCardInPile(e.stockGroup, 0, four, kFindRemove);
  FindCardInPile(e.stockGroup, 0, six, kFindRemove);
  e.tableau[0].clear();
  for (int card : {four, six}) {
    AppendCardToPile(e.tableau, 0, 0);
    AppendCardToPile(e.tableau, 0, card, '1');
  }
  const std::map<int, int> cards = CardCounts();
  const int next = PileTop(StockPile());
  ASSERT_GT(next, 0);
  table.Play("click Fila1 2");
  table.Play("click Fila1 4");
  EXPECT_EQ(PileCardCount(SecondWastePile()), 2) << "four and six make ten";
  EXPECT_EQ(TableauPile(0), "000" + IntToStrZero(next, 3)) << "the refilled card keeps its slot";
  EXPECT_EQ(CardCounts(), cards);
  table.Play("click Fila1 2");
  EXPECT_EQ(FoundationPile(0), IntToStrZero(next, 3)) << "the refilled card is selected";
}

// A thrown-out card lies in the second waste, out of play: pressing it
// changes nothing, even where it would complete the group in the selection.
TEST(RowGames, AThrownOutCardJoinsNoSelection) {
  MouseTable table;
  ASSERT_TRUE(table.Deal(654, 1));  // Decade: a queen and a jack make twenty
  EngineGlobals& e = Engine();
  const int queen = Code(12, 0), jack = Code(11, 3);
  FindCardInPile(e.stockGroup, 0, queen, kFindRemove);
  FindCardInPile(e.stockGroup, 0, jack, kFindRemove);
  e.tableau[0].clear();
  AppendCardToPile(e.tableau, 0, 0);
  AppendCardToPile(e.tableau, 0, queen, '1');
  AppendCardToPile(e.stockGroup, 2, jack, '1');
  const std::map<int, int> cards = CardCounts();
  table.Play("click Fila1 2");
  table.Play("click Mazzo_Waste");
  EXPECT_EQ(FoundationPile(0), IntToStrZero(queen, 3));
  EXPECT_EQ(SecondWastePile(), IntToStrZero(jack, 3));
  EXPECT_EQ(CardCounts(), cards);
}

}  // namespace
}  // namespace qbtest
