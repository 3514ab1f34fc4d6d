/*
 * Deals games under chosen rule words and compares the piles, card faces, foundation bases, pass
 * counter and score that result with expected values. Deals come in two forms: DealNewGame() works
 * from the deal number in the configuration, while DealFromDeck() is handed the deck, so the
 * position of each card is known in advance. Rule words and engine piles are shared between the
 * dealing code and the checks, so the loops over cases call SetUp() in each round before they set
 * their own rules. The last test leaves dealing out and calls TrimDeckForDealStyle() on a deck
 * directly.
 */
#include "engine/deal_new_game.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "engine/card_model.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/shared_random.h"
#include "tests/engine/deal_test_support.h"
#include "tests/engine/recorded_player_messages.h"
#include "tests/support/test_support.h"

namespace {

using namespace qbtest;

// The recorders are members, so gtest builds them anew for each test, but a second SetUp() call
// inside a test body does not construct them again. Counts such as ui.stateChecks are therefore
// read before another deal is made in the same test.
class DealNewGameTest : public DealTest {
 protected:
  // Collects successive rule words in a vector, so that a whole run, such as sixteen foundation
  // bases, is compared in one check and a mismatch prints both lists.
  static std::vector<int> Words(int first, int count) {
    std::vector<int> words;
    for (int k = 0; k < count; ++k) words.push_back(Rule(first + k));
    return words;
  }
  DealRecorder ui;
  MessageRecorder messages;
  RecordedPlayerMessages player;
};

TEST_F(DealNewGameTest, TheStockTakesItsCountAndTheRestIsNotOnTheTable) {
  SetCfgField(cfg_field::kDealNumber, "1");
  SetRule(rule::kStockDealt, 24);
  ASSERT_TRUE(DealNewGame());
  // The first 24 cards of deal 1, face down.
  EXPECT_EQ(Stock(), "040004043039015006016045018035034007049011025024026027046030048010012032");
  EXPECT_EQ(Faces(Stock()), std::string(24, 'd'));
  // Adding up the piles of four lists and finding just the stock's 24 cards shows that the cards
  // left in the deck land on no pile there.
  int cards = 0;
  for (auto* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves}) {
    for (const std::string& pile : *list) cards += PileCardCount(pile);
  }
  EXPECT_EQ(cards, 24);
  EXPECT_EQ(ui.stateChecks, 1);

  // gtest calls SetUp() once per test. Calling it again starts over, so the deal number and the
  // stock count have to be set again; the face-down word is then the one difference from the first
  // deal.
  SetUp();
  SetCfgField(cfg_field::kDealNumber, "1");
  SetRule(rule::kStockDealt, 24);
  SetRule(rule::kStockFaceDown, 0);  // the stock turned face up
  ASSERT_TRUE(DealNewGame());
  EXPECT_EQ(Faces(Stock()), std::string(24, 'u'));
}

// The text has digits on both sides of the x. It has to be refused as a whole, not read up to the
// x: the stock stays empty, no state check runs, and the player is shown one message.
TEST_F(DealNewGameTest, ADamagedDealNumberDealsNothing) {
  SetCfgField(cfg_field::kDealNumber, "00000000001x5");
  SetRule(rule::kStockDealt, 24);
  EXPECT_FALSE(DealNewGame());
  EXPECT_EQ(Stock(), "");
  EXPECT_EQ(ui.stateChecks, 0);
  ASSERT_EQ(player.Shown().size(), 1u);
}

