// The opening tables of catalogue games whose deals are easy to get wrong,
// read the way "qbtool deal" prints them (the table snapshot after
// LoadRulesAndDeal): how many cards each pile holds, how many of them lie
// face up, what the foundations start with and what is left in the stock.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/state_words.h"
#include "engine/table_snapshots.h"
#include "foundation/card_codes.h"
#include "foundation/game_state.h"
#include "tests/engine/engine_test_support.h"

namespace {

// The snapshot's lines: the stock group, then 16 foundations, 40 tableau
// piles and 10 reserves.
constexpr size_t kSnapshotStock = 0;
constexpr size_t kSnapshotFirstFoundation = 3;
constexpr size_t kSnapshotFirstTableau = 19;
constexpr size_t kSnapshotFirstReserve = 59;
constexpr size_t kGroupWidth = 4;  // three digits of card code, then '1' face up or '0' face down

constexpr int kHearts = 0, kDiamonds = 1, kClubs = 2, kSpades = 3;
constexpr int kAce = 1, kKing = 13;

struct PileCount {
  int cards;
  int faceUp;
};

struct Card {
  int suit;
  int rank;
};

struct PublishedDeal {
  int game;
  std::vector<PileCount> tableau;    // every tableau pile the game has
  std::vector<PileCount> reserves;   // every reserve the game has
  int stock;
  // The foundations' bottom cards by foundation; an empty list: one card on
  // the first foundation only (a dealt base card) when `dealtBase`, else
  // every foundation empty.
  std::vector<Card> foundationStarts;
  bool dealtBase = false;
};

std::vector<PileCount> Piles(int count, PileCount each) { return std::vector<PileCount>(static_cast<size_t>(count), each); }

int CardsOf(const std::string& line) { return static_cast<int>(line.size() / kGroupWidth); }

int FaceUpOf(const std::string& line) {
  int up = 0;
  for (size_t pos = kGroupWidth - 1; pos < line.size(); pos += kGroupWidth) up += line[pos] == '1';
  return up;
}

int CardAt(const std::string& line, int k) {
  return StrToIntDef(line.substr(static_cast<size_t>(k) * kGroupWidth, 3), 0);
}

std::string GameLabel(int game, int deal) { return "game " + IntToStrZero(game, 3) + " deal " + IntToStr(deal); }

void ExpectPiles(const StringList& snapshot, size_t first, size_t pileSlots, const std::vector<PileCount>& expected,
                 const std::string& what, const std::string& label) {
  for (size_t k = 0; k < pileSlots; ++k) {
    const std::string& line = snapshot[first + k];
    const PileCount want = k < expected.size() ? expected[k] : PileCount{0, 0};
    EXPECT_EQ(CardsOf(line), want.cards) << label << ": cards of " << what << " " << k;
    EXPECT_EQ(FaceUpOf(line), want.faceUp) << label << ": face-up cards of " << what << " " << k;
  }
}

void ExpectFoundations(const StringList& snapshot, const PublishedDeal& game, const std::string& label) {
  for (size_t f = 0; f < 16; ++f) {
    const std::string& line = snapshot[kSnapshotFirstFoundation + f];
    if (f < game.foundationStarts.size()) {
      ASSERT_EQ(CardsOf(line), 1) << label << ": foundation " << f;
      EXPECT_EQ(CardSuit(CardAt(line, 0)), game.foundationStarts[f].suit) << label << ": foundation " << f;
      EXPECT_EQ(CardRank(CardAt(line, 0)), game.foundationStarts[f].rank) << label << ": foundation " << f;
      EXPECT_EQ(FaceUpOf(line), 1) << label << ": foundation " << f;
    } else {
      const int cards = game.dealtBase && f == 0 ? 1 : 0;
      EXPECT_EQ(CardsOf(line), cards) << label << ": foundation " << f;
    }
  }
}

const PublishedDeal kPublishedDeals[] = {
    // American Toad: one face-up card to each of eight piles, twenty to the
    // reserve with its top card up, a base card to the first foundation.
    {552, Piles(8, {1, 1}), {{20, 20}}, 75, {}, true},
    // Patriarchs: an ace and a king of each suit start the foundations; nine
    // cards make the square.
    {239, Piles(9, {1, 1}), {}, 87,
     {{kHearts, kAce}, {kDiamonds, kAce}, {kClubs, kAce}, {kSpades, kAce},
      {kHearts, kKing}, {kDiamonds, kKing}, {kClubs, kKing}, {kSpades, kKing}}},
    // Little Napoleon: two decks, eight piles of three face-down cards under
    // a face-up one.
    {65, Piles(8, {4, 1}), {}, 72, {}},
    // Spanish Patience: Baker's Dozen's thirteen face-up piles of four, no stock.
    {457, Piles(13, {4, 4}), {}, 0, {}},
    // Waning Moon: two decks, thirteen face-up piles of four, the rest in the stock.
    {512, Piles(13, {4, 4}), {}, 52, {}},
    // Midshipman: two decks, nine piles of two face-down cards under two face-up ones.
    {518, Piles(9, {4, 2}), {}, 68, {}},
    // Gypsy: two decks, eight piles of two face-down cards under a face-up one.
    {532, Piles(8, {3, 1}), {}, 80, {}},
    // Blondes and Brunettes: ten terrace cards, nine piles, a dealt base card.
    {564, Piles(9, {1, 1}), {{10, 10}}, 84, {}, true},
    // Falling Star: Blondes and Brunettes with eleven terrace cards.
    {565, Piles(9, {1, 1}), {{11, 11}}, 83, {}, true},
    // Westcliff: ten piles of two face-down cards under a face-up one; the
    // other 22 cards in the stock.
    {407, Piles(10, {3, 1}), {}, 22, {}},
    // Cruel: the aces start the foundations, the rest lie face up in twelve
    // piles of four; there is no stock.
    {460, Piles(12, {4, 4}), {}, 0, {{kHearts, kAce}, {kDiamonds, kAce}, {kClubs, kAce}, {kSpades, kAce}}},
    // Double Yukon: ten piles with none to eight cards face down (eight under
    // the last two) and six face up on each; no stock. Double Russian
    // Solitaire deals the same.
    {424, {{6, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 6}, {11, 6}, {12, 6}, {13, 6}, {14, 6}, {14, 6}}, {}, 0, {}},
    {425, {{6, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 6}, {11, 6}, {12, 6}, {13, 6}, {14, 6}, {14, 6}}, {}, 0, {}},
};

TEST(PublishedDeals, EachGameDealsItsPublishedOpeningTable) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  for (const PublishedDeal& game : kPublishedDeals) {
    for (int deal : {1, 2, 977}) {
      const std::string label = GameLabel(game.game, deal);
      ASSERT_TRUE(LoadRulesAndDeal(game.game, IntToStr(deal))) << label;
      StringList snapshot;
      SaveTableSnapshot(snapshot);
      ASSERT_EQ(snapshot.size(), 69u) << label;
      EXPECT_EQ(CardsOf(snapshot[kSnapshotStock]), game.stock) << label << ": stock";
      ExpectPiles(snapshot, kSnapshotFirstTableau, 40, game.tableau, "tableau pile", label);
      ExpectPiles(snapshot, kSnapshotFirstReserve, 10, game.reserves, "reserve", label);
      ExpectFoundations(snapshot, game, label);
    }
  }
}

