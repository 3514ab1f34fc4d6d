// A move repaints the table once, and only where it changed: the piles the
// move touched and the place the dragged card was let go, read from the
// paint events of the real table widget; what the screen then shows is the
// table as a full redraw paints it. With shadows a card turned up after the
// move lifts and settles: those frames of its own come after the move's
// paint, and only over that card.
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/pile_text.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "shell/game_flow.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/project_games.h"
#include "view/back_buffer.h"
#include "view/drag_image.h"
#include "view/table_piles.h"
#include "view/table_window.h"
#include "view/widgets/table_widget.h"

using namespace qbtest;

namespace {

// The paints of the table widget, and what the screen shows after them: the
// picture it showed at the start with each paint's region laid over it as
// the window's image was when it was painted.
class PaintedAreas : public QObject {
 public:
  explicit PaintedAreas(QWidget* table) : table_(table), screen_(WindowCanvas().copy()) {
    table_->installEventFilter(this);
  }
  ~PaintedAreas() override { table_->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != table_ || event->type() != QEvent::Paint || inPaint_) return false;
    const QRegion region = static_cast<QPaintEvent*>(event)->region();
    // The paint runs first: what it draws on the window's image is painted.
    inPaint_ = true;
    QCoreApplication::sendEvent(table_, event);
    inPaint_ = false;
    regions.push_back(region);
    for (const QRect& r : region)
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) screen_.setPixel(x, y, WindowCanvas().pixel(x, y));
    return true;
  }
  QRegion Union() const {
    QRegion all;
    for (const QRegion& r : regions) all += r;
    return all;
  }
  // The pixels painted, each as often as it was painted.
  long long PaintedPixels() const {
    long long pixels = 0;
    for (const QRegion& region : regions)
      for (const QRect& r : region) pixels += static_cast<long long>(r.width()) * r.height();
    return pixels;
  }
  const QImage& Screen() const { return screen_; }
  std::vector<QRegion> regions;

 private:
  QWidget* table_;
  QImage screen_;
  bool inPaint_ = false;
};

long long AreaOf(const QRegion& region) {
  long long pixels = 0;
  for (const QRect& r : region) pixels += static_cast<long long>(r.width()) * r.height();
  return pixels;
}

// Every pile's cards, to find the piles a move changed.
std::vector<std::string> PileStrings() {
  std::vector<std::string> piles;
  for (const PileRef& pile : PilesInDrawingOrder()) piles.push_back(PileCards(pile));
  return piles;
}

// What a move may repaint: the places of the piles it changed as they were
// and as they are (a pile's shadow and rounding margin included), and the
// place the card was let go.
QRegion ChangedPilesArea(const std::vector<std::string>& before, const QRect& dropped) {
  // Tiles of the comparison and the pile's margin.
  constexpr int kMargin = 18;
  QRegion area = dropped.adjusted(-kMargin, -kMargin, kMargin, kMargin);
  const std::vector<PileRef> piles = PilesInDrawingOrder();
  for (size_t i = 0; i < piles.size(); ++i) {
    const std::string now = PileCards(piles[i]);
    if (now == before[i]) continue;
    for (const std::string& cards : {before[i], now})
      area += PileArea(piles[i], cards, 0).adjusted(-kMargin, -kMargin, kMargin, kMargin);
  }
  return area;
}

class MoveRepaintTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (HasFatalFailure()) return;
    if (form_->mnuAutoPlay->isChecked()) form_->mnuAutoPlay->trigger();
    SetCfgFlag(cfg_field::kCardsAnimate, false);
    SetCfgFlag(cfg_field::kDoubleClickToTableaus, true);
    UseShadows(false);
  }
  static void UseShadows(bool on) {
    SetCfgFlag(cfg_field::kCardsShadowed, on);
    ApplyCardShadowSetting();
  }
  void ChooseSpider() {
    FinishGame();
    // A fixed deal: a random one now and then has no top card that goes
    // onto another.
    SetCfgField(cfg_field::kDealNumber, "0000000012345");
    ASSERT_TRUE(SelectCurrentGame(kSpiderOneSuit, MainGame().GetGameNameByNumber(kSpiderOneSuit),
                                  GetCfgField(cfg_field::kPlayer), DealMode::SettingsNumber, false));
    ASSERT_EQ(GetCfgField(cfg_field::kDealNumber), "0000000012345");
  }
  // A top card of the tableau that may go onto another pile's top card:
  // its rank one below. False when the deal has none.
  static bool FindSpiderMove(int& from, int& to) {
    for (from = 0; from < TableauPilesInUse(); ++from)
      for (to = 0; to < TableauPilesInUse(); ++to) {
        if (from == to || TableauPile(from).empty() || TableauPile(to).empty()) continue;
        if (CardRank(PileTop(TableauPile(from))) + 1 == CardRank(PileTop(TableauPile(to)))) return true;
      }
    return false;
  }
  QPoint TopCardPoint(const PileRef& pile) {
    const QRect top = CardPlaceRect(pile, std::max(0, CardCountOf(pile) - 1));
    return top.topLeft() + QPoint(top.width() / 2, 10);
  }
  QPoint StockPoint() { return CardPlaceRect(StockGroupPile(0), 0).center(); }
};

enum class Gesture { Drag, DoubleClick, StockClick };

struct MoveCase {
  const char* name;
  bool spider;
  Gesture gesture;
  // With shadows the picked-up card lifts and a card turned up after the
  // move lifts and settles in place.
  bool shadows = false;
};

