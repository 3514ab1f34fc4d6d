// The mouse road on hand-made tables: stock clicks and their undo steps, the
// choice among overlapping drop piles, runs and single cards, clicks to a
// destination, and the faults the road must not have (lost releases, deals
// past the last pile, automatic moves after the end).
#include "engine/auto_fill.h"
#include "engine/click_to_destination.h"
#include "engine/move_executor.h"
#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "engine/table_geometry.h"
#include "engine/table_press.h"
#include "foundation/game_state.h"
#include "tests/play/mouse_test_support.h"

namespace qbtest {
namespace {


// Clears the card strings but keeps every pile's slot in its list, so a test can then put cards on
// piles by index. Nothing else is touched: the rules of the dealt game and its number of piles
// stay as they are, which is why tests deal first and empty the table afterwards.
void EmptyTable() {
  EngineGlobals& e = Engine();
  for (StringList* list : {&e.stockGroup, &e.foundations, &e.tableau, &e.reserves}) {
    for (std::string& pile : *list) pile.clear();
  }
}

// Where a script aims at a pile's card.
void PointOf(const std::string& pile, int card, int& x, int& y) {
  // A failed ASSERT in a void helper leaves only this helper, not the calling test. The test goes
  // on with x and y as they stand, so callers set both to 0 beforehand.
  std::string error;
  ASSERT_TRUE(ScriptCardPoint(pile, card, x, y, error)) << error;
}

// Runs a whole drag: the press, a move of one pixel, the jump to the target and the release. The
// release takes no coordinates, so the drop can only be judged by the last move. The target is a
// place for the pointer, not for the card's corner.
void DragTo(int fromX, int fromY, int toX, int toY) {
  TableMouseDown(kLeftButton, 0, fromX, fromY);
  DragCardsOnMouseMove(fromX + 1, fromY + 1);
  DragCardsOnMouseMove(toX, toY);
  TableMouseUp();
}

class MouseMoves : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture, and with it a new table, for each test. The tests also read
  // and change state through global accessors such as Engine() and GameRules(), so every test
  // deals its game before it changes rules or piles.
  MouseTable table;
};

// The pass count has to follow the recycle in three directions: up by one when the waste turns
// back, down again on undo, and up on redo. The limit is checked last, when two passes have
// already been made.
TEST_F(MouseMoves, DrawThreeRecycleIsOneUndoStepAndKeepsToThePassLimit) {
  ASSERT_TRUE(table.Deal(kKlondikeDrawThree, 1));
  // Eight clicks of three cards take all 24 stock cards to the waste, so the next click meets an
  // empty stock.
  for (int k = 0; k < 8; ++k) table.Play("click Mazzo");
  ASSERT_TRUE(StockPile().empty());
  ASSERT_EQ(PileCardCount(WastePile()), 24);
  const std::string exhausted = TableText();
  const int steps = UndoStepCount();

  // The ninth click does two things at once: 24 cards go back to the stock and three are dealt
  // again, which leaves 21 and 3. If each part pushed its own step, a single undo would stop
  // halfway between them.
  table.Play("click Mazzo");
  EXPECT_EQ(UndoStepCount(), steps + 1) << "turning the waste back and dealing three is one step";
  EXPECT_EQ(PileCardCount(StockPile()), 21);
  EXPECT_EQ(PileCardCount(WastePile()), 3);
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 2) << "the deal was the first pass";
  // The waste's old bottom card is the stock's top card again: it is dealt first.
  const std::string after = TableText();

  table.Play("undo");
  EXPECT_EQ(TableText(), exhausted);
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 1) << "undo gives the pass back";
  table.Play("redo");
  EXPECT_EQ(TableText(), after);
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 2);

  GameRules().Set(rule::kRedealLimit, 2);  // two passes, both made
  // The stock holds 21 cards after the recycle, so seven clicks of three empty it. The pass count
  // is then 2, equal to the limit.
  for (int k = 0; k < 7; ++k) table.Play("click Mazzo");
  ASSERT_TRUE(StockPile().empty());
  const std::string limited = TableText();
  const int limitedSteps = UndoStepCount();
  // A refused click must also leave the history alone. An extra step here would make the next undo
  // appear to do nothing.
  table.Play("click Mazzo");
  EXPECT_EQ(TableText(), limited) << "no pass is left";
  EXPECT_EQ(UndoStepCount(), limitedSteps);
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 2);
}