// Building rules that the corrected games changed, asked of a pile holding
// one card: Spanish Patience's foundations go up in alternating colours in
// any suits; Midshipman's piles go down on any suit but the card's own.
TEST(PublishedDeals, CorrectedGamesBuildByTheirPublishedRules) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  auto code = [](int suit, int rank) { return 13 * suit + rank; };
  struct Case {
    int game;
    bool foundation;  // else tableau pile 0
    int under;
    int card;
    bool takes;
  };
  const Case cases[] = {
      {457, true, code(kHearts, kAce), code(kClubs, 2), true},
      {457, true, code(kHearts, kAce), code(kSpades, 2), true},
      {457, true, code(kHearts, kAce), code(kHearts, 2), false},
      {457, true, code(kHearts, kAce), code(kDiamonds, 2), false},
      {457, true, code(kHearts, kAce), code(kClubs, 3), false},
      {518, false, code(kHearts, 9), code(kDiamonds, 8), true},
      {518, false, code(kHearts, 9), code(kSpades, 8), true},
      {518, false, code(kHearts, 9), code(kHearts, 8), false},
      {518, false, code(kHearts, 9), code(kDiamonds, 7), false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadRulesAndDeal(c.game, "1"));
    StringList& piles = c.foundation ? Engine().foundations : Engine().tableau;
    piles[0].clear();
    AppendCardToPile(piles, 0, c.under, '1');
    const bool takes = c.foundation ? CanDropOnFoundation(0, c.card, true) : CanDropOnTableau(0, c.card, true);
    EXPECT_EQ(takes, c.takes) << "game " << c.game << ": card " << c.card << " on card " << c.under;
  }
  // An empty Spanish Patience foundation takes an ace of any suit, nothing else.
  ASSERT_TRUE(LoadRulesAndDeal(457, "1"));
  EXPECT_TRUE(CanDropOnFoundation(0, code(kSpades, kAce), true));
  EXPECT_FALSE(CanDropOnFoundation(0, code(kHearts, 2), true));
}

