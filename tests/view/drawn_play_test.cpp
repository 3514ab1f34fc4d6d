// The mouse road with the table drawn: a card dragged and dropped, and a
// stock click, end with the window showing the table as a full redraw would.
#include <gtest/gtest.h>

#include "engine/drag_drop.h"
#include "engine/pile_access.h"
#include "engine/scoped_roles.h"
#include "engine/table_press.h"
#include "engine/table_script.h"
#include "tests/support/project_games.h"
#include "tests/view/drawing_test_support.h"
#include "view/card_geometry.h"
#include "view/hit_testing.h"

namespace qbtest {
namespace {

class DrawnPlay : public ::testing::Test {
 protected:
  DrawnPlay() : geometryRole_(geometry), drawingRole_(drawing) {}

  void Play(const std::string& line) {
    ScriptAction action;
    bool empty = false;
    std::string error;
    ASSERT_TRUE(ParseScriptLine(line, action, empty, error)) << error;
    ASSERT_TRUE(PlayScriptAction(action, error)) << error;
  }
  // The window's picture of the card's place shows the card.
  static void ExpectShown(const PileRef& pile, int card) {
    const int x = GetCardLeft(pile, 0, false) + CardWidth() / 2;
    const int y = GetCardTop(pile, 0, false) + CardHeight() / 2;
    EXPECT_EQ(SignatureAt(WindowCanvas().pixel(x, y)), CardImageIndex(card)) << PileNameOf(pile);
  }

  DrawnTable table;
  ViewTableGeometry geometry;
  ViewTableDrawing drawing;

 private:
  ScopedRole<TableGeometry> geometryRole_;
  ScopedRole<TableDrawing> drawingRole_;
};

TEST_F(DrawnPlay, ADroppedCardIsDrawnOnItsNewPileAndItsOldPileShowsTheNextCard) {
  ASSERT_TRUE(table.Deal(kFreecell, "7", "B"));
  InstallSignatureFaces();
  table.DrawFull();
  const int moved = PileTop(TableauPile(0));
  const int under = PileCardAt(TableauPile(0), PileCardCount(TableauPile(0)) - 2);
  Play("drag Fila1 -> Appogg1");
  ASSERT_EQ(PileTop(ReservePile(0)), moved);
  ExpectShown({kKindReserve, 0}, moved);
  ExpectShown({kKindTableau, 0}, under);
  EXPECT_FALSE(IsDragging());
}

TEST_F(DrawnPlay, AStockClickShowsTheTurnedCard) {
  ASSERT_TRUE(table.Deal(kKlondike, "7", "B"));
  InstallSignatureFaces();
  table.DrawFull();
  Play("click Mazzo");
  ASSERT_FALSE(WastePile().empty());
  ExpectShown(StockGroupPile(1), PileTop(WastePile()));
}

}  // namespace
}  // namespace qbtest
