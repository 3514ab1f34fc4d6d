#include "engine/deal_generator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "tests/engine/recorded_player_messages.h"
#include "tests/support/test_support.h"

namespace {

// Worked out pass by pass from the deal procedure: the start position, the
// suit row and rank pick of each pass, and every collision.
// Deal "1": twelve zero digits make every pass but the last search upwards;
// pass 7 picks beyond the ranks left and clamps to the last, pass 13 (digit 1)
// clamps to the first and searches downwards.
const char* const kDeal1 =
    "040 004 043 039 015 006 016 045 018 035 034 007 049 011 025 024 026 027 046 030 048 010 012 032 021 002 "
    "041 003 042 005 014 044 017 013 033 009 019 023 052 022 037 038 051 028 008 029 047 031 020 050 036 001";
// Deal "1234567890123": start position 262; pass 1 takes the fives on suit
// row 8 (spades, clubs, hearts, diamonds at 21, 40, 0, 13), pass 2 the tens
// on row 11 at 41, 10, 29, 48.
const char* const kDeal1234567890123 =
    "005 014 028 037 035 006 002 043 003 040 023 034 022 018 020 046 045 015 012 038 001 044 042 017 021 011 "
    "052 026 033 049 050 009 019 013 039 041 030 051 027 016 031 036 008 048 029 032 047 007 010 024 004 025";
// The same number with two decks and two jokers (joker 1 at (262 + 20) mod 106 = 70, joker 2 at 70 + 19 = 89).
const char* const kDeal1234567890123TwoDecksTwoJokers =
    "066 034 017 042 073 036 014 018 089 087 059 071 080 088 030 090 021 091 078 015 092 016 060 072 001 057 "
    "023 102 004 058 067 075 038 064 065 076 050 022 085 084 041 027 055 070 045 049 047 056 026 013 103 039 "
    "024 051 046 035 009 048 098 033 019 002 040 068 010 082 083 025 099 044 105 037 100 032 052 079 007 062 "
    "054 029 094 011 074 096 006 095 012 008 031 106 086 053 043 104 063 003 093 020 081 101 005 069 061 097 "
    "028 077";

// Two decks without jokers, worked out by a separate program written from the
// deal procedure alone. With the decks above they tell apart every entry of
// the offset table moved by one either way and every two suits swapped within
// a half of a suit row: many numbers never reach the second deck's columns
// of some offset rows (digit 9's last column only counts where a collision
// does not end in the slot it would have taken anyway).
const char* const kDeal9876543210987TwoDecks =
    "072 086 067 034 012 074 069 042 040 048 059 104 083 071 037 076 093 018 043 009 022 073 021 064 082 035 "
    "046 001 068 078 054 028 085 075 062 020 097 017 011 031 090 047 101 032 015 023 092 088 094 065 010 033 "
    "080 084 026 030 096 036 049 006 055 053 103 008 002 091 051 063 095 029 013 045 007 081 057 077 060 014 "
    "079 005 050 019 025 052 016 041 100 089 061 087 056 098 099 003 066 038 070 039 027 058 044 004 024 102";
const char* const kDeal0018263304348TwoDecks =
    "070 097 087 039 103 104 081 056 028 024 099 012 046 023 008 010 013 048 053 100 083 082 094 071 038 041 "
    "034 063 049 030 031 042 045 022 072 057 074 051 026 079 047 036 017 058 029 076 002 035 044 004 096 003 "
    "093 019 098 092 090 040 086 065 084 018 033 062 043 009 016 054 089 050 059 014 032 064 066 088 075 069 "
    "060 078 020 055 080 005 027 102 061 085 037 052 095 006 068 007 091 077 067 015 073 025 011 001 021 101";

std::string Joined(const StringList& deck) {
  std::string text;
  for (const std::string& card : deck) text += (text.empty() ? "" : " ") + card;
  return text;
}

StringList Deck(std::string_view number, DeckRules rules = {}) {
  StringList deck;
  EXPECT_TRUE(GenerateDeck(number, rules, deck)) << number;
  return deck;
}

// How often each entry occurs.
std::map<std::string, int> Counts(const StringList& deck) {
  std::map<std::string, int> counts;
  for (const std::string& card : deck) ++counts[card];
  return counts;
}

class DealGenerator : public ::testing::Test {
 protected:
  void SetUp() override { InitEngineGlobals(); }
  qbtest::MessageRecorder messages;
  qbtest::RecordedPlayerMessages player;
};

TEST_F(DealGenerator, GoldenDecks) {
  EXPECT_EQ(Joined(Deck("1")), kDeal1);
  EXPECT_EQ(Joined(Deck("0000000000001")), kDeal1);
  EXPECT_EQ(Joined(Deck("1234567890123")), kDeal1234567890123);
  EXPECT_EQ(Joined(Deck("1234567890123", {.cards = 104, .jokersInPlay = 1, .jokers = 2})),
            kDeal1234567890123TwoDecksTwoJokers);
  EXPECT_EQ(Joined(Deck("9876543210987", {.cards = 104})), kDeal9876543210987TwoDecks);
  EXPECT_EQ(Joined(Deck("0018263304348", {.cards = 104})), kDeal0018263304348TwoDecks);
  EXPECT_TRUE(player.Shown().empty());
}

TEST_F(DealGenerator, ALongerNumberUsesItsLastThirteenDigits) {
  EXPECT_EQ(Joined(Deck("9871234567890123")), kDeal1234567890123);
  EXPECT_EQ(Joined(Deck("50000000000000001")), kDeal1);
}

TEST_F(DealGenerator, EveryCardOnceForManyNumbersAndDeckSizes) {
  const DeckRules kinds[] = {{}, {.cards = 104}, {.cards = 52, .jokersInPlay = 1, .jokers = 4},
                             {.cards = 104, .jokersInPlay = 1, .jokers = 3}};
  for (const DeckRules& rules : kinds) {
    const int jokers = rules.jokersInPlay == 1 ? rules.jokers : 0;
    for (long long number = 0; number < 3000; number += 7) {
      const std::string text = IntToStr(number * 3331331331LL % 10000000000000LL);
      const StringList deck = Deck(text, rules);
      ASSERT_EQ(static_cast<int>(deck.size()), rules.cards + jokers) << text;
      const std::map<std::string, int> counts = Counts(deck);
      ASSERT_EQ(static_cast<int>(counts.size()), rules.cards + jokers) << text << " cards " << rules.cards;
      EXPECT_EQ(counts.begin()->first, "001");
      EXPECT_EQ(counts.rbegin()->first, IntToStrZero(jokers > 0 ? 104 + jokers : rules.cards, 3));
    }
  }
}

TEST_F(DealGenerator, JokersArePlacedBeforeAnyOtherCard) {
  // Deal 0: start position 0, offset row 0 (25, 18): the jokers take slots 25
  // and 43 whatever the cards do after them.
  const StringList deck = Deck("0", {.cards = 52, .jokersInPlay = 1, .jokers = 2});
  ASSERT_EQ(deck.size(), 54u);
  EXPECT_EQ(deck[25], "105");
  EXPECT_EQ(deck[43], "106");
  // On their own: a joker that meets a taken slot goes to the next free one
  // above it, and the next joker steps on from the position, not the slot.
  StringList empty(54, "000");
  empty[25] = "001";
  PlaceJokersInDeck(empty, 54, 0, 2, 0);
  EXPECT_EQ(empty[26], "105");
  EXPECT_EQ(empty[43], "106");
  // A jokers word without jokers in play adds none.
  EXPECT_EQ(Joined(Deck("1", {.cards = 52, .jokersInPlay = 0, .jokers = 2})), kDeal1);
}

TEST_F(DealGenerator, VariantsCloseUpTheFullDeck) {
  const StringList full = Deck("1234567890123");
  for (int variant : {1, 2}) {
    StringList expected;
    for (const std::string& card : full) {
      const int rank = CardRank(std::stoi(card));
      if ((rank < 2 || rank > 6) && !(variant == 2 && rank == 13)) expected.push_back(card);
    }
    const StringList deck = Deck("1234567890123", {.variant = variant});
    EXPECT_EQ(deck.size(), variant == 1 ? 32u : 28u);
    EXPECT_EQ(deck, expected) << "variant " << variant;
  }
  // Jokers stay in a trimmed deck.
  const StringList withJokers = Deck("77", {.cards = 104, .jokersInPlay = 1, .jokers = 2, .variant = 2});
  EXPECT_EQ(withJokers.size(), 58u);
  EXPECT_EQ(Counts(withJokers)["105"], 1);
}

TEST_F(DealGenerator, TheSameNumberGivesTheSameDeckOnEveryCall) {
  const StringList first = Deck("4711");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Deck("4711"), first);
  EXPECT_NE(Deck("4712"), first);
}

