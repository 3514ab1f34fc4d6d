#include <gtest/gtest.h>

#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/pile_access.h"
#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/shared_random.h"
#include "tests/engine/deal_test_support.h"

namespace {

using namespace qbtest;

// Deals a deck with the deal style and the given counts of the tableau
// piles (each pile's top card face up).
class DealStyles : public DealTest {
 protected:
  static void Deal(int style, std::vector<int> counts, const StringList& deck) {
    SetRule(rule::kDealStyle, style);
    SetRule(rule::kTableauCount, IntMax(Rule(rule::kTableauCount), static_cast<int>(counts.size())));
    for (size_t k = 0; k < counts.size(); ++k) {
      SetRule(rule::kTableauDealt + static_cast<int>(k), counts[k]);
      SetRule(rule::kTableauFaceUp + static_cast<int>(k), 1);
    }
    DealFromDeck(deck);
  }
};

TEST_F(DealStyles, BottomKingsReplacedOnTableauAndFoundations) {
  SetRule(rule::kStockDealt, 2);
  SetRule(rule::kFoundationCount, 1);
  SetRule(rule::kFoundationStartCard, 20);  // foundation 0 starts with the deck's first card
  Deal(1, {2, 1}, DeckOf({Clubs(13), Hearts(3), Hearts(4), Spades(13), Hearts(6), Diamonds(2)}));
  // Dealt: foundation 0 the king of clubs; stock 3, 4; pile 0 king of spades
  // and 6; pile 1 the two. The tableau's king goes first and takes the three.
  EXPECT_EQ(Tableau(0), PileOf({Hearts(3), Hearts(6)}));
  EXPECT_EQ(Faces(Tableau(0)), "uu");
  EXPECT_EQ(Foundation(0), PileOf({Hearts(4)}));
  EXPECT_EQ(Stock(), PileOf({Clubs(13), Spades(13)}));
  EXPECT_EQ(Tableau(1), PileOf({Diamonds(2)}));
}

TEST_F(DealStyles, EachKingOrQueenStartsTheNextPile) {
  Deal(2, {}, DeckOf({Hearts(5), Clubs(13), Diamonds(3), Hearts(13), Spades(4)}));
  EXPECT_EQ(Tableau(0), PileOf({Clubs(13), Hearts(5), Diamonds(3)}));
  EXPECT_EQ(Tableau(1), PileOf({Hearts(13), Spades(4)}));
  EXPECT_EQ(Faces(Tableau(0)) + Faces(Tableau(1)), "uuuuu");

  SetUp();
  Deal(4, {}, DeckOf({Hearts(5), Diamonds(3)}));  // no queen: every card on pile 0
  EXPECT_EQ(Tableau(0), PileOf({Hearts(5), Diamonds(3)}));
}

TEST_F(DealStyles, DistinctRanksPerPile) {
  Deal(3, {2, 2}, DeckOf({Hearts(1), Clubs(1), Hearts(2), Hearts(3)}));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(1), Hearts(2)}));
  EXPECT_EQ(Tableau(1), PileOf({Clubs(1), Hearts(3)}));
  // The faces of the first deal stay with the cards.
  EXPECT_EQ(Faces(Tableau(0)), "dd");
  EXPECT_EQ(Faces(Tableau(1)), "uu");

  // No card of a new rank left for the last pile: the card left over changes
  // places with a card of an earlier pile that neither pile then repeats.
  SetUp();
  Deal(3, {2, 2}, DeckOf({Hearts(1), Hearts(2), Clubs(3), Diamonds(3)}));
  EXPECT_EQ(Tableau(0), PileOf({Diamonds(3), Hearts(2)}));
  EXPECT_EQ(Tableau(1), PileOf({Clubs(3), Hearts(1)}));

  // Where no exchange helps the rank repeats, but every dealt card stays on
  // the table and every slot holds a card.
  SetUp();
  Deal(3, {2, 2}, DeckOf({Hearts(1), Clubs(1), Diamonds(1), Hearts(2)}));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(1), Hearts(2)}));
  EXPECT_EQ(Tableau(1), PileOf({Clubs(1), Diamonds(1)}));

  SetUp();
  Deal(3, {3}, DeckOf({Hearts(1), Clubs(1), Diamonds(1)}));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(1), Clubs(1), Diamonds(1)}));
}

