/*
 * Checks the functions that turn a card code into its suit, rank, colour, image and letter, and
 * those that search pile strings made of three-digit codes. A table fixes the values at the edges
 * of each suit block, and a sweep over codes 1 to 104 then shows that both decks are covered
 * evenly. The functions keep no state that the tests set up, so the tests can run in any order.
 */
#include "foundation/card_codes.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

// One code with the answer expected from each function. Codes outside the cards have their own
// answers: code 0 gives rank 0 and image -1, code 109 gives rank -1 but the jokers' image 52.
struct CardCase {
  int code;
  int suit;
  int rank;
  bool red;
  bool face;
  bool joker;
  int image;
  const char* letter;  // RankLetter of the card's rank
};

// The edges of every suit block of both decks, the jokers, and codes outside.
const CardCase kCards[] = {
    {1, 0, 1, true, false, false, 0, "A"},
    {10, 0, 10, true, false, false, 9, "10"},
    {11, 0, 11, true, true, false, 10, "J"},
    {13, 0, 13, true, true, false, 12, "K"},
    {14, 1, 1, true, false, false, 13, "A"},
    {25, 1, 12, true, true, false, 24, "Q"},
    {26, 1, 13, true, true, false, 25, "K"},
    {27, 2, 1, false, false, false, 26, "A"},
    {37, 2, 11, false, true, false, 36, "J"},
    {39, 2, 13, false, true, false, 38, "K"},
    {40, 3, 1, false, false, false, 39, "A"},
    {49, 3, 10, false, false, false, 48, "10"},
    {52, 3, 13, false, true, false, 51, "K"},
    {53, 0, 1, true, false, false, 0, "A"},
    {63, 0, 11, true, true, false, 10, "J"},
    {66, 1, 1, true, false, false, 13, "A"},
    {78, 1, 13, true, true, false, 25, "K"},
    {79, 2, 1, false, false, false, 26, "A"},
    {89, 2, 11, false, true, false, 36, "J"},
    {92, 3, 1, false, false, false, 39, "A"},
    {104, 3, 13, false, true, false, 51, "K"},
    {105, -1, 100, false, false, true, 52, "100"},
    {106, -1, 100, false, false, true, 52, "100"},
    {108, -1, 100, false, false, true, 52, "100"},
    {109, -1, -1, false, false, false, 52, "-1"},
    {0, -1, 0, false, false, false, -1, ""},
};

}  // namespace

TEST(CardCodes, TableOfCardKinds) {
  for (const CardCase& c : kCards) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(CardSuit(c.code), c.suit);
    EXPECT_EQ(CardRank(c.code), c.rank);
    EXPECT_EQ(IsRedCard(c.code), c.red);
    EXPECT_EQ(IsFaceCard(c.code), c.face);
    EXPECT_EQ(IsJoker(c.code), c.joker);
    EXPECT_EQ(CardImageIndex(c.code), c.image);
    EXPECT_EQ(RankLetter(CardRank(c.code)), c.letter);
  }
}

// Codes 1 and 53 both count under suit 0, rank 1, because the second deck repeats the first 52
// codes later.
TEST(CardCodes, TwoDecksHoldEverySuitAndRankTwice) {
  std::map<std::pair<int, int>, int> seen;
  std::map<int, int> images;
  for (int code = 1; code <= 104; ++code) {
    ++seen[{CardSuit(code), CardRank(code)}];
    ++images[CardImageIndex(code)];
    EXPECT_EQ(IsRedCard(code), CardSuit(code) <= 1) << code;
  }
  EXPECT_EQ(seen.size(), 52u);
  for (const auto& [card, count] : seen) EXPECT_EQ(count, 2) << card.first << "/" << card.second;
  // 52 different images with lowest 0 and highest 51 leave no index unused.
  EXPECT_EQ(images.size(), 52u);
  EXPECT_EQ(images.begin()->first, 0);
  EXPECT_EQ(images.rbegin()->first, 51);
}

TEST(CardCodes, RankWrapsAroundTheKing) {
  const int ranks[][3] = {{1, 13, 2}, {2, 1, 3}, {12, 11, 13}, {13, 12, 1}};
  for (const auto& r : ranks) {
    EXPECT_EQ(PrevRankWrap(r[0]), r[1]) << r[0];
    EXPECT_EQ(NextRankWrap(r[0]), r[2]) << r[0];
  }
}

TEST(CardCodes, RanksDistinctInAPileString) {
  EXPECT_FALSE(AreRanksDistinct("001014"));        // two aces
  EXPECT_TRUE(AreRanksDistinct("001002"));
  // 105 and 106 share rank 100, so they would count as a repeat if jokers were compared.
  EXPECT_TRUE(AreRanksDistinct("001105106002"));  // jokers are left out
  EXPECT_FALSE(AreRanksDistinct("013105104"));     // kings of both decks
  EXPECT_TRUE(AreRanksDistinct(""));
  EXPECT_TRUE(AreRanksDistinct("00101"));  // a partial group is no card
}

TEST(CardCodes, PileContainsCardComparesWholeGroups) {
  EXPECT_TRUE(PileContainsCard("014", "001014027"));
  EXPECT_TRUE(PileContainsCard("027", "001014027"));
  // The digits "140" do occur at offset 4, but groups start only at offsets 0, 3 and 6.
  EXPECT_FALSE(PileContainsCard("140", "001014027"));  // straddles two groups
  EXPECT_FALSE(PileContainsCard("001", ""));
  EXPECT_FALSE(PileContainsCard("002", "0010"));
}
