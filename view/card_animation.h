#pragma once
// Cards never jump: a move, a deal step or an automatic move flies the card's
// picture along a straight line from its old place to its new one, through
// the drag image, in steps timed by "Speed_Move_Card". Each step repaints
// only what the image uncovered and where it lands. The flight pumps no
// window events: the caller installs an input filter when it must.
#include <QImage>

#include "view/table_drawing_hooks.h"

// Flies a card (-1: a card back) from window position (fromX, fromY) to
// (toX, toY). leaveOnBuffer: the card stays in the back buffer where it
// lands. fast: a longer stride and a quarter of the wait. offset: the card
// aims at the target less the drag image's margin and settles onto it.
// newImage: the drag image is made from the card (otherwise the current
// drag image flies). A target coordinate below -9999 sends the card off the
// window.
void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool leaveOnBuffer, bool fast, bool offset,
                     bool newImage);

// A flight the engine's play asks for, through the drawing hooks. The card
// the engine is dragging (state::kDraggedCard) flies as its drag image shows
// it, the whole run when a run was picked up, and stays in the back buffer
// where it lands; any other card flies as a new image of its face, or of its
// back when not faceUp.
void FlyCardForPlay(int card, int fromX, int fromY, int toX, int toY, bool faceUp);

// The stride of one step along the major axis for a distance of `d` pixels
// (0 for no distance), before the sign toward the target.
int CardMoveStep(int d, bool fast, bool demo);

// The drag image made from a card's face (or the back for -1), card-sized.
void BuildCardDragImage(int card);

// The drawing hooks of the real program: flights, the deal's pauses and the
// sum games' and joker games' texts over the table.
class AnimatedTableDrawing : public TableDrawingHooks {
 public:
  void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool leaveOnBuffer, bool fast, bool offset,
                       bool newImage) override;
  void DrawSpecialOverlays(QImage& canvas) override;
  void DealPause(int milliseconds) override;
};

// Installs AnimatedTableDrawing for the object's life (the program at
// start-up, tests around a case).
class ScopedAnimatedTableDrawing {
 public:
  ScopedAnimatedTableDrawing() : previous_(SetTableDrawingHooks(&hooks_)) {}
  ~ScopedAnimatedTableDrawing() { SetTableDrawingHooks(previous_); }
  ScopedAnimatedTableDrawing(const ScopedAnimatedTableDrawing&) = delete;
  ScopedAnimatedTableDrawing& operator=(const ScopedAnimatedTableDrawing&) = delete;

 private:
  AnimatedTableDrawing hooks_;
  TableDrawingHooks* previous_;
};
