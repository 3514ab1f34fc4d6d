/*
 * Checks single steps of a deal outside a full deal: moving cards from a deck to a pile, putting
 * cards on foundations, filling a free slot, and shifting kings and base cards. Piles are written
 * straight into the engine as strings of card codes, bottom card first; a function is called and
 * the piles are read back, often on both the side that gives a card and the side that takes it.
 * Face flags are kept by card code in the engine's card list and not in the pile strings, so they
 * are set and checked separately.
 */
#include "engine/deal_primitives.h"

#include <gtest/gtest.h>

#include "engine/rule_words.h"
#include "tests/engine/deal_test_support.h"

namespace {

using namespace qbtest;

class DealPrimitives : public DealTest {
 protected:
  // The base set-up has to run first, so that it cannot undo the foundations and the pile count
  // set here. Loops that call SetUp() again reach this override and get the same settings.
  void SetUp() override {
    DealTest::SetUp();
    AceFoundations(4);
    SetRule(rule::kTableauCount, 8);
  }
};

// Counts up to the deck's size take cards from its front. From 1000 up the word names a card: 1013
// is the first card of rank 13, so the king of clubs goes and the later king of hearts stays.
// Joker counts add to 1500, with 1501 giving card 105 and 1502 giving 106, while 1507 names no
// joker and deals nothing.
TEST_F(DealPrimitives, DealingCounts) {
  struct Case {
    const char* what;
    int count;
    StringList deck;
    std::string pile;
    std::string faces;
    StringList left;
  } cases[] = {
      {"three from the top, face down", 3, DeckOf({Hearts(12), Spades(1), Hearts(1), Clubs(5)}),
       PileOf({Hearts(12), Spades(1), Hearts(1)}), "ddd", DeckOf({Clubs(5)})},
      {"more than the deck holds stops at its end", 5, DeckOf({Hearts(3), Clubs(4)}), PileOf({Hearts(3), Clubs(4)}),
       "dd", {}},
      {"an empty deck deals nothing", 2, {}, "", "", {}},
      {"no count", 0, DeckOf({Hearts(3)}), "", "", DeckOf({Hearts(3)})},
      {"a negative count", -2, DeckOf({Hearts(3)}), "", "", DeckOf({Hearts(3)})},
      {"the first king, wherever it lies", 1013, DeckOf({Hearts(2), Clubs(13), Spades(5), Hearts(13)}),
       PileOf({Clubs(13)}), "d", DeckOf({Hearts(2), Spades(5), Hearts(13)})},
      {"no card of the rank", 1012, DeckOf({Hearts(2)}), "", "", DeckOf({Hearts(2)})},
      {"a joker not in the deck is still dealt", 1502, DeckOf({Hearts(2)}), "106", "u", DeckOf({Hearts(2)})},
      {"a joker in the deck leaves it", 1501, DeckOf({Hearts(2), 105, Hearts(4)}), "105", "u",
       DeckOf({Hearts(2), Hearts(4)})},
      {"a joker count without a joker", 1507, DeckOf({Hearts(2)}), "", "", DeckOf({Hearts(2)})},
  };
  for (const Case& c : cases) {
    SetUp();
    // These cards start face up, so the expected \"d\" shows that dealing turns them down and does
    // not just leave an old flag.
    for (int code : {Hearts(12), Spades(1), Hearts(1), Clubs(13)}) SetCardFaceFlag(Engine().cardList, code, '1');
    StringList deck = c.deck;
    DealCardsToPile(c.count, deck, Engine().tableau, 2);
    EXPECT_EQ(Tableau(2), c.pile) << c.what;
    EXPECT_EQ(Faces(Tableau(2)), c.faces) << c.what;
    EXPECT_EQ(deck, c.left) << c.what;
  }
}

TEST_F(DealPrimitives, PlacingOnAFoundationTakesTheCardOffTheTableAndScores) {
  DealRecorder ui;
  Tableau(1) = PileOf({Clubs(9), Hearts(1)});
  // The ace starts face down so that the later check proves that placing it turns it up.
  SetCardFaceFlag(Engine().cardList, Hearts(1), '0');
  EXPECT_TRUE(TryPlaceOnFoundation(Hearts(1), -1));
  EXPECT_EQ(Foundation(0), PileOf({Hearts(1)}));
  EXPECT_EQ(Tableau(1), PileOf({Clubs(9)}));
  EXPECT_FALSE(IsCardFaceDown(Hearts(1)));
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"score 1"}));

  // The two follows on its ace; a card no foundation takes stays.
  Tableau(2) = PileOf({Hearts(2)});
  EXPECT_TRUE(TryPlaceOnFoundation(Hearts(2), -1));
  EXPECT_EQ(Foundation(0), PileOf({Hearts(1), Hearts(2)}));
  EXPECT_FALSE(TryPlaceOnFoundation(Clubs(9), -1));
  EXPECT_EQ(Tableau(1), PileOf({Clubs(9)}));
  // Two cards were placed and one was refused, so a failed attempt adds no score.
  EXPECT_EQ(ui.scored, 2);

  // One foundation named: only that one is tried; -1 tries those in use (word 367).
  Tableau(3) = PileOf({Clubs(1)});
  EXPECT_FALSE(TryPlaceOnFoundation(Clubs(1), 0));
  // Foundation 6 lies beyond the four in use, yet it takes the ace when it is named; a call with
  // -1 would not get that far.
  EXPECT_TRUE(TryPlaceOnFoundation(Clubs(1), 6));
  EXPECT_EQ(Foundation(6), PileOf({Clubs(1)}));
  // Foundation 0 already holds the ace and two of hearts, so with kings on 1 to 3 none of the four
  // in use can take another ace.
  for (int f = 1; f < 4; ++f) Foundation(f) = PileOf({Spades(13)});
  Tableau(4) = PileOf({Diamonds(1)});
  EXPECT_FALSE(TryPlaceOnFoundation(Diamonds(1), -1));
  // Foundations are numbered 0 to 15, so 16 is refused.
  EXPECT_FALSE(TryPlaceOnFoundation(Diamonds(1), 16));
}