// The value -1 stands for no limit. Compared as a plain number, a first pass count of 1 would
// already be above it and the stock would never turn again, so three recycles are made in a row.
TEST_F(MouseMoves, UnlimitedPassesAreNotANumberToCompareWith) {
  ASSERT_TRUE(table.Deal(kKlondike, 5));
  ASSERT_EQ(Rule(rule::kRedealLimit), -1);
  for (int pass = 1; pass <= 3; ++pass) {
    while (!StockPile().empty()) table.Play("click Mazzo");
    // This click turns the waste back and deals one card in the same action, hence the new pass
    // count together with a waste of one.
    table.Play("click Mazzo");
    EXPECT_EQ(MainGame().Word(state::kStockPassCount), pass + 1) << "the deal was the first pass";
    EXPECT_EQ(PileCardCount(WastePile()), 1);
  }
}

TEST_F(MouseMoves, AFirstClickOnTheEmptyStockOnlyPressesItAndLeavingCancels) {
  ASSERT_TRUE(table.Deal(kKlondike, 5));
  while (!StockPile().empty()) table.Play("click Mazzo");
  const std::string before = TableText();
  int x = 0, y = 0;
  // Position 0 is accepted on an empty pile too, so the script still gets a point to press where
  // the stock was.
  PointOf("Mazzo", 0, x, y);
  TableMouseDown(kLeftButton, 0, x, y);
  // With the stock empty, the press only marks the click as pending. Turning the waste is left for
  // the release, which gives the player the chance to move away first.
  EXPECT_EQ(MainGame().Word(state::kStockClickPending), 1);
  EXPECT_EQ(TableText(), before);
  DragCardsOnMouseMove(x + 500, y + 300);  // away from the stock
  EXPECT_EQ(MainGame().Word(state::kStockClickPending), 0);
  TableMouseUp();
  EXPECT_EQ(TableText(), before) << "a pending stock click is dropped when the pointer leaves";
}

// Two red eights both accept the black seven, so the rules cannot decide between the columns and
// only the covered area can. The drag is made twice, once to each side of the middle, to show that
// the order of the columns does not settle it.
TEST_F(MouseMoves, ADropOnTwoAcceptingPilesTakesTheLargerOverlap) {
  ASSERT_TRUE(table.Deal(kFreecell, 1));
  EmptyTable();
  SetPile(Engine().tableau, 0, {Code(8, kHearts)});
  SetPile(Engine().tableau, 1, {Code(8, kDiamonds)});
  SetPile(Engine().tableau, 3, {Code(7, kSpades)});
  const int seven = Code(7, kSpades);
  const int x0 = GetTableGeometry().CardLeft({kKindTableau, 0}, 0, false),
            x1 = GetTableGeometry().CardLeft({kKindTableau, 1}, 0, false);
  const int top = GetTableGeometry().CardTop({kKindTableau, 0}, 0, false);
  ASSERT_LT(x1 - x0, GetTableGeometry().CardWidth() + 30) << "the columns must be close enough to be covered together";
  int sx = 0, sy = 0;
  PointOf("Fila4", 0, sx, sy);
  // The distance from the card's corner to the pointer at the press. Adding it to a wanted corner
  // position gives the pointer position that puts the card there.
  const int grabX = sx - GetTableGeometry().CardLeft({kKindTableau, 3}, 0, false),
            grabY = sy - GetTableGeometry().CardTop({kKindTableau, 3}, 0, false);

  // Mostly over the second column, a little over the first.
  const int left = (x0 + x1) / 2 + 8;
  // The card's left edge is 8 pixels past the midpoint of the two columns, so it covers the second
  // one over a width about 16 pixels greater than the first. The best candidate comes first in the
  // list.
  const std::vector<DropCandidate> candidates = FindDropCandidates(
      left, top + 20, left + GetTableGeometry().CardWidth(), top + 20 + GetTableGeometry().CardHeight());
  ASSERT_GE(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].pile, (PileRef{kKindTableau, 1}));
  EXPECT_GT(candidates[0].overlap, candidates[1].overlap);

  DragTo(sx, sy, left + grabX, top + 20 + grabY);
  EXPECT_EQ(PileTop(TableauPile(1)), seven);
  EXPECT_EQ(PileCardCount(TableauPile(0)), 1);

  // The seven has to be back on the fourth column before the second drag, which starts from the
  // same press point.
  table.Play("undo");
  ASSERT_EQ(PileTop(TableauPile(3)), seven);
  // The mirror image of the first drop: 8 pixels short of the midpoint, so the first column is now
  // covered more.
  const int nearFirst = (x0 + x1) / 2 - 8;
  DragTo(sx, sy, nearFirst + grabX, top + 20 + grabY);
  EXPECT_EQ(PileTop(TableauPile(0)), seven);
}

