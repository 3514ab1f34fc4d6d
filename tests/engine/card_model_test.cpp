/*
 * Checks the card records, the face flags and the searching, removing and appending of cards on
 * piles. A pile is a string of three-digit codes from the bottom up, with "000" as a place holder,
 * while the face of a card is kept under its code and not in the pile. The tests write straight
 * into the global engine state and then call the functions on it, so the fixture rebuilds that
 * state before each test. Many expectations turn on the difference between the piles that exist
 * and the smaller number in use.
 */
#include "engine/card_model.h"

#include <gtest/gtest.h>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_ref.h"
#include "tests/engine/engine_test_support.h"

namespace {

class CardModel : public ::testing::Test {
 protected:
  // The globals are set up before the card list and the pile lists are filled in. With 7 tableau
  // piles and 4 reserves in use, the tests can put cards on higher piles and see them ignored.
  void SetUp() override {
    InitEngineGlobals();
    BuildCardList(Engine().cardList);
    PreparePileLists();
    GameRules().Set(rule::kTableauCount, 7);
    GameRules().Set(rule::kReserveCount, 4);
  }
  // Gives one digit per card from the bottom up, 0 for face down. A place holder is code 0, which
  // reads as face down and so gives a 0.
  std::string Flags(const std::string& pile) {
    std::string flags;
    for (size_t pos = 0; pos < pile.size(); pos += 3) flags += IsCardFaceDown(std::stoi(pile.substr(pos, 3))) ? '0' : '1';
    return flags;
  }
};

// Two decks of 52 and four jokers make 108 records. The three digits before the last one are the
// card's code, which is its index plus one: index 52 holds 053.
TEST_F(CardModel, CardRecordsNameEveryCardOfBothDecks) {
  const StringList& cards = Engine().cardList;
  ASSERT_EQ(cards.size(), 108u);
  EXPECT_EQ(cards[0], "CUORI_A        10011");
  EXPECT_EQ(cards[9], "CUORI_10       10101");
  EXPECT_EQ(cards[51], "PICCH_K        40521");
  EXPECT_EQ(cards[52], "CUORI_A        10531");  // the second deck carries the same names
  EXPECT_EQ(cards[104], "JOKER          41051");
}

TEST_F(CardModel, PileFaceFlagsFollowTheCount) {
  struct Case {
    std::string pile;
    int n;
    std::string flags;
  } cases[] = {
      {"001002", 5, "11"},           // more than the pile: every card
      {"001002003004", 2, "0011"},   // the top two
      {"001002003004", -1, "1010"},  // odd places from the bottom up
      {"001002003004", -2, "0101"},
      {"001002003004", -3, "1000"},  // bottom only
      {"001002003004", 0, "0000"},   // nothing changes
      {"001002003004", -4, "0000"},
      {"001000003", -1, "101"},      // a place holder keeps its place (and reads face down)
  };
  for (const Case& c : cases) {
    // 99 is more than any pile here holds, so every card is turned down first and no row inherits
    // the faces set by the row before.
    SetPileFaceFlags(c.pile, 99, '0');
    SetPileFaceFlags(c.pile, c.n, '1');
    EXPECT_EQ(Flags(c.pile), c.flags) << c.pile << " n=" << c.n;
  }
  EXPECT_TRUE(IsCardFaceDown(0));
}

// The search has to step by whole groups of three: "011023" contains "102" from its third
// character on, but no card 102. The mode then decides whether the group found stays, is cut out,
// becomes "000" or is cut out together with a neighbouring holder.
TEST_F(CardModel, FindCardInPileMatchesWholeGroupsAndAppliesItsMode) {
  struct Case {
    std::string pile;
    int code, mode;
    bool found;
    std::string after;
  } cases[] = {
      {"011023", 102, kFindOnly, false, "011023"},  // "102" stands across two groups
      {"011023", 23, kFindOnly, true, "011023"},
      {"001002003", 2, kFindRemove, true, "001003"},
      {"001002003", 2, kFindBlank, true, "001000003"},
      {"002000003", 3, kFindRemoveWithHolder, true, "002"},  // the holder below goes too
      {"002000003", 2, kFindRemoveWithHolder, true, "003"},  // at the bottom: the group now first
      {"001002", 2, kFindRemoveWithHolder, true, "001"},
  };
  for (const Case& c : cases) {
    // The pile is written anew for each row, as most modes change it.
    Engine().tableau[0] = c.pile;
    EXPECT_EQ(FindCardInPile(Engine().tableau, 0, c.code, c.mode), c.found) << c.pile;
    EXPECT_EQ(Engine().tableau[0], c.after) << c.pile << " code " << c.code;
  }
}

TEST_F(CardModel, CardsAreFoundAndLocatedInTheirFixedOrder) {
  EngineGlobals& e = Engine();
  e.stockGroup = {"001", "002", "003"};
  e.foundations[15] = "004";
  e.tableau[2] = "005";
  e.tableau[9] = "006";  // beyond the 7 piles in use
  e.reserves[1] = "007";
  // Tableau piles give their index plus one (2 gives 3), foundations the same negated (15 gives
  // -16). 0 has several meanings: the third pile of the stock group, a pile beyond those in use,
  // or a card that is nowhere.
  const struct {
    int code, location;
  } locations[] = {{1, -99}, {2, -98}, {3, 0}, {4, -16}, {5, 3}, {6, 0}, {7, -22}, {8, 0}};
  for (const auto& c : locations) EXPECT_EQ(GetCardLocation(c.code), c.location) << c.code;

  // The reference counts piles from 0, unlike the location: card 5 has location 3 but index 2.
  EXPECT_EQ(PileOfCard(7), (PileRef{kKindReserve, 1}));
  EXPECT_EQ(PileOfCard(5), (PileRef{kKindTableau, 2}));

  // A card that is not on the table gives -1 and leaves the piles as they were, even in a removing
  // mode.
  EXPECT_EQ(FindCardOnTable(50, kFindRemove), -1);
  EXPECT_EQ(e.tableau[2], "005");
  // Both calls answer with the kind of pile. Removing closes the pile up to "", while blanking
  // leaves "000" so that the cards above would keep their places.
  EXPECT_EQ(RemoveCardFromTable(3), kKindSecondWaste);
  EXPECT_EQ(e.stockGroup[2], "");
  EXPECT_EQ(BlankCardOnTable(5), kKindTableau);
  EXPECT_EQ(e.tableau[2], "000");
}

// "Mazzo_Vis" has to be told from the other names that begin with "Mazzo", and "Mazzo_Waste"
// counts as kind 1, not as the waste.
TEST_F(CardModel, PileNamesGiveTheirKinds) {
  const struct {
    const char* name;
    int kind;
  } cases[] = {{"Fila07", 4},  {"Dest1", 5},  {"Appogg10", 6}, {"Mazzo_Vis", 2},
               {"Mazzo", 1},   {"Mazzo_Waste", 1}, {"Waste", 3}};
  for (const auto& c : cases) EXPECT_EQ(PileKindOfName(c.name), c.kind) << c.name;
}

// The numbers in the names count from 1, so "Appogg03" is reserves[2]. "Fila12" works although
// only 7 piles are in use. A name that is refused changes neither the pile nor the card's face.
TEST_F(CardModel, AppendingByNameReachesThePileAndSetsTheFace) {
  AppendCardToNamedPile("Appogg03", 14, '0');
  AppendCardToNamedPile("Fila12", 15, '1');
  AppendCardToNamedPile("Dest02", 16);
  AppendCardToNamedPile("Mazzo", 17, '0');  // not a pile one appends to by name
  EXPECT_EQ(Engine().reserves[2], "014");
  EXPECT_TRUE(IsCardFaceDown(14));
  EXPECT_EQ(Engine().tableau[11], "015");
  EXPECT_EQ(Engine().foundations[1], "016");
  EXPECT_EQ(Engine().stockGroup[0], "");
  EXPECT_FALSE(IsCardFaceDown(17));
}

// Pile 8 is the longest with five cards but is not in use, so the answer is the 4 of pile 6.
// Removing a run takes the named card and all above it; from the bottom card on, the pile ends up
// empty.
TEST_F(CardModel, RunsAndMeasures) {
  Engine().tableau[0] = "001000003";
  Engine().tableau[6] = "010011012013";
  Engine().tableau[8] = "020021022023024";  // not in use
  Engine().reserves[3] = "030031";
  EXPECT_EQ(GetLongestTableau(), 4);
  EXPECT_EQ(GetLongestReserve(), 2);
  RemoveRunFromCard(11);
  EXPECT_EQ(Engine().tableau[6], "010");
  RemoveRunFromCard(30);
  EXPECT_EQ(Engine().reserves[3], "");
}

// The values sit on both sides of each border: the mode changes between columns 6 and 7 and ends
// after column 11.
TEST_F(CardModel, ColumnFanModesOnlyWithTheirRule) {
  EXPECT_EQ(GetColumnFanMode(0), -1);
  GameRules().Set(rule::kColumnFanModes, 1);
  EXPECT_EQ(GetColumnFanMode(6), 2);
  EXPECT_EQ(GetColumnFanMode(7), 10);
  EXPECT_EQ(GetColumnFanMode(11), 10);
  EXPECT_EQ(GetColumnFanMode(12), -1);
}

TEST_F(CardModel, ReorderDeckByRankFollowsTheRanks) {
  StringList deck = {"001", "002", "003"};
  // First index: rank of the middle card (2). Then rank of the first card + 3 (even count) or + 2.
  ReorderDeckByRank(deck);
  // The middle card 002 picks index 2, which is 003. Of 001 and 002 then left, 1 + 3 = 4 wraps
  // round to index 0, so 001 follows and 002 comes last.
  EXPECT_EQ(deck, (StringList{"003", "001", "002"}));
  StringList empty;
  // An empty deck has no middle card to read a rank from and must come back empty.
  ReorderDeckByRank(empty);
  EXPECT_TRUE(empty.empty());
  StringList five = {"013", "001", "002", "005", "004"};
  ReorderDeckByRank(five);
  // index 2 ("002"); left 013 001 005 004 (even): 13+3 -> 0 ("013"); left 001 005 004 (odd):
  // 1+2 = 3 -> 0 ("001"); left 005 004 (even): 5+3 -> 0 ("005"); then "004".
  EXPECT_EQ(five, (StringList{"002", "013", "001", "005", "004"}));
}

}  // namespace
