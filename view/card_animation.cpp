#include "view/card_animation.h"

#include <cmath>
#include <cstdlib>

#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/messages_delays.h"
#include "foundation/text_utils.h"
#include "view/canvas_ops.h"
#include "view/card_images.h"
#include "view/card_size.h"
#include "view/drag_image.h"
#include "view/poker_panel.h"
#include "view/special_game_texts.h"
#include "view/table_pictures.h"
#include "view/table_window.h"

namespace {

// Rounds halves to even, as the program always has.
int RoundStep(double value) { return static_cast<int>(std::nearbyint(value)); }

bool InDemoPlay() {
  return MainGame().Word(state::kTutorMode) == tutor_mode::kDemo && MainGame().Word(state::kDealingFromStock) == 0;
}

// One axis of the flight.
struct Axis {
  int start = 0, target = 0, at = 0;
  bool arrived = false;
  // Sets the coordinate, stopping at the target.
  void MoveTo(int value) {
    const bool forward = target >= start;
    if ((forward && value >= target) || (!forward && value <= target)) {
      at = target;
      arrived = true;
    } else {
      at = value;
    }
  }
};

// Repairs the shadow strips beside the drag image from the back buffer.
void EraseShadowStrips() {
  const QRect r = Drag().dragRect;
  if (r.isEmpty()) return;
  QImage& window = WindowCanvas();
  for (const QRect& strip : {QRect(r.right() + 1, r.top(), 9, r.height() + 9), QRect(r.left(), r.bottom() + 1, r.width(), 9)}) {
    const QRect inside = strip.intersected(window.rect());
    if (inside.isEmpty()) continue;
    BlitImage(window, inside.x(), inside.y(), Pictures().backBuffer, inside.translated(0, ScrollPosition()));
    WindowCanvasChanged(inside);
  }
}

}  // namespace

int CardMoveStep(int d, bool fast, bool demo) {
  const double divisor = d / 50.0 * 100.0 / 6.25 * 4.0 / 100.0 + 4.0;
  int step = RoundStep(d / divisor + 0.5);
  if (fast) step = RoundStep(step * 0.9);
  if (demo) step = RoundStep(step * 0.5);
  return step > d ? d : step;
}

void BuildCardDragImage(int card) {
  const TablePictures& table = Pictures();
  const size_t index = card < 0 ? table_bitmap::kCardBack : static_cast<size_t>(std::max(0, CardImageIndex(card)));
  const std::vector<QImage>& pictures = card < 0 ? table.tableBitmaps : table.cardFaces;
  QImage image(CardWidth(), CardHeight(), QImage::Format_RGB32);
  image.fill(Qt::white);
  // Pictures not loaded yet fly as a blank card.
  if (index < pictures.size() && !pictures[index].isNull())
    BlitImage(image, 0, 0, pictures[index], QRect(0, 0, CardWidth(), CardHeight()));
  DragImage() = image;
}

void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool leaveOnBuffer, bool fast, bool offset,
                     bool newImage) {
  // Every frame is seen, also in the middle of a move painted once.
  const WindowChangesShownAtOnce frames;
  TMainGame& game = MainGame();
  const bool demo = InDemoPlay();
  int speed = CfgNumber(cfg_field::kCardMoveSpeed, 0);
  if (demo) speed *= 3;
  const int margin = Drag().cardOffset;
  if (offset) {
    toX -= margin;
    toY -= margin;
  }
  if (toX < -9999) toX = -3 * CardWidth();
  if (toY < -9999) toY = -3 * CardHeight();

  Axis x{fromX, toX, fromX, fromX == toX}, y{fromY, toY, fromY, fromY == toY};
  const bool majorIsY = std::abs(toY - fromY) > std::abs(toX - fromX);
  Axis& major = majorIsY ? y : x;
  Axis& minor = majorIsY ? x : y;
  const int d = std::abs(major.target - major.start);
  int step = CardMoveStep(d, fast, demo);
  if (major.target < major.start) step = -step;

  if (newImage) {
    game.SetWord(state::kDraggedCard, card);
    Drag().dragHeight = CardHeight();
    SetDragRects(fromX, fromY, fromX + CardWidth(), fromY + CardHeight());
    BuildCardDragImage(card);
    for (int w : {state::kDraggedCard, state::kExaminedRunTop, state::kDragImageX, state::kDragImageY})
      game.SetWord(w, 0);
  }

  const std::string shadowed = GetCfgField(cfg_field::kCardsShadowed);
  if (!demo) {
    if (CardsShadowed()) EraseShadowStrips();
    SetCfgFlag(cfg_field::kCardsShadowed, false);
  }
  const int wait = fast ? speed / 4 : speed;
  while (step != 0) {
    major.MoveTo(major.at + step);
    const int percent = RoundStep(std::abs(major.at - major.start) * 100.0 / d + 0.5);
    minor.MoveTo(minor.start + RoundStep((minor.target - minor.start) * percent / 100.0));
    if (wait > 0) DelayTicks(wait);
    if (major.arrived && minor.arrived) break;
    MoveDragImage(x.at, y.at, false, false);
  }
  SetCfgField(cfg_field::kCardsShadowed, shadowed);

  int endX = toX, endY = toY;
  if (offset) {
    MoveDragImage(endX, endY, false, false);
    endX += margin;
    endY += margin;
    if (speed > 0) DelayTicks(2 * speed);
  }
  if (!MoveDragImage(endX, endY, leaveOnBuffer, true) && leaveOnBuffer) {
    const QRect at(endX, endY, CardWidth(), Drag().dragHeight > 0 ? Drag().dragHeight : CardHeight());
    BlitImage(Pictures().backBuffer, at.x(), at.y() + ScrollPosition(), DragImageWithCornersFromBuffer(at),
              QRect(QPoint(0, 0), at.size()));
  }
}

void FlyCardForPlay(int card, int fromX, int fromY, int toX, int toY, bool faceUp) {
  const DragState& drag = Drag();
  const bool dragged = card > 0 && MainGame().Word(state::kDraggedCard) == card && drag.dragHeight > 0 &&
                       DragImage().height() >= drag.dragHeight;
  if (dragged) {
    GetTableDrawingHooks().AnimateCardMove(card, fromX, fromY, toX, toY, true, false, false, false);
  } else {
    GetTableDrawingHooks().AnimateCardMove(faceUp ? card : -1, fromX, fromY, toX, toY, false, false, false, true);
  }
}

// ---- The real drawing hooks ------------------------------------------------

void AnimatedTableDrawing::AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool leaveOnBuffer,
                                           bool fast, bool offset, bool newImage) {
  ::AnimateCardMove(card, fromX, fromY, toX, toY, leaveOnBuffer, fast, offset, newImage);
}

void AnimatedTableDrawing::DrawSpecialOverlays(QImage&) {
  const GameKindHooks& kind = KindHooks();
  if (kind.drawing.showsTargetSum)
    DrawTargetSumText();
  else if (kind.drawing.showsFoundationRowSums)
    DrawRowSums();
  else if (kind.scoring.scoresPokerHands)
    DrawPokerPanel();
  DrawSpecialTableLabels();
  if (Rule(rule::kFoundationMethod) == build_rule::kJokerFoundation) DrawCardFaceText();
}

void AnimatedTableDrawing::DealPause(int milliseconds) { DelayTicks(milliseconds); }