// The pass counter and the score belong to the deal, whoever asks for it: a
// counter left at 0 (or at the last pass of the game before) would allow
// another number of redeals than the rules say.
TEST_F(DealNewGameTest, ADealIsTheFirstPassThroughTheStockFromAZeroScore) {
  // Starting from two values tells setting the counter from adding to it: adding 1 would also give
  // 1 after 0, but 4 after 3.
  for (int passesBefore : {0, 3}) {
    SetUp();
    MainGame().SetWord(state::kStockPassCount, passesBefore);
    SetCfgField(cfg_field::kGameScore, "120");
    SetCfgField(cfg_field::kDealNumber, "1");
    SetRule(rule::kStockDealt, 24);
    ASSERT_TRUE(DealNewGame());
    EXPECT_EQ(MainGame().Word(state::kStockPassCount), 1) << "after " << passesBefore;
    EXPECT_EQ(GetCfgField(cfg_field::kGameScore), "0") << "after " << passesBefore;
  }
  // A deal from a deck order already made starts alike.
  MainGame().SetWord(state::kStockPassCount, 2);
  // There is no SetUp() before this deal, so the piles and rules of the last round still stand.
  // The negative score shows that the reset works from below zero too.
  SetCfgField(cfg_field::kGameScore, "-52");
  DealFromDeck({"001", "002", "003"});
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 1);
  EXPECT_EQ(GetCfgField(cfg_field::kGameScore), "0");
}

// A count word of 1000 or more is not a number of cards: 1013 asks for the first card of rank 13,
// and 1502 for joker 106, which pile 2 gets although the deck does not hold it.
TEST_F(DealNewGameTest, PilesByTheirCountsAndFaceUpCounts) {
  SetRule(rule::kTableauCount, 3);
  SetRule(rule::kReserveCount, 1);
  SetRule(rule::kStockDealt, 2);
  SetRule(rule::kVisibleStockDealt, 2);
  SetRule(rule::kTableauDealt, 3);
  SetRule(rule::kTableauFaceUp, 1);
  SetRule(rule::kTableauDealt + 1, 1013);  // the first king, before the stock is dealt
  SetRule(rule::kTableauDealt + 2, 1502);  // the second joker, face up
  SetRule(rule::kWasteDealt, 1);
  SetRule(rule::kReserveDealt, 2);
  SetRule(rule::kReserveFaceUp, -1);
  // The king lies fifth, behind two stock and two waste cards, so tableau 0 would begin with it if
  // pile 1 had not taken it out before. After that the hearts go out in order: 1-2 to the stock,
  // 3-4 to the waste, 5-7 to tableau 0, 8 to the second waste and 9-10 to the reserve. No pile
  // asks for the eleven.
  DealFromDeck(DeckOf({Hearts(1), Hearts(2), Hearts(3), Hearts(4), Clubs(13), Hearts(5), Hearts(6), Hearts(7),
                       Hearts(8), Hearts(9), Hearts(10), Hearts(11)}));
  EXPECT_EQ(Tableau(1), PileOf({Clubs(13)}));
  EXPECT_EQ(Faces(Tableau(1)), "d");
  EXPECT_EQ(Tableau(2), "106");
  EXPECT_EQ(Faces(Tableau(2)), "u");
  EXPECT_EQ(Stock(), PileOf({Hearts(1), Hearts(2)}));
  EXPECT_EQ(Faces(Stock()), "dd");
  EXPECT_EQ(Waste(), PileOf({Hearts(3), Hearts(4)}));
  EXPECT_EQ(Faces(Waste()), "uu");
  EXPECT_EQ(Tableau(0), PileOf({Hearts(5), Hearts(6), Hearts(7)}));
  // Pile strings begin with the bottom card, and a face-up count of 1 applies to the top one, so
  // the last of the three is up.
  EXPECT_EQ(Faces(Tableau(0)), "ddu");
  EXPECT_EQ(SecondWaste(), PileOf({Hearts(8)}));
  EXPECT_EQ(Faces(SecondWaste()), "u");
  EXPECT_EQ(Reserve(0), PileOf({Hearts(9), Hearts(10)}));
  EXPECT_EQ(Faces(Reserve(0)), "ud");  // alternating from the bottom
}