// Ties need a fixed order, or the same drop could land on different piles. The rectangles here are
// built from pile positions rather than from a card's size, so that both overlaps come out equal.
TEST_F(MouseMoves, EqualOverlapsGoToTheHigherKindThenTheHigherIndex) {
  ASSERT_TRUE(table.Deal(kFreecell, 1));
  const int x0 = GetTableGeometry().CardLeft({kKindTableau, 0}, 0, false),
            x1 = GetTableGeometry().CardLeft({kKindTableau, 1}, 0, false);
  EmptyTable();
  const int top = GetTableGeometry().CardTop({kKindTableau, 0}, 0, false);
  // Ten pixels into each of two empty columns.
  const std::vector<DropCandidate> candidates =
      FindDropCandidates(x0 + GetTableGeometry().CardWidth() - 10, top, x1 + 10, top + GetTableGeometry().CardHeight());
  // The rectangle takes the last ten pixels of the first column and the first ten of the second,
  // over the same height. The later index wins.
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].overlap, candidates[1].overlap);
  EXPECT_EQ(candidates[0].pile, (PileRef{kKindTableau, 1}));
  EXPECT_EQ(candidates[1].pile, (PileRef{kKindTableau, 0}));

  // The first foundation lies above the fifth column, beside the last free cell.
  const int fx = GetTableGeometry().CardLeft({kKindFoundation, 0}, 0, false),
            fy = GetTableGeometry().CardTop({kKindFoundation, 0}, 0, false);
  const int columnTop = GetTableGeometry().CardTop({kKindTableau, 4}, 0, false);
  // The vertical case needs both piles to share a left edge. Otherwise the two strips would differ
  // in width and there would be no tie.
  ASSERT_EQ(GetTableGeometry().CardLeft({kKindTableau, 4}, 0, false), fx);
  // Reaches from ten pixels above the foundation's lower edge to ten pixels below the column's
  // top, at full card width.
  const std::vector<DropCandidate> upDown = FindDropCandidates(fx, fy + GetTableGeometry().CardHeight() - 10,
                                                               fx + GetTableGeometry().CardWidth(), columnTop + 10);
  ASSERT_EQ(upDown.size(), 2u);
  // The expected value borrows the overlap of the second candidate, so this one comparison checks
  // both the pile and the equality of the overlaps.
  EXPECT_EQ(upDown[0], (DropCandidate{{kKindFoundation, 0}, upDown[1].overlap})) << "a foundation before a tableau pile";
  EXPECT_EQ(upDown[1].pile.kind, kKindTableau);
  const int rx = GetTableGeometry().CardLeft({kKindReserve, 3}, 0, false);
  // The sideways case needs equal tops for the same reason: two strips ten pixels wide must also
  // have the same height.
  ASSERT_EQ(GetTableGeometry().CardTop({kKindReserve, 3}, 0, false), fy);
  const std::vector<DropCandidate> sideways =
      FindDropCandidates(rx + GetTableGeometry().CardWidth() - 10, fy, fx + 10, fy + GetTableGeometry().CardHeight());
  ASSERT_EQ(sideways.size(), 2u);
  EXPECT_EQ(sideways[0], (DropCandidate{{kKindReserve, 3}, sideways[1].overlap})) << "a reserve before a foundation";
  EXPECT_EQ(sideways[1].pile.kind, kKindFoundation);
}

TEST_F(MouseMoves, ARunMovesWholeAndInOrderAndASingleCardMovesAlone) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));
  EmptyTable();
  const std::vector<int> run = {Code(13, kSpades), Code(12, kHearts), Code(11, kClubs)};
  // The five goes in face down. The run is then appended straight to the pile's string, three
  // digits a card, so its cards must have their face flags set separately to be open.
  SetPile(Engine().tableau, 0, {Code(5, kClubs)}, '0');
  Engine().tableau[0] += IntToStrZero(run[0], 3) + IntToStrZero(run[1], 3) + IntToStrZero(run[2], 3);
  for (int card : run) SetCardFaceFlag(Engine().cardList, card, '1');
  // Script positions count from 1 at the bottom of the pile: 1 is the face-down five and 2 the
  // king, which takes the queen and jack along.
  table.Play("drag Fila1 2 -> Fila2");
  EXPECT_EQ(TableauPile(1), IntToStrZero(run[0], 3) + IntToStrZero(run[1], 3) + IntToStrZero(run[2], 3));
  EXPECT_FALSE(IsCardFaceDown(PileTop(TableauPile(0)))) << "the uncovered card turns up by itself";
  // Had the turn its own step, the first undo would only close the five again and leave the run
  // where it went.
  EXPECT_EQ(UndoStepCount(), 1) << "the turn joins the move's step";

  SetPile(Engine().tableau, 2, {Code(12, kDiamonds)});
  table.Play("drag Fila2 -> Fila3");
  // Without a position the script takes the top card. The jack leaves for the red queen, and the
  // king and queen stay behind.
  EXPECT_EQ(PileTop(TableauPile(2)), run[2]);
  EXPECT_EQ(PileCardCount(TableauPile(1)), 2) << "the top card went alone";
}

