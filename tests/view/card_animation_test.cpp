// Cards flying across the table under a clock that only moves when waited
// on: every frame on the straight line from start to end, the waits that
// the speed asks for, and the table afterwards exactly as a full redraw.
#include "view/card_animation.h"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/card_model.h"
#include "foundation/cfg_record.h"
#include "tests/support/project_games.h"
#include "tests/support/test_support.h"
#include "tests/view/drawing_test_support.h"
#include "view/drag_image.h"
#include "view/table_pictures.h"
#include "view/table_piles.h"

namespace {

using qbtest::DrawnTable;
using qbtest::SignatureAt;

using qbtest::kKlondike;

// The card-sized rectangles the window was shown, in order: the flying
// image's places (the strips it uncovers are thinner than a card).
class FrameRecorder {
 public:
  FrameRecorder() {
    previous_ = SetWindowRepaintHandler([this](const QRegion& changed) {
      const QRect r = changed.boundingRect();
      if (r.size() == QSize(CardWidth(), CardHeight())) shown.push_back(r.topLeft());
    });
  }
  ~FrameRecorder() { SetWindowRepaintHandler(previous_); }
  std::vector<QPoint> shown;

 private:
  WindowRepaintHandler previous_;
};

struct Move {
  int code = 0;
  QRect from, to;
};

// The top card of tableau pile `from` goes onto pile `to` as the move
// executor does it: the source drawn without it, then the lists changed.
Move MoveTopCardInLists(int from, int to) {
  std::string& source = Engine().tableau[static_cast<size_t>(from)];
  std::string& target = Engine().tableau[static_cast<size_t>(to)];
  Move move;
  move.code = StrToIntDef(source.substr(source.size() - 3), 0);
  move.from = CardPlaceRect({kKindTableau, from}, CardCountOf({kKindTableau, from}) - 1);
  RedrawPileWithoutCard(move.code, true);
  source.resize(source.size() - 3);
  target += IntToStrZero(move.code, 3);
  move.to = CardPlaceRect({kKindTableau, to}, CardCountOf({kKindTableau, to}) - 1);
  return move;
}

double DistanceFromLine(QPoint p, QPoint a, QPoint b) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double length = std::hypot(dx, dy);
  if (length == 0) return std::hypot(p.x() - a.x(), p.y() - a.y());
  return std::abs(dy * (p.x() - a.x()) - dx * (p.y() - a.y())) / length;
}

class CardFlight : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
    qbtest::InstallSignatureFaces();
    table.DrawFull();
    SetCfgField(cfg_field::kCardMoveSpeed, "10");
    SetCfgField(cfg_field::kCardsShadowed, "N");
  }
  DrawnTable table;
  qbtest::ManualClock clock;
};

TEST_F(CardFlight, DrawsEveryFrameOnTheLineAndEndsAsAFullRedraw) {
  const Move move = MoveTopCardInLists(6, 0);
  const uint32_t start = clock.Now();
  FrameRecorder recorder;
  AnimateCardMove(move.code, move.from.x(), move.from.y(), move.to.x(), move.to.y(), true, false, false, true);

  const std::vector<QPoint>& frames = recorder.shown;
  ASSERT_GT(frames.size(), 5u);
  EXPECT_EQ(frames.back(), move.to.topLeft());
  const int d = std::max(std::abs(move.to.x() - move.from.x()), std::abs(move.to.y() - move.from.y()));
  const int step = CardMoveStep(d, false, false);
  // The first frame is one stride away from the start; each next one nearer the end.
  EXPECT_LE((frames.front() - move.from.topLeft()).manhattanLength(), 2 * step + 1);
  double before = 1e9;
  for (const QPoint& p : frames) {
    EXPECT_LE(DistanceFromLine(p, move.from.topLeft(), move.to.topLeft()), 1.0) << p.x() << "," << p.y();
    const double left = std::hypot(p.x() - move.to.x(), p.y() - move.to.y());
    EXPECT_LT(left, before);
    before = left;
  }
  // Every stride waited the speed, and only the strides.
  EXPECT_EQ(static_cast<int>(clock.Now() - start), 10 * static_cast<int>(frames.size()));
  EXPECT_EQ(SignatureAt(WindowCanvas().pixel(move.to.center())), CardImageIndex(move.code));
  qbtest::ExpectSameImage(WindowCanvas(), qbtest::FullRedraw().copy(WindowCanvas().rect()), "window after the flight");
  qbtest::ExpectSameImage(Pictures().backBuffer, qbtest::FullRedraw(), "back buffer after the flight");
}