// Codes 20, 21, 22 and 55 search the deck. With 22 the king is passed over, the five of clubs goes
// up, the five of diamonds repeats its rank, and the seven of spades is next. Other codes work out
// the card themselves and put it up even when the deck is empty: code 2 gives foundation f the
// card 2 + 13 * f, so 2, 15 and 28. The rank of the placed card becomes that foundation's base.
TEST_F(DealNewGameTest, FoundationStartCodes) {
  struct Case {
    const char* what;
    int foundations;
    std::vector<int> codes;  // words 100 + f
    StringList deck;
    std::vector<std::string> expected;  // foundations 0 ..
    std::vector<int> bases;             // words 52 + f
  } cases[] = {
      {"20: the deck's first card each time", 2, {20, 20}, DeckOf({Clubs(4), Hearts(9)}),
       {PileOf({Clubs(4)}), PileOf({Hearts(9)})}, {4, 9}},
      {"21: a suit no earlier foundation has", 2, {21, 21}, DeckOf({Hearts(1), Hearts(2), Clubs(3)}),
       {PileOf({Hearts(1)}), PileOf({Clubs(3)})}, {1, 3}},
      {"22: no king, a rank no earlier foundation has", 2, {22, 22}, DeckOf({Hearts(13), Clubs(5), Diamonds(5), Spades(7)}),
       {PileOf({Clubs(5)}), PileOf({Spades(7)})}, {5, 7}},
      {"55: the first five", 1, {55}, DeckOf({Hearts(4), Spades(5), Hearts(5)}), {PileOf({Spades(5)})}, {5}},
      {"91: the first card's rank, the first card last", 4, {91, 91, 91, 91}, DeckOf({Spades(13), Hearts(2)}),
       {"013", "026", "039", "052"}, {13, 13, 13, 13}},
      {"93: the aces of eight suit blocks", 8, {93, 93, 93, 93, 93, 93, 93, 93}, {},
       {"001", "014", "027", "040", "053", "066", "079", "092"}, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"95: kings, then aces", 6, {95, 95, 95, 95, 95, 95}, {}, {"013", "026", "039", "052", "001", "014"},
       {13, 13, 13, 13, 1, 1}},
      {"92: no card, the first foundation's base", 2, {114, 92}, {}, {"014", ""}, {1, 1}},
      {"another value: one suit block further each time", 3, {2, 2, 2}, {}, {"002", "015", "028"}, {2, 2, 2}},
      {"codes naming no card are refused", 4, {300, 99, 100, -50}, {}, {"", "", "", ""}, {-5, -5, -5, -5}},
  };
  for (const Case& c : cases) {
    SetUp();
    SetRule(rule::kFoundationCount, c.foundations);
    // No rank is -5, so a base that still holds it after the deal was not written. The case with
    // the refused codes depends on this.
    SetRules(rule::kFoundationBase, 16, -5);
    for (size_t f = 0; f < c.codes.size(); ++f) SetRule(rule::kFoundationStartCard + static_cast<int>(f), c.codes[f]);
    // This is more than the decks of these cases hold, so what the foundations leave over ends up
    // in the stock, where the last loop can look for cards that should have gone.
    SetRule(rule::kStockDealt, 52);
    DealFromDeck(c.deck);
    for (size_t f = 0; f < c.expected.size(); ++f) {
      EXPECT_EQ(Foundation(static_cast<int>(f)), c.expected[f]) << c.what << " " << f;
      EXPECT_EQ(Rule(rule::kFoundationBase + static_cast<int>(f)), c.bases[f]) << c.what << " " << f;
      if (!c.expected[f].empty()) {
        EXPECT_EQ(Faces(Foundation(static_cast<int>(f))), "u") << c.what;
      }
    }
    // The cards placed left the deck; the rest went to the stock.
    for (size_t f = 0; f < c.expected.size(); ++f) {
      if (!c.expected[f].empty()) {
        EXPECT_FALSE(PileContainsCard(c.expected[f], Stock())) << c.what;
      }
    }
  }
}