// The four of hearts would fit on the foundation, but it covers the card that was clicked. A run
// cannot go to a foundation as a whole, so it must go to the red six.
TEST_F(MouseMoves, ARightClickSendsACoveredCardsRunOnlyToTableauPiles) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));
  EmptyTable();
  SetPile(Engine().foundations, 0, {Code(1, kHearts), Code(2, kHearts), Code(3, kHearts)});
  SetPile(Engine().tableau, 0, {Code(5, kSpades), Code(4, kHearts)});
  SetPile(Engine().tableau, 1, {Code(6, kHearts)});
  table.Play("right Fila1 1");
  EXPECT_EQ(TableauPile(1),
            IntToStrZero(Code(6, kHearts), 3) + IntToStrZero(Code(5, kSpades), 3) + IntToStrZero(Code(4, kHearts), 3));
  EXPECT_EQ(PileCardCount(FoundationPile(0)), 3);
  // Now the four itself is clicked, as the top card of the second pile, and the foundation's three
  // of hearts takes it.
  table.Play("right Fila2");
  EXPECT_EQ(PileTop(FoundationPile(0)), Code(4, kHearts)) << "a top card prefers the foundation";
}

// Columns two to five are empty and come before the red nine in index order, so taking the first
// pile that accepts would put the eight on an empty one. The black nine in the first column
// refuses it.
TEST_F(MouseMoves, NonEmptyTableauPilesArePreferredToEmptyOnes) {
  ASSERT_TRUE(table.Deal(kFreecell, 1));
  EmptyTable();
  SetPile(Engine().tableau, 0, {Code(9, kClubs)});
  SetPile(Engine().tableau, 5, {Code(9, kHearts)});
  SetPile(Engine().tableau, 6, {Code(8, kSpades)});
  table.Play("right Fila7");
  EXPECT_EQ(PileTop(TableauPile(5)), Code(8, kSpades));
  EXPECT_TRUE(TableauPile(6).empty());
}

TEST_F(MouseMoves, ADoubleClickThatActedSwallowsTheNextPress) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));
  EmptyTable();
  SetPile(Engine().tableau, 0, {Code(1, kSpades)});
  SetPile(Engine().tableau, 1, {Code(7, kSpades)});
  int x = 0, y = 0;
  PointOf("Fila1", 0, x, y);
  TableMouseDown(kLeftButton, 0, x, y);
  TableMouseUp();
  // The first click has run through press and release before the double click is handled. The ace
  // then goes up, and the flag is left for the press that follows.
  HandleTableDoubleClick(true, true);
  EXPECT_TRUE(GetGameFlag(game_flag::kDoubleClickActed));
  // An ace may start any of the four foundations, so the test does not fix which one receives it.
  EXPECT_EQ(PileTop(FoundationPile(0)) > 0 || PileTop(FoundationPile(3)) > 0 || PileTop(FoundationPile(1)) > 0 ||
                PileTop(FoundationPile(2)) > 0,
            true);
  PointOf("Fila2", 0, x, y);
  // The pointer is on an ordinary playable card, so without the flag this press would start a
  // drag. The flag is used up here, and a later press works normally.
  EXPECT_FALSE(TableMouseDown(kLeftButton, 0, x, y));
  EXPECT_FALSE(IsDragging()) << "the press of the double click only clears the flag";
  EXPECT_FALSE(GetGameFlag(game_flag::kDoubleClickActed));
  TableMouseUp();
}

TEST_F(MouseMoves, ADoubleClickOnAFaceDownCardSetsNoFlag) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));
  // Reset first, so that the check below cannot be decided by a value left from earlier.
  SetGameFlag(game_flag::kDoubleClickActed, 0);
  int x = 0, y = 0;
  PointOf("Fila7", 1, x, y);
  // The double click takes no coordinates of its own. No press is made in this test, so the press
  // point is written by hand, on the bottom card of the seventh pile.
  MainGame().SetWord(state::kPressX, x);
  MainGame().SetWord(state::kPressY, y);
  const std::string before = TableText();
  HandleTableDoubleClick(true, true);
  EXPECT_FALSE(GetGameFlag(game_flag::kDoubleClickActed));
  EXPECT_EQ(TableText(), before);
}