TEST_F(CardFlight, FastFlightsTakeLongerStridesAndAQuarterOfTheWait) {
  const Move move = MoveTopCardInLists(6, 0);
  const uint32_t start = clock.Now();
  FrameRecorder recorder;
  AnimateCardMove(move.code, move.from.x(), move.from.y(), move.to.x(), move.to.y(), true, true, false, true);
  ASSERT_FALSE(recorder.shown.empty());
  EXPECT_EQ(recorder.shown.back(), move.to.topLeft());
  EXPECT_EQ(static_cast<int>(clock.Now() - start), 10 / 4 * static_cast<int>(recorder.shown.size()));
  qbtest::ExpectSameImage(Pictures().backBuffer, qbtest::FullRedraw(), "back buffer after the fast flight");
}

TEST_F(CardFlight, AMoveOfNoDistanceDrawsOnlyTheFinalImage) {
  const QRect at = CardPlaceRect({kKindTableau, 3}, 3);
  const int code = StrToIntDef(Engine().tableau[3].substr(9, 3), 0);
  const uint32_t start = clock.Now();
  FrameRecorder recorder;
  AnimateCardMove(code, at.x(), at.y(), at.x(), at.y(), true, false, false, true);
  EXPECT_EQ(recorder.shown, std::vector<QPoint>{at.topLeft()});
  EXPECT_EQ(clock.Now(), start) << "no stride, no wait";
  qbtest::ExpectSameImage(Pictures().backBuffer, qbtest::FullRedraw(), "back buffer");
}

TEST_F(CardFlight, SpeedZeroFliesWithoutWaiting) {
  SetCfgField(cfg_field::kCardMoveSpeed, "00");
  const Move move = MoveTopCardInLists(5, 1);
  const uint32_t start = clock.Now();
  FrameRecorder recorder;
  AnimateCardMove(move.code, move.from.x(), move.from.y(), move.to.x(), move.to.y(), true, false, false, true);
  EXPECT_GT(recorder.shown.size(), 3u);
  EXPECT_EQ(clock.Now(), start);
  EXPECT_EQ(clock.Sleeps(), 0);
  qbtest::ExpectSameImage(Pictures().backBuffer, qbtest::FullRedraw(), "back buffer");
}

TEST_F(CardFlight, ABackFliesForAFaceDownCardAndOffTheWindowBelowMinus9999) {
  FrameRecorder recorder;
  AnimateCardMove(-1, 100, 300, -10000, 300, false, true, false, true);
  ASSERT_FALSE(recorder.shown.empty());
  EXPECT_EQ(Drag().dragRect.topLeft(), QPoint(-3 * CardWidth(), 300));
  // Mid-flight the image was a back.
  const QImage& image = DragImage();
  EXPECT_EQ(SignatureAt(image.pixel(image.width() / 2, image.height() / 2)), -2);
}

TEST_F(CardFlight, WithTheOffsetTheCardSettlesOntoItsTargetLate) {
  SetCfgField(cfg_field::kCardsShadowed, "Y");
  ApplyCardShadowSetting();
  const Move move = MoveTopCardInLists(6, 0);
  const uint32_t start = clock.Now();
  FrameRecorder recorder;
  AnimateCardMove(move.code, move.from.x(), move.from.y(), move.to.x(), move.to.y(), true, false, true, true);
  ASSERT_GE(recorder.shown.size(), 2u);
  EXPECT_EQ(recorder.shown[recorder.shown.size() - 2], move.to.topLeft() - QPoint(kCardShadowWidth, kCardShadowWidth));
  EXPECT_EQ(recorder.shown.back(), move.to.topLeft());
  // Each stride waits, the last one too (it arrives without a frame); then
  // twice the speed before the card settles.
  EXPECT_EQ(static_cast<int>(clock.Now() - start), 10 * static_cast<int>(recorder.shown.size() - 1) + 20);
  qbtest::ExpectSameImage(Pictures().backBuffer, qbtest::FullRedraw(), "back buffer");
}