TEST_F(DealStyles, CardsByRank) {
  StringList deck;
  for (int rank = 2; rank <= 13; ++rank) deck.push_back(IntToStrZero(Hearts(rank), 3));
  deck.push_back(IntToStrZero(Clubs(2), 3));
  deck.push_back(IntToStrZero(Clubs(1), 3));  // an ace has no pile of its own under style 5
  deck.push_back(IntToStrZero(kJoker, 3));
  Deal(5, {}, deck);
  EXPECT_EQ(Tableau(0), PileOf({Hearts(2), Clubs(2)}));
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(Tableau(k), PileOf({Hearts(k + 2)})) << k;
  EXPECT_EQ(Tableau(12), "");
  for (const std::string& pile : Engine().tableau) EXPECT_FALSE(PileContainsCard("027", pile));

  SetUp();
  Deal(6, {}, DeckOf({Hearts(1), Clubs(13), Spades(1)}));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(1), Spades(1)}));
  EXPECT_EQ(Tableau(12), PileOf({Clubs(13)}));
}

TEST_F(DealStyles, BottomCardsOntoTheirFoundations) {
  SetRule(rule::kFoundationCount, 4);
  SetRules(rule::kFoundationBase, 16, 1);
  SetRules(rule::kFoundationDirection, 16, 1);
  Deal(7, {2, 1, 0}, DeckOf({Hearts(1), Clubs(4), Clubs(5), Hearts(6)}));
  EXPECT_EQ(Foundation(0), PileOf({Hearts(1)}));
  EXPECT_EQ(Tableau(0), PileOf({Clubs(4)}));
  EXPECT_EQ(Foundation(1), "");
  EXPECT_EQ(Tableau(1), PileOf({Clubs(5)}));
}

TEST_F(DealStyles, BlankedAcesAndKings) {
  Deal(8, {3}, DeckOf({Hearts(1), Clubs(5), Spades(1) + 52}));
  EXPECT_EQ(Tableau(0), "000" + PileOf({Clubs(5)}) + "000");

  // Kings blanked, then the pile padded to nine slots.
  SetUp();
  Deal(15, {5, 0}, DeckOf({Hearts(1), Hearts(2), Hearts(13), Hearts(4), Hearts(5)}));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(1), Hearts(2)}) + "000" + PileOf({Hearts(4), Hearts(5)}) + std::string(12, '0'));
  EXPECT_EQ(Tableau(1), std::string(27, '0'));
}

TEST_F(DealStyles, OnePileEmptied) {
  // Style 9 with 15 piles: the pile whose bottom card is code 28 is emptied.
  StringList deck;
  for (int code = 1; code <= 52; ++code) deck.push_back(IntToStrZero(code, 3));
  Deal(9, std::vector<int>(15, 1), deck);
  for (int k = 0; k < 13; ++k) EXPECT_EQ(Tableau(k), IntToStrZero(k + 1, 3)) << k;
  EXPECT_EQ(Tableau(13), "027");
  EXPECT_EQ(Tableau(14), "");

  // Style 10: the general random generator picks among all piles but the last.
  SetUp();
  int range = 0;
  ScopedRandomSource source([&range](int r) {
    range = r;
    return r - 1;
  });
  Deal(10, {1, 1, 1, 1}, DeckOf({Hearts(1), Hearts(2), Hearts(3), Hearts(4)}));
  EXPECT_EQ(range, 3);
  EXPECT_EQ(Tableau(2), "");
  EXPECT_EQ(Tableau(3), PileOf({Hearts(4)}));
}

TEST_F(DealStyles, UndealtCardsStartTheFoundations) {
  SetRule(rule::kFoundationCount, 3);
  Deal(13, {1}, DeckOf({Hearts(9), Clubs(2), Clubs(3)}));
  EXPECT_EQ(Foundation(0), PileOf({Clubs(2)}));
  EXPECT_EQ(Foundation(1), PileOf({Clubs(3)}));
  EXPECT_EQ(Foundation(2), "");  // fewer undealt cards than foundations
  EXPECT_EQ(Faces(Foundation(0)), "u");
}