TEST_F(MouseMoves, ALostReleaseDoesNotBlockLaterPresses) {
  ASSERT_TRUE(table.Deal(kFreecell, 1));
  int x = 0, y = 0;
  PointOf("Fila1", 0, x, y);
  const std::string before = TableText();
  TableMouseDown(kLeftButton, 0, x, y);
  ASSERT_TRUE(IsDragging());
  // The card is well away from its pile when the drag is cut off, so the cancel has something to
  // put back.
  DragCardsOnMouseMove(x + 40, y + 200);
  CancelDrag();  // the window lost the mouse before the release
  EXPECT_FALSE(IsDragging());
  EXPECT_EQ(TableText(), before);
  EXPECT_FALSE(table.play.returned.empty()) << "the card is shown back on its pile";
  // No release ever arrived for the first press. If the cancel left the drag marked as running,
  // this press could not pick up a card.
  TableMouseDown(kLeftButton, 0, x, y);
  EXPECT_TRUE(IsDragging()) << "the next press picks up again";
  TableMouseUp();
  EXPECT_FALSE(IsDragging());
}

// The eight of hearts could legally go on the nine of clubs. A press and release on the spot must
// still count as no move, and the card is shown back once.
TEST_F(MouseMoves, PressAndReleaseWithoutMovingReturnsTheCard) {
  ASSERT_TRUE(table.Deal(kFreecell, 1));
  EmptyTable();
  SetPile(Engine().tableau, 0, {Code(9, kClubs)});
  SetPile(Engine().tableau, 1, {Code(8, kHearts)});
  int x = 0, y = 0;
  PointOf("Fila2", 0, x, y);
  TableMouseDown(kLeftButton, 0, x, y);
  TableMouseUp();
  EXPECT_EQ(PileTop(TableauPile(1)), Code(8, kHearts));
  EXPECT_EQ(table.play.returned.size(), 1u);
}

TEST_F(MouseMoves, NoAutomaticMovesAfterTheWinningDrop) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));
  EmptyTable();
  for (int suit = 0; suit < 4; ++suit) {
    std::vector<int> cards;
    // Three suits are complete and the spades stop at the queen, so the king on the third pile is
    // the only card left and its drop wins.
    for (int rank = 1; rank <= (suit == kSpades ? 12 : 13); ++rank) cards.push_back(Code(rank, suit));
    SetPile(Engine().foundations, suit, cards);
  }
  SetPile(Engine().tableau, 2, {Code(13, kSpades)});
  // Autoplay is switched on so that the zero counts below come from the end of the game and not
  // from the setting.
  table.play.autoplayOn = true;
  table.Play("drag Fila3 -> Dest4");
  EXPECT_TRUE(GetGameFlag(game_flag::kWonByLastMove));
  EXPECT_EQ(table.play.finished, 1);
  EXPECT_EQ(table.play.autoFills, 0) << "the game has ended";
  EXPECT_EQ(table.play.autoplays, 0);
}

// The counterpart of the winning drop. Even a release that only puts the card back runs the fill
// and then autoplay, once each.
TEST_F(MouseMoves, AnOrdinaryDropRunsTheAutomaticFillAndAutoplay) {
  ASSERT_TRUE(table.Deal(kFreecell, 1));
  table.play.autoplayOn = true;
  int x = 0, y = 0;
  PointOf("Fila1", 0, x, y);
  TableMouseDown(kLeftButton, 0, x, y);
  TableMouseUp();
  EXPECT_EQ(table.play.autoFills, 1);
  EXPECT_EQ(table.play.autoplays, 1);
}

TEST_F(MouseMoves, RowDealsStopAtTheLastPileAndUndoToTheTableBeforeTheDeal) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));
  GameRules().Set(rule::kVisibleStockShown, 0);
  // The deal modes are consecutive rule words, so the loop sets forty of them, far more than the
  // seven piles in play. The deal itself has to stop at the last pile.
  for (int i = 0; i < 40; ++i) GameRules().Set(rule::kTableauDealMode + i, 10);
  const std::map<int, int> cards = CardCounts();
  const std::string dealt = TableText();
  EXPECT_TRUE(PressStock());
  EXPECT_EQ(GetSessionInt(session_int::kStockDeals), 1);
  EXPECT_EQ(UndoStepCount(), 1) << "the whole row is one step";
  // One card for each of the seven piles leaves 17 of the 24 stock cards.
  EXPECT_EQ(PileCardCount(StockPile()), 24 - 7);
  const std::string afterRow = TableText();
  // Piles 9 to 16 are not in this game: the second press deals nothing.
  EXPECT_FALSE(PressStock());
  // The card counts are compared as well as the table, because a deal past the last pile could
  // lose cards or put them where no pile is shown.
  EXPECT_EQ(TableText(), afterRow);
  EXPECT_EQ(CardCounts(), cards);
  EXPECT_TRUE(Engine().tableau[8].empty());
  table.Play("undo");
  EXPECT_EQ(TableText(), dealt);
  // The number of stock deals belongs to the undo step too. If it stayed at 1, the next press
  // would go on with the second row instead of the first.
  EXPECT_EQ(GetSessionInt(session_int::kStockDeals), 0);
  // These calls go to the executor directly, past any choice of target by the mouse code, so the
  // executor itself must refuse the indexes.
  ExecuteMove(1, MoveTarget::DealToTableau(40));
  ExecuteMove(1, MoveTarget::ToPile({kKindTableau, 40}));
  ExecuteMove(Code(1, kSpades), MoveTarget::ToPile({kKindFoundation, 16}));
  EXPECT_EQ(TableText(), dealt) << "targets outside the game's piles move nothing";
  EXPECT_EQ(UndoStepCount(), 0) << "and leave no step to undo";
}