// Roslin builds up or down in alternating colours and stops at the ends of
// the ranks: a two goes on an ace, but neither an ace on a king nor a king
// on an ace. Bisley's piles, up or down in suit, stop alike.
TEST(PublishedDeals, UpOrDownBuildingStopsAtTheEndsOfTheRanks) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  auto code = [](int suit, int rank) { return 13 * suit + rank; };
  struct Case {
    int game;
    int under;
    int card;
    bool takes;
  };
  const Case cases[] = {
      {428, code(kHearts, kAce), code(kClubs, 2), true},
      {428, code(kHearts, 2), code(kClubs, kAce), true},
      {428, code(kHearts, kKing), code(kClubs, 12), true},
      {428, code(kHearts, 12), code(kClubs, kKing), true},
      {428, code(kHearts, kKing), code(kClubs, kAce), false},
      {428, code(kHearts, kAce), code(kClubs, kKing), false},
      {428, code(kHearts, 6), code(kClubs, 7), true},
      {428, code(kHearts, 6), code(kSpades, 5), true},
      {428, code(kHearts, 6), code(kDiamonds, 7), false},
      {428, code(kHearts, 6), code(kClubs, 8), false},
      {59, code(kClubs, kAce), code(kClubs, 2), true},
      {59, code(kClubs, kKing), code(kClubs, kAce), false},
      {59, code(kClubs, 9), code(kClubs, 10), true},
      {59, code(kClubs, 9), code(kClubs, 8), true},
      {59, code(kClubs, 9), code(kHearts, 8), false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadRulesAndDeal(c.game, "1"));
    Engine().tableau[0].clear();
    AppendCardToPile(Engine().tableau, 0, c.under, '1');
    EXPECT_EQ(CanDropOnTableau(0, c.card, true), c.takes)
        << "game " << c.game << ": card " << c.card << " on card " << c.under;
  }
}

// Betsy Ross deals its four guides (an ace, a two, a three and a four) and,
// below them, a two, a four, a six and an eight of any suits to start the
// foundations that climb by the guides' ranks; 44 cards stay in the stock.
TEST(PublishedDeals, BetsyRossDealsTheFoundationStartsBelowItsGuides) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  const Card guides[] = {{kHearts, kAce}, {kDiamonds, 2}, {kClubs, 3}, {kSpades, 4}};
  const int starts[] = {2, 4, 6, 8};
  for (int deal : {1, 2, 977}) {
    const std::string label = GameLabel(619, deal);
    ASSERT_TRUE(LoadRulesAndDeal(619, IntToStr(deal))) << label;
    EXPECT_EQ(PileCardCount(StockPile()), 44) << label;
    for (int f = 0; f < 4; ++f) {
      const std::string& guide = FoundationPile(f);
      ASSERT_EQ(PileCardCount(guide), 1) << label << ": guide " << f;
      EXPECT_EQ(CardSuit(PileBottom(guide)), guides[f].suit) << label << ": guide " << f;
      EXPECT_EQ(CardRank(PileBottom(guide)), guides[f].rank) << label << ": guide " << f;
      const std::string& start = FoundationPile(4 + f);
      ASSERT_EQ(PileCardCount(start), 1) << label << ": foundation " << 4 + f;
      EXPECT_EQ(CardRank(PileBottom(start)), starts[f]) << label << ": foundation " << 4 + f;
      EXPECT_FALSE(IsCardFaceDown(PileBottom(start))) << label << ": foundation " << 4 + f;
    }
  }
  // Each started foundation takes the rank its guide's step reaches, in any
  // suit, and nothing else; the guides take nothing.
  auto code = [](int suit, int rank) { return 13 * suit + rank; };
  struct Case {
    int foundation;
    int card;
    bool takes;
  };
  const Case cases[] = {
      {4, code(kClubs, 3), true},   {4, code(kClubs, 4), false},  {5, code(kHearts, 6), true},
      {5, code(kHearts, 5), false}, {6, code(kSpades, 9), true},  {6, code(kSpades, 7), false},
      {7, code(kDiamonds, 12), true}, {7, code(kDiamonds, 9), false}, {0, code(kClubs, 2), false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadRulesAndDeal(619, "1"));
    EXPECT_EQ(CanDropOnFoundation(c.foundation, c.card, true), c.takes)
        << "foundation " << c.foundation << ": card " << c.card;
  }
}

