// What the player sees of the clicks on the table, read from what the table
// paints: a miss in a memory game shows its second card before the cards
// turn back; Concentration's grid lies whole and every card answers a
// click; clicking quickly through the stock turns a card on every click; a
// card turned face up is drawn where it lies.
#include <QElapsedTimer>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/state_words.h"
#include "engine/table_geometry.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "platform/ini_file.h"
#include "shell/game_end_hooks.h"
#include "shell/game_flow.h"
#include "tests/shell/program_fixture.h"
#include "view/back_buffer.h"
#include "view/canvas_ops.h"
#include "view/drag_image.h"
#include "view/table_pictures.h"
#include "view/table_window.h"
#include "view/widgets/table_widget.h"

using namespace qbtest;

namespace {

constexpr int kConcentration = 201;

class TableClicksTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (HasFatalFailure()) return;
    platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "ConfirmQuitGame", "N");
    // The memory game left at the close ends without its summary dialog
    // (the end of a game's own tests look at it).
    GameEndHooks hooks = GetGameEndHooks();
    hooks.memoryGameEnd = [](bool) {};
    SetGameEndHooks(hooks);
  }
  // Concentration's rows of thirteen need a 1024-pixel screen: on the test's
  // smaller one its card-size advice has been given already this run.
  void ChooseConcentration() {
    MainGame().SetWord(state::kCardSetAdviceShown, 1);
    ASSERT_TRUE(SelectCurrentGame(kConcentration, "Concentration", "Player 1", DealMode::NewNumber, true));
  }

  struct Place {
    int card = 0;
    QRect rect;
  };
  // Every card of the grid at the place the table draws it.
  static std::vector<Place> GridCards() {
    std::vector<Place> places;
    for (int i = 0; i < TableauPilesInUse(); ++i) {
      const std::string& row = TableauPile(i);
      for (int k = 0; k < PileCardCount(row); ++k) {
        const int card = PileCardAt(row, k);
        if (card <= 0) continue;
        int left = 0, top = 0, bottom = 0, right = 0;
        EXPECT_TRUE(GetTableGeometry().FindCardPosition(card, left, top, bottom, right)) << card;
        places.push_back({card, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))});
      }
    }
    return places;
  }
  QImage Painted() const { return form_->imgSfondo->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  void Click(const QRect& r) { QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, r.center()); }
};

// A miss: the second card turned face up is painted and stays in sight
// before the face-up cards turn back, one after another.
TEST_F(TableClicksTest, AMissShowsTheSecondCardBeforeTheCardsTurnBack) {
  ASSERT_NO_FATAL_FAILURE(ChooseConcentration());
  const std::vector<Place> grid = GridCards();
  ASSERT_EQ(grid.size(), 52u);
  const Place first = grid[0];
  std::optional<Place> second;
  for (const Place& p : grid)
    if (CardRank(p.card) != CardRank(first.card) && !second) second = p;
  ASSERT_TRUE(second);
  const QImage back = WindowCanvas().copy(second->rect);
  Click(first.rect);
  ASSERT_FALSE(IsCardFaceDown(first.card));

  // Each paint of the table after the second click: is each card a back?
  struct Seen {
    qint64 ms;
    bool firstBack, secondBack;
  };
  std::vector<Seen> seen;
  QElapsedTimer clock;
  // Every back of the grid is painted alike.
  const QMetaObject::Connection watch = QObject::connect(form_->imgSfondo, &TableWidget::aboutToPaint, [&] {
    seen.push_back({clock.elapsed(), WindowCanvas().copy(first.rect) == back,
                    WindowCanvas().copy(second->rect) == back});
  });
  clock.start();
  Click(second->rect);
  QObject::disconnect(watch);

  EXPECT_TRUE(IsCardFaceDown(first.card));
  EXPECT_TRUE(IsCardFaceDown(second->card));
  EXPECT_EQ(MainGame().Word(state::kMemoryMisses), 1);
  ASSERT_FALSE(seen.empty());
  size_t shown = 0;
  while (shown < seen.size() && seen[shown].secondBack) ++shown;
  ASSERT_LT(shown, seen.size()) << "the second card was never painted face up";
  EXPECT_FALSE(seen[shown].firstBack) << "the pair is seen together";
  size_t gone = shown;
  while (gone < seen.size() && !(seen[gone].firstBack && seen[gone].secondBack)) ++gone;
  ASSERT_LT(gone, seen.size()) << "the cards never turned back";
  EXPECT_GE(seen[gone].ms - seen[shown].ms, 150) << "the miss was not in sight";
  EXPECT_TRUE(seen.back().firstBack && seen.back().secondBack);
  // The grab of the widget agrees: both backs.
  const QImage now = Painted();
  EXPECT_EQ(now.copy(second->rect), back);
}

// Concentration's 52 cards lie whole, side by side without overlapping,
// inside the window; the press finds each card at its centre, and a click
// there turns that very card.
TEST_F(TableClicksTest, ConcentrationLaysEveryCardWholeAndEachAnswersItsClick) {
  ASSERT_NO_FATAL_FAILURE(ChooseConcentration());
  const std::vector<Place> grid = GridCards();
  ASSERT_EQ(grid.size(), 52u);
  const QRect table = form_->imgSfondo->rect();
  for (size_t a = 0; a < grid.size(); ++a) {
    EXPECT_EQ(grid[a].rect.width(), GetTableGeometry().CardWidth());
    EXPECT_TRUE(table.contains(grid[a].rect)) << "card " << grid[a].card << " leaves the window";
    EXPECT_EQ(GetTableGeometry().CardAtPoint(grid[a].rect.center().x(), grid[a].rect.center().y()).card,
              grid[a].card);
    for (size_t b = a + 1; b < grid.size(); ++b)
      EXPECT_FALSE(grid[a].rect.intersects(grid[b].rect)) << grid[a].card << " covers " << grid[b].card;
  }
  const QImage back = Painted().copy(grid.back().rect);
  Click(grid.back().rect);
  EXPECT_FALSE(IsCardFaceDown(grid.back().card));
  EXPECT_NE(Painted().copy(grid.back().rect), back) << "the card turned is painted face up";
}

