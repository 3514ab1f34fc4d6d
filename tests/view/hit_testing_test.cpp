// Which pile and card lie under a point: every card of a dealt table found
// at its own place, inclusive edges, empty piles and the gaps between them.
#include "engine/state_words.h"
#include "tests/play/mouse_test_support.h"
#include "view/card_geometry.h"
#include "view/pile_footprints.h"

namespace qbtest {
namespace {

class HitTesting : public ::testing::Test {
 protected:
  MouseTable table;
};

TEST_F(HitTesting, EveryTableauCardIsFoundAtItsOwnPlaceWithItsRectangle) {
  for (int game : {kKlondike, kFreecell, kSpiderOneSuit}) {
    ASSERT_TRUE(table.Deal(game, 77));
    for (int i = 0; i < TableauPilesInUse(); ++i) {
      const std::string name = "Fila" + std::to_string(i + 1);
      const PileRef column{kKindTableau, i};
      const std::string& pile = TableauPile(i);
      for (int k = 0; k < PileCardCount(pile); ++k) {
        const int skip = PileCardCount(pile) - 1 - k;
        const int left = GetCardLeft(column, skip, false), top = GetCardTop(column, skip, false);
        const TableHit hit = CardAtPoint(left + 1, top + 1);
        EXPECT_EQ(hit.pile, (PileRef{kKindTableau, i})) << game;
        EXPECT_EQ(hit.card, PileCardAt(pile, k)) << game << " " << name << " card " << k;
        EXPECT_EQ(hit.left, left);
        EXPECT_EQ(hit.top, top);
        EXPECT_EQ(hit.right, left + CardWidth());
        EXPECT_EQ(hit.bottom, top + CardHeight());
      }
    }
  }
}

TEST_F(HitTesting, EdgesAreInclusiveAndGapsHitNothing) {
  ASSERT_TRUE(table.Deal(kFreecell, 3));
  const int left = GetTableauLeft(0), top = GetTableauTop(0);
  const int bottom = GetPileBottom({kKindTableau, 0});
  const int topCard = PileTop(TableauPile(0));
  EXPECT_EQ(CardAtPoint(left, top).pile, (PileRef{kKindTableau, 0}));
  EXPECT_EQ(CardAtPoint(left + CardWidth(), bottom - 1).card, topCard) << "the right edge still hits";
  // The last card's band is one pixel short of a card height.
  EXPECT_EQ(CardAtPoint(left + 5, bottom).card, 0);
  const TableHit below = CardAtPoint(left + 5, bottom + 1);
  EXPECT_TRUE(below.pile == PileRef{}) << "below a column's last card";
  EXPECT_EQ(below.left + below.top + below.right + below.bottom, 0);
  const TableHit between = CardAtPoint(left + CardWidth() + 1, top + 5);
  ASSERT_LT(left + CardWidth() + 1, GetTableauLeft(1));
  EXPECT_TRUE(between.pile == PileRef{}) << "between two columns";
  EXPECT_EQ(between.card, 0);
}

TEST_F(HitTesting, StockGroupFoundationsAndReservesByTheirNames) {
  ASSERT_TRUE(table.Deal(kKlondike, 3));
  while (!StockPile().empty()) table.Play("click Mazzo");
  const TMainGame& game = MainGame();
  TableHit hit = CardAtPoint(game.GetStockPileLeft(0) + 3, game.GetStockPileTop(0) + 3);
  EXPECT_EQ(hit.pile, StockGroupPile(0));
  EXPECT_EQ(hit.card, 0) << "the empty stock still names itself";
  hit = CardAtPoint(game.GetStockPileLeft(1) + 3, game.GetStockPileTop(1) + 3);
  EXPECT_EQ(hit.pile, StockGroupPile(1));
  EXPECT_EQ(hit.card, PileTop(WastePile()));
  hit = CardAtPoint(game.GetFoundationLeft(3) + 3, game.GetFoundationTop(3) + 3);
  EXPECT_EQ(hit.pile, (PileRef{kKindFoundation, 3}));
  EXPECT_EQ(hit.card, 0);

  ASSERT_TRUE(table.Deal(kFreecell, 3));
  const int card = PileTop(TableauPile(2));
  table.Play("drag Fila3 -> Appogg2");
  ASSERT_EQ(PileTop(ReservePile(1)), card);
  hit = CardAtPoint(game.GetReserveLeft(1) + CardWidth(), game.GetReserveTop(1) + CardHeight());
  EXPECT_EQ(hit.pile, (PileRef{kKindReserve, 1}));
  EXPECT_EQ(hit.card, card);
  hit = CardAtPoint(game.GetReserveLeft(0) + 3, game.GetReserveTop(0) + 3);
  EXPECT_TRUE(hit.pile == PileRef{}) << "an empty reserve holds no card to hit";
}

// The engine asks where a pile's top card lies by the pile's value; the hit
// test must find that pile and card there, for every kind of pile: the stock
// group (stock, waste, second waste), foundations, tableau columns, squared
// reserves and reserves fanned down (114) or across (561); a script that
// names the pile by text finds the same place.
TEST_F(HitTesting, EveryPileOfEveryKindIsHitWhereTheEngineGeometryPutsItsTopCard) {
  for (int game : {kKlondike, kFreecell, kGolf, 114, 561}) {
    ASSERT_TRUE(table.Deal(game, 41));
    std::set<int> kinds;
    for (const PileFootprint& footprint : PilesInUse()) {
      const PileRef pile = footprint.pile;
      if (!footprint.present || footprint.cardCount == 0) continue;
      SCOPED_TRACE(std::to_string(game) + " " + PileNameOf(pile));
      const int left = GetTableGeometry().CardLeft(pile, 0, false), top = GetTableGeometry().CardTop(pile, 0, false);
      const TableHit hit = CardAtPoint(left + 1, top + 1);
      EXPECT_EQ(hit.pile, pile);
      EXPECT_EQ(hit.card, footprint.places.back().code);
      EXPECT_EQ(hit.left, left);
      EXPECT_EQ(hit.top, top);
      // A script names the pile by text and presses the same card.
      int x = 0, y = 0;
      std::string error;
      EXPECT_TRUE(ScriptCardPoint(footprint.name, 0, x, y, error)) << error;
      EXPECT_EQ(x, left + 1);
      EXPECT_EQ(y, top + 1);
      kinds.insert(pile.kind);
    }
    if (game == kGolf) { EXPECT_TRUE(kinds.count(kKindSecondWaste)) << "Golf plays onto its second waste"; }
    if (game == 114 || game == 561) { EXPECT_TRUE(kinds.count(kKindReserve)) << game << " fans its reserves"; }
  }
}

TEST_F(HitTesting, ACoveredCardIsHitOnlyInItsVisibleBand) {
  ASSERT_TRUE(table.Deal(kKlondike, 3));
  // Pile 7: six face-down cards under one face-up card.
  const std::string& pile = TableauPile(6);
  const int left = GetTableauLeft(6), top = GetTableauTop(6);
  const int downStep = MainGame().Word(state::kFaceDownStepY);
  ASSERT_GT(downStep, 0);
  EXPECT_EQ(CardAtPoint(left + 2, top + downStep).card, PileCardAt(pile, 0)) << "the band's last pixel row";
  EXPECT_EQ(CardAtPoint(left + 2, top + downStep + 1).card, PileCardAt(pile, 1));
}

}  // namespace
}  // namespace qbtest