// The face-down cards of the tableau, to find the one a move turned up.
std::vector<int> FaceDownTableauCards() {
  std::vector<int> cards;
  for (int i = 0; i < TableauPilesInUse(); ++i)
    for (int place = 0; place < PileCardCount(TableauPile(i)); ++place)
      if (IsCardFaceDown(PileCardAt(TableauPile(i), place))) cards.push_back(PileCardAt(TableauPile(i), place));
  return cards;
}

// The window places of the cards among `before` that are face up now, with
// the room a lifted card and its shadow take.
QRegion TurnedUpCardsArea(const std::vector<int>& before) {
  QRegion area;
  for (int card : before) {
    if (IsCardFaceDown(card)) continue;
    const PileRef pile = PileOfCard(card);
    for (int place = 0; place < CardCountOf(pile); ++place)
      if (CardAt(PileCards(pile), place) == card) area += CardPlaceRect(pile, place).adjusted(-18, -18, 18, 18);
  }
  return area;
}

TEST_F(MoveRepaintTest, AMovePaintsOnlyThePilesItChangedAndTheScreenEndsAsAFullRedraw) {
  const MoveCase cases[] = {
      {"Klondike drag", false, Gesture::Drag},
      {"Klondike double click", false, Gesture::DoubleClick},
      {"Klondike stock click", false, Gesture::StockClick},
      {"Klondike drag with shadows", false, Gesture::Drag, true},
      {"Klondike double click with shadows", false, Gesture::DoubleClick, true},
      // Klondike's deal comes again only while Klondike is the game.
      {"Spider drag", true, Gesture::Drag},
      {"Spider stock click", true, Gesture::StockClick},
  };
  QWidget* table = form_->imgSfondo;
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.spider)
      ChooseSpider();
    else
      DealKnownGame();
    UseShadows(c.shadows);
    QCoreApplication::processEvents();
    const std::vector<std::string> before = PileStrings();
    const std::vector<int> faceDownBefore = FaceDownTableauCards();
    QRect dropped;
    std::optional<PaintedAreas> painted;
    switch (c.gesture) {
      case Gesture::Drag: {
        int from = 0, to = 0;
        if (c.spider) {
          ASSERT_TRUE(FindSpiderMove(from, to));
        } else {
          from = 1;
          to = 2;
          ASSERT_TRUE(PileEndsWith(TableauPile(from), kFourOfHearts));
          ASSERT_TRUE(PileEndsWith(TableauPile(to), kFiveOfClubs));
        }
        const QPoint grab = TopCardPoint({kKindTableau, from});
        const QPoint drop = TopCardPoint({kKindTableau, to}) + QPoint(12, 14);
        QTest::mousePress(table, Qt::LeftButton, {}, grab);
        QTest::mouseMove(table, (grab + drop) / 2);
        QTest::mouseMove(table, drop);
        dropped = QRect(drop - (grab - CardPlaceRect({kKindTableau, from}, CardCountOf({kKindTableau, from}) - 1)
                                           .topLeft()),
                        CardPlaceRect({kKindTableau, from}, 0).size());
        painted.emplace(table);
        QTest::mouseRelease(table, Qt::LeftButton, {}, drop);
        break;
      }
      case Gesture::DoubleClick: {
        const QPoint ace = CardPoint(kAceOfClubs, 20, 10);
        QTest::mouseClick(table, Qt::LeftButton, {}, ace);
        painted.emplace(table);
        QTest::mouseDClick(table, Qt::LeftButton, {}, ace);
        QTest::mouseRelease(table, Qt::LeftButton, {}, ace);
        break;
      }
      case Gesture::StockClick:
        painted.emplace(table);
        QTest::mouseClick(table, Qt::LeftButton, {}, StockPoint());
        break;
    }
    QCoreApplication::processEvents();
    ASSERT_NE(PileStrings(), before) << "the move was made";
    const QRegion all = painted->Union();
    EXPECT_FALSE(all.isEmpty());
    if (!c.shadows) {
      // The card where it lands, the piles it left and joined, the card
      // turned up under it: all in one paint.
      EXPECT_EQ(painted->regions.size(), 1u) << "a move painted the table " << painted->regions.size() << " times";
    } else {
      // The move's paint; after it only the turned card's own frames, and
      // nothing painted again outside that card.
      const QRegion turned = TurnedUpCardsArea(faceDownBefore);
      ASSERT_FALSE(turned.isEmpty()) << "the move turns a card up";
      EXPECT_LE(painted->regions.size(), 3u) << "a move painted the table " << painted->regions.size() << " times";
      for (size_t i = 0; i < painted->regions.size(); ++i)
        for (size_t j = i + 1; j < painted->regions.size(); ++j) {
          const QRegion again = painted->regions[i].intersected(painted->regions[j]).subtracted(turned);
          EXPECT_TRUE(again.isEmpty()) << "paints " << i << " and " << j << " both paint " << AreaOf(again)
                                       << " pixels outside the turned card";
        }
    }
    const QRegion allowed = ChangedPilesArea(before, dropped);
    EXPECT_TRUE(all.subtracted(allowed).isEmpty())
        << "painted beyond the changed piles: " << AreaOf(all.subtracted(allowed)) << " pixels of "
        << AreaOf(all) << ", bounds " << all.boundingRect().x() << "," << all.boundingRect().y() << " "
        << all.boundingRect().width() << "x" << all.boundingRect().height();
    // The screen shows the table a full redraw paints.
    const QImage screen = painted->Screen();
    painted.reset();
    RedrawTable();
    EXPECT_TRUE(screen == WindowCanvas()) << "the screen differs from a full redraw";
  }
  UseShadows(false);
}

}  // namespace