// Two clicks on the stock as quick as a double click turn two cards, as two
// slow ones do; as the system delivers them: press, release, double click
// (in place of the second press), release.
TEST_F(TableClicksTest, EveryClickOnTheStockTurnsACardHoweverQuick) {
  form_->mnuAutoPlay->trigger();  // autoplay off: only the clicks move cards
  ASSERT_FALSE(form_->mnuAutoPlay->isChecked());
  DealKnownGame();
  for (const char* doubleClickSetting : {"N", "Y"}) {
    SCOPED_TRACE(doubleClickSetting);
    SetCfgField(cfg_field::kDoubleClickToFoundations, doubleClickSetting);
    SetCfgField(cfg_field::kDoubleClickToTableaus, doubleClickSetting);
    const QPoint stock(GetTableGeometry().CardLeft(StockGroupPile(0), 0, false) + 20,
                       GetTableGeometry().CardTop(StockGroupPile(0), 0, false) + 20);
    const int before = PileCardCount(StockPile()), wasteBefore = PileCardCount(WastePile());
    ASSERT_GE(before, 2);
    QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, stock);
    QTest::mouseDClick(form_->imgSfondo, Qt::LeftButton, {}, stock);
    QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, stock);
    EXPECT_EQ(PileCardCount(StockPile()), before - 2);
    EXPECT_EQ(PileCardCount(WastePile()), wasteBefore + 2);
  }
}

// A double click that acts moves its card; the press it takes the place of
// moves nothing more. One that does not act (its settings off, a face-down
// card) leaves the press to do what a press does.
TEST_F(TableClicksTest, ADoubleClickThatDoesNotActIsAnOrdinaryPress) {
  form_->mnuAutoPlay->trigger();
  DealKnownGame();
  SetCfgField(cfg_field::kDoubleClickToFoundations, "N");
  SetCfgField(cfg_field::kDoubleClickToTableaus, "N");
  const QPoint ace = CardPoint(kAceOfClubs);
  QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, ace);
  QTest::mouseDClick(form_->imgSfondo, Qt::LeftButton, {}, ace);
  EXPECT_EQ(MainGame().Word(state::kDraggedCard), kAceOfClubs) << "the press picked the ace up";
  QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, ace);
  EXPECT_TRUE(PileEndsWith(Engine().tableau[6], kAceOfClubs)) << "returned to its pile";
  EXPECT_FALSE(GetGameFlag(game_flag::kDoubleClickActed));

  SetCfgField(cfg_field::kDoubleClickToFoundations, "Y");
  QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, ace);
  QTest::mouseDClick(form_->imgSfondo, Qt::LeftButton, {}, ace);
  EXPECT_EQ(MainGame().Word(state::kDraggedCard), 0) << "nothing picked up after the move";
  QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, ace);
  bool onFoundation = false;
  for (const std::string& pile : Engine().foundations) onFoundation = onFoundation || PileEndsWith(pile, kAceOfClubs);
  EXPECT_TRUE(onFoundation);
  EXPECT_FALSE(GetGameFlag(game_flag::kDoubleClickActed));
}

}  // namespace

// A face-down top card pressed turns face up where it lies: with a card
// shadow it is first seen lifted up and left by the shadow less 2 pixels,
// then the window shows it in place as the back buffer holds it.
TEST_F(TableClicksTest, ACardTurnedFaceUpIsDrawnInPlaceAndLiftedByItsShadowFirst) {
  if (form_->mnuAutoPlay->isChecked()) form_->mnuAutoPlay->trigger();
  for (const bool shadowed : {true, false}) {
    SCOPED_TRACE(shadowed ? "cards shadowed" : "cards not shadowed");
    SetCfgFlag(cfg_field::kCardsShadowed, shadowed);
    ApplyCardShadowSetting();
    const int lift = shadowed ? kCardShadowWidth - 2 : 0;
    DealKnownGame();
    SetCardFaceFlag(Engine().cardList, kFourOfHearts, '0');
    RedrawTable();
    int left = 0, top = 0, bottom = 0, right = 0;
    ASSERT_TRUE(GetTableGeometry().FindCardPosition(kFourOfHearts, left, top, bottom, right));
    const QRect place(QPoint(left, top), QPoint(right - 1, bottom - 1));
    const QRect inner = place.adjusted(4, 4, -4, -4), liftedInner = inner.translated(-lift, -lift);
    std::vector<QImage> lifted;  // what each paint shows where the lifted card would be
    const QMetaObject::Connection watch = QObject::connect(
        form_->imgSfondo, &TableWidget::aboutToPaint, [&] { lifted.push_back(WindowCanvas().copy(liftedInner)); });
    QTest::mousePress(form_->imgSfondo, Qt::LeftButton, {}, place.center());
    QObject::disconnect(watch);
    QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, place.center());
    ASSERT_FALSE(IsCardFaceDown(kFourOfHearts));
    const QImage face = Pictures().backBuffer.copy(inner.translated(0, ScrollPosition()));
    EXPECT_EQ(Painted().copy(inner), face) << "drawn in place";
    if (lift > 0) {
      EXPECT_NE(std::find(lifted.begin(), lifted.end(), face), lifted.end()) << "never seen lifted";
    }
  }
}