// The play's flights: the card being dragged flies as its image shows it
// (a run keeps its height and stays in the back buffer where it lands);
// any other card flies as a new card-sized image of its face or back.
TEST_F(CardFlight, ThePlayFliesTheDraggedImageAndMakesOneForAnyOtherCard) {
  const ScopedAnimatedTableDrawing animated;
  SetCfgField(cfg_field::kCardMoveSpeed, "00");
  constexpr int kDragged = 10, kOther = 30, kRunSignature = 9;
  const int runHeight = CardHeight() + 20;
  struct Case {
    const char* what;
    int card;
    bool faceUp;
    int draggedWord;  // state::kDraggedCard
    int dragHeight;
    bool flewTheRun;
    int signatureLeft;  // in the image after the flight
  };
  const Case cases[] = {
      {"the dragged run", kDragged, true, kDragged, runHeight, true, kRunSignature},
      {"another card while one is dragged", kOther, true, kDragged, runHeight, false, CardImageIndex(kOther)},
      {"a face-down card", kOther, false, 0, runHeight, false, -2},
      {"the dragged card without a drag height", kDragged, true, kDragged, 0, false, CardImageIndex(kDragged)},
  };
  for (const Case& c : cases) {
    const QRect start(500, 450, CardWidth(), runHeight);
    QImage run(start.size(), QImage::Format_RGB32);
    run.fill(qbtest::SignatureOf(kRunSignature));
    DragImage() = run;
    Drag().dragHeight = c.dragHeight;
    SetDragRects(start.left(), start.top(), start.right() + 1, start.bottom() + 1);
    MainGame().SetWord(state::kDraggedCard, c.draggedWord);
    table.DrawFull();
    FlyCardForPlay(c.card, start.x(), start.y(), 300, 200, c.faceUp);
    EXPECT_EQ(Drag().dragRect, QRect(300, 200, CardWidth(), c.flewTheRun ? runHeight : CardHeight())) << c.what;
    EXPECT_EQ(SignatureAt(DragImage().pixel(10, 10)), c.signatureLeft) << c.what;
    // The run stays where it landed; a new image is shown on the window only.
    const QPoint belowTheCard(310, 200 + CardHeight() + 10);
    EXPECT_EQ(SignatureAt(Pictures().backBuffer.pixel(belowTheCard)) == kRunSignature, c.flewTheRun) << c.what;
    EXPECT_EQ(SignatureAt(WindowCanvas().pixel(310, 210)), c.signatureLeft) << c.what;
  }
  MainGame().SetWord(state::kDraggedCard, 0);
}

TEST(CardMoveStep, GrowsWithTheDistanceAndShrinksWhenFastOrInDemo) {
  struct Case {
    int d;
    bool fast, demo;
    int step;
  } cases[] = {{0, false, false, 0}, {1, false, false, 1}, {3, false, false, 1},   {100, false, false, 19},
               {100, true, false, 17}, {100, false, true, 10}, {1000, false, false, 60}, {1000, true, true, 27}};
  for (const Case& c : cases) EXPECT_EQ(CardMoveStep(c.d, c.fast, c.demo), c.step) << c.d << c.fast << c.demo;
}

TEST(DealAnimation, EndsAsDrawTableDraws) {
  DrawnTable table;
  ASSERT_TRUE(table.Deal(kKlondike, "1234567890123", "B"));
  qbtest::InstallSignatureFaces();
  SetCfgField(cfg_field::kCardMoveSpeed, "08");
  qbtest::ManualClock clock;
  ScopedAnimatedTableDrawing animations;
  FrameRecorder recorder;
  DrawTableBackground(Pictures().backBuffer);
  DrawTable(Pictures().backBuffer, true);
  EXPECT_GT(recorder.shown.size(), 28u * 2) << "every dealt card flies in steps";
  EXPECT_GT(clock.Now(), 1000u + 28u * 3) << "the deal's pauses and the strides waited";
  const QImage full = qbtest::FullRedraw();
  qbtest::ExpectSameImage(Pictures().backBuffer, full, "back buffer after the deal");
  qbtest::ExpectSameImage(WindowCanvas(), full.copy(WindowCanvas().rect()), "window after the deal");
}

}  // namespace