// A start style decides which foundations get a card and what the base words hold. Ranks run in a
// circle: style 3 finds a king and a five at the bottom of the reserves and stores 1 and 6, and
// style 4 follows three 13s with four 1s. Style 6 counts 3, 2, 1, 13, 12 and leaves the sixth word
// at -5, since five foundations are in use. In style 5 the last foundation stays empty because the
// deck has no fourth seven.
TEST_F(DealNewGameTest, FoundationStartStyles) {
  struct Case {
    const char* what;
    std::function<void()> rules;
    StringList deck;
    std::vector<std::string> foundations;  // 0 .. 
    // First of the rule words to compare. The length of the list below sets how many are read, so
    // style 1, with sixteen values, also checks words past the four foundations in use.
    int firstWord;
    std::vector<int> words;
  } cases[] = {
      {"1: a joker stores -2", [] { SetRule(rule::kFoundationStartStyle, 1); SetRule(rule::kFoundationCount, 4); }, DeckOf({kJoker, Hearts(3)}), {"105"}, rule::kFoundationBase,
       std::vector<int>(16, -2)},
      {"1: the first card's rank everywhere", [] { SetRule(rule::kFoundationStartStyle, 1); SetRule(rule::kFoundationCount, 4); }, DeckOf({Clubs(8)}),
       {PileOf({Clubs(8)})}, rule::kFoundationBase, std::vector<int>(16, 8)},
      {"2: foundation 0's rank for every foundation", [] { SetRule(rule::kFoundationStartStyle, 2); SetRule(rule::kFoundationCount, 4); },
       DeckOf({Hearts(5), Clubs(9), Diamonds(13), Spades(2)}),
       {PileOf({Hearts(5)}), PileOf({Clubs(9)}), PileOf({Diamonds(13)}), PileOf({Spades(2)})}, rule::kFoundationBase, {5, 5, 5, 5}},
      {"3: one above the reserves' bottom cards",
       [] { SetRule(rule::kFoundationStartStyle, 3); SetRule(rule::kFoundationCount, 2); SetRule(rule::kReserveCount, 2); SetRule(rule::kReserveDealt, 1); SetRule(rule::kReserveDealt + 1, 1); },
       DeckOf({Hearts(13), Clubs(5)}), {"", ""}, rule::kFoundationBase, {1, 6}},
      {"4: three words of its rank, four of the next", [] { SetRule(rule::kFoundationStartStyle, 4); SetRule(rule::kFoundationCount, 8); }, DeckOf({Spades(13)}),
       {PileOf({Spades(13)})}, rule::kFoundationBase, {-5, 13, 13, 13, 1, 1, 1, 1}},
      {"5: the cards of the first card's rank", [] { SetRule(rule::kFoundationStartStyle, 5); SetRule(rule::kFoundationCount, 4); },
       DeckOf({Hearts(7), Clubs(2), Clubs(7), Spades(9), Diamonds(7)}),
       {PileOf({Hearts(7)}), PileOf({Clubs(7)}), PileOf({Diamonds(7)}), ""}, rule::kFoundationBase, std::vector<int>(16, 7)},
      {"6: one rank down each", [] { SetRule(rule::kFoundationStartStyle, 6); SetRule(rule::kFoundationCount, 5); }, DeckOf({Diamonds(3)}), {PileOf({Diamonds(3)})},
       rule::kFoundationBase, {3, 2, 1, 13, 12, -5}},
      {"97: the twos to nines", [] { SetRule(rule::kFoundationStartCard, 97); SetRule(rule::kFoundationCount, 8); },
       DeckOf({Hearts(9), Clubs(2), Spades(3), Hearts(4), Hearts(5), Hearts(6), Hearts(7), Diamonds(8), Clubs(3)}),
       {PileOf({Clubs(2)}), PileOf({Spades(3)}), PileOf({Hearts(4)}), PileOf({Hearts(5)}), PileOf({Hearts(6)}),
        PileOf({Hearts(7)}), PileOf({Diamonds(8)}), PileOf({Hearts(9)})},
       rule::kFoundationBase, {2, 3, 4, 5, 6, 7, 8, 9}},
      {"special 50: the upper half doubles the lower",
       [] {
         // The bases of foundations 4 to 7 are twice those of 0 to 3, brought back into the range
         // 1 to 13: 7 gives 14 and so 1, 0 gives 13, 6 gives 12, and 1 gives 2.
         SetRule(rule::kSpecialGameCode, 50);
         SetRule(rule::kFoundationCount, 8);
         SetRule(rule::kFoundationBase + 1, 0);  // foundation 1 gets no card: its base stays 0
         // The codes 57, 56 and 51 ask for the deck's first card of rank 7, 6 and 1, which is the
         // code less 50.
         SetRule(rule::kFoundationStartCard, 57);
         SetRule(rule::kFoundationStartCard + 1, 0);
         SetRule(rule::kFoundationStartCard + 2, 56);
         SetRule(rule::kFoundationStartCard + 3, 51);
       },
       DeckOf({Hearts(7), Hearts(6), Hearts(1)}), {PileOf({Hearts(7)}), "", PileOf({Hearts(6)}), PileOf({Hearts(1)})},
       rule::kFoundationBase, {7, 0, 6, 1, 1, 13, 12, 2}},
  };
  for (const Case& c : cases) {
    SetUp();
    // The fill has to come before the case's own rules, because the special 50 case sets one of
    // these sixteen words to 0 and would lose it otherwise.
    SetRules(rule::kFoundationBase, 16, -5);
    c.rules();
    DealFromDeck(c.deck);
    for (size_t f = 0; f < c.foundations.size(); ++f) {
      EXPECT_EQ(Foundation(static_cast<int>(f)), c.foundations[f]) << c.what << " " << f;
      if (!c.foundations[f].empty()) {
        EXPECT_EQ(Faces(Foundation(static_cast<int>(f))), "u") << c.what << " " << f;
      }
    }
    EXPECT_EQ(Words(c.firstWord, static_cast<int>(c.words.size())), c.words) << c.what;
  }
}