void PressStock() {
  // An empty stock acts on the release of its press.
  if (StockPile().empty()) ExecuteMove(0, MoveTarget::StockClick(StockGroupPile(1)));
  ExecuteMove(PileTop(StockPile()), MoveTarget::StockClick(StockGroupPile(1)));
}

void StartGame(int game) {
  ASSERT_TRUE(LoadRulesAndDeal(game, "7"));
  MainGame().SetWord(state::kStockPassCount, 1);
  MainGame().SetWord(state::kStockClickPending, 0);
}

// Cruel's redeal picks the piles up in order and deals them back in fours
// without mixing: with no move between, the table comes back as it was;
// after a card has left, every later card moves up one place.
TEST(PublishedDeals, CruelRedealsThePilesInOrderInFours) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  StartGame(460);
  const StringList dealt = Engine().tableau;
  Engine().stockGroup[0].clear();
  ExecuteMove(0, MoveTarget::StockRedeal());
  ExecuteMove(0, MoveTarget::StockRedeal());
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 2);
  EXPECT_EQ(Engine().tableau, dealt);

  // The top card of the first pile leaves: the cards close up in order.
  std::string all;
  for (int i = 0; i < 12; ++i) all += i == 0 ? dealt[0].substr(0, 9) : dealt[static_cast<size_t>(i)];
  Engine().tableau[0] = dealt[0].substr(0, 9);
  ExecuteMove(0, MoveTarget::StockRedeal());
  ExecuteMove(0, MoveTarget::StockRedeal());
  for (int i = 0; i < 12; ++i) {
    const size_t from = static_cast<size_t>(i) * 12;
    EXPECT_EQ(Engine().tableau[static_cast<size_t>(i)], from < all.size() ? all.substr(from, 12) : "") << "pile " << i;
    for (int k = 0; k < PileCardCount(Engine().tableau[static_cast<size_t>(i)]); ++k)
      EXPECT_FALSE(IsCardFaceDown(PileCardAt(Engine().tableau[static_cast<size_t>(i)], k)));
  }
}

// Gold Rush turns three cards a click on its first pass, two on the second
// and one on the third, and then the stock is done.
TEST(PublishedDeals, GoldRushTurnsFewerCardsOnEachPass) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  StartGame(400);
  for (int pass = 1; pass <= 3; ++pass) {
    const int turned = 4 - pass;
    const int before = PileCardCount(WastePile());
    PressStock();
    EXPECT_EQ(MainGame().Word(state::kStockPassCount), pass);
    EXPECT_EQ(PileCardCount(WastePile()) - (pass == 1 ? before : 0), turned) << "pass " << pass;
    for (int guard = 0; guard < 30 && !StockPile().empty(); ++guard) PressStock();
    EXPECT_EQ(PileCardCount(WastePile()), 24) << "pass " << pass;
  }
  PressStock();
  EXPECT_TRUE(StockPile().empty());
  EXPECT_EQ(PileCardCount(WastePile()), 24);
}

// The tools' and the tests' start of a game (LoadRulesAndDeal) clears what
// the game before left, as the program's start does: a stock press waiting
// for its release, the opening fills, the memory misses, the row deals
// counted, the tutor's state and the first pass through the stock.
TEST(PublishedDeals, EveryStartPlaysFromAFreshState) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  for (int word : {state::kStockClickPending, state::kFillCount, state::kMemoryMisses, state::kTutorMode,
                   state::kDealingFromStock, state::kStockPassCount})
    MainGame().SetWord(word, 2);
  MainGame().SetWord(state::kStatisticsState, statistics_state::kCounted);
  SetSessionInt(session_int::kStockDeals, 5);
  ASSERT_TRUE(LoadRulesAndDeal(407, "1"));
  for (int word : {state::kStockClickPending, state::kFillCount, state::kMemoryMisses, state::kTutorMode,
                   state::kDealingFromStock})
    EXPECT_EQ(MainGame().Word(word), 0) << "state word " << word;
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 1);
  EXPECT_EQ(MainGame().Word(state::kStatisticsState), statistics_state::kNotDealt);
  EXPECT_EQ(GetSessionInt(session_int::kStockDeals), 0);
  // Westcliff turns its stock once: clicks past its 22 cards turn nothing back.
  for (int click = 0; click < 30; ++click) PressStock();
  EXPECT_TRUE(StockPile().empty());
  EXPECT_EQ(PileCardCount(WastePile()), 22);
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 1);
}

}  // namespace
