/*
 * Checks the predicates that decide whether a card or run may be picked up and where it may be
 * dropped, together with the grid, sum and win checks. Each test writes piles and rule words
 * straight into the shared engine state, asks a predicate, then changes one thing and asks again,
 * so the order of statements within a test matters. A question about dropping a run usually
 * follows a CanPickUpCard call for the same card, which records the top card of the run it
 * examined. The fixture gives every test the same Klondike-like rules to start from.
 */
#include "engine/move_legality.h"

#include <gtest/gtest.h>

#include "engine/game_kind_hooks.h"
#include "engine/grid_gates.h"
#include "engine/rule_values.h"
#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "tests/engine/legality_test_support.h"

namespace {

using namespace qbtest;

class MoveLegality : public LegalityTest {
 protected:
  // The base SetUp has to run first, because it resets the rule record that this body then fills.
  // All 16 foundations and 40 tableau piles get their words, though only 4 and 8 are in use, so a
  // test can raise the counts without setting rules for the added piles.
  void SetUp() override {
    LegalityTest::SetUp();
    // Klondike-like piles: foundations up in suit from the Aces, tableau
    // down in alternating colours, Kings to spaces.
    SetRules(rule::kFoundationBase, 16, 1);
    SetRules(rule::kFoundationDirection, 16, 1);
    SetRules(rule::kFoundationMethod, 16, 0);
    SetRule(rule::kFoundationBase, 1);
    SetRules(rule::kTableauEmptyFiller, 40, 13);
    SetRules(rule::kTableauDirection, 40, 0);
    SetRules(rule::kTableauMethod, 40, 3);
    SetRule(rule::kRunRule, 1);
  }
};

TEST_F(MoveLegality, FoundationDrops) {
  Tableau(0) = PileOf({Hearts(1)});
  EXPECT_TRUE(CanDropOnPile(Hearts(1), PileFromName("Dest01"), true));
  EXPECT_TRUE(CanDropOnPile(Hearts(1), PileFromName("Dest1"), true)) << "a hit-test name without the leading zero";
  EXPECT_FALSE(CanDropOnPile(Hearts(1), PileFromName("Dest01"), false)) << "a run never goes to a foundation";
  SetRule(rule::kFoundationMethod, 12);
  EXPECT_FALSE(CanDropOnPile(Hearts(1), PileFromName("Dest01"), false)) << "whatever the rule code";
  // The base fixture puts 4 foundations in use, so the fifth is refused whatever the card.
  EXPECT_FALSE(CanDropOnPile(Hearts(1), PileFromName("Dest05"), true)) << "a foundation not in use";
  EXPECT_FALSE(CanDropOnPile(Hearts(1), PileFromName("Mazzo"), true));
  EXPECT_FALSE(CanDropOnPile(Hearts(1), PileFromName("Dest"), true));

  // Twelve fillers and the Queen make 13 cards, the capacity set by the fixture. The King would be
  // next in rank, so only the full pile can refuse it.
  Foundation(0) = FillerPile(12) + PileOf({Hearts(12)});
  SetRule(rule::kFoundationMethod, 0);
  EXPECT_FALSE(CanDropOnFoundation(0, Hearts(13), true)) << "a foundation of word 32 cards is full";

  // Rule 20 passes word 32 but stops at 52 cards.
  SetRule(rule::kFoundationMethod, 20);
  // 50 + 1 = 51 cards already exceed the capacity word of 13, and the King still goes on as number
  // 52. With one filler more the pile holds 52 and the same King is refused.
  Foundation(0) = FillerPile(50) + PileOf({Hearts(12)});
  EXPECT_TRUE(CanDropOnFoundation(0, Hearts(13), true)) << "the 52nd card";
  Foundation(0) = FillerPile(51) + PileOf({Hearts(12)});
  EXPECT_FALSE(CanDropOnFoundation(0, Hearts(13), true)) << "a 53rd card";

  // The base word still asks for an Ace, yet under rule 10 a Queen may start the empty foundation
  // and a Jack may not.
  SetRule(rule::kFoundationMethod, 10);
  Foundation(0).clear();
  EXPECT_TRUE(CanDropOnFoundation(0, Clubs(12), true));
  EXPECT_FALSE(CanDropOnFoundation(0, Clubs(11), true));

  // Rule 22: a card goes up while a higher card of its suit (or its Ace) tops the tableau.
  SetRule(rule::kFoundationMethod, 22);
  // With the 9 on top, the 4 is lower and passes while the 10 is higher and fails. The Ace of
  // Clubs put there further down lets the 10 pass too, and it counts although it comes from the
  // second deck.
  Tableau(0) = PileOf({Clubs(9)});
  EXPECT_TRUE(CanDropOnFoundation(0, Clubs(4), true));
  EXPECT_FALSE(CanDropOnFoundation(0, Clubs(10), true));
  EXPECT_FALSE(CanDropOnFoundation(0, Clubs(1), true)) << "Aces are refused";
  Tableau(0) = PileOf({Clubs(1) + 52});
  EXPECT_TRUE(CanDropOnFoundation(0, Clubs(10), true));

  // Kind 23: a tableau card waits for the stock group's boundary.
  HookRecorder hooks;
  // The recorder reads its answer at the time of each call, so changing the field is enough and
  // the hooks need not be installed again. The Ace is legal under rule 0, which leaves the hook as
  // the one thing that can refuse it.
  hooks.answer = false;
  SetRule(rule::kSpecialGameCode, 23);
  SetRule(rule::kFoundationMethod, 0);
  Tableau(0) = PileOf({Hearts(1)});
  EXPECT_FALSE(CanDropOnFoundation(0, Hearts(1), true));
  hooks.answer = true;
  EXPECT_TRUE(CanDropOnFoundation(0, Hearts(1), true));
}

TEST_F(MoveLegality, CompletedRunsEnterEmptyRunFoundations) {
  // Start code 82 marks foundations that take a finished run ending in an Ace, and 95 one that
  // takes a run ending in a King. An ordinary drop on such a foundation is refused.
  SetRules(rule::kFoundationBase, 4, 82);
  SetRule(rule::kFoundationBase + 3, 95);
  SetRules(rule::kFoundationMethod, 4, 4);
  Tableau(0) = FillerPile(12) + PileOf({Clubs(1)});
  EXPECT_FALSE(CanDropOnFoundation(0, Clubs(1), true)) << "not by hand";
  EXPECT_TRUE(CanFoundationTakeCompletedRun(0, Clubs(1)));
  EXPECT_FALSE(CanFoundationTakeCompletedRun(0, Clubs(13)));
  // This King lies in no pile, and it is still accepted. The check goes by the foundation and the
  // rank of the end card, so the caller must have made sure that the run is complete.
  EXPECT_TRUE(CanFoundationTakeCompletedRun(3, Clubs(13))) << "start code 95 builds up";
  Foundation(1) = FillerPile(13);
  EXPECT_FALSE(CanFoundationTakeCompletedRun(1, Clubs(1))) << "a foundation that holds a run";
  SetRule(rule::kFoundationBase + 2, 1);
  EXPECT_FALSE(CanFoundationTakeCompletedRun(2, Clubs(1))) << "an ordinary foundation";
  EXPECT_FALSE(CanFoundationTakeCompletedRun(4, Clubs(1))) << "not in use";
}

TEST_F(MoveLegality, TableauDrops) {
  Tableau(0) = PileOf({Spades(9), Hearts(8)});
  Tableau(1) = PileOf({Clubs(9)});
  Waste() = PileOf({Diamonds(8)});
  // A red 8 goes on the black 9 of the second pile. On the first pile it would meet the red 8 of
  // Hearts, wrong in both colour and rank.
  EXPECT_TRUE(CanDropOnPile(Diamonds(8), PileFromName("Fila02"), true));
  EXPECT_TRUE(CanDropOnPile(Hearts(8), PileFromName("Fila2"), true));
  EXPECT_FALSE(CanDropOnPile(Diamonds(8), PileFromName("Fila01"), true));
  EXPECT_TRUE(CanDropOnPile(Spades(13), PileFromName("Fila03"), true)) << "a King to a space";
  EXPECT_FALSE(CanDropOnPile(Spades(12), PileFromName("Fila03"), true));
  EXPECT_FALSE(CanDropOnPile(Spades(13), PileFromName("Fila09"), true)) << "a pile not in use";

  // The face flag belongs to the card in the shared list and not to the pile, so it has to be set
  // back to '1' before the later checks.
  SetCardFaceFlag(Engine().cardList, Clubs(9), '0');
  EXPECT_FALSE(CanDropOnTableau(1, Diamonds(8), true)) << "a face-down top card";
  SetRule(rule::kSpecialGameCode, 40);
  EXPECT_TRUE(CanDropOnTableau(1, Diamonds(8), true)) << "kind 40 builds on face-down cards";
  SetRule(rule::kSpecialGameCode, 0);
  SetCardFaceFlag(Engine().cardList, Clubs(9), '1');

  SetRule(rule::kTableauCapacity, 2);
  // The black 7 would fit on the red 8, but this pile already has its two cards. The next pile
  // holds one and still has room.
  EXPECT_FALSE(CanDropOnTableau(0, Clubs(7), true)) << "a pile of word 33 cards is full";
  EXPECT_TRUE(CanDropOnTableau(1, Diamonds(8), true));
  SetRule(rule::kTableauCapacity, -1);

  // A run must itself follow the pile's rule (word 2), and may not go back on its own pile.
  Tableau(2) = PileOf({Spades(13), Hearts(12), Clubs(11)});
  // The Queen of Spades fits the red King of pile 4, so the landing is legal and the outcome
  // depends on the Jack of Spades carried with her: same colour, same suit, one rank lower.
  Tableau(3) = PileOf({Hearts(13), Spades(12), Spades(11)});
  Tableau(4) = PileOf({Diamonds(13)});
  // The pick-up rule of -1 lets any run go up. The call is needed all the same, because it
  // examines the run that the drop check then judges.
  ASSERT_TRUE(CanPickUpCard(Spades(12), false));
  EXPECT_FALSE(CanDropOnTableau(4, Spades(12), false)) << "the run breaks the alternating colours";
  SetRule(rule::kRunRule, 0);
  EXPECT_TRUE(CanDropOnTableau(4, Spades(12), false)) << "word 2 = 0: carried cards need no sequence";
  SetRule(rule::kRunRule, 10);
  EXPECT_TRUE(CanDropOnTableau(4, Spades(12), false)) << "word 2 = 10: runs in suit";
  ASSERT_TRUE(CanPickUpCard(Hearts(12), false));
  EXPECT_FALSE(CanDropOnTableau(4, Hearts(12), false)) << "word 2 = 10: a run of two suits";
  ASSERT_TRUE(CanPickUpCard(Clubs(11), false));
  EXPECT_FALSE(CanDropOnTableau(2, Clubs(11), true)) << "back on its own pile";
  // The last card examined was the Jack from this same pile. The Ten is another card, so the ban
  // on returning to one's own pile must not carry over to it.
  EXPECT_TRUE(CanDropOnTableau(2, Diamonds(10), true)) << "a later card is not taken for the run";

  // Rule 34: a run only to a space.
  SetRules(rule::kTableauMethod, 40, 34);
  // With -1 as the filler a space takes any card, so the Queen can enter one below. The run rule
  // of 0 removes the sequence check, and rule 34 alone decides.
  SetRules(rule::kTableauEmptyFiller, 40, -1);
  SetRule(rule::kRunRule, 0);
  ASSERT_TRUE(CanPickUpCard(Spades(12), false));
  EXPECT_FALSE(CanDropOnTableau(4, Spades(12), false));
  Tableau(4).clear();
  EXPECT_TRUE(CanDropOnTableau(4, Spades(12), false));
}

TEST_F(MoveLegality, RunsToASpaceAreCheckedAgainstTheSpaceTheyUse) {
  SetRules(rule::kTableauEmptyFiller, 40, -1);
  SetRule(rule::kPickUpRule, -5);
  SetRule(rule::kTableauCount, 4);
  SetRule(rule::kReserveCount, 1);
  Tableau(0) = PileOf({Spades(10), Hearts(9), Clubs(8)});
  Tableau(1) = PileOf({Diamonds(2)});
  Tableau(2) = PileOf({Clubs(10)});
  Reserve(0) = PileOf({Clubs(2)});
  // No free cell, one space: 0 + 1 + 1 = 2 cards may be picked up, 1 to the space itself.
  EXPECT_TRUE(CanPickUpCard(Hearts(9), false));
  // The 9 and 8 make a run of two. On the 10 the limit is 2 because the space can hold a card on
  // the way, but when the space is the target it can't help, the limit falls to 1 and only the
  // single 8 may go there.
  EXPECT_TRUE(CanDropOnTableau(2, Hearts(9), false));
  EXPECT_FALSE(CanDropOnTableau(3, Hearts(9), false));
  EXPECT_TRUE(CanDropOnTableau(3, Clubs(8), true));
}

TEST_F(MoveLegality, ReserveDrops) {
  SetRule(rule::kReserveCount, 4);
  struct Case {
    // The code is the rule of the second reserve, which holds the Ace of Clubs when reserveEmpty
    // is false. The card asked about always lies in the third reserve, which is why rules 81 and
    // 85 refuse it: both care where a card comes from.
    int code;
    int card;
    bool single, reserveEmpty, expected;
    const char* what;
  } cases[] = {
      {4, Hearts(5), true, true, false, "4 takes nothing"},
      {12, Hearts(5), false, false, true, "12 takes anything"},
      {0, Hearts(5), true, true, true, "a single card to an empty reserve"},
      {0, Hearts(5), false, true, false, "not a run"},
      {0, Hearts(5), true, false, false, "not on a card"},
      {13, Hearts(5), true, false, true, "13: a single card while the first reserve holds fewer than 5"},
      {8, Hearts(13), true, false, true, "8: a single King"},
      {8, Hearts(12), true, true, false, "8: not a Queen"},
      {88, Hearts(11), true, true, true, "88: a Jack"},
      {89, Hearts(11), true, true, false, "89: not a Jack"},
      {90, Hearts(13), true, true, true, "90: a King"},
      {9, Hearts(12), true, true, true, "9: a face card"},
      {9, Hearts(10), true, true, false, "9: not a ten"},
      {107, Hearts(1), true, true, true, "107: an Ace to an empty reserve"},
      {107, Diamonds(1), true, false, true, "107: an Ace of the other colour"},
      {107, Spades(1), true, false, false, "107: not the same colour"},
      {85, Hearts(5), false, false, false, "85: only from the waste"},
      {81, Hearts(5), true, true, false, "81: no card from a reserve"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh table, since the piles and rule words of the case before would
    // otherwise remain.
    SetUp();
    SetRule(rule::kReserveRule + 1, c.code);
    if (!c.reserveEmpty) Reserve(1) = PileOf({Clubs(1)});
    Reserve(2) = PileOf({c.card});
    EXPECT_EQ(CanDropOnPile(c.card, PileFromName("Appogg02"), c.single), c.expected) << c.what;
  }
  // From here on the card lies in the waste, and the two rules that look at its origin now accept
  // it: 85 even as a run, 81 only as a single card.
  SetUp();
  SetRule(rule::kReserveRule, 85);
  Waste() = PileOf({Hearts(5)});
  EXPECT_TRUE(CanDropOnPile(Hearts(5), PileFromName("Appogg01"), false));
  // Rule 13 counts the cards of the first reserve, whichever reserve is the target. In the case
  // table that reserve was empty, and here its 5 cards reach the limit.
  Reserve(0) = FillerPile(5);
  SetRule(rule::kReserveRule, 13);
  EXPECT_FALSE(CanDropOnPile(Hearts(5), PileFromName("Appogg01"), true)) << "13: the first reserve holds 5";
  EXPECT_FALSE(CanDropOnPile(Hearts(5), PileFromName("Appogg05"), true)) << "a reserve not in use";
  SetRule(rule::kReserveRule + 1, 81);
  EXPECT_TRUE(CanDropOnPile(Hearts(5), PileFromName("Appogg02"), true)) << "81: a waste card";
  EXPECT_FALSE(CanDropOnPile(Hearts(5), PileFromName("Appogg02"), false));
}

TEST_F(MoveLegality, PickUpRules) {
  // Pile 4 stays empty, as do two of the four reserves, which gives E = 1 space and R = 2 free
  // cells for the limits in the case table.
  SetRule(rule::kTableauCount, 4);
  SetRule(rule::kReserveCount, 4);
  // Spaces that take any card: each one can hold a card of a run passing through.
  SetRules(rule::kTableauEmptyFiller, 40, start_code::kAnyCard);
  Tableau(0) = PileOf({Spades(13), Hearts(12), Clubs(11), Diamonds(10), Spades(9)});
  // Counted to the end of the pile, the Queen starts a run of 5, the Jack 4, the Ten 3, the 9 two
  // and the 8 one, so each limit can be tested just below and just above. The Queen is from the
  // second deck because the first pile has the other one.
  Tableau(1) = PileOf({Clubs(3), Hearts(12) + 52, Spades(11), Hearts(10), Clubs(9), Diamonds(8)});
  Tableau(2) = PileOf({Clubs(4)});
  Reserve(0) = PileOf({Clubs(5)});
  Reserve(1) = PileOf({Clubs(6)});
  struct Case {
    int rule, card;
    bool toEmpty, expected;
    const char* what;
  } cases[] = {
      {-1, Spades(13), false, true, "-1: anything"},
      {3, Diamonds(10), false, true, "a run of 2 under a limit of 3"},
      {3, Hearts(12), false, false, "a run of 4 over it"},
      {0, Spades(9), false, false, "0: nothing"},
      // One space (pile 4), two empty reserves.
      {-5, Spades(11), false, true, "-5: R + E + 1 = 4"},
      {-5, Hearts(12) + 52, false, false, "-5: not 5"},
      {-5, Spades(11), true, false, "-5: R + E = 3 to the space"},
      {-5, Hearts(10), true, true, "-5: 3 to the space"},
      {-6, Hearts(10), false, true, "-6: R + E = 3"},
      {-6, Spades(11), false, false, "-6: not 4"},
      {-7, Clubs(9), false, false, "other negative: E = 1 card"},
      {-7, Diamonds(8), false, true, "other negative: 1 card"},
      {-12, Spades(13), false, true, "-12: a run of five on a King"},
      {-12, Hearts(12) + 52, false, false, "-12: not on a Queen"},
      {-12, Diamonds(8), false, true, "-12: a single card"},
      {-13, Spades(13), false, true, "-13: the whole pile"},
      {-13, Hearts(12), false, false, "-13: part of it"},
      {-13, Clubs(6), false, true, "-13: anything from elsewhere"},
  };
  // Asking moves no card, so the cases can share one table and only the rule word changes.
  for (const Case& c : cases) {
    SetRule(rule::kPickUpRule, c.rule);
    EXPECT_EQ(CanPickUpCard(c.card, c.toEmpty), c.expected) << c.what;
  }
  SetRule(rule::kPickUpRule, -1);
  ASSERT_TRUE(CanPickUpCard(Hearts(12), false));
  EXPECT_EQ(MainGame().Word(state::kExaminedRunTop), Spades(9)) << "the top card of the run is remembered";
  ASSERT_TRUE(CanPickUpCard(Clubs(6), false));
  EXPECT_EQ(MainGame().Word(state::kExaminedRunTop), Clubs(6));

  // With -5, a space that takes only Kings holds none of the cards a run
  // of Jack, Ten and Nine passes through it: R + 1, as with no space.
  SetRule(rule::kPickUpRule, -5);
  // R + 1 = 3: the Ten with two cards on it may go, the Jack with three may not. Filling the space
  // further down must give the same limit.
  SetRules(rule::kTableauEmptyFiller, 40, 13);
  EXPECT_TRUE(CanPickUpCard(Hearts(10), false));
  EXPECT_FALSE(CanPickUpCard(Spades(11), false)) << "a Kings-only space counted";
  // With -5 and no space: R + 1.
  Tableau(3) = PileOf({Clubs(7)});
  EXPECT_TRUE(CanPickUpCard(Hearts(10), false));
  EXPECT_FALSE(CanPickUpCard(Spades(11), false));
}

TEST_F(MoveLegality, PickUpAtTheEdgesOfGaps) {
  SetRule(rule::kPickUpRule, -16);
  // A slot of 0 is a gap within the row. A card is free when a gap or the end of the row follows
  // it: the 2 has a gap before it but the 3 after it, so it stays.
  Tableau(0) = PileOf({Hearts(1), 0, Hearts(2), Hearts(3)});
  Tableau(1) = PileOf({Clubs(1), 0, 0, Clubs(2)});
  EXPECT_TRUE(CanPickUpCard(Hearts(1), false));
  EXPECT_FALSE(CanPickUpCard(Hearts(2), false));
  EXPECT_TRUE(CanPickUpCard(Hearts(3), false));
  EXPECT_TRUE(CanPickUpCard(Clubs(1), false));
  EXPECT_TRUE(CanPickUpCard(Clubs(2), false));
}

TEST_F(MoveLegality, GatesAndGrids) {
  SetRule(rule::kTableauCount, 20);
  SetRule(rule::kReserveCount, 10);
  // Every pile gets a code of its own, so that a card names one pile. Pile 12 gets 27 + 12 = 39,
  // and at pile 13 the rank starts over with the second deck: 27 + 0 + 52 = 79.
  for (int i = 2; i < 20; ++i) Tableau(i) = PileOf({Clubs(1) + i % 13 + (i < 13 ? 0 : 52)});
  EXPECT_TRUE(IsGridCardFree(Clubs(1) + 2)) << "piles 0 and 1 empty: pile 2 is free";
  EXPECT_FALSE(IsGridCardFree(Clubs(1) + 3));
  EXPECT_TRUE(IsGridCardFree(Clubs(1) + 9)) << "pile 9 ends its row";
  EXPECT_FALSE(IsGridCardFree(Clubs(1) + 8));
  EXPECT_TRUE(IsGridCardFree(Clubs(1) + 10 + 52 - 13 + 13)) << "pile 10 starts the next row";
  // The sixth reserve index has a card after it and is held. The seventh has none after it and is
  // free, although one lies before it.
  Reserve(6) = PileOf({Hearts(4)});
  Reserve(7) = PileOf({Hearts(5)});
  EXPECT_FALSE(IsGridCardFree(Hearts(4)));
  EXPECT_TRUE(IsGridCardFree(Hearts(5)));
  Waste() = PileOf({Hearts(9)});
  EXPECT_TRUE(IsGridCardFree(Hearts(9))) << "cards elsewhere are free";
  // Pick-up rule -15 gives the same answer as the grid check for this card.
  SetRule(rule::kPickUpRule, -15);
  EXPECT_FALSE(CanPickUpCard(Hearts(4), false));

  // Indices start at 0 and the last argument is the number of columns. With 4 columns, 3 is the
  // end of the first row and 7 lies right below it. A pile is not in line with itself.
  EXPECT_FALSE(InSameRowOrColumn(3, 3, 4));
  EXPECT_TRUE(InSameRowOrColumn(3, 7, 4));
  EXPECT_TRUE(InSameRowOrColumn(4, 7, 4));
  EXPECT_FALSE(InSameRowOrColumn(3, 4, 4));
  EXPECT_FALSE(AreAdjacent(3, 4, 4)) << "3 ends row 1, 4 starts row 2";
  EXPECT_TRUE(AreAdjacent(3, 7, 4));
  EXPECT_TRUE(AreAdjacent(5, 6, 4));
  EXPECT_FALSE(AreAdjacent(5, 6, 0)) << "no columns, no grid";
  // In a grid five wide, 6 is row 1, column 1 and 12 is row 2, column 2, so diagonal neighbours
  // count. 4 and 5 follow each other in number but lie in different rows.
  EXPECT_TRUE(AreNeighboursInGrid5(6, 12));
  EXPECT_FALSE(AreNeighboursInGrid5(4, 5));
  EXPECT_FALSE(AreNeighboursInGrid5(6, 6));

  SetRule(rule::kGridRows, 3);
  SetRule(rule::kGridColumns, 4);
  // The table is cleared so that one column of the 3 by 4 grid, indices 1, 5 and 9, decides the
  // answers. The middle pile is empty itself, but only what lies below it counts.
  for (int i = 0; i < 20; ++i) Tableau(i).clear();
  Tableau(1) = PileOf({Hearts(1)});
  Tableau(9) = PileOf({Hearts(2)});
  EXPECT_FALSE(ColumnBelowEmpty({kKindTableau, 1}));
  EXPECT_FALSE(ColumnBelowEmpty({kKindTableau, 5})) << "pile 10 lies below pile 6";
  EXPECT_TRUE(ColumnBelowEmpty({kKindTableau, 9}));
  SetRule(rule::kGridRows, 0);
  EXPECT_TRUE(ColumnBelowEmpty({kKindTableau, 1})) << "not a grid";
}

TEST_F(MoveLegality, EmptyPilesBeforeTheNextRow) {
  SetRule(rule::kTableauCount, 32);
  // Four rows of eight, one card in each pile. The steps below empty the rows from the top down
  // and build on each other, so their order can't be changed.
  for (int i = 0; i < 32; ++i) Tableau(i) = FillerPile(1, 53 + i);
  Stock() = PileOf({Hearts(1)});
  EXPECT_TRUE(CheckEmptyPileRows());
  Tableau(30).clear();
  EXPECT_FALSE(CheckEmptyPileRows()) << "no space while the stock lasts";
  Stock().clear();
  EXPECT_TRUE(CheckEmptyPileRows()) << "the last row has no condition";
  // A space in the first row needs the whole second row empty. Emptying that row only passes the
  // same demand on to the third, and so on until the last row is empty as well.
  Tableau(3).clear();
  EXPECT_FALSE(CheckEmptyPileRows()) << "a space over a filled row";
  for (int i = 8; i < 16; ++i) Tableau(i).clear();
  EXPECT_FALSE(CheckEmptyPileRows()) << "the second row's spaces need the third row empty";
  for (int i = 16; i < 24; ++i) Tableau(i).clear();
  EXPECT_FALSE(CheckEmptyPileRows()) << "and so do the third row's";
  for (int i = 24; i < 32; ++i) Tableau(i).clear();
  EXPECT_TRUE(CheckEmptyPileRows());
}

TEST_F(MoveLegality, FaceUpCheckSkipsEmptySlots) {
  SetRule(rule::kTableauCount, 3);
  // The second card lies beyond the gap. Turning it face down must change the answer, which shows
  // that the check passes over the 0 and does not stop there.
  Tableau(0) = PileOf({Hearts(1), 0, Hearts(2)});
  EXPECT_TRUE(AreTableauCardsFaceUp());
  SetCardFaceFlag(Engine().cardList, Hearts(2), '0');
  EXPECT_FALSE(AreTableauCardsFaceUp());
}

TEST_F(MoveLegality, SumGames) {
  // The digits read from this deal number are five ones. The first stays 1 and each repeat moves
  // on to the next unused digit, giving 1 + 2 + 3 + 4 + 5 = 15.
  SetCfgField(cfg_field::kDealNumber, "001010010101000");
  EXPECT_EQ(BuildSumDigits(), "12345") << "repeated digits step to the next free one";
  EXPECT_EQ(GetTargetCardSum(), 15);
  SetCfgField(cfg_field::kDealNumber, "009090090909000");
  EXPECT_EQ(BuildSumDigits(), "90123") << "9 wraps to 0";
  // 9 + 10 + 1 + 2 + 3 = 25.
  EXPECT_EQ(GetTargetCardSum(), 25) << "a 0 counts as 10";

  int code = 0;
  // Back to the first deal number, so the target is 15 again. Four 3s with an empty fifth
  // foundation are no match, four 3s and a 2 make 14, and five 3s make 15. The code is -52 on a
  // miss and 23 on a match.
  SetCfgField(cfg_field::kDealNumber, "001010010101000");
  for (int i = 0; i < 4; ++i) Foundation(i) = PileOf({Hearts(3)});
  EXPECT_FALSE(FiveFoundationSumMatches(code));
  EXPECT_EQ(code, -52);
  Foundation(4) = PileOf({Hearts(2)});
  EXPECT_FALSE(FiveFoundationSumMatches(code)) << "14 is not 15";
  Foundation(4) = PileOf({Hearts(3)});
  EXPECT_TRUE(FiveFoundationSumMatches(code));
  EXPECT_EQ(code, 23);

  // Each row of four holds 1 + 2 + 3 + 4 = 10. All sixteen foundations are read, though the rule
  // word still says that 4 are in use.
  for (int i = 0; i < 16; ++i) Foundation(i) = PileOf({Clubs(i % 4 + 1)});
  for (int row = 0; row < 4; ++row) MainGame().SetWord(state::kGridRowSum + row, 10);
  EXPECT_TRUE(FoundationRowSumsMatch(code));
  EXPECT_EQ(code, 48);
  MainGame().SetWord(state::kGridRowSum + 3, 11);
  EXPECT_FALSE(FoundationRowSumsMatch(code));
  EXPECT_EQ(code, -52);
}

// The grid sum game rearranges the grid it was dealt (tableau piles 1-16,
// four a row) and never plays to its foundations: the rows that win are the
// grid's own.
TEST_F(MoveLegality, TheGridSumGameIsWonByTheRowsOfItsGrid) {
  SetRule(rule::kTableauCount, 16);
  // These are the kind's own hooks and not a recorder's, so the win and score checks below run the
  // real functions.
  const GameKindHooks& kind = KindHooksOf(57);
  for (int row = 0; row < 4; ++row) MainGame().SetWord(state::kGridRowSum + row, 0);
  EXPECT_FALSE(kind.end.isGameWon()) << "an empty grid matches sums never dealt, but is no win";
  for (int row = 0; row < 4; ++row) MainGame().SetWord(state::kGridRowSum + row, 10 + row);
  // Rows 1+2+3+4, then one card a rank higher in each further row.
  for (int i = 0; i < 16; ++i) Tableau(i) = PileOf({Clubs(i % 4 + 1 + (i % 4 == 3 ? i / 4 : 0))});
  int code = 0;
  EXPECT_TRUE(GridRowSumsMatch(code));
  EXPECT_EQ(code, 48);
  EXPECT_TRUE(kind.end.isGameWon());
  EXPECT_EQ(kind.scoring.tableScore(), 48);
  // Two cards of different rows exchanged: both rows miss their sums.
  std::swap(Tableau(0), Tableau(15));
  EXPECT_FALSE(GridRowSumsMatch(code));
  EXPECT_EQ(code, -52);
  EXPECT_FALSE(kind.end.isGameWon());
  // Foundations holding the sums do not win a grid that misses them.
  for (int i = 0; i < 16; ++i) Foundation(i) = PileOf({Hearts(i % 4 + 1 + (i % 4 == 3 ? i / 4 : 0))});
  EXPECT_FALSE(kind.end.isGameWon());
}

TEST_F(MoveLegality, GolfPlaysOntoTheWasteBothWays) {
  SetRule(rule::kFoundationBase, 0);
  SetRule(rule::kFoundationDirection, 2);
  SetRule(rule::kFoundationMethod, 2);
  SetRule(rule::kTableauCount, 3);
  // The pile played onto is the third stock group, not the waste that the other tests use. A King
  // on it takes the Queen, one rank lower, in any suit.
  SecondWaste() = PileOf({Hearts(13)});
  Tableau(0) = PileOf({Clubs(4), Spades(12)});
  Tableau(1) = PileOf({Clubs(1)});
  Tableau(2) = PileOf({Clubs(12), Hearts(9)});
  EXPECT_TRUE(CanPlayOnWasteTop(Spades(12), false));
  EXPECT_FALSE(CanPlayOnWasteTop(Clubs(4), false)) << "not the top card of its pile";
  EXPECT_FALSE(CanPlayOnWasteTop(Clubs(1), false)) << "no Ace on a King";
  // The second argument allows the step around the corner between King and Ace.
  EXPECT_TRUE(CanPlayOnWasteTop(Clubs(1), true));
  EXPECT_FALSE(CanPlayOnWasteTop(Hearts(9), false));
  // With an 8 on top the same 9 that the King refused now goes on, one rank higher. Together with
  // the Queen on the King, this covers both directions.
  SecondWaste() = PileOf({Hearts(13), Diamonds(8)});
  EXPECT_TRUE(CanPlayOnWasteTop(Hearts(9), false));
}

}  // namespace