TEST_F(DealNewGameTest, SpacesForTheRankBelowTheFirstBase) {
  // The rank below an ace wraps round to 13, while the seven of clubs gives 6.
  for (const auto& [first, expected] : {std::pair{Hearts(1), 13}, std::pair{Clubs(7), 6}}) {
    SetUp();
    SetRule(rule::kFoundationStartStyle, 1);
    SetRule(rule::kFoundationCount, 1);
    // The three words at 91 are replaced by the rank found; the fourth already holds a plain rank
    // and has to keep it. The round with the seven proves that, since 6 and 13 differ there,
    // whereas the ace gives 13 in all four words.
    SetRules(rule::kTableauEmptyFiller, 3, 91);
    SetRule(rule::kTableauEmptyFiller + 3, 13);
    DealFromDeck(DeckOf({first}));
    EXPECT_EQ(Words(rule::kTableauEmptyFiller, 4), (std::vector<int>{expected, expected, expected, 13}));
  }
}

TEST_F(DealNewGameTest, CardsBeforeThePilesAndAfterTheFoundations) {
  // A card for the second waste: above 100 it is reduced by 100.
  SetRule(rule::kWasteStartCard, 113);
  SetRule(rule::kStockDealt, 52);
  DealFromDeck(Codes(1, 52));
  EXPECT_EQ(SecondWaste(), "013");
  EXPECT_FALSE(PileContainsCard("013", Stock()));
  EXPECT_EQ(PileCardCount(Stock()), 51);

  SetUp();
  // A negative code names no card, so the second waste stays empty and the deal goes on without
  // it.
  SetRule(rule::kWasteStartCard, -3);
  DealFromDeck(Codes(1, 3));
  EXPECT_EQ(SecondWaste(), "");

  // One more card onto foundation 0 after the start.
  SetUp();
  SetRule(rule::kFoundationCount, 1);
  // Code 101 puts up the ace of hearts, which is not in the deck, so both deck cards are still
  // there for the extra card. The five is taken because it comes first, although the two behind it
  // would follow the ace in rank.
  SetRule(rule::kFoundationStartCard, 101);
  SetRule(rule::kDealToSecondFoundation, 1);
  DealFromDeck(DeckOf({Hearts(5), Hearts(2)}));
  EXPECT_EQ(Foundation(0), PileOf({Hearts(1), Hearts(5)}));
  EXPECT_EQ(Faces(Foundation(0)), "uu");
}