TEST_F(MouseMoves, UndoWithoutAStepBeepsAndOneStepModeAllowsOneUndoAMove) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));
  const int beeps = table.engine.messages.Beeps();
  EXPECT_FALSE(UndoRedo(true));
  EXPECT_EQ(table.engine.messages.Beeps(), beeps + 1);
  // From here only one undo is allowed after each move. Two clicks are made so that a second step
  // is still in the history when the second undo is refused.
  SetCfgField(cfg_field::kUndoEnabled, "1");
  table.Play("click Mazzo");
  table.Play("click Mazzo");
  EXPECT_TRUE(UndoRedo(true));
  EXPECT_FALSE(UndoRedo(true)) << "one undo, then a move";
  // A new move gives the right to undo back.
  table.Play("click Mazzo");
  EXPECT_TRUE(UndoRedo(true));
}

TEST_F(MouseMoves, AStockPressThatDealsTwiceToTheReservesIsOneStep) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));
  GameRules().Set(rule::kVisibleStockShown, 0);
  // The dealt game has no reserves, so the rules are changed to give it two, each with its own
  // deal mode word.
  GameRules().Set(rule::kReserveCount, 2);
  GameRules().Set(rule::kReserveDealMode, 3);
  GameRules().Set(rule::kReserveDealMode + 1, 3);
  const std::string before = TableText();
  EXPECT_TRUE(PressStock());
  // Both piles are served twice, so four cards move in one press. The single undo must take all
  // four back.
  EXPECT_EQ(PileCardCount(ReservePile(0)), 2);
  EXPECT_EQ(PileCardCount(ReservePile(1)), 2);
  EXPECT_EQ(UndoStepCount(), 1);
  table.Play("undo");
  EXPECT_EQ(TableText(), before);
}

// The first three piles start with one, two and three cards. They take two, one and none, so three
// cards leave the stock for the piles and one more for the waste, which leaves 20.
TEST_F(MouseMoves, FillingPilesToThreeIsOneStepAndTurnsTheStockOnce) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));
  for (int i = 0; i < 40; ++i) GameRules().Set(rule::kTableauDealMode + i, 9);
  const std::string before = TableText();
  const std::map<int, int> cards = CardCounts();
  EXPECT_TRUE(PressStock());
  EXPECT_EQ(PileCardCount(TableauPile(0)), 3) << "one card grows to three";
  EXPECT_EQ(PileCardCount(TableauPile(1)), 3);
  EXPECT_EQ(PileCardCount(TableauPile(2)), 3) << "a pile of three is left alone";
  EXPECT_EQ(PileCardCount(WastePile()), 1) << "then the stock turns once";
  EXPECT_EQ(PileCardCount(StockPile()), 24 - 3 - 1);
  EXPECT_EQ(CardCounts(), cards);
  EXPECT_EQ(UndoStepCount(), 1);
  table.Play("undo");
  EXPECT_EQ(TableText(), before);
}

// Two kinds of step must live in one history: those that carry their own counters and those that
// hold only a flag. Undo restores the first from the saved value and works out the second by
// adding or taking away one.
TEST_F(MouseMoves, AStepPushedWithoutItsCountersFollowsTheHistoryFlags) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));
  table.Play("click Mazzo");  // a step with its counters
  PushSnapshot(true, false);  // a redeal recorded the older way: only the "003" flag
  ReplaceLastUndoEntry(step_mark::kRedeal);
  // Set by hand to a value no saved step holds. An undo that gives 3 must therefore have counted
  // down from 4.
  MainGame().SetWord(state::kStockPassCount, 4);
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 3) << "the flag gives the pass back";
  ASSERT_TRUE(UndoRedo(false));
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 4);
  // The first of these undos counts down from 4 to 3 once more. The second reaches the click on
  // the stock, whose saved count of 1 replaces the 3.
  ASSERT_TRUE(UndoRedo(true));
  ASSERT_TRUE(UndoRedo(true));
  EXPECT_EQ(MainGame().Word(state::kStockPassCount), 1) << "the known step restores its own count";
}