TEST_F(DealGenerator, ANumberWithOtherCharactersIsRefused) {
  for (const char* damaged : {"12a4", "12 34", "-1", "123456789012x"}) {
    StringList deck = {"stale"};
    EXPECT_FALSE(GenerateDeck(damaged, {}, deck)) << damaged;
    EXPECT_TRUE(deck.empty()) << damaged;
  }
  ASSERT_EQ(player.Shown().size(), 4u);
  EXPECT_NE(player.Shown()[0].text.find("12a4"), std::string::npos);
  // Only the last 13 characters count: a damaged character before them is never read.
  EXPECT_EQ(Joined(Deck("x0000000000001")), kDeal1);
}

TEST_F(DealGenerator, DeckSizesTheGeneratorDoesNotKnow) {
  // No cards and no jokers: an empty deck, nothing to wrap a position round.
  EXPECT_TRUE(Deck("1234567890123", {.cards = 0}).empty());
  // Jokers alone.
  EXPECT_EQ(Counts(Deck("1", {.cards = 0, .jokersInPlay = 1, .jokers = 2})),
            (std::map<std::string, int>{{"105", 1}, {"106", 1}}));
  EXPECT_TRUE(player.Shown().empty());

  // A size between the two decks: "Error 01" and only empty slots.
  const StringList odd = Deck("1", {.cards = 78});
  ASSERT_EQ(player.Shown().size(), 1u);
  EXPECT_EQ(player.Shown()[0].text, "Error 01 - fnGameNumberCardsArray");
  EXPECT_EQ(odd, StringList(78, "000"));

  // A deck smaller than one suit block each: once full, the other cards are dropped.
  const StringList small = Deck("1234567890123", {.cards = 40});
  EXPECT_EQ(small.size(), 40u);
  const std::map<std::string, int> counts = Counts(small);
  EXPECT_EQ(counts.size(), 40u);
  EXPECT_EQ(counts.count("000"), 0u);
}

