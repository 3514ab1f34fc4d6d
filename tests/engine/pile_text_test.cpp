#include "engine/pile_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Piles are written out in full here, so that each case shows the text the
// primitives read and leave.

TEST(PileText, ReadsCardsByPlace) {
  const std::string pile = "007000105052";
  EXPECT_EQ(PileCardCount(pile), 4);
  EXPECT_EQ(PileBottom(pile), 7);
  EXPECT_EQ(PileCardAt(pile, 1), kEmptySlotCode);
  EXPECT_EQ(PileCardAt(pile, 2), 105);
  EXPECT_EQ(PileTop(pile), 52);
  for (int outside : {-1, 4, 40}) EXPECT_EQ(PileCardAt(pile, outside), -1) << outside;
  EXPECT_EQ(PileTop(""), -1);
  EXPECT_EQ(PileBottom(""), -1);
  EXPECT_EQ(PileCodes(pile), (std::vector<int>{7, 0, 105, 52}));
  EXPECT_TRUE(PileCodes("").empty());
}

TEST(PileText, FindsTheLowestCardWithTheCode) {
  struct Case {
    std::string pile;
    int code;
    int place;
  };
  const Case cases[] = {
      {"007052007", 7, 0},   // the lowest of two
      {"007052007", 52, 1},  // a whole group only: "520" inside "052007" is no card
      {"005200", 520, -1},   {"007000052", kEmptySlotCode, 1}, {"", 7, -1},
      {"001", -1, -1},  // no code below 0 is on a pile
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceOfCard(c.pile, c.code), c.place) << c.pile << " " << c.code;
    EXPECT_EQ(PileHoldsCard(c.pile, c.code), c.place >= 0) << c.pile << " " << c.code;
  }
}

TEST(PileText, CutsThePileAtPlaces) {
  const std::string pile = "001002003004";
  EXPECT_EQ(PileCardsBelow(pile, 0), "");
  EXPECT_EQ(PileCardsBelow(pile, 3), "001002003");
  EXPECT_EQ(PileCardsBelow(pile, 9), pile);
  EXPECT_EQ(PileCardsBelow(pile, -1), "");
  EXPECT_EQ(PileCardsFrom(pile, 1), "002003004");
  EXPECT_EQ(PileCardsFrom(pile, 4), "");
  EXPECT_EQ(PileCardsFrom(pile, 9), "");
  EXPECT_EQ(PileCardsFrom(pile, 1, 2), "002003");
  EXPECT_EQ(PileCardsFrom(pile, 3, 5), "004");
}

TEST(PileText, BuildsPilesFromCodes) {
  EXPECT_EQ(PileOfCards(std::vector<int>{1, 0, 104, 108}), "001000104108");
  EXPECT_EQ(PileOfCards(std::vector<int>{}), "");
  EXPECT_EQ(SingleCardPile(9), "009");
  EXPECT_EQ(CardCodeText(0), "000");
  EXPECT_EQ(CardCodeText(52), "052");
  EXPECT_EQ(CardCodeText(108), "108");
}

TEST(PileText, EditsLeaveWholeCards) {
  struct Case {
    const char* what;
    std::string pile;
    void (*edit)(std::string&);
    std::string after;
  };
  const Case cases[] = {
      {"on top", "001", [](std::string& p) { PutCardOnTop(p, 52); }, "001052"},
      {"at the bottom", "001", [](std::string& p) { PutCardAtBottom(p, 52); }, "052001"},
      {"set", "001002003", [](std::string& p) { SetPileCardAt(p, 1, 40); }, "001040003"},
      {"blank", "001002003", [](std::string& p) { SetPileCardAt(p, 2, kEmptySlotCode); }, "001002000"},
      {"set outside", "001002", [](std::string& p) { SetPileCardAt(p, 2, 40); }, "001002"},
      {"remove one", "001002003", [](std::string& p) { RemovePileCards(p, 1); }, "001003"},
      {"remove two", "001002003", [](std::string& p) { RemovePileCards(p, 0, 2); }, "003"},
      {"remove past the top", "001002003", [](std::string& p) { RemovePileCards(p, 2, 5); }, "001002"},
      {"remove outside", "001002", [](std::string& p) { RemovePileCards(p, 2); }, "001002"},
      {"keep below", "001002003", [](std::string& p) { KeepPileCardsBelow(p, 1); }, "001"},
      {"keep more than there are", "001002", [](std::string& p) { KeepPileCardsBelow(p, 5); }, "001002"},
      {"top empty slots", "000001000000", DropTopEmptySlots, "000001"},
      {"only empty slots", "000000", DropTopEmptySlots, ""},
  };
  for (const Case& c : cases) {
    std::string pile = c.pile;
    c.edit(pile);
    EXPECT_EQ(pile, c.after) << c.what;
  }
}

TEST(PileText, TakesCardsOffEitherEnd) {
  std::string pile = "001002003";
  EXPECT_EQ(TakeTopCard(pile), 3);
  EXPECT_EQ(pile, "001002");
  EXPECT_EQ(TakeBottomCard(pile), 1);
  EXPECT_EQ(pile, "002");
  EXPECT_EQ(TakeTopCard(pile), 2);
  EXPECT_EQ(pile, "");
  EXPECT_EQ(TakeTopCard(pile), -1);
  EXPECT_EQ(TakeBottomCard(pile), -1);
  EXPECT_EQ(pile, "");
}

}  // namespace
