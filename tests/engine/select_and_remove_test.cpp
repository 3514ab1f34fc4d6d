// The games that remove groups of cards: a press toggles a card in the
// selection (held by the first foundation), a complete group leaves the
// table as one move, a refused card beeps and leaves the selection as it was.
#include "engine/table_press.h"
#include "tests/engine/mouse_test_support.h"

namespace qbtest {
namespace {

// Packs a rank of 1 to 13 and a suit of 0 to 3 into one number: the six of suit 1 is 13 + 6 = 19.
// Piles hold it as three digits, "019", which is why the checks below compare whole piles with
// IntToStrZero(..., 3).
int Code(int rank, int suit) { return suit * 13 + rank; }

// Holds the dealt table and the card counts taken once a test's own cards lie on it; comparing
// with them later shows a card lost or doubled on its way between the tableau and the selection.
class SelectAndRemove : public ::testing::Test {
 protected:
  // Klondike's table with the rules of a removal game of `kind`, target `target`.
  void Start(int kind, int target, const std::vector<std::vector<int>>& piles) {
    ASSERT_TRUE(table.Deal(kKlondike, 1));
    GameRules().Set(51, kind);
    GameRules().Set(39, target);
    EngineGlobals& e = Engine();
    // The pile strings are emptied but the lists keep their length, so the indexes used below and
    // in the tests still exist.
    for (StringList* list : {&e.stockGroup, &e.foundations, &e.tableau, &e.reserves}) {
      for (std::string& pile : *list) pile.clear();
    }
    for (size_t i = 0; i < piles.size(); ++i) {
      for (int card : piles[i]) AppendCardToPile(e.tableau, static_cast<int>(i), card, '1');
    }
    cards = CardCounts();
  }
  // Piles count from 1 here, as in the script names, but from 0 in TableauPile: Press(2) acts on
  // TableauPile(1). Place 0 reaches the top card, which the test of kind 57 relies on.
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
  // Taken before the six is selected, so the single extra step expected below covers both presses,
  // and one undo brings both cards back.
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
  // The refused nine left the first four selected, so this one press completes the pair.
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
  // The eight and the nine each start their pile, so they trade places: pile 2 goes from "021" to
  // "035".
  Press(2);
  Press(3);
  EXPECT_EQ(TableauPile(1), IntToStrZero(Code(9, 2), 3));
  EXPECT_EQ(TableauPile(2), IntToStrZero(Code(8, 1), 3));
  EXPECT_TRUE(FoundationPile(0).empty());
  EXPECT_EQ(CardCounts(), cards) << "no card lost or doubled";
  table.Play("undo");
  EXPECT_EQ(TableauPile(1), IntToStrZero(Code(8, 1), 3));
}

TEST_F(SelectAndRemove, ThreeCourtsOrTwoNumbersOfEleven) {
  Start(17, 1, {{Code(11, 0)}, {Code(12, 1)}, {Code(13, 2)}, {Code(5, 3)}, {Code(6, 3)}});
  Press(1);
  Press(4);
  EXPECT_EQ(FoundationPile(0), IntToStrZero(Code(11, 0), 3)) << "numbers and courts never mix";
  // The jack is still selected after the refused five, so the queen and king complete the courts;
  // five and six then make eleven as a group of their own.
  Press(2);
  Press(3);
  EXPECT_TRUE(TableauPile(0).empty());
  EXPECT_TRUE(TableauPile(2).empty());
  Press(4);
  Press(5);
  EXPECT_TRUE(TableauPile(3).empty());
  EXPECT_TRUE(TableauPile(4).empty());
}

}  // namespace
}  // namespace qbtest