TEST_F(DealNewGameTest, SpecialCodeElevenMovesAcesAndRefillsTheReserve) {
  SetRule(rule::kSpecialGameCode, 11);
  SetRule(rule::kReserveCount, 1);
  SetRule(rule::kVisibleStockDealt, 3);
  SetRule(rule::kReserveDealt, 1);
  SetRule(rule::kReserveFaceUp, 1);
  // The first three cards form the waste and the heart ace goes to the reserve. The spade ace
  // stays in the waste and foundation 0 stays empty, since the step for waste aces is not taken
  // once a reserve ace has moved.
  DealFromDeck(DeckOf({Clubs(5), Spades(1), Diamonds(9), Hearts(1)}));
  // The reserve's ace starts foundation 1; the five refills the reserve, the
  // ace that moves into its place is not examined, and the nine stays.
  EXPECT_EQ(Foundation(1), PileOf({Hearts(1)}));
  EXPECT_EQ(Reserve(0), PileOf({Clubs(5)}));
  EXPECT_EQ(Faces(Reserve(0)), "u");
  EXPECT_EQ(Waste(), PileOf({Spades(1), Diamonds(9)}));
  EXPECT_EQ(Foundation(0), "");

  // Without reserve aces an ace of the waste goes to foundation 0 and the scan stops.
  SetUp();
  SetRule(rule::kSpecialGameCode, 11);
  SetRule(rule::kVisibleStockDealt, 3);
  // The scan runs from the bottom of the waste: it passes the five, moves the spade ace and leaves
  // the diamond ace above it alone.
  DealFromDeck(DeckOf({Clubs(5), Spades(1), Diamonds(1)}));
  EXPECT_EQ(Foundation(0), PileOf({Spades(1)}));
  EXPECT_EQ(Waste(), PileOf({Clubs(5), Diamonds(1)}));
}

TEST_F(DealNewGameTest, TableauAcesGoUpAndAreReplacedFromTheStock) {
  AceFoundations(4);
  SetRule(rule::kFoundationStartCard, 96);
  SetRule(rule::kTableauCount, 2);
  SetRule(rule::kStockDealt, 2);
  SetRule(rule::kTableauDealt, 2);
  SetRule(rule::kTableauDealt + 1, 1);
  SetRule(rule::kTableauFaceUp, 2);
  SetRule(rule::kTableauFaceUp + 1, 1);
  // The stock gets the nine and eight of spades, pile 0 the five and the heart ace, pile 1 the
  // diamond ace. The bottom row is looked at first, so the diamond ace goes to foundation 0 and
  // pile 1 gets the stock's top card, the eight. The heart ace in the second row follows and is
  // replaced by the nine.
  DealFromDeck(DeckOf({Spades(9), Spades(8), Clubs(5), Hearts(1), Diamonds(1)}));
  EXPECT_EQ(Foundation(0), PileOf({Diamonds(1)}));
  EXPECT_EQ(Foundation(1), PileOf({Hearts(1)}));
  EXPECT_EQ(Tableau(0), PileOf({Clubs(5), Spades(9)}));
  EXPECT_EQ(Tableau(1), PileOf({Spades(8)}));
  EXPECT_EQ(Faces(Tableau(1)), "u");
  EXPECT_EQ(Stock(), "");
  // One score for each ace; the cards that replace them do not count.
  EXPECT_EQ(ui.scored, 2);
}

