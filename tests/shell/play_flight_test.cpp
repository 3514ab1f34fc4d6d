// A run moved to another pile flies there as the player sees it: the whole
// run, not only the card it starts with, along the way from where it was
// to where its first card lands and nowhere else, leaving the table a full
// redraw paints.
#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/main_game.h"
#include "engine/pile_ref.h"
#include "engine/state_words.h"
#include "engine/table_drawing.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/text_utils.h"
#include "tests/shell/program_fixture.h"
#include "view/back_buffer.h"
#include "view/drag_image.h"
#include "view/table_pictures.h"
#include "view/table_window.h"
#include "view/widgets/table_widget.h"

using namespace qbtest;

namespace {

constexpr int kNineOfHearts = 9, kEightOfSpades = 47, kSevenOfHearts = 7, kSixOfClubs = 32;
constexpr int kRunPile = 3, kTargetPile = 1;

// Every paint of a card-wide picture on the table (the drag image as it
// moves; the strips it uncovers and the whole table are not): where it was
// and what the window showed there.
class PaintedFrames : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    const QRect r = static_cast<QPaintEvent*>(event)->region().boundingRect();
    if (r.width() == GetTableGeometry().CardWidth() && r.height() >= GetTableGeometry().CardHeight())
      frames.push_back({r, WindowCanvas().copy(r)});
    return false;
  }
  struct Frame {
    QRect rect;
    QImage shown;
  };
  std::vector<Frame> frames;
};

// Two pictures of the same cards agree inside their corners.
bool SameCards(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  const QRect inside = a.rect().adjusted(3, 3, -3, -3);
  return a.copy(inside) == b.copy(inside);
}

class PlayFlightTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (HasFatalFailure()) return;
    if (form_->mnuAutoPlay->isChecked()) form_->mnuAutoPlay->trigger();
    SetCfgFlag(cfg_field::kCardsAnimate, true);
    SetCfgFlag(cfg_field::kDoubleClickToTableaus, true);
    SetCfgField(cfg_field::kCardMoveSpeed, "00");
  }
  // `cards` (face up, bottom first) alone on tableau pile `pile`, taken off
  // wherever the deal put them.
  static void LayPile(int pile, const std::vector<int>& cards) {
    for (StringList* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves})
      for (std::string& line : *list)
        for (int card : cards)
          for (size_t at = 0; at + 3 <= line.size(); at += 3)
            if (line.compare(at, 3, IntToStrZero(card, 3)) == 0) {
              line.erase(at, 3);
              break;
            }
    std::string& laid = Engine().tableau[static_cast<size_t>(pile)];
    laid.clear();
    for (int card : cards) {
      laid += IntToStrZero(card, 3);
      SetCardFaceFlag(Engine().cardList, card, '1');
    }
  }
  // A point on the card with `above` cards over it in tableau pile `pile`.
  static QPoint OnCard(int pile, int above) {
    const PileRef at{kKindTableau, pile};
    return {GetTableGeometry().CardLeft(at, above, false) + 20, GetTableGeometry().CardTop(at, above, false) + 8};
  }
};

TEST_F(PlayFlightTest, ARunFliesWholeToWhereItsFirstCardLandsAndLeavesAFullRedraw) {
  enum class Road { DoubleClick, DragAndDrop };
  for (const Road road : {Road::DoubleClick, Road::DragAndDrop}) {
    const char* what = road == Road::DoubleClick ? "double click" : "drag and drop";
    DealKnownGame();
    LayPile(kTargetPile, {kNineOfHearts});
    LayPile(kRunPile, {kEightOfSpades, kSevenOfHearts, kSixOfClubs});
    RedrawTable();
    const int width = GetTableGeometry().CardWidth();
    const int runHeight = 2 * MainGame().Word(state::kFaceUpStepY) + GetTableGeometry().CardHeight();
    const PileRef target{kKindTableau, kTargetPile};
    const QPoint landing(GetTableGeometry().CardLeft(target, 0, true), GetTableGeometry().CardTop(target, 0, true));
    const QPoint eight = OnCard(kRunPile, 2);

    PaintedFrames painted;
    QPoint flightStart;
    if (road == Road::DoubleClick) {
      flightStart = eight - QPoint(20, 8);
      form_->imgSfondo->installEventFilter(&painted);
      QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, eight);
      QTest::mouseDClick(form_->imgSfondo, Qt::LeftButton, {}, eight);
      QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, eight);
    } else {
      // Let go a little right of the nine and above where the run belongs.
      const QPoint drop = OnCard(kTargetPile, 0) + QPoint(45, -10);
      // The run was lifted by its shadow less 2 pixels when picked up.
      const int lift = std::max(0, GetTableDrawing().ShadowWidth() - 2);
      flightStart = drop - QPoint(20, 8) - QPoint(lift, lift);
      QTest::mousePress(form_->imgSfondo, Qt::LeftButton, {}, eight);
      QTest::mouseMove(form_->imgSfondo, (eight + drop) / 2);
      QTest::mouseMove(form_->imgSfondo, drop);
      form_->imgSfondo->installEventFilter(&painted);
      QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, drop);
    }
    form_->imgSfondo->removeEventFilter(&painted);

    ASSERT_EQ(Engine().tableau[kTargetPile], "009047007032") << what;
    EXPECT_TRUE(Engine().tableau[kRunPile].empty()) << what;
    // Between its start and its landing the image is the run, whole.
    std::vector<const PaintedFrames::Frame*> inFlight;
    for (const PaintedFrames::Frame& frame : painted.frames)
      if (frame.rect.left() > landing.x() + 2 && frame.rect.left() < flightStart.x() - 2) inFlight.push_back(&frame);
    ASSERT_GE(inFlight.size(), 2u) << what << ": the run flew";
    const QImage landed = WindowCanvas().copy(QRect(landing, QSize(width, runHeight)));
    for (const PaintedFrames::Frame* frame : inFlight) {
      EXPECT_EQ(frame->rect.height(), runHeight) << what << ": flying at " << frame->rect.x();
      EXPECT_TRUE(SameCards(frame->shown, landed)) << what << ": the run's three cards fly at " << frame->rect.x();
    }
    // The image never strays beyond the way from the start to the landing.
    // (The image first shows lifted by the card shadow less 2 pixels, or 2
    // pixels nearer the pointer without a shadow.)
    const int shift = std::abs(GetTableDrawing().ShadowWidth() - 2);
    const QRect way(
        QPoint(std::min(flightStart.x(), landing.x()) - shift, std::min(flightStart.y(), landing.y()) - shift),
        QPoint(std::max(flightStart.x(), landing.x()) + shift, std::max(flightStart.y(), landing.y()) + shift));
    for (const PaintedFrames::Frame& frame : painted.frames)
      EXPECT_TRUE(way.contains(frame.rect.topLeft()))
          << what << ": the image shown at " << frame.rect.x() << "," << frame.rect.y();
    // What is left is the table as a full redraw paints it.
    const QImage buffer = Pictures().backBuffer.copy();
    const QImage window = WindowCanvas().copy();
    RedrawTable();
    EXPECT_EQ(buffer, Pictures().backBuffer) << what;
    EXPECT_EQ(window, WindowCanvas()) << what;
  }
}

}  // namespace