TEST_F(DealStyles, CountingOut) {
  SetRule(rule::kReserveCount, 1);
  StringList deck = DeckOf({Hearts(1), Clubs(1), Diamonds(2), Spades(3), Hearts(3)});
  for (int count = 3; count <= 12; ++count) deck.push_back(IntToStrZero(Clubs(count + 1), 3));
  deck.push_back(IntToStrZero(Diamonds(1), 3));   // the count of thirteen
  deck.push_back(IntToStrZero(Diamonds(13), 3));  // the count starts again at one
  Deal(17, {}, deck);
  // A card that matches the count goes face down to the stock and the count stays.
  EXPECT_EQ(Stock(), PileOf({Hearts(1), Clubs(1), Hearts(3)}));
  EXPECT_EQ(Faces(Stock()), "ddd");
  EXPECT_EQ(Tableau(0), PileOf({Diamonds(2), Diamonds(13)}));
  EXPECT_EQ(Tableau(1), PileOf({Spades(3)}));
  for (int k = 2; k <= 11; ++k) EXPECT_EQ(Tableau(k), PileOf({Clubs(k + 2)})) << k;
  EXPECT_EQ(Reserve(0), PileOf({Diamonds(1)}));
  EXPECT_EQ(Faces(Reserve(0)), "u");
}

TEST_F(DealStyles, SumGridNotesRowSumsBeforeReordering) {
  StringList deck = DeckOf({Hearts(11), Hearts(1), Clubs(12), Hearts(2), Hearts(3), Hearts(4), Clubs(13)});
  for (int rank = 5; rank <= 10; ++rank) deck.push_back(IntToStrZero(Hearts(rank), 3));
  for (int rank = 1; rank <= 6; ++rank) deck.push_back(IntToStrZero(Spades(rank), 3));
  Deal(18, {}, deck);
  // Non-court cards in order: H1-H4, H5-H8, H9 H10 S1 S2, S3-S6.
  EXPECT_EQ(MainGame().Word(state::kGridRowSum), 1 + 2 + 3 + 4);
  EXPECT_EQ(MainGame().Word(state::kGridRowSum + 1), 5 + 6 + 7 + 8);
  EXPECT_EQ(MainGame().Word(state::kGridRowSum + 2), 9 + 10 + 1 + 2);
  EXPECT_EQ(MainGame().Word(state::kGridRowSum + 3), 3 + 4 + 5 + 6);
  StringList sixteen = DeckOf({Hearts(1), Hearts(2), Hearts(3), Hearts(4), Hearts(5), Hearts(6), Hearts(7), Hearts(8),
                               Hearts(9), Hearts(10), Spades(1), Spades(2), Spades(3), Spades(4), Spades(5), Spades(6)});
  ReorderDeckByRank(sixteen);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(Tableau(k), sixteen[static_cast<size_t>(k)]) << k;
  EXPECT_EQ(Tableau(16), "");
}

TEST_F(DealStyles, SumDigitCards) {
  SetCfgField(cfg_field::kDealNumber, "0012345678901");  // sum digits 1, 3, 6, 8, 0
  Deal(19, {}, DeckOf({Hearts(13), Hearts(2), Hearts(4), Hearts(5), Hearts(7), Hearts(9), Clubs(2), Hearts(1), Hearts(3),
                      Hearts(6), Hearts(8), Hearts(10), Clubs(5)}));
  // Five cards outside the digits fill the piles that the digits do not need;
  // the sixth (two of clubs) is discarded; the king is never placed.
  const std::vector<int> expected = {Hearts(2), Hearts(4), Hearts(5), Hearts(7), Hearts(9),
                                     Hearts(1), Hearts(3), Hearts(6), Hearts(8), Hearts(10)};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Tableau(k), PileOf({expected[static_cast<size_t>(k)]})) << k;
  EXPECT_EQ(Tableau(10), "");

  // A deck that runs out ends the deal.
  SetUp();
  SetCfgField(cfg_field::kDealNumber, "0012345678901");
  Deal(19, {}, DeckOf({Hearts(1)}));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(1)}));
  EXPECT_EQ(Tableau(1), "");
}

}  // namespace