TEST_F(DealPrimitives, FoundationGroupsTryTheirOwnFoundations) {
  SetRule(rule::kFoundationCount, 8);
  struct Case {
    int group;
    int foundation;  // where the ace goes; -1 nowhere
  } cases[] = {{0, 0}, {3, 0}, {7, 4}, {6, 4}, {5, 0}, {12, -1}, {-1, 0}};
  for (const Case& c : cases) {
    for (int f = 0; f < 16; ++f) Foundation(f).clear();
    // The ace is put back in each round because a successful placement takes it off the tableau.
    Tableau(0) = PileOf({Hearts(1)});
    if (c.group == 12) {
      for (int f = 0; f < 8; ++f) Foundation(f) = PileOf({Spades(13)});  // every foundation of the group refuses
    }
    EXPECT_EQ(TryPlaceOnFoundationGroup(Hearts(1), c.group), c.foundation >= 0) << c.group;
    if (c.foundation >= 0) {
      EXPECT_EQ(Foundation(c.foundation), PileOf({Hearts(1)})) << c.group;
    }
  }
  // Group 7 never reaches foundations 0-3.
  for (int f = 0; f < 16; ++f) Foundation(f).clear();
  for (int f = 4; f < 8; ++f) Foundation(f) = PileOf({Spades(13)});
  Tableau(0) = PileOf({Hearts(1)});
  EXPECT_FALSE(TryPlaceOnFoundationGroup(Hearts(1), 7));
  EXPECT_EQ(Foundation(0), "");
}

// The code 000 marks a free slot in a pile. The lowest one is filled and the others stay, so a
// five followed by two free slots becomes five, six and one free slot. A card is refused if its
// rank is already in the pile, whatever the suit.
TEST_F(DealPrimitives, FillingAFreeSlot) {
  struct Case {
    std::string pile;
    int card;
    bool placed;
    std::string after;
  } cases[] = {
      {"000" + PileOf({Hearts(5)}), Spades(5), false, "000" + PileOf({Hearts(5)})},  // the rank is there
      {"000" + PileOf({Hearts(5)}), Spades(6), true, PileOf({Spades(6), Hearts(5)})},
      {PileOf({Hearts(5)}) + "000000", Spades(6), true, PileOf({Hearts(5), Spades(6)}) + "000"},
      {PileOf({Hearts(5)}), Spades(6), false, PileOf({Hearts(5)})},  // no free slot
      {"", Spades(6), false, ""},
  };
  for (const Case& c : cases) {
    Tableau(5) = c.pile;
    EXPECT_EQ(FillFreeSlotWithCard(Engine().tableau, 5, c.card), c.placed) << c.pile;
    EXPECT_EQ(Tableau(5), c.after) << c.pile;
  }
  // No pile has the number 40; the call reports failure.
  EXPECT_FALSE(FillFreeSlotWithCard(Engine().tableau, 40, Spades(6)));
}

TEST_F(DealPrimitives, BottomKingsAreReplacedFromTheStock) {
  Stock() = PileOf({Clubs(13), Diamonds(4), Hearts(8), Spades(9)});
  Tableau(0) = PileOf({Spades(13)});
  Tableau(1) = PileOf({Hearts(13), Clubs(2), Clubs(3)});  // the cards above the king stay
  Tableau(2) = PileOf({Hearts(9), Diamonds(13)});         // a king above the bottom card is left alone
  SetCardFaceFlag(Engine().cardList, Clubs(3), '0');
  // Pile 0 gives its king to the stock's bottom and gets the four, the lowest stock card that is
  // not a king. Pile 1 then does the same and gets the eight, so its king ends up below the first
  // one.
  ReplaceBottomKingsFromStock(Engine().tableau);
  EXPECT_EQ(Tableau(0), PileOf({Diamonds(4)}));
  EXPECT_EQ(Tableau(1), PileOf({Hearts(8), Clubs(2), Clubs(3)}));
  EXPECT_EQ(Faces(Tableau(1)), "uud");
  EXPECT_EQ(Tableau(2), PileOf({Hearts(9), Diamonds(13)}));
  EXPECT_EQ(Stock(), PileOf({Hearts(13), Spades(13), Clubs(13), Spades(9)}));
  EXPECT_EQ(Faces(Stock()), "uuud");  // the stock's top card is turned down when a king comes

  // A stock of kings has nothing to give: the pile keeps the cards above its king.
  Tableau(3) = PileOf({Clubs(13) + 52, Hearts(7)});
  Stock() = PileOf({Spades(13)});
  // The king leaves its pile even though nothing can replace it. The other piles are gone through
  // again, but no king is at their bottom now.
  ReplaceBottomKingsFromStock(Engine().tableau);
  EXPECT_EQ(Tableau(3), PileOf({Hearts(7)}));
  EXPECT_EQ(Stock(), PileOf({Clubs(13) + 52, Spades(13)}));
}