TEST_F(DealGenerator, FreeSlotSearch) {
  const StringList deck = {"001", "000", "002", "003", "000", "004"};
  const StringList full = {"001", "002"};
  struct Case {
    const StringList* deck;
    int pos;
    bool forward;
    int slot;
  } cases[] = {
      {&deck, 2, true, 4},    // upwards from the position
      {&deck, 2, false, 1},   // downwards
      {&deck, 4, false, 4},   // the position itself
      {&deck, 5, true, 1},    // nothing above: the first from the start
      {&deck, 0, false, 1},   // nothing below: the first from the start
      {&deck, -1, false, 1},  // no position: the first from the start
      {&deck, 9, false, 4},   // beyond the end, downwards from the last slot
      {&full, 0, true, -1},
      {&full, 1, false, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindFreeDeckSlot(*c.deck, c.pos, c.forward), c.slot) << c.pos << (c.forward ? " forward" : " back");
  }
}

TEST_F(DealGenerator, CurrentDealReadsTheSettingsAndTheRules) {
  SetCfgField(cfg_field::kDealNumber, "1234567890123");
  GameRules().Set(rule::kDeckSize, 104);
  GameRules().Set(rule::kJokersInPlay, 1);
  GameRules().Set(rule::kJokerCount, 2);
  StringList deck;
  ASSERT_TRUE(fnGameNumberCardsArray(deck));
  EXPECT_EQ(Joined(deck), kDeal1234567890123TwoDecksTwoJokers);
  // Jokers only count when word 44 is 1.
  GameRules().Set(rule::kJokersInPlay, 0);
  GameRules().Set(rule::kDeckSize, 52);
  ASSERT_TRUE(fnGameNumberCardsArray(deck));
  EXPECT_EQ(Joined(deck), kDeal1234567890123);
  SetCfgField(cfg_field::kDealNumber, "000000000000#");
  EXPECT_FALSE(fnGameNumberCardsArray(deck));
}

}  // namespace