TEST_F(MouseMoves, KindNineteenEitherMovesTheCardOrReturnsIt) {
  ASSERT_TRUE(table.Deal(kFreecell, 1));
  GameRules().Set(rule::kSpecialGameCode, 19);
  const std::map<int, int> cards = CardCounts();
  for (const char* line :
       {"drag Fila2 -> Fila1", "drag Fila1 -> Fila2", "drag Fila3 -> Appogg1", "drag Fila5 -> Fila4"}) {
    // Taken anew for each line, because an earlier drag may already have changed the table.
    const std::string before = TableText();
    const size_t returned = table.play.returned.size();
    table.Play(line);
    EXPECT_EQ(CardCounts(), cards) << line;
    // Either outcome is accepted for each drag. What must not happen is a drop that neither
    // changes the table nor shows the cards back, which would leave them looking as if they hung
    // in the air.
    EXPECT_TRUE(TableText() != before || table.play.returned.size() == returned + 1)
        << line << ": a drop that moves nothing shows the cards back on their pile";
  }
}

TEST_F(MouseMoves, AJokerOnAFoundationChangesPlacesWithTheCardItStandsFor) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));
  EmptyTable();
  constexpr int kJoker = 105;
  GameRules().Set(rule::kFoundationMethod, 72);
  // On top of the ace, the joker stands for the two of hearts.
  SetPile(Engine().foundations, 0, {Code(1, kHearts), kJoker});
  SetPile(Engine().tableau, 0, {Code(3, kHearts)});
  SetPile(Engine().tableau, 1, {Code(2, kHearts)});
  ExecuteMove(Code(3, kHearts), MoveTarget::ToPile({kKindFoundation, 0}));
  EXPECT_EQ(PileTop(FoundationPile(0)), Code(3, kHearts)) << "the joker stands for a two, not a three";
  // The three is taken off again so that the joker is the top card when the real two arrives.
  ExecuteMove(Code(3, kHearts), MoveTarget::ToPile({kKindTableau, 0}));
  ExecuteMove(Code(2, kHearts), MoveTarget::ToPile({kKindFoundation, 0}));
  // The two takes the joker's place and the joker moves up one, where it now stands for the three.
  EXPECT_EQ(FoundationPile(0),
            IntToStrZero(Code(1, kHearts), 3) + IntToStrZero(Code(2, kHearts), 3) + IntToStrZero(kJoker, 3));
}

// Storehouse fills a space from the reserve at every mouse-up. A table that
// undo gave back with a space open must stay as it is until a real move.
TEST_F(MouseMoves, AClickThatMovesNothingAfterAnUndoKeepsTheTableAndTheRedoSide) {
  struct FillingUi : RecordingPlayUi {
    // The leading :: picks the engine's free function. Without it the name would find this member
    // and the call would repeat without end. The real fill is needed here, since a space that
    // stays open must be shown to do so by choice.
    bool AutoFillTableaus() override { return ::AutoFillTableaus(); }
  } ui;
  constexpr int kStorehouse = 32;
  ASSERT_TRUE(table.Deal(kStorehouse, 1));
  ASSERT_EQ(Rule(rule::kAutoFillRule), 1);
  EmptyTable();
  EngineGlobals& e = Engine();
  SetPile(e.tableau, 0, {Code(9, kHearts)});
  SetPile(e.tableau, 1, {Code(5, kClubs)});
  SetPile(e.tableau, 2, {Code(7, kSpades)});
  SetPile(e.tableau, 3, {Code(8, kSpades)});
  SetPile(e.reserves, 0, {Code(4, kDiamonds), Code(11, kDiamonds)});
  SetPile(e.foundations, 0, {Code(2, kHearts)});
  SetPile(e.foundations, 1, {Code(2, kClubs)});
  const int steps = UndoStepCount();
  // Both moves go straight to the executor. No mouse-up follows them, so no fill runs and the
  // space stays open for the undo to bring back.
  ExecuteMove(Code(9, kHearts), MoveTarget::ToPile({kKindFoundation, 0}));  // leaves the first pile empty
  ExecuteMove(Code(5, kClubs), MoveTarget::ToPile({kKindFoundation, 1}));
  ASSERT_EQ(UndoStepCount(), steps + 2);
  table.Play("undo");
  const std::string undone = TableText();
  // The undo returned only the five. The nine is still on its foundation, which leaves both an
  // open space and a step to redo.
  ASSERT_TRUE(TableauPile(0).empty());
  ASSERT_EQ(RedoStepCount(), 1);

  // The mouse-up comes with the space open. A fill at this point would be a new change and would
  // throw away the step waiting to be redone.
  table.Play("click Fila3");  // picked up and put back: no move
  EXPECT_EQ(TableText(), undone);
  EXPECT_EQ(RedoStepCount(), 1);
  table.Play("redo");
  EXPECT_TRUE(TableauPile(1).empty());

  // The next real move fills the space, and its undo opens it again.
  table.Play("undo");
  const std::string before = TableText();
  // The seven goes on the eight of the same suit, and the mouse-up then fills the first pile with
  // the jack from the top of the reserve.
  table.Play("drag Fila3 -> Fila4");
  EXPECT_EQ(RedoStepCount(), 0);
  EXPECT_EQ(PileTop(TableauPile(3)), Code(7, kSpades));
  EXPECT_EQ(PileTop(TableauPile(0)), Code(11, kDiamonds));
  // One undo takes back the move and the fill together, so the fill must have joined the move's
  // step.
  table.Play("undo");
  EXPECT_EQ(TableText(), before);
}