TEST_F(DealNewGameTest, SpecialCodeTwentyTwoPutsTheHeartsKingUnderTheStock) {
  SetRule(rule::kSpecialGameCode, 22);
  SetRule(rule::kTableauCount, 1);
  SetRule(rule::kStockDealt, 2);
  SetRule(rule::kTableauDealt, 3);
  // The stock first holds the seven and eight, and the pile the king, five and queen. The king
  // then moves to the front of the stock's string, which is its bottom, and the pile closes up
  // without a replacement.
  DealFromDeck(DeckOf({Hearts(7), Hearts(8), Hearts(13), Hearts(5), Hearts(12)}));
  EXPECT_EQ(Stock(), PileOf({Hearts(13), Hearts(7), Hearts(8)}));
  EXPECT_EQ(Faces(Stock()), "ddd");  // the king keeps the face of its deal
  EXPECT_EQ(Tableau(0), PileOf({Hearts(5), Hearts(12)}));
  EXPECT_EQ(Faces(Tableau(0)), "du");
}

// Trimming drops cards and leaves the others in deck order. In style 11 with three piles the nine
// is too high, the second two repeats a rank and the joker has none, so three cards remain. In
// style 12 with three piles the six codes 1, 5, 15, 19, 29 and 43 are the ranks 1, 5, 2, 6, 3 and
// 4, one card each; two decks double the count to 12.
TEST_F(DealNewGameTest, DeckTrimming) {
  struct Case {
    const char* what;
    int style;
    int piles;
    StringList deck;
    size_t kept;
    StringList expected;  // empty: only the count is checked
  } cases[] = {
      {"9, up to 13 piles: the first hearts", 9, 5, Codes(1, 52), 5, Codes(1, 5)},
      {"9, 15 piles: the hearts and the first clubs", 9, 15, Codes(1, 52), 15,
       DeckOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 27, 28})},
      {"11: the first card of each rank up to the piles", 11, 3, DeckOf({Clubs(2), Hearts(9), Hearts(2), kJoker, Spades(1), Diamonds(3)}),
       3, DeckOf({Clubs(2), Spades(1), Diamonds(3)})},
      {"12, three piles, two decks", 12, 3, Codes(1, 104), 12, {}},
      {"12, four piles, two decks", 12, 4, Codes(1, 104), 24, {}},
      {"12, more piles, two decks", 12, 9, Codes(1, 104), 40, {}},
      {"12, three piles, one deck", 12, 3, Codes(1, 52), 6, DeckOf({1, 5, 15, 19, 29, 43})},
      {"12, four piles, one deck", 12, 4, Codes(1, 52), 12, {}},
      {"12, more piles, one deck", 12, 8, Codes(1, 52), 20, {}},
      {"14: ace to nine of the first card's suit", 14, 9, [] {
         // Moving 32 cards to the end splits the clubs: 33 to 35 now lie near the front and 27 to
         // 32 at the back. The expected list keeps that split, so a result sorted by rank would
         // fail.
         StringList deck = Codes(1, 52);
         std::rotate(deck.begin(), deck.begin() + 32, deck.end());  // the seven of clubs first
         return deck;
       }(),
       9, DeckOf({33, 34, 35, 27, 28, 29, 30, 31, 32})},
      {"16: no queens or kings", 16, 4, Codes(1, 52), 44, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    SetRule(rule::kDealStyle, c.style);
    SetRule(rule::kTableauCount, c.piles);
    // The deck is trimmed in place and the case is const, so the function gets a copy.
    StringList deck = c.deck;
    TrimDeckForDealStyle(deck);
    EXPECT_EQ(deck.size(), c.kept) << c.what;
    if (!c.expected.empty()) {
      EXPECT_EQ(deck, c.expected) << c.what;
    }
  }
}

}  // namespace
