// The pile-count tip: the count under a resting pointer, its words, and the
// panel kept inside the window; and quitting a game.
#include "view/pile_count_tip.h"

#include <gtest/gtest.h>

#include "engine/main_game.h"
#include "engine/state_words.h"
#include "tests/support/project_games.h"
#include "tests/view/drawing_test_support.h"
#include "view/card_geometry.h"
#include "view/table_pictures.h"
#include "view/table_piles.h"

namespace {

using qbtest::DrawnTable;

using qbtest::kKlondike;

// Answers the tip's questions from plain fields that a test sets, and records what the tip asked
// for and showed. The fixed panel and window sizes keep the outcome independent of fonts and of
// the real window.
class TipHost : public PileCountHost {
 public:
  PileRef PileAtPoint(int x, int y) override {
    asked = QPoint(x, y);
    return pile;
  }
  bool IsCursorOverTable() override { return overTable; }
  QSize PanelSize() override { return {60, 20}; }
  QSize WindowSize() override { return {1024, 768}; }
  void HidePanel() override { ++hidden; }
  void ShowPanel(const std::string& text, QPoint topLeft) override {
    shownText = text;
    shownAt = topLeft;
    ++shown;
  }
  PileRef pile;
  bool overTable = true;
  QPoint asked, shownAt;
  std::string shownText;
  int shown = 0, hidden = 0;
};

class PileCountTip : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
    // The host is global, so the previous one is kept and put back in TearDown; this one dies with
    // the fixture.
    previous_ = SetPileCountHost(&host);
    MainGame().SetWord(state::kPointerX, 300);
    MainGame().SetWord(state::kPointerY, 200);
  }
  void TearDown() override { SetPileCountHost(previous_); }
  DrawnTable table;
  TipHost host;

 private:
  PileCountHost* previous_ = nullptr;
};

TEST_F(PileCountTip, CountsThePileUnderTheLastMovementPoint) {
  struct Case {
    const char* pile;
    // Three digits a card: the 39 digits of the second case are 13 cards.
    std::string cards;
    const char* text;  // empty: no tip
  } cases[] = {
      {"Fila3", "001", "1 card"},
      {"Fila03", "001002003004005006007008009010011012013", "13 cards"},
      {"Dest2", "014015", "2 cards"},
      {"Appogg1", "020021022", "3 cards"},
      {"Mazzo", "030031", "2 cards"},
      {"Mazzo_Vis", "032", "1 card"},
      {"Fila4", "", ""},
      {"Mazzo", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const PileRef pile = PileFromName(c.pile);
    host.pile = pile;
    // One host serves all the cases, so the count starts again for each; a tip shown by the case
    // before would otherwise be counted in this one.
    host.shown = 0;
    // Overwrites the dealt pile with the case's cards. The empty name gives a PileRef that tests
    // false, and nothing is written for it.
    if (std::string* cards = MutablePileStringOf(pile); cards && pile) *cards = c.cards;
    ShowPileCountLabel();
    // Holds for the cases without a tip too: the pile is looked up at the stored pointer position
    // before anything is decided.
    EXPECT_EQ(host.asked, QPoint(300, 200));
    if (*c.text) {
      EXPECT_EQ(host.shown, 1) << c.pile;
      EXPECT_EQ(host.shownText, c.text) << c.pile;
    } else {
      EXPECT_EQ(host.shown, 0) << c.pile << " shows no tip";
    }
  }
}

TEST_F(PileCountTip, NothingWhenThePointerHasLeftTheTable) {
  // The first column holds a dealt card, so only the pointer being off the table can keep the tip
  // away.
  host.pile = {kKindTableau, 0};
  host.overTable = false;
  ShowPileCountLabel();
  EXPECT_EQ(host.shown, 0);
}

// The stand-in host asks the table's own hit test.
TEST(PileCountTipHost, FindsThePileUnderThePointByTheHitTest) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  PileCountHost host;
  // Index 3 is the fourth column and its fourth card, the last one dealt there, so the centre of
  // that card must lead back to a pile of 4.
  const QRect top = CardPlaceRect({kKindTableau, 3}, 3);
  EXPECT_EQ(PileCardCount(host.PileAtPoint(top.center().x(), top.center().y())), 4);
  EXPECT_FALSE(host.PileAtPoint(5, WindowCanvas().height() - 5));
}

TEST(PileCountPanel, BesideThePointerAndFlippedNearTheRightAndBottomEdges) {
  const QSize panel(60, 20), window(1024, 768);
  EXPECT_EQ(PileCountPanelPlace({300, 200}, panel, window), QPoint(300, 237));
  // The flip comes before the panel would touch the edge: 950 + 60 = 1010 still fits in 1024, yet
  // the panel goes left by its width and 2 more.
  EXPECT_EQ(PileCountPanelPlace({950, 200}, panel, window), QPoint(950 - 62, 237));
  EXPECT_EQ(PileCountPanelPlace({300, 700}, panel, window), QPoint(300, 678));
  // Each direction flips on its own, and here both do: 1000 - 62 = 938 and 740 - 22 = 718.
  EXPECT_EQ(PileCountPanelPlace({1000, 740}, panel, window), QPoint(938, 718));
}

TEST(QuitGame, AGameNotWonLeavesTheBareTableAndOpensTheChooser) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  table.DrawFull();
  int chooserOpened = 0;
  QuitGame([] { return true; }, [&] { ++chooserOpened; });
  EXPECT_EQ(chooserOpened, 0) << "a won game goes on to its own dialogs";
  // The table must still be showing after the won game; that also gives the later comparison with
  // the bare background something to detect.
  EXPECT_NE(WindowCanvas(), Pictures().background.copy(WindowCanvas().rect()));
  QuitGame([] { return false; }, [&] { ++chooserOpened; });
  EXPECT_EQ(chooserOpened, 1);
  EXPECT_EQ(WindowCanvas(), Pictures().background.copy(WindowCanvas().rect()));
  // The back buffer has to be cleared as well, or the next copy from it to the window would bring
  // the old cards back.
  EXPECT_EQ(Pictures().backBuffer.copy(WindowCanvas().rect()), Pictures().background.copy(WindowCanvas().rect()));
}

}  // namespace

// A stock group pile is the line of its kind, whatever index it carries, as
// the engine reads it: a count or a change never lands on the stock instead.
TEST(TablePiles, AStockGroupPileIsTheLineOfItsKind) {
  EngineGlobals& engine = Engine();
  // The engine's state is shared by the whole test program, so the stock group is put back at the
  // end. Only EXPECT checks stand between, and these do not return early.
  const StringList kept = engine.stockGroup;
  engine.stockGroup = {"001002", "003", "004005006"};
  // Compares addresses: the caller must get the engine's own string, since a change made to a copy
  // would be lost.
  EXPECT_EQ(MutablePileStringOf({kKindSecondWaste, 0}), &engine.stockGroup[2]);
  EXPECT_EQ(MutablePileStringOf({kKindWaste, 7}), &engine.stockGroup[1]);
  EXPECT_EQ(MutablePileStringOf(StockGroupPile(0)), &engine.stockGroup[0]);
  EXPECT_EQ(CardCountOf({kKindSecondWaste, 0}), 3);
  // An index past the last column gives a null pointer, so callers have to check the result before
  // using it.
  EXPECT_EQ(MutablePileStringOf({kKindTableau, 99}), nullptr);
  engine.stockGroup = kept;
}
