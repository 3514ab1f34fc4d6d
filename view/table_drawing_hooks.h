#pragma once
// What the drawing of the table calls in other parts of the view and of the
// engine: the flight of a card (the animations), the texts and panels that
// special games lay over the table, and the pauses of the deal. The stand-in
// does none of them: cards appear at their places at once and no overlay is
// drawn. The program installs the real ones when their parts exist.
#include <QImage>

class TableDrawingHooks {
 public:
  virtual ~TableDrawingHooks() = default;
  // A card (-1: a back) flies from one window position to another.
  virtual void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool leaveOnBuffer, bool fast,
                               bool offset, bool newImage) {}
  // The overlays of the game in play's kind (its hook table) after a full redraw.
  virtual void DrawSpecialOverlays(QImage& canvas) {}
  // A short wait between the steps of the deal.
  virtual void DealPause(int milliseconds) {}
};

// The hooks in force; never null.
TableDrawingHooks& GetTableDrawingHooks();
// Installs hooks (null restores the stand-in); returns the old ones.
TableDrawingHooks* SetTableDrawingHooks(TableDrawingHooks* hooks);