// Kings are taken from the bottom upwards and each is put under the whole pile, so the last one
// found ends lowest: in pile 1 the king of spades comes to lie below the king of clubs. The other
// cards keep their order.
TEST_F(DealPrimitives, KingsMoveToTheBottom) {
  SetRule(rule::kTableauCount, 3);
  Tableau(0) = PileOf({Hearts(1), Hearts(13), Hearts(2)});
  Tableau(1) = PileOf({Hearts(3), Clubs(13), Hearts(4), Spades(13)});
  Tableau(2) = PileOf({Diamonds(13), Diamonds(2)});
  Tableau(3) = PileOf({Hearts(5), Hearts(13) + 52});  // not in use
  MoveKingsToBottom();
  EXPECT_EQ(Tableau(0), PileOf({Hearts(13), Hearts(1), Hearts(2)}));
  EXPECT_EQ(Tableau(1), PileOf({Spades(13), Clubs(13), Hearts(3), Hearts(4)}));
  EXPECT_EQ(Tableau(2), PileOf({Diamonds(13), Diamonds(2)}));
  EXPECT_EQ(Tableau(3), PileOf({Hearts(5), Hearts(13) + 52}));
}

// In the first case the two of hearts stays in pile 0 although it would fit on its ace: it lies
// below the ace and was tried before the ace went up.
TEST_F(DealPrimitives, BaseCardsGoUpPileByPileOrRowByRow) {
  struct Case {
    const char* what;
    int baseCardsPileByPile;
    int foundationStartCard;
    std::vector<std::string> foundations;  // 0 .. 7 after the move
  } cases[] = {
      // Pile 0's ace goes up first, pile 1's club ace after it.
      {"pile by pile", 1, 93, {PileOf({Hearts(1)}), PileOf({Clubs(1)}), "", "", "", "", "", ""}},
      // The bottom row first: the club ace of pile 1 before the heart ace above pile 0's two.
      {"row by row", 0, 93, {PileOf({Clubs(1)}), PileOf({Hearts(1)}), "", "", "", "", "", ""}},
      // Row by row still, but each pile only onto the foundation with its own index.
      {"same index", 0, 94, {PileOf({Hearts(1)}), PileOf({Clubs(1)}), "", "", "", "", "", ""}},
      // Groups by pile: pile 0 to foundations 0-3, pile 7 to 4-7.
      {"groups", 0, 95, {PileOf({Clubs(1)}), "", "", "", PileOf({Diamonds(1)}), "", "", ""}},
  };
  for (const Case& c : cases) {
    SetUp();
    SetRule(rule::kFoundationCount, 8);
    SetRule(rule::kBaseCardsPileByPile, c.baseCardsPileByPile);
    SetRule(rule::kFoundationStartCard, c.foundationStartCard);
    Tableau(0) = PileOf({Hearts(2), Hearts(1)});
    Tableau(1) = PileOf({Clubs(1), Hearts(3)});
    // The groups case needs a pile from each half of the eight, so it replaces the common layout
    // with single aces on piles 0 and 7.
    if (c.foundationStartCard == 95) {
      Tableau(0) = PileOf({Clubs(1)});
      Tableau(1).clear();
      Tableau(7) = PileOf({Diamonds(1)});
    }
    MoveBaseCardsToFoundations();
    for (int f = 0; f < 8; ++f) EXPECT_EQ(Foundation(f), c.foundations[static_cast<size_t>(f)]) << c.what << " " << f;
  }
}

// When the ace goes up, the two drops into its position, so that position has to be tried again
// before moving on. The three follows in the same way, and the nine of clubs ends the run.
TEST_F(DealPrimitives, CardsAboveAPlacedBaseCardMoveDownAndAreTriedAgain) {
  SetRule(rule::kBaseCardsPileByPile, 1);
  SetRule(rule::kFoundationStartCard, 93);
  Tableau(0) = PileOf({Hearts(1), Hearts(2), Hearts(3), Clubs(9)});
  MoveBaseCardsToFoundations();
  EXPECT_EQ(Foundation(0), PileOf({Hearts(1), Hearts(2), Hearts(3)}));
  EXPECT_EQ(Tableau(0), PileOf({Clubs(9)}));
}

}  // namespace