TEST_F(MouseMoves, GolfPlaysAPressedCardStraightToTheWaste) {
  ASSERT_TRUE(table.Deal(kGolf, 1));
  EmptyTable();
  // Index 2 of the stock group is the second waste pile, the one on which this game builds.
  SetPile(Engine().stockGroup, 2, {Code(5, kHearts)});
  SetPile(Engine().tableau, 0, {Code(6, kClubs)});
  SetPile(Engine().tableau, 1, {Code(9, kClubs)});
  table.Play("click Fila2");
  EXPECT_EQ(PileTop(SecondWastePile()), Code(5, kHearts)) << "a nine does not follow a five";
  // The six follows the five and is played at once, without a drop on a target, so no drag may be
  // left running.
  table.Play("click Fila1");
  EXPECT_EQ(PileTop(SecondWastePile()), Code(6, kClubs));
  EXPECT_TRUE(TableauPile(0).empty());
  EXPECT_FALSE(IsDragging());
}

// The second redeal starts from the same table and gives the same result as a redo would. The text
// alone cannot tell them apart, so the empty redo side is what shows that a new move was made.
TEST_F(MouseMoves, ARedealOfTheTableauEmptiesTheRedoSide) {
  ASSERT_TRUE(table.Deal(74, 1));  // La Belle Lucie: a stock press gathers and deals the fans again
  table.Play("click Mazzo");
  const std::string redealt = TableText();
  table.Play("undo");
  ASSERT_EQ(RedoStepCount(), 1);
  table.Play("click Mazzo");
  EXPECT_EQ(RedoStepCount(), 0) << "the redeal is a new move";
  EXPECT_EQ(TableText(), redealt);
}

TEST_F(MouseMoves, ScriptsNamePilesWithOrWithoutALeadingZeroAndOnlyPilesInUse) {
  ASSERT_TRUE(table.Deal(kKlondike, 1));  // seven tableau piles, four foundations, no reserves
  const struct {
    const char* shortName;
    const char* fullName;
  } same[] = {{"Fila3", "Fila03"}, {"Fila7", "Fila07"}, {"Dest1", "Dest01"}, {"Dest4", "Dest04"}};
  // Both spellings must give the very same point, which shows that they name the same pile.
  for (const auto& c : same) {
    int x = 0, y = 0, fullX = 0, fullY = 0;
    PointOf(c.shortName, 0, x, y);
    PointOf(c.fullName, 0, fullX, fullY);
    EXPECT_EQ(x, fullX) << c.shortName;
    EXPECT_EQ(y, fullY) << c.shortName;
  }
  // The refused names are numbers past the piles in play, zero, a missing or malformed number, a
  // reserve in a game without reserves, and words that name no pile. The message must quote the
  // name exactly as the script wrote it.
  for (const char* name : {"Fila08", "Fila00", "Fila", "Filax", "Fila1a", "Dest05", "Appogg01", "Waste", "Stock02", ""}) {
    int x = 0, y = 0;
    std::string error;
    EXPECT_FALSE(ScriptCardPoint(name, 0, x, y, error)) << name;
    EXPECT_EQ(error, "no pile \"" + std::string(name) + "\" on this table");
  }
}

}  // namespace
}  // namespace qbtest
